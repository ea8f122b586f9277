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
    wait.elapsed = 0.0;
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

bool StepRoutine(Routine::Handle h, double gameDelta, double realDelta) {
    if (!h || h.done()) return false;
    Routine::Handle leaf = Leaf(h);
    RoutineWait& wait = leaf.promise().wait;
    bool ready = false;
    switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame:
        ready = true;
        break;
    case RoutineWait::Kind::GameTime:
        wait.elapsed += gameDelta;
        ready = wait.elapsed + kTimeEpsilon >= wait.duration;
        break;
    case RoutineWait::Kind::RealTime:
        wait.elapsed += realDelta;
        ready = wait.elapsed + kTimeEpsilon >= wait.duration;
        break;
    case RoutineWait::Kind::Until:
        ready = !wait.until || wait.until();
        break;
    }
    if (ready) {
        ClearWait(wait);
        leaf.resume();
    }
    return Finish(h);
}

}  // namespace engine
