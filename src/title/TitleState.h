#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/flow/HubFacades.h"
#include "game/flow/SkinLists.h"
#include "persistence/GameSaveLoad.h"
#include "persistence/LastingData.h"
#include "title/ShopContent.h"

namespace engine {
class FileStore;
}

namespace game {

class GameInfo;
struct AchievementContent;

// What the title keeps for the player between scenes and runs: permanent perk levels, the spell
// loadout, unlock progress, high scores, settings, red shards and skins (shards, volumes and the
// unlocked modes live in GameInfo). Every scene's TitleState reads and writes this one record; it
// is read from the data files when the first scene of a run begins and every change is written
// back at once.
struct TitleData {
    static constexpr int kPerkCount = UserData::kPerks;
    static constexpr int kSpellSlots = UserData::kSpellSlots;
    bool hasPerks = true;
    std::array<int, kPerkCount> perkLevels{};
    static_assert(TitleData::kPerkCount == TitleFacade::kPerkCount);
    std::array<int, kSpellSlots> spells{};
    // Shards when there is no GameInfo (tests); otherwise GameInfo holds them.
    int shard = 0;
    int redShard = 0;
    int checkGameModeTitle = 1;
    std::array<int, 13> highScores{};
    bool cameraShake = true;
    bool speed = false;
    bool autoFlip = false;
    bool checkLogo = false;
    // The shop data: set once it was read from its file or the player has bought or chosen a skin.
    bool hasShopData = false;
    UnitSkinList unitSkins = ShopData::DefaultUnitSkins();
    CardSkinList cardSkins = ShopData::DefaultCardSkins();
    MapSkinList mapSkins{};
    // Counts every change of the skin tables, so that what shows them can follow.
    int skinChanges = 0;

    // The rest of each file as last read or written (achievements, history, the user code, the
    // notices seen, elements of newer versions).
    UserData user;
    ShopData shop;
    OtherData other;
    bool userFileFound = false;
    bool shopFileFound = false;
    bool otherFileFound = false;
    // The user record holds what was last written (so a new GameInfo can be given its part).
    bool userSaved = false;

    // Which data folder the record was read from and which GameInfo got its part of it: a new one
    // of either (tests, a new program) reads again.
    const engine::FileStore* loadedFrom = nullptr;
    const GameInfo* appliedTo = nullptr;
    bool loaded = false;
    // Damaged files found when reading: string-table keys of the notices still to be shown, and
    // those shown.
    std::vector<std::string> pendingNotices;
    std::vector<std::string> shownNotices;
};

// What the scene builder tells TitleState from the content: what the files may hold and the
// first-start gifts.
struct TitleContent {
    ProgressLimits limits;
    // Red shards of the one-time event gift (first title start, or an older other-data file).
    int eventRedShards = 0;
    // What the achievements pay (a user file without a shard count is given theirs again).
    const AchievementContent* achievements = nullptr;
    // The unit skin given at the first title start: row, slot and the value written there.
    int eventSkinRow = -1;
    int eventSkinSlot = 0;
    int eventSkinValue = 0;
    // The looks the achievements give: the gold card back, the gold archer, the second gold unit.
    ShopGift goldCard, goldArcher, goldUnit;
};

// The three skin tables: units (14 rows), cards (row 0 backs, row 1 faces) and maps (one row).
enum class SkinTable { Unit = 0, Card = 1, Map = 2 };

class GameManager;
class FirebaseManager;
class PerkManager;

class TitleState : public engine::Behaviour, public TitleFacade {
public:
    explicit TitleState(SaveWriter writer = {}, TitleContent content = {});

    // The record shared by every scene.
    static TitleData& Data();
    // Back to a fresh player (tests).
    static void ResetData() { Data() = TitleData{}; }

    void Awake() override;
    // Reads the data files when this run has not yet; then, in the title, the first-start gifts
    // and the user code; in the main game, hands the hub the stored skins, spell loadout, hidden
    // missions and settings (camera shake off, double speed, auto flip).
    void Start() override;
    // Writes the user file when GameInfo's shards or volumes have changed since the last write.
    void Update() override;

