/*
 * Stores the game in progress in one file, judges whether a stored game can be continued and puts
 * it back into the running scene. SaveData gathers the state and queues or writes the document;
 * when a direct write fails, Update tries it again. LoadData reads, checks, clamps and then
 * applies, and a refusal at any point goes through Fail, which tries to move the file aside.
 * Inspect applies nearly the same check without changing anything. `handedOver` and `last` let
 * SaveData skip a repeated document, so the methods that move, replace or delete the file clear
 * `handedOver`. Awake has to run first, because it fetches the file store.
 */
#include "persistence/PlayerSaveLoad.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "game/poker/DeckResult.h"
#include "persistence/SaveFile.h"

namespace game {

namespace {

// What a game can hold. The reinforcement levels run from -1 (none bought) to the cap; card
// numbers from six to ace; gold stays far below the integer limit, so no gain can overflow it.
constexpr int kLowestReinforce = -1;
constexpr int kHighestReinforce = 20;
constexpr int kLowestCardNumber = 6;
constexpr int kHighestCardNumber = 14;
constexpr int kMostGold = 1'000'000'000;
constexpr int kMostMana = 2000;
constexpr int kLastWave = 41;
constexpr int kNormalMissions = 16;
constexpr int kHardMissions = 8;
constexpr int kHiddenMissions = 8;
constexpr int kMostLucky = 999;

}  // namespace

void PlayerSaveLoad::Awake() {
    files = GetEngine().services.files;
    if (files) filePath = files->DataDir() + "/" + kFileName;
}

// Looks the manager up by node name on first use and keeps it. While the scene has none the search
// is repeated on each call and the result is null, so callers must test it.
GameManager* PlayerSaveLoad::Hub() {
    if (!GM)
        if (engine::Node* node = GetScene().Find("GameManager")) GM = node->GetBehaviour<GameManager>();
    return GM;
}

SaveGame PlayerSaveLoad::Gather(int gold, int hp, int currentWave, bool pokerIsActive, int mana) const {
    SaveGame g;
    g.gold = gold;
    g.hp = hp;
    g.currentWave = currentWave;
    g.pokerIsActive = pokerIsActive;
    g.mana = mana;
    // The cast is needed because Hub stores what it finds. Without a manager the remaining fields
    // keep the defaults of SaveGame.
    if (GameManager* gm = const_cast<PlayerSaveLoad*>(this)->Hub()) {
        g.gameMode = gm->GetGameMode();
        g.towerInfo = gm->GetSavedTowerInfo();
        g.unitRecords = gm->GetUnitRecords();
        g.waveIsPlaying = gm->GetWaveRunning();
        g.reinforceAmount = gm->GetReinforceAmount();
        g.tilePosition = gm->GetCurrentTileIndex();
        g.cardRank = gm->GetDeckResult();
        g.cardTop = gm->GetConvertDeckNum();
        g.missionChecker = gm->GetMissionChecker();
        g.lucky = gm->GetLucky();
    }
    return g;
}

void PlayerSaveLoad::SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana) {
    SaveGame game = Gather(gold, hp, currentWave, pokerIsActive, mana);
    // Leaving the game saves it at the button and again as the scene goes: the same game, with
    // its file still in place, needs no second document.
    const bool unchanged = handedOver && game == last && files && files->Exists(kFileName);
    // Replaced only after the comparison above; `game` is moved from here on, so the lines below
    // read `last`.
    last = std::move(game);
    towerInfo = last.towerInfo;
    ++saveCount;
    if (!files || unchanged) return;
    // Set before the outcome is known. If a direct write fails, the same document waits in
    // `unwritten`, so skipping an identical save does not lose it.
    handedOver = true;
    std::string document = SaveFile::Write(last);
    if (writer.submit) {
        writer.submit(kFileName, std::move(document));
        return;
    }
    // An older document waiting for its retry is dropped, or Update could later write it over this
    // newer one.
    unwritten.reset();
    if (!files->WriteAtomic(kFileName, document)) {
        engine::Log::Warning(std::string("PlayerSaveLoad: could not write ") + kFileName + "; trying again");
        unwritten = std::move(document);
        retryIn = kRetrySeconds;
    }
}

