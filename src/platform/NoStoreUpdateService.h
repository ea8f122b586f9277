#pragma once

#include <memory>

#include "platform/UpdateService.h"

namespace platform {

// The update service where there is no store (desktop builds): every request fails at once.
class NoStoreUpdateService : public UpdateService {
public:
    static constexpr int kErrorCode = -1;
    static constexpr const char* kErrorMessage = "no store on this platform";

    std::unique_ptr<UpdateClient> CreateClient() override;
};

}  // namespace platform
