/*
 * Draws repeatable numbers from the seeded generator, and separately fills buffers from the
 * operating system's random source.
 */
#include "engine/Random.h"

#include <sys/random.h>

#include <stdexcept>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes nothing from the generator, so later draws do not shift.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unbiased: rejection sampling on the 64-bit output.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // A multiple of span. For span 10 the remainder is 5, so the top six values are redrawn and
    // each digit stays equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = gen();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Keeps 53 bits, which a double holds exactly; dividing by the largest such value lets unit
    // reach 1.
    double unit = static_cast<double>(gen() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

void SecureRandomBytes(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        // May return fewer bytes than asked, so the loop continues from done.
        ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) throw std::runtime_error("secure random source unavailable");
        done += static_cast<size_t>(n);
    }
}

}  // namespace engine
