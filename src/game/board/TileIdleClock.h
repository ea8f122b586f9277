#pragma once

#include <cstddef>
#include <vector>

#include "engine/Routine.h"

namespace engine {
class Behaviour;
}

namespace game {

class Tile;

// The game time a tile's idle picture is held before its next pass (and each frame of its other
// passes).
inline constexpr double kTileFrameStep = 0.1;

// One clock for the idle passes of a board's free tiles, run as one routine of the board, which
// stands right after its tiles in creation order and so steps where they would. A free tile's
// pass shows its idle picture, waits kTileFrameStep of game time, and the next pass begins a frame
// later; tiles whose waits end at the same game time share every later pass while they stay free,
// so they are kept together. A tile that is selected or built meanwhile leaves at its next pass
// and plays that pass in its own routine; a blocked one just leaves.
class TileIdleClock {
public:
    explicit TileIdleClock(engine::Behaviour& host) : host(host) {}
    TileIdleClock(const TileIdleClock&) = delete;
    TileIdleClock& operator=(const TileIdleClock&) = delete;

    // The tile has shown its idle picture; its wait ends once the routine clock reaches `due`.
    void Park(Tile* tile, double due);
    // How many tiles wait for their next idle pass.
    size_t Parked() const;

private:
    struct Group {
        double due = 0.0;       // when the group's wait ends
        bool passNext = false;  // the wait has ended: the next pass begins with the next step
        std::vector<Tile*> tiles;
    };
    engine::Routine Run();
    void Step(double clock);
    void Join(Tile* tile, double due);
    void Restart();

    engine::Behaviour& host;
    std::vector<Group> groups;
    std::vector<std::pair<Tile*, double>> parkedWhileStepping;
    double wakeAt = 0.0;  // the routine clock the running routine wakes at (or before)
    bool running = false;
    bool stepping = false;
};

}  // namespace game
