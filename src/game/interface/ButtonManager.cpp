/*
 * Turns presses of the main game's buttons and hot keys into actions on the boards, the card hand
 * and the scene. SetLinks and SetBoardLinks store the nodes and give the buttons they bind one
 * handler, ButtonEvent, which sorts a press by tag or name; HotKeys leads to many of the same
 * methods. Whether a board is open is kept in flags beside the nodes, so boards should be shown
 * and hidden through these methods. Gold, cards, sounds and saving are reached through the UI
 * manager.
 */
#include "game/interface/ButtonManager.h"

#include <algorithm>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/common/KeyBindings.h"
#include "game/flow/TimeControllerScripts.h"
#include "game/interface/ButtonImage.h"
#include "game/interface/PokerInfo.h"
#include "game/interface/UIManager.h"
#include "game/poker/CardChanger.h"
#include "game/poker/board/PokerGameViewer.h"
#include "title/TitleState.h"

namespace game {

// onClick is assigned, not added to, so a control reached both by its link and by the Poker tag
// still fires once.
void ButtonManager::SetLinks(const Links& newLinks) {
    links = newLinks;
    auto bind = [this](engine::Node* control) {
        if (control && control->button) control->button->onClick = [this](engine::Node&) { ButtonEvent(); };
    };
    bind(links.BuildTowerButton);
    bind(links.PokerFoldButton);
    bind(links.RedrawButton);
    bind(links.AutoFlipButton);
    for (engine::Node* b : links.RerollButtons) bind(b);
    if (links.PokerBoard)
        for (engine::Node* n : GetScene().FindAllWithTag("Poker")) bind(n);
    BuildTowerButtonIsActive(false);
}

void ButtonManager::Bind(engine::Node* control) {
    if (control && control->button) control->button->onClick = [this](engine::Node&) { ButtonEvent(); };
}

// The flags are read from the nodes here, so the boards must already be in their starting state
// when this is called; a missing board counts as closed.
void ButtonManager::SetBoardLinks(const BoardLinks& newLinks) {
    boards = newLinks;
    for (const char* tag : {"Setting", "Warning", "Mission", "ReinforceButton", "GameEnd", "Access"})
        for (engine::Node* n : GetScene().FindAllWithTag(tag)) Bind(n);
    Bind(GetScene().Find("ButtonSetting"));
    checkOption = boards.SettingBoard && boards.SettingBoard->ActiveSelf();
    checkSetting = boards.DetailSettingBoard && boards.DetailSettingBoard->ActiveSelf();
    checkMission = boards.MissionBoard && boards.MissionBoard->ActiveSelf();
    // The reinforce panel stays shown and slides out of the screen when closed.
    checkReinforce = false;
    ShowMissionTab(0);
    ShowCameraShake();
}

// One handler serves the bound controls, so it asks the scene which was activated last. Tags are
// tested before names because boards share names: Fold acts on the poker board, the reinforce
// panel or the mission board depending on its tag.
void ButtonManager::ButtonEvent() {
    engine::Node* control = GetScene().LastActivated();
    if (!control) return;
    const std::string& tag = control->tag;
    const std::string& name = control->name;
    if (tag == "Poker") {
        PokerEvent(name);
    } else if (tag == "ReinforceButton") {
        ReinforceEvent(*control);
    } else if (tag == "Setting") {
        SettingEvent(name);
    } else if (tag == "Warning") {
        WarningEvent(name);
    } else if (tag == "Mission") {
        MissionEvent(name);
    } else if (tag == "GameEnd") {
        EndBoardEvent(name);
    } else if (tag == "Access") {
        if (accessEvent) accessEvent(name);
    } else if (name == "ButtonBuildTower") {
        if (checkBuildTowerIsActive) StartHand();
    } else if (name == "ButtonSetting") {
        KeyDownEscape();
    }
}

void ButtonManager::ReinforceEvent(engine::Node& control) {
    if (control.name == "Reinforce" || control.name == "Fold") {
        SetReinforceBoard(control.name == "Reinforce");
        return;
    }
    ReinforcePurchase(&control);
}

// The board node is switched on when opening but not switched off when closing, since it must stay
// visible while ReinforceMove slides it away. The open button shows only while the panel is
// closed.
void ButtonManager::SetReinforceBoard(bool open) {
    checkReinforce = open;
    if (links.uiManager) {
        if (open) links.uiManager->OffTowerPanel();
        links.uiManager->PlaySound("ReinforceBoard");
        links.uiManager->SetReinforceCheck(open);
    }
    // The board slides in and out of the screen.
    if (boards.ReinforceBoard && open) boards.ReinforceBoard->SetActive(true);
    if (links.uiManager) links.uiManager->ReinforceMove(open);
    if (boards.ReinforceOpenButton) boards.ReinforceOpenButton->SetActive(!open);
}

// The cost check and the save come after StatReinforce so that they work on the state it leaves.
void ButtonManager::ReinforcePurchase(engine::Node* button) {
    UIManager* ui = links.uiManager;
    if (!ui) return;
    ui->PlaySound("Reinforce");
    if (button) ui->StatReinforce(*button);
    ui->ButtonsCheckCost();
    ui->SaveData();
}

void ButtonManager::SettingEvent(const std::string& name) {
    if (name == "LanguageLeft" || name == "LanguageRight") {
        if (boards.Title) boards.Title->UserLocalization(name == "LanguageRight");
        if (links.uiManager) links.uiManager->UpdateAllText();
        // The shake label is joined from two strings and has no key of its own, so it is rebuilt
        // in the new language here.
        ShowCameraShake();
    } else if (name == "CameraShake") {
        if (links.uiManager) links.uiManager->ChangeCameraShake();
        ShowCameraShake();
    } else if (name == "Restart") {
        // Nothing is left yet: the number is kept in CheckWarningState and handed to LeaveGame on
        // confirm, so 1, 2 and 3 must match the values it compares with.
        ShowWarning("Setting", "restartinfo_key", 1);
    } else if (name == "Main") {
        ShowWarning("Setting", "maininfo_key", 2);
    } else if (name == "Exit") {
        ShowWarning("Setting", "exitinfo_key", 3);
    } else if (name == "Check" || name == "DetailSetting") {
        keyOption();
    } else if (name == "Setting" || name == "Continue") {
        KeyDownEscape();
    }
}

void ButtonManager::WarningEvent(const std::string& name) {
    if (name == "ButtonConfirm") {
        EventConfirm();
    } else if (name == "ButtonCancel") {
        if (boards.window) boards.window->SetActive(false);
        CheckWarningState = 0;
    }
}

void ButtonManager::MissionEvent(const std::string& name) {
    if (name == "Mission" || name == "Fold") {
        keyMission();
    } else if (name == "ButtonSkip") {
        if (links.uiManager) links.uiManager->SkipAlarm();
    } else if (name.size() == 1 && name[0] >= '1' && name[0] < '1' + MISSION_TABS) {
        // Button names count from 1 and tabs from 0: the name 2 opens tab 1.
        ShowMissionTab(name[0] - '1');
    }
}

// One tab is on and the rest are off; an index out of range would turn them all off. The page is
// the control's child named Board, or the linked tab board when there is no such child.
void ButtonManager::ShowMissionTab(int tab) {
    for (int k = 0; k < MISSION_TABS; ++k) {
        engine::Node* control = boards.MissionButtons[k];
        const bool shown = k == tab;
        if (control)
            if (auto* image = control->GetBehaviour<ButtonImage>()) image->ButtonImageChange(shown);
        engine::Node* page = control ? control->FindChild("Board") : nullptr;
        if (!page) page = boards.MissionTabBoards[k];
        if (page) page->SetActive(shown);
    }
}

// Serves both end windows: the leave buttons are matched by the end of their name, so whatever
// stands before NewGame, ToTitle or Quit does not matter.
void ButtonManager::EndBoardEvent(const std::string& name) {
    auto endsWith = [&name](std::string_view end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (name == "ButtonClearFold" || name == "ButtonOverFold")
        EndWindowFold(name);
    else if (endsWith("NewGame"))
        LeaveGame(kNewGame);
    else if (endsWith("ToTitle"))
        LeaveGame(kToTitle);
    else if (endsWith("Quit"))
        LeaveGame(kQuit);
}

// One checkFold flag serves both windows. After the flip, true means the window is shown with
// picture 0, false that it is hidden with picture 1.
void ButtonManager::EndWindowFold(const std::string& name) {
    const bool clear = name == "ButtonClearFold";
    engine::Node* window = clear ? boards.windowGameClear : boards.windowGameOver;
    engine::Node* image = clear ? boards.ImageGameClearFold : boards.ImageGameOverFold;
    checkFold = !checkFold;
    if (window) window->SetActive(checkFold);
    if (const engine::Frame* pic = boards.spriteFold[checkFold ? 0 : 1]; image && pic) image->frame = pic;
}

// The text comes from the title state, else from the UI manager, else the bare key is shown. A
// later call replaces the pending state.
void ButtonManager::ShowWarning(const std::string& table, const std::string& key, int state) {
    if (boards.textWarning && boards.textWarning->label) {
        engine::Label& label = *boards.textWarning->label;
        label.table = table;
        label.key = key;
        label.text = boards.Title      ? boards.Title->UpdateString(table, key)
                     : links.uiManager ? links.uiManager->UpdateString(table, key)
                                       : key;
    }
    if (boards.window) boards.window->SetActive(true);
    CheckWarningState = state;
}

void ButtonManager::EventConfirm() {
    const int state = CheckWarningState;
    // The window is done with before acting: a scene load between frames replaces this object at once.
    CheckWarningState = 0;
    if (boards.window) boards.window->SetActive(false);
    LeaveGame(state);
}

// User data is saved for each way out, the game itself only for two: quitting saves it here, going
// to the title saves it in StartMainGameFadeOut. A new game clears the load state instead. A state
// of 0, with no question open, only saves the user data.
void ButtonManager::LeaveGame(int way) {
    UIManager* ui = links.uiManager;
    if (ui) ui->SaveUserData();
    if (way == kQuit) {
        if (ui) ui->SaveData();
        if (engine::SystemServices* system = GetEngine().services.system) system->RequestQuit();
    } else if (way == kToTitle) {
        StartMainGameFadeOut();
    } else if (way == kNewGame) {
        if (ui) ui->SetLoadState(false);
        GetEngine().LoadScene(kMainGameScene);
    }
}

// A second request while the fade runs is dropped, so the save and the scene change happen once.
void ButtonManager::StartMainGameFadeOut() {
    if (IsRoutineRunning("MainGameFadeOut")) return;
    // The game is kept before the fade, not only when the title replaces it.
    if (links.uiManager) links.uiManager->SaveData();
    StartRoutine("MainGameFadeOut", MainGameFadeOut());
}

engine::Routine ButtonManager::MainGameFadeOut() {
    engine::Node* fade = boards.FadeOut;
    tempColor = {0, 0, 0, 0};
    if (fade) {
        fade->color = tempColor;
        fade->SetActive(true);
    }
    while (tempColor.a < 1.0f) {
        co_await engine::WaitReal(0.02);
        tempColor.a = std::min(1.0f, tempColor.a + 0.02f);
        if (fade) fade->color = tempColor;
    }
    co_await engine::WaitReal(0.2);
    GetEngine().LoadScene(kTitleScene);
}

// Opens the settings board when it is closed and closes it from either of its pages. At time scale
// 2, opening stores 2 in tScale and sets 0; closing sets 2 again. If the scale was already 0,
// pausedBySettings stays false and closing leaves it at 0.
void ButtonManager::KeyDownEscape() {
    if (links.uiManager) links.uiManager->PlaySound("BoardChange");
    engine::Engine& engine = GetEngine();
    if (checkOption) {
        if (boards.SettingBoard) boards.SettingBoard->SetActive(false);
        // Closed from its detail page, the board is closed whole.
        if (boards.DetailSettingBoard) boards.DetailSettingBoard->SetActive(false);
        checkSetting = false;
        if (boards.BackGround2) boards.BackGround2->SetActive(false);
        // Only a pause of the settings board's own is lifted: a game that had already stopped
        // (a game over) stays stopped.
        if (pausedBySettings) engine.SetTimeScale(tScale);
        pausedBySettings = false;
        checkOption = false;
    } else {
        if (boards.SettingBoard) boards.SettingBoard->SetActive(true);
        if (boards.BackGround2) boards.BackGround2->SetActive(true);
        ShowCameraShake();
        if (engine.TimeScale() > 0) {
            tScale = static_cast<float>(engine.TimeScale());
            engine.SetTimeScale(0);
            pausedBySettings = true;
        }
        checkOption = true;
    }
}

// Restarts without the warning window, but only while the settings board is open.
void ButtonManager::HotKeyRestart() {
    if (!checkOption) return;
    if (links.uiManager) links.uiManager->SetLoadState(false);
    GetEngine().LoadScene(kMainGameScene);
}

// Swaps the settings board and its detail page. It leaves checkOption and the time scale alone, so
// the pause taken by KeyDownEscape lasts across both pages.
void ButtonManager::keyOption() {
    if (links.uiManager) links.uiManager->PlaySound("BoardChange");
    ShowCameraShake();
    if (checkSetting) {
        if (boards.DetailSettingBoard) boards.DetailSettingBoard->SetActive(false);
        if (boards.SettingBoard) boards.SettingBoard->SetActive(true);
    } else {
        if (boards.SettingBoard) boards.SettingBoard->SetActive(false);
        if (boards.DetailSettingBoard) boards.DetailSettingBoard->SetActive(true);
    }
    checkSetting = !checkSetting;
}

void ButtonManager::keyMission() {
    checkMission = !checkMission;
    if (links.uiManager) links.uiManager->PlaySound("BoardChange");
    if (boards.MissionBoard) boards.MissionBoard->SetActive(checkMission);
}

// Shows the stored tab first and then moves on, wrapping to 0 after the last, so the first press
// shows the tab checkMissionTab started with.
void ButtonManager::keyTab() {
    ShowMissionTab(checkMissionTab);
    checkMissionTab = (checkMissionTab + 1) % MISSION_TABS;
}

void ButtonManager::keyReinforce() {
    SetReinforceBoard(!checkReinforce);
}

void ButtonManager::keyReinforcePat(int j) {
    if (j < 0 || j >= PATTERNS) return;
    ReinforcePurchase(boards.ReinforceButtons[j]);
}

// Redraws the check picture (0 on, 1 off) and its words from the UI manager's value, so it must be
// called again after a change of setting or language.
void ButtonManager::ShowCameraShake() {
    if (!boards.imageCameraShakeCheck || !links.uiManager) return;
    const bool on = links.uiManager->GetCameraShake();
    const engine::Frame* pic = boards.spriteShakeCheckOnOFf[on ? 0 : 1];
    if (pic) boards.imageCameraShakeCheck->frame = pic;
    // On or off in words as well as by the picture's colour.
    if (engine::Node* text = boards.imageCameraShakeCheck->FindChild("TextCameraShake"); text && text->label) {
        auto look = [this](const std::string& key) {
            return boards.Title ? boards.Title->UpdateString("Setting", key)
                                : links.uiManager->UpdateString("Setting", key);
        };
        text->label->key.clear();
        text->label->text = look("camerashake_key") + ": " + look(on ? "on_key" : "off_key");
    }
}

void ButtonManager::Update() {
    if (GetScene().Name() == std::string_view("mainGame")) HotKeys();
}

// One chain of tests, so at most one action runs per frame and earlier keys win when several go
// down together. Keys that must not act behind the settings board test checkOption.
void ButtonManager::HotKeys() {
    const engine::Input& in = GetEngine().input;
    const KeyBindings& keys = KeyBindings::Current();
    // A key being bound on the settings board is not also a hot key.
    if (keyCapture && keyCapture()) return;
    if (in.keysDown.empty()) return;  // the usual frame: nothing pressed
    if (keys.Pressed(in, HotKey::Settings)) {
        // The key backs out one step at a time: with the settings closed, an open poker info
        // closes first; a detail page returns to the settings board; otherwise the board opens or
        // closes.
        if (pokerInfo && pokerInfo->IsOpen() && !checkOption)
            pokerInfo->Close();
        else if (checkSetting)
            keyOption();
        else
            KeyDownEscape();
    } else if (keys.Pressed(in, HotKey::Restart)) {
        HotKeyRestart();
    } else if (keys.Pressed(in, HotKey::DetailPage)) {
        // With the board closed, this key opens it (pausing the game) at its detail page.
        if (!checkOption) KeyDownEscape();
        // The board is open by now, so this turns to the detail page, or back from it if it was
        // showing.
        keyOption();
    } else if (keys.Pressed(in, HotKey::ToTitle)) {
        StartMainGameFadeOut();
    } else if (keys.Pressed(in, HotKey::Quit)) {
        ShowWarning("Setting", "exitinfo_key", 3);
    } else if (keys.Pressed(in, HotKey::Pause)) {
        // Over the settings board the game is already stopped; its own close gives it back.
        if (!checkOption && boards.gameSpeed) boards.gameSpeed->TogglePause();
    } else if (keys.Pressed(in, HotKey::Missions)) {
        if (!checkOption) keyMission();
    } else if (keys.Pressed(in, HotKey::Reinforce)) {
        if (!checkOption) keyReinforce();
    } else if (keys.Pressed(in, HotKey::MissionTab)) {
        if (checkMission) keyTab();
    } else {
        // The order must match ReinforceButtons, since the index found here is passed on as the
        // button's place: the heart key gives 2.
        constexpr std::array<HotKey, PATTERNS> patterns{HotKey::ReinforceSpade, HotKey::ReinforceDiamond,
                                                        HotKey::ReinforceHeart, HotKey::ReinforceClover};
        for (int j = 0; j < PATTERNS; ++j)
            if (keys.Pressed(in, patterns[static_cast<size_t>(j)])) {
                if (checkReinforce) keyReinforcePat(j);
                break;
            }
    }
}

void ButtonManager::PokerEvent(const std::string& name) {
    if (name == "Check") {
        PlayHand();
    } else if (name == "Redraw") {
        RedrawHand();
    } else if (name == "Fold") {
        FoldBoard();
    } else if (name == "AutoFlip") {
        ToggleAutoFlip();
    } else if (name.size() == 1 && name[0] >= '1' && name[0] < '1' + HANDFUL) {
        RerollCard(name[0] - '1');
    }
}

// The off look comes from the off picture if the button has one, else from greying to 0.45 with
// alpha kept. Only the look changes; the event methods decide whether a press counts.
void ButtonManager::ShowImage(engine::Node* control, bool on) {
    if (!control || !control->button) return;
    if (!control->button->offPicture) {
        // One picture for both states: the off state is the same picture, greyed.
        const float grey = on ? 1.0f : 0.45f;
        control->color = {grey, grey, grey, control->color.a};
        return;
    }
    const engine::Frame* pic = on ? control->button->onPicture : control->button->offPicture;
    if (pic) control->frame = pic;
}

void ButtonManager::ShowPriceDisplays(bool show) {
    for (engine::Node* b : links.RerollButtons)
        if (b)
            if (engine::Node* price = b->Child(0)) price->SetActive(show);
}

void ButtonManager::StartHand() {
    UIManager* ui = links.uiManager;
    // Without a selected free tile there is nothing to deal for: the press does nothing.
    if (!ui || !ui->GetReadyToBuildTowerStatus()) return;
    checkPokerIsFirst = true;
    ui->SetPokerGamePlaying();
    checkPokerIsActive = true;
    ui->ReadyToSpawnTower();
    ui->DeckInitialize();
    if (ui->GetReadyToBuildTowerStatus()) OnGame();
    // The words and symbols of the last hand do not show over the new one's backs.
    ui->ShowPokerText(-1);
    for (int i = 0; i < HANDFUL; ++i) ui->PrintSymbolBlink(i);
    ui->PokerTextSetActive(true);
    if (links.BackGround1) links.BackGround1->SetActive(true);
    // Prices are reset and the buttons lit before the refresh, which reads the prices and only
    // turns buttons off.
    ui->ResetRerollGold();
    for (engine::Node* b : links.RerollButtons) ShowImage(b, true);
    RefreshRerollButtons();
    ui->PlaySound("PokerMusic");
    ShowPriceDisplays(true);
    if (redrawAvailableCount == 0) ShowImage(links.RedrawButton, false);
    ShowRedrawCount();
    ShowImage(links.AutoFlipButton, checkAutoFlipIsActive);
}

// Replaces one card for gold. A price equal to the cap is refused, while gold equal to the price
// is enough: with a cap of 30, a price of 29 passes with 29 gold, and a price of 30 fails with any
// amount.
void ButtonManager::RerollCard(int slot) {
    UIManager* ui = links.uiManager;
    if (!ui || slot < 0 || slot >= HANDFUL) return;
    // Read before PlusRerollGold changes the price, so the player pays the price the check was
    // made with.
    const int price = ui->GetRerollGold(slot);
    if (ui->GetGameMode() > 3) maxRerollCount = CardChanger::MaxRerollCount(ui->GetGameMode());
    const int cap = CardChanger::RerollCap(maxRerollCount, rerollCost, rerollDiscount);
    if (checkPokerIsActive && price < cap && ui->GetCurrentGold() >= price) {
        checkPokerIsFirst = false;
        ui->ChangeCard(slot);
        ui->SpendGold(price);
        ui->PlusRerollGold(slot, rerollDiscount);
        ui->PrintSymbolBlink(slot);
        ui->CardEffectSetActive(slot);
        if (checkAutoFlipIsActive)
            ui->StartFlipAnim(slot);
        else
            ui->StartSwitchAnim(slot);
    }
    RefreshRerollButtons();
}

// Writes the current prices and turns off what cannot be bought. At the cap the price is hidden
// too; with too little gold it stays readable. Nothing is lit here; StartHand does that before
// calling.
void ButtonManager::RefreshRerollButtons() {
    UIManager* ui = links.uiManager;
    if (!ui) return;
    const int cap = CardChanger::RerollCap(maxRerollCount, rerollCost, rerollDiscount);
    const int gold = ui->GetCurrentGold();
    for (int i = 0; i < HANDFUL; ++i) {
        engine::Node* b = links.RerollButtons[i];
        if (!b) continue;
        const int price = ui->GetRerollGold(i);
        engine::Node* display = b->Child(0);
        if (display && display->label) display->label->text = std::to_string(price);
        if (price >= cap) {
            if (display) display->SetActive(false);
            ShowImage(b, false);
        }
        if (gold < price) ShowImage(b, false);
    }
}

void ButtonManager::RedrawHand() {
    UIManager* ui = links.uiManager;
    if (!ui || !checkPokerIsActive) return;
    checkPokerIsFirst = true;
    // With 2 redraws available, the first two calls pass and the third stops here.
    if (redrawCheckCount >= redrawAvailableCount) return;
    ui->RedrawDeck();
    for (int i = 0; i < HANDFUL; ++i) ui->PrintSymbolBlink(i);
    ++redrawCheckCount;
    if (redrawCheckCount == redrawAvailableCount) ShowImage(links.RedrawButton, false);
    ShowRedrawCount();
}

void ButtonManager::ShowRedrawCount() {
    engine::Node* count = links.RedrawCount;
    if (!count) return;
    // SetRedrawAvailable can lower the limit below what was already used, so the result is held at
    // 0.
    const int left = std::max(0, redrawAvailableCount - redrawCheckCount);
    count->MakeLabel().text = std::to_string(left);
}

// Hides or shows the board without touching checkPokerIsActive, so the hand goes on behind it. The
// picture is changed before the flag, hence the negation.
void ButtonManager::FoldBoard() {
    UIManager* ui = links.uiManager;
    if (!ui) return;
    ShowFoldPicture(!checkPokerUIIsFold);
    ui->PlaySound("BoardChange");
    if (checkPokerUIIsFold) {
        if (links.PokerBoard) links.PokerBoard->SetActive(true);
        ui->PokerTextSetActive(true);
        if (links.BackGround1) links.BackGround1->SetActive(true);
        ui->PlayBorderAnimation();
        checkPokerUIIsFold = false;
    } else {
        if (links.PokerBoard) links.PokerBoard->SetActive(false);
        ui->PokerTextSetActive(false);
        if (links.BackGround1) links.BackGround1->SetActive(false);
        checkPokerUIIsFold = true;
    }
}

// A press by the player is saved at once; SetCheckAutoFlipIsActive sets the same flag and picture
// without saving.
void ButtonManager::ToggleAutoFlip() {
    checkAutoFlipIsActive = !checkAutoFlipIsActive;
    ShowImage(links.AutoFlipButton, checkAutoFlipIsActive);
    if (links.uiManager) links.uiManager->SaveAutoFlip(checkAutoFlipIsActive);
}

// Ends the hand. checkPokerIsActive is cleared first, so a second press returns at the top, and
// CheckDeck runs before the board and its words are taken down. The redraw count goes back to 0
// here, ready for the next hand.
void ButtonManager::PlayHand() {
    UIManager* ui = links.uiManager;
    if (!ui || !checkPokerIsActive) return;
    checkPokerIsActive = false;
    checkPokerUIIsFold = true;
    ui->CheckDeck();
    ShowImage(links.RedrawButton, true);
    if (links.pokerGameViewer)
        links.pokerGameViewer->OffGame();
    else if (links.PokerBoard)
        links.PokerBoard->SetActive(false);
    FoldButtonSetActive(false);
    ui->PlaySound("BaseMusic");
    ui->PlaySound("Summon");
    if (redrawAvailableCount > 0) {
        redrawCheckCount = 0;
        ShowImage(links.RedrawButton, true);
    }
    ShowRedrawCount();
    ui->StartWave();
    // Saved with the wave running and the unit being summoned, so a game left in the summon's
    // short wait continues with that unit and that wave.
    ui->SaveData();
    ui->PokerTextSetActive(false);
    if (links.BackGround1) links.BackGround1->SetActive(false);
    if (links.QuestionButton) links.QuestionButton->SetInteractable(true);
    ui->ThunderEffectSetAactive(false);
    ui->SetPreviewBlank();
}

void ButtonManager::LoadPokerIsActive(bool active) {
    if (links.PokerBoard) links.PokerBoard->SetActive(active);
    if (links.BackGround1) links.BackGround1->SetActive(active);
    checkPokerIsActive = active;
}

void ButtonManager::BuildTowerButtonIsActive(bool active) {
    if (links.BuildTowerButton) links.BuildTowerButton->SetInteractable(active);
    checkBuildTowerIsActive = active;
}

void ButtonManager::ShowFoldPicture(bool folded) {
    if (!links.PokerFoldButton) return;
    const engine::Frame* pic = folded ? links.unfoldPicture : links.foldPicture;
    if (pic) links.PokerFoldButton->frame = pic;
}

void ButtonManager::FoldButtonSetActive(bool active) {
    if (links.PokerFoldButton) links.PokerFoldButton->SetActive(active);
}

void ButtonManager::SetFoldButtonBlock(bool block) {
    if (links.PokerFoldButton && links.PokerFoldButton->button) links.PokerFoldButton->button->interactable = !block;
}

// Brings the board up unfolded and locks the build button, so a press cannot start a second hand
// over this one.
void ButtonManager::OnGame() {
    if (!links.uiManager || !links.uiManager->GetReadyToBuildTowerStatus()) return;
    if (links.pokerGameViewer)
        links.pokerGameViewer->OnGame();
    else if (links.PokerBoard)
        links.PokerBoard->SetActive(true);
    FoldButtonSetActive(true);
    ShowFoldPicture(false);
    checkPokerUIIsFold = false;
    BuildTowerButtonIsActive(false);
}

// May be called during a hand: with 3 available and 1 used, the button is lit and the count reads
// 2. Negative counts become 0.
void ButtonManager::SetRedrawAvailable(int count) {
    redrawAvailableCount = count < 0 ? 0 : count;
    ShowImage(links.RedrawButton, redrawCheckCount < redrawAvailableCount);
    ShowRedrawCount();
}

void ButtonManager::SetCheckAutoFlipIsActive(bool active) {
    checkAutoFlipIsActive = active;
    ShowImage(links.AutoFlipButton, active);
}

}  // namespace game
