#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "TestCards.h"
#include "game/poker/DeckResult.h"
#include "game/poker/HandEvaluator.h"
#include "game/poker/HandOdds.h"

namespace game {
namespace {

using test::Cards;

std::array<CardId, 5> IdsOf(const std::string& text) {
    const std::array<Card, 5> cards = Cards(text);
    std::array<CardId, 5> ids{};
    for (int i = 0; i < 5; ++i) ids[i] = cards[i].Id();
    return ids;
}

std::array<bool, kCardIdCount> FullDeck() {
    std::array<bool, kCardIdCount> deck{};
    deck.fill(true);
    return deck;
}

// The count by the slow route: real Card objects, sorted and ranked step by step.
int SlowRank(const std::array<Card, 5>& cards) {
    HandEvaluator::Hand hand = test::HandOf(cards);
    HandEvaluator::SortHand(hand);
    return HandEvaluator::ComputeResult(hand);
}

std::array<int, 5> SlowCount(const std::array<CardId, 5>& ids, const std::array<bool, kCardIdCount>& inDeck) {
    std::array<Card, 5> cards;
    for (int i = 0; i < 5; ++i)
        cards[i] = Card(static_cast<cardType>(SuitOfId(ids[i])), static_cast<cardNum>(RankOfId(ids[i])));
    const int now = SlowRank(cards);
    auto weaker = [](int a, int b) {
        // A jack-high hand is below every other hand, the others follow their value.
        const bool aJack = a == static_cast<int>(deckResult::JTop), bJack = b == static_cast<int>(deckResult::JTop);
        if (aJack != bJack) return aJack;
        return a < b;
    };
    std::array<int, 5> better{};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = kLowestRank; rank <= kHighestRank; ++rank) {
            const CardId id = CardIdOf(suit, rank);
            bool held = false;
            for (CardId h : ids) held = held || h == id;
            if (held || !inDeck[id]) continue;
            for (int slot = 0; slot < 5; ++slot) {
                std::array<Card, 5> tried = cards;
                tried[slot] = Card(static_cast<cardType>(suit), static_cast<cardNum>(rank));
                if (weaker(now, SlowRank(tried))) ++better[slot];
            }
        }
    }
    return better;
}

struct OddsCase {
    const char* hand;
    std::array<int, 5> better;  // counted by hand over the 31 cards left
    int best;
};

void PrintTo(const OddsCase& c, std::ostream* os) {
    *os << c.hand;
}

class HandOddsTableTest : public ::testing::TestWithParam<OddsCase> {};

TEST_P(HandOddsTableTest, CountsEveryImprovingCardPerSlot) {
    const OddsCase& c = GetParam();
    const HandOdds odds = ComputeHandOdds(IdsOf(c.hand), FullDeck());
    EXPECT_EQ(odds.deckCards, 31);
    EXPECT_EQ(odds.better, c.better);
    EXPECT_EQ(odds.best, c.best);
    EXPECT_EQ(odds.better, SlowCount(IdsOf(c.hand), FullDeck()));
    for (int slot = 0; slot < 5; ++slot) EXPECT_DOUBLE_EQ(odds.Chance(slot), c.better[slot] / 31.0);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HandOddsTableTest,
    ::testing::Values(
        // Ace high, four to a royal: the nine's slot can become royal, mountain, flush or a pair.
        OddsCase{"AS KS QS JS 9H", {16, 12, 12, 12, 20}, 4},
        // Nothing beats a royal straight flush, and four sevens of four suits cannot become a flush.
        OddsCase{"AS KS QS JS TS", {0, 0, 0, 0, 0}, -1}, OddsCase{"7S 7H 7D 7C KH", {0, 0, 0, 0, 0}, -1},
        // Jack high is the weakest hand: a queen, king or ace on top is already better; the first
        // of two equal slots is the best exchange.
        OddsCase{"JS 9H 8D 7C 6S", {28, 24, 24, 24, 28}, 0},
        // A pair of jacks: only the three odd cards can improve it (two pairs or three of a kind).
        OddsCase{"JS 9H JD 8C 6S", {0, 8, 0, 8, 8}, 1}));

TEST(HandOddsTest, AgreesWithTheSlowCountOnManyHands) {
    std::mt19937 gen(20261226);
    for (int round = 0; round < 300; ++round) {
        std::array<int, kCardIdCount> order{};
        for (int i = 0; i < kCardIdCount; ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), gen);
        std::array<CardId, 5> hand{};
        for (int i = 0; i < 5; ++i) hand[i] = static_cast<CardId>(order[i]);
        // Some rounds leave cards out of the deck, as a card being exchanged would.
        std::array<bool, kCardIdCount> deck = FullDeck();
        for (int i = 5; i < 5 + round % 4; ++i) deck[order[i]] = false;
        const HandOdds odds = ComputeHandOdds(hand, deck);
        ASSERT_EQ(odds.better, SlowCount(hand, deck)) << "round " << round;
        ASSERT_EQ(odds.deckCards, 31 - round % 4);
    }
}

TEST(HandOddsTest, CardsOutOfTheDeckAreNotCounted) {
    std::array<bool, kCardIdCount> deck = FullDeck();
    deck[CardIdOf(static_cast<int>(cardType::SPADE), 10)] = false;  // the ten of spades
    const HandOdds odds = ComputeHandOdds(IdsOf("AS KS QS JS 9H"), deck);
    EXPECT_EQ(odds.deckCards, 30);
    EXPECT_EQ(odds.better[4], 19);
    EXPECT_EQ(odds.better[0], 15);
    EXPECT_DOUBLE_EQ(odds.Chance(4), 19 / 30.0);
    EXPECT_DOUBLE_EQ(HandOdds{}.Chance(0), 0.0);
    EXPECT_DOUBLE_EQ(odds.Chance(5), 0.0);
}

}  // namespace
}  // namespace game
