/*
 * Renders single notes into fresh sample buffers, with one synthesis routine per kind of voice and
 * RenderNote choosing between them. Each routine sizes its buffer first, then fills it sample by
 * sample, scaling the raw tone by an envelope, the velocity and a fixed gain that balances the
 * voice. Oscillator phases, filters and noise live only for the one call, so notes share no state.
 * The event's start is not read here; placing the note in time is left to the caller.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

#include "audio/Synth.h"

namespace assetgen {

using namespace synth;

namespace {

std::vector<float> Buffer(double seconds) {
    // The extra sample makes up for the fraction lost in the cast and keeps the buffer non-empty
    // at zero seconds.
    return std::vector<float>(static_cast<size_t>(seconds * kRate) + 1, 0.0f);
}

// Karplus-Strong string: a noise burst circulating in a delay line with a damping filter.
std::vector<float> PluckNote(const NoteEvent& n, uint64_t seed) {
    double f = Hz(n.midi);
    // Higher strings die away sooner: midi 48 rings for 2.2 s and midi 60 for 1.84 s, within
    // limits of 0.5 and 2.5 s.
    double decay = std::clamp(2.2 - (n.midi - 48) * 0.03, 0.5, 2.5);
    double len = std::max(n.length, 0.1) + decay;
    std::vector<float> out = Buffer(len);
    // One trip round the line is one cycle, rounded to the nearest whole sample.
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / f + 0.5));
    std::vector<double> line(period);
    Noise noise(seed);
    OnePole tone;
    tone.SetLowpass(std::min(6000.0, f * 6));
    // The burst is lowpassed before it enters the line, with a cutoff that follows the pitch, so
    // low notes start duller.
    for (double& v : line) v = tone.Low(noise.Next());
    // The loss applies once per trip, and there are about f trips a second. With f = 100 and decay
    // = 2 that is 200 trips at about 0.966 each, which multiply to 0.001.
    double loss = std::pow(0.001, 1.0 / (decay * f));  // -60 dB over `decay` seconds
    size_t at = 0;
    double prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double cur = line[at];
        // Averaging neighbouring samples is the damping filter: each trip takes more from the high
        // harmonics than from the low ones, so the tone mellows as it rings.
        double next = 0.5 * (cur + prev) * loss;
        prev = cur;
        line[at] = next;
        at = (at + 1) % period;
        double t = i / kRate;
        // The string rings freely until 50 ms after the held length, then fades on top of its own
        // decay with a 0.25 s time constant.
        double release = t > n.length + 0.05 ? std::exp(-(t - n.length - 0.05) / 0.25) : 1.0;
        out[i] = static_cast<float>(cur * release * n.velocity * 0.9);
    }
    return out;
}

// Two-operator FM; ratio and index shape the timbre, the index decays faster than the level.
std::vector<float> FmNote(const NoteEvent& n, double ratio, double index, double decay, double attack) {
    double f = Hz(n.midi);
    double len = n.length + decay * 3;
    std::vector<float> out = Buffer(len);
    double pc = 0, pm = 0;
    // Sidebands above a few kHz only make the bell glassy and fold back at this rate.
    Svf soften;
    soften.Set(std::min(5000.0, f * 6), 0.6);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double env = Pluck(t, decay, attack);
        // Letting go adds a second fade with a time constant of half the decay. The buffer runs
        // three decays past the held length, which is six of these constants, so the fade is down
        // to about 0.0025 at the end.
        if (t > n.length) env *= std::exp(-(t - n.length) / (decay * 0.5));
        double idx = index * Pluck(t, decay * 0.35, attack);
        double mod = Sine(pm) * idx;
        // Sine takes its phase in cycles while the index is in radians, hence the division: an
        // index of 1.5 swings the phase by about 0.24 of a cycle.
        soften.Run(Sine(pc + mod / kTau));
        out[i] = static_cast<float>(soften.low * env * n.velocity * 0.6);
        pc = std::fmod(pc + f / kRate, 1.0);
        pm = std::fmod(pm + f * ratio / kRate, 1.0);
    }
    return out;
}

std::vector<float> MarimbaNote(const NoteEvent& n) {
    double f = Hz(n.midi);
    std::vector<float> out = Buffer(n.length + 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        // The upper partials die much faster than the fundamental, leaving a knock that turns into
        // a nearly pure tone. The held length only sizes the buffer; it does not damp the bar.
        double v = Sine(f * t) * Pluck(t, 0.35) + 0.35 * Sine(f * 3.93 * t) * Pluck(t, 0.05) +
                   0.15 * Sine(f * 9.4 * t) * Pluck(t, 0.012);
        out[i] = static_cast<float>(v * n.velocity * 0.6);
    }
    return out;
}

std::vector<float> FluteNote(const NoteEvent& n, uint64_t seed) {
    double f = Hz(n.midi);
    Envelope env{0.06, 0.15, 0.8, 0.18};
    std::vector<float> out = Buffer(n.length + env.Tail());
    Noise noise(seed);
    Svf breath;
    // The breath noise is centred an octave above the note so that it follows the melody.
    breath.Set(f * 2, 2.0);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double vib = 1 + 0.006 * std::sin(kTau * 5.2 * t) * std::min(1.0, t / 0.3);
        // The phase is accumulated because vib changes over time. Computing Sine(f * vib * t)
        // instead would make the pitch wobble grow with t.
        phase = std::fmod(phase + f * vib / kRate, 1.0);
        breath.Run(noise.Next());
        double v = 0.8 * Sine(phase) + 0.18 * Sine(2 * phase) + 0.08 * Triangle(phase) + 0.05 * breath.band;
        out[i] = static_cast<float>(v * env.At(t, n.length) * n.velocity * 0.55);
    }
    return out;
}

std::vector<float> LeadNote(const NoteEvent& n) {
    double f = Hz(n.midi);
    Envelope env{0.01, 0.2, 0.6, 0.12};
    std::vector<float> out = Buffer(n.length + env.Tail());
    Svf filter;
    double phase = 0, dt = f / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double e = env.At(t, n.length);
        // The cutoff rides on the envelope, so the tone dulls as it gets quieter: at e = 0.6 it
        // sits at 4.4 times the pitch.
        filter.Set(f * (2.0 + 4.0 * e), 0.8);
        double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.25);
        phase = std::fmod(phase + dt * vib, 1.0);
        filter.Run(Square(phase, dt, 0.35));
        out[i] = static_cast<float>(filter.low * e * n.velocity * 0.35);
    }
    return out;
}

std::vector<float> BrassNote(const NoteEvent& n) {
    double f = Hz(n.midi);
    Envelope env{0.04, 0.25, 0.75, 0.2};
    std::vector<float> out = Buffer(n.length + env.Tail());
    Svf filter;
    // The second saw starts out of step with the first, and the 0.6% detune below makes them beat
    // slowly, 1.2 times a second at f = 200.
    double p1 = 0, p2 = 0.3, dt = f / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double e = env.At(t, n.length);
        double open = std::min(1.0, t / 0.08);
        // Over the first 80 ms the cutoff opens from 1.2 times the pitch, giving the brassy swell.
        // Once open, it follows the envelope: e = 0.75 gives 4.95 times.
        filter.Set(f * (1.2 + 5.0 * open * e), 1.1);
        p1 = std::fmod(p1 + dt * 1.003, 1.0);
        p2 = std::fmod(p2 + dt * 0.997, 1.0);
        filter.Run(0.5 * (Saw(p1, dt) + Saw(p2, dt)));
        out[i] = static_cast<float>(filter.low * e * n.velocity * 0.45);
    }
    return out;
}

std::vector<float> PadNote(const NoteEvent& n) {
    double f = Hz(n.midi);
    Envelope env{0.45, 0.6, 0.8, 0.9};
    std::vector<float> out = Buffer(n.length + env.Tail());
    Svf filter;
    filter.Set(std::min(2400.0, f * 3.0), 0.7);
    const double detune[] = {0.994, 1.0, 1.006};
    // Spread starting phases keep the three saws from lining up in one sharp peak at the onset.
    double phases[] = {0.0, 0.33, 0.66};
    double dt = f / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            phases[k] = std::fmod(phases[k] + dt * detune[k], 1.0);
            v += Saw(phases[k], dt * detune[k]);
        }
        filter.Run(v / 3);
        out[i] = static_cast<float>(filter.low * env.At(t, n.length) * n.velocity * 0.4);
    }
    return out;
}

std::vector<float> BassNote(const NoteEvent& n) {
    double f = Hz(n.midi);
    Envelope env{0.008, 0.18, 0.65, 0.08};
    std::vector<float> out = Buffer(n.length + env.Tail());
    Svf filter;
    double phase = 0, dt = f / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        double e = env.At(t, n.length);
        // The cutoff follows its own short pluck rather than the level, so each note has a bright
        // start and then closes towards 1.5 times the pitch however long it is held.
        filter.Set(f * (1.5 + 5 * Pluck(t, 0.08)), 0.9);
        phase = std::fmod(phase + dt, 1.0);
        filter.Run(0.6 * Saw(phase, dt) + 0.8 * Triangle(phase));
        // The sine bypasses the filter to keep the fundamental solid.
        out[i] = static_cast<float>((filter.low + 0.5 * Sine(phase)) * e * n.velocity * 0.5);
    }
    return out;
}

std::vector<float> KickNote(const NoteEvent& n) {
    // A fixed length: the drum ignores both the event's length and its pitch.
    std::vector<float> out = Buffer(0.45);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        // The pitch drops from 135 Hz towards 45 Hz and passes about 78 Hz after 35 ms.
        double f = 45 + 90 * std::exp(-t / 0.035);
        phase = std::fmod(phase + f / kRate, 1.0);
        out[i] = static_cast<float>(Sine(phase) * Pluck(t, 0.16, 0.001) * n.velocity);
    }
    return out;
}

std::vector<float> SnareNote(const NoteEvent& n, uint64_t seed) {
    std::vector<float> out = Buffer(0.3);
    Noise noise(seed);
    Svf band;
    band.Set(2600, 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        band.Run(noise.Next());
        // The drum-head tone fades faster than the noise, so the rattle is what remains at the
        // end. Its pitch is fixed, whatever the event's midi value.
        double tone = Sine(185 * t) * Pluck(t, 0.04, 0.001);
        out[i] = static_cast<float>((0.55 * band.band * Pluck(t, 0.07, 0.001) + 0.5 * tone) * n.velocity * 0.8);
    }
    return out;
}

std::vector<float> HatNote(const NoteEvent& n, uint64_t seed, double decay) {
    std::vector<float> out = Buffer(decay * 5);
    Noise noise(seed);
    Svf hp;
    hp.Set(7000, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        hp.Run(noise.Next());
        out[i] = static_cast<float>(hp.high * Pluck(t, decay, 0.001) * n.velocity * 0.35);
    }
    return out;
}

std::vector<float> ShakerNote(const NoteEvent& n, uint64_t seed) {
    std::vector<float> out = Buffer(0.12);
    Noise noise(seed);
    Svf band;
    band.Set(5200, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        band.Run(noise.Next());
        // Half a sine over 0.1 s, peaking at 50 ms. The clamp holds it at sin(pi) for the last 20
        // ms, which stay practically silent.
        double env = std::sin(std::min(1.0, t / 0.1) * M_PI);
        out[i] = static_cast<float>(band.band * env * n.velocity * 0.35);
    }
    return out;
}

std::vector<float> TimpaniNote(const NoteEvent& n, uint64_t seed) {
    double f = Hz(n.midi);
    std::vector<float> out = Buffer(1.4);
    Noise noise(seed);
    OnePole lp;
    lp.SetLowpass(400);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        // The note starts 4% sharp and settles. Multiplying by t is fine here because the bend
        // dies out exponentially, so the added phase stays small.
        double bend = 1 + 0.04 * std::exp(-t / 0.05);
        double v = Sine(f * bend * t) * Pluck(t, 0.45) + 0.4 * Sine(f * 1.5 * t) * Pluck(t, 0.2) +
                   0.25 * lp.Low(noise.Next()) * Pluck(t, 0.05);
        out[i] = static_cast<float>(v * n.velocity * 0.8);
    }
    return out;
}

std::vector<float> CymbalNote(const NoteEvent& n, uint64_t seed) {
    std::vector<float> out = Buffer(n.length + 1.6);
    Noise noise(seed);
    Svf hp, lp;
    hp.Set(3500, 0.7);
    lp.Set(9000, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kRate;
        hp.Run(noise.Next());
        // Chaining the two filters leaves a band between roughly 3.5 and 9 kHz.
        lp.Run(hp.high);
        // A swell up to the note's end, then a long decay.
        double env = t < n.length ? std::pow(t / std::max(0.01, n.length), 2.0) : std::exp(-(t - n.length) / 0.45);
        // A note shorter than 20 ms has no time to swell, so it becomes a struck crash instead.
        if (n.length < 0.02) env = Pluck(t, 0.5, 0.001);
        out[i] = static_cast<float>(lp.low * env * n.velocity * 0.35);
    }
    return out;
}

}  // namespace

// Only the voices that draw noise take the seed; for the others it has no effect. A value outside
// the enumerators falls through to an empty buffer.
std::vector<float> RenderNote(Instrument inst, const NoteEvent& n, uint64_t seed) {
    switch (inst) {
        case Instrument::Pluck:
            return PluckNote(n, seed);
        case Instrument::Bell:
            // The ratio of 3.5 puts sidebands off the harmonic series, at 2.5 and 4.5 times the
            // pitch, which sounds bell-like. The steel pan's ratio of 2 keeps them on odd
            // harmonics.
            return FmNote(n, 3.5, 1.5, 0.9, 0.002);
        case Instrument::SteelPan:
            return FmNote(n, 2.0, 1.6, 0.5, 0.006);
        case Instrument::Marimba:
            return MarimbaNote(n);
        case Instrument::Flute:
            return FluteNote(n, seed);
        case Instrument::Lead:
            return LeadNote(n);
        case Instrument::Brass:
            return BrassNote(n);
        case Instrument::Pad:
            return PadNote(n);
        case Instrument::Bass:
            return BassNote(n);
        case Instrument::Kick:
            return KickNote(n);
        case Instrument::Snare:
            return SnareNote(n, seed);
        case Instrument::Hat:
            return HatNote(n, seed, 0.03);
        case Instrument::Shaker:
            return ShakerNote(n, seed);
        case Instrument::Timpani:
            return TimpaniNote(n, seed);
        case Instrument::Cymbal:
            return CymbalNote(n, seed);
    }
    return {};
}

}  // namespace assetgen
