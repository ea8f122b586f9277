#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
class SoundManager;
class TowerManager;
}  // namespace game

namespace scenes {

// The unit side of the main game: the "TowerManager" object with the facade, the summon and the
// unit list, the unit panel, the range marker and the Swordmaster's skill picture.
// The unit volume of the settings reaches every unit through SOUND (when there is one).
game::TowerManager& BuildTowerObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm,
                                      game::SoundManager* sound);

// The "main.units" state field (one entry per unit in placement order) and the unit cheats.
void AddTowerStateAndCheats(engine::Scene& scene, game::TowerManager& towers);

}  // namespace scenes
