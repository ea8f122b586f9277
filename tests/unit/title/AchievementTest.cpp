/*
 * Checks how events, stored trial clears and notices turn into achievements and payouts. A
 * recorded event goes through the board into the player's record, a checking pass then compares
 * that record with the goals and returns the indices newly reached, and separate reward checks pay
 * for how many have been reached. Some tables start each row with a new record, while others carry
 * one record through the rows, so there the order of rows matters. The remaining tests cover the
 * history as read from the user file and the queue that times notices on screen.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "persistence/DataFiles.h"
#include "title/AchieveBoard.h"
#include "title/Achievement.h"
#include "title/Achievement2.h"
#include "title/AchievementContent.h"
#include "title/AchievementManager.h"

using namespace game;

namespace {

const AchievementContent& Content() {
    // Loaded on the first call and then shared by the tests, which use the real content file, so
    // the thresholds and prices expected below must change along with it.
    static const AchievementContent c = AchievementContent::Load(DECKBOUND_CONTENT_DIR "/achievements.json");
    return c;
}

// A player's record and the three views of it, as the achievement manager holds them.
struct Career {
    // Declared first so that it is constructed before the three objects that are given it. They
    // share this one record, which is how an event written through the board becomes visible to
    // the checking pass.
    UserData user;
    AchieveBoard board{user};
    Achievement achieve{user, Content()};
    Achievement2 trials{user, Content()};

    // One event as the game reports it; the achievements it reaches and the shards they pay.
    std::vector<int> Record(const std::string& name, int* shards = nullptr) {
        // The event has to be counted before the check, because the check looks at the stored
        // history and is not told which event happened.
        board.SetElement(name);
        std::vector<int> reached = achieve.CheckAchievement();
        if (shards) {
            *shards = 0;
            for (int i : reached) *shards += achieve.Shards(i);
        }
        return reached;
    }
};

// Each row gets a new record, so the reached list holds exactly what one event causes. Starting
// killMonster at 29999 makes the count 30000, which reaches 14 and also 19, whose goal of 10000
// was passed but never checked: 300 + 200 = 500 shards.
TEST(Achievements, EachEventCountsAndReachesItsAchievementAtItsThreshold) {
    struct Case {
        const char* event;
        int before;  // the counter's stored value (flags: ignored)
        std::vector<int> reached;
        int shards;
    };
    const std::vector<Case> cases = {
        {"killMonster", 9999, {19}, 200},
        {"killMonster", 9998, {}, 0},
        {"killMonster", 29999, {14, 19}, 500},
        {"killMonster", 49999, {6, 14, 19}, 1000},
        {"killMonster", 99999, {2, 6, 14, 19}, 1700},
        {"killBoss", 49, {13}, 300},
        {"summon", 49, {22}, 100},
        {"S3", 9, {3}, 700},
        {"failed", 9, {23}, 100},
        {"easy", 0, {24}, 100},
        {"hard", 0, {16}, 200},
        {"hard", 9, {12, 16}, 500},
        {"hell", 0, {10}, 300},
        {"hell", 9, {8, 10}, 800},
        {"S1", 0, {1}, 700},
        {"A0", 0, {4}, 500},
        {"A1", 0, {5}, 500},
        {"A3", 0, {7}, 500},
        {"A5", 0, {9}, 500},
        {"B1", 0, {11}, 300},
        {"B5", 0, {15}, 300},
        {"Orc", 0, {17}, 200},
        {"Skeleton", 0, {18}, 200},
        {"Slime", 0, {20}, 100},
        {"Goblin", 0, {21}, 100},
        {"D4", 0, {}, 0},
        {"achieve", 0, {}, 0},
        {"nothing", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " from " + std::to_string(c.before));
        Career career;
        // The two-argument form stores a value, while the one-argument form used by Record counts
        // one event.
        career.board.SetElement(c.event, c.before);
        const int countBefore = career.board.GetElementI(c.event);
        // Starts at a value no row expects, so a row expecting 0 passes only if Record really
        // wrote the sum.
        int shards = -1;
        EXPECT_EQ(career.Record(c.event, &shards), c.reached);
        EXPECT_EQ(shards, c.shards);
        // A count of zero or more marks a counter, which must have risen by one; a negative one
        // marks a name without a counter, which is checked as a flag instead. "achieve" and
        // "nothing" are left out because events change neither.
        if (countBefore >= 0 && std::string(c.event) != "achieve") {
            EXPECT_EQ(career.board.GetElementI(c.event), c.before + 1);
        } else if (countBefore < 0 && std::string(c.event) != "nothing") {
            EXPECT_TRUE(career.board.GetElementB(c.event));
        }
        // Reached once: the same event again pays nothing more.
        if (!c.reached.empty()) {
            // Rows that reached nothing are not repeated, since killMonster from 9998 stands at
            // 9999 after the first event and would rightly reach achievement 19 on the second.
            EXPECT_TRUE(career.Record(c.event).empty());
        }
    }
    // What never counts stays as it was.
    Career career;
    career.Record("achieve");
    EXPECT_EQ(career.board.GetElementI("achieve"), 0);
    EXPECT_EQ(career.board.GetElementI("nothing"), -1);
    EXPECT_FALSE(career.board.GetElementB("nothing"));
}

TEST(Achievements, TheLastOfTheOthersReachesTheMasterInTheSamePass) {
    Career career;
    // Marks everything from 1 to 24 except 21, which gives 23 reached. Achievement 0 stays open,
    // and its goal of 24 counts the others but not itself.
    for (int i = 1; i < Achievement::MAX_ACHIEVE; ++i) career.user.achieveChecker[static_cast<size_t>(i)] = i != 21;
    career.achieve.SetAchieveCountText();
    EXPECT_EQ(career.achieve.CountText(0), "(23/24)");
    int shards = 0;
    // The order matters: 21 is reported first, and only with it counted does 0 meet its goal of
    // 24. Both pay within this one call.
    EXPECT_EQ(career.Record("Goblin", &shards), (std::vector<int>{21, 0}));
    EXPECT_EQ(shards, 100 + 700);
    EXPECT_EQ(career.achieve.GetAchieveCount(), 25);
    EXPECT_EQ(career.achieve.CountText(0), "(24/24)");
}

TEST(Achievements, ProgressReadsTheHistoryAndShowsTheGoalOnceReached) {
    Career career;
    career.board.SetElement("killMonster", 523);
    career.board.SetElement("hell", 3);
    // Stored values do not come with a check, so the texts are refreshed explicitly here before
    // they are read.
    career.achieve.SetAchieveCountText();
    EXPECT_EQ(career.achieve.CountText(19), "(523/10000)");
    EXPECT_EQ(career.achieve.CountText(2), "(523/100000)");
    EXPECT_EQ(career.achieve.CountText(8), "(3/10)");
    EXPECT_EQ(career.achieve.CountText(7), "(0/3000)");
    career.Record("A3");
    // Achievement 7 hangs on a flag, so its text has no steps in between and goes straight from 0
    // to 3000. No separate refresh is needed after the checking pass in Record.
    EXPECT_EQ(career.achieve.CountText(7), "(3000/3000)");
    // A counter that ran past its goal before it was checked shows the goal.
    career.board.SetElement("summon", 80);
    career.achieve.CheckAchievement();
    EXPECT_EQ(career.achieve.CountText(22), "(50/50)");
    // The shards every reached achievement paid, for a file that lost its count.
    EXPECT_EQ(career.achieve.SetInitShardData(), 500 + 300 + 100);
}

TEST(Achievements, CountersStopAtTheMostAndStoredValuesAreClamped) {
    Career career;
    career.board.SetElement("killMonster", HistoryRecord::kMaxCount);
    // Counting at the limit returns false and leaves the value alone, so the counter can neither
    // wrap nor pass the most the file accepts.
    EXPECT_FALSE(career.board.SetElement("killMonster"));
    EXPECT_EQ(career.board.GetElementI("killMonster"), HistoryRecord::kMaxCount);
    career.board.SetElement("summon", -7);
    EXPECT_EQ(career.board.GetElementI("summon"), 0);
    career.board.SetElement("achieve", 5);
    EXPECT_EQ(career.board.GetElementI("achieve"), 0);
}

TEST(Achievements, HistoryRewardsArePaidOnceAndGoldLooksAreHandedAgain) {
    struct Case {
        int reached;
        std::vector<int> rows;  // rows newly paid
        int shards;
        std::vector<int> gold;  // gold looks handed (again or not)
    };
    // Each case goes on from the one before it, as title starts do.
    const std::vector<Case> cases = {
        {2, {}, 0, {}},      {10, {0, 1, 2}, 900, {}}, {10, {}, 0, {}},
        {15, {3}, 0, {0}},   {16, {}, 0, {0}},         {25, {4, 5, 6, 7, 8}, 1600, {0, 1}},
        {25, {}, 0, {0, 1}},
    };
    Career career;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        std::vector<int> rows, gold;
        int shards = 0;
        // A row that hands a gold look comes back on later calls as well, with first set to false.
        // With 16 reached, row 3 is returned only for its look 0. Shards are summed over all
        // payouts, so a repeated one must carry 0 shards.
        for (const AchievementPayout& p : career.board.CheckRewards(c.reached, Content().historyRewards)) {
            if (p.first) rows.push_back(p.row);
            if (p.goldReward >= 0) gold.push_back(p.goldReward);
            shards += p.shards;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(shards, c.shards);
        EXPECT_EQ(gold, c.gold);
    }
    // Three rows paid at 10, one at 15 and five at 25 make nine, each marked in the user record so
    // that later starts do not pay it again.
    EXPECT_EQ(std::count(career.user.rewardChecker.begin(), career.user.rewardChecker.end(), true), 9);
}

// The value is a set of bits: 31 is 15 plus the bit for trial 1, 511 adds four bits for trials 2
// to 5, and 16383 adds five more. One record runs through all rows, so each lists only what is
// new, and the 500 shards for five trials are paid once while gold look 2 is handed again.
TEST(Achievements, TrialClearsFollowTheStoredUnlockProgress) {
    struct Case {
        int unlockValue;
        std::vector<int> reached;
        int rewardShards;
        std::vector<int> gold;
    };
    const std::vector<Case> cases = {
        {15, {}, 0, {}},               // hell cleared: no trial yet
        {31, {9}, 0, {}},              // trial 1
        {30, {}, 0, {}},               // a lower value takes nothing back and gives nothing
        {511, {5, 6, 7, 8}, 500, {}},  // trials 2 to 5: five reached
        {511, {}, 0, {}},
        {16383, {0, 1, 2, 3, 4}, 0, {2}},
        {16383, {}, 0, {2}},
    };
    Career career;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockValue);
        EXPECT_EQ(career.trials.CheckAchievement(c.unlockValue), c.reached);
        int shards = 0;
        std::vector<int> gold;
        for (const AchievementPayout& p : career.trials.CheckRewards()) {
            shards += p.shards;
            if (p.goldReward >= 0) gold.push_back(p.goldReward);
        }
        EXPECT_EQ(shards, c.rewardShards);
        EXPECT_EQ(gold, c.gold);
    }
    int all = 0;
    for (int i = 0; i < Achievement2::MAX_ACHIEVE; ++i) all += career.trials.Shards(i);
    EXPECT_EQ(all, 700 + 3 * 500 + 2 * 300 + 3 * 200 + 100);
}

TEST(Achievements, TheUserFileClampsHistoryOutOfRangeAndKeepsWhatNeverChanges) {
    UserData played;
    played.history.D4 = true;
    played.history.achieve = 4;
    played.history.killMonster = 12;
    const std::string text = UserDataFile::Write(played);
    auto swap = [&text](const std::string& from, const std::string& to) {
        std::string t = text;
        // The searched text must occur in the written file; otherwise find returns npos and
        // replace throws, which ends the test instead of letting it run on an unchanged file.
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string file;
        bool problem;
        int killMonster;
    };
    const std::vector<Case> cases = {
        {"as written", text, false, 12},
        {"past the most", swap("<killMonster>12<", "<killMonster>2000000000<"), true, HistoryRecord::kMaxCount},
        {"negative", swap("<killMonster>12<", "<killMonster>-3<"), true, 0},
        {"no number", swap("<killMonster>12<", "<killMonster>many<"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData read;
        DataFileRead r = UserDataFile::Read(c.file, read);
        // A bad value is reported but does not make the rest of the record unreadable: D4 and
        // achieve must come through in every case.
        EXPECT_EQ(!r.problems.empty(), c.problem);
        EXPECT_EQ(read.history.killMonster, c.killMonster);
        EXPECT_TRUE(read.history.D4);
        EXPECT_EQ(read.history.achieve, 4);
    }
}

// A burst of notices is shown whole and in order, each for less while others wait behind it.
TEST(AchievementNotices, ABurstIsShownWholeInOrderAndSoonerThanOneAtATime) {
    // With a burst of 3, the first notice has two behind it and stays 3 / 3 = 1 s, the second 3 /
    // 2 = 1.5 s and the last 3 s, 5.5 s in all. With 14, twelve stay at the 1 s floor: 12 + 1.5 +
    // 3 = 16.5 s.
    struct Case {
        int burst;
        double seconds;  // until the last one has gone
    };
    // 3 s alone; with w waiting behind, 3 / (1 + w) but at least 1 s.
    const Case cases[] = {{1, 3.0}, {2, 4.5}, {3, 5.5}, {14, 16.5}, {46, 48.5}};
    constexpr double kFrame = 1.0 / 60.0;
    for (const Case& c : cases) {
        NoticeQueue queue(Content().noticeSeconds, Content().noticeShortestSeconds);
        // Push returns true only for the notice that is shown at once, here the first; the others
        // wait.
        for (int i = 0; i < c.burst; ++i) EXPECT_EQ(queue.Push({"notice " + std::to_string(i)}), i == 0);
        std::vector<std::string> shown{queue.Shown()->text};
        double t = 0;
        // The limit on t ends the loop even if the queue never empties.
        while (queue.Shown() && t < 600) {
            t += kFrame;
            // Advance also returns true when the last notice goes and nothing follows, so Shown is
            // tested before its text is read.
            if (queue.Advance(kFrame) && queue.Shown()) shown.push_back(queue.Shown()->text);
        }
        // Notices change only on a step, so each may run up to one frame over its time, and the
        // tolerance grows with the burst.
        EXPECT_NEAR(t, c.seconds, c.burst * kFrame) << c.burst << " at once";
        ASSERT_EQ(shown.size(), static_cast<size_t>(c.burst));
        for (int i = 0; i < c.burst; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], "notice " + std::to_string(i));
    }
}

TEST(AchievementNotices, OneArrivingLaterShortensTheOneShown) {
    NoticeQueue queue(3.0, 1.0);
    queue.Push({"first"});
    EXPECT_FALSE(queue.Advance(2.0));
    // Now one waits: the first may stay 1.5 s, and has been up for 2.
    EXPECT_FALSE(queue.Push({"second"}));
    // A step of zero length is enough, because the limit is compared anew with the 2 s already
    // spent.
    EXPECT_TRUE(queue.Advance(0.0));
    ASSERT_NE(queue.Shown(), nullptr);
    EXPECT_EQ(queue.Shown()->text, "second");
    EXPECT_DOUBLE_EQ(queue.Limit(), 3.0);
    // The half second the first notice overran is not charged to the second; if it were, 0.5 + 2.9
    // would already exceed 3.
    EXPECT_FALSE(queue.Advance(2.9));
    EXPECT_TRUE(queue.Advance(0.2));
    EXPECT_EQ(queue.Shown(), nullptr);
}

}  // namespace
