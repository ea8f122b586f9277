#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
class MapManager;
}  // namespace game

namespace scenes {

// The board's dress: the "MapManager" object, which makes the backgrounds and the three skins'
// decoration sets, and the map fields of the "main" state section (main.mapSkin,
// main.mapDecoration, main.seasonDecoration, main.mapGimmicks).
game::MapManager& BuildMapObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
