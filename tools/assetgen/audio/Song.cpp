/*
 * Turns written music (pitch strings, chord names, step patterns) into a looping buffer of
 * samples. The writing methods end in Note, which converts beats to seconds and appends an event
 * to a shared list; Render then mixes that list and adds reverb. Progression stores the chords
 * that Arpeggio, Chords and Bass read through ChordNotes, so it has to run before them, while Part
 * and Pattern work without it.
 */
#include "audio/Song.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "audio/Synth.h"

namespace assetgen {

Song::Song(double bpm, int bars, int beatsPerBar) : bpm(bpm), bars(bars), beatsPerBar(beatsPerBar) {}

// Gives a MIDI number with C4 as 60. For D#5 the letter gives 2, the sharp makes it 3, and (5 + 1)
// * 12 + 3 is 75. A rest would throw here, so Part filters it out first.
double Song::ParsePitch(const std::string& token) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G')
        throw std::invalid_argument("bad pitch \"" + token + "\"");
    int note = base[token[0] - 'A'];
    size_t i = 1;
    while (i < token.size() && (token[i] == '#' || token[i] == 'b')) note += token[i++] == '#' ? 1 : -1;
    if (i >= token.size()) throw std::invalid_argument("pitch without octave \"" + token + "\"");
    int octave = std::stoi(token.substr(i));
    return (octave + 1) * 12 + note;
}

std::vector<int> Song::ChordNotes(const std::string& name, int baseMidi) {
    if (name.empty()) throw std::invalid_argument("empty chord name");
    std::string root = name.substr(0, 1);
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) root += name[i++];
    std::string quality = name.substr(i);
    int r = static_cast<int>(ParsePitch(root + "0")) % 12;
    // Puts the root at its first match from baseMidi upwards, at most 11 above. C over 55 gives 55
    // + ((0 - 7) + 12) % 12 = 60; the added 12 keeps a negative difference from dropping the root
    // below the base.
    int start = baseMidi + ((r - baseMidi % 12) + 12) % 12;
    std::vector<int> steps;
    if (quality.empty())
        steps = {0, 4, 7};
    else if (quality == "m")
        steps = {0, 3, 7};
    else if (quality == "7")
        steps = {0, 4, 7, 10};
    else if (quality == "m7")
        steps = {0, 3, 7, 10};
    else if (quality == "maj7")
        steps = {0, 4, 7, 11};
    else if (quality == "dim")
        steps = {0, 3, 6};
    else if (quality == "sus4")
        steps = {0, 5, 7};
    else
        throw std::invalid_argument("unknown chord \"" + name + "\"");
    std::vector<int> out;
    for (int s : steps) out.push_back(start + s);
    return out;
}

void Song::Note(Instrument inst, double beat, double beats, double midi, double velocity, double gain, double send) {
    NoteEvent n;
    n.start = beat * BeatSeconds();
    n.length = beats * BeatSeconds();
    n.midi = midi;
    n.velocity = velocity;
    // The seed depends on how many events came before, so inserting a note early in a piece
    // changes the seeds of those after it.
    uint64_t seed = events.size() * 2654435761ull + static_cast<uint64_t>(midi * 7);
    events.push_back({inst, n, gain, send, seed});
}

// Bar lines are blanked out and not checked, so a miscounted bar shifts whatever follows it. A
// token without a colon keeps the previous length, starting from 1: "C5:0.5 D5 E5" puts D5 at beat
// 0.5 and E5 at 1.
void Song::Part(Instrument inst, const std::string& written, double gain, double send, double startBeat) {
    std::string notes = written;
    for (char& ch : notes)
        if (ch == '|') ch = ' ';
    std::istringstream in(notes);
    std::string token;
    double beat = startBeat, length = 1;
    auto readLength = [&](std::string& t) {
        size_t colon = t.find(':');
        if (colon != std::string::npos) {
            length = std::stod(t.substr(colon + 1));
            t = t.substr(0, colon);
        }
    };
    while (in >> token) {
        if (token.front() == '[') {
            // A chord: collect tokens to the closing bracket.
            std::string chord = token;
            while (chord.find(']') == std::string::npos && in >> token) chord += " " + token;
            size_t close = chord.find(']');
            std::string rest = chord.substr(close + 1);
            std::string inner = chord.substr(1, close - 1);
            // The length has to touch the bracket, as in "[C4 E4 G4]:2"; without one the chord
            // takes the previous length.
            if (!rest.empty() && rest[0] == ':') length = std::stod(rest.substr(1));
            std::istringstream pitches(inner);
            std::string p;
            while (pitches >> p) Note(inst, beat, length * 0.95, ParsePitch(p), 0.8, gain, send);
            beat += length;
            continue;
        }
        readLength(token);
        // The sound is cut to 92% of its slot, but the beat advances by the full length, so timing
        // does not drift.
        if (token != "r") Note(inst, beat, length * 0.92, ParsePitch(token), 0.8, gain, send);
        beat += length;
    }
}

