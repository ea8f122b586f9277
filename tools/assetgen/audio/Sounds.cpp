// Sound effects: short, soft-edged and never harsh. Each is a small recipe of tones, noise,
// filters and the instruments the music uses.

#include <algorithm>
#include <cmath>
#include <functional>

#include "Catalogue.h"
#include "audio/EffectKit.h"
#include "audio/Instruments.h"
#include "audio/Synth.h"

namespace assetgen {

namespace {

using namespace synth;
using I = Instrument;
using namespace effects;

Sound Click() {
    Sound s = Shape(0.06, [](double t) {
        return Sine(1650 * t) * Pluck(t, 0.012, 0.0005) + 0.4 * Sine(3300 * t) * Pluck(t, 0.004, 0.0005);
    });
    return Finish(s, 0.45);
}

Sound ButtonClick() {
    double phase = 0;
    Sound s = Shape(0.09, [&](double t) {
        phase += (520 + 500 * std::exp(-t / 0.012)) / kRate;
        return Sine(phase) * Pluck(t, 0.03, 0.001);
    });
    return Finish(s, 0.55);
}

// A card turning: a quick rising paper swish ending in a soft snap.
Sound Flip(double brightness, uint64_t seed) {
    Sound s = Swoosh(0.14, 900 * brightness, 3800 * brightness, seed, 1.5);
    Noise snap(seed + 9);
    Svf hp;
    hp.Set(2500, 0.8);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        double t = i / kRate - 0.1;
        hp.Run(snap.Next());
        if (t > 0) s.samples[i] += static_cast<float>(0.6 * hp.high * Pluck(t, 0.01, 0.0005));
    }
    return Finish(s, 0.5);
}

// A card landing: a soft thump and a papery tick.
Sound Fall(double pitch, uint64_t seed) {
    Noise noise(seed);
    Svf band;
    band.Set(1800 * pitch, 1.0);
    Sound s = Shape(0.12, [&, pitch](double t) {
        band.Run(noise.Next());
        return 0.8 * Sine(140 * pitch * t) * Pluck(t, 0.025, 0.001) + 0.5 * band.band * Pluck(t, 0.015, 0.0005);
    });
    return Finish(s, 0.55);
}

// The summer cards: a bright swish that ends in a water drop.
Sound SummerFlip() {
    Sound s = Swoosh(0.12, 1300, 5200, 13, 1.6);
    double phase = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double t = i / kRate - 0.07;
        if (t < 0) continue;
        phase += (380 + 1400 * t / 0.05) / kRate;
        s.samples[i] += static_cast<float>(0.55 * Sine(phase) * Pluck(t, 0.03, 0.002));
    }
    return Finish(s, 0.5);
}

// The summer cards land like a tap on a steel drum.
Sound SummerFall() {
    Sound s(0.3);
    Play(s, I::SteelPan, 0.0, 0.12, 79, 0.6);
    Noise noise(14);
    Svf band;
    band.Set(3200, 1.2);
    for (size_t i = 0; i < static_cast<size_t>(0.04 * kRate) && i < s.samples.size(); ++i) {
        band.Run(noise.Next());
        s.samples[i] += static_cast<float>(0.3 * band.band * Pluck(i / kRate, 0.008, 0.0005));
    }
    return Finish(s, 0.55);
}

// The halloween cards creak like an old door as they turn.
Sound HalloweenFlip() {
    Sound s = Swoosh(0.16, 500, 1800, 15, 1.2);
    double phase = 0;
    Svf low;
    low.Set(900, 2.5);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double t = i / kRate;
        // A rasping saw whose pitch wobbles up, pulsed like a hinge.
        const double f = 95 + 60 * t / 0.16 + 12 * std::sin(t * 90);
        phase += f / kRate;
        phase -= std::floor(phase);
        low.Run(Saw(phase, f / kRate));
        const double pulse = 0.6 + 0.4 * std::sin(t * kTau * 38);
        s.samples[i] += static_cast<float>(0.45 * low.low * pulse * Envelope{0.02, 0.05, 0.8, 0.04}.At(t, 0.12));
    }
    return Finish(s, 0.5);
}

// The halloween cards land with a hollow knock and a faint far bell.
Sound HalloweenFall() {
    Sound s(0.4);
    Noise noise(16);
    Svf band;
    band.Set(520, 3.0);
    for (size_t i = 0; i < static_cast<size_t>(0.12 * kRate); ++i) {
        const double t = i / kRate;
        band.Run(noise.Next());
        s.samples[i] += static_cast<float>((0.8 * Sine(88 * t) + 0.6 * band.band) * Pluck(t, 0.03, 0.001));
    }
    Play(s, I::Bell, 0.05, 0.15, 90, 0.12);
    return Finish(s, 0.55);
}

