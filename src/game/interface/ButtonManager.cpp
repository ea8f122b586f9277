#include "game/interface/ButtonManager.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/interface/UIManager.h"
#include "game/poker/CardChanger.h"
#include "game/poker/PokerGameViewer.h"

namespace game {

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

void ButtonManager::ButtonEvent() {
    engine::Node* control = GetScene().LastActivated();
    if (!control) return;
    if (control->tag == "Poker") {
        PokerEvent(control->name);
        return;
    }
    if (control->name == "ButtonBuildTower") {
        if (checkBuildTowerIsActive) StartHand();
        return;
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
    ui->ResetRerollGold();
    for (engine::Node* b : links.RerollButtons) ShowImage(b, true);
    RefreshRerollButtons();
    ui->PlaySound("PokerMusic");
    ShowPriceDisplays(true);
    if (redrawAvailableCount == 0) ShowImage(links.RedrawButton, false);
    ShowImage(links.AutoFlipButton, checkAutoFlipIsActive);
}

void ButtonManager::RerollCard(int slot) {
    UIManager* ui = links.uiManager;
    if (!ui || slot < 0 || slot >= HANDFUL) return;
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
    if (redrawCheckCount >= redrawAvailableCount) return;
    ui->RedrawDeck();
    for (int i = 0; i < HANDFUL; ++i) ui->PrintSymbolBlink(i);
    ++redrawCheckCount;
    if (redrawCheckCount == redrawAvailableCount) ShowImage(links.RedrawButton, false);
}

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

void ButtonManager::ToggleAutoFlip() {
    checkAutoFlipIsActive = !checkAutoFlipIsActive;
    ShowImage(links.AutoFlipButton, checkAutoFlipIsActive);
    if (links.uiManager) links.uiManager->SaveAutoFlip(checkAutoFlipIsActive);
}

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
    ui->StartWave();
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

void ButtonManager::SetRedrawAvailable(int count) {
    redrawAvailableCount = count < 0 ? 0 : count;
    ShowImage(links.RedrawButton, redrawCheckCount < redrawAvailableCount);
}

void ButtonManager::SetCheckAutoFlipIsActive(bool active) {
    checkAutoFlipIsActive = active;
    ShowImage(links.AutoFlipButton, active);
}

}  // namespace game