    // ---- perks and spells
    // The 12 perk levels, or nullptr when the player has none recorded.
    const PerkLevels* GetPerkLevels() const override;
    // Sets one perk level (levels below 0 become 0) and saves; false for an index outside 0..11.
    bool SetPerkLevel(int index, int level);
    bool SetPerk(int index, int level) { return SetPerkLevel(index, level); }
    // 0 in the tutorial.
    int GetPerk(int index) const;
    const std::array<int, TitleData::kPerkCount>& GetPerkArr() const { return Data().perkLevels; }
    const std::array<int, TitleData::kSpellSlots>& GetSpells() const { return Data().spells; }
    const std::array<int, TitleData::kSpellSlots>& GetEquipedSpells() const { return Data().spells; }
    void SetEquipedSpells(const std::array<int, TitleData::kSpellSlots>& spells);
    // The spell board's loadout, kept and saved.
    void StoreEquipedSpells(const std::array<int, TitleData::kSpellSlots>& spells) { SetEquipedSpells(spells); }
    // A bought perk level and its price, written in one save (a power cut keeps both or neither);
    // false when the index is outside 0..11 or the shards do not cover the price.
    bool BuyPerk(int index, int level, int cost);
    // Every perk back to 0, the loadout emptied and `refund` shards added, in one save.
    void ResetPerks(int refund);
    // The perk board shows the stored levels again (after a cloud load).
    void SetPerkManager(PerkManager* manager) { perkManager = manager; }
    void LoadPerks();

    // ---- currencies (shards live in GameInfo, red shards here); each change is saved
    void GainShard(int s);
    void SetShard(int s);
    int GetShard() const;
    void GainRedShard(int amount) override;
    void SetRedShard(int amount);
    int GetRedShard() const { return Data().redShard; }

    // ---- skins (bought and chosen on the title; the main game dresses its layers with column 0)
    // The value of a slot (slot 0: the look in use; the map table has the one row 0); -1 outside.
    int GetSkin(SkinTable table, int row, int slot) const;
    // Pays `cost` red shards and writes the bought look into its slot, in one write of the shop
    // file, so that a power cut leaves both or neither. Changes nothing and answers false when the
    // red shards do not reach the cost, the cost is negative or the slot is outside the table.
    bool BuySkin(SkinTable table, int row, int slot, int value, int cost);
    // Puts the look of a slot in use (copies it into slot 0) and saves; false outside the table.
    bool EquipSkin(SkinTable table, int row, int slot);
    // Writes a look into its slot without payment (gifts) and saves; false outside the table.
    bool GiveSkin(SkinTable table, int row, int slot, int value);
    void PurchaseUnitSkin(int row, int slot, int value) { GiveSkin(SkinTable::Unit, row, slot, value); }
    void PurchaseCardSkin(int row, int slot, int value) { GiveSkin(SkinTable::Card, row, slot, value); }
    void PurchaseMapSkin(int slot, int value) { GiveSkin(SkinTable::Map, 0, slot, value); }
    void SwapUnitSkin(int row, int slot) { EquipSkin(SkinTable::Unit, row, slot); }
    void SwapCardSkin(int row, int slot) { EquipSkin(SkinTable::Card, row, slot); }
    void SwapMapSkin(int slot) { EquipSkin(SkinTable::Map, 0, slot); }
    const UnitSkinList& GetTowerSkinList() const { return Data().unitSkins; }
    const CardSkinList& GetCardSkinList() const { return Data().cardSkins; }
    const MapSkinList& GetMapSkinList() const { return Data().mapSkins; }
    // The unit look given at the first title start (saves).
    void SetEventUnitSkin();
    // An achievement's look: 0 the gold card back, 1 the gold archer, 2 the second gold unit.
    // Giving one again changes nothing.
    void SetGoldReward(int reward);
    // 1 when the gold card back is owned, plus 2 when the gold archer is.
    int GetRewardState() const;
    // The reward state older shop files carry: odd gives the gold card back, 2 or more the gold
    // archer, in use. True when that changed the tables.
    bool SetRewardState(int state);

    // ---- progress
    // Records the unlock value of a clear (the larger value wins) and unlocks the modes it opens.
    void SetCheckGameModeTitle(int value) override;
    int GetGameModeChecker() const { return Data().checkGameModeTitle; }
    // Whether mode m is unlocked in the stored progress.
    bool GetCheckGameModeTitle(int mode) const override;
    // Keeps the larger of the stored and the new score of the mode, and saves.
    void SetHighScore(int mode, int score) override;
    const std::array<int, 13>& GetHighScore() const { return Data().highScores; }
    const std::string& GetUserCode() const { return Data().user.userCode; }
    void SetUserCode(const std::string& code);
    bool GetTutorialCheck() const;
    void SetTutorialCheck(bool done);
    // Hidden mission i has been cleared in some game.
    void SetClearHidden(int index) override;
    const std::array<bool, UserData::kHiddenMissions>& GetClearHidden() const { return Data().user.hiddenClear; }

