#pragma once

#include <memory>

#include "platform/UpdateClient.h"

namespace platform {

// The store's in-app update service of the platform the game runs on.
class UpdateService {
public:
    virtual ~UpdateService() = default;
    virtual std::unique_ptr<UpdateClient> CreateClient() = 0;
};

}  // namespace platform
