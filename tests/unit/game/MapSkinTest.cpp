/*
 * Runs the map manager in a small headless scene and checks the board's look, its season, the
 * trial flag and the decorations that answer touches. A hand-made dress and a matching list of
 * picture lengths replace the game's content, so positions and timings are known. The world class
 * wires them to an in-memory shop file, a fixed date and a sound recorder. Tests then touch nodes,
 * run frames and compare pictures by address. Expected times count from the scene's start,
 * including the frames the constructor runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "game/board/CameraManager.h"
#include "game/board/GimmickAnimator.h"
#include "game/board/MapManager.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "persistence/DataFiles.h"
#include "title/TitleState.h"

namespace {

using game::MapManager;

using testsupport::MemoryPrefs;
using testsupport::MemoryStore;

// Records what the map asks of the sound layer.
class SoundSpy : public engine::Behaviour, public game::SoundFacade {
public:
    void PlaySound(const std::string& name) override { played.push_back(name); }
    // Empty because no test here looks at stopped sounds.
    void StopSound(const std::string&) override {}
    void SwapGameSound(int skinValue) override { musicSkins.push_back(skinValue); }
    void SwapCardSound(int) override {}
    void SetStartSequence() override {}
    // Kept in call order and compared as a whole list, so a repeated music change would fail a
    // test as well.
    std::vector<int> musicSkins;
    std::vector<std::string> played;
};

// A small board dress: every picture 0.2 world units square, the decorations spread out so that
// each can be touched on its own.
game::MapSkinContent Dress() {
    game::MapSkinContent c;
    c.backgrounds = {"bg/0", "bg/1"};
    const char* names[] = {"standard", "summer", "halloween"};
    for (int s = 0; s < 3; ++s) {
        game::MapSkinLook& l = c.skins[s];
        l.name = names[s];
        l.picture = "map/map" + std::to_string(s);
        // Only summer has the second background; standard and halloween share the first.
        l.background = s == 1 ? 1 : 0;
        l.flagFrames = "flag/" + std::to_string(s);
        l.flag = {2.5f, 1.5f};
        l.props = {{"prop/" + std::to_string(s), {2.5f, -1.5f}}};
    }
    // The same point as the pumpkin below. The two belong to different looks and are not shown
    // together.
    c.parasol = {1.5f, 0.0f};
    c.unitSpawnSpots = {{{-2.0f, -1.0f}, {-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}}};
    c.fishSpawnSpots = {{{-2.0f, 1.5f}, {-1.0f, 1.5f}, {0.0f, 1.5f}, {1.0f, 1.5f}}};
    c.pumpkin = {1.5f, 0.0f};
    c.pumpkinFaces = {"pumpkin/0", "pumpkin/1"};
    c.spider = {-2.5f, 1.0f};
    c.spiderIdle = "spider/idle";
    c.spiderMove = "spider/move";
    // Spaced 0.6 apart, three times the picture width, so a touch reaches one candle.
    c.candles = {{0.0f, 0.6f}, {0.6f, 0.6f}, {1.2f, 0.6f}};
    c.candleBody = "candle/body";
    c.candleLit = "candle/lit";
    c.candleOn = "candle/on";
    c.candleOff = "candle/off";
    c.ghostSpawnRange = {{-1.5f, 0.3f}, {0.2f, 0.2f}};
    // Runs over the new year, from 20 December to 2 January. Its prop stands where the standard
    // look's own prop stands, which it replaces.
    c.seasons = {{"winter", {12, 20}, {1, 2}, {{"prop/winter", {2.5f, -1.5f}}}}};
    return c;
}

// Sequence lengths of the pictures the dress and the map's own folders use.
const std::vector<std::pair<std::string, int>>& Pictures() {
    static const std::vector<std::pair<std::string, int>> list = [] {
        // Each flag sequence has ten frames because the frame index is the mode minus 3, covering
        // modes 3 to 12.
        std::vector<std::pair<std::string, int>> p = {
            {"map/map0", 1},    {"map/map1", 1},   {"map/map2", 1},  {"bg/0", 1},        {"bg/1", 1},
            {"flag/0", 10},     {"flag/1", 10},    {"flag/2", 10},   {"prop/0", 1},      {"prop/1", 1},
            {"prop/2", 1},      {"pumpkin/0", 1},  {"pumpkin/1", 1}, {"spider/idle", 2}, {"spider/move", 4},
            {"candle/body", 1}, {"candle/lit", 2}, {"candle/on", 3}, {"candle/off", 2},
        };
        // These folders are not part of the dress: the map uses its own paths, so the names here
        // must match them exactly.
        const std::string summer = "Map/Summer/Gimmick/", halloween = "Map/Halloween/Gimmick/";
        for (auto [path, n] : std::vector<std::pair<std::string, int>>{{"Parasol/Parasol_fold", 4},
                                                                       {"Parasol/Parasol_unfold", 4},
                                                                       {"SummerArcher/Idle", 3},
                                                                       {"SummerArcher/Interaction", 5},
                                                                       {"SummerAssassin/Idle", 3},
                                                                       {"SummerAssassin/Interaction", 5},
                                                                       {"Fish", 4}})
            p.emplace_back(summer + path, n);
        p.emplace_back(halloween + "Ghost/GhostOn", 5);
        p.emplace_back(halloween + "Ghost/GhostOff", 3);
        return p;
    }();
    return list;
}

// A main game on a data folder whose shop file holds `shopFile` (none when empty): the cross-scene
// record, the lasting data, the camera, the hub and the map.
class MapWorld {
public:
    // The default date of 1 July lies outside the dress's winter, so tests that pass no date see
    // the plain standard look.
    MapWorld(int mode, const std::string& shopFile, game::CalendarDay today = {7, 1}) {
        engine::Log::SetQuiet(true);
        game::TitleState::ResetData();
        // Stored before the scene loads, because the map takes its look from this file at the
        // start.
        if (!shopFile.empty()) store.files[game::ShopDataFile::kFileName] = shopFile;
        int x = 0;
        for (const auto& [path, frames] : Pictures()) {
            std::vector<engine::Frame> list;
            // 20 by 20 at a scale of 100 gives the 0.2 unit square the dress relies on. The
            // running x keeps all frames distinct.
            for (int i = 0; i < frames; ++i) list.push_back(engine::Frame{0, x++, 0, 20, 20, 0.5f, 0.5f, 100.0f});
            resources.AddSequence(path, std::move(list));
        }
        engine::Services services;
        services.files = &store;
        services.prefs = &prefs;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        // The builder holds this and uses the preferences, resources and dress members, so the
        // world must stay at its address.
        engine->RegisterScene("mainGame", [this, mode, today](engine::Scene& s) {
            s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>(&prefs);
            game::GameInfo::Instance()->SetGameMode(mode);
            s.CreateNode("Main Camera").AddBehaviour<game::CameraManager>();
            s.CreateNode("SoundManager").AddBehaviour<SoundSpy>();
            auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
            game::TitleContent title;
            // Matches the three looks of the dress.
            title.limits.mapSkinCount = 3;
            s.CreateNode("TitleState").AddBehaviour<game::TitleState>(game::SaveWriter{}, title);
            s.CreateNode("Map").frame = resources.First("map/map0");
            // The date comes from a function returning a fixed day, so the result does not depend
            // on when the test runs.
            s.CreateNode("MapManager").AddBehaviour<MapManager>(dress, &gm, [today] { return today; });
        });
        engine->LoadScene("mainGame");
        // These 12 frames count towards animations that begin with the scene, such as the ghost's
        // appearance and the fish's fade.
        Seconds(0.2);
    }
    ~MapWorld() {
        // The engine is declared before the store, preferences, resources and dress, so by default
        // it would be destroyed after them. Resetting it here ends it while they still exist, and
        // while the log is still quiet.
        engine.reset();
        engine::Log::SetQuiet(false);
    }

    // A shop file with the map look `equippedMap` in use, owned in map slot look + 1 unless not.
    static std::string ShopFile(int equippedMap, bool owned = true) {
        game::ShopData shop;
        // Slot 0 names the look in use and ownership sits in later slots: look 2 puts a 2 in slot
        // 0 and, when owned, another in slot 3.
        shop.mapSkins[0] = equippedMap;
        if (owned && equippedMap >= 0) shop.mapSkins[static_cast<size_t>(equippedMap) + 1] = equippedMap;
        return game::ShopDataFile::Write(shop);
    }

    engine::Scene& Scene() { return *engine->CurrentScene(); }
    MapManager& Map() { return *Scene().Find("MapManager")->GetBehaviour<MapManager>(); }
    SoundSpy& Sound() { return *Scene().Find("SoundManager")->GetBehaviour<SoundSpy>(); }
    // Returns the stored frame itself, so tests compare addresses and can tell which picture is
    // shown. The index must lie within the sequence.
    const engine::Frame* Picture(const std::string& path, int i = 0) { return resources.Frames(path)[i]; }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine->RunFrame();
    }
    // A press and release of the game's pointer on a board object, one frame each.
    void Touch(const engine::Node& n) {
        // Taken once, before the first frame, so the release lands on the press point even if the
        // object has moved.
        engine::Vec2 p = Scene().camera.WorldToScreen(n.WorldPosition());
        engine->input.pointer = p;
        engine->input.pointerPressed = engine->input.pointerHeld = true;
        engine->RunFrame();
        engine->input.pointerReleased = true;
        engine->input.pointerHeld = false;
        engine->RunFrame();
    }
    // The fully shown ghost, after waiting for it.
    void WaitForGhost() {
        // Gives up after 40 s of frames, well beyond the ghost's 15 s absence, so a ghost that
        // stays away cannot hang the test.
        for (int i = 0; i < 60 * 40 && !Map().GetGhostOnCheck(); ++i) engine->RunFrame();
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(Map().GetGhostOnCheck());
    }

    std::unique_ptr<engine::Engine> engine;

private:
    MemoryStore store;
    MemoryPrefs prefs;
    engine::Resources resources;
    game::MapSkinContent dress = Dress();
};

TEST(MapSkins, TheEquippedLookFromTheShopFileDressesTheBoard) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // none: no shop file
        bool owned;
        int skin;
        int background;
    };
    // The last four rows each fall back to the standard look or stay on it: a number too high, a
    // negative one, and a look in use that no map slot holds.
    const Case cases[] = {
        {"no shop file", std::nullopt, true, 0, 0},
        {"standard", 0, true, 0, 0},
        {"summer", 1, true, 1, 1},
        {"halloween", 2, true, 2, 0},
        {"a look that does not exist", 9, true, 0, 0},
        {"a negative look", -1, true, 0, 0},
        {"a look in use but not owned", 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        MapWorld w(0, c.stored ? MapWorld::ShopFile(*c.stored, c.owned) : "");
        MapManager& m = w.Map();
        EXPECT_EQ(m.GetMapSkinCheck(), c.skin) << c.name;
        EXPECT_EQ(w.Scene().Find("Map")->frame, w.Picture("map/map" + std::to_string(c.skin))) << c.name;
        // Checks all three sets, so a set left switched on beside the right one is caught too.
        for (int s = 0; s < 3; ++s) EXPECT_EQ(m.GimmickSet(s)->ActiveSelf(), s == c.skin) << c.name << " set " << s;
        for (int b = 0; b < 2; ++b) EXPECT_EQ(m.Background(b)->ActiveSelf(), b == c.background) << c.name;
        // A single entry means the music was set once during the start.
        EXPECT_EQ(w.Sound().musicSkins, std::vector<int>{c.skin}) << c.name;
    }
}

TEST(MapSkins, AnUnknownLookLeavesTheBoardAsItWas) {
    // Mode 3 would normally show flag 0, so the -1 below proves that the flag was taken away.
    MapWorld w(3, "");
    MapManager& m = w.Map();
    m.SwapMapSkin(5);
    // The unknown number is still recorded as the current look, even though there is nothing to
    // dress the board with.
    EXPECT_EQ(m.GetMapSkinCheck(), 5);
    EXPECT_EQ(m.DecorationName(), "none");
    EXPECT_EQ(m.ShownFlag(), -1);
    // The standard look applied at the start stays.
    EXPECT_EQ(w.Scene().Find("Map")->frame, w.Picture("map/map0"));
    EXPECT_EQ(w.Sound().musicSkins, std::vector<int>{0});
}

TEST(MapSkins, TheStandardMapWearsItsSeasonByTheDateItIsGiven) {
    struct Case {
        game::CalendarDay today;
        int skin;
        const char* season;
    };
    // The last day, 2 January, still counts and 3 January does not. The final two rows use a
    // winter date with another look, which gets no season.
    const Case cases[] = {
        {{12, 26}, 0, "winter"}, {{1, 2}, 0, "winter"}, {{1, 3}, 0, "none"},
        {{7, 1}, 0, "none"},     {{12, 26}, 1, "none"}, {{12, 26}, 2, "none"},
    };
    for (const Case& c : cases) {
        MapWorld w(0, MapWorld::ShopFile(c.skin), c.today);
        MapManager& m = w.Map();
        const bool winter = std::string(c.season) == "winter";
        EXPECT_EQ(m.SeasonName(), c.season) << c.today.month << "-" << c.today.day << " skin " << c.skin;
        EXPECT_EQ(m.SeasonSet(0)->ActiveInHierarchy(), winter);
        // The standard prop gives way to the winter one. With another look it still exists in the
        // scene but is inactive.
        EXPECT_EQ(w.Scene().Find("standardProp0")->ActiveInHierarchy(), c.skin == 0 && !winter);
    }
}

TEST(MapSkins, TheTrialFlagParasolAndPumpkinFollowTheMode) {
    for (int skin = 0; skin < 3; ++skin)
        for (int mode : {0, 1, 2, 3, 7, 12}) {
            MapWorld w(mode, MapWorld::ShopFile(skin));
            MapManager& m = w.Map();
            // Trials start at mode 3, so mode 3 shows flag 0 and mode 12 shows flag 9, the last of
            // the ten frames.
            const bool trial = mode >= 3;
            EXPECT_EQ(m.ShownFlag(), trial ? mode - 3 : -1) << skin << " " << mode;
            // The parasol needs both a trial and the summer look; the pumpkin needs a trial and
            // the halloween look.
            EXPECT_EQ(m.Parasol()->ActiveInHierarchy(), trial && skin == 1) << skin << " " << mode;
            EXPECT_EQ(m.Pumpkin()->ActiveInHierarchy(), trial && skin == 2) << skin << " " << mode;
            if (trial) {
                EXPECT_EQ(m.Flag(skin, mode - 3)->frame, w.Picture("flag/" + std::to_string(skin), mode - 3));
            }
        }
}

TEST(SummerDecorations, TheParasolFoldsAndOpensAndIgnoresTouchesWhileMoving) {
    // A trial mode is needed, since the parasol is inactive in the lower modes.
    MapWorld w(3, MapWorld::ShopFile(1));
    MapManager& m = w.Map();
    engine::Node& parasol = *m.Parasol();
    EXPECT_FALSE(m.GetParasolCheck());
    w.Touch(parasol);
    // False means the parasol is moving; the check turns true again when the animation has ended.
    EXPECT_FALSE(m.GetParasolAnimationCheck());
    w.Touch(parasol);  // during the unfolding: nothing
    w.Seconds(0.5);
    EXPECT_TRUE(m.GetParasolAnimationCheck());
    EXPECT_TRUE(m.GetParasolCheck());
    // The parasol rests on the last of its four unfolding frames.
    EXPECT_EQ(parasol.frame, w.Picture("Map/Summer/Gimmick/Parasol/Parasol_unfold", 3));
    w.Touch(parasol);
    w.Seconds(0.5);
    EXPECT_FALSE(m.GetParasolCheck());
    EXPECT_EQ(parasol.frame, w.Picture("Map/Summer/Gimmick/Parasol/Parasol_fold", 3));
    // Three touches but two sounds: the one made during the unfolding was ignored without a sound.
    EXPECT_EQ(w.Sound().played, (std::vector<std::string>{"ParasolOpen", "ParasolClose"}));
}

TEST(SummerDecorations, ATouchedUnitWavesFadesAndComesBackFifteenSecondsLaterInRealTime) {
    MapWorld w(0, MapWorld::ShopFile(1));
    MapManager& m = w.Map();
    const game::MapSkinContent dress = Dress();
    std::vector<int> choices, spots;
    // At double game speed the real-time waits keep their length.
    w.engine->SetTimeScale(2.0);
    // Several rounds are needed because unit and spot are chosen at random, and the checks at the
    // end look for variety.
    for (int round = 0; round < 8; ++round) {
        const int choice = m.GetUnitChoice();
        ASSERT_TRUE(choice == 1 || choice == 2);
        engine::Node& unit = *m.SummerUnit(choice);
        EXPECT_TRUE(unit.ActiveInHierarchy());
        EXPECT_EQ(unit.position, dress.unitSpawnSpots[m.GetSpotChoice()]);
        choices.push_back(choice);
        spots.push_back(m.GetSpotChoice());
        w.Touch(unit);
        // False from the touch until a unit is back, so this flag also tells when a touch would
        // count.
        EXPECT_FALSE(m.GetInteractionCheck());
        // Interaction frames (0.5 s) and the fade (about 0.5 s): gone, opaque again.
        w.Seconds(1.1);
        EXPECT_FALSE(unit.ActiveSelf());
        EXPECT_FLOAT_EQ(unit.color.a, 1.0f);
        // Away for 15 s of real time.
        w.Seconds(14.8);
        // The unit is gone about 1 s after the touch and returns 15 s later, near 16 s. So far
        // about 15.9 s have passed; the next 0.3 s crosses that point.
        EXPECT_FALSE(m.GetInteractionCheck()) << "back too early";
        EXPECT_FALSE(m.SummerUnit(1)->ActiveSelf() || m.SummerUnit(2)->ActiveSelf());
        w.Seconds(0.3);
        EXPECT_TRUE(m.GetInteractionCheck());
        EXPECT_TRUE(m.SummerUnit(m.GetUnitChoice())->ActiveSelf());
    }
    // The returning unit takes a new random spot and may be the other one.
    EXPECT_GT(std::set<int>(spots.begin(), spots.end()).size(), 1u);
    // Both units must have appeared over the eight rounds.
    EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 2u);
}

TEST(SummerDecorations, TheShownUnitKeepsIdlingUntilTouched) {
    MapWorld w(0, MapWorld::ShopFile(1));
    MapManager& m = w.Map();
    // Choice 1 is the archer and 2 the assassin, which selects the folder to compare with.
    const std::string folder = m.GetUnitChoice() == 1 ? "SummerArcher" : "SummerAssassin";
    engine::Node& unit = *m.SummerUnit(m.GetUnitChoice());
    std::set<const engine::Frame*> seen;
    // Two seconds are stepped one frame at a time, so each picture of the idle loop is seen at
    // least once.
    for (int i = 0; i < 120; ++i) {
        w.Seconds(1.0 / 60);
        seen.insert(unit.frame);
    }
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(seen.count(w.Picture("Map/Summer/Gimmick/" + folder + "/Idle", f))) << f;
}

TEST(SummerDecorations, TheFishFadesInDriftsLeftAndComesBackAtASpot) {
    MapWorld w(0, MapWorld::ShopFile(1));
    engine::Node& fish = *w.Map().Fish();
    const game::MapSkinContent dress = Dress();
    // Comparing x alone is enough, as the spots share one height and differ by a whole unit in x.
    auto atSpot = [&](float x) {
        for (const engine::Vec2& s : dress.fishSpawnSpots)
            if (std::abs(s.x - x) < 1e-4f) return true;
        return false;
    };
    // Started at once: fade in (10 steps of 0.05 s).
    ASSERT_TRUE(fish.ActiveSelf());
    // Still a spot's exact x after the constructor's frames, because the drift begins only after
    // the fade-in.
    const float startX = fish.position.x;
    EXPECT_TRUE(atSpot(startX));
    w.Seconds(0.4);
    // About 0.6 s have passed since the start, more than the 0.5 s the fade takes.
    EXPECT_GT(fish.color.a, 0.5f);
    // Three passes of four frames, 0.01 to the left per frame; faded out during the last one.
    w.Seconds(0.2 + 3 * 0.4 + 3 * 0.5);
    EXPECT_FALSE(fish.ActiveSelf());
    // Three passes of four frames at 0.01 each make 0.12.
    EXPECT_NEAR(fish.position.x, startX - 0.12f, 1e-4f);
    w.Seconds(3.2);
    EXPECT_TRUE(fish.ActiveSelf());
    // The fish starts from a spot again and does not go on from where it drifted to.
    EXPECT_TRUE(atSpot(fish.position.x));
}

TEST(HalloweenDecorations, PumpkinSpiderAndCandlesAnswerTouches) {
    // Mode 4 is a trial, without which the pumpkin would be hidden.
    MapWorld w(4, MapWorld::ShopFile(2));
    MapManager& m = w.Map();
    engine::Node& pumpkin = *m.Pumpkin();
    EXPECT_EQ(pumpkin.frame, w.Picture("pumpkin/0"));
    w.Touch(pumpkin);
    EXPECT_TRUE(m.GetPumpkinFaceCheck());
    EXPECT_EQ(pumpkin.frame, w.Picture("pumpkin/1"));
    w.Touch(pumpkin);
    EXPECT_EQ(pumpkin.frame, w.Picture("pumpkin/0"));

    auto& legs = *m.Spider()->GetBehaviour<game::GimmickAnimator>();
    EXPECT_EQ(legs.Current(), "Idle");
    w.Touch(*m.Spider());
    EXPECT_EQ(legs.Current(), "Move");
    // Long enough for the move animation to end; the spider then returns to idling without another
    // touch.
    w.Seconds(0.5);
    EXPECT_EQ(legs.Current(), "Idle");

    struct Step {
        int candle;
        bool lit1, lit2;
        const char* flame;  // the touched candle's flame state just after
    };
    // Candle 1 is lit, then candle 0, then candle 1 is snuffed while 0 keeps burning, so each
    // touch affects its own candle alone.
    const Step steps[] = {{1, false, true, "On"}, {0, true, true, "On"}, {1, true, false, "Off"}};
    for (const Step& s : steps) {
        w.Touch(*m.Candle(s.candle));
        EXPECT_EQ(m.GetCandleIndex(), s.candle);
        EXPECT_EQ(m.GetCandleCheck(0), s.lit1) << s.candle;
        EXPECT_EQ(m.GetCandleCheck(1), s.lit2) << s.candle;
        // Never touched, so it has to stay unlit through all the steps.
        EXPECT_FALSE(m.GetCandleCheck(2));
        // The flame is the candle's first child and has its own animator, apart from the candle
        // body.
        auto& flame = *m.Candle(s.candle)->Children()[0]->GetBehaviour<game::GimmickAnimator>();
        EXPECT_EQ(flame.Current(), s.flame);
    }
    // A lit candle goes on burning; a snuffed one shows no flame.
    w.Seconds(0.5);
    EXPECT_EQ(m.Candle(0)->Children()[0]->GetBehaviour<game::GimmickAnimator>()->Current(), "Lit");
    EXPECT_EQ(m.Candle(1)->Children()[0]->frame, nullptr);
}

TEST(HalloweenDecorations, TheGhostCanBeTouchedOnlyWhileFullyShown) {
    // Mode 0 is enough here: unlike the pumpkin, the ghost does not need a trial.
    MapWorld w(0, MapWorld::ShopFile(2));
    MapManager& m = w.Map();
    engine::Node& ghost = *m.Ghost();
    // Appearing (five frames of 0.1 s from the start): a touch does nothing.
    ASSERT_TRUE(ghost.ActiveSelf());
    EXPECT_FALSE(m.GetGhostOnCheck());
    w.Touch(ghost);
    w.Seconds(0.4);
    // About 0.63 s after the start the 0.5 s appearance is over. Had the early touch counted, the
    // ghost would now be leaving.
    EXPECT_TRUE(m.GetGhostOnCheck());
    EXPECT_TRUE(ghost.ActiveSelf());
    // Disappearing after 10 s shown: a touch does nothing; the ghost is back 15 s after it went.
    w.Seconds(10.1);
    // Roughly 10.7 s in: the 10 s of being shown ended at 10.5 s, and the three vanishing frames
    // are still playing.
    EXPECT_FALSE(m.GetGhostOnCheck());
    w.Touch(ghost);
    w.Seconds(0.6);
    EXPECT_FALSE(ghost.ActiveSelf());
    w.Seconds(14.0);
    // About 25.4 s since the start. The ghost went at about 10.8 s, so its 15 s are not yet over.
    EXPECT_FALSE(ghost.ActiveSelf());
    w.WaitForGhost();
    // Fully shown: the touch plays it off, and it comes back 15 s later.
    w.Touch(ghost);
    EXPECT_FALSE(m.GetGhostOnCheck());
    // Covers the three vanishing frames of 0.1 s each.
    w.Seconds(0.4);
    EXPECT_FALSE(ghost.ActiveSelf());
    w.Seconds(14.5);
    // Just under 15 s since the touch; the further second below takes it past the return.
    EXPECT_FALSE(ghost.ActiveSelf());
    w.Seconds(1.0);
    EXPECT_TRUE(ghost.ActiveSelf());
    // Binding a reference to a member of the temporary dress keeps the whole dress alive to the
    // end of the test.
    const engine::Rect& box = Dress().ghostSpawnRange;
    EXPECT_TRUE(box.Contains(ghost.position));
}

TEST(HalloweenDecorations, APressOnTheInterfaceIsNotATouchOfTheBoard) {
    // A trial mode with the halloween look, so the pumpkin is active and would turn if the press
    // reached it.
    MapWorld w(3, MapWorld::ShopFile(2));
    engine::Node& cover = w.Scene().CreateNode("Cover", nullptr, engine::Space::Canvas);
    cover.size = {1920, 1080};
    // Centred on a 1920 by 1080 area, the cover spans it from corner to corner and lies over the
    // pumpkin.
    cover.position = {960, 540};
    // Makes the cover take the press, which is what keeps it from the board.
    cover.raycastTarget = true;
    w.Touch(*w.Map().Pumpkin());
    EXPECT_FALSE(w.Map().GetPumpkinFaceCheck());
}

}  // namespace
