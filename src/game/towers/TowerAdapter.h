#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace game {

class TowerManager;
class TowerWeapon;

// The units of the running game in the order they were placed; units are only ever appended.
class TowerAdapter : public engine::Behaviour {
public:
    explicit TowerAdapter(TowerManager* manager) : towerManager(manager) {}

    void AddTower(TowerWeapon* clone);
    void ReinforceTower(int patternIndex, int amount);
    // The golems' crowd control. With fewer units than a choice needs, every unit is chosen
    // (nothing happens on an empty board).
    void BindRandomTower();
    void BindRandomTowers();
    void SilenceRandomTowers();
    void SetSoundVolume(float volume);
    TowerWeapon* GetTower(int index) const;
    int GetTowerListLength() const { return static_cast<int>(towerList.size()); }
    const std::vector<TowerWeapon*>& TowerList() const { return towerList; }

    // Draws `count` different list positions (all of them when the list is shorter).
    std::vector<int> DrawDistinct(int count);

private:
    TowerManager* towerManager;
    std::vector<TowerWeapon*> towerList;
};

}  // namespace game
