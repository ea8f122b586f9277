/*
 * Runs the attack and skill routines of the units against enemies with so much health that they
 * survive, and compares the damage dealt, armor, speed or mana afterwards. Whether a routine
 * attacks or casts is chosen by setting the mana bar by hand before an enemy appears, since adding
 * an enemy can start the attack at once. The times waited are part of each expectation: too short
 * and a blow has not landed, too long and the next cycle adds to the sum. The last tests cover
 * perks and mana recovery on units without enemies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TowerTestSupport.h"
#include "game/enemies/Movement2D.h"

using towertest::TowerWorld;

namespace {

constexpr int kInfantry = 0, kPriest = 1, kArcher = 2, kMage = 3, kAssassin = 4, kKnight = 5, kWarlock = 6,
              kElementalist = 7, kMachinegunner = 8, kKnightcommander = 9, kMonk = 10, kMercenaryleader = 11,
              kSwordmaster = 12, kEmperor = 13;
constexpr float kSturdy = 1000000.0f;

// Holds only for enemies created with the sturdy health. One million is small enough for a float
// to represent whole numbers exactly, so small hits are not lost in rounding.
float Dealt(TowerWorld& w, game::Enemy& e) {
    return kSturdy - w.HP(e);
}

}  // namespace

// Every unit against one enemy a unit away, with the test numbers (attack 10, skill 40, bar of
// 30): what one attack routine deals, with the bar empty or full, before the next cycle starts.
TEST(UnitRoutines, EachUnitDealsItsOwnDamageToALoneEnemy) {
    struct Case {
        const char* what;
        int unit;
        int mp;  // -1: a full bar
        double seconds;
        float dealt;
        int cloverPerk = 0;
    };
    // Most rows stop at 0.9 s, just before a second attack would begin at one a second. The sums
    // show how often a blow lands: the Assassin 2 x 10, the Emperor 5 x 10, the Mage's skill 2 x
    // 40.
    const Case cases[] = {
        {"Infantry attack", kInfantry, 0, 0.9, 10},
        {"Priest attack", kPriest, 0, 0.9, 10},
        {"Archer attack", kArcher, 0, 0.9, 10},
        {"Archer skill", kArcher, -1, 0.9, 40},
        {"Mage attack", kMage, 0, 0.9, 10},
        {"Mage skill, doubled on a lone enemy", kMage, -1, 0.9, 80},
        {"Assassin attack, two blades", kAssassin, 0, 0.9, 20},
        {"Knight attack", kKnight, 0, 0.9, 10},
        {"Knight skill", kKnight, -1, 0.9, 40},
        {"Warlock attack", kWarlock, 0, 0.9, 10},
        // The curse ticks a twentieth of the skill every quarter second: four ticks by then.
        {"Warlock skill", kWarlock, -1, 0.9, 4 * 2},
        {"Elementalist attack", kElementalist, 0, 0.9, 10},
        {"Machinegunner shot, first stage", kMachinegunner, 0, 0.5, 10},
        {"Machinegunner shot at count 50", kMachinegunner, 50, 0.5, 10},
        {"Machinegunner shot at count 70", kMachinegunner, 70, 0.5, 40},
        {"Knightcommander attack", kKnightcommander, 0, 0.9, 10},
        {"Knightcommander skill", kKnightcommander, -1, 0.9, 40},
        {"Monk attack lands after its delay", kMonk, 0, 0.9, 10},
        {"Mercenaryleader blade attack", kMercenaryleader, 0, 0.9, 10},
        {"Mercenaryleader blade skill, eight double blows", kMercenaryleader, -1, 0.95, 8 * 20},
        {"Swordmaster attack", kSwordmaster, 0, 0.9, 10},
        {"Emperor attack, five times on a lone enemy", kEmperor, 0, 0.9, 50},
    };
    for (const Case& c : cases) {
        TowerWorld w;
        // A bar of 100 leaves room for the counts 50 and 70. With the usual 30, both would be past
        // full and the stages between could not be tested.
        w.Towers().towerTemplates[kMachinegunner].towerMaxMP = 100;
        w.Towers().SetTowerPerk(3, c.cloverPerk);
        game::TowerWeapon& t = w.Place(c.unit, {0, 1});
        // Set before the enemy is added, because the first attack reads the bar as soon as there
        // is a target.
        t.towerCurrentMP = c.mp < 0 ? t.towerMaxMP : c.mp;
        game::Enemy& e = w.EnemyAt({0, 0}, kSturdy);
        w.Seconds(c.seconds);
        EXPECT_FLOAT_EQ(Dealt(w, e), c.dealt) << c.what;
    }
}

TEST(UnitRoutines, TheElementalistsSkillFormFiresAThirdShotWithTheThirdCloverPerk) {
    for (int perk : {2, 3}) {
        TowerWorld w;
        w.Towers().SetTowerPerk(3, perk);
        game::TowerWeapon& t = w.Place(kElementalist, {0, 1});
        w.Frames(1);
        // The form is switched on directly instead of being earned through a full bar. Its shots
        // each deal the skill's 40, so two give 80 and three give 120.
        t.elementalistSkillOn = true;
        t.elementalistSkillCount = 5;
        game::Enemy& e = w.EnemyAt({0, 0}, kSturdy);
        w.Seconds(0.9);
        EXPECT_FLOAT_EQ(Dealt(w, e), (perk == 3 ? 3 : 2) * 40.0f) << "perk " << perk;
    }
}

TEST(UnitRoutines, TheKnightsSkillBreaksHalfTheArmor) {
    for (bool full : {false, true}) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(kKnight, {0, 1});
        t.towerCurrentMP = full ? t.towerMaxMP : 0;
        game::Enemy& e = w.EnemyAt({0, 0}, kSturdy, 100.0f);
        w.Seconds(0.9);
        // A plain hit breaks by the Spade perk level, 0 here; the skill by ten of its steps.
        EXPECT_FLOAT_EQ(e.GetHP()->Armor(), full ? 50.0f : 100.0f) << (full ? "skill" : "attack");
    }
}

TEST(UnitRoutines, TheKnightcommandersSkillStrikesAndPushesBackEveryListedEnemy) {
    TowerWorld w;
    std::vector<game::Enemy*> list;
    // These three are 1.0 and about 1.12 from the unit, inside its range; the one below them is 4
    // away and must stay unhurt. They are placed before the unit so that all are there when its
    // first attack lists its targets.
    for (float x : {0.0f, 0.5f, -0.5f}) list.push_back(&w.EnemyAt({x, 0}, kSturdy));
    game::Enemy& far = w.EnemyAt({0, -3}, kSturdy);
    // The bar is full from the summon: the unit attacks the moment it is placed.
    w.Towers().towerTemplates[kKnightcommander].towerCurrentMP = 30;
    w.Place(kKnightcommander, {0, 1});
    w.Seconds(0.6);
    for (game::Enemy* e : list) {
        EXPECT_FLOAT_EQ(Dealt(w, *e), 40.0f);
        EXPECT_TRUE(e->GetMovement()->GetCheckKnockback());
    }
    EXPECT_FLOAT_EQ(Dealt(w, far), 0.0f);
}

TEST(UnitRoutines, TheSwordmasterAndTheEmperorStrikeEveryEnemyAfterTheirSkill) {
    struct Case {
        int unit;
        double pausedAt;  // when the enemies stand still (0: never)
        double struckBy;
    };
    // The Emperor is looked at twice: at 2.0 s, when the enemies stand still and nothing has been
    // dealt, and 3.3 s later, when the blow has landed and time runs again. The Swordmaster has no
    // pause to check and runs 3.4 s in one go.
    for (const Case& c : {Case{kSwordmaster, 0.0, 3.4}, Case{kEmperor, 2.0, 5.3}}) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(c.unit, {0, 1});
        t.towerCurrentMP = t.towerMaxMP;
        game::Enemy& near = w.EnemyAt({0, 0}, kSturdy);
        game::Enemy& far = w.EnemyAt({0, -4}, kSturdy);  // out of range
        if (c.pausedAt > 0) {
            w.Seconds(c.pausedAt);
            EXPECT_FLOAT_EQ(far.GetMovement()->enemyTimeScale, 0.0f) << c.unit;
            EXPECT_FLOAT_EQ(Dealt(w, near), 0.0f) << c.unit;
        }
        w.Seconds(c.struckBy - c.pausedAt);
        // Exactly 40 after several seconds in range means that no plain attack got in between: the
        // skill keeps the unit busy until it strikes.
        EXPECT_FLOAT_EQ(Dealt(w, near), 40.0f) << c.unit;
        EXPECT_FLOAT_EQ(Dealt(w, far), 40.0f) << c.unit;
        EXPECT_FLOAT_EQ(far.GetMovement()->enemyTimeScale, 1.0f) << c.unit;
    }
}

TEST(UnitRoutines, TheMonksSkillStopsWhereItsAttackOnlySlows) {
    for (bool full : {false, true}) {
        TowerWorld w;
        game::TowerWeapon& t = w.Place(kMonk, {0, 1});
        t.towerCurrentMP = full ? t.towerMaxMP : 0;
        game::Enemy& e = w.EnemyAt({0, 0}, kSturdy);
        w.Seconds(full ? 1.1 : 0.5);
        // A reduced speed of 0 is a standstill and 0.7 a slow. The two cases are read at different
        // times, each at a moment when its own effect is in force.
        EXPECT_FLOAT_EQ(e.GetReduceSpeed(), full ? 0.0f : 0.7f) << (full ? "skill" : "attack");
    }
}

TEST(UnitPerks, TheHeartPerkShortensHeartBarsAndLengthensEveryBuff) {
    for (int level : {0, 1}) {
        TowerWorld w;
        w.Towers().SetTowerPerk(2, level);
        game::TowerWeapon& priest = w.Place(kPriest, {0, 5});
        // The knight is the control: its bar must stay at 30 because only Heart units get the
        // shorter one, yet its buff count grows from 80 to 90 like that of any other unit.
        game::TowerWeapon& knight = w.Place(kKnight, {2, 5});
        w.Frames(1);
        EXPECT_EQ(priest.towerMaxMP, level == 1 ? 20 : 30) << level;
        EXPECT_EQ(knight.towerMaxMP, 30) << level;
        EXPECT_EQ(knight.buffCountOrigin, level == 1 ? 90 : 80) << level;
    }
}

TEST(UnitMana, ManaRecoveryAddsThirtyAndTheWaveEndPutsBackTheInitialMP) {
    TowerWorld w;
    w.Towers().towerTemplates[kArcher].towerInitialMP = 5;
    game::TowerWeapon& t = w.Place(kArcher, {0, 5});
    t.towerCurrentMP = 3;
    w.Towers().ManaRecovery();
    w.Seconds(0.8);
    // 3 + 30 = 33 is above the bar of 30, so recovery is not cut off at the maximum. No enemy is
    // present, so attacks cannot change the sum.
    EXPECT_EQ(t.towerCurrentMP, 33);
    w.Towers().ResetTowerMP();
    EXPECT_EQ(t.towerCurrentMP, 5);
}
