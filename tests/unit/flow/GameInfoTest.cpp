/*
 * Checks the unlock rules of the game modes, the settings object that outlives scene loads, and
 * the speed and pause buttons. The mode tests turn a cleared mode into an unlock value and that
 * value into flags, and GameInfo then merges such values. The speed tests press buttons in a small
 * scene and read the result from the engine's time scale and the buttons' pictures. Triple speed
 * carries over from one scene to the next, so the tests of it step to a known speed first.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineTestSupport.h"
#include "MemoryData.h"
#include "engine/Services.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "game/flow/TimeControllerScripts.h"

using namespace game;

namespace {

using testsupport::MemoryPrefs;

TEST(GameModes, ClearingAModeUnlocksTheNextOneAndNoMore) {
    struct Case {
        int cleared;
        int highestUnlocked;
    };
    // Clearing mode c opens flags 0 to c + 1: mode 4 gives 63, whose six low bits are flags 0 to
    // 5. The loop also tests the flags above that, so an unlock that reaches one mode too far
    // fails.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{4, 5}, Case{11, 12}, Case{12, 13}}) {
        int value = UnlockValueForClear(c.cleared);
        auto flags = UnlockFlagsFromValue(value);
        for (int m = 0; m < kMaxGameMode; ++m)
            EXPECT_EQ(flags[m], m <= c.highestUnlocked)
                << "cleared " << c.cleared << " (value " << value << "), flag " << m;
    }
    EXPECT_EQ(UnlockValueForClear(4), 63);
    auto none = UnlockFlagsFromValue(0);
    EXPECT_TRUE(none[0]);
    EXPECT_FALSE(none[1]);
    EXPECT_EQ(kGameModes[12].regularWaves, 41);
    EXPECT_EQ(kGameModes[0].highScoreElement, "NormalScore");
}

TEST(GameInfo, VolumesIgnoreNegativeValuesAndUnlocksAreNeverCleared) {
    GameInfo info;
    // A negative value leaves that volume alone, so the sound keeps the 0.5 it starts with while
    // the music takes 0.7.
    info.SetSoundMusicValue(-1.0f, 0.7f);
    EXPECT_FLOAT_EQ(info.GetSoundValue(), 0.5f);
    EXPECT_FLOAT_EQ(info.GetMusicValue(), 0.7f);
    info.ApplyUnlockValue(63);
    info.ApplyUnlockValue(3);  // a smaller value later leaves the earlier unlocks
    EXPECT_TRUE(info.GetCheckGameMode()[5]);
    EXPECT_FALSE(info.GetCheckGameMode()[6]);
}

TEST(GameInfo, TheTutorialFlagLivesInThePreferences) {
    MemoryPrefs prefs;
    GameInfo info(&prefs);
    EXPECT_FALSE(info.GetTutorialCheck());  // nothing stored
    info.SetTutorialCheck(true);
    EXPECT_EQ(prefs.values["tutorial"], "True");
    EXPECT_TRUE(info.GetTutorialCheck());
    // The flag is written as "True" but read without regard to case. Other text, such as "yes" or
    // an empty string, counts as false.
    for (auto [stored, expected] :
         std::vector<std::pair<std::string, bool>>{{"TRUE", true}, {"false", false}, {"", false}, {"yes", false}}) {
        prefs.values["tutorial"] = stored;
        EXPECT_EQ(info.GetTutorialCheck(), expected) << "\"" << stored << "\"";
    }
}

TEST(GameInfo, OnlyTheFirstCopySurvivesLoadsWithItsValues) {
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    auto build = [](engine::Scene& s) { s.CreateNode("GameInfo").AddBehaviour<GameInfo>(); };
    engine.RegisterScene("title", build);
    engine.RegisterScene("mainGame", build);
    engine.LoadScene("title");
    engine.RunFrame();
    GameInfo* first = GameInfo::Instance();
    first->SetGameMode(7);
    first->SetShard(120);
    // Each scene builds a GameInfo of its own, so every load brings a second one that has to give
    // way. The last two loads cover the same scene twice in a row.
    for (const char* scene : {"mainGame", "title", "title"}) {
        engine.LoadScene(scene);
        engine.RunFrame();
    }
    int copies = 0;
    for (auto& n : engine.CurrentScene()->Nodes())
        if (n->name == "GameInfo" && !n->Destroyed()) ++copies;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(GameInfo::Instance(), first);
    EXPECT_EQ(GameInfo::Instance()->GetGameMode(), 7);
    EXPECT_EQ(GameInfo::Instance()->GetShard(), 120);
}

// A speed button with its pause control and paused mark, in a scene of its own.
struct SpeedWorld {
    GameManager* gm = nullptr;
    TimeControllerScripts* speed = nullptr;
    engine::Node* button = nullptr;
    engine::Node* pause = nullptr;
    engine::Node* mark = nullptr;
    engine::Frame oneX, twoX, threeX, pausePic, resumePic;
    // Building the scene fills the pointers above through this, so world has to stay declared
    // after them: members are initialized in declaration order, and a pointer that came later
    // would be set back to nullptr once the scene was built. The frames are compared by address
    // only, so they can stay empty.
    enginetest::TestWorld world{[this](engine::Scene& s) {
        gm = &s.CreateNode("GameManager").AddBehaviour<GameManager>();
        button = &s.CreateNode("ButtonGameSpeed", nullptr, engine::Space::Canvas);
        button->MakeButton();
        engine::Node& label = s.CreateNode("TextSpeed", button);
        label.MakeLabel();
        pause = &s.CreateNode("ButtonPause", nullptr, engine::Space::Canvas);
        pause->MakeButton();
        mark = &s.CreateNode("PausedMark", nullptr, engine::Space::Canvas);
        speed = &button->AddBehaviour<TimeControllerScripts>(
            gm, TimeControllerScripts::Pictures{&oneX, &twoX, &threeX, &pausePic, &resumePic},
            TimeControllerScripts::Controls{&label, pause, mark});
    }};
    engine::Engine& Engine() { return world.Scene().GetEngine(); }
};

TEST(TimeControllerScripts, StepsThroughThreeSpeedsButNotAfterAGameOver) {
    SpeedWorld w;
    engine::Engine& e = w.Engine();
    EXPECT_EQ(w.button->frame, &w.oneX);
    // Activating the button takes the same step as a direct call of Speedx2: from 1 to 2, then to
    // 3, then back to 1.
    ASSERT_TRUE(w.world.Scene().Activate(*w.button));
    EXPECT_TRUE(w.speed->GetIsSpeed());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 2.0);
    EXPECT_EQ(w.button->frame, &w.twoX);
    w.speed->Speedx2();
    EXPECT_DOUBLE_EQ(e.TimeScale(), 3.0);
    EXPECT_EQ(w.button->frame, &w.threeX);
    w.speed->Speedx2();
    EXPECT_DOUBLE_EQ(e.TimeScale(), 1.0);
    EXPECT_EQ(w.button->frame, &w.oneX);
    w.gm->checkGameOver = true;
    w.speed->Speedx2();
    EXPECT_FALSE(w.speed->GetIsSpeed());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 1.0);
}

// The stored setting only says "double speed"; triple speed chosen in this run is kept for the
// next game of the run.
TEST(TimeControllerScripts, StoredSpeedKeepsTripleSpeedOfThisRun) {
    {
        // This world is gone at the end of the block, so the 3 reaches the next controller from
        // state kept outside the scene.
        SpeedWorld w;
        w.speed->Speedx2();
        w.speed->Speedx2();
        ASSERT_EQ(w.speed->GetSpeed(), 3);
    }
    SpeedWorld next;
    next.speed->ApplyStoredSpeed();
    EXPECT_EQ(next.speed->GetSpeed(), 3);
    EXPECT_DOUBLE_EQ(next.Engine().TimeScale(), 3.0);
    // The step from 3 wraps to 1 and ends the carried triple speed, so the stored setting gives 2
    // in the last world.
    next.speed->Speedx2();
    ASSERT_EQ(next.speed->GetSpeed(), 1);
    SpeedWorld last;
    last.speed->ApplyStoredSpeed();
    EXPECT_EQ(last.speed->GetSpeed(), 2);
}

TEST(TimeControllerScripts, PauseStopsTheFieldAndKeepsTheChosenSpeed) {
    SpeedWorld w;
    engine::Engine& e = w.Engine();
    w.speed->Speedx2();
    ASSERT_TRUE(w.world.Scene().Activate(*w.pause));
    EXPECT_TRUE(w.speed->IsPaused());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 0.0);
    EXPECT_TRUE(w.mark->ActiveSelf());
    EXPECT_EQ(w.pause->frame, &w.resumePic);
    // The speed chosen while paused waits for the end of the pause.
    w.speed->Speedx2();
    EXPECT_DOUBLE_EQ(e.TimeScale(), 0.0);
    w.speed->TogglePause();
    EXPECT_FALSE(w.speed->IsPaused());
    EXPECT_FALSE(w.mark->ActiveSelf());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 3.0);
    EXPECT_EQ(w.pause->frame, &w.pausePic);
    // A field stopped by a board is not paused on top of it, nor after the game has ended.
    e.SetTimeScale(0.0);
    w.speed->TogglePause();
    EXPECT_FALSE(w.speed->IsPaused());
    // Time runs again here, so that the game over alone is what refuses the pause.
    e.SetTimeScale(1.0);
    w.gm->checkGameOver = true;
    w.speed->TogglePause();
    EXPECT_FALSE(w.speed->IsPaused());
}

}  // namespace
