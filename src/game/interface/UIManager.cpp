/*
 * Gives interface code one object to call and passes each request on to the game, card, button,
 * reinforce or poker text manager. Every forward checks its manager first: without it a command
 * does nothing and a query returns a fixed fallback. The reinforce manager can also be found
 * through the scene, while the load choice and localized strings have a second source when no game
 * manager is linked. PrintSymbol and ReadyToPoker do more than forward, since they combine the
 * card manager's hand with the poker text.
 */
#include "game/interface/UIManager.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/interface/ButtonManager.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerTextManager.h"
#include "game/upgrades/ReinforceManager.h"

namespace game {

// May be null, so callers test the result before using it.
CardManager* UIManager::Cards() const {
    return links.cardManager;
}

// A linked manager wins. Otherwise the scene is searched by name on each call and the result is
// not cached, so a manager that appears later is still found. Null means neither the link nor a
// node with that behaviour exists.
ReinforceManager* UIManager::Reinforce() const {
    if (links.reinforceManager) return links.reinforceManager;
    engine::Node* node = GetScene().Find("ReinforceManager");
    return node ? node->GetBehaviour<ReinforceManager>() : nullptr;
}

void UIManager::SetReinforceAmount(const std::array<int, 4>& amount) {
    if (ReinforceManager* r = Reinforce()) r->SetReinforceAmount(amount);
}
std::array<int, 4> UIManager::GetReinforceAmount() const {
    ReinforceManager* r = Reinforce();
    // Four -1 values report that no manager was found; the overload for a single index answers -1
    // in the same case.
    return r ? r->GetReinforceAmount() : std::array<int, 4>{-1, -1, -1, -1};
}
int UIManager::GetReinforceAmount(int index) const {
    ReinforceManager* r = Reinforce();
    return r ? r->GetReinforceAmount(index) : -1;
}
void UIManager::SetPerkDiscount(bool discount) {
    if (ReinforceManager* r = Reinforce()) r->SetPerkDiscount(discount);
}
void UIManager::SetReinforceCheck(bool check) {
    if (ReinforceManager* r = Reinforce()) r->SetReinforceCheck(check);
}
bool UIManager::GetReinforceCheck() const {
    ReinforceManager* r = Reinforce();
    // False covers both a cleared check and an absent manager, so callers cannot tell the two
    // apart.
    return r && r->GetReinforceCheck();
}
void UIManager::ReinforceMove(bool check) {
    if (ReinforceManager* r = Reinforce()) r->ReinforceMove(check);
}
void UIManager::StatReinforce(engine::Node& button) {
    if (ReinforceManager* r = Reinforce()) r->StatReinforce(button);
}
void UIManager::ButtonsCheckCost() {
    if (ReinforceManager* r = Reinforce()) r->ButtonsCheckCost();
}

void UIManager::SetCheckReinforceIsActive(bool active) {
    // Button requests are not queued: one made while no button manager is linked is lost and must
    // be repeated.
    if (links.buttonManager) links.buttonManager->SetCheckReinforceIsActive(active);
}
void UIManager::SetFoldButtonBlock(bool block) {
    if (links.buttonManager) links.buttonManager->SetFoldButtonBlock(block);
}
void UIManager::SetRedrawAvailable(int count) {
    if (links.buttonManager) links.buttonManager->SetRedrawAvailable(count);
}
void UIManager::SetDiscountCost(int cost) {
    if (links.buttonManager) links.buttonManager->SetDiscountCost(cost);
}
bool UIManager::GetCheckPokerIsActive() const {
    // Reads as inactive when no button manager is linked.
    return links.buttonManager && links.buttonManager->GetCheckPokerIsActive();
}
bool UIManager::GetCheckPokerIsFirst() const {
    return links.buttonManager && links.buttonManager->GetCheckPokerIsFirst();
}
void UIManager::ActiveBuildTowerButton(bool active) {
    if (links.buttonManager) links.buttonManager->BuildTowerButtonIsActive(active);
}
void UIManager::LoadPokerIsActive(bool active) {
    if (links.buttonManager) links.buttonManager->LoadPokerIsActive(active);
}
void UIManager::FoldButtonSetActive(bool active) {
    if (links.buttonManager) links.buttonManager->FoldButtonSetActive(active);
}
void UIManager::SetCheckAutoFlipIsActive(bool active) {
    if (links.buttonManager) links.buttonManager->SetCheckAutoFlipIsActive(active);
}
void UIManager::CloseReinforceBoard() {
    if (links.buttonManager) links.buttonManager->CloseReinforceBoard();
}

void UIManager::OffTowerPanel() {
    if (links.GM) links.GM->OffTowerPanel();
}

void UIManager::RefreshRerollButtons() {
    if (links.buttonManager) links.buttonManager->RefreshRerollButtons();
}

void UIManager::ShowPokerText(int result) {
    if (links.pokerTextManager) links.pokerTextManager->ShowText(result);
}
// Turns the hand into parallel suit and rank arrays for the poker text, where index i of both
// describes the card at position i.
void UIManager::PrintSymbol() {
    CardManager* cards = Cards();
    if (!links.pokerTextManager || !cards) return;
    // Every slot starts as suit -1 and rank 0, the state an unfilled one keeps. The list spells
    // out five values, so it has to change along with HANDFUL: any slot beyond the fifth would
    // start at suit 0.
    std::array<int, PokerTextManager::HANDFUL> suits{-1, -1, -1, -1, -1}, ranks{};
    const auto& hand = cards->GetMyDeck();
    // Bounded by both sizes: a hand of three cards fills slots 0 to 2 and leaves 3 and 4 at suit
    // -1, while cards beyond HANDFUL are ignored.
    for (int i = 0; i < PokerTextManager::HANDFUL && i < static_cast<int>(hand.size()); ++i) {
        // Skipping keeps the position, so a gap in the hand stays a gap and later cards do not
        // move up.
        if (!hand[i] || !hand[i]->IsRealCard()) continue;
        suits[i] = hand[i]->cardType;
        ranks[i] = hand[i]->cardNum;
    }
    links.pokerTextManager->PrintSymbol(suits, ranks);
}
void UIManager::PrintSymbolBlink(int cardOrder) {
    if (links.pokerTextManager) links.pokerTextManager->PrintSymbolBlink(cardOrder);
}
void UIManager::PokerTextSetActive(bool check) {
    if (links.pokerTextManager) links.pokerTextManager->PokerTextSetActive(check);
}
void UIManager::SetPreview(int result, int topNum) {
    if (links.pokerTextManager) links.pokerTextManager->SetPreview(result, topNum);
}
void UIManager::SetPreviewBlank() {
    if (links.pokerTextManager) links.pokerTextManager->SetPreviewBlank();
}
void UIManager::ReadyToPoker() {
    // The check runs first, so the symbols are read from the hand as the check leaves it.
    TempCheckDeck();
    PrintSymbol();
}

const std::vector<Card*>* UIManager::GetMyDeck() const {
    CardManager* cards = Cards();
    // Points at the card manager's own hand, not a copy, so the caller must not keep it beyond
    // that manager's life. Null means no card manager, which differs from an empty hand.
    return cards ? &cards->GetMyDeck() : nullptr;
}
int UIManager::GetCurrentGold() const {
    // Without a game manager the balance reads as 0.
    return links.GM ? links.GM->GetCurrentGold() : 0;
}
bool UIManager::SpendGold(int gold) {
    // True only when the game manager accepted the payment. Without one the answer is false, so a
    // caller that checks it grants nothing.
    return links.GM && links.GM->SpendGold(gold);
}
std::string UIManager::GetCurrentScene() const {
    return links.GM ? links.GM->GetCurrentScene() : std::string();
}
void UIManager::SaveData() {
    if (links.GM) links.GM->SaveData();
}
void UIManager::ReadyToSpawnTower() {
    if (links.GM) links.GM->ReadyToSpawnTower();
}
// The game is saved by the check control once the wave it starts is running (PlayHand).
void UIManager::CheckDeck() {
    if (CardManager* cards = Cards()) cards->CheckDeck();
}
void UIManager::TempCheckDeck() {
    if (CardManager* cards = Cards()) cards->TempCheckDeck();
}
void UIManager::RedrawDeck() {
    if (CardManager* cards = Cards()) cards->RedrawDeck();
}
void UIManager::DeckInitialize() {
    if (CardManager* cards = Cards()) cards->DeckInitialize();
}
void UIManager::ChangeCard(int cardOrder) {
    if (CardManager* cards = Cards()) cards->ChangeCard(cardOrder);
}
void UIManager::PlayBorderAnimation() {
    if (CardManager* cards = Cards()) cards->PlayBorderAnimation();
}
void UIManager::ResetRerollGold() {
    if (CardManager* cards = Cards()) cards->ResetRerollGold();
}
void UIManager::PlusRerollGold(int index, int cost) {
    if (CardManager* cards = Cards()) cards->PlusRerollGold(index, cost);
}
int UIManager::GetRerollGold(int index) const {
    CardManager* cards = Cards();
    // A cost of 0 is also the answer when no card manager is linked.
    return cards ? cards->GetRerollGold(index) : 0;
}
void UIManager::PlaySound(const std::string& name) {
    // Sounds go through the game manager, so interface code using this method is silent without
    // one.
    if (links.GM) links.GM->PlaySound(name);
}
void UIManager::StartSwitchAnim(int cardIndex) {
    if (CardManager* cards = Cards()) cards->StartSwitchAnim(cardIndex);
}
void UIManager::StartFlipAnim(int cardIndex) {
    if (CardManager* cards = Cards()) cards->StartFlipAnim(cardIndex);
}
void UIManager::CardEffectSetActive(int cardIndex) {
    if (CardManager* cards = Cards()) cards->CardEffectSetActive(cardIndex);
}
void UIManager::WholeFlipAnimation() {
    if (CardManager* cards = Cards()) cards->WholeFlipAnimation();
}
void UIManager::ThunderEffectSetAactive(bool check) {
    if (CardManager* cards = Cards()) cards->ThunderEffectSetAactive(check);
}
void UIManager::SaveAutoFlip(bool flipOn) {
    if (links.GM) links.GM->SaveAutoFlip(flipOn);
}
void UIManager::StartWave() {
    if (links.GM) links.GM->StartWave();
}
int UIManager::GetGameMode() const {
    // An absent game manager cannot be told from mode 0.
    return links.GM ? links.GM->GetGameMode() : 0;
}
bool UIManager::GetReadyToBuildTowerStatus() const {
    return links.GM && links.GM->GetReadyToBuildTowerStatus();
}
void UIManager::SetPokerGamePlaying() {
    // Writes the manager's field directly and only ever raises it; this class offers no call here
    // that lowers it.
    if (links.GM) links.GM->isPokerPlaying = true;
}
void UIManager::SetCurrentGold(int gold) {
    // The argument is passed on as an amount to spend, not as a new balance, and the result is
    // dropped. Callers that need to know whether the payment went through use SpendGold.
    if (links.GM) links.GM->SpendGold(gold);
}
void UIManager::SetLoadState(bool state) {
    if (links.GM)
        links.GM->ChooseLoad(state);
    else if (GameInfo* info = GameInfo::Instance())
        info->ChooseLoad(state);
}
void UIManager::SaveUserData() {
    if (links.GM) links.GM->SaveUserData();
}
void UIManager::SkipAlarm() {
    if (links.GM) links.GM->SkipAlarm();
}
void UIManager::UpdateAllText() {
    if (links.GM) links.GM->UpdateAllText();
}
void UIManager::ChangeCameraShake() {
    if (links.GM) links.GM->ChangeCameraShake();
}
bool UIManager::GetCameraShake() const {
    // Unlike the other yes-or-no queries, this one answers true without a game manager, so shaking
    // counts as on by default.
    return !links.GM || links.GM->GetCameraShake();
}
bool UIManager::GetCheckGameOver() const {
    return links.GM && links.GM->GetCheckGameOver();
}
std::string UIManager::UpdateString(const std::string& table, const std::string& key) const {
    // The game manager's lookup comes first, then the engine's string tables. With neither, the
    // key itself is returned, so a label shows its key instead of staying blank.
    if (links.GM) return links.GM->UpdateString(table, key);
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(table, key) : key;
}

}  // namespace game
