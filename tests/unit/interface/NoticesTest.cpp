/*
 * Checks two small interface behaviours: a warning shown for a limited time after a saved game
 * fails to load, and a plate that copies the visibility and opacity of a text. Tests change the
 * error string or the text node, run frames, and then read the nodes, because the behaviours react
 * while frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/interface/FollowShown.h"
#include "game/interface/SaveWarning.h"

namespace {

// One scene with a notice board, a text with its plate, and a node that stays active to hold the
// behaviours.
struct NoticeWorld {
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    // Read through the callback given to SaveWarning, so a test can set the error after the scene
    // is built.
    std::string loadError;

    NoticeWorld() {
        engine::Log::SetQuiet(true);
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene("mainGame", [this](engine::Scene& s) {
            engine::Node& host = s.CreateNode("Host");
            engine::Node& board = s.CreateNode("Board", nullptr, engine::Space::Canvas);
            host.AddBehaviour<game::SaveWarning>(&board, [this] { return loadError; });
            engine::Node& text = s.CreateNode("Text", nullptr, engine::Space::Canvas);
            engine::Node& plate = s.CreateNode("Plate", nullptr, engine::Space::Canvas);
            plate.color.a = 0.8f;
            host.AddBehaviour<game::FollowShown>(&plate, &text);
        });
        engine->LoadScene("mainGame");
        Frames(1);
    }
    ~NoticeWorld() { engine::Log::SetQuiet(false); }

    engine::Node& Node(const char* name) { return *engine->CurrentScene()->Find(name); }
    game::SaveWarning& Warning() { return *Node("Host").GetBehaviour<game::SaveWarning>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
};

TEST(SaveWarning, ShowsOnceWhenTheSavedGameFailsAndGoesAwayInRealTimeEvenWhilePaused) {
    NoticeWorld w;
    w.Frames(10);
    EXPECT_FALSE(w.Node("Board").ActiveSelf()) << "a good start shows nothing";

    w.loadError = "Gold is negative";
    w.engine->time.timeScale = 0.0f;  // the settings board pauses the game
    w.Frames(1);
    EXPECT_TRUE(w.Warning().IsShown());
    // Counts 60 frames to a second. With the frame already run, the first check falls 4 frames
    // short of the limit and the second 6 past it, which leaves room for rounding.
    const int shownFrames = static_cast<int>(game::SaveWarning::kShownSeconds * 60);
    w.Frames(shownFrames - 5);
    EXPECT_TRUE(w.Warning().IsShown());
    w.Frames(10);
    EXPECT_FALSE(w.Warning().IsShown());
    // The reason stays, but the player is told only once.
    w.Frames(60);
    EXPECT_FALSE(w.Warning().IsShown());
    EXPECT_TRUE(w.Warning().WasShown());
}

TEST(SaveWarning, ClosingItEarlyKeepsItClosed) {
    NoticeWorld w;
    w.loadError = "SaveData.xml cannot be read";
    w.Frames(1);
    w.Warning().Close();
    // The error is still set during this wait, so a warning that came back by itself would be
    // caught.
    w.Frames(static_cast<int>(game::SaveWarning::kShownSeconds * 60) + 10);
    EXPECT_FALSE(w.Warning().IsShown());
}

TEST(FollowShown, ThePlateIsShownHiddenAndFadedWithItsText) {
    NoticeWorld w;
    engine::Node& text = w.Node("Text");
    engine::Node& plate = w.Node("Plate");
    EXPECT_TRUE(plate.ActiveSelf());
    // The plate's own 0.8 times the text's 0.5 gives the 0.4 expected below.
    text.color.a = 0.5f;
    w.Frames(1);
    EXPECT_FLOAT_EQ(plate.color.a, 0.4f);
    text.SetActive(false);
    w.Frames(1);
    EXPECT_FALSE(plate.ActiveSelf());
    // A plate that multiplied its current value instead of its original one would stay at 0.4
    // here.
    text.color.a = 1.0f;
    text.SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(plate.ActiveSelf());
    EXPECT_FLOAT_EQ(plate.color.a, 0.8f) << "the plate's own opacity comes back, not the text's";
}

}  // namespace
