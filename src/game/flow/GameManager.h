#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/common/TowerPair.h"
#include "game/flow/GameEnd.h"
#include "game/flow/HubFacades.h"
#include "game/flow/SettingsBridge.h"
#include "game/flow/SkinLists.h"

namespace game {

class GameInfo;
class NumManager;
class PlayerGold;
class PlayerHP;

// The hub of the main game: every subsystem reaches every other through it. It owns the running
// game's mode, the selected tile, the between-waves flag, the once-only end of the game, the
// equipped spells and the skin lists.
class GameManager : public engine::Behaviour {
public:
    // The subsystem facades, placed with the scene. Missing ones are looked up by object name
    // when the scene begins; CardManager and UIManager register themselves (SetCardManager,
    // SetUIManager).
    struct Links {
        GameInfo* gameInfo = nullptr;
        SoundFacade* soundManager = nullptr;
        PlayerHP* playerHP = nullptr;
        PlayerGold* playerGold = nullptr;
        SaveFacade* playerSaveLoad = nullptr;
        EnemyFacade* enemyManager = nullptr;
        WaveFacade* waveSystem = nullptr;
        TowerFacade* towerManager = nullptr;
        TileFacade* tileManager = nullptr;
        MissionFacade* missionManager = nullptr;
        TitleFacade* titleState = nullptr;
        CameraFacade* mainCamera = nullptr;
        AchievementFacade* achieveManager = nullptr;
        CardFacade* cardManager = nullptr;
        InterfaceFacade* uiManager = nullptr;
        MapFacade* mapManager = nullptr;
    };
    GameManager() = default;
    explicit GameManager(Links links) : links(links) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetCardManager(CardFacade* manager) { links.cardManager = manager; }
    void SetUIManager(InterfaceFacade* manager) { links.uiManager = manager; }

    // Scene and mode.
    std::string GetCurrentScene() const;
    int GetGameMode() const { return gameMode; }
    void SetGameMode(int mode) { gameMode = mode; }
    bool GetLoadState() const { return loadState; }
    // A saved game was found and the player has not said yet whether to continue it: the main
    // game waits (its clock stopped) on the choice board. `damaged` offers the previous save of a
    // damaged file instead.
    bool GetAwaitingChoice() const { return awaitingChoice; }
    bool GetChoiceForDamaged() const { return choiceForDamaged; }
    // The choice board's two controls.
    void ChooseSavedGame(bool continueIt);

    // Between waves and the guide prompt.
    void SetGamePlaying(bool playing);
    bool GetGamePlaying() const { return gamePlaying; }
    void SetGuideMsg(bool show);

    // Tile selection.
    void SetCurrentTile(TileSlot* tile);
    // The selected tile; removes its highlight.
    TileSlot* GetCurrentTile();
    int GetCurrentTileIndex() const;
    void ReadyToBuildTowerSetFalse() { readyToBuildTower = false; }
    bool GetReadyToBuildTowerStatus() const { return readyToBuildTower; }

    // Units.
    void SpawnTower(TileSlot* tileTransform, int resultIndex, int resultNum);
    // The tutorial's fixed summon on a tile: no placement record, save or mission check.
    void TutorialSpawnTower(int tileIndex, int resultIndex);
    void SpawnLoadTower(TileSlot* tileTransform, int resultIndex, int resultNum);
    void AddTowerInfo(int pos, int index, int pattern, int num);
    // Summons the saved units in list order, each on its tile with its card number.
    void LoadPlayerTower(const std::vector<towerPair>& list);
    void ReadyToSpawnTower();
    int CurrentNumOfTower() const;
    const std::vector<towerPair>& GetTowerInfo() const;
    TileSlot* GetTileTransform(int tileNum) const;
    void SetTileBlock(int mapValue);
    void OnTowerPanel(engine::Node* tower);
    void OffTowerPanel();
    void ResetTowerMP();
    // The golem bosses' crowd control on the units.
    void BindRandomTower();
    void BindRandomTowers();
    void SilenceRandomTowers();

