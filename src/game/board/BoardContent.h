#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

// The authored board: tile centres (a tile's index is its place in the list), the enemy path and
// the points the scenery is drawn around. World units.
struct BoardContent {
    float tileSize = 0.38f;
    float pathWidth = 0.3f;
    std::vector<engine::Vec2> tiles;
    std::vector<int> blockedTiles;
    std::vector<int> campFireTilesBlocked;
    std::vector<int> campFireTilesOpen;
    std::vector<engine::Vec2> waypoints;
    engine::Vec2 portal;
    engine::Vec2 goal;

    // Reads content/board.json; throws engine::ContentError naming the field of any problem.
    static BoardContent Load(const std::string& path, const std::string& fileName = "board.json");
};

}  // namespace game
