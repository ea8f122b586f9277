/*
 * Checks how the enemy side handles its list as a whole: operations by index, overtaking, blows
 * that hit many, pay for kills, the cost of arrivals and spells aimed at the front. The tests
 * build an EnemyWorld, set the wave index where it matters, add enemies with Make from the front
 * of the list to the back, then act through EnemyManager or an enemy's EnemyHP. The dead stay in
 * the list for a while, so two of the spell tests put a corpse in front to see it passed over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnemyTestSupport.h"

using namespace game;
using enemytest::EnemyWorld;
using enemytest::Goblin;
using enemytest::Template;

namespace {

TEST(EnemyList, OperationsWithIndicesPastTheEndDoNothing) {
    EnemyWorld w;
    w.Started();
    w.Make(Goblin(100));
    w.Make(Goblin(100));
    EnemyManager& m = w.Manager();
    // The two enemies hold indices 0 and 1, so 2 is the first index past the end and -1 tries the
    // other side.
    for (int i : {-1, 2, 99}) {
        m.TakeDamageEnemyIndex(i, 50);
        m.TakeTrueDamageEnemyIndex(i, 50);
        m.TakeGatheringEnemyIndex(i, 1, 1);
        m.TakeSlowEnemyIndex(i, 50, 0.3f, 0);
        m.TakeDotDamageEnemyIndex(i, 50, 3);
        m.SwapSequence(i);
        EXPECT_FLOAT_EQ(m.getTargetHP(i), 0) << i;
        EXPECT_EQ(m.getTarget(i), nullptr) << i;
    }
    // Slows and poison work over time, so a second passes before the health of the two real
    // enemies is read.
    w.Seconds(1);
    EXPECT_FLOAT_EQ(m.getTargetHP(0), 100);
    EXPECT_FLOAT_EQ(m.getTargetHP(1), 100);
}

TEST(EnemyList, AnEnemyThatCatchesUpSwapsPlacesUnlessTheReorderingIsBlocked) {
    for (bool blocked : {false, true}) {
        EnemyWorld w;
        w.Started();
        Enemy& slow = w.Make(Goblin(100, 0.2f));
        w.Seconds(1);
        Enemy& fast = w.Make(Goblin(100, 3.0f));
        w.Manager().SetCheckSwapSequence(blocked);
        w.Seconds(3);
        ASSERT_GT(fast.GetMoveCount(), slow.GetMoveCount());
        EXPECT_EQ(&w.At(0), blocked ? &slow : &fast) << blocked;
        // Swapped or not, an enemy's stored index must match its place, and the front waypoint
        // count follows place 0 even when the slower enemy holds it.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(w.At(i).GetListIndex(), i);
        EXPECT_EQ(w.Manager().GetFrontEnemyWayPointCount(), w.At(0).GetWayPointCount());
    }
}

// Two golem pairs and two goblins behind them. A blow that kills both halves of a pair makes the
// merged golem, which goes to the front of the list; the blow still reaches every enemy that was
// there when it began exactly once, and the merged golems, whole, join after it.
TEST(EnemyBlows, ABlowOnEveryEnemyHitsEachOnceThoughMergedGolemsJoinTheList) {
    const EnemyTemplate g1 = Template(EnemyKinds::Golem1, EnemyType::Boss, 50);
    const EnemyTemplate g2 = Template(EnemyKinds::Golem2, EnemyType::Boss, 50);
    const EnemyTemplate g3 = Template(EnemyKinds::Golem3, EnemyType::Boss, 5000);
    struct Case {
        const char* blow;
        void (*deal)(EnemyManager&);
    };
    const Case cases[] = {
        {"every enemy", [](EnemyManager& m) { m.TakeDamageAllEnemy(60); }},
        // The units' area hits walk the list by position.
        {"by position",
         [](EnemyManager& m) {
             // The count is read once, before the first hit, so golems that join cannot lengthen
             // the walk.
             const int n = m.GetEnemyListCount();
             for (int i = 0; i < n; ++i)
                 if (m.getTargetHP(i) > 0.0f) m.TakeDamageEnemyIndex(i, 60);
         }},
    };
    for (const Case& c : cases) {
        EnemyWorld w(3);
        w.Started();
        // Pointers are kept because positions in the list shift when the merged golems go to the
        // front.
        std::vector<Enemy*> before;
        for (const EnemyTemplate* t : {&g1, &g2, &g1, &g2}) before.push_back(&w.Make(*t));
        for (int i = 0; i < 2; ++i) before.push_back(&w.Make(Goblin(1000)));
        // This has to follow the Make calls, each of which replaces currentWave with copies of its
        // own template. The merged golems checked below have the 5000 health of g3.
        w.Spawner().currentWave = enemytest::MakeWave(1000, {g1, g2, g3});
        c.deal(w.Manager());
        for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(before[i]->GetHP()->IsDie()) << c.blow << " golem " << i;
        for (size_t i = 4; i < 6; ++i)
            EXPECT_FLOAT_EQ(before[i]->GetHP()->CurrentHP(), 940) << c.blow << " goblin " << i;
        w.Frames(2);
        // Four corpses, two goblins and two merged golems: the dead still count two frames after
        // the blow.
        ASSERT_EQ(w.List().GetEnemyListCount(), 8) << c.blow;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w.At(i).GetEnemyKinds(), EnemyKinds::Golem3) << c.blow;
            EXPECT_FLOAT_EQ(w.At(i).GetHP()->CurrentHP(), 5000) << c.blow;
        }
    }
}

TEST(EnemyRewards, KillsPayGoldAndManaByWaveNumberAndKind) {
    // waveIndex counts from zero, so 29 is wave 30; an ordinary goblin pays 2 gold at wave 15 and
    // 40 at wave 30. The element is the achievement that the kill must raise by one.
    struct Case {
        int mode, waveIndex;
        EnemyKinds kind;
        EnemyType type;
        int gold, mana;
        const char* element;
    };
    // Mode 0 has no half-health skills, so an ork boss dies at once.
    const Case cases[] = {
        {3, 14, EnemyKinds::Goblin, EnemyType::Normal, 2, 2, "killMonster"},
        {3, 29, EnemyKinds::Goblin, EnemyType::Normal, 40, 5, "killMonster"},  // mana 4 is paid as 5
        {3, 34, EnemyKinds::Ork, EnemyType::Normal, 4, 5, "killMonster"},
        {3, 29, EnemyKinds::Slime, EnemyType::Normal, 12, 5, "killMonster"},
        {3, 9, EnemyKinds::Goblin, EnemyType::Boss, 20, 100, "Goblin"},
        {3, 19, EnemyKinds::Slime, EnemyType::Boss, 9, 30, "Slime"},
        {0, 18, EnemyKinds::Ork, EnemyType::Boss, 2, 300, "Orc"},
        {3, 39, EnemyKinds::Golem1, EnemyType::Boss, 50, 500, "killBoss"},
        {3, 0, EnemyKinds::Golem3, EnemyType::Boss, 1, 1, "killBoss"},
    };
    for (const Case& c : cases) {
        EnemyWorld w(c.mode);
        w.Started();
        w.Waves().SetCurrentWave(c.waveIndex);
        Enemy& e = w.Make(Template(c.kind, c.type, 10));
        e.GetHP()->TakeTrueDamage(10);
        EXPECT_EQ(w.Gold().CurrentGold(), c.gold) << "wave " << c.waveIndex + 1 << " " << EnemyKindsName(c.kind);
        EXPECT_EQ(w.Towers().GetCurrentMana(), c.mana) << "wave " << c.waveIndex + 1 << " " << EnemyKindsName(c.kind);
        EXPECT_EQ(w.Achievements().Count(c.element), 1) << c.element;
        EXPECT_EQ(w.Manager().EnemyKillCount, c.type == EnemyType::Normal ? 1 : 0);
    }
}

TEST(EnemyRewards, ArrivalsCostLifeAndFromWaveFortyAddTheirDamageTakenToTheBonusScore) {
    struct Case {
        int waveIndex;
        EnemyType type;
        int lifeLost, bonus;
    };
    for (Case c : {Case{38, EnemyType::Normal, 1, 0}, Case{39, EnemyType::Normal, 1, 7000},
                   Case{39, EnemyType::Boss, 100, 7000}}) {
        // A life of 200 leaves room for the 100 a boss costs, and one unit of path at speed 0.4
        // takes 2.5 s, well within the 4 s below.
        EnemyWorld w(3, enemytest::GoblinTable(), {{0, 0}, {0.5f, 0}, {1, 0}}, 200);
        w.Started();
        w.Waves().SetCurrentWave(c.waveIndex);
        Enemy& e = w.Make(Template(EnemyKinds::Goblin, c.type, 10000, 0, 0.4f));
        // The blow leaves 3000 of 10000, and mode 3 has boss skills on, so a goblin boss below
        // half would otherwise hide and slow down.
        e.GetHP()->skillBoss = false;
        e.GetHP()->TakeTrueDamage(7000);
        w.Seconds(4);
        EXPECT_FALSE(e.IsWalking());
        EXPECT_EQ(w.Life().CurrentHP(), 200 - c.lifeLost);
        // Index 39 is wave 40, where the bonus is the health lost before arriving, 10000 - 3000 =
        // 7000; one wave earlier it is nothing.
        EXPECT_EQ(w.Manager().bonusScore, c.bonus);
        EXPECT_TRUE(e.GetHP()->IsDie());
        EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 0);
        // An arrival leaves the enemy dead with zero health, but it is not a kill and pays no
        // gold.
        EXPECT_EQ(w.Gold().CurrentGold(), 0);
    }
}

TEST(EnemySpells, TheExecutionSkipsCorpsesTakesTwoAndNeverABoss) {
    EnemyWorld w(3);
    w.Started();
    Enemy& corpse = w.Make(Goblin(10));
    corpse.GetHP()->TakeDamage(100);
    Enemy& a = w.Make(Goblin(1000));
    Enemy& b = w.Make(Goblin(1000));
    Enemy& c = w.Make(Goblin(1000));
    // The corpse at the front does not use up one of the two executions, so a and b die and c
    // lives.
    EXPECT_TRUE(w.Manager().ExcecuteFrontEnemy());
    EXPECT_TRUE(a.GetHP()->IsDie());
    EXPECT_TRUE(b.GetHP()->IsDie());
    EXPECT_FALSE(c.GetHP()->IsDie());

    EnemyWorld bossFirst(3);
    bossFirst.Started();
    Enemy& boss = bossFirst.Make(Template(EnemyKinds::Goblin, EnemyType::Boss, 1000));
    Enemy& behind = bossFirst.Make(Goblin(1000));
    // A living boss at the front makes the whole call fail, which also spares the ordinary enemy
    // behind it.
    EXPECT_FALSE(bossFirst.Manager().ExcecuteFrontEnemy());
    EXPECT_FALSE(boss.GetHP()->IsDie());
    EXPECT_FALSE(behind.GetHP()->IsDie());

    EnemyWorld empty;
    empty.Started();
    EXPECT_FALSE(empty.Manager().ExcecuteFrontEnemy());
}

TEST(EnemySpells, BindAndSlowMarkTheFrontMostLivingEnemyByItsType) {
    struct Case {
        EnemyType type;
        float reduce;
        const char* mark;
    };
    // A speed factor of 0 is a bind and 0.3 a slow; the target's type then picks the ordinary or
    // the boss mark.
    for (Case c : {Case{EnemyType::Normal, 0.0f, "BindMark"}, Case{EnemyType::Boss, 0.0f, "BindBossMark"},
                   Case{EnemyType::Normal, 0.3f, "SlowMark"}, Case{EnemyType::Boss, 0.3f, "SlowBossMark"}}) {
        EnemyWorld w(3);
        w.Started();
        Enemy& corpse = w.Make(Goblin(10));
        corpse.GetHP()->TakeDamage(100);
        Enemy& target = w.Make(Template(EnemyKinds::Goblin, c.type, 1000));
        w.Manager().TakeCCEnemy(c.reduce);
        EXPECT_EQ(target.PerkMarkName(), c.mark);
        EXPECT_FALSE(corpse.HasPerkMark());
        EXPECT_FLOAT_EQ(target.GetReduceSpeed(), c.reduce);
    }
}

TEST(EnemySpells, TheRuneSwordHitsThroughArmorRulesAndItsMarkGoesAfterASecond) {
    EnemyWorld w(5);
    w.Started();
    Enemy& e = w.Make(Template(EnemyKinds::Goblin, EnemyType::Normal, 1000, 100));
    w.Manager().TakeDamageFrontEnemy(200);
    // Mode 5 keeps the armor of 100, so the blow of 200 takes 200 * 100 / 200 = 100.
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 900);
    EXPECT_EQ(e.PerkMarkName(), "RuneSwordMark");
    w.Seconds(1.05);
    EXPECT_FALSE(e.HasPerkMark());
}

}  // namespace