bool PlayerSaveLoad::SaveFailing() const {
    if (writer.failing) return writer.failing(kFileName);
    return unwritten.has_value();
}

// Retries a failed direct write after each pause of kRetrySeconds, without a limit on attempts,
// until it succeeds or `unwritten` is replaced or cleared. The pause counts unscaled time, so the
// game's time scale does not stretch it.
void PlayerSaveLoad::Update() {
    if (!unwritten || !files) return;
    retryIn -= GetEngine().time.unscaledDeltaTime;
    if (retryIn > 0) return;
    if (files->WriteAtomic(kFileName, *unwritten))
        unwritten.reset();
    else
        retryIn = kRetrySeconds;
}

bool PlayerSaveLoad::Flush() {
    return !writer.flush || writer.flush();
}

void PlayerSaveLoad::Settle() const {
    // Only a document of this file changes what is read of it.
    if (writer.settle)
        writer.settle(kFileName);
    else if (writer.flush)
        writer.flush();
}

bool PlayerSaveLoad::HasSaveFile() const {
    if (!files) return false;
    Settle();
    return files->Exists(kFileName);
}

namespace {
// No tile test is passed, as no scene is needed here: negative and shared tiles are refused, but a
// tile missing from the map is only noticed in ReadPlayable.
bool Playable(const std::optional<std::string>& text) {
    if (!text) return false;
    SaveFile::ReadResult read = SaveFile::Read(*text);
    return read.game && PlayerSaveLoad::CheckPlayable(*read.game).empty();
}
std::string BackupName() {
    return std::string(PlayerSaveLoad::kFileName) + ".bak";
}
}  // namespace

// The backup is looked at only when the main file exists but cannot be played. A missing main file
// gives None even if a backup is there.
SavedGameState PlayerSaveLoad::Inspect(const engine::FileStore& store) {
    if (!store.Exists(kFileName)) return SavedGameState::None;
    if (Playable(store.Read(kFileName))) return SavedGameState::Good;
    if (store.Exists(BackupName()) && Playable(store.Read(BackupName()))) return SavedGameState::DamagedWithBackup;
    return SavedGameState::Damaged;
}

SavedGameState PlayerSaveLoad::SavedState() const {
    if (!files) return SavedGameState::None;
    Settle();
    return Inspect(*files);
}

bool PlayerSaveLoad::ContinueFromBackup() {
    if (!files) return false;
    // Forgets the last handed-over document, so a later save equal to it is written again. The
    // flush then keeps a queued document from landing on the file after it has been replaced.
    handedOver = false;
    Flush();
    std::optional<std::string> previous = files->Read(BackupName());
    // Checked before anything is moved, so an unusable backup leaves both files where they are.
    if (!Playable(previous)) return false;
    // If the damaged file cannot be moved, stop: writing now would overwrite the only copy of it.
    if (files->Exists(kFileName) && !files->MoveAside(kFileName)) return false;
    // With the damaged file gone, the write keeps the backup as it is.
    if (!files->WriteAtomic(kFileName, *previous)) return false;
    engine::Log::Line(std::string("PlayerSaveLoad: the damaged saved game is kept as ") + kFileName +
                      ".corrupt; the previous save is continued");
    return true;
}

// False also when there was no file to move.
bool PlayerSaveLoad::SetAside() {
    if (!files) return false;
    handedOver = false;
    Flush();
    return files->Exists(kFileName) && files->MoveAside(kFileName);
}

// Gives -1 when there is no file to read. The rest of the game is not checked, so a mode returned
// here does not mean the game can be continued.
int PlayerSaveLoad::LoadGameModeData() const {
    int mode = -1;
    if (files) {
        Settle();
        if (std::optional<std::string> text = files->Read(kFileName)) mode = SaveFile::ReadGameMode(*text);
    }
    engine::Log::Line("PlayerSaveLoad: " + std::to_string(mode));
    return mode;
}

