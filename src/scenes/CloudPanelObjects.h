#pragma once

#include "scenes/SceneContext.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {
class CloudPanel;
class TitleState;
}  // namespace game

namespace scenes {

// The cloud panel (content/layout/cloud.json) built into `board`, the title's cloud board, whose
// visibility it follows. Without a board it stands alone at the screen's centre, hidden until the
// cheat "cloudpanel" shows it. Adds the state section "cloud" and the cheats "cloudcode TEXT" (the
// field holds TEXT, as if typed) and "cloudpanel on|off".
game::CloudPanel& BuildCloudPanel(engine::Scene& scene, const SceneContext& context, game::TitleState& title,
                                  engine::Node* board);

}  // namespace scenes
