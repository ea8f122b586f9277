/*
 * Tests dealing, exchanging and placing cards, with CardAdapter holding the deck and the hand and
 * CardChanger choosing what goes into the slots. Hand slots point at cards inside the deck, and a
 * card's isChoice flag tells that it is out of the deck; ExpectConsistentHand checks that the two
 * agree. Seeded generators serve the long random runs, while scripted ones fix each answer, so
 * that the exact number and range of the requests can be compared. Several changers may work on
 * the fixture's one adapter, each with its own generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestCards.h"
#include "game/poker/CardAdapter.h"
#include "game/poker/CardChanger.h"

namespace game {
namespace {

// The number is the deck index, so a face text tells both the skin and the card.
std::vector<std::string> Faces(const std::string& prefix) {
    std::vector<std::string> faces;
    for (int i = 0; i < CardAdapter::DECK_SIZE; ++i) faces.push_back(prefix + std::to_string(i));
    return faces;
}

class DrawTest : public ::testing::Test {
protected:
    // The skin is chosen before any deal, so the faces copied to the slots are the "simple/" ones.
    DrawTest() {
        adapter.SetCardSkins(Faces("simple/"), Faces("origin/"), Faces("dino/"));
        adapter.ChangeCardSkin(0);
    }

    // Compares addresses, not rank and suit: a slot must point at the deck's own card. The
    // placeholder lies outside the deck and gives -1.
    int IndexOf(const Card* card) const {
        const std::vector<Card>& deck = adapter.GetCardList();
        for (size_t i = 0; i < deck.size(); ++i) {
            if (&deck[i] == card) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<int> HandIndices() const {
        std::vector<int> out;
        for (const Card* card : adapter.GetMyDeck()) out.push_back(IndexOf(card));
        return out;
    }

    // The hand is five different deck cards, and exactly those are out of the deck.
    void ExpectConsistentHand() const {
        const std::vector<int> hand = HandIndices();
        // Later checks index five slots, so the helper stops here if the size is wrong.
        ASSERT_EQ(hand.size(), 5u);
        std::set<int> distinct(hand.begin(), hand.end());
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(distinct.count(-1), 0u) << "a placeholder is left in the hand";
        const std::vector<Card>& deck = adapter.GetCardList();
        for (int i = 0; i < static_cast<int>(deck.size()); ++i) {
            // Works in both directions: a held card must be flagged, and a flagged card must be
            // held.
            EXPECT_EQ(deck[i].isChoice, distinct.count(i) == 1) << "deck card " << i;
        }
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(adapter.GetCardImages()[slot], adapter.GetMyDeck()[slot]->cardImage);
        }
    }

    // Fills the hand with placeholders first, because DeckChange replaces the cards of existing
    // slots, and clears the keep marks last. It does not call IsChoiceInitialize, so a test that
    // deals again over an old hand does that itself beforehand.
    void Deal(CardChanger& changer) {
        adapter.myDeckClear();
        adapter.DeckInitialize(5);
        changer.DeckChange(5, true);
        changer.IsSelectInitialize();
    }

    CardAdapter adapter;
};

TEST_F(DrawTest, TheDeckHoldsEachOfTheThirtySixCardsOnceInItsFixedOrder) {
    const std::vector<Card>& deck = adapter.GetCardList();
    ASSERT_EQ(deck.size(), 36u);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 36; ++i) {
        EXPECT_TRUE(deck[i].IsRealCard());
        EXPECT_FALSE(deck[i].isChoice);
        EXPECT_EQ(CardAdapter::DeckIndexOf(deck[i].cardType, deck[i].cardNum), i);
        seen.emplace(deck[i].cardType, deck[i].cardNum);
    }
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(CardToString(deck.front()), "6C");
    EXPECT_EQ(CardToString(deck.back()), "AS");
    // Rank 5 lies below the lowest card, and suit 4 past the last suit.
    EXPECT_EQ(CardAdapter::DeckIndexOf(3, 5), -1);
    EXPECT_EQ(CardAdapter::DeckIndexOf(4, 6), -1);
}

TEST_F(DrawTest, ADealFillsFiveSlotsWithDifferentCards) {
    adapter.DeckInitialize(5);
    adapter.DeckInitialize(5);  // the hand never grows past five
    ASSERT_EQ(adapter.GetMyDeck().size(), 5u);
    test::SeededRandom random(1);
    CardChanger changer(adapter, random);
    // Placeholders are not deck cards, so there is no previous index to report.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(changer.FindPreviousCard(slot), -1);
    changer.DeckChange(5, true);
    ExpectConsistentHand();
}

TEST_F(DrawTest, ExchangesNeverRepeatACardAndReachTheWholeDeck) {
    test::SeededRandom random(20240601);
    CardChanger changer(adapter, random);
    Deal(changer);
    std::set<int> everHeld;
    // A second generator picks the slots, so the draws have a sequence of their own; the fixed
    // seeds make a failing run repeatable.
    test::SeededRandom slots(99);
    for (int i = 0; i < 5000; ++i) {
        const int slot = slots.Range(0, 5);
        // Must be read before the exchange, which overwrites the slot.
        const int before = changer.FindPreviousCard(slot);
        ASSERT_TRUE(changer.CardChange(slot, false));
        const int after = changer.FindPreviousCard(slot);
        EXPECT_NE(after, before);
        EXPECT_FALSE(adapter.GetCardList()[before].isChoice) << "the replaced card is back in the deck";
        everHeld.insert(after);
        // True for i = 0, 250, up to 4750, so 20 whole-hand redraws are mixed in with the
        // exchanges.
        if (i % 250 == 0) {
            // A whole-hand redraw: everything back, five new cards.
            changer.IsChoiceInitialize();
            changer.DeckChange(5, true);
        }
        ExpectConsistentHand();
        // Stops at the first broken state instead of repeating its failure thousands of times.
        if (HasFailure()) return;
    }
    // Only cards brought by an exchange were collected, so exchanges alone must be able to reach
    // the whole deck.
    EXPECT_EQ(everHeld.size(), 36u);
}

TEST_F(DrawTest, TheReplacedCardIsTakenBackOnlyAfterTheNewOneIsDrawn) {
    test::SeededRandom deal(5);
    CardChanger dealer(adapter, deal);
    Deal(dealer);
    const std::vector<int> hand = HandIndices();
    // Finds the lowest index not in the hand; the search ends because only five of the 36 cards
    // are out.
    int free = 0;
    while (adapter.GetCardList()[free].isChoice) ++free;

    // The first pick is the card being replaced, the second another held card: both are misses.
    test::ScriptedRandom script({hand[0], hand[3], free});
    CardChanger changer(adapter, script);
    ASSERT_TRUE(changer.CardChange(0, false));
    EXPECT_EQ(changer.FindPreviousCard(0), free);
    // Three requests over the full deck: two misses and the hit. The old card counted as a miss,
    // so it was still flagged while the new one was drawn.
    EXPECT_EQ(script.calls, (std::vector<std::pair<int, int>>{{0, 36}, {0, 36}, {0, 36}}));
    EXPECT_FALSE(adapter.GetCardList()[hand[0]].isChoice);
    ExpectConsistentHand();

    // Now it is back in the deck, so the next exchange may draw it.
    test::ScriptedRandom again({hand[0]});
    // The same index that missed before must now hit at the first try.
    CardChanger changer2(adapter, again);
    ASSERT_TRUE(changer2.CardChange(2, false));
    EXPECT_EQ(changer2.FindPreviousCard(2), hand[0]);
    ExpectConsistentHand();
}

TEST_F(DrawTest, KeptSlotsAreNeverRedrawn) {
    test::SeededRandom random(11);
    CardChanger changer(adapter, random);
    Deal(changer);
    const std::vector<int> before = HandIndices();
    changer.SetIsSelect(1, true);
    changer.SetIsSelect(3, true);

    // Has no answers to give; the point is that it is never asked.
    test::ScriptedRandom untouched({});
    CardChanger kept(adapter, untouched);
    // This changer marks the slot itself rather than relying on the marks set on the other one.
    kept.SetIsSelect(1, true);
    EXPECT_FALSE(kept.CardChange(1, false));
    EXPECT_TRUE(untouched.calls.empty()) << "a kept slot draws nothing";

    for (int round = 0; round < 50; ++round) {
        changer.DeckChange(5, false);
        EXPECT_EQ(HandIndices()[1], before[1]);
        EXPECT_EQ(HandIndices()[3], before[3]);
        ExpectConsistentHand();
    }
    changer.IsSelectInitialize();
    EXPECT_FALSE(changer.GetIsSelect(1));
    EXPECT_FALSE(changer.GetIsSelect(3));
}

TEST_F(DrawTest, ADrawWhoseRandomTriesAllMissStillDrawsACardThatIsLeft) {
    test::SeededRandom deal(3);
    CardChanger dealer(adapter, deal);
    Deal(dealer);
    const std::vector<int> hand = HandIndices();
    int firstFree = 0;
    while (adapter.GetCardList()[firstFree].isChoice) ++firstFree;

    struct Case {
        const char* name;
        int miss;
    };
    // Either way the random pick is useless: hand[4] stays flagged, and 36 is one past the last
    // index.
    const Case cases[] = {{"every try hits a held card", hand[4]}, {"every try is out of range", 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 36 misses, then the fallback asks for the first of the cards that are left.
        test::ScriptedRandom script(std::vector<int>(36, c.miss), 0);
        CardChanger changer(adapter, script);
        // Remembered so that the hand can be rebuilt at the end of the case.
        const int old = changer.FindPreviousCard(1);
        ASSERT_TRUE(changer.CardChange(1, false));
        ASSERT_EQ(script.calls.size(), 37u);
        // The fallback picks among 36 - 5 = 31 cards, not 32, because the card being replaced
        // still counts as held. The answer 0 then selects the lowest free index.
        EXPECT_EQ(script.calls.back(), (std::pair<int, int>{0, 31}));
        EXPECT_EQ(changer.FindPreviousCard(1), firstFree);
        ExpectConsistentHand();
        // Put the hand back as it was for the next case.
        ASSERT_TRUE(changer.PlaceHand({hand[0], old, hand[2], hand[3], hand[4]}));
    }
}

// A scripted hand: the prepared cards come first, in order, skipping any that cannot be drawn,
// and the generator is asked only once they are used up.
TEST_F(DrawTest, PreparedDrawsComeFirstInOrderThenTheGeneratorTakesOver) {
    auto at = [](const char* text) {
        const std::optional<Card> card = ParseCard(text);
        // A mistyped card text gives -99, which can be confused neither with a deck index nor with
        // the -1 for a card outside the deck.
        return card ? CardAdapter::DeckIndexOf(card->cardType, card->cardNum) : -99;
    };
    const int AS = at("AS"), NH = at("9H"), ED = at("8D"), SC = at("7C"), KH = at("KH"), SS = at("6S");
    struct Case {
        const char* name;
        std::vector<int> prepared;
        std::vector<int> dealt;  // the five cards of the deal
        int exchanged;           // the card an exchange of slot 4 then brings
        size_t randomCalls;      // how often the generator was asked in all
    };
    // In the third row the second AS, -1 and 36 are skipped without asking the generator, so the
    // five cards and SS all come from the list. In the last row 7 and 8 are prepared, the
    // generator adds 0, 1 and 2, and the exchange takes 3: four requests in all.
    const Case cases[] = {
        {"hand and exchange prepared", {AS, NH, ED, SC, KH, SS}, {AS, NH, ED, SC, KH}, SS, 0},
        {"only the hand prepared", {AS, NH, ED, SC, KH}, {AS, NH, ED, SC, KH}, 0, 1},
        {"a card twice, one below the deck and one past it",
         {AS, AS, -1, NH, 36, ED, SC, KH, SS},
         {AS, NH, ED, SC, KH},
         SS,
         0},
        {"fewer than five", {7, 8}, {7, 8, 0, 1, 2}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The generator answers 0, 1, 2, ... in turn.
        std::vector<int> counting(36);
        for (int i = 0; i < 36; ++i) counting[static_cast<size_t>(i)] = i;
        test::ScriptedRandom script(counting);
        CardChanger changer(adapter, script);
        // Frees the cards the previous case left flagged; otherwise prepared cards would be
        // skipped as already held.
        changer.IsChoiceInitialize();
        // Must come before Deal, which already draws from the list.
        changer.SetPreparedDraws(c.prepared);
        Deal(changer);
        EXPECT_EQ(HandIndices(), c.dealt);
        ExpectConsistentHand();
        ASSERT_TRUE(changer.CardChange(4, false));
        EXPECT_EQ(changer.FindPreviousCard(4), c.exchanged);
        // Skipped entries are used up as well: the third row has nine, of which five are dealt,
        // one is exchanged in and three are dropped.
        EXPECT_EQ(changer.PreparedDrawsLeft(), 0u);
        EXPECT_EQ(script.calls.size(), c.randomCalls);
        ExpectConsistentHand();
    }
}

TEST_F(DrawTest, PlaceHandSwapsTheWholeHandOrRefuses) {
    test::SeededRandom random(8);
    CardChanger changer(adapter, random);
    Deal(changer);
    const std::vector<int> hand = HandIndices();
    int free = 0;
    while (adapter.GetCardList()[free].isChoice) ++free;

    // Cards already held may move to other slots.
    ASSERT_TRUE(changer.PlaceHand({hand[4], free, hand[0], hand[1], hand[2]}));
    EXPECT_EQ(HandIndices(), (std::vector<int>{hand[4], free, hand[0], hand[1], hand[2]}));
    EXPECT_FALSE(adapter.GetCardList()[hand[3]].isChoice);
    ExpectConsistentHand();

    const std::vector<int> placed = HandIndices();
    // A repeated card, an index past the deck and a negative one. Each must be refused before
    // anything moves, as the unchanged hand shows.
    EXPECT_FALSE(changer.PlaceHand({0, 1, 2, 3, 3}));
    EXPECT_FALSE(changer.PlaceHand({0, 1, 2, 3, 36}));
    EXPECT_FALSE(changer.PlaceHand({-1, 1, 2, 3, 4}));
    EXPECT_EQ(HandIndices(), placed);
    ExpectConsistentHand();
}

TEST_F(DrawTest, RemoveAndInsertRefusesSlotsAndCardsOutOfRange) {
    adapter.DeckInitialize(5);
    EXPECT_FALSE(adapter.CardRemoveAndInsert(5, 0));
    EXPECT_FALSE(adapter.CardRemoveAndInsert(-1, 0));
    EXPECT_FALSE(adapter.CardRemoveAndInsert(0, 36));
    // Slot 4 and card 35 are the last valid values; the refused calls above lie just outside the
    // ranges.
    EXPECT_TRUE(adapter.CardRemoveAndInsert(4, 35));
    EXPECT_EQ(adapter.GetMyDeck()[4], &adapter.GetCardList()[35]);
    // Untouched slots still point at the adapter's one shared placeholder.
    EXPECT_EQ(adapter.GetMyDeck()[0], &adapter.GetInitialValue());
}

TEST_F(DrawTest, CardSkinsReFaceTheDeckButNotTheFacesAlreadyShown) {
    std::vector<std::string> lines;
    adapter.SetLog([&](std::string_view line) { lines.emplace_back(line); });
    test::SeededRandom random(4);
    CardChanger changer(adapter, random);
    Deal(changer);
    // A copy, since auto drops a reference; it keeps the faces as they were at the deal for the
    // comparison below.
    const auto shown = adapter.GetCardImages();

    struct Case {
        int skin;
        const char* log;
        const char* prefix;
    };
    // The fixture starts with skin 0, so the order 1, 2, 0 makes each step a real change.
    const Case cases[] = {{1, "origin_skin", "origin/"}, {2, "dino_skin", "dino/"}, {0, "simple_skin", "simple/"}};
    for (const Case& c : cases) {
        lines.clear();
        adapter.ChangeCardSkin(c.skin);
        EXPECT_EQ(lines, std::vector<std::string>{c.log});
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(adapter.GetCardList()[i].cardImage, c.prefix + std::to_string(i));
        }
        EXPECT_EQ(adapter.GetCardImages(), shown);
    }

    adapter.ChangeCardSkin(2);
    lines.clear();
    // An unknown skin number must leave no log line and keep the faces of the skin chosen just
    // before.
    adapter.ChangeCardSkin(7);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(adapter.GetCardList()[5].cardImage, "dino/5");
}

}  // namespace
}  // namespace game
