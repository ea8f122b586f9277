/*
 * Exercises tower units through a simulated world: numbers and reinforcement, target choice,
 * facing, mana, crowd control and buffs. A test places units by number, adds enemies at positions
 * relative to them, steps time by frames or seconds, and then reads the unit's public fields or
 * the enemy's remaining health. Table tests build a fresh world for each row, so no timer or mana
 * carries over. The expected values rest on the support's test numbers, such as attack 10, skill
 * 40, range 1.9 and a bar of 30, so changing those moves many expectations at once. Changes to a
 * template are made before the unit is placed.
 */
#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "game/enemies/Movement2D.h"

using towertest::TowerWorld;

namespace {

constexpr int kInfantry = 0, kArcher = 2, kKnight = 5, kMachinegunner = 8, kSwordmaster = 12;

}  // namespace

TEST(UnitNumbers, CardNumberAndReinforcementLevelSetTheDamages) {
    struct Case {
        int unit, cardNum, level, attack, skill;
    };
    // The card gives the base, 10 + card - 6, and a level above 0 adds the unit's own steps plus a
    // flat bonus. The step does not grow evenly with the level: levels 1 to 3 add it once, while
    // level 10 adds it eleven times. For the Archer at level 10 that is 10 + 55 + 50 = 115 attack.
    // Attack and skill have separate steps but share the flat bonus.
    const Case cases[] = {
        {kArcher, 6, 0, 10, 40},                   // a six adds nothing
        {kArcher, 14, 0, 18, 56},                  // an ace adds 8 and 16
        {kArcher, 6, 1, 10 + 5 + 5, 40 + 10 + 5},  // level 1: step once plus 5 per level
        {kArcher, 6, 10, 10 + 5 * 11 + 50, 40 + 10 * 11 + 50},
        {kMachinegunner, 6, 3, 10 + 5 + 3, 40 + 10 + 3},  // its flat bonus is the level alone
        {kSwordmaster, 6, 2, 10 + 30 + 10, 40 + 100 + 10},
        {kInfantry, 6, 1, 10 + 5 + 5, 40 + 0 + 5},
        {kKnight, 6, 1, 10 + 15 + 5, 40 + 20 + 5},  // each unit's own steps
    };
    for (const Case& c : cases) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(c.unit, {0, 5}, c.cardNum);
        t.SetReinforceAmount(c.level);
        EXPECT_EQ(t.attackDamage, c.attack) << "unit " << c.unit << " card " << c.cardNum << " level " << c.level;
        EXPECT_EQ(t.skillDamage, c.skill) << "unit " << c.unit << " card " << c.cardNum << " level " << c.level;
        // The origin holds the card's part alone, so it must be the same at level 0 and level 10.
        // An ace gives 18 here.
        EXPECT_EQ(t.damageOrigin, 10 + c.cardNum - 6);
    }
}

TEST(UnitNumbers, AReinforcementReachesStandingAndLaterUnitsOfItsPatternOnly) {
    TowerWorld w;
    game::TowerWeapon& archer = w.Place(kArcher, {0, 5});
    game::TowerWeapon& infantry = w.Place(kInfantry, {2, 5});
    w.Towers().ReinforceTower(1, 2);
    EXPECT_EQ(archer.reinforceAmount, 2);
    EXPECT_EQ(infantry.reinforceAmount, 0);
    // Placed after the reinforcement, so the level has to be remembered for the pattern and
    // applied to newcomers, not just pushed to the units standing at the time.
    game::TowerWeapon& later = w.Place(kArcher, {4, 5});
    EXPECT_EQ(later.reinforceAmount, 2);
    EXPECT_EQ(later.attackDamage, archer.attackDamage);
}

TEST(Targeting, TheFrontMostLivingVisibleEnemyInRangeIsChosen) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kArcher, {0, 1.0f});
    game::Enemy& far = w.EnemyAt({0, -1.0f});  // 2.0 away: out of range 1.9
    game::Enemy& hidden = w.EnemyAt({0.5f, 0.0f});
    game::Enemy& edge = w.EnemyAt({0, -0.9f});  // exactly at the range
    game::Enemy& near = w.EnemyAt({0.2f, 0.5f});
    hidden.GetNode().tag = "EnemyInvisuable";
    engine::Node* chosen = t.FindAttackToTarget();
    // The enemy called near is only about 0.54 from the unit and still loses, so closeness does
    // not decide. The winner sits at 1.9 exactly, which also proves that the range limit is
    // inclusive.
    EXPECT_EQ(chosen, &edge.GetNode());
    EXPECT_EQ(t.AttackMultTarget().size(), 2u);
    // The index counts the enemies that were passed over too: far is 0, hidden is 1, edge is 2.
    // The list of attackable targets above holds just edge and near.
    EXPECT_EQ(t.targetIndex, 2);
    (void)far;
    (void)near;
}

