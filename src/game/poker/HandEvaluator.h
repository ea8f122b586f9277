#pragma once

#include <array>
#include <cstdint>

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

// The tables behind Evaluate by id, which is inline so that loops over many hands keep it in
// registers. Entry layout: rank code in bits 0-16, card number 17-20, hand rank 21-24, hand rank
// when the suits agree 25-28. A card value: its rank's weight in the low half, its suit as one bit
// of the high half; the low halves of five cards add up to the entry's index.
namespace handtable {
constexpr int kSumCount = 24919;
constexpr int kNumberShift = 17;
constexpr int kResultShift = 21;
constexpr int kFlushResultShift = 25;
constexpr int kSuitShift = 16;
constexpr std::uint32_t kCodeMask = (1u << kNumberShift) - 1;
constexpr std::uint32_t kNibble = 0xFu;
extern const std::array<std::uint32_t, kSumCount> kSumEntries;
extern const std::array<std::uint32_t, kCardIdCount> kCardValues;
}  // namespace handtable

inline HandEvaluation HandEvaluator::Evaluate(const Ids& ids) {
    using namespace handtable;
    const std::uint32_t v0 = kCardValues[ids[0]], v1 = kCardValues[ids[1]], v2 = kCardValues[ids[2]],
                        v3 = kCardValues[ids[3]], v4 = kCardValues[ids[4]];
    const std::uint32_t sum = (v0 + v1 + v2 + v3 + v4) & ((1u << kSuitShift) - 1);
    // All five share their suit bit exactly when the suits agree.
    const bool flush = (v0 & v1 & v2 & v3 & v4) >> kSuitShift != 0;
    const std::uint32_t entry = kSumEntries[sum];
    const int result = static_cast<int>((entry >> (flush ? kFlushResultShift : kResultShift)) & kNibble);
    return {result, static_cast<int>(entry & kCodeMask), static_cast<int>((entry >> kNumberShift) & kNibble)};
}

}  // namespace game
