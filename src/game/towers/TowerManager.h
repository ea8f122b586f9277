#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;
class Tile;

// The unit facade. For now a summon lights the tile, places a bare "Tower" marker on it, records
// the placement through the hub, saves and checks the missions; the units themselves, their
// panels and the spells come later. It also holds the mana pool.
class TowerManager : public engine::Behaviour {
public:
    struct SpawnRequest {
        int tileIndex = -1;
        int resultIndex = 0;
        int resultNum = 0;
        int cardNum = 0;
    };
    // The suit pattern (0 Spade, 1 Diamond, 2 Heart, 3 Clover) of each unit index.
    static constexpr std::array<int, 14> kUnitPattern{0, 2, 1, 3, 1, 0, 3, 3, 1, 0, 2, 1, 0, 3};
    static int PatternOf(int unitIndex);

    explicit TowerManager(GameManager* gm = nullptr) : GM(gm) {}

    // Arms the next summon (the build control was pressed).
    void ReadyToSpawnTower() { isOnTowerButton = true; }
    bool IsArmed() const { return isOnTowerButton; }
    // Summons the unit of a played hand; does nothing unless armed.
    void SpawnTower(Tile* tile, int resultIndex, int resultNum);
    // Summons a saved unit with its card number; no arming needed.
    void SpawnLoadTower(Tile* tile, int resultIndex, int cardNum);
    int CurrentNumOfTower() const { return static_cast<int>(towers.size()); }
    const std::vector<SpawnRequest>& Requests() const { return requests; }

    void OnTowerPanel(engine::Node* tower) { openPanel = tower; }
    void OffPanel() { openPanel = nullptr; }
    engine::Node* OpenPanel() const { return openPanel; }
    void ResetTowerMP() {}

    void SetActivePerkButton(int index, int value);
    const std::array<int, 5>& GetActivePerks() const { return activePerks; }
    void SetTowerPerk(int pattern, int amount);
    const std::array<int, 4>& GetTowerPerks() const { return perks; }
    void SetReinforceDiscount(bool on) { reinforceDiscount = on; }
    bool GetReinforceDiscount() const { return reinforceDiscount; }

    void GainMana(int mana) { currentMana += mana; }
    int GetCurrentMana() const { return currentMana; }
    void SetCurrentMana(int mana) { currentMana = mana < 0 ? 0 : mana; }

private:
    engine::Routine SpawnTowerOrigin(Tile* tile, int resultIndex, int cardNum);

    GameManager* GM;
    bool isOnTowerButton = false;
    std::vector<SpawnRequest> requests;
    std::vector<engine::Node*> towers;
    engine::Node* openPanel = nullptr;
    std::array<int, 5> activePerks{};
    std::array<int, 4> perks{};
    bool reinforceDiscount = false;
    int currentMana = 0;
};

}  // namespace game