// A unit that found nothing passes over its next looks while no enemy can have come into range and
// nothing has become a target; each way a target can appear still starts the attack on the frame a
// look would have found it.
TEST(Targeting, AUnitThatFoundNothingStillSeesEveryWayATargetAppears) {
    enum class Way { WalksIn, WalksInSlowly, Arrives, HealthComesBack, RangeGrows, ShowsItself };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"walks in", Way::WalksIn},
                          {"walks in slowly", Way::WalksInSlowly},
                          {"a new enemy arrives in range", Way::Arrives},
                          {"a dead boss's health comes back", Way::HealthComesBack},
                          {"the range grows", Way::RangeGrows},
                          {"a hidden enemy shows itself", Way::ShowsItself}};
    auto attacking = [](const game::TowerWeapon& t) { return t.GetState() == game::WeaponState::AttackToTarget; };
    for (const Case& c : cases) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(kArcher, {0, 0});  // range 1.9
        // The unit stands at the origin, so an enemy's position is also its offset, and squared
        // lengths can be compared without a root.
        const float range2 = t.attackRange * t.attackRange;
        switch (c.way) {
            case Way::WalksIn:
            case Way::WalksInSlowly: {
                game::Enemy& e = w.EnemyAt({3.0f, 0.0f});
                w.EnemyAt({-4.0f, 0.0f}, 0.0f);  // a corpse far away changes nothing
                game::Movement2D& m = *e.GetMovement();
                m.moveSpeed = c.way == Way::WalksIn ? 1.0f : 0.05f;
                m.MoveTo({-1.0f, 0.0f});
                // The unit looks before the enemy steps in each frame: it sees last frame's place.
                bool seen = false;
                // The bound must outlast the slow walker: 1.1 units from x = 3.0 to the range edge
                // at 0.05 a second take 22 s, inside the 30 s allowed.
                for (int frame = 0; frame < 60 * 30 && !seen; ++frame) {
                    const engine::Vec2 p = e.GetNode().position;
                    seen = p.x * p.x + p.y * p.y <= range2;
                    w.Frames(1);
                    // Equality is checked in each frame, so attacking too early fails just as
                    // attacking too late does.
                    ASSERT_EQ(attacking(t), seen) << c.name << ", frame " << frame << " at " << p.x;
                }
                EXPECT_TRUE(seen) << c.name;
                break;
            }
            case Way::Arrives:
                // An enemy out of range gives the unit something to look for in vain, so that it
                // is already passing over looks when the next enemy arrives.
                w.EnemyAt({3.0f, 0.0f});
                w.Frames(30);
                ASSERT_FALSE(attacking(t)) << c.name;
                w.EnemyAt({1.0f, 0.0f});  // runs the frame it arrives in
                EXPECT_TRUE(attacking(t)) << c.name;
                break;
            case Way::HealthComesBack: {
                // A boss killed before its mode's health is read gets that health 0.05 s later.
                game::EnemyTemplate boss = towertest::Dummy();
                boss.type = game::EnemyType::Boss;
                boss.kind = game::EnemyKinds::Ork;
                game::EnemySpawner& spawner = *w.Enemies().GetSpawner();
                spawner.currentWave.enemyTemplates = {boss, boss, boss};
                spawner.currentEnemyCount = 1000;
                // Fire is held while the boss is made and killed. Otherwise the unit could start
                // its attack before the situation under test exists.
                w.Towers().holdFire = true;
                game::Enemy* e = spawner.MakeEnemy(0, {1.0f, 0.0f}, 0);
                ASSERT_NE(e, nullptr);
                e->GetHP()->TakeTrueDamage(1e9f);
                w.Towers().holdFire = false;
                w.Frames(1);
                ASSERT_FALSE(attacking(t)) << c.name;
                w.Seconds(0.1);
                // Confirms that the health really came back. Without it, a failure of the next
                // check could not be told apart from a boss that stayed dead.
                ASSERT_GT(w.HP(*e), 0.0f) << c.name;
                EXPECT_TRUE(attacking(t)) << c.name;
                break;
            }
            case Way::RangeGrows:
                w.EnemyAt({2.5f, 0.0f});
                w.Frames(30);
                ASSERT_FALSE(attacking(t)) << c.name;
                // The field is written directly, with no call to tell the unit. It has to notice
                // the larger range by itself on the next frame, although the enemy at 2.5 has not
                // moved.
                t.attackRange = 3.0f;
                w.Frames(1);
                EXPECT_TRUE(attacking(t)) << c.name;
                break;
            case Way::ShowsItself: {
                // The enemy appears under its ordinary tag and adding it already runs a frame, so
                // the unit would attack before the tag below hides it.
                w.Towers().holdFire = true;
                game::Enemy& e = w.EnemyAt({1.0f, 0.0f});
                e.GetNode().tag = "EnemyInvisuable";
                w.Towers().holdFire = false;
                w.Frames(30);
                ASSERT_FALSE(attacking(t)) << c.name;
                e.GetNode().tag = "Enemy";
                w.Frames(1);
                EXPECT_TRUE(attacking(t)) << c.name;
                break;
            }
        }
    }
}

