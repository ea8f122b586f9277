/*
 * Tests the mission rules without running a game. Small collections of units are counted by a
 * MissionBoard, copied into a MissionView, and handed to the mission categories, which answer
 * whether a condition holds, how far it has come and what it pays. Packing of saved flags and of
 * the lucky choice is tested on its own. Most cases come in pairs, one that just meets a rule and
 * one that just misses it, so a changed threshold shows up on one side.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HubTestSupport.h"
#include "game/missions/MissionBoard.h"
#include "game/missions/MissionHard.h"
#include "game/missions/MissionHidden.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionNormal.h"
#include "game/towers/TowerManager.h"

namespace {

using game::MissionBoard;
using game::MissionManager;
using game::MissionView;

// A placed unit: unit index and card number (6..14); its pattern is the unit's own.
struct Unit {
    int index;
    int num;
};

// Counts the units on a real board and lets it fill a view that starts as a copy of base, so wave,
// lives or lucky values can be combined with units. The result of AddTowerInfo() is not checked: a
// unit with an index or number out of range is dropped silently, and the case then runs with fewer
// units than listed.
MissionView Placed(const std::vector<Unit>& units, MissionView base = {}) {
    MissionBoard board;
    for (const Unit& u : units) board.AddTowerInfo(u.index, u.num - 6, hubtest::UnitPattern(u.index));
    MissionView view = base;
    board.FillView(view);
    // The lucky choice comes with the given values, not from the board.
    view.bonusPattern = base.bonusPattern;
    view.bonusNum = base.bonusNum;
    view.bonusTower = base.bonusTower;
    return view;
}

// Units of each listed index, all with card number 9 unless given.
std::vector<Unit> Many(std::initializer_list<std::pair<int, int>> indexCount, int num = 9) {
    std::vector<Unit> out;
    for (auto [index, count] : indexCount)
        for (int i = 0; i < count; ++i) out.push_back({index, num});
    return out;
}

// Gives nine units per round of the outer loop, one for each number from 6 to 14, so times = 3
// makes 27 units.
std::vector<Unit> EveryNumber(int index, int times) {
    std::vector<Unit> out;
    for (int t = 0; t < times; ++t)
        for (int n = 6; n <= 14; ++n) out.push_back({index, n});
    return out;
}

TEST(MissionPacking, FlagsRoundTripBitByBit) {
    struct Case {
        std::vector<int> cleared;
        int length;
        int packed;
    };
    // Flag i becomes bit i: flags 0 and 3 pack to 1 + 8 = 9, and flags 14 and 15 to 16384 + 32768
    // = 49152. The packed number does not carry its length, so unpacking has to be told it.
    const Case cases[] = {
        {{}, 16, 0},       {{0, 3}, 16, 9},       {{7}, 8, 128}, {{0, 1, 2, 3, 4, 5, 6, 7}, 8, 255},
        {{15}, 16, 32768}, {{14, 15}, 16, 49152},
    };
    for (const Case& c : cases) {
        std::vector<bool> flags(static_cast<size_t>(c.length), false);
        for (int i : c.cleared) flags[static_cast<size_t>(i)] = true;
        EXPECT_EQ(MissionManager::ConvertBtoIMissionCheck(flags), c.packed);
        EXPECT_EQ(MissionManager::ConvertItoBMissionCheck(c.packed, c.length), flags) << c.packed;
    }
    // Bits beyond the category's length are not flags of it.
    EXPECT_EQ(MissionManager::ConvertItoBMissionCheck(256 + 1, 8),
              (std::vector<bool>{true, false, false, false, false, false, false, false}));
}

TEST(MissionPacking, LuckyValuesUnpackAndOutOfRangeOnesAreRefused) {
    // The three parts are decimal digits: hundreds for the pattern, tens for the number index,
    // units for the unit index. The highest valid choice is therefore 388.
    EXPECT_EQ(MissionBoard::UnpackLucky(212), (std::array<int, 3>{2, 1, 2}));
    EXPECT_EQ(MissionBoard::UnpackLucky(388), (std::array<int, 3>{3, 8, 8}));
    MissionBoard board;
    EXPECT_EQ(board.GetLucky(), -1);
    EXPECT_TRUE(board.SetLucky(2, 1, 2));
    EXPECT_EQ(board.GetLucky(), 212);
    // The first three are each one past a limit (pattern 3, number 8, unit 8). The last shows that
    // a choice once set cannot be reset to none this way. A refused call keeps the old value.
    for (auto [p, n, u] : {std::tuple{4, 0, 0}, std::tuple{0, 9, 0}, std::tuple{0, 0, 9}, std::tuple{-1, -1, -1}}) {
        EXPECT_FALSE(board.SetLucky(p, n, u));
        EXPECT_EQ(board.GetLucky(), 212);
    }
}

TEST(MissionCounters, CountByIndexNumberPatternAndTheSpecialCounters) {
    MissionBoard board;
    // The second argument is the card number less 6, so 5 is a jack, 3 a nine and 8 an ace.
    EXPECT_TRUE(board.AddTowerInfo(5, 5, 0));  // jack-high straight
    EXPECT_TRUE(board.AddTowerInfo(4, 3, 1));  // three of a kind of nines
    EXPECT_TRUE(board.AddTowerInfo(0, 8, 0));  // ace-high card
    EXPECT_TRUE(board.AddTowerInfo(0, 5, 0));  // a high card with a jack on top is not "top"
    EXPECT_EQ(board.tower[5], 1);
    EXPECT_EQ(board.JStraight, 1);
    EXPECT_EQ(board.triple[3], 1);
    // The three places stand for queen, king and ace on a high card, indices 6 to 8. The jack at
    // index 5 falls below them, so only the ace is counted here.
    EXPECT_EQ(board.top, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(board.numOfPattern, (std::array<int, 4>{3, 1, 0, 0}));
    // Both the straight and the high card carry a jack. On the board bonusNum counts units by
    // number, while in a view the same name holds the lucky number.
    EXPECT_EQ(board.bonusNum[5], 2);
    // No pattern, no unit, no card number: nothing is counted.
    for (auto [u, n, p] :
         {std::tuple{3, 2, -1}, std::tuple{14, 2, 0}, std::tuple{-1, 2, 0}, std::tuple{3, 9, 0}, std::tuple{3, -1, 0}})
        EXPECT_FALSE(board.AddTowerInfo(u, n, p));
    // Two of the refused calls named unit 3 with a bad number and one with a bad pattern, so a
    // partly applied call would show here.
    EXPECT_EQ(board.tower[3], 0);
}

struct ConditionCase {
    const char* what;
    int mission;
    MissionView view;
    bool clears;
};

// Asks Condition() directly. Whether a mission is still evaluated at the current wave, or was
// already cleared, plays no part in these cases.
void ExpectConditions(const game::MissionCategory& category, const std::vector<ConditionCase>& cases) {
    for (const ConditionCase& c : cases) EXPECT_EQ(category.Condition(c.mission, c.view), c.clears) << c.what;
}

TEST(MissionConditions, NormalMissions) {
    using N = game::MissionNormal;
    // A view with no lucky values set means that nothing has been drawn yet. These views set just
    // the one value their mission reads.
    MissionView heart;
    heart.bonusPattern = 2;
    MissionView spade;
    spade.bonusPattern = 0;
    MissionView lucky7;
    lucky7.bonusNum = 1;
    MissionView trained;
    // One pattern at level 20 is enough for Training, whatever the others have; four patterns at
    // 19 are not.
    trained.reinforce = {0, 0, 20, 3};
    MissionView almost;
    almost.reinforce = {19, 19, 19, 19};
    MissionView addicted;
    addicted.addiction = true;
    MissionView wave20;
    wave20.currentWave = 20;
    MissionView wave19;
    wave19.currentWave = 19;
    // High cards topped by queen, king and ace. MSLife needs these three and a jack on unit 1, and
    // a second ace does not stand in for a missing king.
    std::vector<Unit> topThree{{0, 12}, {0, 13}, {0, 14}};
    std::vector<Unit> msLife = topThree;
    msLife.push_back({1, 11});
    // The lucky pattern mission counts cards of a pattern, not of a unit: two of unit 0 and one of
    // unit 5 make three spades. Hearts need two, spades three. The case without a lucky pattern
    // uses unit 0, whose pattern is index 0, so an unset value mistaken for 0 would wrongly clear
    // it. TimeMission2 wants three cards of the lucky number, and three eights do not count for a
    // lucky seven.
    ExpectConditions(
        game::MissionNormal{},
        {
            {"collector1", N::Collector1, Placed(Many({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}})), true},
            {"collector1 without full house", N::Collector1, Placed(Many({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}})),
             false},
            {"collector2", N::Collector2, Placed(EveryNumber(2, 1)), true},
            {"collector2 without ace", N::Collector2, Placed(Many({{2, 1}}, 6)), false},
            {"collector3", N::Collector3,
             Placed(Many({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {9, 1}, {10, 1}})), true},
            {"collector3 without four of a kind", N::Collector3,
             Placed(Many({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {9, 1}})), false},
            {"jackpot", N::JackPot, Placed(Many({{2, 3}}, 7)), true},
            {"jackpot two sevens", N::JackPot, Placed(Many({{2, 2}}, 7)), false},
            {"ms life", N::MSLife, Placed(msLife), true},
            {"ms life without jack-high", N::MSLife, Placed(topThree), false},
            {"ms life without king-high", N::MSLife, Placed({{1, 11}, {0, 12}, {0, 14}, {0, 14}}), false},
            {"triple triple", N::TripleTriple, Placed(Many({{4, 3}})), true},
            {"ace", N::ACE, Placed(Many({{2, 10}}, 14)), true},
            {"ace nine", N::ACE, Placed(Many({{2, 9}}, 14)), false},
            {"infantry", N::InfantryDivision, Placed(Many({{0, 5}})), true},
            {"infantry four", N::InfantryDivision, Placed(Many({{0, 4}})), false},
            {"walking magician", N::WalkingMagician, Placed(Many({{3, 2}, {6, 2}, {7, 2}})), true},
            {"walking magician one mage short", N::WalkingMagician, Placed(Many({{3, 1}, {6, 2}, {7, 2}})), false},
            {"free company", N::FreeCompany, Placed(Many({{2, 2}, {4, 2}, {8, 2}})), true},
            {"slanted", N::SlantedReligiosity, Placed(Many({{1, 2}, {10, 1}})), true},
            {"slanted one priest", N::SlantedReligiosity, Placed(Many({{1, 1}, {10, 1}})), false},
            {"training", N::Training, trained, true},
            {"training 19", N::Training, almost, false},
            {"addiction", N::Addiction, addicted, true},
            {"no addiction", N::Addiction, MissionView{}, false},
            {"survivor", N::Survivor, wave20, true},
            {"survivor 19", N::Survivor, wave19, false},
            {"heart needs two", N::TimeMission1, Placed(Many({{1, 2}}), heart), true},
            {"heart one", N::TimeMission1, Placed(Many({{1, 1}}), heart), false},
            {"spade needs three", N::TimeMission1, Placed(Many({{0, 2}}), spade), false},
            {"spade three", N::TimeMission1, Placed(Many({{0, 2}, {5, 1}}), spade), true},
            {"no lucky pattern yet", N::TimeMission1, Placed(Many({{0, 3}})), false},
            {"lucky seven", N::TimeMission2, Placed(Many({{2, 3}}, 7), lucky7), true},
            {"lucky seven wrong number", N::TimeMission2, Placed(Many({{2, 3}}, 8), lucky7), false},
        });
}

TEST(MissionConditions, TimedMissionsAreEvaluatedOnlyUpToWaveNine) {
    game::MissionNormal normal;
    for (auto [wave, evaluated] :
         {std::pair{0, true}, std::pair{9, true}, std::pair{10, false}, std::pair{25, false}}) {
        // The wave limit lives in Evaluated(), apart from the conditions: wave 9 is the last that
        // counts for the two timed missions. Survivor needs wave 20, so the same limit would make
        // it impossible to clear.
        MissionView v;
        v.currentWave = wave;
        EXPECT_EQ(normal.Evaluated(game::MissionNormal::TimeMission1, v), evaluated) << wave;
        EXPECT_EQ(normal.Evaluated(game::MissionNormal::TimeMission2, v), evaluated) << wave;
        EXPECT_TRUE(normal.Evaluated(game::MissionNormal::Survivor, v));
    }
}

TEST(MissionConditions, HardMissions) {
    using H = game::MissionHard;
    MissionView archer;
    archer.bonusTower = 2;
    std::vector<Unit> twiceEach = EveryNumber(2, 2);
    std::vector<Unit> fanatic = Many({{10, 4}, {1, 1}});
    // Bonus3 wants each of the nine numbers three times, so 18 units with two of each fail.
    // Fanatic needs four of unit 10 and also one of unit 1; more of one kind does not replace the
    // other. The case with no lucky unit places three of unit 0, so an unset choice read as index
    // 0 would fail the test.
    ExpectConditions(game::MissionHard{},
                     {
                         {"bonus3", H::Bonus3, Placed(EveryNumber(2, 3)), true},
                         {"bonus3 twice each", H::Bonus3, Placed(twiceEach), false},
                         {"up and down", H::UpAndDown, Placed(Many({{5, 3}, {7, 3}, {8, 3}})), true},
                         {"up and down two mountains", H::UpAndDown, Placed(Many({{5, 3}, {7, 3}, {8, 2}})), false},
                         {"fanatic", H::Fanatic, Placed(fanatic), true},
                         {"fanatic without priest", H::Fanatic, Placed(Many({{10, 4}})), false},
                         {"flush5", H::Flush5, Placed(Many({{9, 5}})), true},
                         {"flush4", H::Flush5, Placed(Many({{9, 4}})), false},
                         {"fullhouse6", H::FullHouse6, Placed(Many({{6, 6}})), true},
                         {"straight7", H::Straight7, Placed(Many({{5, 7}})), true},
                         {"straight6", H::Straight7, Placed(Many({{5, 6}})), false},
                         {"elementalist5", H::Elementalist5, Placed(Many({{7, 5}})), true},
                         {"lucky archer", H::BonusMission, Placed(Many({{2, 3}}), archer), true},
                         {"lucky archer two", H::BonusMission, Placed(Many({{2, 2}}), archer), false},
                         {"no lucky unit yet", H::BonusMission, Placed(Many({{0, 3}})), false},
                     });
}

// The board's progress counts the steps a condition asks for: complete exactly when the condition
// holds, for every normal and hard mission over a spread of collections.
TEST(MissionProgress, CompleteExactlyWhenTheConditionHolds) {
    MissionView lucky;
    lucky.bonusPattern = 2;
    lucky.bonusNum = 1;
    lucky.bonusTower = 4;
    // The views are chosen so that different missions are complete in different ones. The second,
    // all sevens, meets InfantryDivision, TripleTriple, the jackpot and the lucky missions
    // together; the fourth, all aces, meets Flush5, FullHouse6, Straight7 and UpAndDown; the first
    // has no units at all. Several hold more units than a mission needs, which checks that
    // progress is capped.
    std::vector<MissionView> views{Placed({}, lucky), Placed(Many({{0, 5}, {1, 2}, {10, 1}, {4, 3}}, 7), lucky),
                                   Placed(EveryNumber(2, 3), lucky),
                                   Placed(Many({{3, 2}, {6, 6}, {7, 5}, {5, 7}, {8, 3}, {9, 5}}, 14), lucky),
                                   Placed({{1, 11}, {0, 12}, {0, 13}, {0, 14}, {10, 9}, {10, 9}, {10, 9}}, lucky)};
    MissionView trained = lucky;
    trained.reinforce = {0, 20, 0, 0};
    trained.currentWave = 20;
    // The lambda below refers to this vector rather than copying it, and runs only once the
    // trained view has been added.
    views.push_back(trained);
    auto check = [&views](const game::MissionCategory& category, const char* name) {
        for (int i = 0; i < category.Max(); ++i)
            for (size_t k = 0; k < views.size(); ++k) {
                const game::MissionProgress p = category.Progress(i, views[k]);
                // A need of 0 marks a mission without steps to count, such as a single event.
                // Comparing it would read 0 of 0 as complete.
                if (p.need == 0) continue;
                EXPECT_LE(p.have, p.need) << name << " " << i << " view " << k;
                // Checked in both directions: full progress with a false condition fails, and so
                // does a true condition with a step left.
                EXPECT_EQ(p.have == p.need, category.Condition(i, views[k])) << name << " " << i << " view " << k;
            }
    };
    check(game::MissionNormal{}, "normal");
    check(game::MissionHard{}, "hard");
}

TEST(MissionProgress, TheBoardShowsStepsAndNothingForSingleEventsOrClearedMissions) {
    using N = game::MissionNormal;
    using H = game::MissionHard;
    MissionView almost;
    almost.reinforce = {19, 3, 0, 0};
    MissionView addicted;
    addicted.addiction = true;
    struct Case {
        const char* what;
        // A reference, so the category objects have to be declared before the table and live as
        // long as it does.
        const game::MissionCategory& category;
        int mission;
        MissionView view;
        const char* shown;
    };
    game::MissionNormal normal;
    game::MissionHard hard;
    // A separate object, because clearing the mission on the shared one would blank its text for
    // other cases too.
    game::MissionNormal cleared;
    cleared.SetCleared(N::InfantryDivision);
    // Surplus units do not fill another requirement: five of unit 1 count as the two that
    // SlantedReligiosity asks for, and the missing unit 10 leaves it at 2/3. Training shows the
    // highest level, 19, not the sum of 22. Bonus3 with two of each number has 2 x 9 = 18 of 27.
    // The text is empty for a met single event and for a cleared mission, even though the latter
    // has two of five units placed.
    const Case cases[] = {
        {"five of six units", normal, N::Collector1, Placed(Many({{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}})), "5/6"},
        {"extra units count once", normal, N::SlantedReligiosity, Placed(Many({{1, 5}})), "2/3"},
        {"the best pattern's level", normal, N::Training, almost, "19/20"},
        {"nothing placed", hard, H::Straight7, Placed({}), "0/7"},
        {"three of each number", hard, H::Bonus3, Placed(EveryNumber(2, 2)), "18/27"},
        {"a single event", normal, N::Addiction, addicted, ""},
        {"no lucky unit yet", hard, H::BonusMission, Placed(Many({{0, 3}})), ""},
        {"cleared", cleared, N::InfantryDivision, Placed(Many({{0, 2}})), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.category.ProgressText(c.mission, c.view), c.shown) << c.what;
}

TEST(MissionConditions, HiddenMissions) {
    using X = game::MissionHidden;
    MissionView oneLife;
    oneLife.playerHP = 1;
    MissionView twoLives;
    twoLives.playerHP = 2;
    MissionView epic;
    epic.isFxckClear = true;
    MissionView fire;
    fire.isCampFireClear = true;
    MissionView wave6;
    wave6.currentWave = 6;
    MissionView wave7;
    wave7.currentWave = 7;
    std::vector<Unit> all;
    for (int i = 0; i < 14; ++i) all.push_back({i, 9});
    // Leaves out only the last index, 13, so one missing unit is enough to fail MadCollector.
    std::vector<Unit> thirteen(all.begin(), all.end() - 1);
    // Some hidden conditions can be lost again. CapeAndDagger wants exactly one of unit 2 and two
    // of unit 4, so placing one more of either breaks it, and HighLander fails as soon as an index
    // appears twice. Its wave limit lies between 6, where it still holds, and 7. Inevitable
    // accepts unit 12 or 13 but not 11. OneEyedJack needs a jack on both unit 1 and unit 5, so a
    // ten on the second is not enough.
    ExpectConditions(game::MissionHidden{},
                     {
                         {"last life", X::TheLastResistance, oneLife, true},
                         {"two lives", X::TheLastResistance, twoLives, false},
                         {"cape and dagger", X::CapeAndDagger, Placed(Many({{2, 1}, {4, 2}})), true},
                         {"second pair loses it", X::CapeAndDagger, Placed(Many({{2, 2}, {4, 2}})), false},
                         {"third triple loses it", X::CapeAndDagger, Placed(Many({{2, 1}, {4, 3}})), false},
                         {"back straight flush", X::Inevitable, Placed(Many({{12, 1}})), true},
                         {"royal", X::Inevitable, Placed(Many({{13, 1}})), true},
                         {"straight flush is not", X::Inevitable, Placed(Many({{11, 1}})), false},
                         {"mad collector", X::MadCollector, Placed(all), true},
                         {"mad collector no royal", X::MadCollector, Placed(thirteen), false},
                         {"epic hand", X::Fxck, epic, true},
                         {"camp fire", X::CampFire, fire, true},
                         {"highlander", X::HighLander, Placed(Many({{0, 1}, {2, 1}, {5, 1}}), wave6), true},
                         {"highlander twins", X::HighLander, Placed(Many({{0, 2}, {2, 1}}), wave6), false},
                         {"highlander at wave 7", X::HighLander, Placed(Many({{0, 1}}), wave7), false},
                         {"one-eyed jack", X::OneEyedJack, Placed({{1, 11}, {5, 11}}), true},
                         {"ten-high straight", X::OneEyedJack, Placed({{1, 11}, {5, 10}}), false},
                     });
}

TEST(MissionGold, CategoryGoldWithAndWithoutThePerk) {
    struct Case {
        int level;
        int normal0, normal13, normal14, hard, hidden0, hidden5;
    };
    // Levels 1 to 3 add 3, 5 and 10 percent, and level 4 is outside the range and adds nothing.
    // Fractions are dropped: 230 x 1.03 = 236.9 pays 236, and 230 x 1.05 = 241.5 pays 241.
    const Case cases[] = {
        {0, 100, 230, 200, 500, 500, 100}, {1, 103, 236, 206, 515, 515, 103}, {2, 105, 241, 210, 525, 525, 105},
        {3, 110, 253, 220, 550, 550, 110}, {4, 100, 230, 200, 500, 500, 100},
    };
    for (const Case& c : cases) {
        int percent = MissionManager::MissionGoldPercent(c.level);
        game::MissionNormal normal;
        game::MissionHard hard;
        game::MissionHidden hidden;
        // Applied twice, the perk still adds to each mission's own gold only once.
        for (int twice = 0; twice < 2; ++twice) {
            // The bonus has to be worked out from the mission's own gold each time. Taken from the
            // raised amount, level 3 would turn 100 into 110 and then 121.
            normal.SetPerkMissionGold(percent);
            hard.SetPerkMissionGold(percent);
            hidden.SetPerkMissionGold(percent);
        }
        EXPECT_EQ(normal.Gold(0), c.normal0) << c.level;
        EXPECT_EQ(normal.Gold(13), c.normal13) << c.level;
        EXPECT_EQ(normal.Gold(14), c.normal14) << c.level;
        EXPECT_EQ(hard.Gold(7), c.hard) << c.level;
        EXPECT_EQ(hidden.Gold(0), c.hidden0) << c.level;
        EXPECT_EQ(hidden.Gold(5), c.hidden5) << c.level;
    }
}

}  // namespace
