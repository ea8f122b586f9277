#pragma once

#include <string>

#include "scenes/SceneContext.h"

namespace game {
class GameInfo;
class SoundManager;
}  // namespace game

namespace scenes {

// The objects every scene has: the cross-scene record, the camera fit and sound by name.
struct CommonObjects {
    game::GameInfo* gameInfo = nullptr;
    game::SoundManager* soundManager = nullptr;
};

CommonObjects BuildCommonObjects(engine::Scene& scene, const SceneContext& context);
// Builds the screen layout of the scene, or of the scene named layoutScene, if it has one.
void BuildLayout(engine::Scene& scene, const SceneContext& context, const std::string& layoutScene = {});

}  // namespace scenes
