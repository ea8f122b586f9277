#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "game/flow/GameInfo.h"
#include "title/LoadingSceneManager.h"
#include "title/MainmenuManager.h"

using namespace game;

namespace {

// An engine with a loading scene and two scenes to go to, each counting how often it was built.
struct Scenes {
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    int nextBuilds = 0;
    int titleBuilds = 0;
    LoadingSceneManager* loading = nullptr;

    Scenes() {
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene("title", [this](engine::Scene& s) {
            ++titleBuilds;
            s.CreateNode("GameInfo").AddBehaviour<GameInfo>();
        });
        engine->RegisterScene("next", [this](engine::Scene& s) {
            ++nextBuilds;
            s.CreateNode("GameInfo").AddBehaviour<GameInfo>();
        });
        engine->RegisterScene("loading", [this](engine::Scene& s) {
            s.CreateNode("GameInfo").AddBehaviour<GameInfo>();
            engine::Node& tips = s.CreateNode("Tips", nullptr, engine::Space::Canvas);
            s.CreateNode("TipText", &tips, engine::Space::Canvas).MakeLabel();
            loading = &s.CreateNode("LoadingSceneManager").AddBehaviour<LoadingSceneManager>(nullptr, &tips);
        });
        engine->LoadScene("title");
        engine->RunFrame();
    }
    std::string Current() const { return engine->CurrentScene()->Name(); }
};

TEST(LoadingScene, GoesOnAsSoonAsTheNextSceneIsBuiltAndBuildsItOnce) {
    Scenes s;
    GameInfo::Instance()->SetGameMode(7);
    LoadingSceneManager::LoadScene(*s.engine, "next");
    EXPECT_EQ(s.Current(), "loading");
    // A tip of the ten is chosen when the scene is made, so the first picture shows it.
    ASSERT_NE(s.loading, nullptr);
    EXPECT_GE(s.loading->Tip(), 1);
    EXPECT_LE(s.loading->Tip(), LoadingSceneManager::kTipCount);
    int frames = 0;
    while (s.Current() == "loading" && frames < 30) {
        s.engine->RunFrame();
        ++frames;
    }
    EXPECT_EQ(s.Current(), "next");
    EXPECT_LE(frames, 2) << "the loading scene stayed after the work was done";
    EXPECT_EQ(s.nextBuilds, 1) << "a scene built ahead was built again when it was activated";
    // The record crossed both loads with its values, and only one copy exists.
    ASSERT_NE(GameInfo::Instance(), nullptr);
    EXPECT_EQ(GameInfo::Instance()->GetGameMode(), 7);
    int copies = 0;
    for (const auto& n : s.engine->CurrentScene()->Nodes())
        if (n->name == "GameInfo" && !n->Destroyed()) ++copies;
    EXPECT_EQ(copies, 1);
}

TEST(LoadingScene, AnUnknownSceneLeadsToTheTitle) {
    Scenes s;
    LoadingSceneManager::LoadScene(*s.engine, "nowhere");
    EXPECT_EQ(LoadingSceneManager::NextScene(), "title");
    for (int i = 0; i < 5 && s.Current() == "loading"; ++i) s.engine->RunFrame();
    EXPECT_EQ(s.Current(), "title");
    EXPECT_EQ(s.titleBuilds, 2);
}

// The difficulty buttons and the trial selector against the unlock value the player has.
TEST(MainMenu, ModesFollowTheUnlockedFlags) {
    struct Case {
        int unlockValue;
        int trialMax;       // the highest unlocked trial level, preselected
        int hellMode;       // the mode the hell button starts
        int afterUp;        // then the up control
        int afterDownDown;  // then the down control twice
        bool hardOpen;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, false},  // only easy: hell refuses, the mode stays easy
        {7, 0, 2, 2, 2, true},   // easy and hard cleared: hell is plain hell, up does nothing
        {30, 1, 3, 3, 2, true},  // 30 opens modes 0 to 3: trial level 1 is the highest
        {63, 3, 5, 5, 3, true},  // trial levels 1 to 3: the title starts at 3, hell starts mode 5
        {16383, 10, 12, 12, 10, true},
    };
    for (const Case& c : cases) {
        enginetest::TestWorld world([](engine::Scene& s) { s.CreateNode("GameInfo").AddBehaviour<GameInfo>(); });
        GameInfo& info = *GameInfo::Instance();
        info.ApplyUnlockValue(c.unlockValue);
        auto& menu = world.Scene().CreateNode("Menu").AddBehaviour<MainmenuManager>(nullptr, MainmenuManager::Links{});
        world.Frames(1);
        SCOPED_TRACE("unlock value " + std::to_string(c.unlockValue));
        EXPECT_EQ(info.GetGameMode(), 0);
        menu.SwapGameMode(1);
        EXPECT_EQ(info.GetGameMode(), c.hardOpen ? 1 : 0);
        EXPECT_EQ(menu.ShownDifficulty(), c.hardOpen ? 1 : 0);
        menu.SwapGameMode(0);
        const bool hellOpen = info.GetCheckGameMode()[2];
        if (hellOpen) {
            EXPECT_EQ(menu.GetTrialModeMax(), c.trialMax);
        }
        menu.SwapGameMode(2);
        EXPECT_EQ(info.GetGameMode(), c.hellMode);
        if (!hellOpen) continue;
        menu.TrialModeUpDown(true);
        EXPECT_EQ(info.GetGameMode(), c.afterUp);
        menu.TrialModeUpDown(false);
        menu.TrialModeUpDown(false);
        EXPECT_EQ(info.GetGameMode(), c.afterDownDown);
    }
}

}  // namespace
