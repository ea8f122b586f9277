#pragma once

#include <array>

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

private:
    // Deck index of a card still in the deck, or -1 when none is left.
    int DrawIndex();

    CardAdapter& adapter;
    RandomSource& random;
    std::array<bool, HANDFUL> isSelect{};
};

}  // namespace game
