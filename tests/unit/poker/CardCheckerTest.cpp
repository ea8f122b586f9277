/*
 * Checks how CardChecker sorts, ranks and records the hand lying in a CardAdapter, and what it
 * keeps when that hand cannot be evaluated. Hold turns a text into deck indices and lets
 * CardChanger place them in the adapter, from which the checker reads, so a check works on the
 * hand placed last. Results come back through return values, getters and two callbacks, and the
 * tests compare all of these.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TestCards.h"
#include "game/poker/CardAdapter.h"
#include "game/poker/CardChanger.h"
#include "game/poker/CardChecker.h"
#include "game/poker/DeckResult.h"

namespace game {
namespace {

using test::Cards;

// Text position i becomes slot i. A card outside the deck gives index -1, which PlaceHand refuses.
std::array<int, 5> DeckIndices(const std::string& text) {
    std::array<int, 5> indices{};
    const std::array<Card, 5> cards = Cards(text);
    for (int i = 0; i < 5; ++i) {
        indices[i] = CardAdapter::DeckIndexOf(cards[i].cardType, cards[i].cardNum);
    }
    return indices;
}

std::string Text(const std::vector<const Card*>& cards) {
    std::string out;
    for (const Card* card : cards) {
        if (!out.empty()) out += ' ';
        out += CardToString(*card);
    }
    return out;
}

// Borrows the addresses of the caller's cards for the length of the call and leaves the joining to
// the pointer overload.
std::string Text(const std::vector<Card>& cards) {
    std::vector<const Card*> pointers;
    for (const Card& card : cards) pointers.push_back(&card);
    return Text(pointers);
}

class CardCheckerTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper; the test goes on with the failure recorded.
    void Hold(const std::string& text) { ASSERT_TRUE(changer.PlaceHand(DeckIndices(text))); }

    // The changer and the checker are built from the adapter, so it has to be declared before
    // them.
    CardAdapter adapter;
    test::SeededRandom random{7};
    CardChanger changer{adapter, random};
    CardChecker checker{adapter};
};

TEST_F(CardCheckerTest, SortIsHighestFirstAndKeepsSlotOrderAmongEqualRanks) {
    struct Case {
        const char* hand;
        const char* sorted;
    };
    // In the first hand the kings lie in slots 1 and 4 and the sevens in 0, 2 and 3, hence KS KH
    // 7H 7C 7D. Suit plays no part in the order.
    const Case cases[] = {
        {"7H KS 7C 7D KH", "KS KH 7H 7C 7D"},
        {"6C 6S 6H 6D AS", "AS 6C 6S 6H 6D"},
        {"9D TS 9S JC 9C", "JC TS 9D 9S 9C"},
        {"6S 7S 8S 9S TS", "TS 9S 8S 7S 6S"},
    };
    for (const Case& c : cases) {
        Hold(c.hand);
        checker.CheckDeck(5);
        EXPECT_EQ(Text(checker.GetSortedCard()), c.sorted) << c.hand;
        // The hand itself keeps its slot order.
        const std::vector<Card*>& slots = adapter.GetMyDeck();
        EXPECT_EQ(Text(std::vector<const Card*>(slots.begin(), slots.end())), c.hand);
    }
}

TEST_F(CardCheckerTest, CheckDeckRecordsRankAndCardNumberAndShowsTheRankText) {
    std::vector<int> shown;
    std::vector<std::pair<int, int>> previews;
    checker.SetShowPokerText([&](int result) { shown.push_back(result); });
    checker.SetPreview([&](int result, int topNum) { previews.emplace_back(result, topNum); });

    Hold("QS QH QD 8C 8S");
    EXPECT_EQ(checker.CheckDeck(5), static_cast<int>(deckResult::FullHouse));
    EXPECT_EQ(checker.GetDeckResult(), static_cast<int>(deckResult::FullHouse));
    EXPECT_EQ(checker.GetConvertDeckNum(), 12);
    // Each digit is rank minus 5: queens give 12 - 5 = 7 and eights 8 - 5 = 3.
    EXPECT_EQ(checker.ConvertDeckNum(), 77733);
    EXPECT_EQ(shown, std::vector<int>{6});
    // CheckDeck reports the rank text alone; the preview belongs to TempCheckDeck, which below
    // fires both callbacks.
    EXPECT_TRUE(previews.empty());

    Hold("AH 9H 8H 7H 6H");
    checker.TempCheckDeck();
    EXPECT_EQ(shown, (std::vector<int>{6, 12}));
    EXPECT_EQ(previews, (std::vector<std::pair<int, int>>{{12, 14}}));
}

TEST_F(CardCheckerTest, AHandThatIsNotFiveRealCardsKeepsTheLastEvaluation) {
    int calls = 0;
    checker.SetShowPokerText([&](int) { ++calls; });
    checker.SetPreview([&](int, int) { ++calls; });
    Hold("AS KH KD 7C 7S");
    checker.CheckDeck(5);
    // The valid check above has already used the callbacks, so counting starts afresh for the
    // refused ones.
    calls = 0;

    adapter.myDeckClear();
    EXPECT_EQ(checker.CheckDeck(5), static_cast<int>(deckResult::TwoPair));
    adapter.DeckInitialize(5);  // placeholders only
    checker.TempCheckDeck();
    // Computed from the present hand, hence 0, while GetConvertDeckNum below still returns the
    // stored 13.
    EXPECT_EQ(checker.ConvertDeckNum(), 0);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(checker.GetDeckResult(), static_cast<int>(deckResult::TwoPair));
    EXPECT_EQ(checker.GetConvertDeckNum(), 13);

    // Five real cards, but a count of 4 is refused too; evaluated, this hand would have given
    // OnePair and 11.
    Hold("JS JH 9D 8C 6S");
    EXPECT_EQ(checker.CheckDeck(4), static_cast<int>(deckResult::TwoPair));
    EXPECT_EQ(checker.GetConvertDeckNum(), 13);
}

TEST(CardCheckerComputeResult, RanksASortedHandOfFive) {
    const std::array<Card, 5> royal = Cards("AS KS QS JS TS");
    const std::vector<Card> sorted(royal.begin(), royal.end());
    EXPECT_EQ(CardChecker::ComputeResult(sorted, 5), static_cast<int>(deckResult::RoyalFlush));
    // Too small a count, or too few cards as in the next check, yields Top although the cards
    // belong to a royal flush.
    EXPECT_EQ(CardChecker::ComputeResult(sorted, 4), static_cast<int>(deckResult::Top));
    EXPECT_EQ(CardChecker::ComputeResult({sorted.begin(), sorted.begin() + 4}, 5), static_cast<int>(deckResult::Top));
}

}  // namespace
}  // namespace game
