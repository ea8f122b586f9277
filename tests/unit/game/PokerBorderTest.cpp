// Which cards of a hand get the border, at which tier and with which sound.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/poker/CardText.h"
#include "game/poker/DeckResult.h"
#include "game/poker/board/PokerEffectManager.h"

namespace game {
namespace {

// The slots are listed in ascending order because the test compares them with the returned vector
// as a whole, so the same slots in another order would fail.
struct BorderCase {
    const char* hand;  // slot 0 first
    deckResult rank;
    int tier;
    std::vector<int> slots;
    const char* sound;
};

class HandBorders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(HandBorders, FollowTheCardsThatMakeTheRank) {
    const BorderCase& c = GetParam();
    std::array<std::string, 5> words;
    std::array<int, 5> ranks{};
    std::istringstream in(c.hand);
    // The words are kept for EvaluateText and the card numbers for the border choice, both by
    // slot. ParseCard's result is dereferenced without a check, so a row must hold five readable
    // cards.
    for (int i = 0; i < 5; ++i) {
        in >> words[i];
        ranks[i] = ParseCard(words[i])->cardNum;
    }
    const TextEvaluation evaluation = EvaluateText(words);
    ASSERT_TRUE(evaluation.ok) << evaluation.error;
    // The rank is asserted before tier, slots and sound, since all three are worked out from it
    // and would mean nothing for a wrong rank.
    ASSERT_EQ(evaluation.rank, static_cast<int>(c.rank));
    const int tier = PokerEffectManager::deckLevelReturn(evaluation.rank);
    EXPECT_EQ(tier, c.tier);
    EXPECT_EQ(PokerEffectManager::DeckEffectOrderReturn(evaluation.rank, ranks), c.slots);
    EXPECT_STREQ(PokerEffectManager::TierSound(tier), c.sound);
}

// For "JS 9H JD 8C 6S" the jacks stand in slots 0 and 2, so just those get the border, while a
// hand with no pair marks its single deciding card, such as the ace in slot 3 of the first row.
// Tier 1 rows expect an empty sound.
INSTANTIATE_TEST_SUITE_P(
    EveryRank, HandBorders,
    ::testing::Values(BorderCase{"KH 9D 7C AS 6S", deckResult::Top, 1, {3}, ""},
                      BorderCase{"9D JS 8C 7H 6S", deckResult::JTop, 1, {1}, ""},
                      BorderCase{"JS 9H JD 8C 6S", deckResult::OnePair, 1, {0, 2}, ""},
                      BorderCase{"KS 7H AD 7C KD", deckResult::TwoPair, 2, {0, 1, 3, 4}, "Rare"},
                      BorderCase{"9S KH 9D 9C 6S", deckResult::Triple, 2, {0, 2, 3}, "Rare"},
                      BorderCase{"TS 9H 8D 7C 6S", deckResult::Straight, 3, {0, 1, 2, 3, 4}, "Unique"},
                      BorderCase{"QS 8H QD 8C QC", deckResult::FullHouse, 3, {0, 1, 2, 3, 4}, "Unique"},
                      BorderCase{"AS 9H 8D 7C 6S", deckResult::BackStraight, 3, {0, 1, 2, 3, 4}, "Unique"},
                      BorderCase{"AS KH QD JC TS", deckResult::Mountain, 3, {0, 1, 2, 3, 4}, "Unique"},
                      BorderCase{"AD QD 9D 8D 6D", deckResult::Flush, 4, {0, 1, 2, 3, 4}, "Legendary"},
                      BorderCase{"7S KD 7H 7C 7D", deckResult::FourCard, 4, {0, 2, 3, 4}, "Legendary"},
                      BorderCase{"KC QC JC TC 9C", deckResult::StraightFlush, 4, {0, 1, 2, 3, 4}, "Legendary"},
                      BorderCase{"AH 9H 8H 7H 6H", deckResult::BackStraightFlush, 5, {0, 1, 2, 3, 4}, "Epic"},
                      BorderCase{"TS AS QS KS JS", deckResult::RoyalFlush, 5, {0, 1, 2, 3, 4}, "Epic"}));

// Tier 0 means no border tier at all. It has to be checked by number, because tier 1 is silent too
// and an empty sound alone would not tell them apart.
TEST(HandTiers, ValuesOutsideTheRanksHaveNoTierAndNoSound) {
    for (int result : {-1, 14, 99}) {
        EXPECT_EQ(PokerEffectManager::deckLevelReturn(result), 0) << result;
    }
    EXPECT_STREQ(PokerEffectManager::TierSound(0), "");
}

}  // namespace
}  // namespace game
