#pragma once

#include <string>

namespace platform {

// What the update service says about the installed build. The game hands it back to the service
// unread; whether an update is available is the service's answer to the update request.
struct UpdateInfo {
    std::string packageName;
    int availableVersionCode = 0;
    // The service's own handle for this answer.
    std::string token;
};

}  // namespace platform
