#pragma once

#include <array>

#include "game/poker/Card.h"

namespace game {

// How an exchange can pay off: for each hand slot, how many of the cards left in the deck would
// give the hand a better rank if drawn into that slot, and which single exchange is likeliest to.
struct HandOdds {
    static constexpr int HANDFUL = 5;

    std::array<int, HANDFUL> better{};  // cards that improve the hand, per slot
    int deckCards = 0;                  // cards an exchange can draw
    int best = -1;                      // the slot with the most improving cards; -1 when none has any

    // The chance, 0 to 1, that exchanging the card in slot gives a better rank.
    double Chance(int slot) const;
    bool operator==(const HandOdds&) const = default;
};

// Strength order of the hand ranks: the rank value, except that a jack-high hand is the weakest of
// all (a non-straight no-pair hand with a jack on top is below every queen-, king- or ace-high one).
int HandStrength(int result);

// Every card that an exchange could draw (inDeck true) is tried in every slot of the hand; the
// hand's own cards are never drawn. 155 evaluations for a full deck, so it is cheap, but it still
// belongs where the hand changes, not in every frame.
HandOdds ComputeHandOdds(const std::array<CardId, HandOdds::HANDFUL>& hand,
                         const std::array<bool, kCardIdCount>& inDeck);

}  // namespace game
