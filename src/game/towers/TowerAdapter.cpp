/*
 * Keeps the placed units in one list and applies group-wide changes to it. Random crowd control
 * first draws distinct list positions and then acts on the units there, so no unit is hit twice by
 * one call.
 */
#include "game/towers/TowerAdapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/towers/TowerWeapon.h"

namespace game {

void TowerAdapter::AddTower(TowerWeapon* clone) {
    // Null is refused here, which lets the loops over the list call each unit unchecked.
    if (clone) towerList.push_back(clone);
}

void TowerAdapter::ReinforceTower(int patternIndex, int amount) {
    for (TowerWeapon* t : towerList)
        if (t->GetPatternIndex() == patternIndex) t->SetReinforceAmount(amount);
}

std::vector<int> TowerAdapter::DrawDistinct(int count) {
    int n = GetTowerListLength();
    std::vector<int> chosen;
    if (count >= n) {
        for (int i = 0; i < n; ++i) chosen.push_back(i);
        return chosen;
    }
    engine::Random& random = GetEngine().gameRandom;
    // A repeated position is drawn again. The loop can end because count is below n here: 3 out of
    // 5 leaves unused positions at every step.
    while (static_cast<int>(chosen.size()) < count) {
        int r = random.Range(0, n);
        if (std::find(chosen.begin(), chosen.end(), r) == chosen.end()) chosen.push_back(r);
    }
    return chosen;
}

void TowerAdapter::BindRandomTower() {
    for (int i : DrawDistinct(1)) towerList[static_cast<size_t>(i)]->BindTower(1);
}

void TowerAdapter::BindRandomTowers() {
    for (int i : DrawDistinct(10)) towerList[static_cast<size_t>(i)]->BindTower(2);
}

void TowerAdapter::SilenceRandomTowers() {
    for (int i : DrawDistinct(3)) towerList[static_cast<size_t>(i)]->SilenceTower();
}

void TowerAdapter::SetSoundVolume(float volume) {
    for (TowerWeapon* t : towerList) t->SetSoundVolume(volume);
}

TowerWeapon* TowerAdapter::GetTower(int index) const {
    if (index < 0 || index >= GetTowerListLength()) return nullptr;
    return towerList[static_cast<size_t>(index)];
}

}  // namespace game