    bool GetCheckLogo() const { return Data().checkLogo; }
    void SetCheckLogo() { Data().checkLogo = true; }

    // The title's main menu and the title figure's reaction to a touch (opening and title).
    void StartMainMenu();
    void ArcherBackAnimation();
    int MainMenuCount() const { return mainMenuCount; }

    // ---- settings; each is saved
    void SaveSpeed(bool on) override;
    void SaveCameraShake(bool on) override;
    void SaveAutoFlip(bool on) override;
    bool GetGameSpeed() const { return Data().speed; }
    bool GetCameraShake() const { return Data().cameraShake; }
    bool GetAutoFlip() const { return Data().autoFlip; }
    // The interface settings (hand odds, interface scale, high contrast, hot keys); saving stores
    // them with the user data and makes the hot keys the run's bindings.
    const InterfaceSettings& GetInterfaceSettings() const { return Data().user.interface; }
    void SaveInterfaceSettings(const InterfaceSettings& settings);
    // The run's hot keys as they are now, stored with the user data.
    void SaveKeyBindings();
    float GetSoundValue() const;
    float GetMusicValue() const;
    // Negative values leave that volume as it is.
    void SetSoundMusicValue(float sound, float music);
    void SetSoundValue(float sound) { SetSoundMusicValue(sound, -1.0f); }
    void SetMusicValue(float music) { SetSoundMusicValue(-1.0f, music); }

    // ---- the files
    // Writes the user file from the live record (in the tutorial: nothing). In the title a
    // missing user code is made first.
    void SaveUserData() override;
    // Keeps the hub's skin tables as the shop data and writes the shop file.
    void SaveShopData(const GameManager& gm) override;
    void SaveShopData();
    void SaveOtherData();
    // The update notice has been seen (writes the other-data file).
    void UpdateBoardIconOff();
    // The whole user and shop records as the files would hold them now (for the cloud copy), and
    // applying such records as a file load would.
    UserData GatherUserData() const;
    ShopData GatherShopData() const;
    void ApplyUserData(const UserData& data);
    void ApplyShopData(const ShopData& data);
    // Waits until every save handed to the writer is on disk.
    bool FlushSaves();
    // The cloud backup under the user code (every shop purchase and the cloud panel ask for it);
    // nothing without a backup or a code.
    void SetFirebase(FirebaseManager* manager) { firebase = manager; }
    void SaveFirebase();
    GameSaveLoad& UserSaveLoad() { return saveLoad; }

    // ---- what the title menu shows, for the automation state (the menu fills them in)
    void SetMenuPage(int page) { menuPage = page; }
    int GetMenuPage() const { return menuPage; }
    void SetTrialLevel(int level) { trialLevel = level; }
    int GetTrialLevel() const { return trialLevel; }

    std::string UpdateString(const std::string& table, const std::string& key) const override;
    // The next (true) or previous (false) of the four languages, wrapping, stored as the
    // preference "Language"; every text of the scene follows.
    void UserLocalization(bool direction);
    // Selects the language with this index without storing it.
    void UserLocalization(int index);
    int GetLocalValue() const;

    // String-table keys (table "etc") of the damaged-file notices shown in this run.
    const std::vector<std::string>& ShownNotices() const { return Data().shownNotices; }

private:
    void EnsureLoaded();
    void ApplyToGameInfo();
    void TitleStart();
    void MainGameStart();
    void ShowNotices();
    void NoteDamage(const GameSaveLoad::Load& load);
    void AddStateAndCheats();
    // Asked every frame: inline, so a literal name compares by its known length.
    bool InScene(std::string_view name) const { return GetScene().Name() == name; }

    GameSaveLoad saveLoad;
    SaveWriter writer;
    TitleContent content;
    FirebaseManager* firebase = nullptr;
    PerkManager* perkManager = nullptr;
    int mainMenuCount = 0;
    int menuPage = 0;
    int trialLevel = 0;
};

}  // namespace game
