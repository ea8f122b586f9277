#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/enemies/EnemyTypes.h"

namespace game {

// What one enemy kind of content/enemies.json ("kinds") is worth and which built-in behaviour it
// has (None for a kind that only walks).
struct EnemyKindRules {
    std::string name;
    EnemyKinds behaviour = EnemyKinds::None;
    // Mana for killing a boss of this kind; -1 pays the wave's mana like an ordinary kill.
    int bossMana = -1;
    // The achievement element recorded for killing a boss of this kind (none when empty).
    std::string bossElement;
    // Gold on waves whose number is a multiple of ten, as a multiple of the wave's gold.
    int tenthWaveGold = 10;
    // The kind a reviving kind turns into once its revivals are used up (none when empty).
    std::string zombie;
};

// When bosses use their skills and how a skeleton boss comes back; the defaults use none.
struct BossRules {
    // Health fractions below which the first (every kind's), second and third (golems') skills fire.
    std::array<float, 3> skillBelow{0.0f, 0.0f, 0.0f};
    // A skeleton boss's health after a revival with 1, 2, 3 ... lives left (entry 0, 1, 2 ...), in
    // tenths of its full health; more lives than listed come back with none.
    std::vector<int> reviveTenths;
};

}  // namespace game
