/*
 * Checks what a press on an upgrade button does to price, gold, saved levels, unit levels and
 * button pictures. Each test builds its own UpgradeWorld, so gold and levels do not carry over
 * from one test to the next. A press goes through Buy to the ReinforceManager, and the outcome is
 * read back from the button, the manager and the TowerManager, which have to agree. The manager
 * keeps levels in their saved form, one lower than the level itself, so -1 stands for a pattern
 * never bought.
 */
#include <gtest/gtest.h>

#include "UpgradeTestSupport.h"

namespace {

using upgradetest::UpgradeWorld;

constexpr int kDiscountPerk = 4;

// The braces zero all twelve entries first, so the discount is the one perk that can change a
// price.
std::array<int, 12> DiscountPerk() {
    std::array<int, 12> perks{};
    perks[kDiscountPerk] = 1;
    return perks;
}

TEST(Reinforce, PricesRiseByLevelStepsWithTheDiscountAndTheCapAboveModeFive) {
    struct Case {
        int mode;
        bool discount;
        int purchases;
        int price;  // of the next level, from a starting price of 100
    };
    // The price rises by 10 for each of the first nine levels, by 20 for levels 10 to 19 and by 30
    // from level 20, so ten purchases give 100 + 9 * 10 + 20 = 210. The discount turns the steps
    // into 9, 19 and 28, which gives 200 after ten and 399 after twenty.
    const Case cases[] = {
        {0, false, 1, 110},
        {0, false, 9, 190},
        {0, false, 10, 210},
        {0, false, 11, 230},
        {0, false, 19, 390},
        {0, false, 20, 420},
        {0, false, 21, 450},
        {0, true, 1, 109},
        {0, true, 10, 100 + 9 * 9 + 19},
        {0, true, 20, 100 + 9 * 9 + 10 * 19 + 28},
        {5, false, 20, 420},
        {5, false, 25, 420 + 5 * 30},
        {6, false, 19, 390},
        {6, false, 20, 420 + 9999999},
    };
    for (const Case& c : cases) {
        UpgradeWorld w(c.mode, c.discount ? DiscountPerk() : std::array<int, 12>{});
        // Enough for the longest row: 25 purchases cost 6850 gold in all, so no press fails for
        // want of gold.
        w.Gold().CurrentGold(100000);
        for (int i = 0; i < c.purchases; ++i) w.Buy(1);
        EXPECT_EQ(w.Button(1).reinforceCost, c.price)
            << "mode " << c.mode << " discount " << c.discount << " after " << c.purchases;
        EXPECT_EQ(w.Button(1).reinforceCount, c.purchases);
        EXPECT_EQ(w.Reinforcement().GetReinforceAmount(1), c.purchases - 1) << "the saved form is the level minus one";
        EXPECT_EQ(w.Towers().GetReinforceAmounts()[1], c.purchases) << "the units take the new level";
        EXPECT_EQ(w.Button(0).reinforceCount, 0) << "other patterns are untouched";
    }
}

TEST(Reinforce, PressesThatCannotBePaidChangeNothingButThePictures) {
    UpgradeWorld w;
    w.Gold().CurrentGold(150);
    w.Buy(2);  // 100 paid, the next level costs 110
    EXPECT_EQ(w.Gold().CurrentGold(), 50);
    // Both presses fail with 50 gold left: pattern 2 now asks 110 and pattern 3 still asks 100.
    w.Buy(2);
    w.Buy(3);
    EXPECT_EQ(w.Gold().CurrentGold(), 50);
    EXPECT_EQ(w.Button(2).reinforceCount, 1);
    EXPECT_EQ(w.Button(2).reinforceCost, 110);
    EXPECT_EQ(w.Button(3).reinforceCount, 0);
    EXPECT_EQ(w.Reinforcement().GetReinforceAmount(3), -1);
    EXPECT_EQ(w.Towers().GetReinforceAmounts()[3], 0);
    EXPECT_EQ(w.Adapter().EffectCount(2), 2) << "the purchase effect plays also when the gold is short";
    w.Adapter().ButtonsCheckCost();
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(w.ShowsOn(p)) << "every price is above 50 gold";
    // With the board open the pictures follow the gold every frame.
    w.Reinforcement().SetReinforceCheck(true);
    // 105 lies between the 100 of pattern 0 and the 110 of pattern 2, so one picture has to be on
    // and the other off.
    w.Gold().CurrentGold(105);
    w.Frames(1);
    EXPECT_TRUE(w.ShowsOn(0));
    EXPECT_FALSE(w.ShowsOn(2));
}

TEST(Reinforce, ACappedPatternOnlyRaisesItsUnpayablePrice) {
    UpgradeWorld w(6);
    w.Gold().CurrentGold(1000000);
    // These twenty levels cost 4450 gold and leave the price at 420 + 9999999 = 10000419.
    for (int i = 0; i < 20; ++i) w.Buy(0);
    const int price = w.Button(0).reinforceCost;
    const int effects = w.Adapter().EffectCount(0);
    // More than the raised price, so the next press is refused by the cap and not by the gold.
    w.Gold().CurrentGold(1000000000);
    w.Buy(0);
    EXPECT_EQ(w.Button(0).reinforceCount, 20);
    EXPECT_EQ(w.Button(0).reinforceCost, price + 99999);
    EXPECT_EQ(w.Gold().CurrentGold(), 1000000000);
    EXPECT_EQ(w.Adapter().EffectCount(0), effects) << "a capped press plays no effect";
}

TEST(Reinforce, SavedLevelsComeBackWithDiscountedPricesOnceThePerksAreApplied) {
    UpgradeWorld w(0, DiscountPerk());
    const int gold = w.Gold().CurrentGold();
    w.Hub().SetReinforceAmount({2, -1, 0, -1});
    w.Frames(2);
    EXPECT_TRUE(w.Reinforcement().GetPerkDiscount());
    EXPECT_EQ(w.Button(0).reinforceCount, 3);
    // Saved 2 means level 3, so three discounted steps of 9 are added to 100. Without the discount
    // the price would be 130.
    EXPECT_EQ(w.Button(0).reinforceCost, 127);
    EXPECT_EQ(w.Button(2).reinforceCount, 1);
    EXPECT_EQ(w.Button(2).reinforceCost, 109);
    EXPECT_EQ(w.Button(1).reinforceCount, 0);
    EXPECT_EQ(w.Reinforcement().GetReinforceAmount(), (std::array<int, 4>{2, -1, 0, -1}));
    EXPECT_EQ(w.Towers().GetReinforceAmounts(), (std::array<int, 4>{3, 0, 1, 0}));
    EXPECT_EQ(w.Gold().CurrentGold(), gold) << "restored levels are not paid again";
    EXPECT_EQ(w.Adapter().EffectCount(0), 0);
    w.Reinforcement().SetReinforceAmount({2, -1, 0, -1});  // the interface hands them over as well
    w.Frames(10);
    EXPECT_EQ(w.Button(0).reinforceCount, 3) << "the saved levels are given back once";
    EXPECT_EQ(w.Towers().GetReinforceAmounts()[0], 3);
}

TEST(Reinforce, ThePanelSlidesInFromTheRightWithoutOvershootAndOutAgain) {
    UpgradeWorld w;
    engine::Node& panel = *w.Scene().Find("ReinforceBoard");
    EXPECT_FALSE(panel.ActiveSelf()) << "the board starts closed";
    EXPECT_FLOAT_EQ(panel.position.x, UpgradeWorld::kPanelX + 880.0f);
    // With no gold, the on picture seen after opening comes from the panel's arrival and not from
    // a price that can be paid.
    w.Gold().CurrentGold(0);
    w.Reinforcement().ReinforceMove(true);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(w.ShowsOn(0)) << "the buttons show off while the panel moves";
    float last = panel.position.x;
    int frames = 0;
    // The limit ends the loop if the panel never settles, and the frame count check below then
    // fails instead of the test hanging.
    while (w.Panel().IsMoving() && frames < 600) {
        w.Frames(1);
        ++frames;
        EXPECT_LE(panel.position.x, last);
        EXPECT_GE(panel.position.x, UpgradeWorld::kPanelX);
        last = panel.position.x;
    }
    EXPECT_FLOAT_EQ(panel.position.x, UpgradeWorld::kPanelX);
    // A 0.3 s smoothing covers 880 units to within 2 in well under two seconds.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 120);
    EXPECT_TRUE(w.ShowsOn(0)) << "on again once the panel stands";
    w.Reinforcement().ReinforceMove(false);
    // The count runs on from the opening, so 1200 is the limit for both moves together.
    while (w.Panel().IsMoving() && frames < 1200) {
        w.Frames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(panel.position.x, UpgradeWorld::kPanelX + 880.0f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(w.ShowsOn(0)) << "closing dims the buttons the player cannot pay";
}

}  // namespace
