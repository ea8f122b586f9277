#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
}

namespace scenes {

// Wires the mission layer to its screen: the mission board with its tabs and control, the mission
// notice, the two end boards with their score boards, and their state fields.
void BuildMissionObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
