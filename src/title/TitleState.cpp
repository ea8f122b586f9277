/*
 * Keeps the player's persistent progress, currencies, looks and settings in one static TitleData
 * and moves it between the save files, GameInfo and the scenes. Awake reads the files through
 * saveLoad, Start then does the work of the current scene and shows any damage notices, and Update
 * writes user data that changed directly in GameInfo. A typical change edits Data(), mirrors the
 * value into GameInfo where it has a copy there, and then saves. That order matters because
 * GatherUserData prefers GameInfo's shards and volumes over the ones in Data(). Looks and red
 * shards go to the shop file, the notice and gift markers to a third one.
 */
#include "title/TitleState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/common/KeyBindings.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "persistence/FirebaseManager.h"
#include "persistence/SaveFile.h"
#include "title/Achievement.h"
#include "title/PerkManager.h"
#include "title/TitleArcher.h"
#include "title/TitleSceneFlow.h"

namespace game {

namespace {

// How long a damaged-file notice stays on screen, in real seconds.
constexpr double kNoticeSeconds = 8.0;

// Gives a key of the "etc" string table, which ShowNotices looks up. Any outcome but Repaired and
// Restored falls through to the reset text, so undamaged loads have to be filtered out first, as
// NoteDamage does.
const char* NoticeKey(GameSaveLoad::Outcome outcome) {
    switch (outcome) {
        case GameSaveLoad::Outcome::Repaired:
            return "DataRepaired";
        case GameSaveLoad::Outcome::Restored:
            return "DataRestored";
        default:
            return "DataReset";
    }
}

}  // namespace

TitleState::TitleState(SaveWriter writer, TitleContent content)
    : writer(std::move(writer)), content(std::move(content)) {}

// The function-local static is built on the first call and lives until the program ends. Each
// TitleState, whatever scene it belongs to, therefore works on the same data, and that is how
// progress survives a scene change.
TitleData& TitleState::Data() {
    static TitleData data;
    return data;
}

void TitleState::Awake() {
    // Has to come before EnsureLoaded, which reads and may write back through saveLoad.
    saveLoad = GameSaveLoad(GetEngine().services.files, writer, content.limits);
    // Before anything of the scene begins: the hub and the saved game read what this applies
    // (the unlocked modes, the settings).
    EnsureLoaded();
    AddStateAndCheats();
}

void TitleState::Start() {
    if (InScene("title")) TitleStart();
    if (InScene("mainGame")) MainGameStart();
    ShowNotices();
}

void TitleState::Update() {
    // Shards and volumes also change in GameInfo directly (the volume sliders, the achievements):
    // whatever differs from what was last written is written now.
    const GameInfo* info = GameInfo::Instance();
    // SaveUserData replaces d.user with the gathered values, so a difference is written once and
    // then disappears. With 100 shards in d.user and 130 in GameInfo, the save stores 130 in both
    // places and the next frame finds them equal.
    const TitleData& d = Data();
    // In the tutorial SaveUserData returns without writing, so a difference found there would come
    // up again on each frame. It is left for the next scene's Update.
    if (!info || !d.loaded || InScene("tutorial")) return;
    if (info->GetShard() != d.user.shard || info->GetSoundValue() != d.user.sound ||
        info->GetMusicValue() != d.user.music)
        SaveUserData();
}

// ---- reading the files ------------------------------------------------------------------

void TitleState::NoteDamage(const GameSaveLoad::Load& load) {
    // Files damaged in the same way share one notice: if the user and the shop file were both
    // reset, "DataReset" is queued once.
    if (!load.Damaged()) return;
    std::vector<std::string>& pending = Data().pendingNotices;
    const std::string key = NoticeKey(load.outcome);
    if (std::find(pending.begin(), pending.end(), key) == pending.end()) pending.push_back(key);
}

// Reads the files once per file store. A TitleState of a later scene finds the data loaded and at
// most applies it again, when GameInfo is a different instance from the one last filled.
void TitleState::EnsureLoaded() {
    TitleData& d = Data();
    const engine::FileStore* files = GetEngine().services.files;
    if (d.loaded && d.loadedFrom == files) {
        if (d.appliedTo != GameInfo::Instance()) ApplyToGameInfo();
        return;
    }
    d.loaded = true;
    d.loadedFrom = files;
    if (!saveLoad.HasFiles()) {
        ApplyToGameInfo();
        return;
    }

    // The load starts from the values in memory, and its result is applied only if the file was
    // there, so a missing file leaves Data() as it was.
    UserData user = GatherUserData();
    GameSaveLoad::Load userLoad = saveLoad.LoadUserData(user);
    // Must be set before ApplyUserData runs: ApplyToGameInfo checks this flag and would otherwise
    // hold back the loaded shards and volumes.
    d.userFileFound = userLoad.outcome != GameSaveLoad::Outcome::Missing;
    if (d.userFileFound) ApplyUserData(user);
    NoteDamage(userLoad);

    ShopData shop = GatherShopData();
    GameSaveLoad::Load shopLoad = saveLoad.LoadShopData(shop);
    d.shopFileFound = shopLoad.outcome != GameSaveLoad::Outcome::Missing;
    bool rewardsApplied = false;
    // ApplyShopData sets the reward state in Data() to -1, but the local shop still holds the
    // number from the file, and that is what gets converted. The file written afterwards carries
    // -1, so the conversion is not repeated on the next run.
    if (d.shopFileFound) {
        ApplyShopData(shop);
        // An older file's reward state becomes the looks it stands for, written at once.
        if (shop.rewardState >= 0) rewardsApplied = SetRewardState(shop.rewardState);
    }
    NoteDamage(shopLoad);

    OtherData other = d.other;
    GameSaveLoad::Load otherLoad = saveLoad.LoadOtherData(other);
    d.otherFileFound = otherLoad.outcome != GameSaveLoad::Outcome::Missing;
    // A player whose notices file was there but unreadable has had the gifts already.
    if (otherLoad.outcome == GameSaveLoad::Outcome::Reset) other.eventRedShardGiven = other.updateNoticeSeen = true;
    d.other = other;
    NoteDamage(otherLoad);

    // ApplyUserData has already done this when the file was there. GameInfo has to be filled
    // before the saves below, because SaveUserData takes shards and volumes from it and would
    // otherwise write GameInfo's earlier values over the loaded ones.
    if (!d.userFileFound) ApplyToGameInfo();
    // Whatever was refused or restored is written back now, so the repaired file is the one on disk.
    if (userLoad.Damaged()) SaveUserData();
    if (shopLoad.Damaged() || rewardsApplied) SaveShopData();
    if (otherLoad.Damaged()) SaveOtherData();
}

// Spreads a loaded record over the working fields of TitleData; GatherUserData is the reverse. The
// shard count and the hot keys are settled before ApplyToGameInfo hands the result on, so GameInfo
// never receives a count that is still to be replaced.
void TitleState::ApplyUserData(const UserData& u) {
    TitleData& d = Data();
    d.user = u;
    d.hasPerks = true;
    d.perkLevels = u.perks;
    d.spells = u.spells;
    // A stored 0 or negative number counts as 1, the lowest value used for unlocking modes.
    d.checkGameModeTitle = std::max(1, u.gameModeChecker);
    d.highScores = u.highScores;
    d.speed = u.gameSpeed;
    d.cameraShake = u.cameraShake;
    d.autoFlip = u.autoFlip;
    KeyBindings keys;
    for (const std::string& name : keys.Apply(u.interface.keys))
        engine::Log::Warning("TitleState: the stored hot key " + name + " is not known; it keeps its default");
    KeyBindings::Current() = keys;
    // The stored list is rebuilt from the bindings that took effect, so a name that Apply did not
    // know is no longer carried along.
    d.user.interface.keys = keys.Changed();
    d.shard = u.shard;
    if (!u.hasShard && content.achievements) {
        // The shards of every achievement reached, as they were paid.
        d.user.shard = d.shard = Achievement(d.user, *content.achievements).SetInitShardData();
        d.user.hasShard = true;
        engine::Log::Line("TitleState: the user data has no shard count; the achievements give " +
                          std::to_string(d.shard));
    }
    ApplyToGameInfo();
    if (u.tutorial) SetTutorialCheck(true);
    LoadPerks();
}

// Pushes the stored values into the current GameInfo and remembers which instance got them.
// Without an instance it records null, so the next EnsureLoaded sees a GameInfo that has appeared
// since as a new one and fills it.
void TitleState::ApplyToGameInfo() {
    TitleData& d = Data();
    GameInfo* info = GameInfo::Instance();
    d.appliedTo = info;
    if (!info) return;
    info->ApplyUnlockValue(d.checkGameModeTitle);
    // With no user file read and nothing saved in this run, d.user holds no choice of the player,
    // so GameInfo keeps its own shards and volumes and receives only the unlock value.
    if (!d.userFileFound && !d.userSaved) return;
    info->SetShard(d.user.shard);
    info->SetSoundMusicValue(d.user.sound, d.user.music);
}

// Copies the loaded looks and red shards into the working fields. The reward state is cleared to
// -1, meaning none, since from here on GetRewardState derives it from the looks themselves.
void TitleState::ApplyShopData(const ShopData& s) {
    TitleData& d = Data();
    d.shop = s;
    d.hasShopData = true;
    d.redShard = s.redShard;
    d.unitSkins = s.unitSkins;
    d.cardSkins = s.cardSkins;
    d.mapSkins = s.mapSkins;
    d.shop.rewardState = -1;
    ++d.skinChanges;
}

// Starts from d.user so that fields without a working copy, such as the user code and the cleared
// hidden missions, are carried over. The working fields then replace their stored counterparts,
// and GameInfo, when there is one, supplies the shards and volumes.
UserData TitleState::GatherUserData() const {
    const TitleData& d = Data();
    UserData u = d.user;
    u.perks = d.perkLevels;
    u.spells = d.spells;
    u.gameModeChecker = d.checkGameModeTitle;
    u.highScores = d.highScores;
    u.gameSpeed = d.speed;
    u.cameraShake = d.cameraShake;
    u.autoFlip = d.autoFlip;
    u.interface.keys = KeyBindings::Current().Changed();
    u.checkAlarm = true;
    u.hasShard = true;
    u.shard = GetShard();
    if (const GameInfo* info = GameInfo::Instance()) {
        u.sound = info->GetSoundValue();
        u.music = info->GetMusicValue();
        // The two flags are joined, so a GameInfo that has not heard of the finished tutorial
        // cannot erase a stored true.
        u.tutorial = u.tutorial || info->GetTutorialCheck();
    }
    u.language = GetLocalValue();
    return u;
}

ShopData TitleState::GatherShopData() const {
    const TitleData& d = Data();
    ShopData s = d.shop;
    s.redShard = d.redShard;
    s.unitSkins = d.unitSkins;
    s.cardSkins = d.cardSkins;
    s.mapSkins = d.mapSkins;
    return s;
}

// ---- scene starts -----------------------------------------------------------------------

void TitleState::TitleStart() {
    TitleData& d = Data();
    // The user code is made on the title; saving makes it when it is still missing.
    SaveUserData();
    // A player without a shop file gets one, together with the event look. Setting shopFileFound
    // keeps a return to the title in the same run from giving the look again.
    if (!d.shopFileFound) {
        d.hasShopData = true;
        d.shopFileFound = true;
        SaveShopData();
        SetEventUnitSkin();
    }
    // The gift is marked as given in the same breath: the other file is written whenever it
    // lacks either marker.
    bool otherChanged = !d.otherFileFound || !d.other.updateNoticeSeen;
    if (!d.other.eventRedShardGiven) {
        if (content.eventRedShards > 0) GainRedShard(content.eventRedShards);
        otherChanged = true;
    }
    // SaveOtherData sets both markers, so the next visit to the title finds them and neither pays
    // the red shards nor writes again.
    if (otherChanged) {
        d.otherFileFound = true;
        SaveOtherData();
    }
}

// Hands the stored looks, spells, cleared missions and settings to the scene's GameManager.
// Without shop data the manager keeps the look lists it already has.
void TitleState::MainGameStart() {
    engine::Node* hub = GetScene().Find("GameManager");
    GameManager* gm = hub ? hub->GetBehaviour<GameManager>() : nullptr;
    if (!gm) return;
    const TitleData& d = Data();
    if (d.hasShopData) {
        gm->SetUnitSkinList(d.unitSkins);
        gm->SetCardSkinList(d.cardSkins);
        gm->SetMapSkinList(d.mapSkins);
    }
    for (int i = 0; i < TitleData::kSpellSlots; ++i) gm->SetActivePerkButton(i, d.spells[static_cast<size_t>(i)]);
    for (int i = 0; i < UserData::kHiddenMissions; ++i)
        if (d.user.hiddenClear[static_cast<size_t>(i)]) gm->SetClearHidden(i);
    // Camera shake is passed on only when it is off and speed only when it is on, as those two
    // calls take no value; auto flip is passed either way.
    if (!d.cameraShake) gm->LoadCameraShake();
    if (d.speed) gm->LoadSpeed();
    gm->LoadAutoFlip(d.autoFlip);
}

// Turns the queued keys into labels stacked 70 units apart, at y 90, 160 and 230 for three
// notices. The queue is emptied afterwards so the next scene does not show them again, while
// shownNotices keeps the keys for the state report.
void TitleState::ShowNotices() {
    TitleData& d = Data();
    if (d.pendingNotices.empty()) return;
    const engine::StringTables* strings = GetEngine().services.strings;
    std::vector<uint32_t> shown;
    float y = 90;
    for (const std::string& key : d.pendingNotices) {
        engine::Node& notice = GetScene().CreateNode("DataNotice", nullptr, engine::Space::Canvas);
        notice.position = {960, y};
        notice.size = {1700, 80};
        engine::Label& label = notice.MakeLabel();
        label.table = "etc";
        label.key = key;
        label.text = strings ? strings->Get("etc", key) : key;
        label.fontSize = 30;
        label.color = engine::Color{1.0f, 0.85f, 0.4f, 1.0f};
        engine::Log::Line("TitleState: notice " + key);
        d.shownNotices.push_back(key);
        shown.push_back(notice.Id());
        y += 70;
    }
    d.pendingNotices.clear();
    // The lambda captures nothing and gets the scene and the ids as parameters, because a
    // coroutine copies its parameters into its own frame, whereas captures would die with the
    // temporary lambda at the end of this statement. Ids are kept instead of pointers so that a
    // notice removed in the meantime is simply not found.
    StartRoutine("HideNotices", [](engine::Scene& scene, std::vector<uint32_t> ids) -> engine::Routine {
        co_await engine::WaitReal(kNoticeSeconds);
        for (uint32_t id : ids)
            if (engine::Node* n = scene.FindById(id)) n->SetActive(false);
    }(GetScene(), std::move(shown)));
}

// ---- perks, spells, currencies, progress -------------------------------------------------

const std::array<int, TitleData::kPerkCount>* TitleState::GetPerkLevels() const {
    // Null means that no levels were loaded or set yet, which is different from a table full of
    // zeros.
    return Data().hasPerks ? &Data().perkLevels : nullptr;
}

bool TitleState::SetPerkLevel(int index, int level) {
    if (index < 0 || index >= TitleData::kPerkCount) return false;
    Data().hasPerks = true;
    Data().perkLevels[static_cast<size_t>(index)] = std::max(0, level);
    SaveUserData();
    return true;
}

// The tutorial plays as if no perk had been bought, and an index outside the table also gives 0.
int TitleState::GetPerk(int index) const {
    if (InScene("tutorial") || index < 0 || index >= TitleData::kPerkCount) return 0;
    return Data().perkLevels[static_cast<size_t>(index)];
}

void TitleState::SetEquipedSpells(const std::array<int, TitleData::kSpellSlots>& spells) {
    Data().spells = spells;
    SaveUserData();
}

// The level is the new level, not an increase. The price leaves both Data() and GameInfo before
// the single save, since the save reads the count from GameInfo: with 500 shards and a cost of
// 120, both hold 380 when the file is written. A refusal changes nothing.
bool TitleState::BuyPerk(int index, int level, int cost) {
    if (index < 0 || index >= TitleData::kPerkCount || cost < 0 || GetShard() < cost) return false;
    TitleData& d = Data();
    d.hasPerks = true;
    d.perkLevels[static_cast<size_t>(index)] = std::max(0, level);
    d.shard = GetShard() - cost;
    if (GameInfo* info = GameInfo::Instance()) info->SetShard(d.shard);
    SaveUserData();
    return true;
}

// Clears the equipped spells along with the perks. A negative refund counts as 0, so a reset
// cannot cost shards.
void TitleState::ResetPerks(int refund) {
    TitleData& d = Data();
    d.hasPerks = true;
    d.perkLevels.fill(0);
    d.spells.fill(0);
    d.shard = GetShard() + std::max(0, refund);
    if (GameInfo* info = GameInfo::Instance()) info->SetShard(d.shard);
    SaveUserData();
}

void TitleState::LoadPerks() {
    if (perkManager && InScene("title")) perkManager->LoadAllPerk();
}

void TitleState::GainShard(int s) {
    engine::Log::Line(std::to_string(s));
    SetShard(GetShard() + s);
}

void TitleState::SetShard(int s) {
    Data().shard = s;
    if (GameInfo* info = GameInfo::Instance()) info->SetShard(s);
    SaveUserData();
}

// GameInfo's count wins while an instance exists, because shards are also earned there directly;
// the copy in Data() may lag behind until the next save.
int TitleState::GetShard() const {
    if (const GameInfo* info = GameInfo::Instance()) return info->GetShard();
    return Data().shard;
}

void TitleState::GainRedShard(int amount) {
    SetRedShard(Data().redShard + amount);
}

// Red shards have no copy in GameInfo and belong to the shop file, so this saves that file and not
// the user data.
void TitleState::SetRedShard(int amount) {
    Data().redShard = amount;
    SaveShopData();
}

// ---- skins ------------------------------------------------------------------------------

namespace {

// The cell of a table, or nullptr outside it.
int* SkinCell(TitleData& d, SkinTable table, int row, int slot) {
    // A generic lambda serves both the unit and the card table, whose row types may differ. In
    // each row slot 0 holds the look in use and the later slots hold the ones that can be
    // equipped.
    auto cell = [row, slot](auto& rows) -> int* {
        if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
        auto& r = rows[static_cast<size_t>(row)];
        if (slot < 0 || slot >= static_cast<int>(r.size())) return nullptr;
        return &r[static_cast<size_t>(slot)];
    };
    switch (table) {
        case SkinTable::Unit:
            return cell(d.unitSkins);
        case SkinTable::Card:
            return cell(d.cardSkins);
        case SkinTable::Map:
            // Map looks form a single row, so only row 0 is valid and the slot indexes the list
            // directly.
            if (row != 0 || slot < 0 || slot >= static_cast<int>(d.mapSkins.size())) return nullptr;
            return &d.mapSkins[static_cast<size_t>(slot)];
    }
    return nullptr;
}

}  // namespace

int TitleState::GetSkin(SkinTable table, int row, int slot) const {
    const int* cell = SkinCell(Data(), table, row, slot);
    return cell ? *cell : -1;
}

// Slot 0 cannot be bought, as it only repeats the look in use. The tests come before the first
// change, so a refused purchase leaves both the red shards and the cell untouched.
bool TitleState::BuySkin(SkinTable table, int row, int slot, int value, int cost) {
    TitleData& d = Data();
    int* cell = SkinCell(d, table, row, slot);
    if (!cell || slot == 0 || cost < 0 || d.redShard < cost) return false;
    // Both changes are made before the one write that holds them.
    d.redShard -= cost;
    *cell = value;
    // The counter shows that looks have changed without comparing tables; SetRewardState relies on
    // it for its result.
    ++d.skinChanges;
    if (table == SkinTable::Card)
        engine::Log::Line("PurchseCard:" + std::to_string(row) + " " + std::to_string(slot) + " " +
                          std::to_string(value));
    SaveShopData();
    return true;
}

// Equipping copies a slot's value into slot 0 of the same row. If slot 4 holds 7, slot 0 becomes 7
// and slot 4 keeps it, so the look can be chosen again later.
bool TitleState::EquipSkin(SkinTable table, int row, int slot) {
    TitleData& d = Data();
    int* cell = SkinCell(d, table, row, slot);
    int* inUse = SkinCell(d, table, row, 0);
    if (!cell || !inUse || slot == 0) return false;
    *inUse = *cell;
    ++d.skinChanges;
    SaveShopData();
    return true;
}

bool TitleState::GiveSkin(SkinTable table, int row, int slot, int value) {
    TitleData& d = Data();
    int* cell = SkinCell(d, table, row, slot);
    if (!cell || slot == 0) return false;
    *cell = value;
    ++d.skinChanges;
    SaveShopData();
    return true;
}

void TitleState::SetEventUnitSkin() {
    // The shop file is written in both cases: GiveSkin saves when it succeeds, and the fallback
    // saves when the content names slot 0 or a cell outside the table.
    if (!GiveSkin(SkinTable::Unit, content.eventSkinRow, content.eventSkinSlot, content.eventSkinValue)) SaveShopData();
}

void TitleState::SetGoldReward(int reward) {
    if (reward == 0) engine::Log::Line("SetGoldReward");
    const ShopGift* gift = reward == 0   ? &content.goldCard
                           : reward == 1 ? &content.goldArcher
                           : reward == 2 ? &content.goldUnit
                                         : nullptr;
    // A negative row in the content means that there is no such gift, and a reward number other
    // than 0, 1 or 2 does nothing.
    if (!gift || gift->row < 0) return;
    const SkinTable table = reward == 0 ? SkinTable::Card : SkinTable::Unit;
    if (GetSkin(table, gift->row, gift->slot) == gift->value) return;
    GiveSkin(table, gift->row, gift->slot, gift->value);
}

// The state is worked out from the looks in the tables: 1 for the gold card, 2 for the gold
// archer, 3 for both.
int TitleState::GetRewardState() const {
    const ShopGift& card = content.goldCard;
    const ShopGift& archer = content.goldArcher;
    int state = 0;
    if (card.row >= 0 && GetSkin(SkinTable::Card, card.row, card.slot) == card.value) state += 1;
    if (archer.row >= 0 && GetSkin(SkinTable::Unit, archer.row, archer.slot) == archer.value) state += 2;
    return state;
}

// Gives the looks a reward number stands for, leaving out those already there. State 1 gives the
// card, 2 gives the archer and equips it, 3 does both. The result is true only if a look was given
// or equipped, which a moved skinChanges shows.
bool TitleState::SetRewardState(int state) {
    TitleData& d = Data();
    const int before = d.skinChanges;
    if (state % 2 == 1 && !(GetRewardState() & 1)) SetGoldReward(0);
    if (state >= 2) {
        const ShopGift& archer = content.goldArcher;
        if (!(GetRewardState() & 2)) SetGoldReward(1);
        if (archer.row >= 0 && GetSkin(SkinTable::Unit, archer.row, 0) != archer.value)
            EquipSkin(SkinTable::Unit, archer.row, archer.slot);
    }
    return d.skinChanges != before;
}

void TitleState::SetCheckGameModeTitle(int value) {
    // The unlock value only rises here, so reporting an earlier mode again cannot lock a later
    // one.
    Data().checkGameModeTitle = std::max(Data().checkGameModeTitle, value);
    if (GameInfo* info = GameInfo::Instance()) info->ApplyUnlockValue(Data().checkGameModeTitle);
    SaveUserData();
}

bool TitleState::GetCheckGameModeTitle(int mode) const {
    if (mode < 0 || mode >= kMaxGameMode) return false;
    return UnlockFlagsFromValue(Data().checkGameModeTitle)[static_cast<size_t>(mode)];
}

void TitleState::SetHighScore(int mode, int score) {
    if (mode < 0 || mode >= static_cast<int>(Data().highScores.size())) return;
    int& stored = Data().highScores[static_cast<size_t>(mode)];
    // A lower score leaves the record alone: with 900 stored, a 700 keeps 900.
    stored = std::max(stored, score);
    engine::Log::Line(std::to_string(mode) + " " + std::to_string(score));
    SaveUserData();
}

void TitleState::SetUserCode(const std::string& code) {
    // Only held in memory; the code reaches the file with the next SaveUserData.
    Data().user.userCode = code;
}

bool TitleState::GetTutorialCheck() const {
    if (const GameInfo* info = GameInfo::Instance()) return info->GetTutorialCheck() || Data().user.tutorial;
    return Data().user.tutorial;
}

// Sets both copies, because GetTutorialCheck accepts either one and clearing a single flag would
// still read as done. Nothing is written until the next save.
void TitleState::SetTutorialCheck(bool done) {
    Data().user.tutorial = done;
    if (GameInfo* info = GameInfo::Instance()) info->SetTutorialCheck(done);
}

void TitleState::SetClearHidden(int index) {
    if (index < 0 || index >= UserData::kHiddenMissions) return;
    bool& cleared = Data().user.hiddenClear[static_cast<size_t>(index)];
    if (cleared) return;
    cleared = true;
    SaveUserData();
}

void TitleState::StartMainMenu() {
    ++mainMenuCount;
    engine::Log::Line("Title: main menu");
    if (TitleSceneFlow* flow = GetNode().GetBehaviour<TitleSceneFlow>()) flow->StartMainMenu();
}

void TitleState::ArcherBackAnimation() {
    engine::Log::Line("Title: archer");
    if (engine::Node* archer = GetScene().Find("TitleArcher"))
        if (TitleArcher* a = archer->GetBehaviour<TitleArcher>()) a->Click();
}

// ---- settings ---------------------------------------------------------------------------

void TitleState::SaveSpeed(bool on) {
    engine::Log::Line(std::string("save speed ") + (on ? "True" : "False"));
    Data().speed = on;
    SaveUserData();
}

void TitleState::SaveCameraShake(bool on) {
    Data().cameraShake = on;
    SaveUserData();
}

void TitleState::SaveAutoFlip(bool on) {
    engine::Log::Line(std::string("save autoFlip ") + (on ? "True" : "False"));
    Data().autoFlip = on;
    SaveUserData();
}

// The bindings are built afresh from the settings and made current before the save, because
// GatherUserData takes the keys from KeyBindings::Current() and not from the settings stored here.
void TitleState::SaveInterfaceSettings(const InterfaceSettings& settings) {
    Data().user.interface = settings;
    KeyBindings keys;
    keys.Apply(settings.keys);
    KeyBindings::Current() = keys;
    SaveUserData();
}

void TitleState::SaveKeyBindings() {
    Data().user.interface.keys = KeyBindings::Current().Changed();
    SaveUserData();
}

float TitleState::GetSoundValue() const {
    const GameInfo* info = GameInfo::Instance();
    return info ? info->GetSoundValue() : Data().user.sound;
}

float TitleState::GetMusicValue() const {
    const GameInfo* info = GameInfo::Instance();
    return info ? info->GetMusicValue() : Data().user.music;
}

void TitleState::SetSoundMusicValue(float sound, float music) {
    if (GameInfo* info = GameInfo::Instance()) info->SetSoundMusicValue(sound, music);
    // A negative volume leaves the stored one as it is, so one of the two can be set alone. When
    // GameInfo exists, the save takes its volumes instead.
    if (sound >= 0) Data().user.sound = sound;
    if (music >= 0) Data().user.music = music;
    SaveUserData();
}

// ---- writing the files ------------------------------------------------------------------

void TitleState::SaveUserData() {
    if (InScene("tutorial")) return;
    TitleData& d = Data();
    // The text "NULL" marks a code that has not been made yet. It is replaced before the gathering
    // below, which copies the code from d.user.
    if (d.user.userCode == "NULL" && InScene("title"))
        d.user.userCode = GameSaveLoad::GenerateRandomCode(GameSaveLoad::kUserCodeLength);
    d.user = GatherUserData();
    d.userSaved = true;
    saveLoad.SaveUserData(d.user);
}

// Takes the looks as the running game holds them and then saves them as usual; the red shards stay
// those of Data().
void TitleState::SaveShopData(const GameManager& gm) {
    Data().unitSkins = gm.GetUnitSkinList();
    Data().cardSkins = gm.GetCardSkinList();
    Data().mapSkins = gm.GetMapSkinList();
    SaveShopData();
}

void TitleState::SaveShopData() {
    TitleData& d = Data();
    d.hasShopData = true;
    d.shop = GatherShopData();
    saveLoad.SaveShopData(d.shop);
}

void TitleState::SaveOtherData() {
    TitleData& d = Data();
    d.other.updateNoticeSeen = true;
    d.other.eventRedShardGiven = true;
    saveLoad.SaveOtherData(d.other);
}

void TitleState::UpdateBoardIconOff() {
    SaveOtherData();
}

bool TitleState::FlushSaves() {
    return saveLoad.Flush();
}

// Uploads only with a configured FirebaseManager and a user code that passes ValidCode; otherwise
// it does nothing.
void TitleState::SaveFirebase() {
    if (firebase && firebase->Configured() && CloudLeaves::ValidCode(GetUserCode()))
        firebase->SaveFirebase(GetUserCode());
}

// ---- texts and languages ----------------------------------------------------------------

std::string TitleState::UpdateString(const std::string& table, const std::string& key) const {
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(table, key) : key;
}

void TitleState::UserLocalization(bool direction) {
    engine::StringTables* strings = GetEngine().services.strings;
    if (!strings) return;
    const int count = engine::StringTables::kLocaleCount;
    // Stepping back adds count - 1 instead of subtracting 1, which keeps the sum from going
    // negative. With four locales, going back from 0 gives (0 + 3) % 4 = 3.
    const int localeValue = (strings->Locale() + (direction ? 1 : count - 1)) % count;
    if (engine::Preferences* prefs = GetEngine().services.prefs) prefs->SetInt("Language", localeValue);
    UserLocalization(localeValue);
}

// Switches the tables and the labels already in the scene but does not store the choice. The
// stepping overload writes the preference that GetLocalValue reads.
void TitleState::UserLocalization(int index) {
    engine::StringTables* strings = GetEngine().services.strings;
    if (!strings || index < 0 || index >= engine::StringTables::kLocaleCount) return;
    strings->SetLocale(index);
    engine::RelocaliseLabels(GetScene(), *strings);
}

int TitleState::GetLocalValue() const {
    const engine::Preferences* prefs = GetEngine().services.prefs;
    if (prefs) return prefs->GetInt("Language", 0);
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Locale() : 0;
}

// ---- automation -------------------------------------------------------------------------

void TitleState::AddStateAndCheats() {
    engine::Scene& scene = GetScene();
    scene.AddStateSection("title", [this](nlohmann::json& t) {
        const TitleData& d = Data();
        t["shards"] = GetShard();
        t["redShards"] = d.redShard;
        t["perks"] = d.perkLevels;
        t["spells"] = d.spells;
        t["highScores"] = d.highScores;
        t["userCode"] = d.user.userCode;
        t["menuPage"] = menuPage;
        t["trialLevel"] = trialLevel;
        t["locale"] = GetLocalValue();
        t["gameModeChecker"] = d.checkGameModeTitle;
        t["settings"] = {{"speed", d.speed}, {"cameraShake", d.cameraShake}, {"autoFlip", d.autoFlip}};
        t["unitSkins"] = d.unitSkins;
        t["cardSkins"] = d.cardSkins;
        t["mapSkins"] = d.mapSkins;
        t["hiddenClear"] = d.user.hiddenClear;
        t["notices"] = d.shownNotices;
    });
    using Args = std::vector<std::string>;
    // Builds a cheat that parses one number and passes it to the given setter. The returned text
    // is the usage line when the argument is missing, unreadable or negative, and empty on
    // success.
    auto amount = [this](const char* usage, auto set) {
        return [this, usage, set](const Args& args) -> std::string {
            std::optional<int> n = args.size() == 1 ? SaveFile::ParseInt(args[0]) : std::nullopt;
            if (!n || *n < 0) return usage;
            (this->*set)(*n);
            return {};
        };
    };
    scene.AddCheat("shards", amount("usage: cheat shards N (N 0 or more)", &TitleState::SetShard));
    scene.AddCheat("redshards", amount("usage: cheat redshards N (N 0 or more)", &TitleState::SetRedShard));
    // Equips a map look as the shop would (stored, so the next main game is dressed in it).
    scene.AddCheat("mapskin", [this](const Args& args) -> std::string {
        const char* usage = "usage: cheat mapskin N (a map skin that exists: 0 or more, below the count of looks)";
        std::optional<int> n = args.size() == 1 ? SaveFile::ParseInt(args[0]) : std::nullopt;
        const int count = content.limits.mapSkinCount;
        // A count of 0 in the limits means that no upper bound is known, so only negative numbers
        // are refused then.
        if (!n || *n < 0 || (count > 0 && *n >= count)) return usage;
        // Owned in the slot after it, as the shop's map slots hold them, so the file reads back.
        MapSkinList& maps = Data().mapSkins;
        // Look 2 goes into slot 3 and into slot 0, the one in use. When the list has no such slot,
        // only slot 0 is set.
        if (static_cast<size_t>(*n) + 1 < maps.size()) maps[static_cast<size_t>(*n) + 1] = *n;
        maps[0] = *n;
        SaveShopData();
        return {};
    });
    scene.AddCheat("loadout", [this](const Args& args) -> std::string {
        const char* usage = "usage: cheat loadout S S S S S (spell numbers, 0 for an empty slot)";
        if (args.size() != TitleData::kSpellSlots) return usage;
        // The numbers are collected in a local array first, so one bad argument leaves the
        // equipped spells as they were.
        std::array<int, TitleData::kSpellSlots> spells{};
        for (size_t i = 0; i < spells.size(); ++i) {
            std::optional<int> n = SaveFile::ParseInt(args[i]);
            if (!n || *n < 0) return usage;
            spells[i] = *n;
        }
        SetEquipedSpells(spells);
        return {};
    });
}

}  // namespace game