    // Life, gold and mana.
    void TakeDamageToPlayer(int damage);
    int GetCurrentPlayerHP() const;
    int GetMaxHP() const { return MaxHPforAchieve; }
    // The most life a game of this player can have: 20 and 5 more per level of the life perk.
    int GetMostLife() const;
    int GetCurrentGold() const;
    bool SpendGold(int gold);
    void TakeGoldToPlayer(int gold);
    void GainMana(int mana);
    int GetCurrentMana() const;
    void LoadPlayerStat(int gold, int hp, int cwave);

    // Waves.
    int GetCurrentWave() const;
    int GetMaxWave() const;
    // The hub's own last regular wave index (41 in the last trial level).
    int GetHubMaxWave() const { return maxWave; }
    void StartWave();

    // Saving. A save is made only while a game can be continued from it: not while the game is
    // still being set up or restored, and not once it has ended.
    void SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana);
    void SaveData();
    void TempSaveData();
    bool CanSave() const;
    // The saved board: the units standing, then those whose summon has begun.
    std::vector<towerPair> GetSavedTowerInfo() const;
    std::vector<UnitRecord> GetUnitRecords() const;
    void LoadUnitRecords(const std::vector<UnitRecord>& records);
    // The wave at the current index has started and is not yet cleared.
    bool GetWaveRunning() const { return gamePlaying && !waveCleared; }
    // A continued game is being put back (its units are still being summoned).
    bool GetRestoring() const { return restoring; }
    void DeleteSaveGameFile();
    // What the saved game stores besides its arguments: the reinforcement levels per pattern
    // (-1 none bought) and the hand evaluator's last result and card number.
    std::array<int, 4> GetReinforceAmount() const;
    int GetDeckResult() const;
    int GetConvertDeckNum() const;

    // End of the game; at most one of the two runs, once per game.
    void GameOver();
    void GameClear();
    bool GetCheckGameOver() const { return checkGameOver; }
    bool GetCheckGameClear() const { return checkGameClear; }
    // Red shards shown on the end board of the game just ended.
    int GetRedShardShown() const { return end.GetRedShardShown(); }

    // Camera and settings.
    void CameraShake();
    void ChangeCameraShake();
    void LoadCameraShake();
    bool GetCameraShake() const { return settings.GetCameraShake(); }
    void LoadSpeed();
    void LoadAutoFlip(bool flipOn);
    void SaveSpeed(bool isSpeed);
    void SaveAutoFlip(bool flipOn);
    void SetGrayScale(float value);

    // Spells and reinforcement. Saved reinforcement amounts are handed on only once the
    // reinforcement perk has been applied.
    void SetReinforceAmount(const std::array<int, 4>& amount);
    // The units' side of reinforcement: the perk's discount, a bought level, the levels per pattern.
    bool GetReinforceDiscount() const;
    void ReinforceTower(int patternIndex, int amount);
    std::array<int, 4> GetTowerReinforceAmounts() const;
    const std::array<int, 4>* GetReinforceAmounts() const { return hasReinforceAmounts ? &reinforceAmounts : nullptr; }
    void SetActivePerkButton(int index, int value);
    const ActivePerks& GetActivePerks() const { return activePerks; }

    // The build control: enabled by a selected free tile.
    void ActiveBuildTowerButton(bool active);
    bool GetBuildEnabled() const { return buildEnabled; }
    // The hand board is open (saved with the game), as the in-game interface has it.
    bool GetCheckPokerIsActive() const;

    // Levels of the hand perks for the in-game interface and the card layer: free redraws per
    // hand (perk 0) and the exchange discount (perk 1).
    int GetRedrawPerk() const { return redrawPerk; }
    int GetRerollDiscountPerk() const { return rerollDiscountPerk; }
    int GetCheckPerkForAchieve() const { return checkPerkForAchieve; }
    bool GetPerkReinforceCheck() const { return perkReinforceCheck; }

    // Missions and achievements.
    void CheckAllMission();
    void SetIsCampFireClear(bool check);
    void SetIsFxukClear(bool check);
    void SetElement(const std::string& achieve);
    const std::array<bool, 8>& GetClearHidden() const { return clearHidden; }
    void SetClearHidden(int index);
    // Keeps the better of the stored and the new score of the running mode.
    void SetHighScore(int score);
    bool GetAddictionCheck() const;
    void SkipAlarm();
    bool IsMissionNoticeShown() const;
    // Passed to the score boards of both end boards, the game-over board first.
    void AddMissionScore(const std::string& type, int score);
    // Shows the fold control and the ways on of the clear board (1) or of the game-over board (0).
    void SetGameClearOverFold(int index);
    // The mission layer's saved form: the lucky choice and the cleared flags (normal, hard, hidden).
    int GetLucky() const;
    void SetLoadLucky(int n);
    std::array<int, 3> GetMissionChecker();
    void SetMissionChecker(const std::array<int, 3>& ints);
    void UpdateAllText();

