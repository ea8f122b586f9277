#pragma once

#include "scenes/SceneContext.h"

namespace engine {
class Scene;
}
namespace game {
class GameManager;
}

namespace scenes {

// The explanation panel of the main game and what it says of each unit, enemy, card, the hand's
// unit preview, reinforce button, spell, mission and control (texts from the "Help" table and the
// others, numbers from the content and the live game).
void BuildHelpObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

}  // namespace scenes
