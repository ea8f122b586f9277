#pragma once

#include <cstdint>

namespace game {

// What a unit's target search needs to know to pass over looks that cannot find anything: a count
// of the changes that may have made an enemy of the list a target (a new entry, health given back
// to one that had none), and a bound on how far any enemy of the list can have walked since a
// moment (the sum over frames of the longest step any enemy made in each).
class EnemyReach {
public:
    // Something may have become a target: every search looks again.
    void Changed() { ++changes; }
    uint64_t Changes() const { return changes; }
    // An enemy that moves with a parent moves without steps of its own: the bound no longer holds.
    void Untrack() { tracked = false; }
    bool Tracked() const { return tracked; }

    // An enemy moved by `step` (|dx| + |dy|) in frame `frame`.
    void Moved(uint64_t frame, double step) {
        if (frame != frameNow) {
            past += frameLongest;
            frameLongest = 0.0;
            frameNow = frame;
        }
        if (step > frameLongest) frameLongest = step;
    }
    // A mark to measure from: no enemy has moved farther than Travel() minus a mark taken earlier.
    double Mark() const { return past; }
    double Travel() const { return past + frameLongest; }

private:
    uint64_t changes = 0;
    bool tracked = true;
    uint64_t frameNow = ~uint64_t{0};
    double past = 0.0;
    double frameLongest = 0.0;
};

}  // namespace game
