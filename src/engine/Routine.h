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
// A wait for a time or for the next frame. The routine's last condition, if it had one, was let go
// when that wait ended, so only the kind and the time are written.
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = kind;
        wait.duration = duration;
        h.promise().child = {};
    }
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = RoutineWait::Kind::Until;
        wait.duration = 0.0;
        wait.until = std::move(condition);
        h.promise().child = {};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled by the speed factor).
inline detail::WaitAwaiter WaitGame(double seconds) {
    return {RoutineWait::Kind::GameTime, seconds};
}
// Waits this many seconds of real time (not scaled).
inline detail::WaitAwaiter WaitReal(double seconds) {
    return {RoutineWait::Kind::RealTime, seconds};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::Frame, 0.0};
}
// Waits until the condition holds; does not wait at all when it already holds.
inline detail::UntilAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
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
inline const RoutineWait* AdvanceRoutine(Routine::Handle routine, bool begin);

namespace detail {
// The innermost routine of a chain: the one whose wait the chain waits for.
inline Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}
[[noreturn]] void RethrowRoutineError(Routine::Handle routine);
}  // namespace detail

inline const RoutineWait* AdvanceRoutine(Routine::Handle h, bool begin) {
    if (!h || h.done()) return nullptr;
    if (begin) {
        h.resume();
    } else {
        const Routine::Handle leaf = detail::Leaf(h);
        // The wait is over: forget it (a condition's function only when there is one).
        RoutineWait& wait = leaf.promise().wait;
        wait.kind = RoutineWait::Kind::None;
        wait.duration = 0.0;
        if (wait.until) wait.until = nullptr;
        leaf.resume();
    }
    if (h.done()) {
        if (h.promise().error) detail::RethrowRoutineError(h);
        return nullptr;
    }
    return &detail::Leaf(h).promise().wait;
}

}  // namespace engine