// The riffle of a shuffle: quick paper ticks that speed up and thin out.
Sound Switch() {
    Sound s(0.42);
    Noise noise(31);
    for (int k = 0; k < 11; ++k) {
        double at = 0.02 + 0.36 * std::pow(k / 10.0, 0.8);
        Svf band;
        band.Set(2400 + 180 * k, 1.4);
        for (size_t i = 0; i < static_cast<size_t>(0.03 * kRate); ++i) {
            double t = i / kRate;
            band.Run(noise.Next());
            size_t at_i = static_cast<size_t>(at * kRate) + i;
            if (at_i < s.samples.size())
                s.samples[at_i] += static_cast<float>(band.band * Pluck(t, 0.008, 0.0005) * (1 - k * 0.05));
        }
    }
    return Finish(s, 0.5);
}

// The hand-tier fanfares rise in grandeur: two notes, an arpeggio, a brass call, a full swell.
Sound Rare() {
    Sound s(0.9);
    Play(s, I::Bell, 0.0, 0.2, 76, 0.6);
    Play(s, I::Bell, 0.11, 0.4, 83, 0.7);
    return Finish(s, 0.6, 0.3);
}

Sound Unique() {
    Sound s(1.3);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Play(s, I::Bell, i * 0.08, 0.3, notes[i], 0.55 + i * 0.05);
    Play(s, I::Pad, 0.0, 0.7, 60, 0.35);
    Play(s, I::Pad, 0.0, 0.7, 67, 0.3);
    return Finish(s, 0.65, 0.35);
}

Sound Legendary() {
    Sound s(2.0);
    const double notes[] = {67, 72, 76, 79};
    const double at[] = {0.0, 0.12, 0.24, 0.36};
    for (int i = 0; i < 4; ++i) Play(s, I::Brass, at[i], i == 3 ? 0.9 : 0.11, notes[i], 0.6);
    Play(s, I::Brass, 0.36, 0.9, 64, 0.4);
    Play(s, I::Brass, 0.36, 0.9, 60, 0.35);
    for (int i = 0; i < 5; ++i) Play(s, I::Bell, 0.4 + i * 0.07, 0.2, 84 + (i % 3) * 4, 0.25);
    Play(s, I::Cymbal, 0.36, 0.0, 60, 0.35, 5);
    return Finish(s, 0.7, 0.35);
}

Sound Epic() {
    Sound s(3.0);
    Play(s, I::Cymbal, 0.0, 0.55, 60, 0.4, 7);
    Play(s, I::Timpani, 0.55, 0.3, 38, 0.8);
    const double call[] = {62, 69, 74};
    for (int i = 0; i < 3; ++i) Play(s, I::Brass, 0.55 + i * 0.16, i == 2 ? 1.4 : 0.14, call[i], 0.6);
    for (double n : {50.0, 57.0, 62.0, 66.0, 69.0}) Play(s, I::Brass, 0.87, 1.3, n, 0.28);
    for (double n : {50.0, 62.0, 69.0}) Play(s, I::Pad, 0.55, 1.6, n, 0.35);
    for (int i = 0; i < 8; ++i) Play(s, I::Bell, 0.9 + i * 0.06, 0.2, 86 + (i % 4) * 3, 0.22);
    Play(s, I::Cymbal, 0.87, 0.0, 60, 0.4, 8);
    return Finish(s, 0.75, 0.4);
}

// A crack and a rolling rumble.
Sound Thunder() {
    Noise noise(77);
    Svf low, crack;
    low.Set(220, 0.8);
    crack.Set(1500, 0.7);
    OnePole wobble;
    wobble.SetLowpass(6);
    Noise slow(78);
    Sound s = Shape(2.2, [&](double t) {
        double n = noise.Next();
        low.Run(n);
        crack.Run(n);
        double swell = 0.6 + 0.8 * std::fabs(wobble.Low(slow.Next()) * 8);
        double rumble = low.low * std::min(1.0, t / 0.05) * std::exp(-t / 0.9) * swell;
        return 1.4 * rumble + 0.3 * crack.high * Pluck(t, 0.05, 0.002);
    });
    return Finish(s, 0.75, 0.25);
}

Sound Speed(bool up) {
    Sound s(0.35);
    Play(s, I::Marimba, 0.0, 0.1, up ? 72 : 79, 0.7);
    Play(s, I::Marimba, 0.09, 0.15, up ? 79 : 72, 0.8);
    Mix(s.samples, Swoosh(0.25, up ? 800 : 3000, up ? 3000 : 800, up ? 3 : 4).samples, 0, 0.25);
    return Finish(s, 0.6);
}

// A rising shimmer into a bright chord.
Sound Summon() {
    Sound s(1.6);
    Mix(s.samples, Swoosh(0.6, 400, 4500, 12, 2.0).samples, 0, 0.5);
    const double arp[] = {67, 71, 74, 79, 83};
    for (int i = 0; i < 5; ++i) Play(s, I::Bell, 0.1 + i * 0.07, 0.2, arp[i], 0.4);
    for (double n : {55.0, 62.0, 67.0, 71.0}) Play(s, I::Pad, 0.45, 0.5, n, 0.3);
    return Finish(s, 0.65, 0.35);
}

