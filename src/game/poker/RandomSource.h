#pragma once

namespace game {

// Where the card rules take their random numbers from. The game passes its seeded generator,
// tests pass a scripted one.
struct RandomSource {
    // Uniform integer in [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual ~RandomSource() = default;
};

}  // namespace game
