#pragma once

#include "persistence/SaveWriter.h"
#include "scenes/SceneContext.h"

namespace game {
class GameManager;
class TitleState;
}  // namespace game

namespace scenes {

// The in-progress game file of the main game: PlayerSaveLoad writing through the program's file
// writer thread, its state fields ("save") and the cheats "save" (one save point now) and
// "continue" (leave and continue the saved game, as the title's load control does).
// Hands documents to the program's writer thread; empty (written at once) without one.
game::SaveWriter MakeSaveWriter(const SceneContext& context);

// The title's record of lasting progress, reading and writing the user, shop and other data files
// through the writer thread, with the limits and gifts of the content. In the main game it must be
// made after the hub (it applies the stored settings when the scene begins, after the hub).
game::TitleState& BuildTitleState(engine::Scene& scene, const SceneContext& context);

void BuildSaveObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
