/*
 * Turns phases, times and samples into audio at kRate, one sample per call, and offers helpers
 * that change a finished buffer in place. The oscillators and the envelope keep no state, so the
 * caller advances phase and time. The filter and the reverb remember earlier input, so each signal
 * needs its own instance, fed in order.
 */
#include "audio/Synth.h"

#include <algorithm>

namespace assetgen::synth {

// Rounds off a jump over one sample on each side of the phase wrap, where a bare step would alias.
// With dt 0.1, a phase of 0.05 gives -0.25, so Saw returns -0.65 instead of -0.9.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Saw(double phase, double dt) {
    return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
}

double Square(double phase, double dt, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += PolyBlep(phase, dt);
    // The shifted phase wraps to 0 at `width`, which puts this second correction on the falling
    // edge.
    v -= PolyBlep(std::fmod(phase + 1.0 - width, 1.0), dt);
    return v;
}

double Envelope::At(double t, double length) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < length) return held(t);
    double r = t - length;
    if (r >= release) return 0;
    // Release starts from the level reached, not from sustain: with an attack of 0.01, a note held
    // for 0.005 fades from 0.5.
    return held(length) * (1.0 - r / release);
}

void Svf::Set(double cutoff, double q) {
    // Keeps tan below its pole at half the sample rate.
    cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
    double g = std::tan(M_PI * cutoff / kRate);
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

void Svf::Run(double in) {
    double v3 = in - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = in - k * v1 - v2;
}

Reverb::Reverb(double size, double damping) : feedback(0.7 + 0.28 * size), damp(damping) {
    for (int len : {557, 593, 641, 677, 709, 743}) combs.push_back({std::vector<float>(len, 0.0f)});
    for (int len : {277, 221, 173}) passes.push_back({std::vector<float>(len, 0.0f)});
}

double Reverb::Run(double in) {
    double out = 0;
    for (Comb& c : combs) {
        // Read before the slot is overwritten, so the output lags by the whole line; the shortest
        // comb holds the first echo back 557 samples.
        double y = c.line[c.at];
        c.store = y * (1 - damp) + c.store * damp;
        c.line[c.at] = static_cast<float>(in + c.store * feedback);
        c.at = (c.at + 1) % c.line.size();
        out += y;
    }
    out /= combs.size();
    for (AllPass& a : passes) {
        double b = a.line[a.at];
        a.line[a.at] = static_cast<float>(out + b * 0.5);
        a.at = (a.at + 1) % a.line.size();
        out = b - out * 0.5;
    }
    return out;
}

void Mix(std::vector<float>& into, const std::vector<float>& from, size_t offset, double gain) {
    if (into.size() < offset + from.size()) into.resize(offset + from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) into[offset + i] += static_cast<float>(from[i] * gain);
}

void Normalise(std::vector<float>& s, double peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silence is left alone, since the gain would divide by a peak of zero.
    if (m < 1e-9f) return;
    double g = peak / m;
    for (float& v : s) v = static_cast<float>(v * g);
}

void FadeEdges(std::vector<float>& s, double inSeconds, double outSeconds) {
    size_t in = std::min(s.size(), static_cast<size_t>(inSeconds * kRate));
    size_t out = std::min(s.size(), static_cast<size_t>(outSeconds * kRate));
    for (size_t i = 0; i < in; ++i) s[i] = static_cast<float>(s[i] * (static_cast<double>(i) / in));
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * (static_cast<double>(i) / out));
}

void AddReverb(std::vector<float>& s, double wet, double size, double damping) {
    Reverb r(size, damping);
    // The buffer keeps its length, so a ringing tail needs silence already present at the end.
    for (float& v : s) v = static_cast<float>(v + wet * r.Run(v));
}

void SoftClip(std::vector<float>& s, double drive) {
    double norm = std::tanh(drive);
    for (float& v : s) v = static_cast<float>(std::tanh(v * drive) / norm);
}

}  // namespace assetgen::synth
