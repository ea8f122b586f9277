#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
}

namespace scenes {

// The in-progress game file of the main game: PlayerSaveLoad writing through the program's file
// writer thread, its state fields ("save") and the cheats "save" (one save point now) and
// "continue" (leave and continue the saved game, as the title's load control does).
void BuildSaveObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
