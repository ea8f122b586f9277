#pragma once

#include "engine/Behaviour.h"

namespace game {

class NumManager;

// One reinforce button: the level bought so far for its suit pattern and the price of the next,
// with the two digit displays among its children that show them.
class Reinforce : public engine::Behaviour {
public:
    static constexpr int kLargestShown = 99999;
    Reinforce(int reinforceCount, int reinforceCost) : reinforceCount(reinforceCount), reinforceCost(reinforceCost) {}

    int ReinforceCost() const { return reinforceCost; }
    void SetDisplays(NumManager* count, NumManager* cost) {
        countDisplay = count;
        costDisplay = cost;
    }
    // Writes the level and the price on the two displays.
    void ShowNumbers() const;

    int reinforceCount;
    int reinforceCost;

private:
    NumManager* countDisplay = nullptr;
    NumManager* costDisplay = nullptr;
};

}  // namespace game
