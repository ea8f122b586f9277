#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/common/TowerPair.h"
#include "game/flow/SkinLists.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;

// The subsystem facades as the hub speaks to them: each subsystem's facade implements its part,
// and the scene builder (or the hub, by object name when the scene begins) puts them together.
// The hub needs no header of the subsystems above it, and each facade shows it only these calls.

// A board tile as the hub selects it.
class TileSlot {
public:
    virtual int GetIndex() const = 0;
    virtual int GetTowerIndex() const = 0;
    virtual bool IsBuildTower() const = 0;
    virtual bool IsBanned() const = 0;
    virtual void OnSelect() = 0;
    virtual void OffSelect() = 0;
    // A tile a unit is being summoned on takes no more presses.
    virtual void StopPicks() = 0;

protected:
    ~TileSlot() = default;
};

class TileFacade {
public:
    virtual TileSlot* GetTileSlot(int index) const = 0;
    virtual void SetTileBlock(int mapValue) = 0;
    virtual void AddTowerInfo(int pos, int index, int pattern, int num) = 0;
    virtual const std::vector<towerPair>& GetTowerInfo() const = 0;
    virtual bool CheckUnderRare() const = 0;

protected:
    ~TileFacade() = default;
};

class CameraFacade {
public:
    virtual void CameraShake() = 0;
    virtual void SetGrayScale(float value) = 0;

protected:
    ~CameraFacade() = default;
};

// The board's dress: the map skin's picture, decorations, trial flag and music.
class MapFacade {
public:
    virtual void SwapMapSkin(int value) = 0;

protected:
    ~MapFacade() = default;
};

class TowerFacade {
public:
    virtual void SpawnTowerOnTile(int tileIndex, int resultIndex, int resultNum) = 0;
    virtual void SpawnLoadTowerOnTile(int tileIndex, int resultIndex, int resultNum) = 0;
    // The tutorial's summon: the unit stands, but nothing is recorded, saved or checked.
    virtual void TutorialSpawnTowerOnTile(int tileIndex, int resultIndex) = 0;
    virtual void ReadyToSpawnTower() = 0;
    virtual int CurrentNumOfTower() const = 0;
    // Units saved but still being summoned.
    virtual const std::vector<towerPair>& GetSummoning() const = 0;
    virtual void SetTowerSkinList(const UnitSkinList& skinList) = 0;
    virtual void SetTowerPerk(int pattern, int amount) = 0;
    virtual void ReinforceTower(int patternIndex, int amount) = 0;
    virtual const std::array<int, 4>& GetReinforceAmounts() const = 0;
    virtual void SetReinforceDiscount(bool on) = 0;
    virtual bool GetReinforceDiscount() const = 0;
    virtual void OnTowerPanel(engine::Node* tower) = 0;
    virtual void OffPanel() = 0;
    virtual void ResetTowerMP() = 0;
    virtual void BindRandomTower() = 0;
    virtual void BindRandomTowers() = 0;
    virtual void SilenceRandomTowers() = 0;
    virtual void GainMana(int mana) = 0;
    virtual int GetCurrentMana() const = 0;
    virtual void SetActivePerkButton(int index, int value) = 0;
    // The units' records of damage dealt and kills, and those of a restored game, which the units
    // take over as they stand again.
    virtual std::vector<UnitRecord> GetUnitRecords() const { return {}; }
    virtual void LoadUnitRecords(const std::vector<UnitRecord>& /*records*/) {}

protected:
    ~TowerFacade() = default;
};

class EnemyFacade {
public:
    virtual void SwapPortalSkin(int skin) = 0;
    virtual void SetSlowCountOrigin(int n) = 0;
    virtual void SetBossPerkAmount(int amount) = 0;
    virtual int GetEnemyKillCount() const = 0;
    // What the arrivals of the final waves add to the end board's score.
    virtual int GetBonusScore() const = 0;

protected:
    ~EnemyFacade() = default;
};

class WaveFacade {
public:
    virtual void StartWave() = 0;
    virtual void StartWaveForIndex(int waveIndex) = 0;
    virtual int GetCurrentWave() const = 0;
    virtual void SetCurrentWave(int index) = 0;
    virtual int GetMaxWave() const = 0;

protected:
    ~WaveFacade() = default;
};