Sound Coin() {
    Sound s = Shape(0.32, [](double t) {
        double f = t < 0.07 ? 988 : 1319;
        double env = t < 0.07 ? Pluck(t, 0.05, 0.001) : Pluck(t - 0.07, 0.12, 0.001);
        return (0.7 * Square(std::fmod(f * t, 1.0), f / kRate, 0.5) * 0.3 + 0.7 * Sine(f * t)) * env;
    });
    return Finish(s, 0.5);
}

// An enemy reaching the gate: a padded thud with a short crunch.
Sound Hit() {
    Noise noise(41);
    Svf band;
    band.Set(900, 0.9);
    double phase = 0;
    Sound s = Shape(0.28, [&](double t) {
        phase += (70 + 120 * std::exp(-t / 0.03)) / kRate;
        band.Run(noise.Next());
        return 0.9 * Sine(phase) * Pluck(t, 0.09, 0.001) + 0.45 * band.band * Pluck(t, 0.04, 0.001);
    });
    return Finish(s, 0.7);
}

Sound Board(bool open) {
    Sound s = Swoosh(0.3, open ? 500 : 2800, open ? 2800 : 500, open ? 21 : 22, 1.0);
    for (float& v : s.samples) v *= 0.6f;
    Play(s, I::Marimba, open ? 0.2 : 0.0, 0.1, open ? 67 : 60, 0.35);
    return Finish(s, 0.5);
}

// A page turning on the in-game boards.
Sound BoardChange() {
    Sound s = Swoosh(0.22, 1200, 3600, 23, 1.3);
    return Finish(s, 0.45);
}

// A clear but gentle alert: two soft tones, twice.
Sound Warning() {
    Sound s(0.95);
    for (int k = 0; k < 2; ++k) {
        Play(s, I::Flute, k * 0.42, 0.16, 81, 0.7);
        Play(s, I::Flute, k * 0.42 + 0.18, 0.18, 76, 0.7);
    }
    return Finish(s, 0.6, 0.15);
}

// A purchase that strengthens the units: a rising chime with a sparkle.
Sound Reinforce() {
    Sound s(1.0);
    const double notes[] = {69, 73, 76, 81};
    for (int i = 0; i < 4; ++i) Play(s, I::SteelPan, i * 0.06, 0.15, notes[i], 0.5);
    Mix(s.samples, Swoosh(0.4, 2000, 6000, 24, 2.5).samples, static_cast<size_t>(0.15 * kRate), 0.3);
    return Finish(s, 0.6, 0.3);
}

// A shop purchase: two coin clinks, then a bell chord that rises like a shard catching the light.
Sound Purchase() {
    Sound s = Coin();
    Mix(s.samples, Coin().samples, static_cast<size_t>(0.09 * kRate), 0.6);
    const double notes[] = {76, 80, 83, 88};
    for (int i = 0; i < 4; ++i) Play(s, I::Bell, 0.16 + i * 0.05, 0.35, notes[i], 0.35);
    Mix(s.samples, Swoosh(0.35, 3000, 8000, 27, 3.0).samples, static_cast<size_t>(0.18 * kRate), 0.15);
    return Finish(s, 0.55, 0.3);
}

}  // namespace

void AddSounds(Registry& r) {
    r.AddSound("Click", Click);
    r.AddSound("ButtonClick", ButtonClick);
    r.AddSound("Flip", [] { return Flip(1.0, 11); });
    r.AddSound("Fall", [] { return Fall(1.0, 12); });
    // The card sound sets of the summer (1) and halloween (2) card skins.
    r.AddSound("Flip1", SummerFlip);
    r.AddSound("Fall1", SummerFall);
    r.AddSound("Flip2", HalloweenFlip);
    r.AddSound("Fall2", HalloweenFall);
    r.AddSound("Switch", Switch);
    r.AddSound("Rare", Rare);
    r.AddSound("Unique", Unique);
    r.AddSound("Legendary", Legendary);
    r.AddSound("Epic", Epic);
    r.AddSound("Thunder", Thunder);
    r.AddSound("SpeedUp", [] { return Speed(true); });
    r.AddSound("SpeedDown", [] { return Speed(false); });
    r.AddSound("Summon", Summon);
    r.AddSound("Coin", Coin);
    r.AddSound("Hit", Hit);
    r.AddSound("BoardOpen", [] { return Board(true); });
    r.AddSound("BoardClose", [] { return Board(false); });
    r.AddSound("BoardChange", BoardChange);
    r.AddSound("ReinforceBoard", [] { return Board(true); });
    r.AddSound("Reinforce", Reinforce);
    r.AddSound("Purchase", Purchase);
    r.AddSound("Warning", Warning);
}

}  // namespace assetgen
