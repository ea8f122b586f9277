#pragma once

#include "core/BoardInfo.h"
#include "core/Generator.h"

namespace assetgen {

// The board as the game shows it, for looking at: map skin `skin` with the idle tile on
// every cell, the blocked tiles and one selected and a few lit tiles.
class BoardPreview {
public:
    static Image Compose(const Generator& generator, const Registry& registry, const BoardInfo& board, int skin);
};

}  // namespace assetgen
