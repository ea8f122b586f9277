#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;
class ReinforceAdapter;
class ReinforceUI;

// The reinforcement facade: purchases from the four pattern buttons, the saved levels, the
// discount perk, the sliding panel, and the hand-off of new levels to the units through the hub.
class ReinforceManager : public engine::Behaviour {
public:
    explicit ReinforceManager(GameManager* gm = nullptr) : GM(gm) {}

    void Awake() override;
    // Takes the discount perk once the hub has applied the permanent perks, then the saved
    // levels the hub kept for it.
    void Update() override;

    void SetCompanions(ReinforceAdapter* adapter, ReinforceUI* ui) {
        reinforceAdapter = adapter;
        reinforceUI = ui;
    }
    ReinforceAdapter* GetAdapter() const { return reinforceAdapter; }

    void StatReinforce(engine::Node& button);
    // Replays amount[i] + 1 purchases of pattern i without paying (nothing for -1); only the
    // first hand-over of a game counts.
    void SetReinforceAmount(const std::array<int, 4>& amount);
    const std::array<int, 4>& GetReinforceAmount() const { return reinforceAmount; }
    int GetReinforceAmount(int index) const;
    void IncreaseReinforceAmount(int index, int amount);
    void SetPerkDiscount(bool discount) { perkDiscount = discount; }
    bool GetPerkDiscount() const { return perkDiscount; }
    void SetReinforceCheck(bool check);
    bool GetReinforceCheck() const;

    int GetCurrentGold() const;
    bool SpendGold(int gold);
    int GetGameMode() const;
    std::string GetCurrentScene() const;
    void ReinforceTower(int patternIndex, int amount);
    void ReinforceMove(bool check);
    void ButtonsBlock(bool check);
    void ButtonsCheckCost();
    void SaveData();
    void SetCurrentGold(int gold);

private:
    GameManager* GM;
    ReinforceAdapter* reinforceAdapter = nullptr;
    ReinforceUI* reinforceUI = nullptr;
    std::array<int, 4> reinforceAmount{-1, -1, -1, -1};
    bool perkDiscount = false;
    bool discountKnown = false;
    bool savedAmountTaken = false;
};

}  // namespace game
