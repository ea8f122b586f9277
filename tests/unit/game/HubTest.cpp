/*
 * Runs the game's hub in a full scene and checks how a new game is set up and how tiles, summons,
 * the guide text and gold behave. HubWorld takes the mode and the permanent perk levels; Started
 * then lets the delayed setup happen, so whatever should influence the setup is changed between
 * the two. Choices made on the title reach the hub through the shared TitleState data. Later
 * effects, such as a summoned unit, are read after enough simulated seconds have passed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HubTestSupport.h"

using hubtest::HubWorld;

namespace {

TEST(HubNewGame, ModeRulesAreInPlaceBeforeTheFirstHand) {
    for (int mode = 0; mode <= 12; ++mode) {
        HubWorld w(mode);
        w.Started();
        game::GameManager& gm = w.Hub();
        EXPECT_EQ(gm.GetGameMode(), mode);
        EXPECT_EQ(w.Board().GetCheckBanTile(), mode >= 3) << mode;
        for (int t : {24, 26, 39, 41}) {
            EXPECT_EQ(w.TileAt(t).IsBanned(), mode >= 3) << mode << " tile " << t;
            EXPECT_EQ(w.TileAt(t).GetNode().pickEnabled, mode < 3) << mode << " tile " << t;
        }
        EXPECT_FALSE(w.TileAt(25).IsBanned());
        // From mode 10 on, the fifth spell slot is taken over by spell 11, and the hub and the
        // towers have to agree on it.
        EXPECT_EQ(gm.GetActivePerks()[4], mode >= 10 ? 11 : 0) << mode;
        EXPECT_EQ(w.Towers().GetActivePerks()[4], mode >= 10 ? 11 : 0) << mode;
        EXPECT_EQ(gm.GetHubMaxWave(), mode == 12 ? 41 : 40) << mode;
        // The two wave limits differ: the hub's stays at 40 in modes 0 and 1, where this one is 20
        // and 30. Only mode 12 raises both, to 41.
        EXPECT_EQ(gm.GetMaxWave(), mode == 0 ? 20 : mode == 1 ? 30 : mode == 12 ? 41 : 40) << mode;
        // A new game never starts a wave by itself.
        EXPECT_EQ(w.Waves().StartCount(), 0);
        EXPECT_FALSE(gm.GetGamePlaying());
        EXPECT_EQ(w.engine->TimeScale(), 1.0);
    }
}

TEST(HubNewGame, PermanentPerksAreAppliedAFifthOfASecondIn) {
    struct Case {
        std::array<int, 12> levels;
        int maxHP, achieveHP, gold;
    };
    // The third level adds 5 life per step to the base of 20, so level 3 gives 35 and level 1
    // gives 25. The fourth level sets the starting gold to 30, 50 or 150, and a level of 4 leaves
    // it as it was.
    const Case cases[] = {
        {{}, 20, 20, HubWorld::kStartGold}, {{0, 0, 3, 0}, 35, 35, HubWorld::kStartGold},
        {{0, 0, 0, 1}, 20, 20, 30},         {{0, 0, 0, 2}, 20, 20, 50},
        {{0, 0, 1, 3}, 25, 25, 150},        {{0, 0, 0, 4}, 20, 20, HubWorld::kStartGold},
    };
    for (const Case& c : cases) {
        HubWorld w(0, c.levels);
        w.Seconds(0.05);
        EXPECT_EQ(w.Life().MaxHP(), 20);  // not yet
        w.Started();
        EXPECT_EQ(w.Life().MaxHP(), c.maxHP);
        EXPECT_EQ(w.Life().CurrentHP(), c.maxHP);
        EXPECT_EQ(w.Hub().GetMaxHP(), c.achieveHP);
        EXPECT_EQ(w.Hub().GetCurrentGold(), c.gold);
    }
}

TEST(HubNewGame, EveryPerkReachesItsLayer) {
    // The levels differ enough to show where each one goes: entries 8 to 11, for example, arrive
    // as the tower perks 1, 2, 3, 4. The last entry, 5, shows up only in the total, where all
    // twelve add up to 24.
    HubWorld w(0, {2, 1, 0, 0, 1, 3, 2, 1, 2, 3, 4, 5});
    w.Started();
    game::GameManager& gm = w.Hub();
    EXPECT_EQ(gm.GetRedrawPerk(), 2);
    EXPECT_EQ(gm.GetRerollDiscountPerk(), 1);
    EXPECT_TRUE(gm.GetPerkReinforceCheck());
    EXPECT_TRUE(w.Towers().GetReinforceDiscount());
    EXPECT_EQ(w.On<game::EnemyManager>("EnemyManager").bossPerkAmount, 3);
    EXPECT_EQ(w.Missions().GetMissionGoldLevel(), 2);
    EXPECT_EQ(w.Towers().GetTowerPerks(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(gm.GetCheckPerkForAchieve(), 24);
}

TEST(HubNewGame, NoPerkRecordLeavesEverythingAsPlaced) {
    game::TitleState::ResetData();
    HubWorld w(0, {0, 0, 4, 3});
    // The perks are read a moment after the start, so dropping the record after the world is built
    // still takes effect. Otherwise the fourth level, 3, would give 150 gold.
    game::TitleState::Data().hasPerks = false;
    w.Started();
    EXPECT_EQ(w.Life().MaxHP(), 20);
    EXPECT_EQ(w.Hub().GetCurrentGold(), HubWorld::kStartGold);
    EXPECT_FALSE(w.Hub().GetPerkReinforceCheck());
}

TEST(HubNewGame, LifeAndGoldPerksAreIgnoredOnceAWaveWasCleared) {
    HubWorld w(0, {0, 0, 3, 2});
    // Has to be set before Started, because the perks look at the wave when they are applied. At
    // wave 0 these levels would give 35 life and 50 gold.
    w.Waves().SetCurrentWave(1);
    w.Started();
    EXPECT_EQ(w.Life().MaxHP(), 20);
    EXPECT_EQ(w.Hub().GetCurrentGold(), HubWorld::kStartGold);
}

TEST(HubTiles, SelectionFollowsTheTouchRules) {
    HubWorld w(3);
    w.Started();
    game::GameManager& gm = w.Hub();
    EXPECT_EQ(gm.GetCurrentTileIndex(), -1);

    gm.SetCurrentTile(&w.TileAt(23));
    EXPECT_EQ(gm.GetCurrentTileIndex(), 23);
    EXPECT_TRUE(gm.GetReadyToBuildTowerStatus());
    EXPECT_TRUE(gm.GetBuildEnabled());
    EXPECT_TRUE(w.TileAt(23).IsSelected());

    // Another free tile moves the selection.
    gm.SetCurrentTile(&w.TileAt(25));
    EXPECT_EQ(gm.GetCurrentTileIndex(), 25);
    EXPECT_FALSE(w.TileAt(23).IsSelected());

    // The selected tile again deselects.
    gm.SetCurrentTile(&w.TileAt(25));
    EXPECT_EQ(gm.GetCurrentTileIndex(), -1);
    EXPECT_FALSE(gm.GetReadyToBuildTowerStatus());
    EXPECT_FALSE(gm.GetBuildEnabled());

    // A blocked tile is never selected.
    gm.SetCurrentTile(&w.TileAt(24));
    EXPECT_EQ(gm.GetCurrentTileIndex(), -1);

    // An occupied tile: the previous tile stays recorded but loses its highlight.
    gm.SetCurrentTile(&w.TileAt(27));
    // Setting a light marks tile 30 as built on, which is enough to make it occupied without
    // summoning a unit.
    w.TileAt(30).SetTileLight(1);
    gm.SetCurrentTile(&w.TileAt(30));
    EXPECT_EQ(gm.GetCurrentTileIndex(), 27);
    EXPECT_FALSE(w.TileAt(27).IsSelected());
    EXPECT_TRUE(gm.GetReadyToBuildTowerStatus());

    // During a wave a touch only removes the highlight.
    gm.SetCurrentTile(&w.TileAt(27));
    // Tile 27 is still the recorded tile although its highlight is gone, so the first call
    // deselects it and the second selects it afresh.
    gm.SetCurrentTile(&w.TileAt(27));
    EXPECT_TRUE(w.TileAt(27).IsSelected());
    gm.SetGamePlaying(true);
    gm.SetCurrentTile(&w.TileAt(40));
    EXPECT_EQ(gm.GetCurrentTileIndex(), 27);
    EXPECT_FALSE(w.TileAt(27).IsSelected());
    EXPECT_FALSE(w.TileAt(40).IsSelected());

    // After the last regular wave nothing is selected any more.
    gm.SetGamePlaying(false);
    // Tile 42 is free and no wave is running, so only the wave count can refuse it. The recorded
    // tile stays 27.
    w.Waves().SetCurrentWave(40);
    gm.SetCurrentTile(&w.TileAt(42));
    EXPECT_EQ(gm.GetCurrentTileIndex(), 27);
}

TEST(HubTiles, TakingTheSelectedTileRemovesItsHighlight) {
    HubWorld w;
    w.Started();
    w.Hub().SetCurrentTile(&w.TileAt(5));
    // This getter changes state: it also takes the highlight off the tile and switches building
    // off, so it is no harmless way to look at the selection.
    game::TileSlot* taken = w.Hub().GetCurrentTile();
    EXPECT_EQ(taken, static_cast<game::TileSlot*>(&w.TileAt(5)));
    EXPECT_FALSE(w.TileAt(5).IsSelected());
    EXPECT_FALSE(w.Hub().GetBuildEnabled());
}

TEST(HubTiles, APlayedHandSummonsOnTheTileAndRecordsIt) {
    HubWorld w;
    w.Started();
    game::GameManager& gm = w.Hub();
    gm.SetCurrentTile(&w.TileAt(12));
    gm.isPokerPlaying = true;
    gm.ReadyToSpawnTower();
    // A royal straight flush: the rank code of A K Q J T.
    gm.SpawnTower(gm.GetCurrentTile(), 13, 98765);
    // The call itself ends the hand, clears the selection, closes the tile and reports the
    // achievements. The unit's record, the mission check and the save follow only when the unit
    // appears.
    EXPECT_FALSE(gm.isPokerPlaying);
    EXPECT_EQ(gm.GetCurrentTileIndex(), -1);
    EXPECT_FALSE(w.TileAt(12).GetNode().pickEnabled);
    EXPECT_TRUE(w.TileAt(12).IsBuildTower());
    EXPECT_EQ(w.Achievements().Count("S3"), 1);
    EXPECT_EQ(w.Achievements().Count("summon"), 1);
    EXPECT_TRUE(gm.GetTowerInfo().empty());  // the unit appears 0.4 s later
    w.Seconds(0.45);
    ASSERT_EQ(gm.GetTowerInfo().size(), 1u);
    EXPECT_EQ(gm.GetTowerInfo()[0], (game::towerPair{12, 13, 3, 14}));
    EXPECT_EQ(gm.CurrentNumOfTower(), 1);
    EXPECT_EQ(w.Missions().PlacedCount(), 1);
    EXPECT_EQ(w.Missions().CheckCount(), 1);
    EXPECT_GE(w.On<game::PlayerSaveLoad>("PlayerSaveLoad").SaveCount(), 1);
    // The light of the clover unit plays on the tile after the summon effect.
    EXPECT_EQ(w.TileAt(12).TileLight(), w.resources.Frames("tile/clover_tile_light"));
    // Unarmed, a second summon does nothing.
    gm.SpawnTower(&w.TileAt(13), 0, 98765);
    w.Seconds(0.45);
    EXPECT_EQ(gm.GetTowerInfo().size(), 1u);
}

TEST(HubGuide, TheGuideTextBlinksBetweenWavesAndHidesForASelectedTile) {
    HubWorld w;
    w.Started();
    engine::Node& guide = *w.Scene().Find("GuideText");
    EXPECT_TRUE(guide.ActiveSelf());
    // The text is drawn with its label's alpha times its node's; over one blink it fades to an
    // eighth of full strength and comes back.
    float faintest = 1.0f, brightest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        w.Frames(1);
        // The blink may change either alpha, so only the product tells what is seen. The 120
        // frames are enough for both ends of the blink to turn up.
        const float drawn = guide.label->color.a * guide.color.a;
        faintest = std::min(faintest, drawn);
        brightest = std::max(brightest, drawn);
    }
    EXPECT_NEAR(faintest, 31.0f / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(brightest, 1.0f);
    w.Hub().SetCurrentTile(&w.TileAt(3));
    w.Frames(1);
    EXPECT_FALSE(guide.ActiveSelf());
    w.Hub().SetCurrentTile(&w.TileAt(3));
    w.Frames(1);
    EXPECT_TRUE(guide.ActiveSelf());
    // During a wave the text is left alone.
    w.Hub().SetGamePlaying(true);
    // Hidden by hand during the wave: between waves the text would come back by itself with no
    // tile selected, so staying hidden shows that the wave leaves it alone.
    w.Hub().SetGuideMsg(false);
    w.Frames(3);
    EXPECT_FALSE(guide.ActiveSelf());
    // The end of the wave shows it again.
    w.Hub().SetGamePlaying(false);
    EXPECT_TRUE(guide.ActiveSelf());
}

}  // namespace

namespace {

TEST(HubNewGame, TheSpellLoadoutAndTheSkinsOfTheTitleReachTheGame) {
    struct Case {
        int mode;
        game::ActivePerks expected;
    };
    for (Case c : {Case{9, {1, 2, 3, 4, 5}}, Case{10, {1, 2, 3, 4, 11}}}) {
        HubWorld w(c.mode);
        // The loadout is written after the world is built and before it starts, in time for the
        // hub to pick it up. Mode 9 keeps the fifth spell, 5, while mode 10 replaces it with 11.
        game::TitleState::Data().spells = {1, 2, 3, 4, 5};
        w.Started();
        EXPECT_EQ(w.Hub().GetActivePerks(), c.expected) << c.mode;
        EXPECT_EQ(w.Towers().GetActivePerks(), c.expected) << c.mode;
    }
    // A skin bought and chosen in one game is the skin of the next.
    {
        HubWorld w(3);
        w.Started();
        w.Hub().PurchaseMapSkin(2, 2);
        w.Hub().SwapMapSkin(2);
        w.Hub().PurchaseUnitSkin(5, 3, 17);
        w.Hub().SwapUnitSkin(5, 3);
        EXPECT_EQ(w.Hub().GetMapSkinList()[0], 2);
    }
    // The data is copied out before the next world is built and put back before that world starts,
    // so the result does not depend on what building a world does to it.
    game::TitleData saved = game::TitleState::Data();
    HubWorld next(3);
    game::TitleState::Data() = saved;
    next.Started();
    EXPECT_EQ(next.Hub().GetMapSkinList()[0], 2);
    EXPECT_EQ(next.Hub().GetUnitSkinList()[5][0], 17);
    // The first entry of a unit's list is the skin in use. Unit 4 had none chosen and still shows
    // 4, its own index.
    EXPECT_EQ(next.Hub().GetUnitSkinList()[4][0], 4);
    // The blocked tiles show the blocked picture of that map.
    EXPECT_EQ(next.TileAt(24).GetNode().frame, next.resources.First("tile/ban2"));
}

}  // namespace

namespace {

TEST(HubTiles, SavedUnitsComeBackInTheirOrderOnTheirTiles) {
    HubWorld w;
    w.Started();
    const std::vector<game::towerPair> saved = {{40, 6, 3, 9}, {2, 0, 0, 14}, {17, 2, 1, 7}};
    w.Hub().LoadPlayerTower(saved);
    // The tiles close at once, before the units appear, so no touch can take one of them in the
    // meantime.
    for (const game::towerPair& p : saved) EXPECT_FALSE(w.TileAt(p.pos).GetNode().pickEnabled);
    w.Seconds(0.5);
    EXPECT_EQ(w.Hub().GetTowerInfo(), saved);
    // No arming needed and nothing is reported as a new summon.
    EXPECT_EQ(w.Achievements().Count("summon"), 0);
    w.Touch(40);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);
}

}  // namespace

namespace {

TEST(HubNewGame, SavedReinforcementWaitsForTheReinforcementPerk) {
    HubWorld w(0, {0, 0, 0, 0, 1});
    w.Frames(1);
    // The amounts arrive before the perk is applied. They are kept but read as null until then, so
    // the order of loading and applying does not lose them.
    w.Hub().SetReinforceAmount({2, 0, 1, 3});
    w.Seconds(0.05);
    EXPECT_EQ(w.Hub().GetReinforceAmounts(), nullptr);
    w.Started();
    ASSERT_NE(w.Hub().GetReinforceAmounts(), nullptr);
    EXPECT_EQ(*w.Hub().GetReinforceAmounts(), (std::array<int, 4>{2, 0, 1, 3}));
}

TEST(LifeAndGoldHub, GoldOfThreeThousandOrMoreIsReportedOnEachGain) {
    HubWorld w;
    w.Started();
    // The numbers fit a start of 20 gold: 20 + 2979 = 2999 is not reported, one more makes 3000
    // and is, and the gain to 3005 is reported again.
    w.Hub().TakeGoldToPlayer(2979);
    EXPECT_EQ(w.Achievements().Count("A3"), 0);
    w.Hub().TakeGoldToPlayer(1);
    w.Hub().TakeGoldToPlayer(5);
    EXPECT_EQ(w.Achievements().Count("A3"), 2);
}

}  // namespace
