#include "game/missions/MissionManager.h"

namespace game {

void MissionManager::AddTowerInfo(int, int, int) { ++placedCount; }

}  // namespace game
