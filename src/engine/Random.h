#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace engine {

// A seeded generator. The game keeps two: one for every rule that draws, one for decoration.
class Random {
public:
    explicit Random(uint64_t seed = 0) : gen(seed) {}
    void Seed(uint64_t seed) { gen.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen;
};

// Bytes from the operating system's secure source; for secrets and user codes only.
void SecureRandomBytes(std::span<uint8_t> out);

}  // namespace engine
