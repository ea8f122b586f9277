#pragma once

#include <string>
#include <vector>

#include "audio/Instruments.h"
#include "audio/Sound.h"

namespace assetgen {

// A music loop: parts of notes on a beat grid, rendered so the end runs straight into the
// start (note tails and reverberation wrap round).
class Song {
public:
    Song(double bpm, int bars, int beatsPerBar = 4);

    double Seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
    double BeatSeconds() const { return 60.0 / bpm; }
    int Bars() const { return bars; }

    // Notes written as text, one after another from `startBeat`: a pitch name with octave
    // ("C5", "F#4", "Bb3"), a chord in brackets ("[A3 C4 E4]") or a rest "r", each with
    // ":beats" (the previous length when left out). '|' marks bars and is ignored.
    // Throws std::invalid_argument on a malformed token.
    void Part(Instrument inst, const std::string& notes, double gain, double send = 0.3, double startBeat = 0);
    // One note at a beat.
    void Note(Instrument inst, double beat, double beats, double midi, double velocity, double gain, double send = 0.3);
    // A drum pattern of sixteenth steps ('x' full, 'o' soft, '.' rest), repeated for every bar.
    void Pattern(Instrument inst, const std::string& steps, double gain, double midi = 60, double send = 0.1);

    // Chord per bar (names such as "Am", "F", "G7", "B7", "Bb", "C#dim"); helpers below use it.
    void Progression(const std::vector<std::string>& chordPerBar);
    // Arpeggio through each bar's chord: `order` indexes chord tones (0 root, 1 third, 2 fifth,
    // 3 next root...), one per `step` beats, with the chord rooted near `baseMidi`.
    void Arpeggio(Instrument inst, const std::vector<int>& order, double step, int baseMidi, double gain,
                  double send = 0.3);
    // Whole-bar chords.
    void Chords(Instrument inst, int baseMidi, double gain, double send = 0.6);
    // Bass line: per bar a list of (beat, length, chord tone) hits around `baseMidi`.
    struct BassHit {
        double beat, beats;
        int tone;
    };
    void Bass(Instrument inst, const std::vector<BassHit>& hits, int baseMidi, double gain, double send = 0.1);

    // The loop, normalised; `reverb` is the level of the room.
    Sound Render(double reverb = 0.35, double peak = 0.85) const;

    // MIDI numbers of a chord name with the root at or above `base`.
    static std::vector<int> ChordNotes(const std::string& name, int base);
    static double ParsePitch(const std::string& token);

private:
    struct Event {
        Instrument inst;
        NoteEvent note;
        double gain, send;
        uint64_t seed;
    };

    double bpm;
    int bars, beatsPerBar;
    std::vector<std::string> chords;
    std::vector<Event> events;
};

}  // namespace assetgen
