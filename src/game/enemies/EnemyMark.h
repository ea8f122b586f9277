#pragma once

#include <string>

namespace game {

// A status mark shown over an enemy (poison, bind, freeze, slow, execution, rune sword).
struct EnemyMark {
    std::string name;
    std::string frames;  // resource path of its looping frames
    float size = 0.22f;  // world units
};

}  // namespace game
