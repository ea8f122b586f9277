#pragma once

#include "scenes/SceneContext.h"

namespace game {
class AchievementManager;
class TitleState;
}  // namespace game

namespace scenes {

// The achievement manager ("AchieveManager") and its notice, in any scene. In the title it also
// fills the records pages ("Achieve1": the 25 achievements and the history reward row,
// "Achieve2": the 10 trial clears and their rewards) and the history board's counters, and adds
// the state section "achievements" (under "title" or "main") and the cheat
// "history NAME [VALUE]" (records one event, or sets a counter or a flag as a file would).
game::AchievementManager& BuildAchievementObjects(engine::Scene& scene, const SceneContext& context,
                                                  game::TitleState* title);

}  // namespace scenes
