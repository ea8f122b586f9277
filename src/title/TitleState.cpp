#include "title/TitleState.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"

namespace game {

TitleData& TitleState::Data() {
    static TitleData data;
    return data;
}

const std::array<int, TitleData::kPerkCount>* TitleState::GetPerkLevels() const {
    return Data().hasPerks ? &Data().perkLevels : nullptr;
}

bool TitleState::SetPerkLevel(int index, int level) {
    if (index < 0 || index >= TitleData::kPerkCount) return false;
    Data().hasPerks = true;
    Data().perkLevels[static_cast<size_t>(index)] = std::max(0, level);
    return true;
}

void TitleState::SetCheckGameModeTitle(int value) {
    Data().checkGameModeTitle = std::max(Data().checkGameModeTitle, value);
    if (GameInfo* info = GameInfo::Instance()) info->ApplyUnlockValue(Data().checkGameModeTitle);
}

bool TitleState::GetCheckGameModeTitle(int mode) const {
    if (mode < 0 || mode >= kMaxGameMode) return false;
    return UnlockFlagsFromValue(Data().checkGameModeTitle)[static_cast<size_t>(mode)];
}

void TitleState::SetHighScore(int mode, int score) {
    if (mode < 0 || mode >= static_cast<int>(Data().highScores.size())) return;
    int& stored = Data().highScores[static_cast<size_t>(mode)];
    stored = std::max(stored, score);
}

void TitleState::Start() {
    if (GetScene().Name() != "mainGame") return;
    engine::Node* hub = GetScene().Find("GameManager");
    GameManager* gm = hub ? hub->GetBehaviour<GameManager>() : nullptr;
    if (!gm) return;
    if (Data().hasShopData) {
        gm->SetUnitSkinList(Data().unitSkins);
        gm->SetCardSkinList(Data().cardSkins);
        gm->SetMapSkinList(Data().mapSkins);
    }
    for (int i = 0; i < TitleData::kSpellSlots; ++i) gm->SetActivePerkButton(i, Data().spells[static_cast<size_t>(i)]);
    if (!Data().cameraShake) gm->LoadCameraShake();
    if (Data().speed) gm->LoadSpeed();
    gm->LoadAutoFlip(Data().autoFlip);
}

void TitleState::SaveShopData(const GameManager& gm) {
    Data().hasShopData = true;
    Data().unitSkins = gm.GetUnitSkinList();
    Data().cardSkins = gm.GetCardSkinList();
    Data().mapSkins = gm.GetMapSkinList();
}

void TitleState::StartMainMenu() {
    ++mainMenuCount;
    engine::Log::Line("Title: main menu");
}

void TitleState::ArcherBackAnimation() {
    engine::Log::Line("Title: archer");
}

std::string TitleState::UpdateString(const std::string& table, const std::string& key) const {
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(table, key) : key;
}

void TitleState::UserLocalization(bool direction) {
    engine::StringTables* strings = GetEngine().services.strings;
    if (!strings) return;
    const int count = engine::StringTables::kLocaleCount;
    const int localeValue = (strings->Locale() + (direction ? 1 : count - 1)) % count;
    if (engine::Preferences* prefs = GetEngine().services.prefs) prefs->SetInt("Language", localeValue);
    UserLocalization(localeValue);
}

void TitleState::UserLocalization(int index) {
    engine::StringTables* strings = GetEngine().services.strings;
    if (!strings || index < 0 || index >= engine::StringTables::kLocaleCount) return;
    strings->SetLocale(index);
    engine::RelocaliseLabels(GetScene(), *strings);
}

}  // namespace game
