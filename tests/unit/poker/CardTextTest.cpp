/*
 * Checks the two-character text form of cards in both directions, and the evaluation of five such
 * texts. Parsing is tried on good and bad strings, then each deck card is written out and read
 * back, so writer and parser have to agree. EvaluateText is checked for its numbers on good hands
 * and for its error text on bad ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/poker/CardAdapter.h"
#include "game/poker/CardText.h"
#include "game/poker/DeckResult.h"

namespace game {
namespace {

TEST(CardText, ParsesRankThenSuit) {
    struct Case {
        const char* text;
        cardType suit;
        cardNum rank;
    };
    const Case cases[] = {
        {"AS", cardType::SPADE, cardNum::ACE},   {"KH", cardType::HEART, cardNum::KING},
        {"TD", cardType::DIAMOND, cardNum::TEN}, {"6C", cardType::CLUB, cardNum::SIX},
        {"JC", cardType::CLUB, cardNum::JACK},   {"9S", cardType::SPADE, cardNum::NINE},
    };
    for (const Case& c : cases) {
        const std::optional<Card> card = ParseCard(c.text);
        ASSERT_TRUE(card.has_value()) << c.text;
        EXPECT_EQ(card->cardType, static_cast<int>(c.suit)) << c.text;
        EXPECT_EQ(card->cardNum, static_cast<int>(c.rank)) << c.text;
    }
}

TEST(CardText, RejectsAnythingElse) {
    // Among these are a swapped order (SA), a rank below six (5S), a ten not written as T (10S),
    // lower case, and blanks.
    for (const char* text : {"", "A", "ASX", "SA", "5S", "1S", "10S", "AX", "as", " AS", "A S"}) {
        EXPECT_FALSE(ParseCard(text).has_value()) << '"' << text << '"';
    }
}

TEST(CardText, EveryDeckCardRoundTrips) {
    const CardAdapter adapter;
    for (const Card& card : adapter.GetCardList()) {
        const std::optional<Card> back = ParseCard(CardToString(card));
        ASSERT_TRUE(back.has_value()) << CardToString(card);
        EXPECT_EQ(back->cardType, card.cardType);
        EXPECT_EQ(back->cardNum, card.cardNum);
    }
    // The placeholder has a text too, but not one that names a card.
    EXPECT_EQ(CardToString(adapter.GetInitialValue()), "??");
}

TEST(CardText, EvaluatesAHandOrSaysWhyNot) {
    const TextEvaluation royal = EvaluateText({"AS", "KS", "QS", "JS", "TS"});
    EXPECT_TRUE(royal.ok);
    EXPECT_EQ(royal.rank, static_cast<int>(deckResult::RoyalFlush));
    EXPECT_EQ(royal.code, 98765);
    EXPECT_EQ(royal.cardNumber, 14);

    const TextEvaluation pair = EvaluateText({"6S", "JH", "8C", "JS", "9D"});
    EXPECT_TRUE(pair.ok);
    EXPECT_EQ(pair.rank, static_cast<int>(deckResult::OnePair));
    // Sorted, the hand is J J 9 8 6; minus 5 each, that gives 6 6 4 3 1. The card number is the
    // rank of the pair, 11.
    EXPECT_EQ(pair.code, 66431);
    EXPECT_EQ(pair.cardNumber, 11);

    const TextEvaluation bad = EvaluateText({"AS", "KS", "QS", "JS", "1S"});
    EXPECT_FALSE(bad.ok);
    // The message must name the offending text, so the user can find it among the five.
    EXPECT_NE(bad.error.find("1S"), std::string::npos);

    const TextEvaluation twice = EvaluateText({"AS", "KS", "AS", "JS", "TS"});
    EXPECT_FALSE(twice.ok);
    EXPECT_NE(twice.error.find("twice"), std::string::npos);
}

}  // namespace
}  // namespace game
