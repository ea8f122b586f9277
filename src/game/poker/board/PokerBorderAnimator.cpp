/*
 * Loops the border picture for the current card level on its own node. A new state or a changed
 * level picks the sequence again and starts it from its first frame, and the per-frame update then
 * steps it by elapsed time.
 */
#include "game/poker/board/PokerBorderAnimator.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {

void PokerBorderAnimator::Play(const std::string& stateName) {
    state = stateName;
    Show();
}

void PokerBorderAnimator::SetInteger(const std::string& parameter, int value) {
    if (parameter != "cardLevel" || value == cardLevel) return;
    cardLevel = value;
    Show();
}

int PokerBorderAnimator::GetInteger(const std::string& parameter) const {
    return parameter == "cardLevel" ? cardLevel : 0;
}

void PokerBorderAnimator::Show() {
    clock = 0.0f;
    frameIndex = 0;
    frames = cardLevel > 0 ? &resources.Frames("cards/border/" + std::to_string(cardLevel)) : nullptr;
    engine::Node& node = GetNode();
    node.frame = frames && !frames->empty() ? frames->front() : nullptr;
    node.SetActive(node.frame != nullptr);
}

void PokerBorderAnimator::Update() {
    if (!frames || frames->size() < 2) return;
    clock += static_cast<float>(GetTime().deltaTime);
    // A long frame can cross several steps: 0.16 s moves two frames on and keeps 0.01 s for the
    // next update.
    while (clock >= kFrameSeconds) {
        clock -= kFrameSeconds;
        frameIndex = (frameIndex + 1) % frames->size();
    }
    GetNode().frame = (*frames)[frameIndex];
}

}  // namespace game
