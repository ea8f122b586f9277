#include <gtest/gtest.h>

#include "EnemyTestSupport.h"

using namespace game;
using enemytest::EnemyWorld;
using enemytest::Goblin;
using enemytest::Template;

namespace {

TEST(EnemyWalk, AnEnemyThatOvershootsAWaypointAtALargeFrameStepStillTurns) {
    EnemyWorld w(0, enemytest::GoblinTable(), {{0, 0}, {1, 0}, {1, 20}});
    w.Started();
    Enemy& e = w.Make(Goblin(100, 1.0f));
    w.engine->SetTimeScale(54.0);  // 0.9 units a frame on a leg of 1
    w.Frames(12);
    EXPECT_GT(e.Position().y, 5.0f);
    EXPECT_LT(e.Position().x, 2.0f);
    EXPECT_EQ(e.GetWayPointCount(), 2);
    w.Frames(30);
    EXPECT_FALSE(e.IsWalking());  // arrived at the end of the path
    EXPECT_EQ(w.Life().CurrentHP(), 19);
}

TEST(EnemyWalk, EnemiesFaceTheOtherWayOnTheLegsAfterTheFlipWaypointsWhereverTheyStart) {
    // Walking to waypoint k, an enemy is flipped after an odd number of flip points (22, 40, 47,
    // 60, 78, 85) before k; enemies made on the path by summons and splits face the same way.
    struct Case {
        int walkingTo;
        bool flipped;
    };
    const Case cases[] = {{10, false}, {22, false}, {23, true},  {24, true}, {40, true}, {41, false},
                          {42, false}, {48, true},  {61, false}, {79, true}, {86, false}};
    for (const Case& c : cases) {
        EnemyWorld w;
        w.Started();
        EnemySpawner& spawner = w.Spawner();
        spawner.currentWave = enemytest::MakeWave(1, {Goblin(100, 0.01f)});
        spawner.currentEnemyCount = 100;
        engine::Vec2 at = w.Manager().GetWayPoints()[static_cast<size_t>(c.walkingTo - 1)];
        Enemy* made = spawner.MakeEnemy(0, at, c.walkingTo);
        w.Frames(2);
        EXPECT_EQ(made->GetWayPointCount(), c.walkingTo);
        EXPECT_EQ(made->GetNode().scale.x < 0, c.flipped) << "made on the path, walking to " << c.walkingTo;
    }
    // A walker from the portal, sampled as it goes.
    EnemyWorld w;
    w.Started();
    Enemy& e = w.Make(Goblin(100000, 4.0f));
    for (const Case& c : cases) {
        while (e.IsWalking() && e.GetWayPointCount() < c.walkingTo) w.Frames(1);
        EXPECT_EQ(e.GetNode().scale.x < 0, c.flipped) << "from the portal, walking to " << c.walkingTo;
    }
}

TEST(EnemyMoves, KnockbackAndGatheringActOnlyWhereTheRulesAllow) {
    struct Case {
        const char* what;
        int wave;
        EnemyType type;
        bool super, unstoppable;
        bool moved;
    };
    const Case cases[] = {
        {"ordinary", 0, EnemyType::Normal, false, false, true},
        {"from wave index 40", 40, EnemyType::Normal, false, false, false},
        {"unstoppable", 0, EnemyType::Normal, false, true, false},
        {"boss", 0, EnemyType::Boss, false, false, false},
        {"boss, super knockback", 0, EnemyType::Boss, true, false, true},
    };
    for (const Case& c : cases) {
        EnemyWorld w(3);
        w.Started();
        w.Waves().SetCurrentWave(c.wave);
        Enemy& e = w.Make(Template(EnemyKinds::Goblin, c.type, 1000, 0, 1.0f));
        w.Seconds(1);
        e.GetMovement()->SetUnstoppableEnemy(c.unstoppable);
        float x = e.Position().x;
        if (c.super)
            e.TakeSuperKnockback();
        else
            e.TakeKnockback();
        EXPECT_EQ(e.GetMovement()->GetCheckKnockback(), c.moved) << c.what;
        w.Seconds(0.3);
        EXPECT_EQ(e.Position().x < x, c.moved) << c.what << ": walked back";
        w.Seconds(0.3);
        EXPECT_FALSE(e.GetMovement()->GetCheckKnockback()) << c.what;
        if (!c.unstoppable) {
            EXPECT_FLOAT_EQ(e.GetMovement()->GetSpeed(), 1.0f) << c.what;
            EXPECT_GT(e.GetMovement()->moveDirection.x, 0.0f) << c.what << ": walks forward again";
        }
        e.TakeGathering(1.0f, 1.0f);
        EXPECT_EQ(e.GetMovement()->GetCheckKnockback(), c.moved && !c.super) << c.what << ": gathering";
    }
}

TEST(EnemyMoves, AKnockbackSlowsToAStopInFiveStepsAndPutsTheEnemyAFifthOfItsSpeedBack) {
    EnemyWorld w;
    w.Started();
    Enemy& e = w.Make(Goblin(1000, 1.0f));
    float x = e.Position().x;
    e.TakeKnockback();
    w.Seconds(0.5);
    // 0.1 s each at 0.8, 0.6, 0.4, 0.2 and 0 of its speed, walking backwards.
    EXPECT_NEAR(x - e.Position().x, 0.2f, 0.03f);
}

TEST(EnemyMoves, ASecondKnockbackWhileOneRunsDoesNotRestartIt) {
    EnemyWorld w;
    w.Started();
    Enemy& e = w.Make(Goblin(1000, 1.0f));
    e.TakeKnockback();
    w.Seconds(0.3);
    e.TakeKnockback();
    w.Seconds(0.25);
    EXPECT_FALSE(e.GetMovement()->GetCheckKnockback());
}

TEST(EnemyMoves, AKnockbackGivesBackTheSpeedASkillSetNotTheStartingOne) {
    struct Case {
        const char* what;
        EnemyKinds kind;
        EnemyType type;
        float damage;   // the blow before the knockback
        double before;  // seconds between the blow and the knockback
        float speed;    // after both are over
        bool unstoppable;
    };
    const Case cases[] = {
        // The knockback lands in the ork's half-second wind-up; its rage must survive the move.
        {"enraged ork", EnemyKinds::Ork, EnemyType::Boss, 10001, 0.0, 1.8f, true},
        // A revived skeleton walks faster than it started; a later knockback keeps that.
        {"revived skeleton", EnemyKinds::Skeleton, EnemyType::Normal, 60, 1.7, 1.4f, false},
    };
    for (const Case& c : cases) {
        EnemyWorld w(5);
        w.Started();
        Enemy& e = w.Make(Template(c.kind, c.type, c.type == EnemyType::Boss ? 20000.0f : 50.0f, 0, 1.0f));
        e.GetHP()->TakeTrueDamage(c.damage);
        w.Seconds(c.before);
        e.TakeSuperKnockback();
        EXPECT_TRUE(e.GetMovement()->GetCheckKnockback()) << c.what;
        w.Seconds(1.0);
        EXPECT_FALSE(e.GetMovement()->GetCheckKnockback()) << c.what;
        EXPECT_FLOAT_EQ(e.GetMovement()->GetSpeed(), c.speed) << c.what;
        EXPECT_EQ(e.GetMovement()->GetUnstoppableEnemy(), c.unstoppable) << c.what;
    }
}

TEST(EnemySlow, ABindStopsTheEnemyAndAWeakerSlowDoesNotLiftItBeforeItEnds) {
    EnemyWorld w;
    w.Started();
    Enemy& e = w.Make(Goblin(1000, 1.0f));
    w.Manager().TakeSlowEnemyIndex(0, 0, 0.0f, 0);
    float x = e.Position().x;
    w.Seconds(0.3);
    // The bind's count has run out within its block, so the weaker slow starts its own.
    w.Manager().TakeSlowEnemyIndex(0, 0, 0.5f, 0);
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(e.Position().x, x);
    w.Seconds(0.2);  // the bind's block of a second is over; the weaker slow now holds
    EXPECT_GT(e.Position().x, x);
    EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 0.5f);
    w.Seconds(0.4);
    EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 1.0f);
    // Each bind and slow also costs the minimum hit.
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 998);
}

