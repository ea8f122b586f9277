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

// One unit's record, by the tile it stands on: the health its hits took and the enemies it finished.
struct UnitRecord {
    int tile = -1;
    long long damageDealt = 0;
    int kills = 0;
    bool operator==(const UnitRecord&) const = default;
};

}  // namespace game