TEST(Targeting, TheOuterHalfUnitOfTheRangeIsTheGunBand) {
    struct Case {
        float distance;
        bool gun;
        bool attackable;
    };
    // With range 1.9 the band begins half a unit inside the edge, at 1.4. That distance itself
    // still counts as blade, 1.5 as gun. At 2.0 no attack starts, so the gun value of that row is
    // not compared.
    const Case cases[] = {
        {1.0f, false, true}, {1.4f, false, true}, {1.5f, true, true}, {1.9f, true, true}, {2.0f, true, false}};
    for (const Case& c : cases) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(kArcher, {0, 0});
        w.EnemyAt({c.distance, 0});
        w.Frames(2);
        EXPECT_EQ(t.GetState() == game::WeaponState::AttackToTarget, c.attackable) << c.distance;
        if (c.attackable) {
            EXPECT_EQ(t.mercenaryGunValue, c.gun) << c.distance;
        }
    }
}

TEST(Facing, TargetsAtOrBeyondNinetyDegreesTurnTheUnitLeft) {
    struct Case {
        engine::Vec2 offset;
        bool left;
    };
    // Straight up and straight down are exactly ninety degrees and count as left. The longest
    // offset is about 1.41, so each target is within range 1.9 and does get attacked.
    const Case cases[] = {{{1, 0}, false}, {{1, 1}, false}, {{1, -1}, false},  {{0, 1}, true},
                          {{0, -1}, true}, {{-1, 0}, true}, {{-1, 0.5f}, true}};
    for (const Case& c : cases) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(kArcher, {0, 0});
        w.EnemyAt(c.offset);
        w.Frames(2);
        // Left is shown by mirroring the node, so only the sign of the horizontal scale matters.
        EXPECT_EQ(t.GetNode().scale.x < 0.0f, c.left) << c.offset.x << "," << c.offset.y;
    }
}

TEST(UnitMana, AttacksFillTheBarAndAFullBarCastsTheSkill) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kArcher, {0, 1});
    game::Enemy& e = w.EnemyAt({0, 0}, 100000.0f);
    // At one attack a second the starts fall at 0, 1 and 2 s, and the check at 2.5 s comes before
    // the fourth.
    w.Seconds(2.5);
    EXPECT_EQ(t.towerCurrentMP, 30);  // three shots of 10 fill the bar of 30
    float before = w.HP(e);
    w.Seconds(1.0);
    EXPECT_EQ(t.towerCurrentMP, 0);  // the fourth start casts the skill
    // Exactly 40 means that the fourth start dealt the skill in place of the plain 10, not on top
    // of it.
    EXPECT_FLOAT_EQ(before - w.HP(e), 40.0f);
    t.ResetTowerMP();
    EXPECT_EQ(t.towerCurrentMP, t.towerInitialMP);
}

TEST(UnitMana, WithNoMaximumTheSkillIsNeverCast) {
    TowerWorld w;
    w.Towers().towerTemplates[kArcher].towerMaxMP = 0;
    game::TowerWeapon& t = w.Place(kArcher, {0, 1});
    game::Enemy& e = w.EnemyAt({0, 0}, 100000.0f);
    w.Seconds(10.2);
    // Mana keeps piling up although the bar has no size. A plain test of current against maximum
    // would hold from the first frame, so zero has to be treated as having no skill.
    EXPECT_GE(t.towerCurrentMP, 100);
    float dealt = 100000.0f - w.HP(e);
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(dealt) % 10), 0.0f);
    // Starts at 0 to 10 s allow eleven attacks of 10. A single skill of 40 among them would
    // overshoot 110. The multiple-of-ten check above could not reveal it, since 40 passes that
    // too.
    EXPECT_LE(dealt, 11 * 10.0f);
}

