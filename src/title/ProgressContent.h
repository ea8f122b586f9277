#pragma once

#include <string>
#include <vector>

#include "title/TitleState.h"

namespace game {

// The perk prices and the limits and gifts of lasting progress, from "progress.json".
struct ProgressContent {
    // By perk number: the shards each level costs.
    std::vector<std::vector<int>> perkCosts;
    TitleContent title;

    // Throws engine::ContentError naming the field.
    static ProgressContent Load(const std::string& path);
};

}  // namespace game
