/*
 * Slides the reinforce panel between its authored place and one 880 units to the right. Start
 * records both places and hides the panel, and each later request starts one coroutine that moves
 * it frame by frame. Outside the tutorial scene the coroutine blocks the manager's buttons first
 * and releases them once the panel has settled.
 */
#include "game/upgrades/ReinforceUI.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/upgrades/ReinforceManager.h"

namespace game {

void ReinforceUI::Start() {
    if (!wholeReinforceUI) return;
    UIOriginPoint = wholeReinforceUI->position;
    UITargetPoint = UIOriginPoint + engine::Vec2{kSlideDistance, 0.0f};
    wholeReinforceUI->position = UITargetPoint;
    wholeReinforceUI->SetActive(false);
}

void ReinforceUI::ReinforceUIMovement(bool check) {
    if (!wholeReinforceUI) return;
    // A slide still running is stopped first, since two routines would both write the position and
    // the shared velocity.
    StopRoutine("ReinforceUIMovement");
    StartRoutine("ReinforceUIMovement", Movement(check));
}

engine::Routine ReinforceUI::Movement(bool check) {
    const bool tutorial = GetScene().Name() == "tutorial";
    const engine::Vec2 from = check ? UITargetPoint : UIOriginPoint;
    const engine::Vec2 to = check ? UIOriginPoint : UITargetPoint;
    if (!tutorial && reinforceManager) reinforceManager->ButtonsBlock(false);
    wholeReinforceUI->SetActive(true);
    wholeReinforceUI->position = from;
    velocity = 0.0f;
    // Coming from the right the panel is short of the target while it is right of it.
    auto shortOfTarget = [&] {
        // With the open place at x = 100, sliding in starts at 980 and loops until x is 102 or
        // less.
        const float x = wholeReinforceUI->position.x;
        return check ? x > to.x + kArriveDistance : x < to.x - kArriveDistance;
    };
    while (shortOfTarget()) {
        co_await engine::NextFrame();
        const float dt = static_cast<float>(GetTime().unscaledDeltaTime);
        wholeReinforceUI->position.x = engine::SmoothDamp(wholeReinforceUI->position.x, to.x, velocity, smoothTime, dt);
    }
    wholeReinforceUI->position = to;
    if (!check) wholeReinforceUI->SetActive(false);
    if (!tutorial && reinforceManager) {
        reinforceManager->ButtonsBlock(true);
        if (!check) reinforceManager->ButtonsCheckCost();
    }
}

}  // namespace game
