#pragma once

#include "scenes/SceneContext.h"

namespace scenes {

// The scenes around the game: the opening (maker's logo, the blinking title), the title (menus,
// modes, settings, dictionary), the loading scene between them, and the tutorial (the scripted first game, played on
// the main game's own pieces).
void BuildOpeningScene(engine::Scene& scene, const SceneContext& context);
void BuildTitleScene(engine::Scene& scene, const SceneContext& context);
void BuildLoadingScene(engine::Scene& scene, const SceneContext& context);
void BuildTutorialScene(engine::Scene& scene, const SceneContext& context);

}  // namespace scenes
