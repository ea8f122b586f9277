/*
 * Checks how enemies lose health and what a death or a crossed threshold sets off: armor,
 * revivals, boss skills and the health bar. The armor formulas run on a bare EnemyHP; the other
 * tests build an EnemyWorld, place an enemy with Make, strike it and run frames so that timed
 * effects play out. The mode number matters, because the test rules multiply armor by zero in
 * modes 0 to 4.
 */
#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "game/enemies/EnemyHPViewer.h"

using namespace game;
using enemytest::EnemyWorld;
using enemytest::Template;

namespace {

// The expected hits fit damage * 100 / (100 + armor), while a poison tick counts half the armor:
// with armor 100, a 10 becomes 10 * 100 / 200 = 5 as a hit and 10 * 100 / 150 = 6.67 as a tick.
// With zombie armor even 5000 comes down to 1 both ways.
TEST(EnemyArmor, ArmoredAndPoisonDamageFollowTheFormulasWithAMinimumOfOne) {
    struct Case {
        float armor, armorOrigin, damage, hit, tick;
    };
    const Case cases[] = {
        {0, 0, 10, 10, 10},
        {-50, 0, 10, 10, 10},  // negative armor does not amplify
        {100, 0, 10, 5, 10.0f * 100 / 150},
        {900, 0, 10, 1, 10.0f * 100 / 550},
        {0, 0, 0.4f, 1, 1},
        {EnemyHP::kZombieArmor, EnemyHP::kZombieArmor, 5000, 1, 1},
    };
    for (const Case& c : cases) {
        EnemyHP hp(100, c.armor);
        hp.armorOrigin = c.armorOrigin;
        EXPECT_FLOAT_EQ(hp.ApplyArmorOnDamage(c.damage), c.hit) << "armor " << c.armor;
        EXPECT_NEAR(hp.ApplyArmorOnDotDamage(c.damage), c.tick, 1e-3) << "armor " << c.armor;
    }
}

TEST(EnemyArmor, ABreakLowersArmorForSixSecondsAndARepeatRefreshesIt) {
    EnemyWorld w(5);
    w.Started();
    Enemy& e = w.Make(Template(EnemyKinds::Goblin, EnemyType::Normal, 1000, 100));
    EnemyHP& hp = *e.GetHP();
    hp.StartArmorBreak(0.5f);
    EXPECT_FLOAT_EQ(hp.Armor(), 50);
    w.Seconds(4);
    hp.StartArmorBreak(0.8f);  // a stronger break lowers it further and counts 6 s again
    // The break is taken from the full 100, giving 100 * (1 - 0.8) = 20; taken from the 50 left it
    // would give 10.
    EXPECT_NEAR(hp.Armor(), 20, 1e-3);
    // This ends 9.9 s after the first break, so only a count restarted by the second can still be
    // running.
    w.Seconds(5.9);
    EXPECT_TRUE(hp.IsArmorBreaking());
    w.Seconds(1.2);
    EXPECT_FALSE(hp.IsArmorBreaking());
    EXPECT_FLOAT_EQ(hp.Armor(), 100);
}

TEST(EnemyHealth, EveryDamageToADeadEnemyIsIgnoredAndItDiesOnce) {
    EnemyWorld w(0);
    w.Started();
    Enemy& e = w.Make(enemytest::Goblin(30));
    int before = w.Spawner().GetCurrentEnemyCount();
    e.GetHP()->TakeDamage(50);
    ASSERT_TRUE(e.GetHP()->IsDie());
    float left = e.GetHP()->CurrentHP();
    e.GetHP()->TakeDamage(50);
    e.GetHP()->TakeTrueDamage(50);
    e.GetHP()->TakeDotDamage(50);
    e.GetHP()->StartDamageDelay(50);
    e.TakeDotDamageAdapter(10, 4);
    // The delayed damage and the poison ticks need time to land, so a late effect on the corpse
    // would show only after this wait.
    w.Seconds(2);
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), left);
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), before - 1);
    EXPECT_EQ(w.Achievements().Count("killMonster"), 1);
}

