#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/flow/HubFacades.h"
#include "game/missions/MissionAlarm.h"
#include "game/missions/MissionBoard.h"
#include "game/missions/MissionHard.h"
#include "game/missions/MissionHidden.h"
#include "game/missions/MissionNormal.h"

namespace game {

class GameManager;

// The mission facade, the only way in for the rest of the game (through the hub). It counts the
// placed units, draws the game's lucky choice, checks every mission after each summon, clears
// missions with their notice and gold, queues the notices and scores the cleared missions at the
// end of the game.
class MissionManager : public engine::Behaviour, public MissionFacade {
public:
    static constexpr double kLuckyDelay = 0.5;

    // The hub is looked up by its object name when the scene begins unless given.
    explicit MissionManager(GameManager* gm = nullptr) : GM(gm) {}

    void Start() override;
    void Update() override;

    // A unit was placed: unit index, card number (6..14), suit pattern.
    void AddTowerInfo(int index, int num, int pattern) override;
    // Units counted so far (a unit without a valid pattern or number is not counted).
    int PlacedCount() const { return placedCount; }
    // Evaluates every mission not yet cleared: normal, then hard, then hidden.
    void CheckAllMission() override;
    int CheckCount() const { return checkCount; }
    // Adds the scores of the cleared missions to both end boards.
    void CheckMissionCheckers() override;

    // Notices.
    void SetMissionAlarm(const std::string& missionType, const std::string& missionName);
    void MissionAlarmMovement();
    void StartNextMissionAlarm();
    void SkipAlarm() override;
    bool IsAlarmShown() const override { return missionAlarm.checkMissionMove; }

    // The lucky choice.
    int GetLucky() const override { return missionBoard.GetLucky(); }
    void SetLoadLucky(int n) override;
    void SetBonus(int bonusPattern, int bonusNum, int bonusTower);

    // Cleared flags, packed one int per category (normal, hard, hidden), flag i as bit i.
    std::array<int, 3> GetMissionChecker() override;
    void SetMissionChecker(const std::array<int, 3>& ints) override;
    static int ConvertBtoIMissionCheck(const std::vector<bool>& flags);
    static std::vector<bool> ConvertItoBMissionCheck(int n, int length);

    // The mission-gold perk (percent 3, 5 or 10 for levels 1 to 3).
    void SetPerkMissionGold(int level);
    void SetMissionGoldLevel(int level) override { SetPerkMissionGold(level); }
    int GetMissionGoldLevel() const { return missionGoldLevel; }
    static int MissionGoldPercent(int level);

    void SetClearHidden(int index);
    void SetClearHiddenMissionText(int index);
    void SetIsFxukClear(bool check) override;
    void SetIsCampFireClear(bool check) override;
    bool GetIsCampFireClear() const { return missionHidden.isCampFireClear; }
    bool GetIsFxukClear() const { return missionHidden.isFxckClear; }

    // Lucky texts and revealed hidden texts, after a language change and every frame.
    void UpdateAllText() override;

    // Read access for the missions.
    const std::array<int, 14>& GetTowerCollectionList() const { return missionBoard.tower; }
    const std::array<int, 9>& GetBonusNumCollectionList() const { return missionBoard.bonusNum; }
    const std::array<int, 4>& GetNumOfPatternCollectionList() const { return missionBoard.numOfPattern; }
    const std::array<int, 3>& GetTopCollectionList() const { return missionBoard.top; }
    const std::array<int, 9>& GetTripleCollectionList() const { return missionBoard.triple; }
    int GetJStraight() const { return missionBoard.JStraight; }
    int GetCurrentWave() const;
    int GetCurrentPlayerHP() const;
    std::array<int, 4> GetReinforceAmounts() const;
    bool GetAddictionCheck() const;
    void ClearGold(int gold);
    void AddMissionScore(const std::string& type, int score);
    std::string UpdateString(const std::string& table, const std::string& key) const;

    // The counters and values the missions read now.
    MissionView TakeView() const;
    // Each normal and hard mission's progress on the mission board.
    void RefreshProgress();

    MissionBoard& Board() { return missionBoard; }
    const MissionBoard& Board() const { return missionBoard; }
    MissionAlarm& Alarm() { return missionAlarm; }
    const MissionAlarm& Alarm() const { return missionAlarm; }
    MissionNormal& Normal() { return missionNormal; }
    MissionHard& Hard() { return missionHard; }
    MissionHidden& Hidden() { return missionHidden; }
    const MissionNormal& Normal() const { return missionNormal; }
    const MissionHard& Hard() const { return missionHard; }
    const MissionHidden& Hidden() const { return missionHidden; }

private:
    std::array<int, 3> shownLuck{-1, -1, -1};
    engine::NodeHandle progressBoard{"MissionBoard"};
    int shownLocale = -1;
    engine::Routine LuckyMission();
    engine::Routine AlarmMovement();
    void SetLuckyMission();
    // The lucky notice's words in the current language.
    void WriteLuckyTexts();
    void CheckCategory(MissionCategory& category, const MissionView& view);
    void ClearMission(MissionCategory& category, int i);
    std::string NoticeName(const MissionCategory& category, int i) const;
    void ShowHiddenText(int i);
    void RestoreCleared(MissionCategory& category, const std::vector<bool>& flags);
    void ResolveHub();

    GameManager* GM;
    MissionBoard missionBoard;
    MissionAlarm missionAlarm;
    MissionNormal missionNormal;
    MissionHard missionHard;
    MissionHidden missionHidden;
    int placedCount = 0;
    int checkCount = 0;
    int missionGoldLevel = 0;
};

}  // namespace game