// Returns the first objection found, or an empty string for a playable game. Too much life or mana
// and a negative wave pass, because Clamp brings them into range afterwards.
std::string PlayerSaveLoad::CheckPlayable(const SaveGame& g, const std::function<bool(int)>& tileExists) {
    auto text = [](int n) { return std::to_string(n); };
    // Has to come before the unlock test, which uses the mode as an index.
    if (g.hasGameInfo && !IsPlayableMode(g.gameMode)) return "GameMode " + text(g.gameMode) + " is no game mode";
    // A game cannot be continued in a mode the player has not unlocked.
    if (const GameInfo* info = GameInfo::Instance(); g.hasGameInfo && info && !info->GetCheckGameMode()[g.gameMode])
        return "GameMode " + text(g.gameMode) + " is locked";
    if (g.gold < 0) return "Gold " + text(g.gold) + " is negative";
    if (g.gold > kMostGold) return "Gold " + text(g.gold) + " is more than a game can hold";
    if (g.hp <= 0) return "HP " + text(g.hp) + " leaves no life";
    if (g.mana < 0) return "Mana " + text(g.mana) + " is negative";
    if (g.currentWave > kLastWave) return "CurrentWave " + text(g.currentWave) + " is past the last wave";
    for (int amount : g.reinforceAmount)
        if (amount < kLowestReinforce || amount > kHighestReinforce)
            return "reinforcement " + text(amount) + " is out of range";
    const std::array<int, 3> flagCounts{kNormalMissions, kHardMissions, kHiddenMissions};
    // Each value packs its flags as bits, so n flags allow 0 to 2^n - 1: with 8 hard missions 255
    // passes and 256 is refused.
    for (size_t k = 0; k < flagCounts.size(); ++k)
        if (g.missionChecker[k] < 0 || g.missionChecker[k] >= (1 << flagCounts[k]))
            return "mission flags " + text(g.missionChecker[k]) + " are not " + text(flagCounts[k]) + " flags";
    // -1: the lucky choice is drawn a moment after the start, and a game saved before has none.
    if (g.lucky < -1 || g.lucky > kMostLucky) return "luckyChecker " + text(g.lucky) + " is no lucky choice";
    std::set<int> used;
    // A hand dealt but not yet evaluated carries no card number (0), and so does the unit a
    // continued game summons from it.
    auto place = [&](int pos, int index, int num, const std::string& what) -> std::string {
        // The hand's rank doubles as the unit's index, which is why the pending hand and the
        // standing units share this test.
        if (index < 0 || index >= kHandRankCount) return what + " has no unit " + text(index);
        if ((num < kLowestCardNumber || num > kHighestCardNumber) && num != 0)
            return what + " has no card number " + text(num);
        if (pos < 0 || (tileExists && !tileExists(pos))) return what + " stands on no tile " + text(pos);
        // The insert fails when the tile is already taken. With the pending hand on tile 5, a
        // first unit also on 5 is reported as "unit 0 shares tile 5".
        if (!used.insert(pos).second) return what + " shares tile " + text(pos);
        return {};
    };
    // Apply summons this unit on its tile, so the tile counts as occupied before the standing
    // units are checked.
    if (g.pokerIsActive) {
        std::string e = place(g.tilePosition, g.cardRank, g.cardTop, "the pending hand's unit");
        if (!e.empty()) return e;
    }
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        const towerPair& t = g.towerInfo[i];
        std::string e = place(t.pos, t.index, t.num, "unit " + text(static_cast<int>(i)));
        if (!e.empty()) return e;
    }
    return {};
}

// A `mostLife` of 0 means the limit is not known, and the life is left as it is.
void PlayerSaveLoad::Clamp(SaveGame& g, int mostLife) {
    // A life above the most this game can have is a full life; mana above the pool's cap is a
    // full pool; a wave before the first is the first.
    if (mostLife > 0) g.hp = std::min(g.hp, mostLife);
    g.mana = std::min(g.mana, kMostMana);
    g.currentWave = std::max(g.currentWave, 0);
}

