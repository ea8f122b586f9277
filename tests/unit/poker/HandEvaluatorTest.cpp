/*
 * Tests HandEvaluator on chosen hands and then on all 376992 hands of the 36-card deck. An
 * evaluation has three parts: the rank, a five-digit code of the sorted ranks, and a card number
 * derived from both. Chosen hands carry expected values worked out by hand. The full run compares
 * Evaluate with the route through SortHand, ComputeResult and ConvertDeckNum, checks code and
 * number against plain rank counts, and finally matches the tallies per rank with
 * CountsByRankMultiset, which never calls the evaluator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "TestCards.h"
#include "game/poker/CardAdapter.h"
#include "game/poker/DeckResult.h"
#include "game/poker/HandEvaluator.h"

namespace game {
namespace {

using test::Cards;
using test::HandOf;

// One hand with its expected evaluation. The cards may stand in any order, since Evaluate takes
// them unsorted; the text also becomes part of the test's name.
struct HandCase {
    const char* cards;
    deckResult result;
    int code;
    int cardNumber;
};

// GoogleTest finds this by its name and argument type and prints the cards on failure instead of
// the bytes of the struct.
void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.cards;
}

// Test names may not contain spaces, and they must be unique within a suite, so a hand text can
// appear only once in each list below.
std::string CaseName(const ::testing::TestParamInfo<HandCase>& info) {
    std::string name = info.param.cards;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

class HandRankTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandRankTest, RankCodeAndCardNumber) {
    const HandCase& c = GetParam();
    // A hand consists of pointers to cards, so the cards are kept in a named local that outlives
    // the evaluation.
    const std::array<Card, 5> cards = Cards(c.cards);
    const HandEvaluation evaluation = HandEvaluator::Evaluate(HandOf(cards));
    // Compares names so that a failure reads as words; the std::string makes it a comparison of
    // text, not of pointers.
    EXPECT_EQ(DeckResultName(evaluation.result), std::string(DeckResultName(static_cast<int>(c.result))));
    EXPECT_EQ(evaluation.code, c.code);
    EXPECT_EQ(evaluation.cardNumber, c.cardNumber);
}

// Expected values worked out by hand from the rules: code digits are rank - 5, highest first.
INSTANTIATE_TEST_SUITE_P(Straights, HandRankTest,
                         ::testing::Values(HandCase{"AS KS QS JS TS", deckResult::RoyalFlush, 98765, 14},
                                           HandCase{"TH JH AH QH KH", deckResult::RoyalFlush, 98765, 14},
                                           HandCase{"AH 9H 8H 7H 6H", deckResult::BackStraightFlush, 94321, 14},
                                           HandCase{"KC QC JC TC 9C", deckResult::StraightFlush, 87654, 13},
                                           HandCase{"6D 7D 8D 9D TD", deckResult::StraightFlush, 54321, 10},
                                           HandCase{"AS 9H 8D 7C 6S", deckResult::BackStraight, 94321, 14},
                                           HandCase{"AS KH QD JC TS", deckResult::Mountain, 98765, 14},
                                           HandCase{"TS 9H 8D 7C 6S", deckResult::Straight, 54321, 10},
                                           HandCase{"9S KH JD QC TS", deckResult::Straight, 87654, 13},
                                           // An ace over a four-card run is no straight of any kind.
                                           HandCase{"AS 6H 7D 8C TS", deckResult::Top, 95321, 14},
                                           HandCase{"AS TH 9D 8C 7S", deckResult::Top, 95432, 14},
                                           HandCase{"AS KH QD JC 9S", deckResult::Top, 98764, 14},
                                           HandCase{"KS QH JD TC 8S", deckResult::Top, 87653, 13}),
                         CaseName);

// Includes near misses of the straight flushes: A K Q J 9 and A T 9 8 7 in one suit are plain
// flushes.
INSTANTIATE_TEST_SUITE_P(Flushes, HandRankTest,
                         ::testing::Values(HandCase{"AD QD 9D 8D 6D", deckResult::Flush, 97431, 14},
                                           HandCase{"AS KS QS JS 9S", deckResult::Flush, 98764, 14},
                                           HandCase{"AS TS 9S 8S 7S", deckResult::Flush, 95432, 14},
                                           // A jack-high flush is a flush, not a jack high card.
                                           HandCase{"JD 9D 8D 7D 6D", deckResult::Flush, 64321, 11}),
                         CaseName);

// The code follows rank order, not the size of the groups. Four sixes with an ace give 91111, so
// the leading digit belongs to the ace while the card number is 6. A full house likewise takes the
// number of its triple: 77333 gives 8, not 12.
INSTANTIATE_TEST_SUITE_P(SameRanks, HandRankTest,
                         ::testing::Values(HandCase{"7S 7H 7D 7C KS", deckResult::FourCard, 82222, 7},
                                           HandCase{"AS 6H AD AC AH", deckResult::FourCard, 99991, 14},
                                           HandCase{"6S 6H AS 6D 6C", deckResult::FourCard, 91111, 6},
                                           HandCase{"QS QH QD 8C 8S", deckResult::FullHouse, 77733, 12},
                                           HandCase{"8S QH 8D QC 8H", deckResult::FullHouse, 77333, 8},
                                           HandCase{"9S 9H 9D KC 6S", deckResult::Triple, 84441, 9},
                                           HandCase{"6D AS 6C KH 6S", deckResult::Triple, 98111, 6},
                                           HandCase{"AS AH AD 7C 6S", deckResult::Triple, 99921, 14},
                                           HandCase{"AS KH KD 7C 7S", deckResult::TwoPair, 98822, 13},
                                           HandCase{"6D 7S AS 6C 7H", deckResult::TwoPair, 92211, 7},
                                           HandCase{"7S KS 9D 7C KH", deckResult::TwoPair, 88422, 13},
                                           HandCase{"JS JH 9D 8C 6S", deckResult::OnePair, 66431, 11},
                                           HandCase{"6C AS KH QD 6S", deckResult::OnePair, 98711, 6},
                                           HandCase{"AS KH 8D 8C 6S", deckResult::OnePair, 98331, 8},
                                           HandCase{"AS 9H 8D 7C 7S", deckResult::OnePair, 94322, 7}),
                         CaseName);

// Jack high is the lowest high card there is, because five different ranks up to ten can only be 6
// to 10, a straight. Hands led by a queen or better fall under Top.
INSTANTIATE_TEST_SUITE_P(HighCards, HandRankTest,
                         ::testing::Values(HandCase{"JS 9H 8D 7C 6S", deckResult::JTop, 64321, 11},
                                           HandCase{"JS TH 9D 8C 6S", deckResult::JTop, 65431, 11},
                                           HandCase{"AS KH 9D 7C 6S", deckResult::Top, 98421, 14},
                                           HandCase{"QS JH TD 9C 7S", deckResult::Top, 76542, 12}),
                         CaseName);

// Direct input for the conversion; rank and code need not fit the same hand, which lets the table
// reach odd combinations.
struct CardNumCase {
    int resultIndex;
    int resultNum;
    int cardNumber;
};

TEST(ConvertResultCardNum, FollowsTheHandRankTable) {
    // A digit turns back into a rank by adding 5. For rank 3, code 92211 has its first pair at
    // digit 2, so 7; for rank 2, code 98765 has no pair, so the last digit gives 5 + 5 = 10. Ranks
    // 7, 8, 12 and 13 yield the ace whatever the code is, and a rank outside 0 to 13 yields 5.
    const CardNumCase cases[] = {
        {0, 98421, 14},
        {5, 54321, 10},
        {9, 64321, 11},
        {11, 87654, 13},
        {1, 98765, 11},  // a jack high card is
                         // always 11, whatever the
                         // code says
        {2, 98711, 6},
        {2, 66431, 11},
        {2, 98765, 10},  // no pair in the code: the lowest card
        {3, 92211, 7},
        {3, 88422, 13},
        {4, 98111, 6},
        {6, 77333, 8},
        {10, 82222, 7},
        {7, 12345, 14},
        {8, 12345, 14},
        {12, 12345, 14},
        {13, 12345, 14},
        {-1, 98765, 5},
        {14, 98765, 5},
        {99, 98765, 5},
    };
    for (const CardNumCase& c : cases) {
        EXPECT_EQ(HandEvaluator::ConvertResultCardNum(c.resultIndex, c.resultNum), c.cardNumber)
            << "rank " << c.resultIndex << ", code " << c.resultNum;
    }
}

TEST(DeckResult, NamesAndLabelsFollowTheRankOrder) {
    EXPECT_STREQ(DeckResultName(0), "Top");
    EXPECT_STREQ(DeckResultName(7), "BackStraight");
    EXPECT_STREQ(DeckResultName(8), "Mountain");
    EXPECT_STREQ(DeckResultName(13), "RoyalFlush");
    EXPECT_STREQ(DeckResultLabel(1), "J High Card");
    EXPECT_STREQ(DeckResultLabel(3), "Two Pairs");
    EXPECT_STREQ(DeckResultLabel(13), "Royal Straight Flush");
    // Outside 0 to 13 the answer is an empty text, not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(DeckResultName(14), "");
    EXPECT_STREQ(DeckResultLabel(-1), "");
}

// --- Every hand of the deck -------------------------------------------------------------------

int Choose(int n, int k) {
    // Impossible choices count as zero ways.
    if (k < 0 || k > n) return 0;
    int value = 1;
    // Multiplying before dividing keeps the division exact, as after step i the value is itself a
    // binomial coefficient. Choose(4, 2) goes 1 * 3 / 1 = 3, then 3 * 4 / 2 = 6.
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

// How many hands of each rank the 36-card deck holds, counted over rank multisets: each multiset
// of five ranks can be dealt in the product of C(4, count) suit choices, four of which are flushes
// when the ranks are all different.
std::array<long, kHandRankCount> CountsByRankMultiset() {
    std::array<long, kHandRankCount> counts{};
    // Shared by both lambdas: fill writes the counts and classify reads them.
    std::array<int, kRanksPerSuit> n{};  // n[i] = copies of rank 6 + i
    auto classify = [&]() {
        long ways = 1;
        std::vector<int> groups;
        std::vector<int> present;
        for (int i = 0; i < kRanksPerSuit; ++i) {
            // A rank that is absent contributes C(4, 0) = 1 and so leaves the product alone.
            ways *= Choose(4, n[i]);
            if (n[i] > 0) {
                groups.push_back(n[i]);
                present.push_back(kLowestRank + i);
            }
        }
        // Sorting through reverse iterators puts the largest group first, so the comparisons below
        // need only one order of each pattern.
        std::sort(groups.rbegin(), groups.rend());
        auto add = [&](deckResult r, long w) { counts[static_cast<int>(r)] += w; };
        if (groups == std::vector<int>{4, 1}) return add(deckResult::FourCard, ways);
        if (groups == std::vector<int>{3, 2}) return add(deckResult::FullHouse, ways);
        if (groups == std::vector<int>{3, 1, 1}) return add(deckResult::Triple, ways);
        if (groups == std::vector<int>{2, 2, 1}) return add(deckResult::TwoPair, ways);
        if (groups == std::vector<int>{2, 1, 1, 1}) return add(deckResult::OnePair, ways);

        // From here on the five ranks differ, so ways is 4^5 = 1024: one flush per suit and 1020
        // mixed hands.
        const long flushes = 4;
        const long others = ways - flushes;
        const int low = present.front();
        const int high = present.back();
        // Needs a test of its own, since this hand spans 14 - 6 = 8 and the straight test below
        // would miss it.
        const bool aceToNine = present == std::vector<int>{6, 7, 8, 9, 14};
        // Five different ranks starting at ten can only be ten to ace. This must come before the
        // span test, which would also accept them as an ordinary straight.
        if (low == 10) {
            add(deckResult::RoyalFlush, flushes);
            add(deckResult::Mountain, others);
        } else if (aceToNine) {
            add(deckResult::BackStraightFlush, flushes);
            add(deckResult::BackStraight, others);
        } else if (high - low == 4) {
            add(deckResult::StraightFlush, flushes);
            add(deckResult::Straight, others);
        } else {
            add(deckResult::Flush, flushes);
            add(high == 11 ? deckResult::JTop : deckResult::Top, others);
        }
    };
    // Chooses the number of copies rank by rank, with left cards still to place. The lambda
    // receives itself as an argument because it cannot refer to its own name while auto deduces
    // its type.
    auto fill = [&](auto&& self, int rank, int left) -> void {
        if (rank == kRanksPerSuit) {
            // Distributions that run out of ranks before five cards are placed are dropped.
            if (left == 0) classify();
            return;
        }
        // A rank has four suits, hence at most four copies.
        for (int c = 0; c <= std::min(4, left); ++c) {
            n[rank] = c;
            self(self, rank + 1, left - c);
        }
        n[rank] = 0;
    };
    fill(fill, 0, 5);
    return counts;
}

TEST(AllHands, MultisetCountsMatchTheHandWorkedTable) {
    // Worked by hand: e.g. one pair = 9 ranks x C(8,3) kickers x C(4,2) x 4^3 = 193536.
    const std::array<long, kHandRankCount> byHand = {118320, 4080, 193536, 36288, 16128, 4080, 1728,
                                                     1020,   1020, 480,    288,   16,    4,    4};
    EXPECT_EQ(CountsByRankMultiset(), byHand);
    long total = 0;
    for (long c : byHand) total += c;
    // The number of ways to pick 5 cards out of 36, so no hand is left out or counted twice in the
    // table.
    EXPECT_EQ(total, 376992);
}

// For every hand: the rank counts, the code and the card number agree with a derivation from the
// hand's rank counts, and the sorting-network path agrees with the stable-sort path.
TEST(AllHands, EveryHandOfTheDeck) {
    const CardAdapter adapter;
    const std::vector<Card>& deck = adapter.GetCardList();
    const int n = static_cast<int>(deck.size());
    std::array<long, kHandRankCount> counts{};
    long hands = 0;
    int failures = 0;

    // Strictly rising indices visit each set of five cards exactly once.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        // Reverse deck order so the input is not already sorted by rank within a suit.
                        HandEvaluator::Hand hand = {&deck[e], &deck[c], &deck[a], &deck[d], &deck[b]};
                        const HandEvaluation evaluation = HandEvaluator::Evaluate(hand);
                        ++hands;
                        // Both bounds must hold before the result is used as an index into counts.
                        ASSERT_GE(evaluation.result, 0);
                        ASSERT_LT(evaluation.result, kHandRankCount);
                        ++counts[evaluation.result];

                        // SortHand reorders in place, so it works on a copy; ComputeResult and
                        // ConvertDeckNum are given the sorted hand.
                        HandEvaluator::Hand sorted = hand;
                        HandEvaluator::SortHand(sorted);
                        const int code = HandEvaluator::ConvertDeckNum(sorted);
                        const HandEvaluation bySort{
                            HandEvaluator::ComputeResult(sorted), code,
                            HandEvaluator::ConvertResultCardNum(HandEvaluator::ComputeResult(sorted), code)};

                        // Indexed directly by rank, so it needs 15 entries to reach the ace at 14.
                        std::array<int, 15> copies{};
                        for (const Card* card : hand) ++copies[card->cardNum];
                        int expectedCode = 0;
                        int top = 0, pairHigh = 0, tripleOrMore = 0;
                        for (int rank = kHighestRank; rank >= kLowestRank; --rank) {
                            // Appends one digit per copy, highest rank first: K K 9 7 7 grows to
                            // 88422.
                            for (int k = 0; k < copies[rank]; ++k) expectedCode = expectedCode * 10 + (rank - 5);
                            if (copies[rank] > 0 && top == 0) top = rank;
                            // Ranks come in falling order, so the first pair met is the higher
                            // one; the zero check keeps the lower pair of a two-pair hand from
                            // replacing it.
                            if (copies[rank] == 2 && pairHigh == 0) pairHigh = rank;
                            if (copies[rank] >= 3) tripleOrMore = rank;
                        }
                        // The highest rank is right for Top, Straight, Flush and StraightFlush;
                        // the cases below replace it for the others.
                        int expectedNumber = top;
                        // The rank is taken from the evaluation itself, so these checks cannot
                        // expose a wrong rank given by both paths. The comparison of the tallies
                        // at the end covers that.
                        switch (static_cast<deckResult>(evaluation.result)) {
                            case deckResult::JTop:
                                expectedNumber = 11;
                                break;
                            case deckResult::OnePair:
                            case deckResult::TwoPair:
                                expectedNumber = pairHigh;
                                break;
                            case deckResult::Triple:
                            case deckResult::FullHouse:
                            case deckResult::FourCard:
                                expectedNumber = tripleOrMore;
                                break;
                            case deckResult::BackStraight:
                            case deckResult::Mountain:
                            case deckResult::BackStraightFlush:
                            case deckResult::RoyalFlush:
                                expectedNumber = 14;
                                break;
                            default:
                                break;
                        }

                        if (evaluation != bySort || evaluation.code != expectedCode ||
                            evaluation.cardNumber != expectedNumber) {
                            // Counts all mismatches but prints only the first five, so that one
                            // mistake does not flood the output.
                            if (++failures <= 5) {
                                ADD_FAILURE() << CardToString(*hand[0]) << ' ' << CardToString(*hand[1]) << ' '
                                              << CardToString(*hand[2]) << ' ' << CardToString(*hand[3]) << ' '
                                              << CardToString(*hand[4]) << ": rank " << evaluation.result << " code "
                                              << evaluation.code << " number " << evaluation.cardNumber;
                            }
                        }
                    }
    EXPECT_EQ(hands, 376992);
    EXPECT_EQ(failures, 0);
    // Compares the tallies rank by rank with counts found without the evaluator, so a hand filed
    // under the wrong rank shows up here.
    EXPECT_EQ(counts, CountsByRankMultiset());
}

}  // namespace
}  // namespace game
