/*
 * Plays missions through a running game world: units are placed through the hub, a check clears
 * missions, and the tests then read gold, the notice board and the sliding panel. A clear pays at
 * once, but its notice may have to wait in a queue until the panel has finished with the one
 * before. The draw of the lucky choice, the restoring of saved flags and the final scoring are
 * driven through the same world. Much depends on timing, so the order of setup calls and the
 * seconds run between checks matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "EngineTestSupport.h"
#include "HubTestSupport.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PlayerClearScore.h"

namespace {

using hubtest::HubWorld;

// A main game with the hub; the lucky choice is fixed to Heart, seven, Archer (212) unless a test
// lets the game draw it, and the notice panel rests at y = -100.
struct MissionWorld : HubWorld {
    // The panel and the fixed lucky choice are set before Started() runs the first 0.2 s, because
    // the game draws a choice of its own half a second in. In 212 the digits are pattern 2, number
    // index 1 (a seven, since numbers start at 6) and unit 2.
    explicit MissionWorld(std::array<int, 12> perks = {}, bool fixLucky = true, engine::StringTables* strings = nullptr)
        : HubWorld(0, perks, strings) {
        engine::Node& panel = Scene().CreateNode("MissionAlarm", nullptr, engine::Space::Canvas);
        panel.position = {960, -100};
        Missions().Alarm().SetPanel(&panel);
        if (fixLucky) Missions().SetLoadLucky(212);
        Started();
    }
    // Places units through the hub (tile index, unit index, card number) without checking.
    void Place(int unit, int num) { Hub().AddTowerInfo(placed++, unit, hubtest::UnitPattern(unit), num); }
    // A summon: the unit is counted and every mission checked.
    void Summon(int unit, int num) {
        // Place() alone leaves missions unchecked, so a test can prepare several units and have
        // their missions clear together at the next Summon().
        Place(unit, num);
        Hub().CheckAllMission();
    }
    const game::MissionBoard& Notices() { return Missions().Board(); }
    const game::MissionAlarm& Panel() { return Missions().Alarm(); }
    // Gives each unit a fresh tile index, so no two units of a world share a tile.
    int placed = 0;
};

TEST(MissionFlow, AMissionIsClearedAndPaidOnceAGame) {
    MissionWorld w;
    const int gold = w.Gold().CurrentGold();
    for (int i = 0; i < 4; ++i) w.Summon(0, 9);
    EXPECT_FALSE(w.Missions().Normal().IsCleared(game::MissionNormal::InfantryDivision));
    w.Summon(0, 9);
    EXPECT_TRUE(w.Missions().Normal().IsCleared(game::MissionNormal::InfantryDivision));
    EXPECT_EQ(w.Gold().CurrentGold(), gold + 170);
    for (int i = 0; i < 3; ++i) w.Summon(0, 9);
    EXPECT_EQ(w.Gold().CurrentGold(), gold + 170);
    // Names count from 1 while mission indices count from 0: InfantryDivision is bit 7 of the
    // saved flags (128) and its name ends in 8.
    EXPECT_EQ(w.Notices().shownName, "Normal_mission_name_8");
    EXPECT_EQ(w.Notices().shownType, "normal");
}

TEST(MissionFlow, TrainingClearsOnceWhenPatternsReachLevelTwentyBetweenSummons) {
    MissionWorld w;
    // One level short of the 20 that Training asks for. Only three units are summoned in this
    // test, two short of InfantryDivision, so the 210 gold measured below comes from Training
    // alone.
    w.Towers().ReinforceTower(1, 19);
    w.Summon(0, 9);
    EXPECT_FALSE(w.Missions().Normal().IsCleared(game::MissionNormal::Training));
    const int gold = w.Gold().CurrentGold();
    w.Towers().ReinforceTower(1, 20);
    w.Towers().ReinforceTower(3, 21);
    w.Summon(0, 9);
    w.Summon(0, 9);
    EXPECT_TRUE(w.Missions().Normal().IsCleared(game::MissionNormal::Training));
    EXPECT_EQ(w.Gold().CurrentGold(), gold + 210);
}

TEST(MissionFlow, MissionGoldWithTheMissionGoldPerk) {
    // The levels add 3, 5 and 10 percent, with fractions dropped: 170 x 1.05 = 178.5 pays 178.
    // Each level needs a new world because a mission pays once a game.
    const std::pair<int, int> cases[] = {{0, 170}, {1, 175}, {2, 178}, {3, 187}};
    for (auto [level, paid] : cases) {
        std::array<int, 12> perks{};
        perks[6] = level;
        MissionWorld w(perks);
        const int gold = w.Gold().CurrentGold();
        for (int i = 0; i < 5; ++i) w.Summon(0, 9);
        EXPECT_EQ(w.Gold().CurrentGold(), gold + paid) << level;
    }
}

TEST(MissionFlow, ThreeClearsAtOneSummonShowTheirNoticesOneAfterAnother) {
    MissionWorld w;
    const int gold = w.Gold().CurrentGold();
    // Two heart units and three sevens: the jackpot and both lucky missions at one check.
    w.Place(1, 7);
    w.Place(10, 7);
    w.Summon(2, 7);
    // The jackpot pays 130 and the two lucky missions 200 each. Payment does not wait for the
    // notices, so the whole 530 is there before the panel has moved.
    EXPECT_EQ(w.Gold().CurrentGold(), gold + 130 + 200 + 200);
    EXPECT_EQ(w.Notices().shownName, "Normal_mission_name_4");
    // The queue holds only the notices still waiting; the one being shown has already left it. The
    // last digits follow the lucky choice, counted from 1: pattern 2 gives 1_3 and number index 1
    // gives 2_2.
    ASSERT_EQ(w.Notices().textMissionPair.size(), 2u);
    EXPECT_EQ(w.Notices().textMissionPair[0].name, "Time_mission_1_3");
    EXPECT_EQ(w.Notices().textMissionPair[1].name, "Time_mission_2_2");
    EXPECT_EQ(w.Notices().textMissionPair[0].type, "time");

    // The panel waits a second, slides down 230 units and stays while the notice is shown.
    w.Seconds(0.9);
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, -100.0f);
    w.Seconds(1.5);
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, 130.0f);
    EXPECT_FALSE(w.Panel().move);

    // A later notice never replaces the shown one: each follows about 7 s after the previous one.
    int frames = 0;
    // The limit of 1200 frames, 20 s at 60 frames a second, ends the loop with a failed check
    // instead of a hang if the notice never changes.
    while (w.Notices().shownName == "Normal_mission_name_4" && frames < 60 * 20) {
        w.Frames(1);
        ++frames;
        EXPECT_TRUE(w.Panel().missionAlarm->position.y <= 130.0f);
    }
    // The 2.4 s are the 0.9 and 1.5 s already run since the clear, so the result is the full time
    // the first notice stayed on the board.
    const double secondAfter = 2.4 + frames / 60.0;
    EXPECT_GT(secondAfter, 7.0);
    EXPECT_LT(secondAfter, 9.0);
    EXPECT_EQ(w.Notices().shownName, "Time_mission_1_3");
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, -100.0f);
    w.Seconds(9.0);
    EXPECT_EQ(w.Notices().shownName, "Time_mission_2_2");
    EXPECT_TRUE(w.Notices().textMissionPair.empty());
    w.Seconds(9.0);
    EXPECT_FALSE(w.Panel().checkMissionMove);
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, -100.0f);
}

TEST(MissionFlow, ASkipHidesTheShownNoticeButNeverActsDuringASlideOrWithNoNotice) {
    MissionWorld w;
    w.Missions().SkipAlarm();  // nothing shown: no lasting effect on the next notice
    w.Place(1, 7);
    w.Place(10, 7);
    w.Summon(2, 7);
    w.Missions().SkipAlarm();  // before the panel has come down
    // An unchanged timeCount shows that a skip before the panel has come down does nothing.
    EXPECT_EQ(w.Panel().timeCount, 50);
    w.Seconds(1.05);
    ASSERT_TRUE(w.Panel().move);
    w.Missions().SkipAlarm();  // during the slide
    EXPECT_FALSE(w.Panel().skip);
    w.Seconds(1.5);
    ASSERT_FALSE(w.Panel().move);
    w.Missions().SkipAlarm();
    // The position is read without running a frame, so the skip itself must put the panel back at
    // once. The board keeps the old name until the next notice takes over.
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, -100.0f);
    EXPECT_EQ(w.Notices().shownName, "Normal_mission_name_4");
    // The next waiting notice comes about a second later and slides down again.
    w.Seconds(1.2);
    EXPECT_EQ(w.Notices().shownName, "Time_mission_1_3");
    w.Seconds(2.5);
    EXPECT_FLOAT_EQ(w.Panel().missionAlarm->position.y, 130.0f);
}

TEST(MissionFlow, TheLuckyChoiceIsDrawnHalfASecondInAndAnnounced) {
    MissionWorld w({}, false);  // Started() ran 0.2 s
    EXPECT_EQ(w.Missions().GetLucky(), -1);
    // With the 0.2 s from Started() this makes 0.55 s, just past the moment of the draw.
    w.Seconds(0.35);
    const int lucky = w.Missions().GetLucky();
    ASSERT_GE(lucky, 0);
    auto parts = game::MissionBoard::UnpackLucky(lucky);
    EXPECT_LT(parts[0], 4);
    EXPECT_LT(parts[1], 9);
    EXPECT_LT(parts[2], 9);
    EXPECT_EQ(w.Notices().shownType, "lucky");
    EXPECT_EQ(w.Notices().shownName, w.Notices().luckyText);
    EXPECT_TRUE(w.Panel().checkMissionMove);
    // The same seed draws the same choice.
    MissionWorld again({}, false);
    again.Seconds(0.35);
    EXPECT_EQ(again.Missions().GetLucky(), lucky);
}

TEST(MissionFlow, TheLuckyNoticeNamesSuitAndUnitInThePlayersLanguageAndFollowsAChange) {
    enginetest::TaggedStrings strings;
    strings.locale = 1;
    MissionWorld w({}, false, &strings);
    w.Seconds(0.35);
    ASSERT_GE(w.Missions().GetLucky(), 0);
    const auto parts = game::MissionBoard::UnpackLucky(w.Missions().GetLucky());
    // The word order here must match the pattern indices (0 spade, 1 diamond, 2 heart, 3 clover).
    // The string table marks each looked-up text with @ and the locale, so the expected text shows
    // which parts are translated; the card number is not, and stays the same in both languages.
    const std::string suit = std::string("etc.") + std::array{"spade", "diamond", "heart", "clover"}[parts[0]] + "_key";
    const std::string number = std::array{"6", "7", "8", "9", "10", "J", "Q", "K", "A"}[parts[1]];
    const std::string unit = "Poker.Unit" + std::to_string(parts[2]);
    EXPECT_EQ(w.Notices().luckyText, suit + "@1, " + number + ", " + unit + "@1");
    EXPECT_EQ(w.Notices().shownType, "MissionType.lucky@1");
    EXPECT_EQ(w.Notices().shownName, w.Notices().luckyText);
    strings.locale = 3;
    // One frame is enough for the board to rebuild the notice, with no new draw or mission check.
    w.Frames(1);
    EXPECT_EQ(w.Notices().luckyText, suit + "@3, " + number + ", " + unit + "@3");
    EXPECT_EQ(w.Notices().shownType, "MissionType.lucky@3");
    EXPECT_EQ(w.Notices().shownName, w.Notices().luckyText);
}

TEST(MissionFlow, RestoredFlagsAreNotClearedOrPaidAgainAndManyClearsReportB1) {
    MissionWorld w;
    const int gold = w.Gold().CurrentGold();
    // The three values are the normal, hard and hidden flags, one bit per mission. Restoring a
    // hidden mission as cleared also reveals it. The five summons below meet InfantryDivision's
    // condition again, yet gold stays the same.
    w.Missions().SetMissionChecker({1 << game::MissionNormal::InfantryDivision, 0, 1 << 2});
    EXPECT_TRUE(w.Missions().Hidden().IsCleared(2));
    EXPECT_TRUE(w.Missions().Hidden().IsRevealed(2));
    for (int i = 0; i < 5; ++i) w.Summon(0, 9);
    EXPECT_EQ(w.Gold().CurrentGold(), gold);
    EXPECT_EQ(w.Missions().GetMissionChecker(), (std::array<int, 3>{128, 0, 4}));
    EXPECT_EQ(w.Achievements().Count("B1"), 0);
    // 0x3ff sets the ten lowest normal flags. B1 is counted after GetMissionChecker() has been
    // called, so that call belongs to the test even though its result is not used.
    w.Missions().SetMissionChecker({0x3ff, 0, 0});
    w.Missions().GetMissionChecker();
    EXPECT_EQ(w.Achievements().Count("B1"), 1);
}

TEST(MissionFlow, ASavedLuckyChoiceAndSavedFlagsComeBackThroughTheHubAndAreNotDrawnAgain) {
    MissionWorld w({}, false);
    // Only 0.2 s have run, so the saved choice arrives before the draw is due; the half second
    // below then passes that moment. The flags 9, 128 and 1 stand for normal missions 0 and 3,
    // hard mission 7 and hidden mission 0.
    w.Hub().SetLoadLucky(212);
    w.Hub().SetMissionChecker({9, 128, 1});
    w.Seconds(0.5);
    EXPECT_EQ(w.Hub().GetLucky(), 212);
    EXPECT_EQ(w.Hub().GetMissionChecker(), (std::array<int, 3>{9, 128, 1}));
    // A restored choice writes its notice lines but does not slide the panel in.
    EXPECT_EQ(w.Notices().shownName, "heart_key, 7, Unit2");
    EXPECT_FALSE(w.Panel().checkMissionMove);
}

TEST(MissionFlow, HiddenClearsAreRecordedWithTheHubAndTheEpicHandFlagStays) {
    MissionWorld w;
    w.Hub().SetIsFxukClear(true);
    // Passing false after true must not take the flag back, or the next summon would not clear the
    // hidden mission.
    w.Hub().SetIsFxukClear(false);
    w.Summon(0, 9);
    EXPECT_TRUE(w.Missions().Hidden().IsCleared(game::MissionHidden::Fxck));
    EXPECT_TRUE(w.Hub().GetClearHidden()[game::MissionHidden::Fxck]);
}

TEST(MissionFlow, GameOverScoresTheClearedMissionsAndCountsUpWhileTheGameIsStopped) {
    MissionWorld w;
    engine::Scene& s = w.Scene();
    engine::Node& total = s.CreateNode("TotalLabel", nullptr, engine::Space::Canvas);
    total.MakeLabel();
    game::PlayerClearScore::Labels labels;
    labels.TextTotalScore = &total;
    engine::Node& over = s.CreateNode("GameOver", nullptr, engine::Space::Canvas);
    over.SetActive(false);
    auto& board = over.AddBehaviour<game::PlayerClearScore>(&w.Hub(), labels);
    auto& clearBoard = s.CreateNode("GameClear", nullptr, engine::Space::Canvas)
                           .AddBehaviour<game::PlayerClearScore>(&w.Hub(), game::PlayerClearScore::Labels{});
    // The fold button is not handed to a board or to the hub; the scene node with this name is the
    // only link, so renaming it breaks the last check.
    engine::Node& fold = s.CreateNode("ButtonOverFold", nullptr, engine::Space::Canvas);
    fold.SetActive(false);

    for (int i = 0; i < 5; ++i) w.Summon(0, 9);  // infantry: a normal mission
    w.Place(1, 7);
    w.Place(10, 7);
    w.Summon(2, 7);  // jackpot and both timed missions
    w.Hub().GameOver();
    // InfantryDivision and the jackpot give 1000 each, the two timed missions 3000 each. Both
    // boards receive the mission points, although only one has a total label.
    EXPECT_EQ(board.normalScore, 2000);
    EXPECT_EQ(board.timeScore, 6000);
    EXPECT_EQ(clearBoard.normalScore, 2000);
    EXPECT_EQ(board.roundScore, 0);
    EXPECT_EQ(w.engine->TimeScale(), 0.0);
    EXPECT_TRUE(board.IsCounting());
    // The time scale is already 0, so the count-up finishes only if it runs on real time. The high
    // score and the fold button are checked after it has ended.
    w.Seconds(5.0);
    EXPECT_FALSE(board.IsCounting());
    EXPECT_EQ(board.GetTotalScore(), 8000);
    EXPECT_EQ(total.label->text, "8000");
    EXPECT_EQ(game::TitleState::Data().highScores[0], 8000);
    EXPECT_TRUE(fold.ActiveSelf());
}

}  // namespace

namespace {

// The reopened unnamed namespace is the same one as above, which is why MissionWorld is visible
// here.
TEST(MissionFlow, AnEasyClearTalliesTwoRoundsAndShowsTheClearBoardsFold) {
    MissionWorld w;
    engine::Scene& s = w.Scene();
    game::PlayerClearScore::Labels labels;
    std::array<engine::Node*, 4> rows{};
    for (size_t r = 0; r < 4; ++r)
        rows[r] = labels.Round[r] = &s.CreateNode("Row" + std::to_string(r), nullptr, engine::Space::Canvas);
    engine::Node& clear = s.CreateNode("GameClear", nullptr, engine::Space::Canvas);
    clear.SetActive(false);
    auto& board = clear.AddBehaviour<game::PlayerClearScore>(&w.Hub(), labels);
    engine::Node& fold = s.CreateNode("ButtonClearFold", nullptr, engine::Space::Canvas);
    fold.SetActive(false);
    w.Hub().GameClear();
    EXPECT_TRUE(clear.ActiveSelf());
    // Two full groups of ten rounds tally 1080 monsters, and 1080 x 40 = 43200. The rows of the
    // two later groups are hidden.
    EXPECT_EQ(board.roundScore, 43200);
    EXPECT_EQ((std::array<bool, 4>{rows[0]->ActiveSelf(), rows[1]->ActiveSelf(), rows[2]->ActiveSelf(),
                                   rows[3]->ActiveSelf()}),
              (std::array<bool, 4>{true, true, false, false}));
    w.Seconds(3.0);
    EXPECT_TRUE(board.IsCountDone());
    EXPECT_EQ(game::TitleState::Data().highScores[0], 43200);
    EXPECT_TRUE(fold.ActiveSelf());
}

}  // namespace
