// The voices and the rest of the effects: the narrator's babble, a short cute call per unit class,
// the attack and skill sounds of the unit families, and the summer and halloween map sounds.
// Voices are a pulse through three vowel formants, so every unit "speaks" a syllable of its own.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Catalogue.h"
#include "audio/EffectKit.h"
#include "audio/Instruments.h"
#include "audio/Synth.h"

namespace assetgen {

namespace {

using namespace synth;
using I = Instrument;

using effects::Add;
using effects::Play;
using effects::Shape;
using effects::Swoosh;

// Voices and calls ring out for a shorter time than the other effects.
Sound Finish(Sound s, double peak, double reverb = 0.0) {
    return effects::Finish(std::move(s), peak, reverb, 0.3);
}

// ---- Voices -------------------------------------------------------------------------------

struct Vowel {
    double f1, f2, f3;
};
// Formants of a small bright voice (raised a little above an adult's).
constexpr Vowel kA{900, 1400, 3000};
constexpr Vowel kE{560, 2100, 2900};
constexpr Vowel kI{380, 2600, 3300};
constexpr Vowel kO{560, 950, 2800};
constexpr Vowel kU{400, 850, 2600};

// One syllable: an onset ('h' breath, 'y' glide, 'p'/'t'/'k' burst, 'm' hum or none), a vowel
// with a pitch glide, and an ending that is either soft or clipped ('!').
struct Syllable {
    char onset = 'h';
    Vowel vowel = kA;
    double length = 0.16;
    double pitch0 = 330, pitch1 = 360;
    bool clipped = false;
    Vowel glideTo{0, 0, 0};  // optional second vowel (a diphthong: "hey", "yah")
};

Sound Speak(const Syllable& syl, uint64_t seed) {
    const double onset = syl.onset == 'h' ? 0.045 : syl.onset == 'm' ? 0.05 : syl.onset == 'y' ? 0.04 : 0.012;
    const double total = onset + syl.length + 0.03;
    Noise noise(seed);
    Svf f1, f2, f3, burst;
    burst.Set(syl.onset == 'k' ? 2200 : syl.onset == 't' ? 4200 : 1200, 1.2);
    double phase = 0;
    return Shape(total, [&](double t) {
        const double v = std::clamp((t - onset) / syl.length, 0.0, 1.0);
        // A quick rise-and-settle of pitch plus a small vibrato keeps it lively.
        double pitch = syl.pitch0 + (syl.pitch1 - syl.pitch0) * std::sin(v * M_PI * 0.5);
        pitch *= 1.0 + 0.012 * std::sin(kTau * 6.0 * t);
        phase = std::fmod(phase + pitch / kRate, 1.0);
        // A softened pulse: the saw's bright edge, rounded so it is not buzzy.
        const double glottal = 0.6 * Saw(phase, pitch / kRate) + 0.4 * Sine(phase);
        Vowel target = syl.vowel;
        if (syl.glideTo.f1 > 0) {
            const double g = std::clamp((v - 0.35) / 0.5, 0.0, 1.0);
            target = {syl.vowel.f1 + (syl.glideTo.f1 - syl.vowel.f1) * g,
                      syl.vowel.f2 + (syl.glideTo.f2 - syl.vowel.f2) * g,
                      syl.vowel.f3 + (syl.glideTo.f3 - syl.vowel.f3) * g};
        }
        if (syl.onset == 'y' && t < onset + 0.03) target = {kI.f1, kI.f2, kI.f3};
        f1.Set(target.f1, 6);
        f2.Set(target.f2, 9);
        f3.Set(target.f3, 12);
        // Voiced level: rises after the onset, falls softly or stops short.
        double voiced = 0;
        if (syl.onset == 'm' && t < onset)
            voiced = 0.35 * t / onset;
        else if (t >= onset) {
            const double u = t - onset;
            const double rise = std::min(1.0, u / 0.015);
            const double fall = syl.clipped ? (u < syl.length - 0.02 ? 1.0 : std::max(0.0, (syl.length - u) / 0.02))
                                            : std::max(0.0, 1.0 - std::pow(u / (syl.length + 0.03), 2.0));
            voiced = rise * fall;
        }
        const double n = noise.Next();
        double breath = 0;
        if (syl.onset == 'h' && t < onset + 0.01) breath = 0.5 * std::sin(std::min(1.0, t / (onset + 0.01)) * M_PI);
        const double excitation = glottal * voiced + n * (breath + 0.03 * voiced);
        f1.Run(excitation);
        f2.Run(excitation);
        f3.Run(excitation);
        double out = f1.band + 0.7 * f2.band + 0.3 * f3.band;
        if (syl.onset == 'p' || syl.onset == 't' || syl.onset == 'k') {
            burst.Run(n);
            out += 0.8 * burst.band * Pluck(t, 0.006, 0.0005);
        }
        if (syl.onset == 'm' && t < onset) out = Sine(phase) * voiced;
        return out;
    });
}

Sound Voice(std::initializer_list<Syllable> syllables, double gap, uint64_t seed, double peak = 0.6) {
    Sound s;
    double at = 0;
    uint64_t k = 0;
    for (const Syllable& syl : syllables) {
        Sound part = Speak(syl, seed * 31 + k++);
        Add(s, part, at);
        at += part.Seconds() + gap;
    }
    return Finish(std::move(s), peak, 0.06);
}

// The tutorial narrator typing a line: a run of quick varied syllables (like cheerful babble).
Sound Babble(double basePitch, double step, int count, uint64_t seed, double peak) {
    static constexpr Vowel vowels[] = {kA, kE, kI, kO, kU};
    static constexpr char onsets[] = {'h', 'p', 't', 'y', 'm', 'k', ' '};
    Noise pick(seed);
    Sound s;
    double at = 0;
    for (int i = 0; i < count; ++i) {
        Syllable syl;
        syl.onset = onsets[static_cast<int>((pick.Next() + 1) * 3.5) % 7];
        syl.vowel = vowels[static_cast<int>((pick.Next() + 1) * 2.5) % 5];
        syl.length = 0.06 + 0.03 * (pick.Next() + 1) * 0.5;
        const double p = basePitch * (1.0 + 0.12 * pick.Next());
        syl.pitch0 = p;
        syl.pitch1 = p * (i % 4 == 3 ? 1.15 : 0.97);
        syl.clipped = true;
        Sound part = Speak(syl, seed * 7 + i);
        Add(s, part, at);
        at += part.Seconds() * 0.8 + step;
    }
    return Finish(std::move(s), peak, 0.05);
}

// ---- Unit attacks -------------------------------------------------------------------------

// A bow: a low plucked string that snaps back and a short arrow whistle.
Sound BowTwang(double pitch, uint64_t seed) {
    Sound s(0.5);
    Play(s, I::Pluck, 0.0, 0.05, 40 + 12 * std::log2(pitch), 0.9, seed);
    double phase = 0;
    Add(s,
        Shape(0.12,
              [&](double t) {
                  phase += (180 * pitch * (1 + 3 * std::exp(-t / 0.01))) / kRate;
                  return Sine(phase) * Pluck(t, 0.03, 0.001);
              }),
        0.0, 0.5);
    Add(s, Swoosh(0.18, 2500, 1500, seed + 1, 3.0), 0.04, 0.25);
    return Finish(std::move(s), 0.6);
}

// A blade cutting the air, with a faint metallic ring.
Sound SwordSwish(double speed, double ring, uint64_t seed) {
    Sound s = Swoosh(0.2 / speed, 700, 4200, seed, 1.6);
    Add(s,
        Shape(
            0.3,
            [ring](double t) { return (Sine(2900 * ring * t) + 0.5 * Sine(4150 * ring * t)) * Pluck(t, 0.06, 0.002); }),
        0.12 / speed, 0.12);
    return Finish(std::move(s), 0.55);
}

// A quick falling FM chirp with a sparkle: a spell leaving the hand.
Sound MagicZap(double pitch, double length, uint64_t seed) {
    double phase = 0, mod = 0;
    Noise sparkle(seed);
    Svf hp;
    hp.Set(5000, 0.7);
    Sound s = Shape(length, [&](double t) {
        const double u = t / length;
        const double f = pitch * (2.0 - 1.4 * u);
        mod += f * 2.01 / kRate;
        phase += (f + f * 1.5 * std::exp(-u * 3) * Sine(mod)) / kRate;
        hp.Run(sparkle.Next());
        const double env = std::min(1.0, t / 0.008) * std::pow(1 - u, 1.5);
        return 0.8 * Sine(phase) * env + 0.25 * hp.high * env * (0.5 + 0.5 * Sine(37 * t));
    });
    return Finish(std::move(s), 0.55, 0.15);
}

// A shot: a sharp noise crack on a short low thump; `weight` deepens and lengthens it.
Sound GunShot(double weight, uint64_t seed) {
    Noise noise(seed);
    Svf crack, body;
    crack.Set(3000 / weight, 0.8);
    body.Set(600 / weight, 0.9);
    double phase = 0;
    const double decay = 0.04 * weight;
    Sound s = Shape(0.12 + 0.25 * weight, [&](double t) {
        const double n = noise.Next();
        crack.Run(n);
        body.Run(n);
        phase += (60 / weight + 140 * std::exp(-t / 0.02)) / kRate;
        return 0.9 * crack.band * Pluck(t, decay * 0.35, 0.0003) + 0.8 * body.low * Pluck(t, decay, 0.0005) +
               0.8 * Sine(phase) * Pluck(t, decay * 1.2, 0.001);
    });
    return Finish(std::move(s), 0.6, 0.08 * weight);
}

// A cannon: a deep boom with a rolling tail.
Sound Cannon(uint64_t seed) {
    Noise noise(seed);
    Svf low;
    low.Set(300, 0.7);
    double phase = 0;
    Sound s = Shape(1.1, [&](double t) {
        low.Run(noise.Next());
        phase += (38 + 90 * std::exp(-t / 0.05)) / kRate;
        return 1.2 * Sine(phase) * Pluck(t, 0.22, 0.002) + 1.5 * low.low * Pluck(t, 0.3, 0.003);
    });
    return Finish(std::move(s), 0.65, 0.2);
}

// A short thrust: a tight whoosh with a wooden knock.
Sound SpearThrust(uint64_t seed) {
    Sound s = Swoosh(0.12, 1500, 3500, seed, 2.0);
    Add(s, Shape(0.1, [](double t) { return Sine(420 * t) * Pluck(t, 0.015, 0.0005); }), 0.09, 0.6);
    return Finish(std::move(s), 0.55);
}

// A padded punch: a low thud and a little slap.
Sound Punch(uint64_t seed) {
    Noise noise(seed);
    Svf band;
    band.Set(1400, 1.0);
    double phase = 0;
    Sound s = Shape(0.2, [&](double t) {
        band.Run(noise.Next());
        phase += (90 + 160 * std::exp(-t / 0.015)) / kRate;
        return Sine(phase) * Pluck(t, 0.05, 0.001) + 0.5 * band.band * Pluck(t, 0.012, 0.0003);
    });
    return Finish(std::move(s), 0.6);
}

// A holy chime: two bell partials rising.
Sound HolyChime(double midi, int notes) {
    Sound s(1.2);
    for (int i = 0; i < notes; ++i) Play(s, I::Bell, i * 0.07, 0.2, midi + (i % 3) * 4 + (i / 3) * 12, 0.5);
    Add(s, Swoosh(0.5, 3000, 7000, 61, 3.0), 0.02, 0.15);
    return Finish(std::move(s), 0.55, 0.3);
}

// A dark cast: a low detuned wobble that swells and sinks.
Sound DarkCast(double length, uint64_t seed) {
    double a = 0, b = 0;
    Noise noise(seed);
    Svf band;
    Sound s = Shape(length, [&](double t) {
        const double u = t / length;
        const double f = 110 * (1.3 - 0.5 * u);
        a += f / kRate;
        b += f * 1.503 / kRate;
        band.Set(400 + 1600 * std::sin(u * M_PI), 3.0);
        band.Run(noise.Next());
        const double env = std::sin(u * M_PI);
        return (0.6 * Triangle(std::fmod(a, 1.0)) + 0.4 * Sine(b)) * env * (0.8 + 0.2 * Sine(7 * t)) +
               0.5 * band.band * env;
    });
    return Finish(std::move(s), 0.55, 0.25);
}

// Steam escaping a hot barrel.
Sound Overheat(uint64_t seed) {
    Sound s = Shape(1.4, [noise = Noise(seed), hp = Svf{}](double t) mutable {
        hp.Set(3500, 0.7);
        hp.Run(noise.Next());
        return hp.high * std::min(1.0, t / 0.05) * std::exp(-t / 0.6);
    });
    Play(s, I::Marimba, 0.0, 0.1, 84, 0.4);
    Play(s, I::Marimba, 0.1, 0.1, 79, 0.4);
    return Finish(std::move(s), 0.5);
}

// Space torn open: a rising rip into a heavy low whoom.
Sound Rend(uint64_t seed) {
    Sound s = Swoosh(0.5, 300, 6000, seed, 0.9);
    Add(s, Cannon(seed + 1), 0.4, 0.8);
    Add(s, SwordSwish(0.7, 0.8, seed + 2), 0.25, 0.6);
    return Finish(std::move(s), 0.65, 0.2);
}

// Time stopping: a clock tick that slows while the pitch sinks, under a glassy pad.
Sound TimeStop(uint64_t seed) {
    Sound s(2.2);
    double at = 0, step = 0.09;
    for (int i = 0; i < 9; ++i) {
        Play(s, I::Marimba, at, 0.05, 91 - i, 0.35);
        at += step;
        step *= 1.25;
    }
    Play(s, I::Pad, 0.0, 1.6, 71, 0.3);
    Play(s, I::Pad, 0.0, 1.6, 78, 0.25);
    Add(s, Swoosh(1.2, 5000, 400, seed, 1.5), 0.1, 0.3);
    return Finish(std::move(s), 0.6, 0.3);
}

// Many arrows: three twangs and a whistle.
Sound Volley(uint64_t seed) {
    Sound s;
    for (int i = 0; i < 3; ++i) Add(s, BowTwang(1.0 + 0.08 * i, seed + i), i * 0.07);
    Add(s, Swoosh(0.4, 3200, 1800, seed + 5, 4.0), 0.1, 0.25);
    return Finish(std::move(s), 0.6);
}

// ---- Map sounds ---------------------------------------------------------------------------

// Diving into the sea: a quick voice, a falling whistle and a splash.
Sound Splash(uint64_t seed, double size) {
    Noise noise(seed);
    Svf band;
    Sound s = Shape(0.6 * size, [&](double t) {
        band.Set(900 + 2500 * std::exp(-t / 0.08), 0.9);
        band.Run(noise.Next());
        double bubbles = 0;
        for (int k = 0; k < 4; ++k) {
            const double bt = t - 0.1 - 0.07 * k;
            if (bt > 0) bubbles += Sine((500 + 180 * k) * bt * (1 + 2 * bt)) * Pluck(bt, 0.02, 0.001);
        }
        return band.band * Pluck(t, 0.12 * size, 0.004) + 0.3 * bubbles;
    });
    return Finish(std::move(s), 0.55);
}

Sound Dive(const Syllable& call, uint64_t seed) {
    Sound s = Voice({call}, 0.0, seed, 0.6);
    double phase = 0;
    Add(s,
        Shape(0.35,
              [&](double t) {
                  phase += (1800 - 2600 * t) / kRate;
                  return 0.5 * Sine(phase) * std::sin(t / 0.35 * M_PI);
              }),
        s.Seconds() * 0.6, 0.5);
    Add(s, Splash(seed + 3, 1.0), s.Seconds() - 0.02, 1.0);
    return Finish(std::move(s), 0.6, 0.1);
}

// A parasol: cloth snapping open with a rising pop, or folding with a falling rustle.
Sound Parasol(bool open) {
    Sound s = Swoosh(0.25, open ? 600 : 3000, open ? 3000 : 600, open ? 71 : 72, 1.4);
    Play(s, I::Marimba, open ? 0.18 : 0.0, 0.08, open ? 79 : 72, 0.5);
    if (open) Play(s, I::Marimba, 0.24, 0.08, 84, 0.4);
    return Finish(std::move(s), 0.5);
}

// A pumpkin turning its face: a hollow wooden bonk with a giggle-like wobble.
Sound PumpkinFace() {
    Sound s(0.6);
    Play(s, I::Marimba, 0.0, 0.1, 55, 0.8);
    double phase = 0;
    Add(s,
        Shape(0.35,
              [&](double t) {
                  phase += (700 + 120 * Sine(14 * t)) / kRate;
                  return 0.4 * Sine(phase) * std::sin(t / 0.35 * M_PI);
              }),
        0.08, 0.5);
    return Finish(std::move(s), 0.5, 0.2);
}

// A spider scuttling: quick soft ticks.
Sound SpiderMove() {
    Sound s(0.5);
    Noise noise(83);
    for (int k = 0; k < 8; ++k) {
        Svf band;
        band.Set(3200 + 300 * (k % 3), 2.0);
        const size_t at = static_cast<size_t>((0.02 + 0.055 * k) * kRate);
        for (size_t i = 0; i < static_cast<size_t>(0.02 * kRate) && at + i < s.samples.size(); ++i) {
            band.Run(noise.Next());
            s.samples[at + i] += static_cast<float>(band.band * Pluck(i / kRate, 0.004, 0.0003));
        }
    }
    return Finish(std::move(s), 0.45);
}

// A candle: a small whoosh and a warm tone lighting, or a puff going out.
Sound Candle(bool on) {
    Sound s = Swoosh(on ? 0.25 : 0.18, on ? 400 : 1800, on ? 1600 : 500, on ? 91 : 92, 1.0);
    if (on) Play(s, I::Bell, 0.12, 0.2, 84, 0.25);
    return Finish(std::move(s), 0.45, 0.15);
}

// The ghost: an airy rising "oooh", or a falling one as it fades.
Sound Ghost(bool on) {
    Syllable oo;
    oo.onset = 'h';
    oo.vowel = kU;
    oo.length = 0.7;
    oo.pitch0 = on ? 420 : 620;
    oo.pitch1 = on ? 620 : 380;
    Sound s = Voice({oo}, 0.0, on ? 93 : 94, 0.5);
    Add(s, Swoosh(0.8, on ? 500 : 2500, on ? 2500 : 500, 95, 2.0), 0.0, 0.35);
    return Finish(std::move(s), 0.5, 0.35);
}

// A fish jumping: a little blip and a small splash.
Sound FishSplash() {
    Sound s(0.1);
    Add(s, Shape(0.08, [](double t) { return Sine((900 + 4000 * t) * t) * Pluck(t, 0.03, 0.002); }), 0.0, 0.5);
    Add(s, Splash(97, 0.6), 0.06, 0.8);
    return Finish(std::move(s), 0.5);
}

Syllable Syl(char onset, Vowel v, double length, double p0, double p1, bool clipped, Vowel glide = {0, 0, 0}) {
    return Syllable{onset, v, length, p0, p1, clipped, glide};
}

}  // namespace

void AddMoreSounds(Registry& r) {
    // The narrator's typing voice, three takes. The game plays take 0 at a tenth of the volume and
    // take 1 at full volume, so take 0 is made louder and take 1 softer to even them out a little.
    r.AddSound("AcherVoice0", [] { return Babble(420, 0.035, 16, 101, 0.8); });
    r.AddSound("AcherVoice1", [] { return Babble(470, 0.03, 18, 102, 0.45); });
    r.AddSound("AcherVoice2", [] { return Babble(390, 0.04, 14, 103, 0.6); });

    // One call per unit class: "hup!", "ha!", "yah!" and friends, each at its own pitch.
    r.AddSound("VoiceInfantry", [] { return Voice({Syl('h', kU, 0.11, 300, 340, true)}, 0, 111); });
    r.AddSound("VoicePriest", [] { return Voice({Syl('m', kE, 0.22, 440, 500, false, kI)}, 0, 112); });
    r.AddSound("VoiceArcher", [] { return Voice({Syl('h', kA, 0.13, 400, 460, true)}, 0, 113); });
    r.AddSound("VoiceMage", [] {
        return Voice({Syl('h', kO, 0.12, 380, 420, false), Syl('p', kA, 0.1, 430, 470, true)}, 0.02, 114);
    });
    r.AddSound("VoiceAssassin", [] { return Voice({Syl('t', kI, 0.09, 470, 520, true)}, 0, 115); });
    r.AddSound("VoiceKnight", [] { return Voice({Syl('h', kO, 0.15, 250, 280, true)}, 0, 116); });
    r.AddSound("VoiceWarlock", [] {
        return Voice({Syl('h', kU, 0.12, 290, 250, false), Syl('h', kU, 0.12, 270, 230, false)}, 0.03, 117);
    });
    r.AddSound("VoiceElementalist", [] { return Voice({Syl('y', kA, 0.16, 430, 520, false, kE)}, 0, 118); });
    r.AddSound("VoiceMachinegunner", [] { return Voice({Syl('h', kE, 0.14, 330, 360, true, kI)}, 0, 119); });
    r.AddSound("VoiceKnightcommander", [] { return Voice({Syl('h', kA, 0.17, 230, 270, true)}, 0, 120); });
    r.AddSound("VoiceMonk", [] {
        return Voice({Syl('h', kA, 0.07, 320, 360, true), Syl('h', kI, 0.1, 360, 400, true)}, 0.015, 121);
    });
    r.AddSound("VoiceMercenaryleader", [] { return Voice({Syl('y', kO, 0.15, 300, 340, true)}, 0, 122); });
    r.AddSound("VoiceSwordmaster", [] {
        return Voice({Syl('h', kA, 0.06, 340, 360, true), Syl('t', kA, 0.12, 360, 420, true)}, 0.02, 123);
    });
    r.AddSound("VoiceEmperor", [] { return Voice({Syl('h', kO, 0.22, 220, 260, false, kU)}, 0, 124); });

    // Attacks by family, and the skills.
    r.AddSound("AttackBow", [] { return BowTwang(1.0, 131); });
    r.AddSound("AttackSword", [] { return SwordSwish(1.0, 1.0, 132); });
    r.AddSound("AttackBlade", [] { return SwordSwish(1.5, 1.2, 133); });
    r.AddSound("AttackMagic", [] { return MagicZap(900, 0.28, 134); });
    r.AddSound("AttackDark", [] { return DarkCast(0.35, 135); });
    r.AddSound("AttackHoly", [] { return HolyChime(81, 2); });
    r.AddSound("AttackGun", [] { return GunShot(1.0, 136); });
    r.AddSound("AttackGunHeavy", [] { return GunShot(1.6, 137); });
    r.AddSound("AttackCannon", [] { return Cannon(138); });
    r.AddSound("AttackSpear", [] { return SpearThrust(139); });
    r.AddSound("AttackPunch", [] { return Punch(140); });
    r.AddSound("SkillBow", [] { return Volley(141); });
    r.AddSound("SkillSword", [] { return SwordSwish(0.6, 0.8, 142); });
    r.AddSound("SkillMagic", [] { return MagicZap(600, 0.7, 143); });
    r.AddSound("SkillDark", [] { return DarkCast(1.0, 144); });
    r.AddSound("SkillHoly", [] { return HolyChime(76, 6); });
    r.AddSound("SkillOverheat", [] { return Overheat(145); });
    r.AddSound("SkillRend", [] { return Rend(146); });
    r.AddSound("SkillTimeStop", [] { return TimeStop(147); });

    // The summer map.
    r.AddSound("SummerAcherDive", [] { return Dive(Syl('y', kA, 0.16, 440, 560, false), 151); });
    r.AddSound("SummerAssassinDive", [] { return Dive(Syl('h', kI, 0.12, 480, 560, true), 152); });
    r.AddSound("ParasolOpen", [] { return Parasol(true); });
    r.AddSound("ParasolClose", [] { return Parasol(false); });
    r.AddSound("FishSplash", FishSplash);

    // The halloween map.
    r.AddSound("PumpkinFace", PumpkinFace);
    r.AddSound("SpiderMove", SpiderMove);
    r.AddSound("CandleOn", [] { return Candle(true); });
    r.AddSound("CandleOff", [] { return Candle(false); });
    r.AddSound("GhostOn", [] { return Ghost(true); });
    r.AddSound("GhostOff", [] { return Ghost(false); });
}

}  // namespace assetgen
