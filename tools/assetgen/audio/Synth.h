#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/Sound.h"

namespace assetgen::synth {

constexpr double kRate = Sound::kRate;
constexpr double kTau = 6.283185307179586;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double Hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Band-limited oscillators; phase in cycles [0, 1), dt = frequency / rate.
double PolyBlep(double t, double dt);
inline double Sine(double phase) {
    return std::sin(kTau * phase);
}
inline double Triangle(double phase) {
    return 1.0 - 4.0 * std::fabs(phase - 0.5);
}
double Saw(double phase, double dt);
double Square(double phase, double dt, double width = 0.5);

// Attack-decay-sustain-release level at time t of a note held for `length` seconds.
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double At(double t, double length) const;
    double Tail() const { return release; }
};

// Exponential decay from 1 with the given time to fall to 1/e, after a short attack.
inline double Pluck(double t, double decay, double attack = 0.002) {
    if (t < 0) return 0;
    double a = t < attack ? t / attack : 1.0;
    return a * std::exp(-(t - std::min(t, attack)) / decay);
}

// State-variable filter (trapezoidal), low/band/high outputs from one call.
class Svf {
public:
    void Set(double cutoff, double q);
    void Run(double in);
    double low = 0, band = 0, high = 0;

private:
    double a1 = 0, a2 = 0, a3 = 0, k = 1;
    double ic1 = 0, ic2 = 0;
};

class OnePole {
public:
    void SetLowpass(double cutoff) { coeff = std::exp(-kTau * cutoff / kRate); }
    double Low(double in) { return state = in + (state - in) * coeff; }
    double High(double in) { return in - Low(in); }

private:
    double coeff = 0, state = 0;
};

// A small mono room (four damped combs into two all-passes).
class Reverb {
public:
    Reverb(double size = 0.8, double damping = 0.3);
    double Run(double in);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    double feedback, damp;
};

// White noise from the generator's own seeded source.
class Noise {
public:
    explicit Noise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t state;
};

// Buffer helpers.
void Mix(std::vector<float>& into, const std::vector<float>& from, size_t offset, double gain = 1.0);
// Scales so the loudest sample reaches `peak`.
void Normalise(std::vector<float>& s, double peak);
// Short fades at both ends so a sound never starts or stops with a click.
void FadeEdges(std::vector<float>& s, double inSeconds = 0.002, double outSeconds = 0.01);
// Adds a reverberated copy; `wet` is the level of the reverberation.
void AddReverb(std::vector<float>& s, double wet, double size = 0.8, double damping = 0.3);
// Gentle saturation that keeps peaks below 1.
void SoftClip(std::vector<float>& s, double drive = 1.0);

}  // namespace assetgen::synth
