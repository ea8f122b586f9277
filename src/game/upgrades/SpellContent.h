#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

// One spell value of the loadout: the name of its step routine, its mana cost and how long its
// ready flag stays clear after a cast.
struct SpellValue {
    std::string name;
    int cost = 0;
    float lockout = 0.0f;
};

// The authored spells (content/spells.json): the twelve spell values, the meteor points (entries
// 0 to 32 start points above the road, entry i + 33 the landing point of start point i), one
// poison-area position per waypoint of the road, and the spells' timings and strengths.
struct SpellContent {
    static constexpr size_t kSpellValues = 12;
    static constexpr size_t kMeteorStarts = 33;
    static constexpr size_t kMeteorPoints = 2 * kMeteorStarts;
    // The routine names by spell value; the file must list them in this order.
    static constexpr std::array<const char*, kSpellValues> kNames{"Blank",     "Bless",      "Meteor",  "Execution",
                                                                  "Freeze",    "Poisonarea", "Bind",    "Manarecovery",
                                                                  "Runesword", "Slow",       "Berserk", "Blank"};

    std::array<SpellValue, kSpellValues> spells;
    std::vector<engine::Vec2> meteorPoints;
    std::vector<engine::Vec2> poisonAreaPoints;
    int meteorCount = 8;
    float meteorInterval = 0.2f;
    float meteorFallStep = 0.018f;
    float meteorFallDistance = 0.1f;
    float meteorDamage = 1000.0f;
    float meteorRemoveDelay = 0.5f;
    float runeSwordDamage = 80000.0f;
    float slowSpeed = 0.3f;
    float executionWait = 0.5f;

    const SpellValue& Spell(int value) const;

    // The values the game is balanced for, with no points (tests build on it).
    static SpellContent Defaults();
    // Throws engine::ContentError naming the file and the field of a problem; the poison areas
    // must match the road's waypoints one to one.
    static SpellContent Load(const std::string& path, size_t waypointCount,
                             const std::string& fileName = "spells.json");
};

}  // namespace game
