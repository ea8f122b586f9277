#pragma once

#include <array>

#include "game/poker/Card.h"

namespace game {

// What a five-card hand is worth: its hand rank (a game::deckResult value, also the unit index),
// its rank code (one digit per card, rank minus 5, highest card first) and its card number.
struct HandEvaluation {
    int result = 0;
    int code = 0;
    int cardNumber = 0;

    bool operator==(const HandEvaluation&) const = default;
};

// The rules that turn five cards into a hand rank, a rank code and a card number. Pure functions
// over cards the caller owns; the hand's on-screen checker builds on them.
class HandEvaluator {
public:
    static constexpr int HANDFUL = 5;
    using Hand = std::array<const Card*, HANDFUL>;
    using Ranks = std::array<int, HANDFUL>;
    using Ids = std::array<CardId, HANDFUL>;

    // Highest rank first; cards of equal rank keep their slot order.
    static void SortHand(Hand& hand);

    // Rank of a sorted hand. Only the ranks (highest first) and whether all suits agree matter.
    static int ComputeResult(const Ranks& sortedRanks, bool flush);
    static int ComputeResult(const Hand& sortedHand);

    // Rank code of a sorted hand: ace, king, queen, jack, ten gives 98765.
    static int ConvertDeckNum(const Ranks& sortedRanks);
    static int ConvertDeckNum(const Hand& sortedHand);

    // The rank of the card that characterises the hand (6 to 14), from its hand rank and rank
    // code; 5 for a hand rank outside 0 to 13.
    static int ConvertResultCardNum(int resultIndex, int resultNum);

    static bool IsFlush(const Hand& hand);

    // The whole evaluation of five cards given in any order: the same answers as SortHand followed
    // by ComputeResult, ConvertDeckNum and ConvertResultCardNum, by a quicker route.
    // Only real cards can be evaluated.
    static HandEvaluation Evaluate(const Hand& hand);
    // The same for five real cards given by id; the quickest route.
    static HandEvaluation Evaluate(const Ids& ids);
};

}  // namespace game
