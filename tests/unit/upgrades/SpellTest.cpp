/*
 * Checks the mana pool and the spells cast from the five slots: cost, lockout, the conditions that
 * refuse a cast, the falling meteors and the board's keys. A cast starts at a slot's button and
 * shows its effect in the mana and in a row of flags, where true means ready and false means
 * locked out. Time moves only through Frames, Seconds and Key, so a test has to step it before it
 * looks for a delayed effect or an ended lockout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "UpgradeTestSupport.h"

namespace {

using upgradetest::UpgradeWorld;

// A game with the given spells in slots 0.. and a running wave.
struct SpellWorld : UpgradeWorld {
    // The wave has to run before any cast, since a cast without one is refused.
    explicit SpellWorld(std::vector<int> loadout, int mode = 0) : UpgradeWorld(mode) {
        for (size_t i = 0; i < loadout.size(); ++i) Hub().SetActivePerkButton(static_cast<int>(i), loadout[i]);
        Hub().SetGamePlaying(true);
    }
    void Cast(int slot) { Spells().GetActivePerkButton(slot)->StartAcitvePerk(); }
    bool Flag(int f) { return Spells().GetActivePerkCheck()[static_cast<size_t>(f)]; }
};

TEST(Mana, ThePoolIsCappedAt2000AndNeverGoesBelowZero) {
    struct Case {
        int start;
        int gain;
        int spend;
        int left;
    };
    // A gain is cut at the cap before the spending: 2000 + 10 stays 2000, and spending 2000 leaves
    // 0. A spend larger than the pool is refused whole, so 100 - 101 leaves 100.
    for (Case c : {Case{0, 30, 0, 30}, Case{1990, 30, 0, 2000}, Case{0, 2500, 0, 2000}, Case{100, 0, 100, 0},
                   Case{100, 0, 101, 100}, Case{2000, 10, 2000, 0}}) {
        SpellWorld w({});
        w.Spells().SetCurrentMana(c.start);
        w.Hub().GainMana(c.gain);  // kill mana reaches the pool through the hub and the tower facade
        w.Spells().SpendMana(c.spend);
        EXPECT_EQ(w.Hub().GetCurrentMana(), c.left) << c.start << " + " << c.gain << " - " << c.spend;
    }
}

TEST(Spells, EachSpellTakesItsCostAndClearsItsFlagsForItsLockout) {
    struct Case {
        int value;
        int cost;
        std::vector<int> flags;
        double lockout;  // seconds from the cast until the flags are set again
    };
    // Spells 5 and 10 are left out because they also need an enemy on the road or a life of at
    // most 10. The lockout of spell 2 comes to 1.6 s.
    const Case cases[] = {
        {1, 100, {1, 10}, 8.0}, {2, 200, {2}, 7 * 0.2 + 0.2}, {3, 0, {3}, 1.0},   {4, 300, {4}, 1.1},
        {6, 300, {6}, 0.5},     {8, 200, {8}, 0.5},           {9, 200, {9}, 0.5}, {7, 150, {}, 0.0},
    };
    for (const Case& c : cases) {
        SpellWorld w({c.value});
        w.Spells().SetCurrentMana(1000);
        w.Cast(0);
        EXPECT_EQ(w.Spells().GetCurrentMana(), 1000 - c.cost) << "spell " << c.value;
        // All eleven flags are compared, so a spell that clears a flag of another spell fails here
        // too.
        for (int f = 0; f < 11; ++f) {
            const bool cleared = std::find(c.flags.begin(), c.flags.end(), f) != c.flags.end();
            EXPECT_EQ(w.Flag(f), !cleared) << "spell " << c.value << " flag " << f;
        }
        w.Cast(0);  // a second cast while locked out does nothing
        // A spell without flags has no lockout and is paid twice: spell 7 leaves 1000 - 2 * 150 =
        // 700.
        EXPECT_EQ(w.Spells().GetCurrentMana(), 1000 - (c.flags.empty() ? 2 : 1) * c.cost) << "spell " << c.value;
        if (c.flags.empty()) continue;
        // The two steps look 0.05 s before and 0.05 s after the end of the lockout, so it may be
        // neither much shorter nor much longer.
        w.Seconds(c.lockout - 0.05);
        EXPECT_FALSE(w.Flag(c.flags[0])) << "spell " << c.value << " still locked";
        w.Seconds(0.1);
        for (int f : c.flags) EXPECT_TRUE(w.Flag(f)) << "spell " << c.value << " ready again";
    }
}

TEST(Spells, CastsThatCannotActChangeNothing) {
    SpellWorld w({6, 5, 10, 3, 0});
    w.Spells().SetCurrentMana(250);
    w.Cast(0);  // Bind costs 300
    EXPECT_EQ(w.Spells().GetCurrentMana(), 250);
    EXPECT_TRUE(w.Flag(6));
    w.Cast(1);  // Poisonarea with no enemy on the road
    EXPECT_EQ(w.Spells().GetCurrentMana(), 250);
    EXPECT_EQ(w.Spells().GetPoisonAreas(), 0);
    w.Cast(2);  // Berserk above 10 life
    EXPECT_EQ(w.Spells().GetCurrentMana(), 250);
    EXPECT_TRUE(w.Flag(10));
    w.Cast(4);  // an empty slot
    w.Life().CurrentHP(1);
    w.Cast(3);  // Execution never costs the last life
    // Longer than the 1.0 s lockout of spell 3, so a life taken with a delay would show by now.
    w.Seconds(1.2);
    EXPECT_EQ(w.Life().CurrentHP(), 1);
    EXPECT_EQ(w.Spells().GetCurrentMana(), 250);
    w.Hub().SetGamePlaying(false);
    // Enough for the 300 of Bind, so the missing wave is the only thing left to refuse it.
    w.Spells().SetCurrentMana(1000);
    w.Cast(0);  // no wave running
    EXPECT_EQ(w.Spells().GetCurrentMana(), 1000);
    EXPECT_TRUE(w.Flag(6));
}

TEST(Spells, BlessAndBerserkShareTheirLockout) {
    SpellWorld w({1, 10});
    w.Spells().SetCurrentMana(1000);
    w.Life().CurrentHP(10);
    w.Cast(1);  // Berserk at 10 life
    EXPECT_EQ(w.Spells().GetCurrentMana(), 900);
    EXPECT_FALSE(w.Flag(1));
    EXPECT_FALSE(w.Flag(10));
    w.Cast(0);
    EXPECT_EQ(w.Spells().GetCurrentMana(), 900) << "Bless waits for Berserk";
    // Just past the shared 8 s. Bless can then be paid, and it clears the flag of Berserk in its
    // turn.
    w.Seconds(8.1);
    w.Cast(0);
    EXPECT_EQ(w.Spells().GetCurrentMana(), 800);
    EXPECT_FALSE(w.Flag(10));
}

TEST(Spells, EightMeteorsFallFromTheirStartPoints) {
    SpellWorld w({2});
    w.Spells().SetCurrentMana(200);
    w.Cast(0);
    w.Frames(1);
    engine::Node* first = w.Scene().Find("PerkMeteor");
    // An assertion that stops the test, because the next line reads through the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->position.y, 2.5f) << "a meteor starts high above its landing point";
    EXPECT_EQ(w.Spells().GetMeteorsLanded(), 0);
    // The node behind first is gone after this, so the pointer must not be used again.
    w.Seconds(3.0);
    EXPECT_EQ(w.Spells().GetMeteorsLanded(), 8);
    EXPECT_EQ(w.Scene().Find("PerkMeteor"), nullptr) << "landed meteors are removed";
}

TEST(Spells, TheBoardKeysActOnlyWhileTheBoardIsShownAndAWaveRuns) {
    // The keys A, S, D, F and G cast slots 0 to 4 in this order. The five spells share no flag, so
    // none locks out the next, and together they take 1150 of the 2000 mana.
    SpellWorld w({6, 9, 8, 4, 7});
    w.Spells().SetCurrentMana(2000);
    w.Key("A");
    EXPECT_EQ(w.Spells().GetCurrentMana(), 2000) << "the board is closed";
    w.Key("E");
    EXPECT_TRUE(w.Spells().GetBoardCheck());
    EXPECT_TRUE(w.Scene().Find("ActivePerkBoard")->ActiveSelf());
    const struct {
        const char* key;
        int cost;
    } keys[] = {{"A", 300}, {"S", 200}, {"D", 200}, {"F", 300}, {"G", 150}};
    int mana = 2000;
    for (auto k : keys) {
        w.Key(k.key);
        mana -= k.cost;
        EXPECT_EQ(w.Spells().GetCurrentMana(), mana) << k.key;
    }
    w.Key("E");
    EXPECT_FALSE(w.Spells().GetBoardCheck());
    // Outlasts the 0.5 s lockout of spell 6, so the last press of A could be paid and cast if a
    // wave were running.
    w.Seconds(1.2);
    w.Key("E");
    w.Hub().SetGamePlaying(false);
    w.Key("A");
    EXPECT_EQ(w.Spells().GetCurrentMana(), mana) << "no wave runs";
}

TEST(Spells, TheFifthSlotIsEmptyFromModeTen) {
    // Nothing fills the slots here, so the values come from the mode alone. Both 0 and 11 carry
    // the name Blank.
    for (auto [mode, value] : {std::pair{9, 0}, std::pair{10, 11}}) {
        UpgradeWorld w(mode);
        EXPECT_EQ(w.Spells().GetActivePerkButton(4)->perkValue, value) << "mode " << mode;
        EXPECT_EQ(w.Spells().GetActivePerkButton(4)->perkName, "Blank");
    }
}

}  // namespace
