#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Routine.h"

namespace engine {
class Behaviour;
}

namespace game {

class Tile;

// The game time each frame of a tile's passes is held (its idle picture, a selection or summon
// frame, a frame of its suit light).
inline constexpr double kTileFrameStep = 0.1;

// The two endless passes of a board's tiles, run for all of them by one routine of the board, which
// stands right after its tiles in creation order and so steps where they would. A free tile's pass
// shows its idle picture and waits kTileFrameStep of game time; a built tile's pass (after its
// summon) shows each frame of its suit light for kTileFrameStep; the next pass begins a frame
// later. Tiles at the same point of the same pass share every later step, so they are kept
// together. A free tile that is selected or built meanwhile leaves at its next pass and plays that
// pass in its own routine; a blocked one just leaves.
class TileClock {
public:
    enum class Pass { Idle, Light };

    explicit TileClock(engine::Behaviour& host) : host(host) {}
    TileClock(const TileClock&) = delete;
    TileClock& operator=(const TileClock&) = delete;

    // The tile has begun an idle pass (and shown its idle picture); its wait ends once the routine
    // clock reaches `due`.
    void ParkIdle(Tile* tile, double due);
    // The tile has begun a light pass of `length` frames and shown the first; its wait ends at
    // `due`. A pass without frames (the idle picture) begins again next frame.
    void ParkLight(Tile* tile, size_t length, double due);
    // How many tiles the clock holds in passes of that kind.
    size_t Holding(Pass pass) const;

private:
    using GroupId = uint32_t;  // a place in `groups`, kept while the group lives
    struct Group {
        Pass pass = Pass::Idle;
        double due = 0.0;    // when the wait of the frame shown ends
        size_t step = 0;     // the light's frame shown
        size_t length = 0;   // the light's frames in this pass
        uint64_t since = 0;  // a pass about to begin: begins with a step after this frame
        std::vector<Tile*> tiles;
        bool SameAs(const Group& o) const {
            return pass == o.pass && due == o.due && step == o.step && length == o.length && since == o.since;
        }
    };
    engine::Routine Run();
    void Step(double clock, uint64_t frame);
    // A new pass of the group begins: what each tile's own routine did at the head of its loop.
    // Tiles whose light changed length move to groups of their own, listed in `moved`.
    void Begin(GroupId id, double clock);
    GroupId NewGroup(Pass pass, double due, size_t length, Tile* tile);
    // Into the waits (kept in order of their ends) or the passes about to begin, with a group at
    // the same point if there is one.
    void Wait(GroupId id);
    void BeginNext(GroupId id, uint64_t frame);
    // Where a group goes once it is placed (not while the clock steps).
    void Place(GroupId id, uint64_t frame);
    // Hands the group's tiles to `into` and frees it.
    void MergeInto(GroupId id, GroupId into);
    void Restart();

    engine::Behaviour& host;
    std::vector<Group> groups;  // live and free ones
    std::vector<GroupId> freeGroups;
    std::deque<GroupId> waiting;  // by when their waits end
    std::vector<GroupId> next;    // their next pass begins with a step after their frame
    std::vector<GroupId> beginning, over, moved;
    struct Parked {
        Tile* tile;
        Pass pass;
        size_t length;
        double due;
    };
    std::vector<Parked> parkedWhileStepping;  // placed once the step is over
    double wakeAt = 0.0;                      // the routine clock the running routine wakes at or before
    bool running = false;
    bool stepping = false;
};

}  // namespace game
