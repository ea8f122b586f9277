/*
 * Builds two small boards from one script of events, gives only one of them a TileManager, and
 * steps both a frame at a time, comparing pictures and summon states after each step. Actors
 * created before the tiles and after the manager replay the script, so an event can fall on either
 * side of the tiles' own routines within a frame. Each board has its own engine and time, so both
 * must be stepped equally often. A last test counts the tiles that the clock holds in its idle and
 * light passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/Tile.h"
#include "game/board/TileClock.h"
#include "game/board/TileManager.h"

// The board's clock must show every tile the same picture on every frame as tiles that play their
// idle and light passes in routines of their own, whatever happens to the tiles and whenever.
namespace {

enum class Act { Select, Deselect, Build, Ban, Speed };
// Where in the frame an event happens: in an update before the routines, or in a routine of a
// behaviour made before the tiles or after the board.
enum class When { Update, RoutineBefore, RoutineAfter };
struct Event {
    // Compared with the engine's frame count, where 1 is the first frame run.
    uint64_t frame;
    // Looked up before the kind of event is considered, so a Speed event also needs a valid index
    // and simply names tile 0.
    int tile;
    Act act;
    // The light number for Build and the time scale for Speed; the other acts ignore it.
    int value = 0;
    When when = When::Update;
};

constexpr int kTiles = 5;

// One class serves both places in the frame. It keeps pointers to the board's lists instead of
// copies, because the first Actor is created while the list of tiles is still empty.
struct Actor : engine::Behaviour {
    std::vector<Event>* events = nullptr;
    bool before = false;
    std::vector<game::Tile*>* tiles = nullptr;

    Actor(std::vector<Event>* e, bool b, std::vector<game::Tile*>* t) : events(e), before(b), tiles(t) {}
    void Start() override { StartRoutine("act", Acting()); }
    void Update() override {
        // Only the Actor made before the tiles handles update events; if both did, each such event
        // would happen twice.
        if (before) Do(When::Update);
    }
    engine::Routine Acting() {
        for (;;) {
            // The wait comes first, so nothing is done at the moment the routine is started, only
            // when the engine resumes it.
            co_await engine::NextFrame();
            Do(before ? When::RoutineBefore : When::RoutineAfter);
        }
    }
    void Do(When when) {
        engine::Engine& e = GetEngine();
        for (const Event& ev : *events) {
            // The whole script is scanned each time, so its events need not be sorted by frame.
            // Events for the same frame and place are carried out in script order.
            if (ev.frame != e.time.frameCount || ev.when != when) continue;
            game::Tile& t = *(*tiles)[static_cast<size_t>(ev.tile)];
            switch (ev.act) {
                case Act::Select:
                    t.OnSelect();
                    break;
                case Act::Deselect:
                    t.OffSelect();
                    break;
                case Act::Build:
                    t.SetTileLight(ev.value);
                    break;
                case Act::Ban:
                    t.SetBanTile(e.resources.First("tile/ban0"));
                    break;
                case Act::Speed:
                    // A scale of 0 pauses the board while frames keep being counted, which is how
                    // a later event can end the pause.
                    e.time.timeScale = ev.value;
                    break;
            }
        }
    }
};

struct Board {
    // The resources stand before the engine that is given them, so they are destroyed after it.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    std::vector<Event> events;
    std::vector<game::Tile*> tiles;
    game::TileManager* manager = nullptr;

    // The scene builder captures this board and the Actors keep the addresses of its lists, so a
    // Board must stay where it was constructed.
    Board(bool withClock, std::vector<Event> script) : events(std::move(script)) {
        int x = 0;
        auto add = [&](const std::string& path, int frames) {
            std::vector<engine::Frame> list;
            // The x position is a running number over all sequences, so it identifies a picture
            // uniquely: the idle frames get 0 to 3, the summon frames 4 to 6, the ban pictures 7
            // to 9 and the first light 10 and 11.
            for (int i = 0; i < frames; ++i) list.push_back(engine::Frame{0, x++, 0, 10, 10});
            resources.AddSequence(path, std::move(list));
        };
        add("unit/Select", 4);
        add("unit_summon", 3);
        for (int m = 0; m < 3; ++m) add("tile/ban" + std::to_string(m), 1);
        for (const char* light :
             {"tile/spade_tile_light", "tile/diamond_tile_light", "tile/heart_tile_light", "tile/clover_tile_light"})
            add(light, 2);
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene("board", [this, withClock](engine::Scene& s) {
            // The order of creation matters: the first Actor comes before the tiles, the manager
            // is added once the tiles exist, and the second Actor comes last. Moving any of them
            // changes which side of the tiles an event falls on.
            s.CreateNode("Before").AddBehaviour<Actor>(&events, true, &tiles);
            engine::Node& root = s.CreateNode("TileManager");
            for (int i = 0; i < kTiles; ++i) {
                engine::Node& n = s.CreateNode("Tile" + std::to_string(i), &root);
                n.frame = resources.First("unit/Select");
                tiles.push_back(&n.AddBehaviour<game::Tile>());
            }
            if (withClock) manager = &root.AddBehaviour<game::TileManager>();
            s.CreateNode("After").AddBehaviour<Actor>(&events, false, &tiles);
        });
        engine->LoadScene("board");
    }
    // Each tile's picture by its place in the made-up atlas (-1 for none).
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const game::Tile* t : tiles) shown.push_back(t->GetNode().frame ? t->GetNode().frame->x : -1);
        return shown;
    }
};

// Each tile selected on a different frame of the idle pass, at each place in the frame.
std::vector<Event> SelectEachPhase(When when, int selectAt, int deselectAt) {
    std::vector<Event> script;
    for (int t = 0; t < kTiles; ++t) {
        // With selectAt 20 and deselectAt 45, tiles 0 to 4 are selected on frames 20 to 24 and
        // freed on frames 45, 48, 51, 54 and 57. The different spacing varies how long each stays
        // selected.
        script.push_back({static_cast<uint64_t>(selectAt + t), t, Act::Select, 0, when});
        script.push_back({static_cast<uint64_t>(deselectAt + 3 * t), t, Act::Deselect, 0, when});
    }
    return script;
}

struct Case {
    const char* name;
    std::vector<Event> script;
};

TEST(TileClock, TilesShowTheSamePicturesEveryFrameAsWithRoutinesOfTheirOwn) {
    // Build values 1 to 4 give a tile one of the four lights. The values 0 and 5 lie just outside
    // and build it without one.
    const Case cases[] = {
        {"free tiles through double speed and a pause",
         {{10, 0, Act::Speed, 2}, {40, 0, Act::Speed, 0}, {70, 0, Act::Speed, 1}, {95, 0, Act::Speed, 2}}},
        {"selected and freed in updates", SelectEachPhase(When::Update, 20, 45)},
        {"selected and freed by a routine made before the tiles", SelectEachPhase(When::RoutineBefore, 21, 50)},
        {"selected and freed by a routine made after the board", SelectEachPhase(When::RoutineAfter, 22, 47)},
        {"freed again while paused",
         {{20, 1, Act::Select}, {30, 0, Act::Speed, 0}, {34, 1, Act::Deselect}, {60, 0, Act::Speed, 1}}},
        {"built, blocked and selected on the first frame",
         {{1, 0, Act::Ban},
          {1, 1, Act::Select},
          {1, 2, Act::Build, 2},
          {13, 3, Act::Build, 4, When::RoutineBefore},
          {17, 4, Act::Ban, 0, When::RoutineAfter},
          {26, 1, Act::Deselect},
          {29, 1, Act::Ban}}},
        {"built while selected, blocked while waiting",
         {{8, 2, Act::Select},
          {19, 2, Act::Build, 1, When::RoutineAfter},
          {23, 3, Act::Ban, 0, When::RoutineBefore},
          {31, 4, Act::Build, 3},
          {31, 0, Act::Speed, 2}}},
        {"built one after another, lights through double speed and a pause",
         {{3, 0, Act::Build, 1},
          {5, 1, Act::Build, 2, When::RoutineBefore},
          {9, 2, Act::Build, 3, When::RoutineAfter},
          {12, 3, Act::Build, 4},
          {16, 4, Act::Build, 1},
          {70, 0, Act::Speed, 2},
          {110, 0, Act::Speed, 0},
          {130, 0, Act::Speed, 1}}},
        {"a lit tile given another light at each step of its pass",
         {{2, 0, Act::Build, 1},
          {2, 1, Act::Build, 2},
          {60, 0, Act::Build, 3},
          {61, 1, Act::Build, 4, When::RoutineBefore},
          {66, 0, Act::Build, 2, When::RoutineAfter},
          {73, 1, Act::Build, 1},
          {79, 0, Act::Build, 4}}},
        {"built without a light, then lit",
         {{4, 0, Act::Build, 0},
          {4, 1, Act::Build, 5},
          {50, 0, Act::Build, 2, When::RoutineAfter},
          {57, 1, Act::Build, 3, When::RoutineBefore},
          {90, 2, Act::Build, 0}}},
    };
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        Board own(false, c.script), clocked(true, c.script);
        // Without this check a board lacking its clock would be compared with another just like
        // it, and the test would pass without testing anything.
        ASSERT_NE(clocked.manager, nullptr);
        // The latest scripted event is on frame 130, so 240 frames leave time for the passes to
        // settle and drift to show.
        for (int f = 0; f < 240; ++f) {
            own.engine->RunFrame();
            clocked.engine->RunFrame();
            // Asserting stops at the first frame where the boards part, which is the useful one,
            // since later differences may only follow from it.
            ASSERT_EQ(clocked.Shown(), own.Shown()) << c.name << ", frame " << f + 1;
            for (int t = 0; t < kTiles; ++t)
                ASSERT_EQ(clocked.tiles[t]->IsSummon(), own.tiles[t]->IsSummon()) << c.name << ", frame " << f + 1;
        }
    }
    engine::Log::SetQuiet(false);
}

TEST(TileClock, FreeAndLitTilesPassWithTheClockAndOthersInTheirOwnRoutines) {
    using Pass = game::TileClock::Pass;
    // Tile 1 is built, tile 0 blocked and tile 2 selected, so tiles 3 and 4 are the two that stay
    // in the idle pass.
    Board b(true, {{1, 1, Act::Build, 1}, {3, 0, Act::Ban}, {5, 2, Act::Select}});
    const game::TileClock& clock = b.manager->Clock();
    b.engine->RunFrame();
    // The tile built on this very frame is still counted, because a tile leaves when its next pass
    // comes round and not at the moment of the event.
    EXPECT_EQ(clock.Holding(Pass::Idle), 5u);
    // The built, the blocked and the selected tile leave at their next pass; the built one comes
    // back with its light once its summon has played.
    for (int f = 0; f < 30; ++f) b.engine->RunFrame();
    EXPECT_EQ(clock.Holding(Pass::Idle), 2u);
    // After 31 frames the built tile is in neither pass, as its summon is still playing in its own
    // routine. By frame 91 it has joined the light pass.
    EXPECT_EQ(clock.Holding(Pass::Light), 0u);
    for (int f = 0; f < 60; ++f) b.engine->RunFrame();
    EXPECT_EQ(clock.Holding(Pass::Light), 1u);
}

}  // namespace
