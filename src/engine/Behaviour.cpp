/*
 * Runs a behaviour's routines, each held in a slot. StartRoutine appends a slot, and RunSlot
 * resumes its routine up to the next wait and records what that wait is for. StepRoutines runs the
 * slots that are due and returns when the next visit is needed. Finished or stopped slots are only
 * marked dead and stay in place until StepRoutines erases them, so an index stays good while
 * routines start and stop one another.
 */
#include "engine/Behaviour.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

Behaviour::~Behaviour() = default;

// Goes through the node, as do the engine and the time, so none of them can be used before a node
// is set.
Scene& Behaviour::GetScene() const {
    return node->GetScene();
}
Engine& Behaviour::GetEngine() const {
    return node->GetScene().GetEngine();
}
const Time& Behaviour::GetTime() const {
    return GetEngine().time;
}

namespace {
bool Timed(RoutineWait::Kind kind) {
    return kind == RoutineWait::Kind::GameTime || kind == RoutineWait::Kind::RealTime;
}
}  // namespace

void Behaviour::StartRoutine(std::string name, Routine routine) {
    if (!routine.Valid()) return;
    Slot slot;
    slot.routine = std::move(routine);
    slot.name = std::move(name);
    slots.push_back(std::move(slot));
    const size_t index = slots.size() - 1;
    RunSlot(index, true);
    // Scheduled after the first run, because only then is the wait known. A routine that has
    // already ended asks for a visit every frame, which gets its slot swept.
    GetScene().ScheduleRoutines(this, slots[index].Wake());
}

// Resumes one routine, or asks its condition again, and stores the wait it returns. An exception
// is logged and leaves no wait, so it ends this routine without reaching the others.
[[gnu::always_inline]] inline void Behaviour::RunSlot(size_t index, bool begin) {
    Slot* slot = &slots[index];
    // While this is set, a stop only clears alive: destroying the routine now would free the
    // coroutine frame that is still executing.
    slot->running = true;
    const Routine::Handle handle = slot->routine.GetHandle();
    const RoutineWait* wait = nullptr;
    try {
        // Timed waits reach here due and frame waits are over; a condition is asked now.
        if (!begin && slot->waitKind == RoutineWait::Kind::Until && StillWaiting(handle))
            wait = CurrentWait(handle);
        else
            wait = AdvanceRoutine(handle, begin);
    } catch (const std::exception& e) {
        Log::Error("Routine " + slots[index].name + " on " + node->name + " failed: " + e.what());
    } catch (...) {
        Log::Error("Routine " + slots[index].name + " on " + node->name + " failed");
    }
    // Fetched again, since a routine started meanwhile may have reallocated the vector.
    slot = &slots[index];
    slot->running = false;
    if (!wait) slot->alive = false;
    // Also true when the routine stopped itself during the run; it is released here, now that it
    // is suspended or done.
    if (!slot->alive) {
        slot->routine = Routine();
        slot->waitKind = RoutineWait::Kind::None;
        return;
    }
    slot->waitKind = wait->kind;
    if (Timed(slot->waitKind)) {
        const Scene& scene = GetScene();
        const double clock =
            slot->waitKind == RoutineWait::Kind::GameTime ? scene.RoutineGameClock() : scene.RoutineRealClock();
        // Measured from the scene's clock at this moment: a wait of 0.5 begun at 10.0 is due at
        // 10.5.
        slot->due = clock + wait->duration;
    }
}

void Behaviour::StopRoutine(std::string_view name) {
    bool any = false;
    for (Slot& s : slots) {
        if (s.alive && s.name == name) {
            s.alive = false;
            any = true;
            if (!s.running) s.routine = Routine();
        }
    }
    if (any) {
        // Makes the next StepRoutines sweep even if its own loop ends no routine.
        stopped = true;
        GetScene().ScheduleRoutines(this, RoutineWake{.everyFrame = true});  // to be swept
    }
}

void Behaviour::StopAllRoutines() {
    if (slots.empty()) return;
    stopped = true;
    for (Slot& s : slots) {
        s.alive = false;
        if (!s.running) s.routine = Routine();
    }
    GetScene().ScheduleRoutines(this, RoutineWake{.everyFrame = true});
}

bool Behaviour::IsRoutineRunning(std::string_view name) const {
    for (const Slot& s : slots)
        if (s.alive && s.name == name) return true;
    return false;
}

RoutineWake Behaviour::StepRoutines(double gameClock, double realClock) {
    // Routines started during this step get their first step next frame. The wake is gathered on
    // the way; a step that ended, stopped or started routines works it out again from what is left.
    const size_t count = slots.size();
    bool ended = false;
    RoutineWake wake;
    auto add = [&wake](const Slot& s) {
        if (s.waitKind == RoutineWait::Kind::GameTime)
            wake.game = std::min(wake.game, s.due);
        else if (s.waitKind == RoutineWait::Kind::RealTime)
            wake.real = std::min(wake.real, s.due);
        else
            wake.everyFrame = true;
    };
    for (size_t i = 0; i < count; ++i) {
        const Slot& slot = slots[i];
        if (!slot.alive) {
            ended = true;
            continue;
        }
        if (slot.waitKind == RoutineWait::Kind::GameTime) {
            // The tolerance lets a clock that rounding left just short of the due time count as
            // having reached it.
            if (gameClock + kTimeEpsilon < slot.due) {
                wake.game = std::min(wake.game, slot.due);
                continue;
            }
        } else if (slot.waitKind == RoutineWait::Kind::RealTime) {
            if (realClock + kTimeEpsilon < slot.due) {
                wake.real = std::min(wake.real, slot.due);
                continue;
            }
        }
        RunSlot(i, false);
        const Slot& after = slots[i];  // the routine may have started others, which moves the slots
        if (after.alive)
            add(after);
        else
            ended = true;
    }
    // Routines stopped from elsewhere since the last step are swept too.
    if (ended || slots.size() != count || stopped) {
        // Cleared before the sweep, which covers every stop made up to here.
        stopped = false;
        std::erase_if(slots, [](const Slot& s) { return !s.alive && !s.running; });
        // The gathered wake can be out of date: if slot 0 waits until 5.0 and slot 1 then stops
        // it, 5.0 would remain. It also lacks the slots added during the loop.
        wake = RoutineWake{};
        for (const Slot& s : slots) wake.Add(s.Wake());
    }
    return wake;
}

}  // namespace engine
