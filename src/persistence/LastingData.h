#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/flow/SkinLists.h"

namespace game {

// An element of a data file that this version of the game does not know (written by a newer one,
// or by hand): kept as it was read and written back after the known ones, so loading and saving a
// newer file loses nothing. `group` is the parent under root ("" for a whole unknown group).
struct KeptElement {
    std::string group;
    std::string xml;
    bool operator==(const KeptElement&) const = default;
};

struct HistoryField;

// The history board: one-time feats (flags) and running counts, by their element names.
struct HistoryRecord {
    static constexpr int kFields = 21;
    // Counters stop here: more than any career reaches, and far from overflowing.
    static constexpr int kMaxCount = 1000000000;
    bool S1 = false;
    int S3 = 0;
    bool A0 = false, A1 = false, A3 = false, A5 = false, B1 = false, B5 = false, D4 = false;
    bool Goblin = false, Slime = false, Orc = false, Skeleton = false;
    int hell = 0, summon = 0, failed = 0, achieve = 0, hard = 0, easy = 0, killBoss = 0, killMonster = 0;
    bool operator==(const HistoryRecord&) const = default;

    // Every element in the order of the file, and one by name (nullptr for an unknown name).
    static const std::array<HistoryField, kFields>& Fields();
    static const HistoryField* Find(std::string_view name);
};

// One element of the history: a flag or a counter of the record.
struct HistoryField {
    const char* name;
    bool HistoryRecord::*flag;
    int HistoryRecord::*count;
};

// How the interface helps and is shown: the hand-odds helper, the size of boards and texts, the
// high-contrast field and the hot keys that differ from the defaults.
struct InterfaceSettings {
    // The hand-odds helper: shown in easy mode only, always, or never.
    static constexpr int kHandOddsEasy = 0;
    static constexpr int kHandOddsAlways = 1;
    static constexpr int kHandOddsNever = 2;
    static constexpr int kScaleMin = 75;
    static constexpr int kScaleMax = 150;
    static constexpr int kScaleStep = 25;

    int handOdds = kHandOddsEasy;
    int interfaceScale = 100;  // percent
    bool highContrast = false;
    std::vector<std::pair<std::string, std::string>> keys;  // action name, keys joined by a blank
    bool operator==(const InterfaceSettings&) const = default;
};

// Everything "SaveUserData.xml" holds, as plain values: achievements and history, shards, perk
// levels, the spell loadout, unlock progress, high scores, settings and the user code. The cloud
// backup copies this record, too.
struct UserData {
    static constexpr int kAchievements = 25;
    static constexpr int kModeAchievements = 10;
    static constexpr int kRewards = 9;
    static constexpr int kModeRewards = 2;
    static constexpr int kPerks = 12;
    static constexpr int kSpellSlots = 5;
    static constexpr int kHiddenMissions = 8;
    static constexpr int kModes = 13;

    std::array<bool, kAchievements> achieveChecker{};
    std::array<bool, kModeAchievements> achieveChecker2{};
    std::array<bool, kRewards> rewardChecker{};
    std::array<bool, kModeRewards> rewardChecker2{};
    std::array<int, kAchievements> achieveCount{};

    // False when the file had no Shard element: the achievements then pay their shards again.
    bool hasShard = true;
    int shard = 0;
    HistoryRecord history;

    std::array<int, kPerks> perks{};
    std::array<int, kSpellSlots> spells{};

    std::array<bool, kHiddenMissions> hiddenClear{};
    int gameModeChecker = 1;
    bool tutorial = false;
    int language = 0;
    float sound = 0.5f;
    float music = 0.25f;
    std::array<int, kModes> highScores{};
    bool gameSpeed = false;
    bool cameraShake = true;
    bool checkAlarm = true;
    bool autoFlip = false;
    InterfaceSettings interface;

    // "NULL" until the title makes one.
    std::string userCode = "NULL";

    std::vector<KeptElement> kept;
    bool operator==(const UserData&) const = default;
};

// Everything "SaveShopData.xml" holds: red shards and the skin tables (column 0 of a row is the
// skin in use, the other columns the owned slots).
struct ShopData {
    int redShard = 0;
    UnitSkinList unitSkins = DefaultUnitSkins();
    CardSkinList cardSkins = DefaultCardSkins();
    MapSkinList mapSkins{};
    // 0..3 when the file carries the gold-reward state (older files); -1 when it does not.
    int rewardState = -1;

    std::vector<KeptElement> kept;
    bool operator==(const ShopData&) const = default;

    // Unit row u holds u everywhere; card cells are 0 but the second card face, 1.
    static UnitSkinList DefaultUnitSkins();
    static CardSkinList DefaultCardSkins();
};

// "SaveOtherData.xml": which one-time notices and gifts the player has had.
struct OtherData {
    bool updateNoticeSeen = false;
    bool eventRedShardGiven = false;

    std::vector<KeptElement> kept;
    bool operator==(const OtherData&) const = default;
};

// What a data file may hold: reading refuses or clamps anything outside these. The scene builder
// fills it from the content; the defaults only check signs and table sizes.
struct ProgressLimits {
    // Highest level of each perk; -1: not known, only negative levels are refused.
    std::array<int, UserData::kPerks> perkMaxLevel{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The looks each unit row may wear besides its own (values of the unit content's skin list);
    // empty lists with `unitSkinsKnown` false accept any value of 0 or more.
    bool unitSkinsKnown = false;
    std::array<std::vector<int>, 14> unitSkinValues{};
    // Number of card backs and card faces, and of map looks; 0 when not known.
    std::array<int, 2> cardSkinCount{};
    int mapSkinCount = 0;
    // The perk whose level opens the spells (level 1: spells 1..5, level 2: all).
    int spellAccessPerk = 11;
};

}  // namespace game
