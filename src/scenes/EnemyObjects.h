#pragma once

#include "scenes/SceneContext.h"

namespace game {
class EnemyManager;
class GameManager;
}  // namespace game

namespace scenes {

// The enemy side of the main game: the portal, the "EnemyManager" object with the facade, the
// list, the portal's spawner and the wave schedule, and the wave banner.
game::EnemyManager& BuildEnemyObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

// The enemy fields of the "main" state section (main.wave counts, main.enemies, main.enemySide)
// and the cheats that stand in for the units' damage. Added after the hub's own section.
void AddEnemyStateAndCheats(engine::Scene& scene, game::EnemyManager& enemies);

}  // namespace scenes
