/*
 * Drives the wave system inside a simulated enemy world and checks what is released, when a wave
 * counts as over and which wave comes next. A test builds a wave table, calls Started, selects and
 * starts a wave, and then advances time, because releases, splits and the removal of corpses
 * happen as frames pass. Two numbers move separately: the list keeps the dead until they are
 * removed, while the spawner's current count falls with deaths and arrivals and ends the wave at
 * zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EnemyTestSupport.h"

using namespace game;
using enemytest::EnemyWorld;
using enemytest::MakeWave;
using enemytest::Template;

namespace {

// The default 100000 health and 0.01 speed keep an enemy alive and on the path while a test counts
// releases; tests about deaths or arrivals pass their own values.
EnemyTemplate Named(const char* name, EnemyKinds kind = EnemyKinds::Goblin, EnemyType type = EnemyType::Normal,
                    float hp = 100000, float speed = 0.01f) {
    EnemyTemplate t = Template(kind, type, hp, 0, speed);
    t.name = name;
    return t;
}

std::vector<Wave> TableWith(int index, const Wave& wave) {
    std::vector<Wave> table = enemytest::GoblinTable(1);
    table[static_cast<size_t>(index)] = wave;
    return table;
}

// How many enemies of each template name are on the board.
std::map<std::string, int> Released(EnemyWorld& w) {
    std::map<std::string, int> out;
    for (const Enemy* e : w.List().EnemyList()) ++out[e->GetNode().name];
    return out;
}

// The damage of 1e9 exceeds even the default 100000 health. The dead stay in the list, so the
// indices do not shift during the loop, and corpses from an earlier call are hit again.
void KillAll(EnemyWorld& w) {
    for (int i = 0; i < w.List().GetEnemyListCount(); ++i) w.Manager().TakeTrueDamageEnemyIndex(i, 1e9f);
}

TEST(WaveRelease, TheEnemyCountChoosesTheReleasePattern) {
    struct Case {
        int count;
        bool last;
        int first, second;
    };
    // In an ordinary wave some counts include enemies that appear later: 7 releases one enemy and
    // leaves six to splitting, 11 leaves ten to summoning. In the last wave the same 7 releases
    // seven, while 30 still divides into 20 and 10.
    const Case cases[] = {
        {2, false, 2, 0},  {3, false, 1, 1},    {7, false, 1, 0},    {11, false, 1, 0},   {14, false, 2, 0},
        {22, false, 2, 0}, {30, false, 20, 10}, {40, false, 20, 20}, {50, false, 25, 25}, {13, false, 13, 0},
        {7, true, 7, 0},   {3, true, 3, 0},     {30, true, 20, 10},  {13, true, 13, 0},
    };
    for (const Case& c : cases) {
        int index = c.last ? WaveSystem::kLastWave : 5;
        EnemyWorld w(3, TableWith(index, MakeWave(c.count, {Named("A"), Named("B"), Named("C")}, 0.2f)));
        w.Started();
        if (c.last) {
            w.Waves().SetLastWaveMaxEnemy(c.count);
            w.Waves().StartWaveForIndex(index);
        } else {
            w.Waves().SetCurrentWave(index);
            w.Waves().StartWave();
        }
        w.Seconds(20);
        auto released = Released(w);
        EXPECT_EQ(released["A"], c.first) << c.count << (c.last ? " last" : "");
        EXPECT_EQ(released["B"], c.second) << c.count << (c.last ? " last" : "");
        EXPECT_EQ(released["C"], 0) << c.count;
        EXPECT_FALSE(w.Spawner().IsReleasing()) << c.count;
        // The count still to be defeated is the wave's full size, even when fewer stand on the
        // board: 14 remains 14 although only two were released.
        EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), c.count);
    }
}

TEST(WaveRelease, TwoBossesComeFiveSecondsApartAndThePortalClosesASecondAfterTheLast) {
    EnemyWorld w(3, TableWith(9, MakeWave(2, {Named("Boss", EnemyKinds::Goblin, EnemyType::Boss)}, 0.2f)));
    w.Started();
    w.Waves().SetCurrentWave(9);
    w.Waves().StartWave();
    w.Frames(1);
    EXPECT_EQ(w.List().GetEnemyListCount(), 1);
    EXPECT_TRUE(w.Spawner().PortalCheck());
    // With the first frame this stops just short of 5 s, and the next 0.2 s crosses it to about
    // 5.1 s. A further 0.8 s reaches 5.9 s with the portal open, and 0.3 s more passes the close
    // at about 6 s.
    w.Seconds(4.9);
    EXPECT_EQ(w.List().GetEnemyListCount(), 1);
    w.Seconds(0.2);
    EXPECT_EQ(w.List().GetEnemyListCount(), 2);
    w.Seconds(0.8);
    EXPECT_TRUE(w.Spawner().PortalCheck());
    w.Seconds(0.3);
    EXPECT_FALSE(w.Spawner().PortalCheck());
}

TEST(WaveCount, ASplittingBossWaveEndsOnlyAfterAllSevenSlimes) {
    EnemyWorld w(3, TableWith(19, MakeWave(7, {Named("Big", EnemyKinds::Slime, EnemyType::Boss, 100),
                                               Named("Medium", EnemyKinds::Slime, EnemyType::Boss, 50),
                                               Named("Small", EnemyKinds::Slime, EnemyType::Boss, 20)})));
    w.Started();
    w.Waves().SetCurrentWave(19);
    w.Waves().StartWave();
    w.Seconds(1);
    struct Stage {
        int listed, left;
    };
    // One Big splits into two Mediums and each of those into two Smalls. The count goes 7 - 1 = 6,
    // 6 - 2 = 4, 4 - 4 = 0, while the list grows from 1 to 3 to 7 because corpses stay. KillAll
    // strikes the old corpses again, and those blows must not lower the count.
    for (Stage s : {Stage{3, 6}, Stage{7, 4}, Stage{7, 0}}) {
        KillAll(w);
        w.Seconds(0.6);  // the split follows half a second after the death
        EXPECT_EQ(w.List().GetEnemyListCount(), s.listed);
        EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), s.left);
    }
    EXPECT_EQ(Released(w)["Small"], 4);
    // The wave number advances once the count is zero, but the game goes on playing until the
    // corpses have left the list.
    EXPECT_EQ(w.Waves().GetCurrentWave(), 20);
    EXPECT_TRUE(w.Hub().GetGamePlaying());
    w.Seconds(3);
    EXPECT_EQ(w.List().GetEnemyListCount(), 0);
    EXPECT_FALSE(w.Hub().GetGamePlaying());
}

TEST(WaveCount, ASlimeBossThatArrivesStillSplitsAtTheEndOfThePath) {
    // The life of 1000 has to outlast seven arrivals at 100 each, which leaves 300.
    EnemyWorld w(3,
                 TableWith(19, MakeWave(7, {Named("Big", EnemyKinds::Slime, EnemyType::Boss, 100, 2.0f),
                                            Named("Medium", EnemyKinds::Slime, EnemyType::Boss, 50, 2.0f),
                                            Named("Small", EnemyKinds::Slime, EnemyType::Boss, 20, 2.0f)})),
                 {{0, 0}, {1, 0}, {2, 0}}, 1000);
    w.Started();
    w.Waves().SetCurrentWave(19);
    w.Waves().StartWave();
    w.Seconds(4);
    // The children appear where the big one arrived and arrive in their turn.
    EXPECT_EQ(Released(w)["Medium"], 2);
    EXPECT_EQ(Released(w)["Small"], 4);
    EXPECT_EQ(w.Life().CurrentHP(), 1000 - 7 * 100);
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), 0);
}

TEST(WaveCount, ASummoningBossWaveEndsAfterTheBossAndItsTenSummons) {
    // The 11 covers one boss and ten summons, so the summons are counted before any of them
    // exists.
    EnemyWorld w(3, TableWith(29, MakeWave(11,
                                           {Named("Boss", EnemyKinds::Skeleton, EnemyType::Boss, 1000),
                                            Named("Summon", EnemyKinds::Goblin, EnemyType::Normal, 10)},
                                           0.3f)));
    w.Started();
    w.Waves().SetCurrentWave(29);
    w.Waves().StartWave();
    w.Seconds(1);
    // The reference still means the boss after summons are put in front of it, whereas index 0
    // then belongs to a summon.
    Enemy& boss = w.At(0);
    boss.GetHP()->TakeTrueDamage(600);  // below half: summons
    EXPECT_EQ(boss.GetEnemyTag(), Enemy::kHiddenTag);
    w.Seconds(1.05);
    EXPECT_EQ(w.List().GetEnemyListCount(), 2);
    EXPECT_EQ(&w.At(1), &boss);  // the first summon stands before everything else
    w.Seconds(3);
    ASSERT_EQ(w.List().GetEnemyListCount(), 11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.At(i).GetNode().name, "Summon") << i;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w.At(i).GetListIndex(), i);
    for (int i = 0; i < 10; ++i) w.Manager().TakeTrueDamageEnemyIndex(i, 100);
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), 1);
    while (!boss.GetHP()->IsDie()) {
        boss.GetHP()->TakeTrueDamage(1e6f);
        w.Seconds(1.7);
    }
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), 0);
    EXPECT_EQ(w.Waves().GetCurrentWave(), 30);
}

TEST(WaveCount, TheFirstGolemWaitsForTheSecondAndTheMergedOneAssemblesAtItsPlaceFirstInTheList) {
    EnemyWorld w(3, TableWith(40, MakeWave(3, {Named("G1", EnemyKinds::Golem1, EnemyType::Boss, 100),
                                               Named("G2", EnemyKinds::Golem2, EnemyType::Boss, 100),
                                               Named("G3", EnemyKinds::Golem3, EnemyType::Boss, 100, 0.5f)})));
    w.Started();
    w.Waves().StartWaveForIndex(40);
    w.Seconds(4);
    ASSERT_EQ(w.List().GetEnemyListCount(), 2);
    Enemy& first = w.At(0);
    engine::Vec2 where = first.Position();
    first.GetHP()->TakeTrueDamage(1000);
    w.Seconds(2);
    EXPECT_FLOAT_EQ(first.GetNode().color.a, 1.0f);  // stays visible until the second dies
    EXPECT_TRUE(w.Manager().GetCheckGolemDie());
    w.Manager().TakeTrueDamageEnemyIndex(1, 1000);
    EXPECT_FALSE(w.Manager().GetCheckGolemDie());
    w.Frames(1);  // the merged one joins at the next frame
    ASSERT_EQ(w.List().GetEnemyListCount(), 3);
    Enemy& merged = w.At(0);
    EXPECT_EQ(merged.GetEnemyKinds(), EnemyKinds::Golem3);
    EXPECT_FLOAT_EQ(merged.Position().x, where.x);
    EXPECT_FALSE(w.Manager().GetCheckGolemDie());
    // The count of 3 includes the merged golem: two deaths leave 1, so the wave stays open until
    // the merged one dies too.
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), 1);
    w.Seconds(2);
    // The merged golem took index 0, so the two corpses moved to 1 and 2. They have faded out but
    // are still listed.
    EXPECT_FLOAT_EQ(w.At(1).GetNode().color.a, 0.0f);
    EXPECT_FLOAT_EQ(w.At(2).GetNode().color.a, 0.0f);
    merged.GetHP()->TakeTrueDamage(1000);
    EXPECT_EQ(w.Spawner().GetCurrentEnemyCount(), 0);
}

TEST(WaveSchedule, EachModeHasItsNumberOfWavesAndTheHardModesChangeTheCounts) {
    struct Case {
        int mode, maxWave, first, tenth, eleventh;
    };
    // Modes 0 and 1 stop at 20 and 30 waves, and mode 12 has 41. From mode 7 the tenth wave's two
    // enemies become four; from mode 8 the tens become twenty, except at index 40, which keeps its
    // 10.
    const Case cases[] = {
        {0, 20, 10, 2, 10}, {1, 30, 10, 2, 10}, {2, 40, 10, 2, 10},  {6, 40, 10, 2, 10},
        {7, 40, 10, 4, 10}, {8, 40, 20, 4, 20}, {11, 40, 20, 4, 20}, {12, 41, 20, 4, 20},
    };
    for (const Case& c : cases) {
        std::vector<Wave> table = enemytest::GoblinTable(10);
        table[9].maxEnemyCount = 2;
        EnemyWorld w(c.mode, table);
        w.Started();
        const auto& waves = w.Waves().Waves();
        EXPECT_EQ(w.Waves().GetMaxWave(), c.maxWave) << c.mode;
        EXPECT_EQ(waves[0].maxEnemyCount, c.first) << c.mode;
        EXPECT_EQ(waves[9].maxEnemyCount, c.tenth) << c.mode;
        EXPECT_EQ(waves[10].maxEnemyCount, c.eleventh) << c.mode;
        EXPECT_EQ(waves[40].maxEnemyCount, 10) << c.mode;
    }
}

TEST(WaveSchedule, AWaveStartsOnlyWithAnEmptyListAndNeverTwiceAtOnce) {
    EnemyWorld w(3, enemytest::GoblinTable(5));
    w.Started();
    w.Waves().StartWave();
    w.Frames(1);
    EXPECT_TRUE(w.Hub().GetGamePlaying());
    w.Waves().StartWave();  // a second start while the first one runs
    w.Seconds(3);
    EXPECT_EQ(w.List().GetEnemyListCount(), 5);
    EXPECT_EQ(w.Waves().GetCurrentWave(), 0);
    KillAll(w);
    EXPECT_EQ(w.Waves().GetCurrentWave(), 1);
    w.Waves().StartWave();  // corpses are still in the list
    w.Seconds(1);
    EXPECT_EQ(w.List().GetEnemyListCount(), 5);
    EXPECT_EQ(w.Waves().StartCount(), 1);
    // Together with the second above, 3.1 s have passed since the deaths, enough for the corpses
    // to leave; a new start is then accepted.
    w.Seconds(2.1);
    EXPECT_EQ(w.List().GetEnemyListCount(), 0);
    EXPECT_FALSE(w.Hub().GetGamePlaying());
    w.Waves().StartWave();
    w.Frames(1);
    EXPECT_EQ(w.Waves().StartCount(), 2);
    EXPECT_EQ(w.List().GetEnemyListCount(), 1);
}

TEST(WaveSchedule, TheBannerShowsTheNumberTheBossLabelOrTheLastWaveLabel) {
    struct Case {
        int index, part;
    };
    for (Case c : {Case{0, 0}, Case{8, 0}, Case{9, 1}, Case{19, 1}, Case{35, 0}, Case{39, 1}, Case{40, 1}, Case{41, 2}})
        EXPECT_EQ(WaveSystem::BannerPart(c.index), c.part) << c.index;
}

TEST(WaveEnd, AfterTheLastRegularWaveTheClosingWaveIsSizedByTheLifeAndRepeats) {
    std::vector<Wave> table = enemytest::GoblinTable(1);
    table[WaveSystem::kLastWave] = MakeWave(
        20,
        {Named("A", EnemyKinds::Goblin, EnemyType::Bonus, 10), Named("B", EnemyKinds::Goblin, EnemyType::Bonus, 10)},
        0.1f);
    // Mode 2 has 40 waves, so index 39 is its last regular one. The life of 30 differs from the 20
    // in the table, which shows where the closing wave's size comes from.
    EnemyWorld w(2, table, enemytest::StraightPath(), 30);
    w.Started();
    w.Waves().SetCurrentWave(39);
    w.Waves().StartWave();
    w.Frames(1);
    KillAll(w);
    EXPECT_EQ(w.Waves().GetCurrentWave(), 40);
    w.Seconds(3.1);
    EXPECT_TRUE(w.Hub().GetGamePlaying());  // no hand is played before the closing wave
    w.Seconds(8);
    EXPECT_EQ(w.Waves().GetCurrentWave(), WaveSystem::kLastWave);
    EXPECT_EQ(w.Spawner().MaxEnemyCount(), 30);
    w.Seconds(6);
    auto released = Released(w);
    EXPECT_EQ(released["A"], 20);
    EXPECT_EQ(released["B"], 10);
    // Kill them all: the life stays, so the closing wave comes again, 10 s and 8 s later.
    KillAll(w);
    EXPECT_EQ(w.Waves().GetCurrentWave(), 42);
    // The closing wave's corpses stay for 10 s instead of the usual 3 s. The checks stand on both
    // sides of each limit: 9.9 and 10.1 s, then 17.9 and 18.1 s.
    w.Seconds(9.9);
    EXPECT_EQ(w.List().GetEnemyListCount(), 30);
    w.Seconds(0.2);
    EXPECT_EQ(w.List().GetEnemyListCount(), 0);
    w.Seconds(7.8);
    EXPECT_EQ(w.List().GetEnemyListCount(), 0);
    w.Seconds(0.2);
    EXPECT_EQ(w.Waves().GetCurrentWave(), WaveSystem::kLastWave);
    EXPECT_GE(w.List().GetEnemyListCount(), 1);
}

TEST(WaveEnd, TheClosingWaveRecordsTheLifeAchievementsInTheHardModes) {
    struct Case {
        int mode, life;
        const char* element;
    };
    // Life 1 and life 20 in mode 2 give different entries; mode 1 gives none even at life 1, and
    // mode 3 gives none at life 7.
    for (Case c : {Case{2, 1, "A1"}, Case{2, 20, "A0"}, Case{1, 1, ""}, Case{3, 7, ""}}) {
        EnemyWorld w(c.mode, enemytest::GoblinTable(1), enemytest::StraightPath(), c.life);
        w.Started();
        w.Waves().SetCurrentWave(w.Waves().GetMaxWave() - 1);
        w.Waves().StartWave();
        w.Frames(1);
        KillAll(w);
        w.Seconds(11.1);
        EXPECT_EQ(w.Waves().GetCurrentWave(), WaveSystem::kLastWave) << c.mode;
        EXPECT_EQ(w.Achievements().Count("A1"), std::string(c.element) == "A1" ? 1 : 0) << c.mode << " " << c.life;
        EXPECT_EQ(w.Achievements().Count("A0"), std::string(c.element) == "A0" ? 1 : 0) << c.mode << " " << c.life;
    }
}

}  // namespace
