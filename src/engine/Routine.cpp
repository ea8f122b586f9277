#include "engine/Routine.h"

namespace engine {
namespace {

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool Finish(Routine& routine) {
    auto h = routine.GetHandle();
    if (h.done()) {
        if (h.promise().error) std::rethrow_exception(h.promise().error);
        return false;
    }
    return true;
}
}  // namespace

const RoutineWait* CurrentWait(const Routine& routine) {
    if (routine.Done()) return nullptr;
    return &Leaf(routine.GetHandle()).promise().wait;
}

bool ResumeRoutine(Routine& routine) {
    if (routine.Done()) return false;
    Routine::Handle leaf = Leaf(routine.GetHandle());
    leaf.promise().wait = RoutineWait{};
    leaf.resume();
    return Finish(routine);
}

bool BeginRoutine(Routine& routine) {
    if (!routine.Valid()) return false;
    routine.GetHandle().resume();
    return Finish(routine);
}

bool StepRoutine(Routine& routine, double gameDelta, double realDelta) {
    if (routine.Done()) return false;
    Routine::Handle leaf = Leaf(routine.GetHandle());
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
        wait = RoutineWait{};
        leaf.resume();
    }
    return Finish(routine);
}

}  // namespace engine