TEST(EnemySlow, AStrongerSlowDuringARunningOneTakesOverItsBlock) {
    EnemyWorld w;
    w.Started();
    w.Manager().SetSlowCountOrigin(13);  // 15 ticks: two blocks
    Enemy& e = w.Make(Goblin(1000, 1.0f));
    w.Manager().TakeSlowEnemyIndex(0, 0, 0.6f, 0);
    w.Seconds(0.35);
    w.Manager().TakeSlowEnemyIndex(0, 0, 0.2f, 0);
    EXPECT_EQ(e.getSlowCount(), 4);
    w.Seconds(0.2);
    EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 0.2f);
    w.Seconds(0.5);  // four ticks left was enough for the running block: no second block
    EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 1.0f);
}

TEST(EnemySlow, TheHeartPerkLengthensSlowsToWholeBlocks) {
    struct Case {
        int perkLevel;
        double lastsAtLeast, endsBefore;
    };
    for (Case c : {Case{0, 0.9, 1.1}, Case{13, 1.9, 2.1}, Case{23, 2.9, 3.1}}) {
        EnemyWorld w;
        w.Started();
        w.Manager().SetSlowCountOrigin(c.perkLevel);
        Enemy& e = w.Make(Goblin(1000, 1.0f));
        w.Manager().TakeSlowEnemyIndex(0, 0, 0.5f, 0);
        w.Seconds(c.lastsAtLeast);
        EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 0.5f) << c.perkLevel;
        w.Seconds(c.endsBefore - c.lastsAtLeast);
        EXPECT_FLOAT_EQ(e.GetMovement()->enemySlowScale, 1.0f) << c.perkLevel;
    }
}