TEST(EnemyHealth, BossHealthFollowsTheModeAndTheBossPerk) {
    struct Case {
        int mode, perk;
        EnemyKinds kind;
        EnemyType type;
        float maxHP, armor;
        int revivals;
    };
    // Boss health is the authored 10000 times the mode's factor, less 5% per perk level: mode 8
    // with perk 2 gives 10000 * 0.8 * 0.9 = 7200. Golem bosses have their own factor, 1 in mode 12
    // where the ork's is 0.8. TestModes covers modes 0 to 12, so mode 13 shows what holds past the
    // table: authored health and armor, three revivals.
    const Case cases[] = {
        {0, 0, EnemyKinds::Goblin, EnemyType::Boss, 10000, 0, 3},
        {8, 2, EnemyKinds::Goblin, EnemyType::Boss, 7200, 120, 5},
        {7, 1, EnemyKinds::Goblin, EnemyType::Boss, 10000 * 0.75f * 0.95f, 120, 5},
        {12, 0, EnemyKinds::Golem1, EnemyType::Boss, 10000, 140, 5},
        {12, 0, EnemyKinds::Ork, EnemyType::Boss, 8000, 140, 5},
        {9, 2, EnemyKinds::Goblin, EnemyType::Normal, 10000, 140, 5},  // the boss factors are for bosses
        {6, 0, EnemyKinds::Ork, EnemyType::Normal, 15000, 100, 5},     // ordinary health has its own
        {6, 0, EnemyKinds::Ork, EnemyType::Boss, 10000, 100, 5},
        {6, 0, EnemyKinds::Goblin, EnemyType::Bonus, 10000, 100, 5},
        {2, 0, EnemyKinds::Skeleton, EnemyType::Normal, 10000, 0, 2},
        {13, 0, EnemyKinds::Goblin, EnemyType::Boss, 10000, 100, 3},
    };
    for (const Case& c : cases) {
        EnemyWorld w(c.mode);
        w.Started();
        w.Manager().bossPerkAmount = c.perk;
        Enemy& e = w.Make(Template(c.kind, c.type, 10000, 100));
        EXPECT_NEAR(e.GetHP()->MaxHP(), c.maxHP, 0.5) << "mode " << c.mode;
        EXPECT_NEAR(e.GetHP()->CurrentHP(), c.maxHP, 0.5) << "mode " << c.mode;
        EXPECT_NEAR(e.GetHP()->Armor(), c.armor, 1e-3) << "mode " << c.mode;
        EXPECT_EQ(e.GetHP()->SkeletonReviveCount(), c.revivals) << "mode " << c.mode;
    }
}

TEST(EnemyHealth, ASkeletonBossRevivesWithLessHealthEachTimeThenBecomesAZombie) {
    EnemyWorld w(5);
    w.Started();
    Enemy& e = w.Make(Template(EnemyKinds::Skeleton, EnemyType::Boss, 1000, 0));
    EnemyHP& hp = *e.GetHP();
    hp.skillBoss = false;  // no summons in this test
    // Mode 5 allows five revivals: these four, and a fifth that brings the zombie with the mode's
    // fixed 150 health instead of a share of 1000.
    for (float fraction : {0.7f, 0.6f, 0.5f, 0.4f}) {
        hp.TakeTrueDamage(hp.CurrentHP());
        EXPECT_FALSE(hp.IsDie());
        EXPECT_FLOAT_EQ(hp.CurrentHP(), 1000 * fraction);
        EXPECT_EQ(e.GetEnemyTag(), Enemy::kHiddenTag);
        w.Seconds(1.7);
        EXPECT_EQ(e.GetEnemyTag(), Enemy::kTag);
    }
    hp.TakeTrueDamage(hp.CurrentHP());
    EXPECT_FLOAT_EQ(hp.CurrentHP(), 150);
    w.Seconds(1.7);
    EXPECT_EQ(e.GetEnemyKinds(), EnemyKinds::SkeletonZombie);
    hp.TakeDamage(100000);
    EXPECT_FLOAT_EQ(hp.CurrentHP(), 149);  // one per hit
    hp.TakeTrueDamage(149);
    EXPECT_TRUE(hp.IsDie());
}

TEST(EnemyHealth, AnOrdinarySkeletonRevivesOnceWithTenHitsLeft) {
    EnemyWorld w(3);
    w.Started();
    Enemy& e = w.Make(Template(EnemyKinds::Skeleton, EnemyType::Normal, 50, 0));
    e.GetHP()->TakeDamage(60);
    EXPECT_FALSE(e.GetHP()->IsDie());
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 10);
    w.Seconds(1.7);
    // Each hit now costs one point whatever its size, so nine blows of 1000 leave 1 and the tenth
    // kills.
    for (int i = 0; i < 9; ++i) e.GetHP()->TakeDamage(1000);
    EXPECT_FALSE(e.GetHP()->IsDie());
    e.GetHP()->TakeDamage(1000);
    EXPECT_TRUE(e.GetHP()->IsDie());
}

