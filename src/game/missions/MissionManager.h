#pragma once

#include "engine/Behaviour.h"

namespace game {

// The mission facade. For now it keeps the flags and counters the board and the hub report to it.
class MissionManager : public engine::Behaviour {
public:
    void SetIsCampFireClear(bool check) { if (check) isCampFireClear = true; }
    bool GetIsCampFireClear() const { return isCampFireClear; }
    void SetIsFxukClear(bool check) { isFxukClear = check; }
    // Records a placed unit for the mission counters.
    void AddTowerInfo(int index, int num, int pattern);
    int PlacedCount() const { return placedCount; }
    void UpdateAllText() {}
    void CheckAllMission() { ++checkCount; }
    int CheckCount() const { return checkCount; }
    void CheckMissionCheckers() {}
    void SetMissionGoldLevel(int level) { missionGoldLevel = level; }
    int GetMissionGoldLevel() const { return missionGoldLevel; }

private:
    bool isCampFireClear = false;
    bool isFxukClear = false;
    int placedCount = 0;
    int checkCount = 0;
    int missionGoldLevel = 0;
};

}  // namespace game
