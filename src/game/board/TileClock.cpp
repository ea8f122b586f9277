#include "game/board/TileClock.h"

#include <algorithm>
#include <limits>
#include <utility>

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
constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
}  // namespace

void TileClock::ParkIdle(Tile* tile, double due) {
    Group g;
    g.pass = Pass::Idle;
    g.due = due;
    g.tiles.push_back(tile);
    if (stepping) {
        parkedWhileStepping.push_back(std::move(g));
        return;
    }
    Wait(std::move(g));
    if (!running || wakeAt > due - kEarly) Restart();  // the running routine would wake too late
}

void TileClock::ParkLight(Tile* tile, size_t length, double due) {
    Group g;
    g.pass = Pass::Light;
    g.due = due;
    g.length = length;
    g.tiles.push_back(tile);
    if (stepping) {
        parkedWhileStepping.push_back(std::move(g));
        return;
    }
    if (length == 0) {
        BeginNext(std::move(g), host.GetTime().frameCount);
        if (!running || wakeAt > kNextFrame) Restart();
    } else {
        Wait(std::move(g));
        if (!running || wakeAt > due - kEarly) Restart();
    }
}

size_t TileClock::Holding(Pass pass) const {
    size_t n = 0;
    auto count = [&](const auto& list) {
        for (const Group& g : list)
            if (g.pass == pass) n += g.tiles.size();
    };
    count(waiting);
    count(next);
    count(parkedWhileStepping);
    return n;
}

void TileClock::Wait(Group&& g) {
    g.since = 0;
    // Waits end in the order they began, so a new one almost always goes last.
    auto at = waiting.end();
    while (at != waiting.begin() && std::prev(at)->due > g.due) --at;
    for (auto same = at; same != waiting.begin() && std::prev(same)->due == g.due; --same)
        if (std::prev(same)->SameAs(g)) {
            std::vector<Tile*>& tiles = std::prev(same)->tiles;
            tiles.insert(tiles.end(), g.tiles.begin(), g.tiles.end());
            return;
        }
    waiting.insert(at, std::move(g));
}

void TileClock::BeginNext(Group&& g, uint64_t frame) {
    g.since = frame;
    for (Group& n : next)
        if (n.SameAs(g)) {
            n.tiles.insert(n.tiles.end(), g.tiles.begin(), g.tiles.end());
            return;
        }
    next.push_back(std::move(g));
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
        if (!next.empty()) {
            wakeAt = kNextFrame;
            co_await engine::NextFrame();
        } else {
            wakeAt = waiting.front().due - kEarly;
            co_await engine::WaitGame(wakeAt - scene.RoutineGameClock());
        }
        Step(scene.RoutineGameClock(), host.GetTime().frameCount);
    }
}

void TileClock::Begin(Group& g, double clock, std::vector<Group>& lengths) {
    g.step = 0;
    g.due = clock + kTileFrameStep;
    if (g.pass == Pass::Idle) {
        std::erase_if(g.tiles, [](Tile* t) { return !t->IdlePass(); });
        return;
    }
    std::erase_if(g.tiles, [&](Tile* t) {
        if (!t->LightPass()) return true;
        const size_t length = t->TileLight().size();
        if (length == g.length) return false;
        Group other;  // a light of another length since the last pass
        other.pass = Pass::Light;
        other.due = g.due;
        other.length = length;
        other.tiles.push_back(t);
        lengths.push_back(std::move(other));
        return true;
    });
}

void TileClock::Step(double clock, uint64_t frame) {
    stepping = true;
    // Passes that begin now (not those that became due during this frame).
    scratch.clear();
    std::erase_if(next, [&](Group& g) {
        if (g.since == frame) return false;
        scratch.push_back(std::move(g));
        return true;
    });
    split.clear();
    for (Group& g : scratch) Begin(g, clock, split);
    for (Group& g : split) scratch.push_back(std::move(g));
    for (Group& g : scratch) {
        if (g.tiles.empty()) continue;
        if (g.pass == Pass::Light && g.length == 0)
            BeginNext(std::move(g), frame);  // the idle picture again next frame
        else
            Wait(std::move(g));
    }
    // Waits that are over, as each tile's own wait would be here (those just begun are not).
    scratch.clear();
    while (!waiting.empty() && !(clock + engine::kTimeEpsilon < waiting.front().due)) {
        scratch.push_back(std::move(waiting.front()));
        waiting.pop_front();
    }
    for (Group& g : scratch) {
        if (g.pass == Pass::Light && ++g.step < g.length) {
            std::erase_if(g.tiles, [&](Tile* t) { return !t->LightStep(g.step); });
            g.due = clock + kTileFrameStep;
            if (!g.tiles.empty()) Wait(std::move(g));
            continue;
        }
        if (g.pass == Pass::Light)
            for (Tile* t : g.tiles) t->LightEnd();
        BeginNext(std::move(g), frame);
    }
    stepping = false;
    for (Group& p : parkedWhileStepping) {
        if (p.pass == Pass::Light && p.length == 0)
            BeginNext(std::move(p), frame);
        else
            Wait(std::move(p));
    }
    parkedWhileStepping.clear();
}

}  // namespace game
