#include "game/poker/HandEvaluator.h"

#include <cstdint>

#include "game/poker/DeckResult.h"

namespace game {

namespace {

using Ranks = HandEvaluator::Ranks;
constexpr int HANDFUL = HandEvaluator::HANDFUL;

constexpr int kAce = static_cast<int>(cardNum::ACE);
constexpr int kJack = static_cast<int>(cardNum::JACK);
constexpr int kNine = static_cast<int>(cardNum::NINE);
constexpr int kDigitOffset = 5;

constexpr int Rank(deckResult result) {
    return static_cast<int>(result);
}

// The hand-rank rules, written out as the game states them. The sorted ranks (highest first) and
// whether all suits agree are all they look at.
constexpr int RankOf(const Ranks& r, bool flush) {
    int run = 0;
    for (int i = 1; i < HANDFUL; ++i) {
        run += r[i - 1] == r[i] + 1 ? 1 : 0;
    }
    const bool straight = run == 4;
    const bool aceHighStraight = straight && r[0] == kAce;
    const bool backStraight = run == 3 && r[0] == kAce && r[1] == kNine;

    // The ranks are sorted, so equal ranks sit next to each other.
    bool four = false;
    bool three = false;
    int pairs = 0;
    for (int start = 0; start < HANDFUL;) {
        int end = start + 1;
        while (end < HANDFUL && r[end] == r[start]) {
            ++end;
        }
        const int count = end - start;
        four = four || count == 4;
        three = three || count == 3;
        pairs += count == 2 ? 1 : 0;
        start = end;
    }

    if (flush && aceHighStraight) return Rank(deckResult::RoyalFlush);
    if (flush && backStraight) return Rank(deckResult::BackStraightFlush);
    if (flush && straight) return Rank(deckResult::StraightFlush);
    if (four) return Rank(deckResult::FourCard);
    if (flush) return Rank(deckResult::Flush);
    if (backStraight) return Rank(deckResult::BackStraight);
    if (aceHighStraight) return Rank(deckResult::Mountain);
    if (straight) return Rank(deckResult::Straight);
    if (three && pairs == 1) return Rank(deckResult::FullHouse);
    if (three) return Rank(deckResult::Triple);
    if (pairs == 1) return Rank(deckResult::OnePair);
    if (pairs == 2) return Rank(deckResult::TwoPair);
    if (r[0] == kJack) return Rank(deckResult::JTop);
    return Rank(deckResult::Top);
}

constexpr int CodeOf(const Ranks& r) {
    int code = 0;
    for (int i = 0; i < HANDFUL; ++i) {
        code = code * 10 + (r[i] - kDigitOffset);
    }
    return code;
}

constexpr int CardNumberOf(int resultIndex, int resultNum) {
    std::array<int, HANDFUL> d{};
    int rest = resultNum;
    for (int i = HANDFUL - 1; i >= 0; --i) {
        d[i] = rest % 10;
        rest /= 10;
    }

    switch (static_cast<deckResult>(resultIndex)) {
        case deckResult::Top:
        case deckResult::Straight:
        case deckResult::Flush:
        case deckResult::StraightFlush:
            return d[0] + kDigitOffset;
        case deckResult::JTop:
            return kJack;
        case deckResult::OnePair:
            for (int i = 0; i < HANDFUL - 1; ++i) {
                if (d[i] == d[i + 1]) {
                    return d[i] + kDigitOffset;
                }
            }
            return d[4] + kDigitOffset;
        case deckResult::TwoPair:
            // In a sorted two-pair hand the second card always belongs to the higher pair.
            return d[1] + kDigitOffset;
        case deckResult::Triple:
        case deckResult::FullHouse:
        case deckResult::FourCard:
            // The middle card always belongs to the three or four of a kind.
            return d[2] + kDigitOffset;
        case deckResult::BackStraight:
        case deckResult::Mountain:
        case deckResult::BackStraightFlush:
        case deckResult::RoyalFlush:
            return kAce;
        default:
            return kDigitOffset;
    }
}

// --- A faster route to the same answers ---------------------------------------------------------
//
// Evaluating every hand of the deck has to fit a tight budget. Apart from the flush, the answer
// depends only on which ranks the hand holds and how often, so each rank gets a weight, and the
// weights are chosen so that any five ranks (no rank more than four times) add up to a sum of their
// own. A table from that sum to the hand rank (with and without a flush), the rank code and the
// card number is filled at compile time by running the rules over every sorted rank combination;
// the build fails if two combinations ever share a sum. No sorting is needed.

// Six first. Each weight is the smallest above the one before that keeps the sums apart.
constexpr std::array<int, kRanksPerSuit> kRankWeights = {0, 1, 5, 22, 94, 312, 992, 2422, 5624};
using namespace handtable;
// The largest sum is four aces and a king.
static_assert(kSumCount == 4 * kRankWeights[kRanksPerSuit - 1] + kRankWeights[kRanksPerSuit - 2] + 1);

using SumTable = std::array<std::uint32_t, kSumCount>;

constexpr SumTable BuildSumTable() {
    SumTable table;
    std::array<bool, kSumCount> used{};
    Ranks r{};
    for (r[0] = kAce; r[0] >= kLowestRank; --r[0])
        for (r[1] = r[0]; r[1] >= kLowestRank; --r[1])
            for (r[2] = r[1]; r[2] >= kLowestRank; --r[2])
                for (r[3] = r[2]; r[3] >= kLowestRank; --r[3])
                    for (r[4] = r[3]; r[4] >= kLowestRank; --r[4]) {
                        if (r[0] == r[4]) {
                            continue;  // five of a rank: the deck has four of each
                        }
                        int sum = 0;
                        for (int rank : r) {
                            sum += kRankWeights[rank - kLowestRank];
                        }
                        if (used[sum]) {
                            throw "two rank combinations share a weight sum";
                        }
                        used[sum] = true;
                        const int code = CodeOf(r);
                        const int result = RankOf(r, false);
                        // One suit holds each rank once, so only five different ranks can agree in suit.
                        const bool distinct = r[0] != r[1] && r[1] != r[2] && r[2] != r[3] && r[3] != r[4];
                        const int flushResult = distinct ? RankOf(r, true) : result;
                        const int number = CardNumberOf(result, code);
                        if (CardNumberOf(flushResult, code) != number) {
                            throw "the card number must not depend on the suits";
                        }
                        table[sum] = static_cast<std::uint32_t>(code) |
                                     static_cast<std::uint32_t>(number) << kNumberShift |
                                     static_cast<std::uint32_t>(result) << kResultShift |
                                     static_cast<std::uint32_t>(flushResult) << kFlushResultShift;
                    }
    return table;
}

static_assert(kSumCount <= (1 << kSuitShift));

constexpr std::array<std::uint32_t, kCardIdCount> BuildCardValues() {
    std::array<std::uint32_t, kCardIdCount> values{};
    for (int id = 0; id < kCardIdCount; ++id) {
        const auto card = static_cast<CardId>(id);
        values[id] = static_cast<std::uint32_t>(kRankWeights[RankOfId(card) - kLowestRank]) |
                     1u << (kSuitShift + SuitOfId(card));
    }
    return values;
}

Ranks RanksOf(const HandEvaluator::Hand& hand) {
    Ranks ranks{};
    for (int i = 0; i < HANDFUL; ++i) {
        ranks[i] = hand[i]->cardNum;
    }
    return ranks;
}

}  // namespace

void HandEvaluator::SortHand(Hand& hand) {
    // Insertion sort: stable, and the quickest for five elements.
    for (int i = 1; i < HANDFUL; ++i) {
        const Card* card = hand[i];
        int j = i;
        while (j > 0 && hand[j - 1]->cardNum < card->cardNum) {
            hand[j] = hand[j - 1];
            --j;
        }
        hand[j] = card;
    }
}

int HandEvaluator::ComputeResult(const Ranks& sortedRanks, bool flush) {
    return RankOf(sortedRanks, flush);
}

int HandEvaluator::ComputeResult(const Hand& sortedHand) {
    return RankOf(RanksOf(sortedHand), IsFlush(sortedHand));
}

int HandEvaluator::ConvertDeckNum(const Ranks& sortedRanks) {
    return CodeOf(sortedRanks);
}

int HandEvaluator::ConvertDeckNum(const Hand& sortedHand) {
    return CodeOf(RanksOf(sortedHand));
}

int HandEvaluator::ConvertResultCardNum(int resultIndex, int resultNum) {
    return CardNumberOf(resultIndex, resultNum);
}

bool HandEvaluator::IsFlush(const Hand& hand) {
    // One test for all four, so the answer costs no branch.
    const int suit = hand[0]->cardType;
    return ((hand[1]->cardType ^ suit) | (hand[2]->cardType ^ suit) | (hand[3]->cardType ^ suit) |
            (hand[4]->cardType ^ suit)) == 0;
}

HandEvaluation HandEvaluator::Evaluate(const Hand& hand) {
    return Evaluate(Ids{hand[0]->Id(), hand[1]->Id(), hand[2]->Id(), hand[3]->Id(), hand[4]->Id()});
}

namespace handtable {
extern const std::array<std::uint32_t, kSumCount> kSumEntries = BuildSumTable();
extern const std::array<std::uint32_t, kCardIdCount> kCardValues = BuildCardValues();
}  // namespace handtable

}  // namespace game
