/*
 * Asks an update service for a client, then runs two requests on it in turn, giving up the turn
 * between polls until each task is done. Exceptions from the service and null answers meet in the
 * same catch blocks, while a request that ends in failure is logged where it is read.
 */
#include "platform/UpdateCheck.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace platform {
namespace {
// Turns a null task into an exception for the caller's catch, so the waiting lambdas never poll
// through a null pointer.
template <class T>
std::shared_ptr<UpdateTask<T>> Require(std::shared_ptr<UpdateTask<T>> task, const char* call) {
    if (!task) throw std::runtime_error(std::string("the update service gave no answer to ") + call);
    return task;
}
}  // namespace

engine::Routine RunUpdateCheck(UpdateService& service, std::unique_ptr<UpdateClient>& appUpdateManager) {
    engine::Log::Line("Update App");
    try {
        appUpdateManager = service.CreateClient();
        if (!appUpdateManager) throw std::runtime_error("the update service gave no client");
        auto info = Require(appUpdateManager->RequestUpdateInfo(), "the information request");
        // The frame keeps the tasks alive. Lambdas in a co_await take only plain pointers: g++ 12
        // destroys such a temporary closure twice, which would drop a captured shared_ptr twice.
        co_await engine::WaitUntil([task = info.get()] { return task->Done(); });
        // Value() holds only after success, so a failed information request must end here, before
        // its value is passed on.
        if (!info->Succeeded()) {
            engine::Log::Warning("Update info error: " + std::to_string(info->ErrorCode()));
            co_return;
        }
        auto update = Require(appUpdateManager->StartImmediateUpdate(info->Value(), false), "the update request");
        co_await engine::WaitUntil([task = update.get()] { return task->Done(); });
        if (!update->Succeeded()) engine::Log::Warning("Update error: " + std::to_string(update->ErrorCode()));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Update App failed: ") + e.what());
    } catch (...) {
        engine::Log::Warning("Update App failed");
    }
}

}  // namespace platform