TEST(EnemyHealth, AnOrkBossBelowHalfLosesItsArmorGetsFreshHealthAndRuns) {
    // Mode 5 keeps the authored armor, so the rage is what takes it away.
    EnemyWorld w(5);
    w.Started();
    Enemy& e = w.Make(Template(EnemyKinds::Ork, EnemyType::Boss, 20000, 100, 0.6f));
    ASSERT_FLOAT_EQ(e.GetHP()->Armor(), 100);
    e.GetHP()->TakeDamage(2000);
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 19000);  // halved by the armor
    // 19000 - 9001 = 9999, just under half of 20000. The refill to the mode's orkRageHealth of
    // 100000 is immediate, while the new speed comes after a wind-up of half a second.
    e.GetHP()->TakeTrueDamage(9001);
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 100000);
    EXPECT_FLOAT_EQ(e.GetHP()->Armor(), 0);
    w.Seconds(0.6);
    // This is not three times the authored 0.6: the ork of speed 1.0 in EnemyMovementTest.cpp also
    // ends up at 1.8.
    EXPECT_FLOAT_EQ(e.GetMovement()->GetSpeed(), 1.8f);
    EXPECT_TRUE(e.GetMovement()->GetUnstoppableEnemy());
    e.GetHP()->TakeDamage(300);
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 99700);  // full damage now
    e.GetMovement()->SetSpeed(0.1f);
    EXPECT_FLOAT_EQ(e.GetMovement()->GetSpeed(), 1.8f);
}

TEST(EnemyHealth, TheEasyModeHasNoHalfHealthSkillsAndGolemsAskForBindsAtEachThreshold) {
    {
        EnemyWorld w(0);
        w.Started();
        Enemy& e = w.Make(Template(EnemyKinds::Goblin, EnemyType::Boss, 1000));
        // Leaves 100 of 1000, well below half, yet the goblin does not hide because mode 0 has
        // bossSkills off.
        e.GetHP()->TakeTrueDamage(900);
        w.Seconds(0.2);
        EXPECT_EQ(e.GetEnemyTag(), Enemy::kTag);
    }
    EnemyWorld w(4);
    w.Started();
    Enemy& goblin = w.Make(Template(EnemyKinds::Goblin, EnemyType::Boss, 1000));
    goblin.GetHP()->TakeTrueDamage(600);
    w.Seconds(0.2);
    EXPECT_EQ(goblin.GetEnemyTag(), Enemy::kHiddenTag);
    EXPECT_FLOAT_EQ(goblin.GetMovement()->GetSpeed(), 0.5f);
    w.Seconds(4.0);
    EXPECT_EQ(goblin.GetEnemyTag(), Enemy::kTag);
    EXPECT_FLOAT_EQ(goblin.GetMovement()->GetSpeed(), 1.0f);

    Enemy& golem = w.Make(Template(EnemyKinds::Golem1, EnemyType::Boss, 1000));
    // Each threshold asks for a bind once, when it is crossed: 700 and 400 make requests one and
    // two, 390 adds none, and 190 makes the third.
    golem.GetHP()->TakeTrueDamage(300);  // below three quarters
    EXPECT_EQ(w.Manager().bindRequests, 1);
    golem.GetHP()->TakeTrueDamage(300);  // below half
    golem.GetHP()->TakeTrueDamage(10);
    EXPECT_EQ(w.Manager().bindRequests, 2);
    golem.GetHP()->TakeTrueDamage(200);  // below a quarter
    EXPECT_EQ(w.Manager().bindRequests, 3);
}

TEST(EnemyHealthBar, AboveAThousandTheBarShowsTheCurrentThousandAndTheCountOfTheRest) {
    // Below a thousand the bar is scaled to the enemy's own maximum, so 800 starts full rather
    // than at 0.8. 2500 splits into "x2" and 500 / 1000 = 0.5 of a bar.
    struct Case {
        float health;
        float bar;
        const char* text;
    };
    // A whole thousand is a full bar on its own; the count is of the thousands beyond the bar.
    const Case cases[] = {{2500, 0.5f, "x2"},   {800, 1.0f, ""},    {1000, 1.0f, ""},
                          {1001, 0.001f, "x1"}, {2000, 1.0f, "x1"}, {10000, 1.0f, "x9"}};
    // A new world for each value keeps a single EnemyHPSlider in the scene, so the search by name
    // cannot find an earlier enemy's bar.
    for (const Case& c : cases) {
        EnemyWorld w(0);
        w.Started();
        Enemy& e = w.Make(enemytest::Goblin(c.health));
        engine::Node* bar = w.Scene().Find("EnemyHPSlider");
        ASSERT_NE(bar, nullptr);
        EnemyHPViewer& viewer = *bar->GetBehaviour<EnemyHPViewer>();
        w.Frames(1);
        EXPECT_NEAR(viewer.BarValue(), c.bar, 1e-4) << c.health;
        EXPECT_EQ(viewer.Text(), c.text) << c.health;
        e.GetHP()->TakeTrueDamage(c.health);
        w.Frames(1);
        EXPECT_FALSE(bar->FindChild("Background")->ActiveSelf());
    }
}

}  // namespace
