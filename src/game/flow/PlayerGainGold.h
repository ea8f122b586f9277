#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// One coin effect: plays its frames once at 0.1 s each, then removes its node.
class PlayerGainGold : public engine::Behaviour {
public:
    void Awake() override;
    void StartTakeGoldToPlayer() { StartRoutine("TakeGoldToPlayer", TakeGoldToPlayer()); }

private:
    engine::Routine TakeGoldToPlayer();
    engine::FrameSequence goldEffect;
};

}  // namespace game
