#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
}

namespace scenes {

// Wires reinforcement and the spells to their screen: the reinforce board with its four pattern
// buttons and sliding panel, the spell board with its five slots and mana pool, the mana cheat and
// their state fields.
void BuildUpgradeObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
