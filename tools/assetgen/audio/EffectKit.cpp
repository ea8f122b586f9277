/*
 * Builds effects by sampling functions of time, rendering instrument notes and layering the
 * results at offsets given in seconds. Finish belongs after the layers, since it sets trim, level
 * and edge fades for the whole mix.
 */
#include "audio/EffectKit.h"

#include <algorithm>
#include <cmath>

#include "audio/Synth.h"

namespace assetgen::effects {

using namespace synth;

// A sound from a function of time in seconds.
Sound Shape(double seconds, const std::function<double(double)>& f) {
    Sound s(seconds);
    // Calls f once per sample in rising time order, so f may carry oscillator phase or filter
    // state between calls.
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = static_cast<float>(f(i / kRate));
    return s;
}

void Play(Sound& s, Instrument inst, double at, double length, double midi, double gain, uint64_t seed) {
    NoteEvent n;
    n.length = length;
    n.midi = midi;
    n.velocity = 0.9;
    // Unlike Add, this does not resize s first.
    Mix(s.samples, RenderNote(inst, n, seed), static_cast<size_t>(at * kRate), gain);
}

Sound Finish(Sound s, double peak, double reverb, double tail) {
    if (reverb > 0) {
        s.samples.resize(s.samples.size() + static_cast<size_t>(tail * kRate), 0.0f);
        AddReverb(s.samples, reverb);
    }
    // Drop the silent end of long note tails.
    float loudest = 0;
    // The threshold is relative, 60 dB under the loudest sample, because levels are normalised
    // only later. An all-zero buffer keeps its length, as nothing is strictly below zero.
    for (float v : s.samples) loudest = std::max(loudest, std::fabs(v));
    size_t end = s.samples.size();
    while (end > 1 && std::fabs(s.samples[end - 1]) < loudest * 0.001f) --end;
    s.samples.resize(std::min(s.samples.size(), end + static_cast<size_t>(0.02 * kRate)));
    Normalise(s.samples, peak);
    FadeEdges(s.samples);
    return s;
}

// A swoosh of filtered noise whose centre moves from f0 to f1.
Sound Swoosh(double seconds, double f0, double f1, uint64_t seed, double q) {
    Noise noise(seed);
    Svf band;
    return Shape(seconds, [&, f0, f1, q, seconds](double t) {
        double u = t / seconds;
        // The sweep is geometric: halfway from 400 to 1600 the centre is 800.
        band.Set(f0 * std::pow(f1 / f0, u), q);
        band.Run(noise.Next());
        return band.band * std::sin(u * M_PI);
    });
}

void Add(Sound& into, const Sound& from, double at, double gain) {
    const size_t offset = static_cast<size_t>(at * kRate);
    if (into.samples.size() < offset + from.samples.size()) into.samples.resize(offset + from.samples.size(), 0.0f);
    Mix(into.samples, from.samples, offset, gain);
}

}  // namespace assetgen::effects
