#pragma once

#include <cstdint>

namespace engine {

// The clock: logical frames at 60 a second. timeScale (0 paused, 1, 2) scales game time only.
struct Time {
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    double timeScale = 1.0;
    double deltaTime = 0.0;          // game seconds of this frame
    double unscaledDeltaTime = 0.0;  // real seconds of this frame
    double time = 0.0;               // game seconds since start
    double realTime = 0.0;           // real seconds since start
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
