#include <gtest/gtest.h>

#include <map>

#include "EngineTestSupport.h"
#include "engine/Services.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "game/flow/TimeControllerScripts.h"

using namespace game;

namespace {

struct MemoryPrefs : engine::Preferences {
    std::map<std::string, std::string> values;
    bool HasKey(const std::string& k) const override { return values.count(k) > 0; }
    std::string GetString(const std::string& k, const std::string& fallback) const override {
        auto it = values.find(k);
        return it == values.end() ? fallback : it->second;
    }
    void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
    void DeleteKey(const std::string& k) override { values.erase(k); }
};

TEST(GameModes, ClearingAModeUnlocksTheNextOneAndNoMore) {
    struct Case {
        int cleared;
        int highestUnlocked;
    };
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

TEST(TimeControllerScripts, TogglesDoubleSpeedButNotAfterAGameOver) {
    GameManager* gm = nullptr;
    TimeControllerScripts* speed = nullptr;
    engine::Node* button = nullptr;
    engine::Frame oneX, twoX;
    enginetest::TestWorld world([&](engine::Scene& s) {
        gm = &s.CreateNode("GameManager").AddBehaviour<GameManager>();
        button = &s.CreateNode("ButtonGameSpeed", nullptr, engine::Space::Canvas);
        button->MakeButton();
        engine::Node& label = s.CreateNode("TextSpeed", button);
        label.MakeLabel();
        speed = &button->AddBehaviour<TimeControllerScripts>(gm, &twoX, &oneX, &label);
    });
    engine::Engine& e = world.Scene().GetEngine();
    EXPECT_EQ(button->frame, &oneX);
    ASSERT_TRUE(world.Scene().Activate(*button));
    EXPECT_TRUE(speed->GetIsSpeed());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 2.0);
    EXPECT_EQ(button->frame, &twoX);
    speed->Speedx2();
    EXPECT_DOUBLE_EQ(e.TimeScale(), 1.0);
    EXPECT_EQ(button->frame, &oneX);
    gm->checkGameOver = true;
    speed->Speedx2();
    EXPECT_FALSE(speed->GetIsSpeed());
    EXPECT_DOUBLE_EQ(e.TimeScale(), 1.0);
}

}  // namespace
