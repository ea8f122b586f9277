/*
 * Counts how many drawable cards would raise the hand's strength in each slot, by evaluating the
 * hand again for each replacement.
 */
#include "game/poker/HandOdds.h"

#include "game/poker/DeckResult.h"
#include "game/poker/HandEvaluator.h"

namespace game {

double HandOdds::Chance(int slot) const {
    if (slot < 0 || slot >= HANDFUL || deckCards <= 0) return 0.0;
    return static_cast<double>(better[slot]) / deckCards;
}

// Rank values start at 0, so -1 puts JTop (1) below Top (0), and going from jack-high to
// queen-high counts as an improvement.
int HandStrength(int result) {
    return result == static_cast<int>(deckResult::JTop) ? -1 : result;
}

HandOdds ComputeHandOdds(const std::array<CardId, HandOdds::HANDFUL>& hand,
                         const std::array<bool, kCardIdCount>& inDeck) {
    HandOdds odds;
    HandEvaluator::Ids ids{};
    for (int i = 0; i < HandOdds::HANDFUL; ++i) ids[i] = hand[i];
    const int now = HandStrength(HandEvaluator::Evaluate(ids).result);
    std::array<bool, kCardIdCount> held{};
    for (CardId id : hand) held[id] = true;
    for (int id = 0; id < kCardIdCount; ++id) {
        if (!inDeck[id] || held[id]) continue;
        ++odds.deckCards;
        for (int slot = 0; slot < HandOdds::HANDFUL; ++slot) {
            // A fresh copy for each slot, so that just one card differs from the real hand.
            HandEvaluator::Ids tried = ids;
            tried[slot] = static_cast<CardId>(id);
            if (HandStrength(HandEvaluator::Evaluate(tried).result) > now) ++odds.better[slot];
        }
    }
    // A later slot must have strictly more, so a tie keeps the lower slot: counts 3, 8, 8, 0, 0
    // give 1.
    for (int slot = 0; slot < HandOdds::HANDFUL; ++slot)
        if (odds.better[slot] > 0 && (odds.best < 0 || odds.better[slot] > odds.better[odds.best])) odds.best = slot;
    return odds;
}

}  // namespace game
