#pragma once

namespace game {

// One placed unit: tile index, unit index (the hand rank), suit pattern (or -1) and card number.
struct towerPair {
    int pos = 0;
    int index = 0;
    int pattern = -1;
    int num = 0;
    bool operator==(const towerPair&) const = default;
};

}  // namespace game
