#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

// The generator's own random source (SplitMix64), so every picture and sound is the same on
// every machine and every run. Seed it from the thing being drawn, never from the clock.
class Prng {
public:
    explicit Prng(uint64_t seed) : state(seed) {}
    // Seeded from a name, e.g. the resource path, so adding a sequence never shifts another.
    explicit Prng(std::string_view name, uint64_t salt = 0) : state(Hash(name) ^ (salt * 0x9E3779B97F4A7C15ull)) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi].
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool Chance(double p) { return Unit() < p; }

    static uint64_t Hash(std::string_view s) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return h;
    }

private:
    uint64_t state;
};

}  // namespace assetgen
