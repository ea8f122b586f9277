#pragma once

#include "engine/Random.h"
#include "game/poker/RandomSource.h"

namespace game {

// The card rules drawing from the engine's seeded game generator, so one --seed repeats a game.
class EngineRandomSource final : public RandomSource {
public:
    explicit EngineRandomSource(engine::Random& random) : random(random) {}
    int Range(int minInclusive, int maxExclusive) override { return random.Range(minInclusive, maxExclusive); }

private:
    engine::Random& random;
};

}  // namespace game
