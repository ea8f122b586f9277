/*
 * Runs the poker hand on the board and links the card rules to the hub, the board view and the
 * card effects. A hand is dealt, changed or redrawn through the card changer, evaluated by
 * TempCheckDeck, and played by CheckDeck, which summons and empties it. Evaluation also counts the
 * exchange odds, and a version number tells views when these change. LateUpdate copies the hand's
 * images to the screen slots. The linked objects are optional: without one, its relays do nothing
 * and its getters return a default.
 */
#include "game/poker/board/CardManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/poker/CardText.h"
#include "game/poker/board/CardChecker.h"
#include "game/poker/board/PokerBoardView.h"
#include "game/poker/board/PokerEffectManager.h"

namespace game {

// The changer is built from the adapter and the random source, so both must stay declared before
// it in the class.
CardManager::CardManager(engine::Random& engineRandom) : random(engineRandom), cardChanger(cardAdapter, random) {
    // The three face looks, each in a folder of its own so that a game loads only the one in use.
    std::vector<std::string> simple, origin, dino;
    // By reference, because the image path is written into the deck's own card. The three lists
    // follow the deck order, so one index means the same card in each; the ace of spades gets
    // cards/face/AS.
    for (Card& card : cardAdapter.GetCardList()) {
        const std::string name = CardToString(card);
        card.cardImage = "cards/face/" + name;
        simple.push_back(card.cardImage);
        origin.push_back("cards/face_origin/" + name);
        dino.push_back("cards/face_dino/" + name);
    }
    cardAdapter.SetCardSkins(simple, origin, dino);
    auto log = [](std::string_view line) { engine::Log::Line(std::string(line)); };
    cardAdapter.SetLog(log);
    cardChanger.SetLog(log);
}

// Replaces the links as a whole, so a field left null in newLinks drops the earlier one.
void CardManager::SetLinks(const Links& newLinks) {
    links = newLinks;
}

void CardManager::LateUpdate() {
    // The exchange empties the hook before calling it, so it runs once even if the call leads back
    // here. Without a hub it keeps waiting.
    if (looksSet && beforeFirstHand && links.gameManager && !links.gameManager->GetGamePlaying())
        std::exchange(beforeFirstHand, nullptr)();
    // The face slots follow the hand's images; a slot without a card shows nothing.
    const auto& images = cardAdapter.GetCardImages();
    for (int i = 0; i < HANDFUL; ++i) {
        // Compares paths, so the resource lookup happens only when a slot's image changes. A
        // missing node is skipped before shownImages is updated and therefore still gets its image
        // once it is linked.
        if (!links.cardImages[i] || shownImages[i] == images[i]) continue;
        shownImages[i] = images[i];
        links.cardImages[i]->frame = images[i].empty() ? nullptr : GetEngine().resources.First(images[i]);
    }
}

// Guards the code that takes card ids: the size alone is not enough, as a slot can be null or hold
// a card that is not real.
bool CardManager::HasFullHand() const {
    const auto& hand = cardAdapter.GetMyDeck();
    if (hand.size() != HANDFUL) return false;
    for (const Card* card : hand)
        if (!card || !card->IsRealCard()) return false;
    return true;
}

void CardManager::DeckInitialize() {
    // Also false without a hub, so no hand is dealt then.
    if (!GetReadyToBuildTowerStatus()) return;
    // A hand left on the board goes back first, so no card can be lost out of the deck.
    cardAdapter.myDeckClear();
    cardChanger.IsChoiceInitialize();
    cardAdapter.GetCardImages().fill({});
    cardAdapter.DeckInitialize(HANDFUL);
    ClearHandOdds();
    cardChanger.DeckChange(HANDFUL, true);
    cardChanger.IsSelectInitialize();
    WholeFlipAnimation();
}

// Does not clear the odds; they describe the hand as last evaluated until TempCheckDeck counts
// again.
void CardManager::ChangeCard(int cardOrder) {
    cardChanger.CardChange(cardOrder, GetCheckPokerIsFirst());
}

void CardManager::RedrawDeck() {
    // The odds belong to the hand that is about to go back, so they are dropped before the draw.
    ClearHandOdds();
    cardChanger.IsChoiceInitialize();
    cardChanger.IsSelectInitialize();
    cardChanger.DeckChange(HANDFUL, true);
    cardChanger.IsSelectInitialize();
    WholeFlipAnimation();
}

void CardManager::CheckDeck() {
    GameManager* gm = links.gameManager;
    // A card still turning must not show a face or evaluate an emptied hand after the summon.
    if (links.pokerEffectManager) links.pokerEffectManager->StopCardAnimations();
    TileSlot* tile = gm ? gm->GetCurrentTile() : nullptr;
    // The summon needs a full hand, a checker, a hub and a selected tile. The rank and code are
    // read here, before the hand is emptied below; a royal flush passes rank 13 and code 98765.
    if (HasFullHand() && links.cardChecker) {
        const int rank = links.cardChecker->CheckDeck(HANDFUL);
        if (gm && tile) gm->SpawnTower(tile, rank, links.cardChecker->ConvertDeckNum());
    }
    // From here on the steps run even when nothing was summoned: the hand is emptied and the hub's
    // ready flag is dropped either way.
    cardAdapter.myDeckClear();
    cardAdapter.GetCardImages().fill({});
    cardChanger.IsSelectInitialize();
    cardChanger.IsChoiceInitialize();
    ClearHandOdds();
    if (gm) gm->ReadyToBuildTowerSetFalse();
}

void CardManager::TempCheckDeck() {
    if (links.cardChecker) links.cardChecker->TempCheckDeck();
    CountHandOdds();
}

void CardManager::CountHandOdds() {
    // Ids of missing cards cannot be evaluated, so a partial hand drops the old odds instead of
    // keeping outdated ones.
    if (!HasFullHand()) {
        ClearHandOdds();
        return;
    }
    std::array<CardId, HANDFUL> ids{};
    for (int i = 0; i < HANDFUL; ++i) ids[i] = cardAdapter.GetMyDeck()[i]->Id();
    std::array<bool, kCardIdCount> inDeck{};
    // A card with isChoice set cannot be drawn. The hand's own five are left out by
    // ComputeHandOdds whatever their flag says, so a full deck of 36 leaves 31.
    for (const Card& card : cardAdapter.GetCardList()) inDeck[card.Id()] = !card.isChoice;
    handOdds = ComputeHandOdds(ids, inDeck);
    hasHandOdds = true;
    ++handOddsVersion;
}

void CardManager::ClearHandOdds() {
    // Returning early keeps the version unchanged when there is nothing to clear, so views do not
    // redraw for it.
    if (!hasHandOdds) return;
    handOdds = {};
    hasHandOdds = false;
    ++handOddsVersion;
}

bool CardManager::PlaceHand(const std::array<int, HANDFUL>& cardListOrders) {
    // The full-hand test comes first, so without five real cards the changer is not asked at all.
    if (!HasFullHand() || !cardChanger.PlaceHand(cardListOrders)) return false;
    if (links.pokerEffectManager) {
        // Running animations are stopped before the reveal so that the two do not overlap. Without
        // an effect manager the hand is still placed and the result is true.
        links.pokerEffectManager->StopCardAnimations();
        links.pokerEffectManager->RevealHand();
    }
    return true;
}

// The fallback 0 is also the value of deckResult::Top, so it does not by itself tell that a
// checker is missing.
int CardManager::GetDeckResult() const {
    return links.cardChecker ? links.cardChecker->GetDeckResult() : 0;
}

int CardManager::GetConvertDeckNum() const {
    return links.cardChecker ? links.cardChecker->GetConvertDeckNum() : 0;
}

// The digits of a real code run from 1 (six) to 9 (ace), so 0 cannot be mistaken for a hand.
int CardManager::ConvertDeckNum() const {
    return links.cardChecker && HasFullHand() ? links.cardChecker->ConvertDeckNum() : 0;
}

const std::vector<Card>& CardManager::GetSortedCard() const {
    // The function returns a reference, so the empty fallback is static to outlive the call.
    static const std::vector<Card> none;
    return links.cardChecker ? links.cardChecker->GetSortedCard() : none;
}

bool CardManager::CardRemoveAndInsert(int myCardOrder, int cardListOrder) {
    return cardAdapter.CardRemoveAndInsert(myCardOrder, cardListOrder);
}

int CardManager::GetGameMode() const {
    return links.gameManager ? links.gameManager->GetGameMode() : 0;
}

bool CardManager::GetCheckPokerIsFirst() const {
    // Without the board's flag a change is an exchange: the replaced card goes back to the deck.
    return boardView && boardView->GetCheckPokerIsFirst();
}

bool CardManager::GetReadyToBuildTowerStatus() const {
    return links.gameManager && links.gameManager->GetReadyToBuildTowerStatus();
}

// Not a plain getter: CheckDeck evaluates the hand again and shows its rank text. By the
// HandEvaluator rules, one pair with code 98874 gives 8 + 5 = 13, the king.
int CardManager::GetConvertResultCardNum() {
    if (!links.cardChecker || !HasFullHand()) return 0;
    const int rank = links.cardChecker->CheckDeck(HANDFUL);
    return pokerboard::CardChecker::ConvertResultCardNum(rank, links.cardChecker->ConvertDeckNum());
}

void CardManager::SetRerollAmount(const std::array<int, HANDFUL>& prices) {
    cardChanger.SetRerollAmount(prices);
    if (boardView) boardView->RefreshRerollButtons();
}

bool CardManager::GetAddictionCheck() const {
    return cardChanger.GetAddictionCheck(GetGameMode());
}

void CardManager::SetCardSkinList(const std::array<std::array<int, 10>, 2>& skinList) {
    if (links.pokerEffectManager) links.pokerEffectManager->SwapCardSkin(skinList[0][0]);
    cardAdapter.ChangeCardSkin(skinList[1][0]);
    // Set last, once both skins are applied, because it lets LateUpdate call the hook that waits
    // for the hand's look.
    looksSet = true;
}

void CardManager::PlayBorderAnimation() {
    if (links.pokerEffectManager) links.pokerEffectManager->PlayBorderAnimation();
}
void CardManager::StartSwitchAnim(int cardIndex) {
    if (links.pokerEffectManager) links.pokerEffectManager->StartSwitchAnimation(cardIndex);
}
void CardManager::StartFlipAnim(int cardIndex) {
    if (links.pokerEffectManager) links.pokerEffectManager->StartFlipAnimation(cardIndex);
}
void CardManager::WholeFlipAnimation() {
    if (links.pokerEffectManager) links.pokerEffectManager->WholeFlipAnimation();
}
void CardManager::CardEffectSetActive(int cardIndex) {
    if (links.pokerEffectManager) links.pokerEffectManager->CardEffectSetActive(cardIndex);
}
void CardManager::ThunderEffectSetAactive(bool check) {
    if (links.pokerEffectManager) links.pokerEffectManager->ThunderEffectSetAactive(check);
}
void CardManager::SetEffectRank(int cardLevel) {
    if (links.pokerEffectManager) links.pokerEffectManager->SetEffectRank(cardLevel);
}

void CardManager::PlaySound(const std::string& name) {
    if (links.gameManager) links.gameManager->PlaySound(name);
}
// Goes to the board view, not the hub, so it depends on SetBoardView rather than SetLinks.
void CardManager::PrintSymbol() {
    if (boardView) boardView->PrintSymbol();
}
void CardManager::TempSaveData() {
    if (links.gameManager) links.gameManager->TempSaveData();
}
// CardChecker's rank text callback ends here, so evaluating a hand can reach the view without a
// direct call from this class.
void CardManager::ShowPokerText(int result) {
    if (boardView) boardView->ShowPokerText(result);
}
void CardManager::SetPreview(int result, int topNum) {
    if (boardView) boardView->SetPreview(result, topNum);
}
void CardManager::SetIsFxukClear(bool check) {
    if (links.gameManager) links.gameManager->SetIsFxukClear(check);
}
void CardManager::SwapCardSound(int skinValue) {
    if (links.gameManager) links.gameManager->SwapCardSound(skinValue);
}

}  // namespace game
