#pragma once

#include <string>

#include "game/enemies/EnemyTypes.h"

namespace game {

// The frame sequences of one enemy look, by resource path. Empty paths are sequences the kind
// never shows.
struct EnemySprites {
    std::string walk;
    std::string die;
    std::string skill;
    std::string revive;
    std::string assemble;
    // The goblin boss's skill effect, played over it when it turns translucent.
    std::string effect;
};

// One authored enemy: what the portal or a skill creates.
struct EnemyTemplate {
    std::string name;
    // The content kind (its rewards) and its behaviour; an empty kind name is the behaviour's.
    std::string kindName;
    EnemyKinds kind = EnemyKinds::Goblin;
    EnemyType type = EnemyType::Normal;
    float maxHP = 3.0f;
    float armor = 0.0f;
    float speed = 1.0f;
    // Size in world units: the area projectiles touch.
    float size = 0.3f;
    // Drawn size in world units (the frames are scaled to it): the size times the table's
    // "drawScale", so that enemies read beside the units without changing what hits them.
    float drawSize = 0.3f;
    EnemySprites sprites;
};

}  // namespace game
