#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/towers/UnitTemplate.h"

namespace game {

// The authored units (content/units.json), the only description of the roster: one unit per hand
// rank in hand-rank order (its attack kind names its routine, its pattern its suit), every skin
// variant (a skin value is a position in the units followed by the skins) and the unit visuals.
struct UnitContent {
    std::vector<UnitTemplate> units;
    std::vector<UnitTemplate> skins;
    // For each entry of `skins`, the unit it dresses (the first fourteen are the units themselves).
    std::vector<int> skinUnit;
    TowerVisualTemplate priestBuff{"PriestBuff", "unit/Buff/priestbuff"};
    TowerVisualTemplate blessBuff{"BlessBuff", "unit/Buff/blessbuff"};
    TowerVisualTemplate berserkBuff{"BerserkBuff", "unit/Buff/berserkbuff"};
    TowerVisualTemplate manaRecovery{"ManaRecovery", "unit/Buff/manarecovery"};
    // 0 silence, 1 single bind, 2 mass bind.
    std::array<TowerVisualTemplate, 3> cc{
        {{"Silence", "unit/CC/silence"}, {"Bind", "unit/CC/bind"}, {"BindAll", "unit/CC/bindall"}}};

    // Throws engine::ContentError naming the file and the field of a problem.
    static UnitContent Load(const std::string& path, const std::string& fileName = "units.json");
};

}  // namespace game
