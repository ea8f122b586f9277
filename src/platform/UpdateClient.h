#pragma once

#include <memory>

#include "platform/UpdateInfo.h"
#include "platform/UpdateTask.h"

namespace platform {

// A connection to the store's in-app update service. Both calls return at once; the task ends
// when the service answers.
class UpdateClient {
public:
    virtual ~UpdateClient() = default;
    // The update information of the running app.
    virtual std::shared_ptr<UpdateTask<UpdateInfo>> RequestUpdateInfo() = 0;
    // Hands over to the store's full-screen update flow; the task ends when that request ends.
    virtual std::shared_ptr<UpdateTask<>> StartImmediateUpdate(const UpdateInfo& info,
                                                               bool allowAssetPackDeletion = false) = 0;
};

}  // namespace platform
