/*
 * Turns taps on the title menu into one chosen game mode, held in GameInfo, and keeps the pictures
 * and texts in step with it. Start copies the unlock flags, resets the mode to 0 and brings every
 * display to that state. After that, SwapGameMode picks the difficulty and TrialModeUpDown the
 * trial level, and both write the mode through SetGameModeEverywhere. The trial level is
 * remembered while easy or hard is chosen, so going back to hell restores it.
 */
#include "title/MainmenuManager.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/flow/GameInfo.h"
#include "title/TitleState.h"

namespace game {

namespace {
constexpr int kFirstTrialMode = 3;  // trial level 1; level n is mode 2 + n
}  // namespace

// SetModeButtonImage has to come before a difficulty is chosen, because it sets the trial level
// that hell adds to its mode. With buttonCurrent at 0, SwapMenu(0) switches no page and only
// refreshes the info text and the trial arrows.
void MainmenuManager::Start() {
    for (int i = 0; i < kPages; ++i)
        if (links.menuButtons[i]) links.menuButtons[i]->SetActive(i == buttonCurrent);
    // The stored progress opens its modes; each title start chooses easy again.
    if (Title) Title->SetCheckGameModeTitle(Title->GetGameModeChecker());
    if (GameInfo* info = GameInfo::Instance()) {
        checkGameMode = info->GetCheckGameMode();
        info->SetGameMode(0);
    }
    SwapTextPosition(buttonCurrent);
    SetModeButtonImage();
    SwapMenu(0);
    ShowDifficulty(0);
}

// Mode 0 is open whatever the flags say, and a number out of range counts as locked, so callers
// may pass one.
bool MainmenuManager::IsUnlocked(int mode) const {
    return mode >= 0 && mode < kModeCount && (mode == 0 || checkGameMode[static_cast<size_t>(mode)]);
}

// The table and key are stored beside the text. An empty key clears the text without a lookup, and
// without a title state the key itself is shown.
void MainmenuManager::SetText(engine::Node* node, const char* table, const std::string& key) {
    if (!node || !node->label) return;
    node->label->table = table;
    node->label->key = key;
    node->label->text = key.empty() ? std::string() : (Title ? Title->UpdateString(table, key) : key);
}

void MainmenuManager::SetModeButtonImage() {
    if (GameInfo* info = GameInfo::Instance()) checkGameMode = info->GetCheckGameMode();
    // Index k stands for mode k + 1, as easy has no lock. The button picture is replaced only for
    // an open mode; a locked one keeps the picture it has.
    for (int k = 0; k < 2; ++k) {
        const bool open = IsUnlocked(k + 1);
        if (links.imageModeButtonLock[k]) links.imageModeButtonLock[k]->SetActive(!open);
        engine::Node* button = links.modeButtons[static_cast<size_t>(k + 1)];
        if (open && button && links.spriteModeButtonLock[k]) {
            button->frame = links.spriteModeButtonLock[k];
            if (button->button) button->button->onPicture = links.spriteModeButtonLock[k];
        }
    }
    // The number of open trial modes serves as the highest level, which relies on them being
    // unlocked in order: modes 3 and 4 open give level 2.
    trialModeMax = 0;
    for (int m = kFirstTrialMode; m < kModeCount; ++m)
        if (IsUnlocked(m)) ++trialModeMax;
    SetTrialMode(trialModeMax);
}

// Level 0 is hell without a trial: its name is blank, but it still has an info text. GameInfo is
// left alone here, so a caller that changes the choice must write the mode itself.
void MainmenuManager::SetTrialMode(int level) {
    trialModeCurrent = level;
    if (Title) Title->SetTrialLevel(level);
    const std::string n = std::to_string(level);
    SetText(links.textTrialMode, "Title", level == 0 ? std::string() : "trial" + n + "_key");
    SetText(links.textTrialInfo, "Title", "trialinfo" + n + "_key");
}

void MainmenuManager::SwapMenu(int i) {
    if (i >= 0 && i < kPages && i != buttonCurrent) {
        if (links.menuButtons[buttonCurrent]) links.menuButtons[buttonCurrent]->SetActive(false);
        buttonCurrent = i;
        if (Title) Title->SetMenuPage(i);
        if (links.menuButtons[i]) links.menuButtons[i]->SetActive(true);
        SwapTextPosition(i);
    }
    // Reached for page 0 even when it is already shown, so its info text and arrows follow the
    // mode now held in GameInfo.
    if (i != 0) return;
    const int mode = GameInfo::Instance() ? GameInfo::Instance()->GetGameMode() : 0;
    SetText(links.textInfo, "Title", mode == 1 ? "hardinfo_key" : mode == 0 ? "easyinfo_key" : "hellinfo_key");
    if (links.buttonTrialUpDown) links.buttonTrialUpDown->SetActive(mode > 1);
}

void MainmenuManager::SetGameModeEverywhere(int mode) {
    if (GameInfo* info = GameInfo::Instance()) info->SetGameMode(mode);
}

// `i` indexes the pictures unchecked; the callers pass 0 to 2.
void MainmenuManager::ShowDifficulty(int i) {
    shownDifficulty = i;
    if (links.imageGameMode && links.spriteGameMode[static_cast<size_t>(i)])
        links.imageGameMode->frame = links.spriteGameMode[static_cast<size_t>(i)];
    for (int k = 0; k < 3; ++k)
        if (engine::Node* b = links.modeButtons[static_cast<size_t>(k)])
            b->scale = k == i ? engine::Vec2{1.08f, 1.08f} : engine::Vec2{1, 1};
}

void MainmenuManager::SwapGameMode(int i) {
    if (i < 0 || i > 2 || !IsUnlocked(i)) return;
    if (i < 2) {
        SetText(links.textInfo, "Title", i == 0 ? "easyinfo_key" : "hardinfo_key");
        SetGameModeEverywhere(i);
        if (links.buttonTrialUpDown) links.buttonTrialUpDown->SetActive(false);
    } else {
        SetText(links.textInfo, "Title", "hellinfo_key");
        // Hell at trial level 0 is mode 2, and at level 3 it is mode 5.
        SetGameModeEverywhere(2 + trialModeCurrent);
        if (links.buttonTrialUpDown) links.buttonTrialUpDown->SetActive(true);
    }
    ShowDifficulty(i);
}

void MainmenuManager::TrialModeUpDown(bool up) {
    if (up) {
        if (trialModeCurrent == trialModeMax) return;
        // Level 9 may still step up to 10, the last one. The step down stops at 0, and the mode is
        // then written again unchanged.
        if (trialModeCurrent <= kTrialLevels - 1) SetTrialMode(trialModeCurrent + 1);
    } else if (trialModeCurrent > 0) {
        SetTrialMode(trialModeCurrent - 1);
    }
    SetGameModeEverywhere(2 + trialModeCurrent);
}

void MainmenuManager::SwapTextPosition(int i) {
    // -100 means not measured yet. The resting x is read once, from tab 1, while Start still has
    // tab 0 chosen; a later reading could take an already shifted place and let the texts drift.
    if (textPos == -100.0f && links.TextTransform[1]) textPos = links.TextTransform[1]->position.x;
    if (textPos == -100.0f) return;
    for (int k = 0; k < kPages; ++k)
        if (engine::Node* t = links.TextTransform[k]) t->position.x = k == i ? textPos - kTabTextShift : textPos;
}

void MainmenuManager::HistoryBoardOnOff(bool on) {
    if (links.HistoryBoard) links.HistoryBoard->SetActive(on);
}

void MainmenuManager::UpdateBoardOnOff(bool on) {
    if (links.UpdateBoard) links.UpdateBoard->SetActive(on);
    // Closing the board marks the icon as seen just as opening it does.
    UpdateBoardIconOff();
}

void MainmenuManager::UpdateBoardIconOff() {
    if (links.imageUpdateBoardIcon && links.spriteUpdateIcon[1])
        links.imageUpdateBoardIcon->frame = links.spriteUpdateIcon[1];
}

}  // namespace game
