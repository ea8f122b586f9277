#pragma once

#include <vector>

namespace assetgen {

// Mono samples in -1..1 at the game's rate.
struct Sound {
    static constexpr int kRate = 22050;
    std::vector<float> samples;

    Sound() = default;
    explicit Sound(double seconds) : samples(static_cast<size_t>(seconds * kRate + 0.5), 0.0f) {}
    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

}  // namespace assetgen