class MissionFacade {
public:
    virtual void AddTowerInfo(int index, int num, int pattern) = 0;
    virtual void CheckAllMission() = 0;
    virtual void CheckMissionCheckers() = 0;
    virtual void SkipAlarm() = 0;
    // A mission notice is on its way in, shown or on its way out.
    virtual bool IsAlarmShown() const = 0;
    virtual int GetLucky() const = 0;
    virtual void SetLoadLucky(int n) = 0;
    virtual std::array<int, 3> GetMissionChecker() = 0;
    virtual void SetMissionChecker(const std::array<int, 3>& ints) = 0;
    virtual void SetMissionGoldLevel(int level) = 0;
    virtual void SetIsFxukClear(bool check) = 0;
    virtual void SetIsCampFireClear(bool check) = 0;
    virtual void UpdateAllText() = 0;

protected:
    ~MissionFacade() = default;
};

// The score board on each end board ("GameOver", "GameClear").
class ScoreBoard {
public:
    // The round score of a clear, which the board also reads as "cleared" (easy mode, the others).
    static constexpr int kClearScoreEasy = 40000;
    static constexpr int kClearScore = 80000;

    virtual void AddMissionScore(const std::string& type, int score) = 0;
    virtual void AddBonusScore(int score) = 0;
    virtual void SetRoundClearScore(int score, int killCount) = 0;
    virtual void SetGameModeText(int mode) = 0;
    virtual void SetRedshardText(int amount) = 0;
    virtual void SetScoreBoardText() = 0;

protected:
    ~ScoreBoard() = default;
};

class CardFacade {
public:
    virtual int GetDeckResult() const = 0;
    virtual int GetConvertDeckNum() const = 0;
    virtual void SetDiscountCost(int cost) = 0;
    virtual bool GetAddictionCheck() const = 0;
    virtual void SetCardSkinList(const CardSkinList& skinList) = 0;

protected:
    ~CardFacade() = default;
};

class InterfaceFacade {
public:
    virtual std::array<int, 4> GetReinforceAmount() const = 0;
    virtual void SetRedrawAvailable(int count) = 0;
    virtual void SetDiscountCost(int cost) = 0;
    virtual bool GetCheckPokerIsActive() const = 0;
    virtual void ActiveBuildTowerButton(bool active) = 0;
    virtual void SetCheckAutoFlipIsActive(bool active) = 0;
    // A unit's panel opens where the reinforce board lies: the board closes first.
    virtual void CloseReinforceBoard() = 0;

protected:
    ~InterfaceFacade() = default;
};

class SoundFacade {
public:
    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound(const std::string& name) = 0;
    virtual void SwapGameSound(int skinValue) = 0;
    virtual void SwapCardSound(int setValue) = 0;
    virtual void SetStartSequence() = 0;

protected:
    ~SoundFacade() = default;
};

// The game in progress on disk.
enum class SavedGameState { None, Good, Damaged, DamagedWithBackup };

class SaveFacade {
public:
    virtual void SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana) = 0;
    virtual bool HasSaveFile() const = 0;
    virtual SavedGameState SavedState() const = 0;
    virtual bool ContinueFromBackup() = 0;
    virtual bool SetAside() = 0;
    virtual int LoadGameModeData() const = 0;
    virtual bool LoadData() = 0;
    // Whether the file holds a game that can be continued (one that cannot is set aside).
    virtual bool HasPlayableGame() = 0;
    virtual void DeleteSaveFile(const std::string& path) = 0;
    virtual bool LoadedWaveRunning() const = 0;

protected:
    ~SaveFacade() = default;
};

// The lasting data (perks, shards, unlocked modes, scores, settings, shop) and the string tables.
class TitleFacade {
public:
    static constexpr int kPerkCount = 12;
    using PerkLevels = std::array<int, kPerkCount>;

    virtual const PerkLevels* GetPerkLevels() const = 0;
    virtual void GainRedShard(int amount) = 0;
    virtual void SetCheckGameModeTitle(int value) = 0;
    virtual bool GetCheckGameModeTitle(int mode) const = 0;
    virtual void SetHighScore(int mode, int score) = 0;
    virtual void SetClearHidden(int index) = 0;
    virtual void SaveSpeed(bool on) = 0;
    virtual void SaveCameraShake(bool on) = 0;
    virtual void SaveAutoFlip(bool on) = 0;
    virtual void SaveUserData() = 0;
    virtual void SaveShopData(const GameManager& gm) = 0;
    virtual std::string UpdateString(const std::string& table, const std::string& key) const = 0;

protected:
    ~TitleFacade() = default;
};

class AchievementFacade {
public:
    virtual void SetElement(const std::string& achieve) = 0;
    // The game has just been saved: the history recorded since is written with it.
    virtual void SavePoint() {}

protected:
    ~AchievementFacade() = default;
};

}  // namespace game
