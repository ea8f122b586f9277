#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/towers/UnitTemplate.h"

namespace game {

// The authored units (content/units.json): the fourteen units by hand rank, every skin variant
// (a skin value is a position in that list; 0..13 are the base looks) and the unit visuals.
struct UnitContent {
    static constexpr size_t kUnitCount = 14;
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
    // The roster with every field at its default, for a scene made without content.
    static std::vector<UnitTemplate> DefaultRoster();
};

}  // namespace game
