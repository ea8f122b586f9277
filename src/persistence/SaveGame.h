#pragma once

#include <array>
#include <vector>

#include "game/common/TowerPair.h"

namespace game {

// Everything the in-progress game file holds, in the order it is written.
struct SaveGame {
    // GameInfo
    int gameMode = 0;
    int gold = 5000;
    int hp = 20;
    int mana = 0;
    int currentWave = 1;
    bool pokerIsActive = false;
    // The wave at currentWave had been started and was not yet cleared. Files written before
    // this flag existed were only ever saved around a wave start, so a missing one reads true.
    bool waveIsPlaying = true;
    // TowerInfo: reinforcement levels per pattern (Spade, Diamond, Heart, Clover; -1 none
    // bought) and the placed units in list order.
    std::array<int, 4> reinforceAmount{-1, -1, -1, -1};
    std::vector<towerPair> towerInfo;
    // Each placed unit's record (damage dealt, kills), by its tile; written after the units, and
    // absent from files of older versions.
    std::vector<UnitRecord> unitRecords;
    // PokerInfo: the pending hand's tile and its evaluated result.
    int tilePosition = -1;
    int cardRank = 0;
    int cardTop = 0;
    // MissionInfo: cleared flags packed per category (normal, hard, hidden) and the lucky choice.
    std::array<int, 3> missionChecker{};
    int lucky = 0;

    // Which parent elements a read document had; a written one has them all.
    bool hasGameInfo = true;
    bool hasTowerInfo = true;
    bool hasPokerInfo = true;
    bool hasMissionInfo = true;

    bool operator==(const SaveGame&) const = default;
};

}  // namespace game
