#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
// Routine frames come from a small per-thread pool of recently freed frames of the same size
// class: a unit starts several routines a second, each of which would otherwise go to the heap.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// What a suspended routine is waiting for. The scene's scheduler decides when it is over.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, Frame, Until };
    Kind kind = Kind::None;
    double duration = 0.0;
    std::function<bool()> until;
};

// A timed step routine: a C++20 coroutine that awaits WaitGame, WaitReal, NextFrame, WaitUntil
// or another Routine (which then runs at once, inside the caller, until it ends).
class Routine {
public:
    struct promise_type {
        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle GetHandle() const { return handle; }

    // Awaiting a routine runs it now; the caller resumes when it ends.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().continuation = parent;
                parent.promise().child = child;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{handle};
    }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return wait.kind == RoutineWait::Kind::Until && wait.until && wait.until(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = std::move(wait);
        h.promise().child = {};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled by the speed factor).
inline detail::WaitAwaiter WaitGame(double seconds) {
    return {{RoutineWait::Kind::GameTime, seconds, {}}};
}
// Waits this many seconds of real time (not scaled).
inline detail::WaitAwaiter WaitReal(double seconds) {
    return {{RoutineWait::Kind::RealTime, seconds, {}}};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::Frame, 0.0, {}}};
}
// Waits until the condition holds; does not wait at all when it already holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

// A timed wait is over once its clock plus this reaches its due time.
inline constexpr double kTimeEpsilon = 1e-7;

// These take the routine's handle, which stays valid while the routine runs even if the Routine
// holding it moves.
// What the innermost routine of a chain waits for, or null once it has ended.
const RoutineWait* CurrentWait(Routine::Handle routine);
// Whether a routine waiting for a condition should go on waiting (the condition is asked now).
bool StillWaiting(Routine::Handle routine);
// Runs a freshly created routine up to its first wait (begin), or resumes the innermost routine of
// a chain now, its wait being over (the scheduler decides that). Returns what the chain then waits
// for, or null once it has ended; errors are rethrown.
const RoutineWait* AdvanceRoutine(Routine::Handle routine, bool begin);

}  // namespace engine
