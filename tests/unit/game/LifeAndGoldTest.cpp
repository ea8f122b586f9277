/*
 * Exercises life, gold, the end of a game, shard rewards and the digit display, mostly through the
 * hub of a headless world. Tables list boundary values, and cases that would leave state behind
 * get a fresh world each. Shard amounts come from static functions and need no world. Where a
 * display or effect is checked, frames are run first to bring it up to date, except where the
 * point is that it changes at once.
 */
#include <gtest/gtest.h>

#include "HubTestSupport.h"

using hubtest::HubWorld;

namespace {

// Setting -7 reads back as 0 for life, maximum life and gold alike, while a change applied through
// the hub may go below zero.
TEST(LifeAndGold, SettersClampAtZeroWhileGainsAndLossesAreAppliedAsGiven) {
    struct Case {
        int set, shownHP, shownGold;
    };
    for (Case c : {Case{5, 5, 5}, Case{0, 0, 0}, Case{-7, 0, 0}}) {
        HubWorld w;
        w.Life().CurrentHP(c.set);
        w.Life().MaxHP(c.set);
        w.Gold().CurrentGold(c.set);
        EXPECT_EQ(w.Life().CurrentHP(), c.shownHP) << c.set;
        EXPECT_EQ(w.Life().MaxHP(), c.shownHP) << c.set;
        EXPECT_EQ(w.Gold().CurrentGold(), c.shownGold) << c.set;
    }
    // A gain may be negative and is not clamped.
    HubWorld w;
    w.Frames(1);
    // 20 - 25 leaves -5: the hub adds the amount without the setter's clamp.
    w.Hub().TakeGoldToPlayer(-25);
    EXPECT_EQ(w.Hub().GetCurrentGold(), HubWorld::kStartGold - 25);
}

TEST(LifeAndGold, SpendGoldRefusesWithoutAnyChangeWhenTheGoldDoesNotCoverIt) {
    struct Case {
        int held, price;
        bool paid;
        int after;
    };
    // An exact price is paid and one more is refused. A price of 0 is paid even with no gold, and
    // -3 is refused although 5 would cover it, so a negative price cannot add gold.
    for (Case c : {Case{10, 10, true, 0}, Case{10, 11, false, 10}, Case{0, 0, true, 0}, Case{50, 8, true, 42},
                   Case{5, -3, false, 5}}) {
        HubWorld w;
        w.Gold().CurrentGold(c.held);
        // Lets the display catch up with the held gold, so the text remembered below is a settled
        // one.
        w.Frames(2);
        game::NumManager& display = *game::NumManager::On(w.Scene(), "ImagePlayerGold");
        std::string before = display.Shown();
        EXPECT_EQ(w.Hub().SpendGold(c.price), c.paid) << c.held << " " << c.price;
        EXPECT_EQ(w.Hub().GetCurrentGold(), c.after) << c.held << " " << c.price;
        // A payment shows on the gold display at once, before the next frame.
        std::string after = std::to_string(c.after);
        // The expected text is padded to the four slots, so 42 becomes two spaces and "42". The
        // subtraction is unsigned, so a case may not leave more than four characters of gold.
        EXPECT_EQ(display.Shown(), c.paid ? std::string(4 - after.size(), ' ') + after : before)
            << c.held << " " << c.price;
    }
}

TEST(LifeAndGold, EachGainPlaysOneCoinEffectThatRemovesItself) {
    HubWorld w;
    w.Frames(1);
    w.Hub().TakeGoldToPlayer(3);
    w.Hub().TakeGoldToPlayer(4);
    EXPECT_EQ(w.Hub().GetCurrentGold(), HubWorld::kStartGold + 7);
    // Destroyed nodes are left out because one may still be in the scene's list after it was
    // marked.
    auto effects = [&] {
        int n = 0;
        for (auto& node : w.Scene().Nodes())
            if (node->name == "PlayerGainGold" && !node->Destroyed()) ++n;
        return n;
    };
    EXPECT_EQ(effects(), 2);
    w.Seconds(0.35);  // three frames of 0.1 s
    EXPECT_EQ(effects(), 0);
}

TEST(LifeAndGold, LosingTheLastLifeEndsTheGameByWaveIndexAndOnlyOnce) {
    struct Case {
        int wave;
        bool over, clear;
    };
    // In mode 12 the border lies between wave index 40, still a loss, and 41, which counts as a
    // clear.
    for (Case c : {Case{0, true, false}, Case{39, true, false}, Case{40, true, false}, Case{41, false, true}}) {
        HubWorld w(12);
        w.Started();
        w.Waves().SetCurrentWave(c.wave);
        w.Life().CurrentHP(1);
        w.Hub().TakeDamageToPlayer(1);
        // This second hit arrives with no life left. The counts of 1 below show that it does not
        // end the game again.
        w.Hub().TakeDamageToPlayer(1);
        w.Frames(1);
        EXPECT_EQ(w.Hub().GetCurrentPlayerHP(), 0);
        EXPECT_EQ(w.Hub().GetCheckGameOver(), c.over) << c.wave;
        EXPECT_EQ(w.Hub().GetCheckGameClear(), c.clear) << c.wave;
        EXPECT_EQ(w.Achievements().Count("failed"), c.over ? 1 : 0) << c.wave;
        // The saved game is deleted once whether the game was lost or cleared.
        EXPECT_EQ(w.On<game::PlayerSaveLoad>("PlayerSaveLoad").DeleteCount(), 1) << c.wave;
    }
}

TEST(LifeAndGold, ABossAtThirtyLifeSetsTheLifeToZeroAndStopsTheGameClock) {
    HubWorld w(7);
    w.Started();
    w.Life().CurrentHP(30);
    w.Hub().TakeDamageToPlayer(100);
    // 30 - 100 stops at 0 and does not become -70.
    EXPECT_EQ(w.Hub().GetCurrentPlayerHP(), 0);
    EXPECT_TRUE(w.Hub().GetCheckGameOver());
    EXPECT_EQ(w.engine->TimeScale(), 0.0);
    // A game clear cannot follow a game over.
    w.Hub().GameClear();
    EXPECT_FALSE(w.Hub().GetCheckGameClear());
}

TEST(LifeAndGold, RedShardsOfAGameOverAndOfAClear) {
    struct Over {
        int mode, wave, shards;
    };
    // In mode 7 the reward starts at wave 20, with nothing at 19. Modes 0 and 6 give none at the
    // waves tried.
    for (Over c : {Over{7, 19, 0}, Over{7, 20, 20}, Over{12, 35, 20}, Over{6, 39, 0}, Over{0, 20, 0}})
        EXPECT_EQ(game::GameEnd::GameOverRedShards(c.mode, c.wave), c.shards) << c.mode << " " << c.wave;
    struct Clear {
        int mode;
        bool first;
        int shards;
    };
    // A first clear pays more than a repeat: 70 against 20 in mode 3, 500 against 40 in mode 12.
    // Modes 0 and 1 pay nothing.
    for (Clear c :
         {Clear{0, true, 0}, Clear{1, true, 0}, Clear{2, true, 20}, Clear{3, true, 70}, Clear{3, false, 20},
          Clear{6, true, 70}, Clear{7, true, 90}, Clear{11, false, 40}, Clear{12, true, 500}, Clear{12, false, 40}})
        EXPECT_EQ(game::GameEnd::GameClearRedShards(c.mode, c.first), c.shards) << c.mode << " " << c.first;
}

TEST(LifeAndGold, ClearingTheLastTrialTwiceGivesFiveHundredThenForty) {
    int shown[2] = {};
    for (int game = 0; game < 2; ++game) {
        HubWorld w(12);
        // Must follow the constructor, which resets the title data, and precede the set-up, so the
        // second round starts with the mode already cleared.
        if (game == 1) game::TitleState::Data().checkGameModeTitle = game::UnlockValueForClear(12);
        game::TitleState::Data().redShard = 0;
        w.Started();
        w.Waves().SetCurrentWave(41);
        w.Hub().TakeDamageToPlayer(1000);
        shown[game] = w.Hub().GetRedShardShown();
        EXPECT_EQ(game::TitleState::Data().redShard, shown[game]);
        // Equal in both rounds, so a repeated clear leaves the unlock value unchanged.
        EXPECT_EQ(game::TitleState::Data().checkGameModeTitle, 16383);
        // No perk bought, and no unit at all counts as all under rare.
        for (const char* key : {"S1", "A5", "Skeleton", "hell"}) EXPECT_EQ(w.Achievements().Count(key), 1) << key;
    }
    EXPECT_EQ(shown[0], 500);
    EXPECT_EQ(shown[1], 40);
}

TEST(NumManager, DigitsAreWrittenFromTheRightAndLeadingOnesThatDoNotFitAreLost) {
    struct Case {
        int value;
        const char* shown;
    };
    HubWorld w;
    w.Frames(1);
    game::NumManager& hp = *game::NumManager::On(w.Scene(), "ImagePlayerHP");
    // Three slots turn 1234 into "234" and pad 7 with two spaces; a negative value is shown as 0.
    for (Case c : {Case{1234, "234"}, Case{7, "  7"}, Case{0, "  0"}, Case{105, "105"}, Case{-5, "  0"}}) {
        hp.printNum(c.value);
        EXPECT_EQ(hp.Shown(), c.shown) << c.value;
    }
    // Each frame the life display follows the life.
    w.Life().CurrentHP(9);
    // The new life reaches the display through these frames alone, without a call to printNum.
    w.Frames(2);
    EXPECT_EQ(hp.Shown(), "  9");
}

}  // namespace
