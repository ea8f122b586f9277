#include "engine/Behaviour.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

Behaviour::~Behaviour() = default;

Scene& Behaviour::GetScene() const { return node->GetScene(); }
Engine& Behaviour::GetEngine() const { return node->GetScene().GetEngine(); }
const Time& Behaviour::GetTime() const { return GetEngine().time; }

void Behaviour::StartRoutine(std::string name, Routine routine) {
    if (!routine.Valid()) return;
    slots.push_back(std::make_unique<Slot>(Slot{std::move(name), std::move(routine)}));
    if (!ownsRoutines) GetScene().AddRoutineOwner(this);
    // The slot may move when a routine starts another one; hold it by pointer.
    Slot* slot = slots.back().get();
    RunSlot(*slot, true, 0.0, 0.0);
}

void Behaviour::RunSlot(Slot& slot, bool begin, double gameDelta, double realDelta) {
    slot.running = true;
    bool more = false;
    try {
        // A timed wait the slot has counted out resumes at once; other waits are checked by the routine.
        const bool timed = slot.waitKind == RoutineWait::Kind::GameTime || slot.waitKind == RoutineWait::Kind::RealTime;
        more = begin ? BeginRoutine(slot.routine)
                     : (timed ? ResumeRoutine(slot.routine) : StepRoutine(slot.routine, gameDelta, realDelta));
    } catch (const std::exception& e) {
        Log::Line("Routine " + slot.name + " on " + node->name + " failed: " + e.what());
    } catch (...) {
        Log::Line("Routine " + slot.name + " on " + node->name + " failed");
    }
    slot.running = false;
    if (!more) slot.alive = false;
    if (!slot.alive) {
        slot.routine = Routine();
        slot.waitKind = RoutineWait::Kind::None;
        return;
    }
    const RoutineWait* wait = CurrentWait(slot.routine);
    slot.waitKind = wait ? wait->kind : RoutineWait::Kind::None;
    slot.waitDuration = wait ? wait->duration : 0.0;
    slot.waitElapsed = wait ? wait->elapsed : 0.0;
}

void Behaviour::StopRoutine(std::string_view name) {
    for (auto& s : slots) {
        if (s->alive && s->name == name) {
            s->alive = false;
            stopped = true;
            if (!s->running) s->routine = Routine();
        }
    }
}

void Behaviour::StopAllRoutines() {
    stopped = stopped || !slots.empty();
    for (auto& s : slots) {
        s->alive = false;
        if (!s->running) s->routine = Routine();
    }
}

bool Behaviour::IsRoutineRunning(std::string_view name) const {
    for (auto& s : slots)
        if (s->alive && s->name == name) return true;
    return false;
}

void Behaviour::StepRoutines(double gameDelta, double realDelta) {
    // Routines started during this step get their first step next frame.
    size_t count = slots.size();
    bool ended = false;
    for (size_t i = 0; i < count && i < slots.size(); ++i) {
        Slot* slot = slots[i].get();
        if (!slot->alive) {
            ended = true;
            continue;
        }
        if (slot->waitKind == RoutineWait::Kind::GameTime || slot->waitKind == RoutineWait::Kind::RealTime) {
            slot->waitElapsed += slot->waitKind == RoutineWait::Kind::GameTime ? gameDelta : realDelta;
            if (slot->waitElapsed + kTimeEpsilon < slot->waitDuration) continue;
        }
        RunSlot(*slot, false, gameDelta, realDelta);
        ended = ended || !slot->alive;
    }
    // Routines stopped from elsewhere since the last step are swept too.
    if (ended || slots.size() != count || stopped) {
        stopped = false;
        std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->alive && !s->running; });
    }
}

}  // namespace engine
