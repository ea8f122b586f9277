/*
 * Sets single units against standing enemies, runs the engine for a fixed time and compares
 * damage, mana, rate and form with exact numbers. Each case builds its own TowerWorld, where a
 * plain attack deals 10 and a skill 40 unless the template is changed before the unit is placed.
 * The enemies have a million health, so none dies before the count is taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TowerTestSupport.h"

using towertest::TowerWorld;

namespace {

// Positions in the authored roster, as Place takes them; reordering the content file would shift
// them.
constexpr int kAssassin = 4, kElementalist = 7, kMachinegunner = 8, kMercenaryleader = 11, kEmperor = 13;

// Holds only for enemies made with a million health. A float of that size still keeps whole
// numbers exact, so small hits are not lost.
float Dealt(TowerWorld& w, game::Enemy& e) {
    return 1000000.0f - w.HP(e);
}

}  // namespace

TEST(AttackRoutines, AnAssassinSkillOnALoneEnemySendsAllSixBladesAtIt) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kAssassin, {0, 1});
    // The bar is full before an enemy exists, so the very first action is the skill.
    t.towerCurrentMP = t.towerMaxMP;
    game::Enemy& e = w.EnemyAt({0, 0}, 1000000.0f);
    w.Seconds(1.5);
    EXPECT_FLOAT_EQ(Dealt(w, e), 6 * 40.0f);
    EXPECT_EQ(t.towerCurrentMP, 0);
    EXPECT_FALSE(t.skillAfter);
}

TEST(AttackRoutines, MachinegunnerStagesShortenTheCycleAndTheLastShotOverheats) {
    struct Case {
        int countBefore;
        float rateAfter;
        int form;
    };
    // The stages begin at a count of 10, 20, 40 and 70 after the shot: 19 becomes 20 and the rate
    // drops from 1.0 to 0.4. A form of -1 means no stage was reached.
    const Case cases[] = {{0, 1.0f, -1}, {9, 1.0f, 2}, {19, 0.4f, 3}, {39, 0.25f, 4}, {69, 0.1f, 5}};
    for (const Case& c : cases) {
        TowerWorld w;
        // With the usual bar of 30 the later cases would start beyond a full bar.
        w.Towers().towerTemplates[kMachinegunner].towerMaxMP = 100;
        game::TowerWeapon& t = w.Place(kMachinegunner, {0, 1});
        t.towerCurrentMP = c.countBefore;
        w.EnemyAt({0, 0}, 1000000.0f);
        w.Frames(3);
        EXPECT_EQ(t.towerCurrentMP, c.countBefore + 1) << c.countBefore;
        EXPECT_FLOAT_EQ(t.attackRate, c.rateAfter) << c.countBefore;
        EXPECT_EQ(t.GetNode().GetBehaviour<game::AnimatorModule>()->formNum, c.form) << c.countBefore;
    }
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kMachinegunner, {0, 1});
    // One shot short of full: 29 of 30, so the next shot overheats the gun.
    t.towerCurrentMP = t.towerMaxMP - 1;
    w.EnemyAt({0, 0}, 1000000.0f);
    w.Seconds(1);
    EXPECT_TRUE(t.skillAfter);
    w.Seconds(2);
    EXPECT_FALSE(t.skillAfter);
    EXPECT_FLOAT_EQ(t.attackRate, 0.5f);
    EXPECT_LE(t.towerCurrentMP, 1);
}

TEST(AttackRoutines, TheMercenaryleadersSpearHitsTwiceForHalfAndTheGunFromTheOuterBand) {
    struct Case {
        float distance;
        int form;
        float dealt;
    };
    // Damage is halved in whole numbers, so the spear deals 7 + 7 = 14 and not 15. At 1.7 the gun
    // fires five shots of 15, which makes 75.
    const Case cases[] = {{0.5f, 3, 7 + 7}, {0.5f, 1, 15}, {1.7f, 3, 15 * 5}};
    for (const Case& c : cases) {
        TowerWorld w;
        w.Towers().towerTemplates[kMercenaryleader].attackDamage = 15;
        game::TowerWeapon& t = w.Place(kMercenaryleader, {0, 0});
        t.mercenaryValue = c.form;
        game::Enemy& e = w.EnemyAt({c.distance, 0}, 1000000.0f);
        w.Seconds(0.9);
        EXPECT_FLOAT_EQ(Dealt(w, e), c.dealt) << c.distance << " form " << c.form;
    }
}

TEST(AttackRoutines, TheEmperorStrikesOneEnemyFiveTimesOverOrEveryListedEnemyOnce) {
    for (int enemies : {1, 4}) {
        TowerWorld w;
        std::vector<game::Enemy*> list;
        // All enemies stand before the unit is placed, so its first strike finds the full list.
        for (int i = 0; i < enemies; ++i) list.push_back(&w.EnemyAt({0.3f * static_cast<float>(i), 0}, 1000000.0f));
        w.Place(kEmperor, {0, 1});
        w.Seconds(0.9);
        for (game::Enemy* e : list) EXPECT_FLOAT_EQ(Dealt(w, *e), enemies == 1 ? 50.0f : 10.0f) << enemies;
    }
}

TEST(AttackRoutines, TheElementalistsSkillFormDoublesTheRangeAndFiresPairsThatFillTheBar) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kElementalist, {0, 1});
    t.towerCurrentMP = t.towerMaxMP;
    game::Enemy& e = w.EnemyAt({0, 0}, 1000000.0f);
    w.Frames(3);
    EXPECT_TRUE(t.elementalistSkillOn);
    EXPECT_FLOAT_EQ(t.attackRange, 3.8f);
    EXPECT_EQ(t.towerCurrentMP, 0);
    t.SilenceTower();  // the form's gain is fixed, silenced or not
    w.Seconds(1.6);
    // One pair of skill shots, 40 each, and the same pair brings the 10 MP checked next.
    EXPECT_FLOAT_EQ(Dealt(w, e), 2 * 40.0f);
    EXPECT_EQ(t.towerCurrentMP, 10);
    t.ResetTowerMP();  // the wave's end switches the form off
    EXPECT_FALSE(t.elementalistSkillOn);
    EXPECT_FLOAT_EQ(t.attackRange, 1.9f);
}
