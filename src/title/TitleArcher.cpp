/*
 * Plays the archer's two frame sequences as routines: Idle loops until Click stops it and starts
 * Shot, which starts Idle again after its last frame.
 */
#include "title/TitleArcher.h"

#include "engine/Node.h"

namespace game {

void TitleArcher::Click() {
    ++clicks;
    // A tap during a shot is counted but does not restart it.
    if (shot.empty() || IsRoutineRunning("Shot")) return;
    StopRoutine("Idle");
    StartRoutine("Shot", Shot());
}

void TitleArcher::Show(const engine::Frame* frame) {
    engine::Node& node = GetNode();
    node.frame = frame;
    if (frame)
        node.size = {static_cast<float>(frame->FullW()) * pixelScale, static_cast<float>(frame->FullH()) * pixelScale};
}

engine::Routine TitleArcher::Idle() {
    // The emptiness test also guards the modulo.
    for (size_t i = 0; !idle.empty(); i = (i + 1) % idle.size()) {
        Show(idle[i]);
        co_await engine::WaitReal(kStep);
    }
}

engine::Routine TitleArcher::Shot() {
    for (const engine::Frame* f : shot) {
        Show(f);
        co_await engine::WaitReal(kStep);
    }
    StartRoutine("Idle", Idle());
}

}  // namespace game
