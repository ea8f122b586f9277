// Exchange prices per slot and hand, the per-mode limit, the perk discount and the addiction
// check that looks at them.
#include <gtest/gtest.h>

#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/CardChanger.h"
#include "game/poker/RandomSource.h"

namespace game {
namespace {

// Returning the lower bound makes each draw predictable, so nothing in these tests depends on
// chance.
struct NoRandom : RandomSource {
    int Range(int minInclusive, int) override { return minInclusive; }
};

struct Exchanges {
    // The adapter and the random source are handed to the changer in its initialiser, so they must
    // be declared before it.
    CardAdapter adapter;
    NoRandom random;
    CardChanger changer{adapter, random};

    // Pays for exchanges of one slot the way the board does until the slot is exhausted; returns
    // the prices paid.
    std::vector<int> ExhaustSlot(int slot, int gameMode, int discount) {
        // The discount is stored in the changer as well as passed to each price step, because
        // GetAddictionCheck later receives only the mode.
        changer.SetDiscountCost(discount);
        const int cap =
            CardChanger::RerollCap(CardChanger::MaxRerollCount(gameMode), CardChanger::kRerollCost, discount);
        std::vector<int> paid;
        // The current price is what the next exchange costs, so it is noted before it is raised.
        // With discount 2 the first step adds 8 and later ones 10, giving 0, 8, 18, 28, 38. The
        // limit of ten entries ends the loop if the cap is never reached, and the price comparison
        // then fails.
        while (changer.GetRerollGold(slot) < cap && paid.size() < 10) {
            paid.push_back(changer.GetRerollGold(slot));
            changer.PlusRerollGold(slot, discount);
        }
        return paid;
    }
};

struct PriceCase {
    int gameMode;
    int discount;
    std::vector<int> prices;
};

class ExchangePrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ExchangePrices, RunUpToTheModesLimitThenTheSlotIsExhausted) {
    const PriceCase& c = GetParam();
    Exchanges e;
    // A middle slot is exhausted and both end slots are read, so a price written to the wrong slot
    // is noticed.
    EXPECT_EQ(e.ExhaustSlot(2, c.gameMode, c.discount), c.prices);
    // The other slots were not touched.
    EXPECT_EQ(e.changer.GetRerollGold(0), 0);
    EXPECT_EQ(e.changer.GetRerollGold(4), 0);
}

// Modes 0 and 3 allow five exchanges per slot, modes 4, 5 and 12 only three. The first is free in
// each row.
INSTANTIATE_TEST_SUITE_P(ByModeAndDiscount, ExchangePrices,
                         ::testing::Values(PriceCase{0, 0, {0, 10, 20, 30, 40}}, PriceCase{0, 2, {0, 8, 18, 28, 38}},
                                           PriceCase{3, 1, {0, 9, 19, 29, 39}}, PriceCase{4, 0, {0, 10, 20}},
                                           PriceCase{5, 2, {0, 8, 18}}, PriceCase{12, 3, {0, 7, 17}}));

TEST(ExchangePrices, WithDiscountTwoTheFiveExchangesOfASlotCostNinetyTwo) {
    Exchanges e;
    int total = 0;
    for (int price : e.ExhaustSlot(0, 0, 2)) total += price;
    // 0 + 8 + 18 + 28 + 38 = 92: the discount is taken once from the first raise and carried along
    // in the four paid prices.
    EXPECT_EQ(total, 92);
}

TEST(ExchangePrices, ANewHandStartsEverySlotAgainAtZero) {
    Exchanges e;
    e.ExhaustSlot(1, 0, 0);
    e.changer.ResetRerollGold();
    EXPECT_EQ(e.changer.GetRerollAmount(), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(ExchangePrices, RestoredPricesAreLoggedSlotBySlot) {
    Exchanges e;
    std::vector<std::string> lines;
    e.changer.SetLog([&lines](std::string_view line) { lines.emplace_back(line); });
    e.changer.SetRerollAmount({0, 10, 20, 0, 40});
    EXPECT_EQ(e.changer.GetRerollAmount(), (std::array<int, 5>{0, 10, 20, 0, 40}));
    ASSERT_EQ(lines.size(), 5u);
    // A line joins the slot index to the fixed word and then gives the price, so slot 1 at price
    // 10 reads "cardChanger1 10".
    EXPECT_EQ(lines[1], "cardChanger1 10");
}

struct AddictionCase {
    int gameMode;
    int discount;
    int exhaustedSlots;
    bool expected;
};

class AddictionCheck : public ::testing::TestWithParam<AddictionCase> {};

TEST_P(AddictionCheck, HoldsOnlyWhenEverySlotWasExchangedTheMostTimes) {
    const AddictionCase& c = GetParam();
    Exchanges e;
    // Slots are exhausted from 0 upwards. The rows with four slots leave only the last one
    // untouched, which is enough to make the check fail.
    for (int slot = 0; slot < c.exhaustedSlots; ++slot) e.ExhaustSlot(slot, c.gameMode, c.discount);
    EXPECT_EQ(e.changer.GetAddictionCheck(c.gameMode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ByMode, AddictionCheck,
                         ::testing::Values(AddictionCase{0, 0, 5, true}, AddictionCase{0, 0, 4, false},
                                           AddictionCase{0, 2, 5, true}, AddictionCase{5, 0, 5, true},
                                           AddictionCase{5, 1, 4, false}, AddictionCase{3, 0, 5, true},
                                           AddictionCase{0, 0, 0, false}));

TEST(AddictionCheck, ThreeExchangesPerSlotAreNotEnoughInTheLowerModes) {
    Exchanges e;
    for (int slot = 0; slot < 5; ++slot) e.ExhaustSlot(slot, 5, 0);
    EXPECT_TRUE(e.changer.GetAddictionCheck(5));
    // After three exchanges each slot stands at price 30. Mode 5 sells nothing more at that price,
    // but mode 0 still has the exchanges at 30 and 40 left.
    EXPECT_FALSE(e.changer.GetAddictionCheck(0));
}

}  // namespace
}  // namespace game