TEST(CrowdControl, OverlappingBindsPutTheUnitsOwnRateBack) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kArcher, {0, 5});
    t.BindTower(1);
    EXPECT_FLOAT_EQ(t.attackRate, 6.0f);
    w.Seconds(3);
    t.BindTower(2);
    w.Seconds(3.5);  // the first bind is over, the second still runs
    EXPECT_FLOAT_EQ(t.attackRate, 6.0f);
    w.Seconds(3);
    // The second bind began while the rate was already 6. If it had stored that as the unit's own
    // rate, 6 would come back here instead of 1.
    EXPECT_FLOAT_EQ(t.attackRate, 1.0f);
    w.Seconds(0.5);
    EXPECT_FALSE(t.GetNode().FindChild("Bind"));
}

TEST(CrowdControl, RandomBindsAndSilencesOnSmallBoardsChooseEveryUnitAndEnd) {
    struct Case {
        int units;
        const char* action;
        int expected;
    };
    // Binding all stops at ten units and silencing at three, while smaller boards are affected
    // whole. An empty board must simply do nothing.
    const Case cases[] = {{0, "all", 0},     {3, "all", 3}, {12, "all", 10}, {2, "silence", 2},
                          {5, "silence", 3}, {0, "one", 0}, {4, "one", 1}};
    for (const Case& c : cases) {
        TowerWorld w;
        for (int i = 0; i < c.units; ++i) w.Place(kArcher, {static_cast<float>(i), 5});
        std::string action = c.action;
        if (action == "all")
            w.Towers().BindRandomTowers();
        else if (action == "one")
            w.Towers().BindRandomTower();
        else
            w.Towers().SilenceRandomTowers();
        int affected = 0;
        for (int i = 0; i < c.units; ++i) {
            const game::TowerWeapon& t = *w.Towers().GetTower(i);
            // A unit counts once however many binds it holds, so picking the same unit twice would
            // leave the total short of the expected number.
            affected += t.bindCount > 0 || t.silenceCount > 0;
        }
        EXPECT_EQ(affected, c.expected) << c.units << " units, " << c.action;
    }
}

TEST(CrowdControl, SilenceStopsManaGainForFiveSeconds) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kArcher, {0, 5});
    t.SilenceTower();
    // Silence works by dropping the mana gained per attack to 0. The usual 10 has to be put back
    // when it ends.
    EXPECT_EQ(t.increasedMana, 0);
    w.Seconds(5.1);
    EXPECT_EQ(t.increasedMana, 10);
}

TEST(Buffs, ASecondBuffOnlyRestartsTheFirstAndTheDamagesComeBack) {
    TowerWorld w;
    game::TowerWeapon& t = w.Place(kArcher, {0, 5});
    t.StartBuff(game::BuffSkill::PriestBuff, 0.5f);  // factor 2
    EXPECT_EQ(t.attackDamage, 20);
    w.Seconds(5);
    t.StartBuff(game::BuffSkill::Bless, 0.0f);  // would be 1.5: ignored, only the length restarts
    w.Seconds(6);
    // At 11 s after the first buff it can only still run because it was restarted at 5 s: the last
    // checks show that a buff is over within 8.5 s of its latest start. The value 20 also rules
    // out 15 and 30, the results of replacing or multiplying the factor.
    EXPECT_EQ(t.attackDamage, 20);
    EXPECT_EQ(t.skillDamage, 80);
    w.Seconds(2.5);
    EXPECT_FALSE(t.checkBuff);
    EXPECT_EQ(t.attackDamage, 10);
    EXPECT_EQ(t.skillDamage, 40);
}

TEST(Buffs, ThePriestBuffsEveryUnitWithinItsReach) {
    TowerWorld w;
    // A bar of 10 is filled by one attack, so the cast comes early enough for the check at 3 s.
    w.Towers().towerTemplates[1].towerMaxMP = 10;
    game::TowerWeapon& priest = w.Place(1, {0, 1});
    game::TowerWeapon& close = w.Place(kArcher, {0.5f, 1.5f});
    // This unit is 5 away from the priest, while the close one is about 0.71 away. The priest
    // itself is among those buffed.
    game::TowerWeapon& away = w.Place(kArcher, {3, 5});
    w.EnemyAt({0, 0}, 100000.0f);
    w.Seconds(3);
    EXPECT_TRUE(priest.checkBuff);
    EXPECT_TRUE(close.checkBuff);
    EXPECT_FALSE(away.checkBuff);
}
