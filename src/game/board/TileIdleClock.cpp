#include "game/board/TileIdleClock.h"

#include <algorithm>
#include <limits>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "game/board/Tile.h"

namespace game {

namespace {
constexpr const char* kRoutineName = "TileIdleClock";
// The routine wakes this much before a group's wait ends and then asks the tiles' own rule, so
// rounding in the wait's length can never make it late.
constexpr double kEarly = 1e-6;
constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
}  // namespace

void TileIdleClock::Park(Tile* tile, double due) {
    if (stepping) {
        parkedWhileStepping.emplace_back(tile, due);
        return;
    }
    Join(tile, due);
    if (!running)
        Restart();
    else if (wakeAt > due - kEarly)
        Restart();  // the running routine would wake too late for this tile
}

size_t TileIdleClock::Parked() const {
    size_t n = 0;
    for (const Group& g : groups) n += g.tiles.size();
    return n;
}

void TileIdleClock::Join(Tile* tile, double due) {
    for (Group& g : groups)
        if (!g.passNext && g.due == due) {
            g.tiles.push_back(tile);
            return;
        }
    groups.push_back({due, false, {tile}});
}

void TileIdleClock::Restart() {
    if (running) host.StopRoutine(kRoutineName);
    running = true;
    host.StartRoutine(kRoutineName, Run());
}

engine::Routine TileIdleClock::Run() {
    const engine::Scene& scene = host.GetScene();
    for (;;) {
        if (groups.empty()) {
            running = false;
            co_return;
        }
        bool passNext = false;
        double due = std::numeric_limits<double>::infinity();
        for (const Group& g : groups) {
            passNext = passNext || g.passNext;
            due = std::min(due, g.due);
        }
        if (passNext) {
            wakeAt = kNextFrame;
            co_await engine::NextFrame();
        } else {
            wakeAt = due - kEarly;
            co_await engine::WaitGame(wakeAt - scene.RoutineGameClock());
        }
        Step(scene.RoutineGameClock());
    }
}

void TileIdleClock::Step(double clock) {
    stepping = true;
    for (Group& g : groups) {
        if (g.passNext) {
            g.passNext = false;
            g.due = clock + kTileFrameStep;
            std::erase_if(g.tiles, [](Tile* t) { return !t->IdlePass(); });
        } else if (!(clock + engine::kTimeEpsilon < g.due)) {
            g.passNext = true;  // as a tile's own wait would end here
        }
    }
    stepping = false;
    std::erase_if(groups, [](const Group& g) { return g.tiles.empty(); });
    // Groups whose passes fell on the same frame go on together.
    for (size_t i = 0; i < groups.size(); ++i)
        for (size_t j = groups.size() - 1; j > i; --j)
            if (groups[j].passNext == groups[i].passNext && groups[j].due == groups[i].due) {
                groups[i].tiles.insert(groups[i].tiles.end(), groups[j].tiles.begin(), groups[j].tiles.end());
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
            }
    for (const auto& [tile, due] : parkedWhileStepping) Join(tile, due);
    parkedWhileStepping.clear();
}

}  // namespace game
