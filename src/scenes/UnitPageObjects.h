#pragma once

#include <functional>

#include "scenes/SceneContext.h"

namespace game {
class PerkManager;
class SpellManager;
class TitleState;
}  // namespace game

namespace scenes {

struct UnitPage {
    game::PerkManager* perks = nullptr;
    game::SpellManager* spells = nullptr;
};

// The title's Units page: the perk board with its twelve perk buttons (placed on PageUnit) and
// the spell board, their managers, and their part of the automation state.
UnitPage BuildUnitPage(engine::Scene& scene, const SceneContext& context, game::TitleState& title,
                       std::function<bool()> gameInProgress, std::function<void()> deleteSavedGame);

}  // namespace scenes
