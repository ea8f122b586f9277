/*
 * Drives the interface of InterfaceWorld with keys, control activations and pointer input, and
 * checks boards, game speed, stored settings and scene changes. The settings tests share one rule:
 * opening the board stops the game clock, and closing it by whatever path gives back the speed
 * from before. Confirmation tests follow a question to its cancelled or confirmed end, and the
 * rest cover the sliders, the other boards, the picture switch and the click marker. Worlds are
 * built afresh inside loops over cases, so one case cannot influence the next.
 */
#include <gtest/gtest.h>

#include "InterfaceTestSupport.h"

namespace {

using interfacetest::InterfaceWorld;

// How the settings board is left.
enum class Close { Escape, ContinueControl, SettingControl, TopBarTwice };

TEST(SettingsBoard, PausesAndGivesBackTheEarlierSpeed) {
    struct Case {
        double speed;
        std::vector<std::string> keys;  // after opening with Escape
        double whileOpen;
        double afterClose;
    };
    // In the fourth case the second F2 leads back from the detail page, so a single Escape is
    // enough to close the board.
    const std::vector<Case> cases = {
        {1.0, {"Escape"}, 0.0, 1.0},
        {2.0, {"Escape"}, 0.0, 2.0},
        // The detail page and back keep the game paused; the second Escape closes.
        {2.0, {"F2", "Escape", "Escape"}, 0.0, 2.0},
        {1.0, {"F2", "F2", "Escape"}, 0.0, 1.0},
        // A game that had already stopped (a game over) stays stopped.
        {0.0, {"Escape"}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        InterfaceWorld w;
        w.engine->SetTimeScale(c.speed);
        w.Key("Escape");
        EXPECT_EQ(w.engine->TimeScale(), c.whileOpen) << "speed " << c.speed;
        // With a time scale of 0 the 30 frames must add nothing at all, which is why the clock is
        // compared exactly and not within a tolerance.
        const double gameTime = w.engine->time.time;
        w.Frames(30);
        EXPECT_EQ(w.engine->time.time, gameTime) << "the game clock stands while the board is open";
        w.Keys(c.keys);
        EXPECT_FALSE(w.Shown("SettingBoard"));
        EXPECT_FALSE(w.Shown("DetailSettingBoard"));
        EXPECT_FALSE(w.Shown("BackGround2"));
        EXPECT_EQ(w.engine->TimeScale(), c.afterClose) << "speed " << c.speed << ", " << c.keys.size() << " keys";
    }
}

// Leaves the board once through its controls and once through keys. "Check" only steps back from
// the detail page; "Continue" closes the board, and both ways out must restore the speed of 2.
TEST(SettingsBoard, ClosingFromTheDetailPageClosesTheWholeBoard) {
    InterfaceWorld w;
    w.engine->SetTimeScale(2.0);
    w.Key("Escape");
    ASSERT_TRUE(w.Tap("DetailSetting", "Setting"));
    ASSERT_TRUE(w.Shown("DetailSettingBoard"));
    ASSERT_TRUE(w.Tap("Check", "Setting"));
    EXPECT_TRUE(w.Shown("SettingBoard"));
    EXPECT_FALSE(w.Shown("DetailSettingBoard"));
    ASSERT_TRUE(w.Tap("Continue", "Setting"));
    EXPECT_FALSE(w.Shown("SettingBoard"));
    EXPECT_EQ(w.engine->TimeScale(), 2.0);
    // Open again, go to the detail page, then Escape twice: back to the board, then closed.
    w.Key("Escape");
    w.Key("F2");
    w.Key("Escape");
    EXPECT_TRUE(w.Shown("SettingBoard"));
    EXPECT_EQ(w.engine->TimeScale(), 0.0);
    w.Key("Escape");
    // The manager's flags have to be cleared along with the boards, or the next key press would
    // act on a board that is no longer there.
    EXPECT_FALSE(w.Buttons().GetCheckOption());
    EXPECT_FALSE(w.Buttons().GetCheckSetting());
    EXPECT_EQ(w.engine->TimeScale(), 2.0);
}

TEST(Confirmation, CancelledLeavesEverythingAsItWas) {
    for (const char* control : {"Restart", "Main", "Exit"}) {
        InterfaceWorld w;
        // Set to true so that a cancelled restart which still cleared it would be noticed.
        w.Info().loadState = true;
        w.engine->SetTimeScale(2.0);
        w.Key("Escape");
        ASSERT_TRUE(w.Tap(control, "Setting")) << control;
        EXPECT_TRUE(w.Shown("WarningWindow")) << control;
        ASSERT_TRUE(w.Tap("ButtonCancel", "Warning"));
        // Long enough for a fade or a delayed scene change to show itself, had the cancelled
        // action started one.
        w.Frames(120);
        EXPECT_FALSE(w.Shown("WarningWindow")) << control;
        // Zero means that no question is pending; the confirmed cases use 1 for restart, 2 for
        // main and 3 for exit.
        EXPECT_EQ(w.Buttons().GetCheckWarningState(), 0) << control;
        EXPECT_EQ(w.mainGameBuilds, 1) << control;
        EXPECT_EQ(w.Scene().Name(), "mainGame") << control;
        EXPECT_EQ(w.system.quits, 0) << control;
        EXPECT_FALSE(w.Shown("FadeOut")) << control;
        EXPECT_TRUE(w.Info().loadState) << control;
        EXPECT_TRUE(w.Shown("SettingBoard")) << control;
        EXPECT_EQ(w.engine->TimeScale(), 0.0) << control;
        // The board stayed open behind the question, so one Escape closes it and the speed of 2
        // returns.
        w.Key("Escape");
        EXPECT_EQ(w.engine->TimeScale(), 2.0) << control;
    }
}

TEST(Confirmation, ConfirmedRestartsLeavesOrQuits) {
    struct Case {
        const char* control;
        // The fake strings add the locale after "@", so "@0" is the starting language.
        const char* text;  // table.key of the question
        int state;
        const char* sceneAfter;
        bool reloaded;
        int quits;
    };
    const Case cases[] = {
        {"Restart", "Setting.restartinfo_key@0", 1, "mainGame", true, 0},
        {"Main", "Setting.maininfo_key@0", 2, "title", false, 0},
        {"Exit", "Setting.exitinfo_key@0", 3, "mainGame", false, 1},
    };
    for (const Case& c : cases) {
        InterfaceWorld w;
        w.Info().loadState = true;
        w.Key("Escape");
        ASSERT_TRUE(w.Tap(c.control, "Setting"));
        EXPECT_EQ(w.Find("TextWarning")->label->text, c.text);
        EXPECT_EQ(w.Buttons().GetCheckWarningState(), c.state);
        ASSERT_TRUE(w.Tap("ButtonConfirm", "Warning"));
        // The action does not have to finish in the frame of the tap, so frames are run before the
        // scene and the counters are read.
        w.Frames(120);
        EXPECT_EQ(w.Scene().Name(), c.sceneAfter) << c.control;
        // The scene name alone cannot show a restart, since it is "mainGame" before and after; the
        // build count can.
        EXPECT_EQ(w.mainGameBuilds > 1, c.reloaded) << c.control;
        EXPECT_EQ(w.system.quits, c.quits) << c.control;
        if (c.reloaded) {
            EXPECT_FALSE(w.Info().loadState) << "a restart is a new game, not the saved one";
        }
    }
}

// F4 asks the exit question without the settings board. The question stays open while the language
// is changed on the detail page, so its text must be rewritten in place, from "@0" to "@1".
TEST(Confirmation, TheQuestionFollowsTheLanguage) {
    InterfaceWorld w;
    w.Key("F4");
    EXPECT_EQ(w.Find("TextWarning")->label->text, "Setting.exitinfo_key@0");
    w.Key("Escape");
    w.Key("F2");
    ASSERT_TRUE(w.Tap("LanguageRight", "Setting"));
    EXPECT_EQ(w.Find("TextWarning")->label->text, "Setting.exitinfo_key@1");
}

TEST(SettingsBoard, LanguageStepsWrapAndAreStored) {
    InterfaceWorld w;
    w.Key("Escape");
    w.Key("F2");
    struct Step {
        const char* control;
        int locale;
    };
    // Starts at locale 0 of four: left wraps to 3, left again gives 2, then right gives 3, wraps
    // to 0 and reaches 1.
    for (Step s : {Step{"LanguageLeft", 3}, Step{"LanguageLeft", 2}, Step{"LanguageRight", 3}, Step{"LanguageRight", 0},
                   Step{"LanguageRight", 1}}) {
        ASSERT_TRUE(w.Tap(s.control, "Setting"));
        EXPECT_EQ(w.strings.locale, s.locale) << s.control;
        EXPECT_EQ(w.prefs.GetString("Language", ""), std::to_string(s.locale));
        EXPECT_EQ(w.Find("TextLanguage")->label->text, "Setting.language_name@" + std::to_string(s.locale));
    }
}

TEST(SettingsBoard, SlidersSetTheVolumes) {
    struct Case {
        float canvasX;  // where the pointer holds on the 600-wide track centred at 960
        float volume;
    };
    // The volume is (x - 660) / 600, held between 0 and 1. At 810 that is 150 / 600 = 0.25; 1500
    // and 400 lie beyond the track's ends and give 1 and 0.
    const Case cases[] = {{660, 0.0f}, {810, 0.25f}, {960, 0.5f}, {1260, 1.0f}, {1500, 1.0f}, {400, 0.0f}};
    for (const char* slider : {"SoundSlider", "MusicSlider"}) {
        for (const Case& c : cases) {
            InterfaceWorld w;
            w.Key("Escape");
            w.Key("F2");
            engine::Node* track = w.Find(slider);
            const engine::CanvasFit fit = w.Scene().Canvas();
            engine::Input& in = w.engine->input;
            // Press on the track's middle, then drag to the point while held.
            in.pointer = fit.CanvasToScreen(track->WorldPosition());
            // The press has to land on the track in a frame of its own; the next frame moves the
            // held pointer, and the last one releases it.
            in.pointerPressed = in.pointerHeld = true;
            w.Frames(1);
            in.pointer = fit.CanvasToScreen({c.canvasX, track->WorldPosition().y});
            w.Frames(1);
            in.pointerHeld = false;
            in.pointerReleased = true;
            w.Frames(1);
            // The slider that is not dragged must keep its starting volume, 0.5 for sound and 0.25
            // for music.
            const float sound = slider[0] == 'S' ? c.volume : 0.5f;
            const float music = slider[0] == 'M' ? c.volume : 0.25f;
            EXPECT_NEAR(w.Info().GetSoundValue(), sound, 1e-3) << slider << " at " << c.canvasX;
            EXPECT_NEAR(w.Info().GetMusicValue(), music, 1e-3) << slider << " at " << c.canvasX;
            // Relative to the track's centre, a volume of 0.25 puts the handle at -300 + 150 =
            // -150.
            EXPECT_NEAR(track->slider->handle->position.x, -300 + 600 * c.volume, 0.5) << slider;
        }
    }
}

TEST(EndWindows, FoldHidesAndShowsTheWindowWithItsPicture) {
    for (const char* end : {"GameClear", "GameOver"}) {
        InterfaceWorld w;
        const std::string fold = std::string(end) == "GameClear" ? "ButtonClearFold" : "ButtonOverFold";
        engine::Node* window = w.Find(std::string("window") + end);
        // The window starts shown, so the first tap hides it. The control carries the fold picture
        // while the window is shown and the unfold picture while it is hidden.
        for (bool shown : {false, true, false}) {
            ASSERT_TRUE(w.Tap(fold, "GameEnd"));
            EXPECT_EQ(window->ActiveSelf(), shown) << end;
            EXPECT_EQ(w.Find(fold)->frame, w.resources.First(shown ? "ui/fold" : "ui/unfold")) << end;
        }
    }
}

TEST(MissionBoard, ControlsOpenCloseAndChooseTabs) {
    InterfaceWorld w;
    ASSERT_TRUE(w.Tap("Mission", "Mission"));
    EXPECT_TRUE(w.Shown("MissionBoard"));
    // This order makes each tap a real change of tab, and the inner loop checks that the two
    // others are switched off.
    for (int chosen : {3, 1, 2}) {
        ASSERT_TRUE(w.Tap(std::to_string(chosen), "Mission"));
        for (int k = 0; k < 3; ++k) {
            engine::Node* tab = w.Find(std::to_string(k + 1), "Mission");
            // Searched from the tab itself, because all three tabs have a child with this name.
            EXPECT_EQ(tab->FindChild("Board")->ActiveSelf(), k + 1 == chosen);
            EXPECT_EQ(tab->frame, w.resources.First(k + 1 == chosen ? "ui/button" : "ui/button_off"));
        }
    }
    ASSERT_TRUE(w.Tap("Fold", "Mission"));
    EXPECT_FALSE(w.Shown("MissionBoard"));
    // The board and the Q key share one state.
    w.Key("Q");
    EXPECT_TRUE(w.Shown("MissionBoard"));
    ASSERT_TRUE(w.Tap("Fold", "Mission"));
    EXPECT_FALSE(w.Shown("MissionBoard"));
}

// Opens the board with its control and closes it with the key. The manager and the adapter each
// keep a flag, and both must agree after either way; the opening control is hidden for as long as
// the board is open.
TEST(ReinforceBoard, ControlsAndKeyShareOneState) {
    InterfaceWorld w;
    ASSERT_TRUE(w.Tap("Reinforce", "ReinforceButton"));
    EXPECT_TRUE(w.Buttons().GetCheckReinforce());
    EXPECT_TRUE(w.Adapter().GetReinforceCheck());
    EXPECT_FALSE(w.Shown("Reinforce"));
    ASSERT_TRUE(w.Tap("H_Reinforce", "ReinforceButton"));
    EXPECT_EQ(w.Adapter().EffectCount(2), 1);
    w.Key("R");
    EXPECT_FALSE(w.Buttons().GetCheckReinforce());
    EXPECT_FALSE(w.Adapter().GetReinforceCheck());
    EXPECT_TRUE(w.Shown("Reinforce"));
}

TEST(ButtonImage, StartsGreyAndSwitchesPicturesAndLabel) {
    InterfaceWorld w;
    engine::Node& control = w.Scene().CreateNode("Toggle", nullptr, engine::Space::Canvas);
    control.MakeButton();
    control.MakeLabel();
    auto& image = control.AddBehaviour<game::ButtonImage>(w.resources.First("ui/fold"), w.resources.First("ui/button"),
                                                          w.resources.First("ui/button_off"));
    // No frame has run since the behaviour was added, so the first picture and the grey label must
    // be set while it is being added.
    EXPECT_EQ(control.frame, w.resources.First("ui/fold"));
    EXPECT_FLOAT_EQ(control.label->color.r, 0.3137f);
    EXPECT_FLOAT_EQ(control.label->color.a, 1.0f);
    image.ButtonImageChange();
    EXPECT_EQ(control.frame, w.resources.First("ui/button"));
    EXPECT_FLOAT_EQ(control.label->color.r, 1.0f);
    // The second change leads to the third picture, not back to the starting one.
    image.ButtonImageChange();
    EXPECT_EQ(control.frame, w.resources.First("ui/button_off"));
    EXPECT_FLOAT_EQ(control.label->color.r, 0.3137f);
}

// Follows the marker through one touch that misses the interface, one that hits it, and a new
// touch in the middle of the animation.
TEST(UIMouseClick, PlaysWhereTheInterfaceIsTouchedAndRestartsOnANewTouch) {
    InterfaceWorld w;
    engine::Node* marker = w.Find("UIMouseClick");
    auto* click = w.Find("UIManager")->GetBehaviour<game::UIMouseClick>();
    engine::Input& in = w.engine->input;
    // A touch on the board itself (no interface there) shows nothing.
    in.pointer = w.Scene().Canvas().CanvasToScreen({960, 540});
    in.pointerPressed = true;
    w.Frames(1);
    EXPECT_FALSE(marker->ActiveSelf());
    // The controls of the fixture sit around the canvas corner.
    in.pointer = w.Scene().Canvas().CanvasToScreen({20, 30});
    in.pointerPressed = true;
    w.Frames(1);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_NEAR(marker->position.x, 20, 1);
    EXPECT_NEAR(marker->position.y, 30, 1);
    w.Frames(9);
    // The animation must be past its start here, or the return to 0 after the next touch would
    // prove nothing.
    EXPECT_GE(click->Loop(), 2);
    in.pointerPressed = true;
    w.Frames(1);
    EXPECT_EQ(click->Loop(), 0);
    EXPECT_EQ(marker->frame, w.resources.Frames("mouse_click")[0]);
    // With no further touch the animation runs out, and the marker hides itself again.
    w.Frames(30);
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(click->IsPlaying());
}

}  // namespace
