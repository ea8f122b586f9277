/*
 * Steps groups of tiles through their idle and light passes from a single routine. ParkIdle and
 * ParkLight wrap a tile in a group; Run sleeps until the earliest wait ends, or one frame if a
 * pass is about to begin, and Step then moves groups between `waiting`, sorted by due, and `next`.
 * Groups found at the same point are merged and their slots reused. Tiles are called back during a
 * step and may park again, so such calls are queued until the step is over.
 */
#include "game/board/TileClock.h"

#include <algorithm>
#include <limits>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/board/Tile.h"

namespace game {

namespace {
constexpr const char* kRoutineName = "TileClock";
// The routine wakes this much before a wait ends and then asks the tiles' own rule, so rounding in
// the wait's length can never make it late.
constexpr double kEarly = 1e-6;
// Lower than any due time, so a routine already waking next frame is not restarted for a new wait.
constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
}  // namespace

// Ids are indexes and survive growth of `groups`, but a Group reference may not, so hold none
// across this call.
TileClock::GroupId TileClock::NewGroup(Pass pass, double due, size_t length, Tile* tile) {
    GroupId id;
    if (freeGroups.empty()) {
        id = static_cast<GroupId>(groups.size());
        groups.emplace_back();
    } else {
        id = freeGroups.back();
        freeGroups.pop_back();
    }
    Group& g = groups[id];
    g.pass = pass;
    g.due = due;
    g.step = 0;
    g.length = length;
    g.since = 0;
    g.tiles.clear();
    g.tiles.push_back(tile);
    return id;
}

void TileClock::ParkIdle(Tile* tile, double due) {
    if (stepping) {
        parkedWhileStepping.push_back({tile, Pass::Idle, 0, due});
        return;
    }
    // Placed before the restart, since Run works out its wake time from the lists.
    Place(NewGroup(Pass::Idle, due, 0, tile), host.GetTime().frameCount);
    if (!running || wakeAt > due - kEarly) Restart();  // the running routine would wake too late
}

void TileClock::ParkLight(Tile* tile, size_t length, double due) {
    if (stepping) {
        parkedWhileStepping.push_back({tile, Pass::Light, length, due});
        return;
    }
    Place(NewGroup(Pass::Light, due, length, tile), host.GetTime().frameCount);
    if (!running || wakeAt > (length == 0 ? kNextFrame : due - kEarly)) Restart();
}

size_t TileClock::Holding(Pass pass) const {
    size_t n = 0;
    auto count = [&](const auto& ids) {
        for (GroupId id : ids)
            if (groups[id].pass == pass) n += groups[id].tiles.size();
    };
    count(waiting);
    count(next);
    for (const Parked& p : parkedWhileStepping) n += p.pass == pass ? 1 : 0;
    return n;
}

// The freed slot keeps its old tiles until NewGroup clears it; Holding walks the lists, not
// `groups`, and so does not count them twice.
void TileClock::MergeInto(GroupId id, GroupId into) {
    std::vector<Tile*>& to = groups[into].tiles;
    const std::vector<Tile*>& from = groups[id].tiles;
    to.insert(to.end(), from.begin(), from.end());
    freeGroups.push_back(id);
}

void TileClock::Place(GroupId id, uint64_t frame) {
    if (groups[id].tiles.empty())
        freeGroups.push_back(id);
    else if (groups[id].pass == Pass::Light && groups[id].length == 0)
        BeginNext(id, frame);  // the idle picture again next frame
    else
        Wait(id);
}

void TileClock::Wait(GroupId id) {
    Group& g = groups[id];
    // Cleared so that an old frame number cannot keep equal waits from merging.
    g.since = 0;
    // Waits end in the order they began, so a new one almost always goes last.
    if (waiting.empty() || groups[waiting.back()].due < g.due) {
        waiting.push_back(id);
        return;
    }
    // With dues 1.0, 1.1, 1.2 and a new 1.1, `at` stops before 1.2; the scan back then covers only
    // entries due at 1.1, and without a match the group goes in after them.
    auto at = waiting.end();
    while (at != waiting.begin() && groups[*std::prev(at)].due > g.due) --at;
    for (auto same = at; same != waiting.begin() && groups[*std::prev(same)].due == g.due; --same)
        if (groups[*std::prev(same)].SameAs(g)) {
            MergeInto(id, *std::prev(same));
            return;
        }
    waiting.insert(at, id);
}

void TileClock::BeginNext(GroupId id, uint64_t frame) {
    groups[id].since = frame;
    for (GroupId n : next)
        if (groups[n].SameAs(groups[id])) {
            MergeInto(id, n);
            return;
        }
    next.push_back(id);
}

void TileClock::Restart() {
    if (running) host.StopRoutine(kRoutineName);
    running = true;
    host.StartRoutine(kRoutineName, Run());
}

engine::Routine TileClock::Run() {
    const engine::Scene& scene = host.GetScene();
    for (;;) {
        if (next.empty() && waiting.empty()) {
            running = false;
            co_return;
        }
        // Waking next frame serves the timed waits too, as Step checks both lists.
        if (!next.empty()) {
            wakeAt = kNextFrame;
            co_await engine::NextFrame();
        } else {
            wakeAt = groups[waiting.front()].due - kEarly;
            co_await engine::WaitGame(wakeAt - scene.RoutineGameClock());
        }
        Step(scene.RoutineGameClock(), host.GetTime().frameCount);
    }
}

void TileClock::Begin(GroupId id, double clock) {
    Group& g = groups[id];
    g.step = 0;
    g.due = clock + kTileFrameStep;
    if (g.pass == Pass::Idle) {
        std::erase_if(g.tiles, [](Tile* t) { return !t->IdlePass(); });
        return;
    }
    // Copied because NewGroup below may reallocate `groups` and leave g dangling.
    const double due = g.due;
    const size_t length = g.length;
    std::vector<Tile*> changed;
    std::erase_if(g.tiles, [&](Tile* t) {
        if (!t->LightPass()) return true;
        if (t->TileLight().size() == length) return false;
        changed.push_back(t);  // a light of another length since the last pass
        return true;
    });
    for (Tile* t : changed) moved.push_back(NewGroup(Pass::Light, due, t->TileLight().size(), t));
}

void TileClock::Step(double clock, uint64_t frame) {
    stepping = true;
    // Passes that begin now (not those that became due during this frame).
    beginning.clear();
    std::erase_if(next, [&](GroupId id) {
        // Queued in this very frame, so its pass has to wait for a later one.
        if (groups[id].since == frame) return false;
        beginning.push_back(id);
        return true;
    });
    moved.clear();
    for (GroupId id : beginning) Begin(id, clock);
    // Waits that are over, as each tile's own wait would be here (those just begun are not).
    over.clear();
    while (!waiting.empty() && !(clock + engine::kTimeEpsilon < groups[waiting.front()].due)) {
        over.push_back(waiting.front());
        waiting.pop_front();
    }
    for (GroupId id : beginning) Place(id, frame);
    for (GroupId id : moved) Place(id, frame);
    for (GroupId id : over) {
        Group& g = groups[id];
        // A light of 3 frames shows frame 0 in Begin, then 1 and 2 here; the next end makes step 3
        // and finishes the pass.
        if (g.pass == Pass::Light && ++g.step < g.length) {
            std::erase_if(g.tiles, [&](Tile* t) { return !t->LightStep(g.step); });
            // Counted from this step's clock, not the old due: a wait due at 1.1 but ended at 1.13
            // is followed by one due at 1.23.
            g.due = clock + kTileFrameStep;
            Place(id, frame);
            continue;
        }
        if (g.pass == Pass::Light)
            for (Tile* t : g.tiles) t->LightEnd();
        if (g.tiles.empty())
            freeGroups.push_back(id);
        else
            BeginNext(id, frame);
    }
    stepping = false;
    // No restart is needed: Run takes its next wake time from the lists after this returns.
    for (const Parked& p : parkedWhileStepping) Place(NewGroup(p.pass, p.due, p.length, p.tile), frame);
    parkedWhileStepping.clear();
}

}  // namespace game
