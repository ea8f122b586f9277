/*
 * Drives a whole board through simulated touches and direct hub calls, and checks tile rules,
 * pointer input, the camera fit and bars pinned to objects. HubWorld builds the game scene; a test
 * brings it past its start with Started, acts, lets frames or seconds pass, and then reads tiles,
 * missions and pictures. The waiting matters, because animations finish the step in progress
 * before they change and units appear with a delay. The last part builds a smaller title scene,
 * where the same object detector reacts according to the scene's name.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "HubTestSupport.h"
#include "game/common/SliderPositionAutoSetter.h"

using hubtest::HubWorld;

namespace {

TEST(TileRules, CampFireNeedsTwoPairUnitsOnTheWholeSetForTheBoard) {
    // The six tiles are the ten without 24, 26, 39 and 41, which are blocked from mode 3 on. A
    // board that cannot use those four needs only the six, while mode 0 needs all ten.
    const std::vector<int> six = {23, 25, 27, 38, 40, 42};
    const std::vector<int> ten = {23, 24, 25, 26, 27, 38, 39, 40, 41, 42};
    struct Case {
        int mode;
        std::vector<int> tiles;
        int unit;
        bool campFire;
    };
    // Only unit 3 fulfils the condition here: units 2 and 4 fail on a full set. The last case
    // leaves out tile 42, so five of the six tiles are not enough.
    const Case cases[] = {
        {3, six, 3, true},  {0, six, 3, false}, {0, ten, 3, true},
        {3, six, 4, false}, {0, ten, 2, false}, {3, {23, 25, 27, 38, 40}, 3, false},
    };
    for (const Case& c : cases) {
        HubWorld w(c.mode);
        w.Started();
        for (int t : c.tiles) w.Hub().AddTowerInfo(t, c.unit, 3, 10);
        EXPECT_EQ(w.Missions().GetIsCampFireClear(), c.campFire) << c.mode << " " << c.tiles.size() << " " << c.unit;
    }
}

TEST(TileRules, TheBlockedAndCampFireTilesAreTheBoardsOwn) {
    // Another board's lists: tile 5 blocked, and the camp fire on 6 and 7 (on 6 alone once blocked).
    for (bool blocked : {false, true}) {
        HubWorld w;
        w.Started();
        // The lists are the blocked tiles, the camp fire tiles once those are blocked, and the
        // camp fire tiles before that. They have to be set before SetTileBlock, which works from
        // them.
        w.Board().SetBoardRules({5}, {6}, {6, 7});
        if (blocked) w.Board().SetTileBlock(0);
        EXPECT_EQ(w.TileAt(5).GetNode().pickEnabled, !blocked);
        // Tile 24 is not on the new list, so it stays pickable even after the block.
        EXPECT_TRUE(w.TileAt(24).GetNode().pickEnabled);
        w.Hub().AddTowerInfo(6, 3, 3, 10);
        EXPECT_EQ(w.Missions().GetIsCampFireClear(), blocked) << blocked;
        w.Hub().AddTowerInfo(7, 3, 3, 10);
        EXPECT_TRUE(w.Missions().GetIsCampFireClear()) << blocked;
    }
}

TEST(TileRules, UnderRareHoldsWhileNoUnitIsAboveThreeOfAKind) {
    struct Case {
        std::vector<int> units;
        bool underRare;
    };
    // An empty board passes. Index 4 passes and 5 fails, and one such unit is enough, as {0, 5}
    // shows. How many units there are does not matter, so three of index 4 still pass.
    const Case cases[] = {{{}, true}, {{0, 1, 2, 3, 4}, true}, {{0, 5}, false}, {{13}, false}, {{4, 4, 4}, true}};
    for (const Case& c : cases) {
        HubWorld w;
        w.Started();
        int tile = 0;
        for (int u : c.units) w.Hub().AddTowerInfo(tile++, u, 0, 6);
        EXPECT_EQ(w.Board().CheckUnderRare(), c.underRare) << c.units.size();
    }
}

TEST(TileRules, PlacedUnitsKeepPlacementOrderAndMarkTheirTiles) {
    HubWorld w;
    w.Started();
    w.Hub().AddTowerInfo(40, 6, 3, 9);
    w.Hub().AddTowerInfo(2, 0, 0, 14);
    w.Hub().AddTowerInfo(17, 2, 1, 7);
    EXPECT_EQ(w.Hub().GetTowerInfo(), (std::vector<game::towerPair>{{40, 6, 3, 9}, {2, 0, 0, 14}, {17, 2, 1, 7}}));
    EXPECT_EQ(w.TileAt(40).GetTowerIndex(), 6);
    EXPECT_EQ(w.TileAt(2).GetTowerIndex(), 0);
    // A tile without a unit reports -1, because 0 is a real unit, as on tile 2.
    EXPECT_EQ(w.TileAt(3).GetTowerIndex(), -1);
    for (int i = 0; i < HubWorld::kTiles; ++i) EXPECT_EQ(w.TileAt(i).GetIndex(), i);
}

TEST(TileRules, TheBlockedPictureFollowsTheMapSkinAndStaysForGood) {
    HubWorld w(4);
    w.Started();
    EXPECT_EQ(w.TileAt(24).GetNode().frame, w.resources.First("tile/ban0"));
    // Blocking again with another skin changes the picture of tiles that are already blocked.
    w.Board().SetTileBlock(2);
    EXPECT_EQ(w.TileAt(39).GetNode().frame, w.resources.First("tile/ban2"));
    // A skin without a picture of its own uses the first one.
    w.Board().SetTileBlock(9);
    EXPECT_EQ(w.TileAt(41).GetNode().frame, w.resources.First("tile/ban0"));
    // A second is long enough for a tile animation to run, so this shows that no idle frame
    // replaces the blocked picture.
    w.Seconds(1.0);
    EXPECT_EQ(w.TileAt(41).GetNode().frame, w.resources.First("tile/ban0"));
}

TEST(TileRules, ASelectedTilePlaysItsSelectionFramesAndAFreeOneItsIdleFrame) {
    HubWorld w;
    w.Started();
    const engine::FrameSequence& select = w.resources.Frames("unit/Select");
    EXPECT_EQ(w.TileAt(8).GetNode().frame, select[0]);
    w.Hub().SetCurrentTile(&w.TileAt(8));
    std::vector<const engine::Frame*> shown;
    for (int i = 0; i < 24; ++i) {
        w.Frames(1);
        const engine::Frame* f = w.TileAt(8).GetNode().frame;
        // Only changes of picture are collected, so the check depends on the order of the frames
        // and not on how long each is shown.
        if (shown.empty() || shown.back() != f) shown.push_back(f);
    }
    // After the idle step in progress, frames 1, 2, 3 repeat.
    ASSERT_GE(shown.size(), 4u);
    auto firstSelect = std::find(shown.begin(), shown.end(), select[1]);
    ASSERT_NE(firstSelect, shown.end());
    EXPECT_EQ(*(firstSelect + 1), select[2]);
    EXPECT_EQ(*(firstSelect + 2), select[3]);
    // Passing the selected tile again deselects it. The selection step in progress still runs out,
    // hence the wait before the idle frame is expected.
    w.Hub().SetCurrentTile(&w.TileAt(8));
    w.Seconds(0.3);
    EXPECT_EQ(w.TileAt(8).GetNode().frame, select[0]);
}

TEST(TileRules, TheSuitLightFollowsThePatternAndOtherValuesGiveNone) {
    HubWorld w;
    w.Started();
    const char* lights[] = {"tile/spade_tile_light", "tile/diamond_tile_light", "tile/heart_tile_light",
                            "tile/clover_tile_light"};
    // Patterns 1 to 4 pick lights[p - 1], so 1 is the spade and 4 the clover. The values 0 and 5
    // lie just outside that range: the tile still counts as built, but its light is empty.
    for (int p = 0; p <= 5; ++p) {
        game::Tile& tile = w.TileAt(p);
        tile.SetTileLight(p);
        EXPECT_TRUE(tile.IsBuildTower());
        if (p >= 1 && p <= 4)
            EXPECT_EQ(tile.TileLight(), w.resources.Frames(lights[p - 1])) << p;
        else
            EXPECT_TRUE(tile.TileLight().empty()) << p;
    }
    // The summon effect plays once after 0.2 s, then the light repeats.
    w.Seconds(0.25);
    EXPECT_EQ(w.TileAt(1).GetNode().frame, w.resources.Frames("unit_summon")[0]);
    w.Seconds(0.3);
    EXPECT_TRUE(w.TileAt(1).IsSummon());
    w.Seconds(1.0);
    const engine::Frame* f = w.TileAt(1).GetNode().frame;
    // The light alternates between two frames, and either may be showing at this moment, so both
    // are accepted.
    EXPECT_TRUE(f == w.resources.Frames(lights[0])[0] || f == w.resources.Frames(lights[0])[1]);
}

TEST(PointerInput, APressOnAFreeTileSelectsItAndHidesTheGuide) {
    HubWorld w;
    w.Started();
    w.Touch(20);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), 20);
    EXPECT_FALSE(w.Scene().Find("GuideText")->ActiveSelf());
    w.Touch(20);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);
}

TEST(PointerInput, PressesOverTheInterfaceOrDuringAHandAreIgnoredEntirely) {
    HubWorld w(3);
    w.Started();
    auto& detector = w.On<game::ObjectDetector>("ObjectDetector");
    // A button over the tile.
    engine::Vec2 at = w.ScreenOf(w.TileAt(21).GetNode());
    engine::Node& button = w.Scene().CreateNode("Cover", nullptr, engine::Space::Canvas);
    // The touch point is in screen coordinates and the button lives on the canvas, so the point is
    // converted to put the button exactly over the tile.
    button.position = w.Scene().Canvas().ScreenToCanvas(at);
    button.size = {200, 200};
    button.MakeButton();
    w.Press(at);
    w.Release(at);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);
    EXPECT_FALSE(detector.GetCheckMouseClick());
    // With the cover hidden, only the running hand can be the reason why the next touch is
    // ignored.
    button.SetActive(false);

    w.Hub().isPokerPlaying = true;
    w.Touch(21);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);
    EXPECT_FALSE(detector.GetCheckMouseClick());
    w.Hub().isPokerPlaying = false;

    // A blocked tile cannot be picked.
    w.Touch(24);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);
    // This press is handled, unlike the two before: the click marker starts, and only the
    // selection is refused.
    EXPECT_TRUE(detector.GetCheckMouseClick());
}

TEST(PointerInput, TheClickMarkerRestartsFromItsFirstFrameOnANewPress) {
    HubWorld w;
    w.Started();
    auto& detector = w.On<game::ObjectDetector>("ObjectDetector");
    const engine::FrameSequence& marker = w.resources.Frames("mouse_click");
    engine::Vec2 empty{5, 700};
    w.Press(empty);
    EXPECT_EQ(detector.GetMouseTransform()->frame, marker[0]);
    w.Release(empty);
    w.Seconds(0.1);
    EXPECT_GE(detector.GetLoop(), 2);
    const engine::Frame* pressedOn = detector.GetMouseTransform()->frame;
    EXPECT_NE(pressedOn, marker[0]);
    w.Press(empty);
    w.Release(empty);
    // The step in progress ends, then the frames run again from the first.
    std::vector<const engine::Frame*> shown;
    for (int i = 0; i < 8; ++i) {
        const engine::Frame* f = detector.GetMouseTransform()->frame;
        // The frame shown at the second press may stay for the rest of its step, so it is skipped.
        // The first picture after it has to be the marker's first frame, which shows that the
        // sequence did not simply go on.
        if (f != pressedOn && (shown.empty() || shown.back() != f)) shown.push_back(f);
        w.Frames(1);
    }
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], marker[0]);
    EXPECT_EQ(shown[1], marker[1]);
    // Without another press the marker runs out: the click flag drops and the picture is taken
    // away.
    w.Seconds(0.5);
    EXPECT_FALSE(detector.GetCheckMouseClick());
    EXPECT_EQ(detector.GetMouseTransform()->frame, nullptr);
}

TEST(PointerInput, AUnitPanelStaysOpenOnlyWhileTheUnitIsHeld) {
    HubWorld w;
    w.Started();
    // A summon has to be armed first, or SpawnTower does nothing. The unit appears 0.4 s after the
    // call, so the half second below is needed before it can be found by its tag.
    w.Hub().ReadyToSpawnTower();
    w.Hub().SpawnTower(&w.TileAt(10), 0, 98765);
    w.Seconds(0.5);
    engine::Node& unit = *w.Scene().FindWithTag("Tower");
    unit.pickArea = engine::Rect{{0, 0}, {0.2f, 0.2f}};
    auto& towers = w.Towers();
    engine::Vec2 on = w.ScreenOf(unit);
    // A tile is selected beforehand so that there is something for the opening panel to deselect.
    w.Hub().SetCurrentTile(&w.TileAt(11));
    w.Press(on);
    EXPECT_EQ(towers.OpenPanel(), &unit);
    EXPECT_EQ(w.Hub().GetCurrentTileIndex(), -1);  // opening a panel deselects
    // Letting go over the unit leaves the panel open. It takes a press and release at an empty
    // point to close it.
    w.Release(on);
    EXPECT_EQ(towers.OpenPanel(), &unit);
    engine::Vec2 empty{5, 700};
    w.Press(empty);
    w.Release(empty);
    EXPECT_EQ(towers.OpenPanel(), nullptr);
}

TEST(CameraFit, OrthographicSizeByScreenShape) {
    struct Case {
        const char* scene;
        float ratio, size;
    };
    // In mainGame the size is the larger of the table's value and 4.06 times the ratio. At 0.5
    // that is 4.06 * 0.5 = 2.03. At 0.45 the product is only 1.827, so the table's 1.837505 holds.
    // The opening goes by steps instead, which is why 0.65 and 0.7 give the same size, and the
    // title gives 0.
    const Case cases[] = {
        // The board's whole width (portal to castle, 4.06 either side) always fits; taller screens
        // keep the sizes of the table.
        {"mainGame", 0.45f, 1.837505f},  {"mainGame", 0.5f, 2.03f},     {"mainGame", 0.5625f, 2.283750f},
        {"mainGame", 0.6f, 2.436f},      {"mainGame", 0.75f, 3.045f},   {"mainGame", 0.8f, 3.248f},
        {"mainGame", 0.81f, 3.2886f},    {"mainGame", 1.0f, 4.06f},     {"tutorial", 0.5625f, 2.283750f},
        {"opening", 0.5625f, 0.937505f}, {"opening", 0.65f, 1.237505f}, {"opening", 0.7f, 1.237505f},
        {"opening", 0.75f, 1.337505f},   {"title", 0.5625f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::CameraManager::FitSize(c.scene, c.ratio), c.size) << c.scene << c.ratio;
}

TEST(CameraFit, AShakeIsFiveJoltsAndTheFitPutsTheCameraBack) {
    HubWorld w;
    w.Started();
    w.Hub().CameraShake();
    engine::Camera& cam = w.Scene().camera;
    // The call itself leaves the camera displaced, before a frame has run. The fit of the next
    // frame brings it back to 0, so the offset has to be read right here.
    EXPECT_FLOAT_EQ(cam.position.x, 0.239f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(cam.position.x, 0.0f);
    // With the setting off, life loss does not shake.
    w.Hub().ChangeCameraShake();
    w.Hub().CameraShake();
    EXPECT_FLOAT_EQ(cam.position.x, 0.0f);
}

TEST(BarPinning, ABarSitsUnderItsObjectAndGoesWithIt) {
    HubWorld w;
    w.Started();
    engine::Node& target = w.TileAt(30).GetNode();
    engine::Node& bar = w.Scene().CreateNode("Bar", nullptr, engine::Space::Canvas);
    bar.AddBehaviour<game::SliderPositionAutoSetter>().Setup(&target);
    w.Frames(1);
    engine::CanvasFit fit = w.Scene().Canvas();
    // The bar's distance of 40 is in canvas units, so it is scaled to screen pixels before it is
    // added to the target's screen point, and the sum is then converted to the canvas.
    engine::Vec2 expected = fit.ScreenToCanvas(w.ScreenOf(target) + engine::Vec2{0, 40.0f * fit.Scale()});
    EXPECT_NEAR(bar.position.x, expected.x, 0.01f);
    EXPECT_NEAR(bar.position.y, expected.y, 0.01f);
    // The id is taken while the bar still exists, because the reference must not be used once the
    // bar has gone with its target.
    uint32_t id = bar.Id();
    w.Scene().Destroy(&target);
    w.Frames(2);
    EXPECT_EQ(w.Scene().FindById(id), nullptr);
}

}  // namespace

namespace {

// A scene of the given name with the title's logo and figure as pick areas.
struct TitleWorld {
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    // The title data is shared between worlds, so it is reset first to keep an earlier test from
    // showing through. The marker sequence is registered before the scene is built, and the frame
    // after the load makes the scene current for the tests.
    explicit TitleWorld(const std::string& name) {
        game::TitleState::ResetData();
        resources.AddSequence("mouse_click", std::vector<engine::Frame>(6));
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene(name, [](engine::Scene& s) {
            s.CreateNode("TitleState").AddBehaviour<game::TitleState>();
            for (auto [node, tag, x] :
                 {std::tuple{"Logo", "Title", -1.0f}, std::tuple{"Archer", "TitleArcher", 1.0f}}) {
                engine::Node& n = s.CreateNode(node);
                n.tag = tag;
                n.position = {x, 0};
                n.pickArea = engine::Rect{{0, 0}, {0.5f, 0.5f}};
            }
            s.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>();
        });
        engine->LoadScene(name);
        engine->RunFrame();
    }
    // The press and the release go into separate frames, so the detector handles them one after
    // the other as it would a real touch.
    void Touch(const char* node) {
        engine::Scene& s = *engine->CurrentScene();
        engine->input.pointer = s.camera.WorldToScreen(s.Find(node)->WorldPosition());
        engine->input.pointerPressed = true;
        engine->RunFrame();
        engine->input.pointerReleased = true;
        engine->RunFrame();
    }
    game::TitleState& Title() { return *engine->CurrentScene()->Find("TitleState")->GetBehaviour<game::TitleState>(); }
};

TEST(PointerInput, InTheOpeningTheFirstTouchSkipsTheLogoAndTheSecondOpensTheMenu) {
    TitleWorld w("opening");
    // The figure does not skip the logo in the opening. Only the logo does, and its second touch
    // is what opens the menu.
    w.Touch("Archer");
    EXPECT_FALSE(w.Title().GetCheckLogo());
    w.Touch("Logo");
    EXPECT_TRUE(w.Title().GetCheckLogo());
    EXPECT_EQ(w.Title().MainMenuCount(), 0);
    w.Touch("Logo");
    EXPECT_EQ(w.Title().MainMenuCount(), 1);
}

TEST(PointerInput, OnTheTitleATouchOnlyPlaysTheMarker) {
    TitleWorld w("title");
    w.Touch("Logo");
    w.Touch("Logo");
    EXPECT_FALSE(w.Title().GetCheckLogo());
    EXPECT_EQ(w.Title().MainMenuCount(), 0);
    auto& detector = *w.engine->CurrentScene()->Find("ObjectDetector")->GetBehaviour<game::ObjectDetector>();
    EXPECT_TRUE(detector.GetCheckMouseClick());
    EXPECT_EQ(detector.GetHitTransform(), nullptr);  // forgotten at the release
}

}  // namespace
