#include "persistence/PlayerSaveLoad.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/board/Tile.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "game/poker/DeckResult.h"
#include "persistence/SaveFile.h"

namespace game {

namespace {

// The reinforcement levels a game can reach: -1 (none bought) to the cap.
constexpr int kLowestReinforce = -1;
constexpr int kHighestReinforce = 20;

}  // namespace

void PlayerSaveLoad::Awake() {
    files = GetEngine().services.files;
    if (files) filePath = files->DataDir() + "/" + kFileName;
}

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
    if (GameManager* gm = const_cast<PlayerSaveLoad*>(this)->Hub()) {
        g.gameMode = gm->GetGameMode();
        g.towerInfo = gm->GetSavedTowerInfo();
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
    last = Gather(gold, hp, currentWave, pokerIsActive, mana);
    towerInfo = last.towerInfo;
    ++saveCount;
    if (!files) return;
    std::string document = SaveFile::Write(last);
    if (writer.submit) {
        writer.submit(kFileName, std::move(document));
    } else if (!files->WriteAtomic(kFileName, document)) {
        engine::Log::Line(std::string("PlayerSaveLoad: could not write ") + kFileName);
    }
}

bool PlayerSaveLoad::Flush() {
    return !writer.flush || writer.flush();
}

bool PlayerSaveLoad::HasSaveFile() const {
    if (!files) return false;
    if (writer.flush) writer.flush();
    return files->Exists(kFileName);
}

int PlayerSaveLoad::LoadGameModeData() const {
    int mode = -1;
    if (files) {
        if (writer.flush) writer.flush();
        if (std::optional<std::string> text = files->Read(kFileName)) mode = SaveFile::ReadGameMode(*text);
    }
    engine::Log::Line("PlayerSaveLoad: " + std::to_string(mode));
    return mode;
}

std::string PlayerSaveLoad::CheckPlayable(const SaveGame& g) {
    if (g.hasGameInfo && !IsPlayableMode(g.gameMode))
        return "GameMode " + std::to_string(g.gameMode) + " is no game mode";
    if (g.gold < 0) return "Gold " + std::to_string(g.gold) + " is negative";
    if (g.hp <= 0) return "HP " + std::to_string(g.hp) + " leaves no life";
    if (g.mana < 0) return "Mana " + std::to_string(g.mana) + " is negative";
    for (int amount : g.reinforceAmount)
        if (amount < kLowestReinforce || amount > kHighestReinforce)
            return "reinforcement " + std::to_string(amount) + " is out of range";
    GameManager* gm = Hub();
    std::set<int> used;
    auto place = [&](int pos, int index, const std::string& what) -> std::string {
        if (index < 0 || index >= kHandRankCount) return what + " has no unit " + std::to_string(index);
        if (gm && !gm->GetTileTransform(pos)) return what + " stands on no tile " + std::to_string(pos);
        if (!used.insert(pos).second) return what + " shares tile " + std::to_string(pos);
        return {};
    };
    if (g.pokerIsActive) {
        std::string e = place(g.tilePosition, g.cardRank, "the pending hand's unit");
        if (!e.empty()) return e;
    }
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        std::string e = place(g.towerInfo[i].pos, g.towerInfo[i].index, "unit " + std::to_string(i));
        if (!e.empty()) return e;
    }
    return {};
}

bool PlayerSaveLoad::Fail(const std::string& reason) {
    loadError = reason;
    bool kept = files && files->MoveAside(kFileName);
    engine::Log::Line(std::string("PlayerSaveLoad: the saved game cannot be continued: ") + reason + "; " +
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
    if (std::string bad = CheckPlayable(*read.game); !bad.empty()) {
        Fail(bad);
        return std::nullopt;
    }
    return read.game;
}

bool PlayerSaveLoad::LoadData() {
    std::optional<SaveGame> game = ReadPlayable();
    if (!game) return false;
    loadedWaveRunning = game->waveIsPlaying || game->pokerIsActive;
    Apply(*game);
    return true;
}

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
    if (g.hasGameInfo) {
        gm->SetGameMode(g.gameMode);
        if (GameInfo* info = GameInfo::Instance()) info->SetGameMode(g.gameMode);
    }
    gm->SetMissionChecker(g.missionChecker);
    gm->SetLoadLucky(g.lucky);
    gm->SetReinforceAmount(reinforceAmount);
    if (pokerActiveLoad) gm->SpawnLoadTower(gm->GetTileTransform(g.tilePosition), cardLevel, cardTopNum);
    gm->LoadPlayerTower(towerLoadInfo);
    gm->LoadPlayerStat(goldLoad, hpLoad, std::max(waveLoad, 0));
    gm->GainMana(manaLoad);
}

void PlayerSaveLoad::DeleteSaveFile(const std::string&) {
    ++deleteCount;
    if (!files) return;
    // A document still on its way to the disk would bring the file back.
    Flush();
    files->Delete(kFileName);
    files->Delete(std::string(kFileName) + ".bak");
}

}  // namespace game
