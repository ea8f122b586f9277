#pragma once

#include <cstdint>
#include <functional>

#include "audio/Instruments.h"
#include "audio/Sound.h"

// Building blocks shared by the sound effects.
namespace assetgen::effects {

// A sound from a function of time in seconds.
Sound Shape(double seconds, const std::function<double(double)>& f);
// Mixes one note of an instrument into s at `at` seconds.
void Play(Sound& s, Instrument inst, double at, double length, double midi, double gain, uint64_t seed = 1);
// Mixes `from` into `into` at `at` seconds, growing `into` as needed.
void Add(Sound& into, const Sound& from, double at, double gain = 1.0);
// Optionally adds a room (with `tail` seconds to ring out), drops the silent end, normalises to
// `peak` and fades the edges.
Sound Finish(Sound s, double peak, double reverb = 0.0, double tail = 0.4);
// A swoosh of filtered noise whose centre moves from f0 to f1.
Sound Swoosh(double seconds, double f0, double f1, uint64_t seed, double q = 1.2);

}  // namespace assetgen::effects
