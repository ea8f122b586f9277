#pragma once

#include <vector>

#include "game/enemies/EnemyTemplate.h"

namespace game {

// One entry of the wave table.
struct Wave {
    // Seconds between two releases from the portal, at most kMaxSpawnTime.
    static constexpr float kMaxSpawnTime = 10.0f;
    float spawnTime = 1.0f;
    // Enemies the wave counts, including those that appear later by splitting, summoning or
    // merging; it also chooses the release pattern.
    int maxEnemyCount = 1;
    // Template 0 is the wave's main enemy; 1 and 2 serve the patterns and the kinds' skills.
    std::vector<EnemyTemplate> enemyTemplates;
};

}  // namespace game
