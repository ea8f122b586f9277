/*
 * A press over the interface moves one node to the pointer and runs a single coroutine that steps
 * its frames. Click and the coroutine share the loop counter, so another press rewinds the run in
 * progress instead of starting a second one.
 */
#include "game/interface/UIMouseClick.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {

void UIMouseClick::Awake() {
    if (mouseClickObject) mouseClickObject->SetActive(false);
}

void UIMouseClick::Update() {
    const engine::Input& in = GetEngine().input;
    if (in.pointerPressed && GetScene().PointerOverUi()) Click(GetScene().Canvas().ScreenToCanvas(in.pointer));
}

void UIMouseClick::Click(engine::Vec2 canvasPoint) {
    if (!mouseClickObject || spritesMouseClick.empty()) return;
    mouseClickObject->position = canvasPoint;
    // A waiting routine resumes with ++loop and so shows frame 1 next, which is why frame 0 is set
    // here.
    loop = 0;
    mouseClickObject->frame = spritesMouseClick[0];
    if (checkMouseClick) return;  // the running animation picks up from frame 0
    StartRoutine("MouseClickAnimation", MouseClickAnimation());
}

engine::Routine UIMouseClick::MouseClickAnimation() {
    checkMouseClick = true;
    mouseClickObject->SetActive(true);
    for (loop = 0; loop < static_cast<int>(spritesMouseClick.size()); ++loop) {
        mouseClickObject->frame = spritesMouseClick[static_cast<size_t>(loop)];
        co_await engine::WaitReal(kFrameStep);
    }
    mouseClickObject->SetActive(false);
    checkMouseClick = false;
}

}  // namespace game
