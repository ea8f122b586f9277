#pragma once

#include <string>

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
}

namespace scenes {

// The in-game interface beyond the hand board: settings board and detail page, confirmation window,
// mission and reinforce board controls, the end windows' folds, the hot keys and the click marker.
// Every control is bound to the one dispatcher (ButtonManager.ButtonEvent). Built after the hand
// board and the missions.
void BuildInterfaceObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm);

// A volume slider of the layout shows its value with its "Fill" and "Handle" children and starts at
// the stored volume; SoundManager binds it by name.
void WireSlider(engine::Scene& scene, const std::string& name);

}  // namespace scenes
