#include "game/towers/TowerManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/Tile.h"
#include "game/flow/GameManager.h"
#include "game/poker/CardChecker.h"

namespace game {

int TowerManager::PatternOf(int unitIndex) {
    if (unitIndex < 0 || unitIndex >= static_cast<int>(kUnitPattern.size())) return -1;
    return kUnitPattern[static_cast<size_t>(unitIndex)];
}

void TowerManager::SpawnTower(Tile* tile, int resultIndex, int resultNum) {
    if (!isOnTowerButton || !tile) return;
    isOnTowerButton = false;
    int cardNum = CardChecker::ConvertResultCardNum(resultIndex, resultNum);
    requests.push_back({tile->GetIndex(), resultIndex, resultNum, cardNum});
    StartRoutine("SpawnTowerOrigin", SpawnTowerOrigin(tile, resultIndex, cardNum));
}

void TowerManager::SpawnLoadTower(Tile* tile, int resultIndex, int cardNum) {
    if (!tile) return;
    requests.push_back({tile->GetIndex(), resultIndex, 0, cardNum});
    StartRoutine("SpawnTowerOrigin", SpawnTowerOrigin(tile, resultIndex, cardNum));
}

engine::Routine TowerManager::SpawnTowerOrigin(Tile* tile, int resultIndex, int cardNum) {
    if (tile->IsBuildTower()) co_await engine::NextFrame();
    int pattern = PatternOf(resultIndex);
    if (pattern >= 0) tile->SetTileLight(pattern + 1);
    co_await engine::WaitGame(0.4);
    engine::Node& unit = GetScene().CreateNode("Tower" + std::to_string(towers.size()));
    unit.tag = "Tower";
    unit.position = tile->GetNode().WorldPosition();
    towers.push_back(&unit);
    if (GM) {
        GM->AddTowerInfo(tile->GetIndex(), resultIndex, pattern, cardNum);
        GM->SaveData();
        GM->CheckAllMission();
    }
}

void TowerManager::SetActivePerkButton(int index, int value) {
    if (index < 0 || index >= static_cast<int>(activePerks.size())) return;
    activePerks[static_cast<size_t>(index)] = value;
    engine::Log::Line("TM: " + std::to_string(value));
}

void TowerManager::SetTowerPerk(int pattern, int amount) {
    if (pattern < 0 || pattern >= static_cast<int>(perks.size())) return;
    perks[static_cast<size_t>(pattern)] = amount;
}

}  // namespace game
