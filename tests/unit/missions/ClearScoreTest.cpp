/*
 * Exercises the end-of-game score board through its static calculations and its setters, on boards
 * built without a hub or labels. A round number and a kill count become a weighted tally, and
 * forty points per tallied monster give the round score. Mission and bonus points are collected
 * separately and summed when TotalScore() runs. The last test needs an engine world, because it
 * checks that the board's picture advances while game time is stopped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "game/missions/EndBoardAnimation.h"
#include "game/missions/PlayerClearScore.h"

namespace {

using game::PlayerClearScore;

TEST(ClearScore, WeightedMonsterTally) {
    struct Case {
        int score, kills, before;
        int total;
        std::vector<std::optional<std::string>> counts;
        std::vector<bool> hidden;
    };
    using S = std::optional<std::string>;
    // Row r covers rounds 10r to 10r + 9; its label holds the plain count, and the total weights
    // that count by r + 1. At round 15 with 10 kills, row 0 is full at 270, row 1 holds 140 from
    // its five finished rounds plus 10, and the total is 270 + 2 x 150 = 570. Rows past the
    // current one are hidden, so round 10 already shows x0 in the second row. An empty optional
    // means the label text is left untouched.
    const Case cases[] = {
        {0, 5, 0, 5, {S("x5"), {}, {}, {}}, {false, true, true, true}},
        {1, 0, 0, 20, {S("x20"), {}, {}, {}}, {false, true, true, true}},
        {2, 3, 0, 53, {S("x53"), {}, {}, {}}, {false, true, true, true}},
        {9, 0, 0, 270, {S("x270"), {}, {}, {}}, {false, true, true, true}},
        {10, 0, 0, 270, {S("x270"), S("x0"), {}, {}}, {false, false, true, true}},
        {15, 10, 0, 570, {S("x270"), S("x150"), {}, {}}, {false, false, true, true}},
        {19, 0, 0, 810, {S("x270"), S("x270"), {}, {}}, {false, false, true, true}},
        {20, 1, 0, 813, {S("x270"), S("x270"), S("x1"), {}}, {false, false, false, true}},
        {34,
         2,
         0,
         1620 + 4 * (90 + 20 + 2),
         {S("x270"), S("x270"), S("x270"), S("x112")},
         {false, false, false, false}},
        {39, 0, 0, 2700, {S("x270"), S("x270"), S("x270"), S("x270")}, {false, false, false, false}},
        // A tally already on the board is added to.
        {0, 5, 100, 105, {S("x105"), {}, {}, {}}, {false, true, true, true}},
        // Clears set the tally and credit every round of the mode in full; other values of 40 or
        // more leave it and every label alone.
        {80000, 7, 3, 2700, {S("x270"), S("x270"), S("x270"), S("x270")}, {false, false, false, false}},
        {40000, 7, 3, 1080, {S("x270"), S("x270"), {}, {}}, {false, false, true, true}},
        {40, 7, 3, 3, {{}, {}, {}, {}}, {false, false, false, false}},
        {-1, 7, 3, 3, {{}, {}, {}, {}}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        PlayerClearScore::Tally t = PlayerClearScore::WeightedTally(c.score, c.kills, c.before);
        EXPECT_EQ(t.total, c.total) << c.score;
        for (size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(t.counts[r], c.counts[r]) << c.score << " row " << r;
            EXPECT_EQ(t.hide[r], c.hidden[r]) << c.score << " row " << r;
        }
    }
}

TEST(ClearScore, RoundScoreIsFortyPerTalliedMonster) {
    engine::Log::SetQuiet(true);
    // The tallies come from the table above: 570 x 40 = 22800 for round 15, and 1080 x 40 = 43200
    // for 40000.
    const std::pair<int, int> cases[] = {{0, 200}, {9, 10800}, {15, 22800}, {40000, 43200}, {80000, 108000}};
    for (auto [score, roundScore] : cases) {
        PlayerClearScore board(nullptr, {});
        board.SetRoundClearScore(score, score == 0 ? 5 : score == 15 ? 10 : 0);
        EXPECT_EQ(board.roundScore, roundScore) << score;
    }
    engine::Log::SetQuiet(false);
}

TEST(ClearScore, CountUpStepsPassTheTargetByLessThanAStepThenShowItExactly) {
    struct Case {
        int target, step;
        std::vector<int> shown;
    };
    // The steps climb from 0 until they reach or pass the target, then end on the target itself,
    // so 2500 is shown after 3000 and an exact multiple such as 1000 appears twice. An empty list
    // skips the exact comparison.
    const Case cases[] = {
        {0, 1000, {0, 0}},
        {1000, 1000, {0, 1000, 1000}},
        {2500, 1000, {0, 1000, 2000, 3000, 2500}},
        {123, 10000, {0, 10000, 123}},
        {43200, 2000, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> steps = PlayerClearScore::CountUpSteps(c.target, c.step);
        if (!c.shown.empty()) {
            EXPECT_EQ(steps, c.shown) << c.target;
        }
        EXPECT_EQ(steps.back(), c.target);
        EXPECT_LT(steps[steps.size() - 2] - c.target, c.step);
    }
    // Twenty-two steps of 2000 reach 44000, the first multiple not below 43200; the leading 0 and
    // the closing target add two entries.
    EXPECT_EQ(PlayerClearScore::CountUpSteps(43200, 2000).size(), 2u + 22u);
}

TEST(ClearScore, MissionScoresGoToTheirLineAndOtherTypesAreIgnored) {
    PlayerClearScore board(nullptr, {});
    const std::pair<const char*, int> reports[] = {
        {"normalMission", 1000}, {"normalMission", 1000},  {"timeMission", 3000}, {"hardMission", 5000},
        {"bonusMission", 10000}, {"hiddenMission", 10000}, {"otherMission", 777}, {"", 5},
    };
    for (auto [type, score] : reports) board.AddMissionScore(type, score);
    EXPECT_EQ(board.normalScore, 2000);
    EXPECT_EQ(board.timeScore, 3000);
    EXPECT_EQ(board.hardScore, 5000);
    EXPECT_EQ(board.bonusScore, 10000);
    EXPECT_EQ(board.hiddenScore, 10000);
    board.AddBonusScore(1234);
    // Each bonus is divided by ten on its own and the remainder dropped: 1234 gives 123 and 9
    // gives 0. Adding first would give 1243 / 10 = 124.
    board.AddBonusScore(9);
    EXPECT_EQ(board.bonusRoundScore, 123);
    board.TotalScore();
    EXPECT_EQ(board.GetTotalScore(), 2000 + 3000 + 5000 + 10000 + 10000 + 123);
}

TEST(ClearScore, TheEndBoardPictureRunsOnceInRealTimeWhileTheGameIsStopped) {
    // The sequence points into this array, so the array is declared before the world and outlives
    // it.
    engine::Frame frames[3] = {{0, 0, 0, 1, 1}, {0, 1, 0, 1, 1}, {0, 2, 0, 1, 1}};
    engine::FrameSequence sequence{&frames[0], &frames[1], &frames[2]};
    game::EndBoardAnimation* player = nullptr;
    engine::Node* board = nullptr;
    enginetest::TestWorld w([&](engine::Scene& s) {
        board = &s.CreateNode("GameOver", nullptr, engine::Space::Canvas);
        board->SetActive(false);
        player = &s.CreateNode("Picture", board).AddBehaviour<game::EndBoardAnimation>(sequence);
    });
    w.engine->SetTimeScale(0.0);
    w.Frames(30);
    EXPECT_EQ(player->FrameIndex(), -1);  // not shown: not started
    board->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(player->GetNode().frame, &frames[0]);
    w.Frames(7);
    EXPECT_EQ(player->GetNode().frame, &frames[1]);
    w.Frames(60);
    EXPECT_EQ(player->GetNode().frame, &frames[2]);
    EXPECT_TRUE(player->Finished());
}

}  // namespace
