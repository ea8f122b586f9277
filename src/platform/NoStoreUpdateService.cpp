/*
 * Stands in where there is no store: its client answers both requests with a task that has already
 * failed, so callers take their usual failure path.
 */
#include "platform/NoStoreUpdateService.h"

namespace platform {
namespace {
class NoStoreClient : public UpdateClient {
public:
    std::shared_ptr<UpdateTask<UpdateInfo>> RequestUpdateInfo() override { return Failed<UpdateInfo>(); }
    std::shared_ptr<UpdateTask<>> StartImmediateUpdate(const UpdateInfo&, bool) override {
        return Failed<std::monostate>();
    }

private:
    template <class T>
    static std::shared_ptr<UpdateTask<T>> Failed() {
        auto task = std::make_shared<UpdateTask<T>>();
        // Failed before it is handed out, so nobody waits for a result.
        task->Fail(NoStoreUpdateService::kErrorCode, NoStoreUpdateService::kErrorMessage);
        return task;
    }
};
}  // namespace

std::unique_ptr<UpdateClient> NoStoreUpdateService::CreateClient() {
    return std::make_unique<NoStoreClient>();
}

}  // namespace platform
