#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class UpdateTaskStatus { Pending, Succeeded, Failed };

// The result of an asynchronous call to the update service, polled by the routine that waits for
// it (co_await WaitUntil([&] { return task->Done(); })). The service completes it once, possibly
// from another thread; the result is published by the status, so reading it after Done() is safe.
template <class T = std::monostate>
class UpdateTask {
public:
    UpdateTaskStatus Status() const { return status.load(std::memory_order_acquire); }
    bool Done() const { return Status() != UpdateTaskStatus::Pending; }
    bool Succeeded() const { return Status() == UpdateTaskStatus::Succeeded; }
    // Valid once the task has succeeded.
    const T& Value() const { return value; }
    // Valid once the task has failed: the service's error code and its own description.
    int ErrorCode() const { return errorCode; }
    const std::string& ErrorMessage() const { return errorMessage; }

    // For the service. Only the first completion counts.
    void Succeed(T result) {
        if (!Claim()) return;
        value = std::move(result);
        status.store(UpdateTaskStatus::Succeeded, std::memory_order_release);
    }
    void Fail(int code, std::string message = {}) {
        if (!Claim()) return;
        errorCode = code;
        errorMessage = std::move(message);
        status.store(UpdateTaskStatus::Failed, std::memory_order_release);
    }

private:
    bool Claim() { return !claimed.exchange(true, std::memory_order_acq_rel); }

    std::atomic<UpdateTaskStatus> status{UpdateTaskStatus::Pending};
    std::atomic<bool> claimed{false};
    T value{};
    int errorCode = 0;
    std::string errorMessage;
};

}  // namespace platform