void Song::Pattern(Instrument inst, const std::string& steps, double gain, double midi, double send) {
    if (steps.empty()) return;
    // The string spans one bar whatever its size: 16 characters over 4 beats make steps of 0.25,
    // so index 6 falls on beat 1.5.
    double step = static_cast<double>(beatsPerBar) / steps.size();
    for (int bar = 0; bar < bars; ++bar)
        for (size_t i = 0; i < steps.size(); ++i) {
            char s = steps[i];
            if (s == '.') continue;
            Note(inst, bar * beatsPerBar + i * step, step, midi, s == 'x' ? 0.9 : 0.45, gain, send);
        }
}

void Song::Progression(const std::vector<std::string>& chordPerBar) {
    // Lets the chord methods look up a chord for any bar in range; with chords still empty, their
    // at() call throws.
    if (static_cast<int>(chordPerBar.size()) != bars)
        throw std::invalid_argument("progression needs one chord per bar");
    chords = chordPerBar;
}

void Song::Arpeggio(Instrument inst, const std::vector<int>& order, double step, int baseMidi, double gain,
                    double send) {
    for (int bar = 0; bar < bars; ++bar) {
        std::vector<int> tones = ChordNotes(chords.at(bar), baseMidi);
        int count = static_cast<int>(beatsPerBar / step + 0.5);
        for (int i = 0; i < count; ++i) {
            int idx = order[i % order.size()];
            int size = static_cast<int>(tones.size());
            // Indexes past the chord climb by octaves: in a triad, 4 is tones[1] plus 12, while in
            // a four-note chord it is the root plus 12.
            int midi = tones[idx % size] + 12 * (idx / size);
            Note(inst, bar * beatsPerBar + i * step, step * 1.6, midi, i % 2 == 0 ? 0.85 : 0.65, gain, send);
        }
    }
}

void Song::Chords(Instrument inst, int baseMidi, double gain, double send) {
    for (int bar = 0; bar < bars; ++bar)
        for (int midi : ChordNotes(chords.at(bar), baseMidi))
            Note(inst, bar * beatsPerBar, beatsPerBar * 0.98, midi, 0.7, gain, send);
}

void Song::Bass(Instrument inst, const std::vector<BassHit>& hits, int baseMidi, double gain, double send) {
    for (int bar = 0; bar < bars; ++bar) {
        std::vector<int> tones = ChordNotes(chords.at(bar), baseMidi);
        for (const BassHit& h : hits) {
            int size = static_cast<int>(tones.size());
            int midi = tones[h.tone % size] + 12 * (h.tone / size);
            Note(inst, bar * beatsPerBar + h.beat, h.beats, midi, 0.85, gain, send);
        }
    }
}

Sound Song::Render(double reverb, double peak) const {
    const size_t length = static_cast<size_t>(Seconds() * Sound::kRate + 0.5);
    std::vector<float> dry(length, 0.0f), send(length, 0.0f);
    for (const Event& e : events) {
        std::vector<float> note = RenderNote(e.inst, e.note, e.seed);
        // Starts past the end fold back by the remainder, as tails do below; this needs a length
        // above zero.
        size_t at = static_cast<size_t>(e.note.start * Sound::kRate + 0.5) % length;
        for (size_t i = 0; i < note.size(); ++i) {
            size_t k = (at + i) % length;  // tails wrap to the start
            dry[k] += static_cast<float>(note[i] * e.gain);
            send[k] += static_cast<float>(note[i] * e.gain * e.send);
        }
    }
    // Two passes through the room; the second is what a loop sounds like once it is playing.
    synth::Reverb room(0.85, 0.35);
    // This pass's output is dropped. It leaves the end of the loop ringing in the room, so the
    // next pass starts with that tail; both need the same room object.
    for (size_t i = 0; i < length; ++i) room.Run(send[i]);
    Sound out;
    out.samples.resize(length);
    for (size_t i = 0; i < length; ++i) out.samples[i] = static_cast<float>(dry[i] + reverb * room.Run(send[i]));
    // Remove any offset so the loop point never clicks.
    double mean = 0;
    for (float v : out.samples) mean += v;
    mean /= length;
    for (float& v : out.samples) v = static_cast<float>(v - mean);
    // Levelling first lets the soft clip act alike however many notes were stacked; the requested
    // peak is set last because clipping alters the level.
    synth::Normalise(out.samples, 1.0);
    synth::SoftClip(out.samples, 1.2);
    synth::Normalise(out.samples, peak);
    return out;
}

}  // namespace assetgen
