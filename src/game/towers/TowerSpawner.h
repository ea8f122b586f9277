#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class Tile;
class TowerManager;
class TowerWeapon;

// What a summon is handed: the tile, the unit index and the unit's card number.
struct TowerSpawnData {
    Tile* tileTransform = nullptr;
    int resultIndex = 0;
    int cardNum = 6;
};

// The summon sequence: lights the tile with the unit's suit, waits, makes the unit from its
// template, sets it up, gives it a mana bar, lists it, reports the placement, saves and checks
// the missions.
class TowerSpawner : public engine::Behaviour {
public:
    static constexpr double kSummonWait = 0.4;

    explicit TowerSpawner(TowerManager* manager) : towerManager(manager) {}

    // Summons from a played hand; does nothing unless armed, and disarms.
    void SpawnTower(Tile* tileTransform, int resultIndex, int resultNum);
    void SpawnLoadTower(Tile* tileTransform, int resultIndex, int cardNum);
    void TutorialSpawnTower(Tile* tileTransform, int resultIndex);
    static int ConvertResultCardNum(int resultIndex, int resultNum);
    void SpawnTowerMPSlider(TowerWeapon& tower);

    // Makes the unit of that index on the board at once (the summon's steps 4 to 7).
    TowerWeapon* CreateTower(int resultIndex, int cardNum, engine::Node* tile);
    // The unit's suit as a shape beside its feet.
    void AddSuitBadge(engine::Node& unit, int pattern, float unitSize);

    int cardNum = 0;
    bool isOnTowerButton = false;

private:
    engine::Routine SpawnTowerOrigin(TowerSpawnData data);
    engine::Routine TutorialSpawnTowerOrigin(TowerSpawnData data);

    TowerManager* towerManager;
};

}  // namespace game
