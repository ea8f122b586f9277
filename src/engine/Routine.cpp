#include "engine/Routine.h"

#include <array>
#include <new>

namespace engine {

namespace detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;  // the address checker sees every frame's life
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;   // frames up to 2 KB are pooled
constexpr std::size_t kKeptPerClass = 256;  // freed frames kept for reuse, per size class

struct FreeFrame {
    FreeFrame* next;
};
struct FramePool {
    std::array<FreeFrame*, kFrameClasses> free{};
    std::array<std::size_t, kFrameClasses> kept{};
};
// Never destroyed: a routine may end while the thread's other objects are being torn down.
FramePool& Pool() {
    thread_local FramePool* pool = new FramePool;
    return *pool;
}
std::size_t SizeClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = SizeClass(size);
    if (!kPoolFrames || c >= kFrameClasses) return ::operator new(size);
    FramePool& pool = Pool();
    if (FreeFrame* f = pool.free[c]) {
        pool.free[c] = f->next;
        --pool.kept[c];
        return f;
    }
    return ::operator new(c* kFrameGrain);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = SizeClass(size);
    if (!kPoolFrames || c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = Pool();
    if (pool.kept[c] >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    pool.free[c] = new (frame) FreeFrame{pool.free[c]};
    ++pool.kept[c];
}

void RethrowRoutineError(Routine::Handle h) {
    std::rethrow_exception(h.promise().error);
}

}  // namespace detail

const RoutineWait* CurrentWait(Routine::Handle h) {
    if (!h || h.done()) return nullptr;
    return &detail::Leaf(h).promise().wait;
}

bool StillWaiting(Routine::Handle h) {
    const RoutineWait* wait = CurrentWait(h);
    return wait && wait->kind == RoutineWait::Kind::Until && wait->until && !wait->until();
}

}  // namespace engine
