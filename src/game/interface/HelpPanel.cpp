/*
 * A rest timer in Update drives the panel. Input activity hides it and restarts the timer; when
 * the time is up, LookUp takes the first source that answers and Show places the text. The asked
 * flag holds until the next activity, so a rest that found nothing is not asked again.
 */
#include "game/interface/HelpPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace game {

namespace {
constexpr float kCanvasW = 1920.0f;
constexpr float kCanvasH = 1080.0f;
constexpr float kGap = 28.0f;
}  // namespace

void HelpPanel::Start() {
    if (nodes.panel) {
        nodes.panel->raycastTarget = false;
        nodes.panel->SetActive(false);
    }
}

void HelpPanel::Hide() {
    if (shown && nodes.panel) nodes.panel->SetActive(false);
    shown = false;
}

void HelpPanel::Update() {
    const engine::Input& in = GetEngine().input;
    if (in.pointerPressed || in.pointerReleased || in.pointer != restAt) {
        Hide();
        restAt = in.pointer;
        rested = 0.0;
        asked = false;
        return;
    }
    if (asked) return;
    // Unscaled time keeps the delay the same whatever the game speed is.
    rested += GetEngine().time.unscaledDeltaTime;
    if (rested < (in.pointerHeld ? kHoldSeconds : kHoverSeconds)) return;
    asked = true;
    // A finger held to read a control's explanation has not pressed it: lifting it does nothing.
    if (LookUp(in.pointer) && in.pointerHeld) GetScene().ForgetPress();
}

bool HelpPanel::LookUp(engine::Vec2 screen) {
    ++lookups;
    engine::Node* element = GetScene().UiElementAt(screen);
    HelpText found;
    // Sources are tried in the order they were added, so an earlier one wins where two could
    // answer.
    for (const auto& [sourceKind, source] : sources)
        if (source(element, screen, found)) {
            text = std::move(found);
            kind = sourceKind;
            Show(screen);
            return true;
        }
    return false;
}

void HelpPanel::Show(engine::Vec2 screen) {
    shown = true;
    if (!nodes.panel) return;
    if (nodes.title) nodes.title->MakeLabel().text = text.title;
    if (nodes.body) nodes.body->MakeLabel().text = text.body;
    // Beside the pointer, on the side with room, and whole on the canvas.
    const engine::Vec2 at = GetScene().Canvas().ScreenToCanvas(screen);
    const engine::Vec2 half = nodes.panel->size * 0.5f;
    float x = at.x + kGap + half.x;
    // With a panel 400 wide and the pointer at 1600, the right side would end at 2028, so the
    // centre moves to 1600 - 28 - 200 = 1372.
    if (x + half.x > kCanvasW) x = at.x - kGap - half.x;
    float y = at.y + kGap + half.y;
    if (y + half.y > kCanvasH) y = at.y - kGap - half.y;
    // The panel must fit the canvas, as std::clamp needs a low bound no greater than the high one.
    nodes.panel->position = {std::clamp(x, half.x, kCanvasW - half.x), std::clamp(y, half.y, kCanvasH - half.y)};
    nodes.panel->SetActive(true);
}

}  // namespace game