TEST(EnemyPoison, ASecondApplicationStacksHalfTheBaseAndRestartsTheTicksInTheSameRoutine) {
    EnemyWorld w;
    w.Started();
    Enemy& e = w.Make(Goblin(100, 0.1f));
    w.Manager().TakeDotDamageEnemyIndex(0, 10, 4);
    EXPECT_TRUE(e.HasDebuffMark());
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 90);
    w.Seconds(0.3);                                 // second tick done
    w.Manager().TakeDotDamageEnemyIndex(0, 30, 4);  // its own damage is not used; the first one stacks
    EXPECT_EQ(e.GetDotOverlabCount(), 1);
    EXPECT_EQ(e.GetDotDamageCount(), 4);
    w.Seconds(2);
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 100 - 10 - 10 - 4 * 15);
    w.Frames(1);
    EXPECT_FALSE(e.HasDebuffMark());
}

TEST(EnemyPause, PauseAndFreezeHoldTheEnemyAndOnlyTheLivingAreFrozen) {
    EnemyWorld w;
    w.Started();
    Enemy& walker = w.Make(Goblin(1000, 1.0f));
    Enemy& dead = w.Make(Goblin(10, 1.0f));
    dead.GetHP()->TakeDamage(100);
    w.Manager().PauseAllEnemy();
    float x = walker.Position().x;
    w.Seconds(0.5);
    EXPECT_FLOAT_EQ(walker.Position().x, x);
    w.Manager().ResumeAllEnemy();
    w.Manager().FreezeAllEnemy();
    EXPECT_EQ(walker.PerkMarkName(), "FreezeMark");
    EXPECT_FALSE(dead.HasPerkMark());
    w.Seconds(0.5);
    EXPECT_FLOAT_EQ(walker.Position().x, x);
    w.Manager().FreezeResumeAllEnemy();
    w.Seconds(0.5);
    EXPECT_GT(walker.Position().x, x);
    EXPECT_FALSE(walker.HasPerkMark());
}

TEST(EnemyMover, ASlowNeverLiftsAFullStopAndAnUnstoppableMoverTakesNone) {
    Movement2D m(1.0f);
    m.SetEnemySlowScale(0.0f);
    m.SetEnemySlowScale(0.5f);
    EXPECT_FLOAT_EQ(m.enemySlowScale, 0.0f);
    m.SetEnemySlowScale(1.0f);
    EXPECT_FLOAT_EQ(m.enemySlowScale, 1.0f);
    m.SetUnstoppableEnemy(true);
    m.SetEnemySlowScale(0.3f);
    m.SetSpeed(5.0f);
    EXPECT_FLOAT_EQ(m.enemySlowScale, 1.0f);
    EXPECT_FLOAT_EQ(m.GetSpeed(), 1.0f);
    m.SetUnstoppableEnemy(false);
    m.SetSpeed(3.0f);
    m.SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(m.GetSpeed(), 1.0f);  // back to the starting speed
}

}  // namespace
