#pragma once

#include <array>
#include <vector>

namespace scenes {

// What a player looks at between waves and while a hand is dealt: the hand, its prices and
// redraws, the build flow, the free tiles, the units' suits and the reinforcement prices. The
// automatic player decides by it instead of the JSON state; the values are those the state's
// "main" section shows at the same moment. Each builder fills its part (Scene::AddReader).
struct PlayerView {
    static constexpr int kHandful = 5;
    static constexpr int kPatterns = 4;

    // The hand board.
    bool autoFlip = false;
    int handCards = 0;  // real cards in the hand; the first kHandful are below
    std::array<int, kHandful> ranks{};
    std::array<int, kHandful> suits{};
    std::array<int, kHandful> rerollPrices{};
    int handRank = 0;
    int redrawsUsed = 0;
    int redrawsAllowed = 0;

    // The hub's build flow.
    bool readyToBuild = false;
    bool buildEnabled = false;

    // Every tile of the board in its order: its index and whether a unit may be summoned there.
    struct Tile {
        int index = -1;
        bool free = false;
    };
    std::vector<Tile> tiles;

    // The units standing, counted by suit pattern.
    std::array<int, kPatterns> unitsByPattern{};
    // The reinforcement buttons' prices, in pattern order (reinforceButtons of them).
    std::array<int, kPatterns> reinforcePrices{};
    int reinforceButtons = 0;
};

}  // namespace scenes
