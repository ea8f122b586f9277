#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class GameManager;
class NumManager;

// The player's gold: gains (each with a coin effect on the gold display) and payments that are
// refused, changing nothing, when the gold does not cover them.
class PlayerGold : public engine::Behaviour {
public:
    explicit PlayerGold(int startGold = 0) : currentGold(startGold) {}

    void Start() override;
    void Update() override;

    int CurrentGold() const { return currentGold; }
    void CurrentGold(int value) { currentGold = value < 0 ? 0 : value; }

    // Adds gold (a negative amount takes it away, unclamped) and plays one coin effect.
    void TakeGoldToPlayer(int gold);
    // Pays gold: false and no change when the gold held is less (or the amount is negative).
    bool SpendGold(int gold);
    // A new game's gold from the start-gold perk: 30, 50 or 150 for levels 1 to 3.
    void IncreaseStartGold(int value);

    engine::Vec2 playerGoldPos{0.0f, 0.0f};

private:
    void ShowGold();

    GameManager* GM = nullptr;
    int currentGold;
    engine::Node* imagePlayerGold = nullptr;
    engine::Node* imagePokerGold = nullptr;
    // The digit displays of those two, found once each has one.
    std::array<NumManager*, 2> displays{};
};

}  // namespace game
