#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
}

namespace scenes {

// The hand on the main game's poker board: the card facade and its effects and texts, the
// interface facade and the control dispatcher, wired to the layout's board and to the hub; the
// "hand" cheat and the hand's fields of the "main" state.
void BuildPokerBoard(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
