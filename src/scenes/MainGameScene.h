#pragma once

#include "scenes/SceneContext.h"

namespace scenes {

// The main game: the board, its tiles and the interface around it.
void BuildMainGameScene(engine::Scene& scene, const SceneContext& context);

}  // namespace scenes
