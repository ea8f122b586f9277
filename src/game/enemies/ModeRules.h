#pragma once

#include <string>

namespace game {

// How a game mode changes the enemies and the wave table (content/waves.json, "modes"). The
// defaults change nothing.
struct ModeRules {
    std::string name;
    // Factor on the health of ordinary enemies (not bosses, not bonus enemies).
    float health = 1.0f;
    // Factor on a boss's health; golem bosses use their own.
    float bossHealth = 1.0f;
    float golemBossHealth = 1.0f;
    // Factor on every enemy's armor (0 strips it).
    float armor = 1.0f;
    // Lives of a skeleton boss before it turns into a zombie, and the zombie's health.
    int skeletonRevives = 3;
    float zombieHealth = 150.0f;
    // Whether bosses use their skills below half health.
    bool bossSkills = true;
    // An ork boss's health once its rage starts below half health; 0 keeps the health it has.
    float orkRageHealth = 0.0f;
    // Factor on the count of the boss waves 9, 19, 29 and 39, and enemies added to every other
    // wave before wave 40.
    int bossWaveCount = 1;
    int extraEnemies = 0;
};

}  // namespace game
