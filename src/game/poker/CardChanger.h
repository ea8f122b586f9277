#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/RandomSource.h"

namespace game {

// Draws cards from the deck into hand slots.
class CardChanger {
public:
    static constexpr int HANDFUL = CardAdapter::HANDFUL;

    CardChanger(CardAdapter& adapter, RandomSource& random);

    // Draws a new card into slot cardOrder. firstDraw is the board's first-draw flag: true for a
    // deal or a whole-hand redraw (nothing goes back to the deck here), false for the exchange of
    // one card (the old card goes back, but only after the new one is taken, so it cannot come
    // straight back). A kept slot is left alone. Returns whether a new card was drawn.
    bool CardChange(int cardOrder, bool firstDraw);
    // Deck index of the card now in slot cardOrder, by identity; -1 for the placeholder.
    int FindPreviousCard(int cardOrder) const;
    // Draws into slots 0 to deckSize - 1.
    void DeckChange(int deckSize, bool firstDraw);
    void IsSelectInitialize();
    // Puts every card back into the deck.
    void IsChoiceInitialize();

    // A slot whose flag is set is kept: it is never redrawn.
    bool GetIsSelect(int cardOrder) const;
    void SetIsSelect(int cardOrder, bool keep);

    // Makes the hand exactly the five given deck cards, in slot order: the cards held before go
    // back to the deck. Refuses (and changes nothing) unless the indices are valid and distinct and
    // each card is either in the deck or in this hand. For test set-ups and the automation driver.
    bool PlaceHand(const std::array<int, HANDFUL>& cardListOrders);

    // Exchange prices. Each slot's next exchange costs rerollGold[slot]; the prices run 0,
    // 10 - discount, 20 - discount ... and start again at 0 with every hand.
    static constexpr int kRerollCost = 10;
    static constexpr int kMaxRerollCount = 5;
    // Exchanges per slot and hand in a game mode: 5, and 3 from mode 4 on.
    static int MaxRerollCount(int gameMode);
    // The price at which a slot is exhausted: maxRerollCount x rerollCost - discount.
    static int RerollCap(int maxRerollCount, int rerollCost, int discount);
    // The price after one more exchange: 0 becomes rerollCost - discount, others rise by rerollCost.
    static int NextRerollGold(int price, int discount, int rerollCost = kRerollCost);

    void ResetRerollGold();
    void PlusRerollGold(int index, int cost);
    int GetRerollGold(int index) const;
    const std::array<int, HANDFUL>& GetRerollAmount() const { return rerollGold; }
    // Copies five prices in (a restored game), logging "cardChanger" with each slot and price.
    void SetRerollAmount(const std::array<int, HANDFUL>& prices);
    // True when every slot has been exchanged as often as the game mode allows.
    bool GetAddictionCheck(int gameMode) const;
    void SetDiscountCost(int cost) { discount = cost; }
    int GetDiscountCost() const { return discount; }
    void SetLog(std::function<void(std::string_view)> sink) { log = std::move(sink); }

    // A prepared deck: the next draws take these deck cards in this order (each one that is still
    // in the deck), and random draws follow once they are used up. For a scripted hand.
    void SetPreparedDraws(std::vector<int> cardListOrders) { preparedDraws = std::move(cardListOrders); }
    size_t PreparedDrawsLeft() const { return preparedDraws.size(); }

private:
    // Deck index of a card still in the deck, or -1 when none is left.
    int DrawIndex();

    CardAdapter& adapter;
    RandomSource& random;
    std::array<bool, HANDFUL> isSelect{};
    std::array<int, HANDFUL> rerollGold{};
    int discount = 0;
    std::vector<int> preparedDraws;
    std::function<void(std::string_view)> log;
};

}  // namespace game