    // Skins.
    const UnitSkinList& GetUnitSkinList() const { return unitSkinList; }
    const CardSkinList& GetCardSkinList() const { return cardSkinList; }
    const MapSkinList& GetMapSkinList() const { return mapSkinList; }
    void SetUnitSkinList(const UnitSkinList& list) { unitSkinList = list; }
    void SetCardSkinList(const CardSkinList& list) { cardSkinList = list; }
    void SetMapSkinList(const MapSkinList& list) { mapSkinList = list; }
    // Shop actions; each but SwapGoldArcher then saves the shop data.
    void PurchaseUnitSkin(int unitIndex, int skinIndex, int skinValue);
    void PurchaseCardSkin(int cardIndex, int skinIndex, int cardValue);
    void PurchaseMapSkin(int mapIndex, int skinValue);
    void SwapUnitSkin(int unitIndex, int skinIndex);
    void SwapCardSkin(int cardIndex, int skinIndex);
    void SwapMapSkin(int mapIndex);
    void SwapGoldArcher(bool check);

    // Sound.
    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);
    void SwapGameSound(int skinValue);
    void SwapCardSound(int skinValue);

    // The lasting data: the choice between a new and a continued game, and a save of the user data.
    void ChooseLoad(bool load);
    void SaveUserData();

    // Localized text.
    std::string UpdateString(const std::string& table, const std::string& key) const;

    // A hand is being played (set by the in-game interface when the build control is pressed,
    // cleared by the summon); board presses are ignored meanwhile.
    bool isPokerPlaying = false;
    bool checkPokerIsActive = false;
    bool checkGameOver = false;
    bool checkGameClear = false;

private:
    friend class GameEnd;
    friend class SettingsBridge;

    void StartMainGame();
    void BeginMainGame();
    void AskSavedGameChoice(bool damaged);
    engine::Routine LoadMainGame();
    engine::Routine SetPerkMainGame();
    engine::Routine GuideTextAnimation();
    engine::Routine DeferReinforceAmount(std::array<int, 4> amount);
    engine::Routine FinishRestore();
    void ResolveLinks();
    void HandOutSkins();
    void ApplyPerk(int perk, int level);
    void ClearSelection();
    // Asked every frame: a comparison with a literal of known length.
    bool InMainGame() const { return GetScene().Name() == std::string_view("mainGame"); }
    engine::Node* GuideText() const;
    engine::NodeHandle guideText{"GuideText"};  // asked for every frame between waves

    Links links;
    GameEnd end{*this};
    SettingsBridge settings{*this};

    TileSlot* currentTile = nullptr;
    bool readyToBuildTower = false;
    bool gamePlaying = false;
    bool loadState = false;
    // Set from the start of a continued game until all of it is back; nothing is saved meanwhile.
    bool restoring = false;
    bool awaitingChoice = false;
    bool choiceForDamaged = false;
    double heldTimeScale = 1.0;
    // The running wave's enemies are all gone (its corpses are cleared a few seconds later).
    bool waveCleared = false;
    bool reinforcePending = false;
    int gameMode = 0;
    int maxWave = 40;
    int LoadWave = 0;
    std::string filePath;
    bool guideCheck = false;
    int checkPerkForAchieve = 0;
    bool perkReinforceCheck = false;
    int MaxHPforAchieve = 20;
    std::array<bool, 8> clearHidden{};
    ActivePerks activePerks{};
    UnitSkinList unitSkinList{};
    CardSkinList cardSkinList{};
    MapSkinList mapSkinList{};
    bool buildEnabled = false;
    int redrawPerk = 0;
    int rerollDiscountPerk = 0;
    NumManager* manaDisplay = nullptr;
    std::array<int, 4> reinforceAmounts{};
    bool hasReinforceAmounts = false;
    int gameSoundSkin = 0;
    int cardSoundSkin = 0;
};

}  // namespace game
