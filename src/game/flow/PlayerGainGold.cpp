/*
 * Awake loads the coin frames and a coroutine steps through them; with no frames, the node is
 * destroyed without waiting.
 */
#include "game/flow/PlayerGainGold.h"

#include "engine/Engine.h"

namespace game {

void PlayerGainGold::Awake() {
    goldEffect = GetEngine().resources.Frames("ui_animation/ui_gold");
}

engine::Routine PlayerGainGold::TakeGoldToPlayer() {
    for (const engine::Frame* f : goldEffect) {
        GetNode().frame = f;
        co_await engine::WaitGame(0.1);
    }
    GetScene().Destroy(&GetNode());
}

}  // namespace game
