#pragma once

#include <string>
#include <vector>

#include "core/Canvas.h"

namespace assetgen {

// The parts of content/board.json the board art is drawn from, in world units (y up).
struct BoardInfo {
    double tileSize = 0.38;
    double pathWidth = 0.3;
    std::vector<Point> tiles;
    std::vector<int> blockedTiles;
    std::vector<Point> waypoints;
    Point portal, goal;

    // Throws std::runtime_error naming the file and the field on a missing or bad value.
    static BoardInfo Load(const std::string& file);
};

}  // namespace assetgen