// The common end of every refused load: it records the reason, tries to keep the file and clears
// `loadState` so that a new game starts. The result is always false.
bool PlayerSaveLoad::Fail(const std::string& reason) {
    handedOver = false;
    loadError = reason;
    bool kept = files && files->MoveAside(kFileName);
    engine::Log::Warning(std::string("PlayerSaveLoad: the saved game cannot be continued: ") + reason + "; " +
                         (kept ? std::string("the file is kept as ") + kFileName + ".corrupt" : "the file stays") +
                         " and a new game starts");
    if (GameInfo* info = GameInfo::Instance()) info->loadState = false;
    return false;
}

std::optional<SaveGame> PlayerSaveLoad::ReadPlayable() {
    loadError.clear();
    if (!files) {
        Fail("there is no data folder");
        return std::nullopt;
    }
    // A queued save is newer than the file, and it must not arrive after Fail has moved the file
    // aside.
    Flush();
    std::optional<std::string> text = files->Read(kFileName);
    if (!text) {
        Fail(std::string(kFileName) + " cannot be read");
        return std::nullopt;
    }
    SaveFile::ReadResult read = SaveFile::Read(*text);
    if (!read.game) {
        Fail(read.error);
        return std::nullopt;
    }
    GameManager* gm = Hub();
    std::function<bool(int)> tileExists;
    // Only the running scene knows its tiles; without a manager the check refuses just negative
    // and shared positions.
    if (gm) tileExists = [gm](int pos) { return gm->GetTileTransform(pos) != nullptr; };
    if (std::string bad = CheckPlayable(*read.game, tileExists); !bad.empty()) {
        Fail(bad);
        return std::nullopt;
    }
    Clamp(*read.game, gm ? gm->GetMostLife() : 0);
    return read.game;
}

bool PlayerSaveLoad::LoadData() {
    std::optional<SaveGame> game = ReadPlayable();
    if (!game) return false;
    // A hand still pending counts as a running wave too.
    loadedWaveRunning = game->waveIsPlaying || game->pokerIsActive;
    Apply(*game);
    return true;
}

// Checks nothing itself, so pass only a game that came through ReadPlayable. The load fields are
// filled even without a manager; the rest needs one.
void PlayerSaveLoad::Apply(const SaveGame& g) {
    GameManager* gm = Hub();
    goldLoad = g.gold;
    hpLoad = g.hp;
    waveLoad = g.currentWave;
    manaLoad = g.mana;
    pokerActiveLoad = g.pokerIsActive;
    towerCount = static_cast<int>(g.towerInfo.size());
    towerLoadInfo = g.towerInfo;
    reinforceAmount = g.reinforceAmount;
    cardLevel = g.cardRank;
    cardTopNum = g.cardTop;
    if (!gm) return;
    // A save without game info leaves the current mode alone. Otherwise the manager and GameInfo
    // are both set, so they agree, before any units are placed.
    if (g.hasGameInfo) {
        gm->SetGameMode(g.gameMode);
        if (GameInfo* info = GameInfo::Instance()) info->SetGameMode(g.gameMode);
    }
    gm->SetMissionChecker(g.missionChecker);
    gm->SetLoadLucky(g.lucky);
    gm->SetReinforceAmount(reinforceAmount);
    if (pokerActiveLoad) gm->SpawnLoadTower(gm->GetTileTransform(g.tilePosition), cardLevel, cardTopNum);
    gm->LoadUnitRecords(g.unitRecords);
    gm->LoadPlayerTower(towerLoadInfo);
    gm->LoadPlayerStat(goldLoad, hpLoad, std::max(waveLoad, 0));
    gm->GainMana(manaLoad);
}

// The argument is ignored: the file removed is always kFileName, with its backup. The call is
// counted even when there is no data folder.
void PlayerSaveLoad::DeleteSaveFile(const std::string&) {
    ++deleteCount;
    if (!files) return;
    handedOver = false;
    // A document still on its way to the disk, or waiting to be tried again, would bring the
    // file back. Other files' writes need not be waited for.
    if (writer.discard)
        writer.discard(kFileName);
    else
        Flush();
    unwritten.reset();
    files->Delete(kFileName);
    // The backup must go too, since ContinueFromBackup would accept it even with the main file
    // gone.
    files->Delete(std::string(kFileName) + ".bak");
}

}  // namespace game
