#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "game/flow/SkinLists.h"

namespace game {

// What the title keeps for the player between scenes and games: permanent perk levels, the spell
// loadout, shards, unlock progress, high scores and settings. Every scene has one TitleState; they
// all read and write the same record, which stays in memory for the program's run.
struct TitleData {
    static constexpr int kPerkCount = 12;
    static constexpr int kSpellSlots = 5;
    bool hasPerks = true;
    std::array<int, kPerkCount> perkLevels{};
    std::array<int, kSpellSlots> spells{};
    int shard = 0;
    int redShard = 0;
    int checkGameModeTitle = 1;
    std::array<int, 13> highScores{};
    bool cameraShake = true;
    bool speed = false;
    bool autoFlip = false;
    bool checkLogo = false;
    // The shop data: set once the player has bought or chosen a skin.
    bool hasShopData = false;
    UnitSkinList unitSkins{};
    CardSkinList cardSkins{};
    MapSkinList mapSkins{};
};

class GameManager;

class TitleState : public engine::Behaviour {
public:
    // The record shared by every scene.
    static TitleData& Data();
    // Back to a fresh player (tests).
    static void ResetData() { Data() = TitleData{}; }

    // The 12 perk levels, or nullptr when the player has none recorded.
    const std::array<int, TitleData::kPerkCount>* GetPerkLevels() const;
    // Sets one perk level (levels below 0 become 0); false for an index outside 0..11.
    bool SetPerkLevel(int index, int level);
    const std::array<int, TitleData::kSpellSlots>& GetSpells() const { return Data().spells; }

    void GainRedShard(int amount) { Data().redShard += amount; }
    int GetRedShard() const { return Data().redShard; }
    // Records the unlock value of a clear (the larger value wins) and unlocks the modes it opens.
    void SetCheckGameModeTitle(int value);
    // Whether mode m is unlocked in the stored progress.
    bool GetCheckGameModeTitle(int mode) const;
    // Keeps the larger of the stored and the new score of the mode.
    void SetHighScore(int mode, int score);

    bool GetCheckLogo() const { return Data().checkLogo; }
    void SetCheckLogo() { Data().checkLogo = true; }

    // The title's main menu and the title figure's reaction to a touch (opening and title).
    void StartMainMenu();
    void ArcherBackAnimation();
    int MainMenuCount() const { return mainMenuCount; }

    // In the main game, hands the hub the stored skins and spell loadout and applies the stored
    // settings: camera shake off, double speed, auto flip.
    void Start() override;

    void SaveSpeed(bool on) { Data().speed = on; }
    void SaveCameraShake(bool on) { Data().cameraShake = on; }
    void SaveAutoFlip(bool on) { Data().autoFlip = on; }
    void SaveUserData() {}
    // Keeps the hub's skin tables as the shop data.
    void SaveShopData(const GameManager& gm);

    std::string UpdateString(const std::string& table, const std::string& key) const;
    // The next (true) or previous (false) of the four languages, wrapping, stored as the
    // preference "Language"; every text of the scene follows.
    void UserLocalization(bool direction);
    // Selects the language with this index without storing it.
    void UserLocalization(int index);

private:
    int mainMenuCount = 0;
};

}  // namespace game
