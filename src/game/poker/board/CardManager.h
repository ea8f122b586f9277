#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"
#include "game/poker/CardAdapter.h"
#include "game/poker/CardChanger.h"
#include "game/poker/HandOdds.h"
#include "game/poker/board/EngineRandomSource.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;
class PokerBoardView;
class PokerEffectManager;
namespace pokerboard {
class CardChecker;
}

// The card facade: the deck and hand, drawing, exchange prices and evaluation of the hand on the
// board, and the relays from the card effects to the hub. Found by the name "CardManager".
class CardManager : public engine::Behaviour, public CardFacade {
public:
    static constexpr int HANDFUL = CardAdapter::HANDFUL;

    struct Links {
        GameManager* gameManager = nullptr;
        pokerboard::CardChecker* cardChecker = nullptr;
        PokerEffectManager* pokerEffectManager = nullptr;
        // The five image slots that show the hand's faces.
        std::array<engine::Node*, HANDFUL> cardImages{};
    };

    // Draws from the engine's seeded game generator.
    explicit CardManager(engine::Random& random);
    void SetLinks(const Links& links);
    // The board's interface, which shows the hand (set by the scene builder).
    void SetBoardView(PokerBoardView* view) { boardView = view; }

    void LateUpdate() override;

    // The hand flow.
    // Deals a fresh hand of five (only while the hub is ready to build) and turns it face up.
    void DeckInitialize();
    // Exchanges the card in slot cardOrder; the old card goes back to the deck.
    void ChangeCard(int cardOrder);
    // Returns the whole hand and draws five again, then turns them face up.
    void RedrawDeck();
    // Plays the hand: summons on the selected tile, then empties the hand back into the deck.
    void CheckDeck();
    // Evaluates the hand and shows its rank text and unit preview.
    void TempCheckDeck();
    // Makes the hand exactly these five deck cards (the old ones go back) and evaluates it as a
    // card turn would. Refuses unless a full hand is on the board and the cards are free or held.
    bool PlaceHand(const std::array<int, HANDFUL>& cardListOrders);

    int GetDeckResult() const override;
    int GetConvertDeckNum() const override;
    // Rank code of the hand now on the board; 0 without a full hand.
    int ConvertDeckNum() const;
    const std::vector<Card>& GetSortedCard() const;
    const std::vector<Card*>& GetMyDeck() const { return cardAdapter.GetMyDeck(); }
    const std::vector<Card>& GetCardList() const { return cardAdapter.GetCardList(); }
    const std::array<std::string, HANDFUL>& GetCardImages() const { return cardAdapter.GetCardImages(); }
    bool CardRemoveAndInsert(int myCardOrder, int cardListOrder);
    int GetDeckHandful() const { return HANDFUL; }
    // True while five real cards are on the board.
    bool HasFullHand() const;
    int GetGameMode() const;
    bool GetCheckPokerIsFirst() const;
    bool GetReadyToBuildTowerStatus() const;
    int GetConvertResultCardNum();

    // Exchange prices.
    void SetDiscountCost(int cost) override { cardChanger.SetDiscountCost(cost); }
    const std::array<int, HANDFUL>& GetRerollAmount() const { return cardChanger.GetRerollAmount(); }
    // Restored prices, shown on the exchange buttons at once.
    void SetRerollAmount(const std::array<int, HANDFUL>& prices);
    int GetRerollGold(int index) const { return cardChanger.GetRerollGold(index); }
    void PlusRerollGold(int index, int cost) { cardChanger.PlusRerollGold(index, cost); }
    void ResetRerollGold() { cardChanger.ResetRerollGold(); }
    bool GetAddictionCheck() const override;

    // Row 0 is the card-effect skin, row 1 the card-face skin; column 0 is the one in use.
    void SetCardSkinList(const std::array<std::array<int, 10>, 2>& skinList) override;
    // Called once, in the first frame after the card skins are set in which no wave runs: the
    // hand's look is known and a hand may come (set by the scene builder).
    void SetBeforeFirstHand(std::function<void()> hook) { beforeFirstHand = std::move(hook); }

    // Relays to the card effects.
    void PlayBorderAnimation();
    void StartSwitchAnim(int cardIndex);
    void StartFlipAnim(int cardIndex);
    void WholeFlipAnimation();
    void CardEffectSetActive(int cardIndex);
    void ThunderEffectSetAactive(bool check);
    void SetEffectRank(int cardLevel);

    // Relays to the hub.
    void PlaySound(const std::string& name);
    void PrintSymbol();
    void TempSaveData();
    void ShowPokerText(int result);
    void SetPreview(int result, int topNum);
    void SetIsFxukClear(bool check);
    void SwapCardSound(int skinValue);

    // The exchange odds of the hand as it was last evaluated (at a card turn); none without a hand.
    // Counted once per evaluation, never per frame.
    const HandOdds& GetHandOdds() const { return handOdds; }
    bool HasHandOdds() const { return hasHandOdds; }
    // Rises with every new count, so a view redraws only when it changed.
    int GetHandOddsVersion() const { return handOddsVersion; }

    CardAdapter& GetCardAdapter() { return cardAdapter; }
    CardChanger& GetCardChanger() { return cardChanger; }
    GameManager* GetGameManager() const { return links.gameManager; }

private:
    EngineRandomSource random;
    CardAdapter cardAdapter;
    CardChanger cardChanger;
    Links links;
    PokerBoardView* boardView = nullptr;
    std::function<void()> beforeFirstHand;
    bool looksSet = false;
    std::array<std::string, HANDFUL> shownImages;
    void CountHandOdds();
    void ClearHandOdds();
    HandOdds handOdds;
    bool hasHandOdds = false;
    int handOddsVersion = 0;
};

}  // namespace game
