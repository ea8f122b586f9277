#include "engine/Routine.h"

namespace engine {
namespace {

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool Finish(Routine::Handle h) {
    if (h.done()) {
        if (h.promise().error) std::rethrow_exception(h.promise().error);
        return false;
    }
    return true;
}

// The wait is over: forget it (a condition's function only when there is one).
void ClearWait(RoutineWait& wait) {
    wait.kind = RoutineWait::Kind::None;
    wait.duration = 0.0;
    if (wait.until) wait.until = nullptr;
}
}  // namespace

const RoutineWait* CurrentWait(Routine::Handle h) {
    if (!h || h.done()) return nullptr;
    return &Leaf(h).promise().wait;
}

bool ResumeRoutine(Routine::Handle h) {
    if (!h || h.done()) return false;
    Routine::Handle leaf = Leaf(h);
    ClearWait(leaf.promise().wait);
    leaf.resume();
    return Finish(h);
}

bool BeginRoutine(Routine::Handle h) {
    if (!h) return false;
    h.resume();
    return Finish(h);
}

bool StillWaiting(Routine::Handle h) {
    const RoutineWait* wait = CurrentWait(h);
    return wait && wait->kind == RoutineWait::Kind::Until && wait->until && !wait->until();
}

}  // namespace engine
