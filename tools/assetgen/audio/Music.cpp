// The music loops: the three calm map themes, the light tense hand music and the grand
// music of an epic hand. Each loops seamlessly.

#include "Catalogue.h"
#include "audio/Song.h"

namespace assetgen {

namespace {

using I = Instrument;

// Meadow: C major, flute over a harp arpeggio.
Sound BaseMusic0() {
    Song s(92, 12);
    // Needs twelve entries to match the bar count, or Progression throws, and has to come before
    // the chord, arpeggio and bass calls that read it.
    s.Progression({"C", "Am", "F", "G", "C", "Em", "F", "G", "Am", "F", "Dm", "G"});
    s.Chords(I::Pad, 48, 0.16, 0.7);
    // Eight half-beat steps fill a bar. For the C chord, base 55 puts the root at 60, so the
    // indexes give 60, 67, 72, 76, 72, 67, 64, 67; 3 and 4 are the root and third an octave up.
    s.Arpeggio(I::Pluck, {0, 2, 3, 4, 3, 2, 1, 2}, 0.5, 55, 0.28, 0.4);
    s.Bass(I::Bass, {{0, 1.8, 0}, {2, 0.9, 2}, {3, 0.9, 0}}, 36, 0.42);
    s.Part(
        I::Flute,
        "E5:1 G5:1 A5:0.5 G5:0.5 E5:1 | C5:1.5 D5:0.5 E5:2 | F5:1 E5:0.5 D5:0.5 C5:1 A4:1 | B4:1 C5:0.5 D5:0.5 G4:2 |"
        "E5:1 G5:1 C6:1 B5:0.5 A5:0.5 | G5:1.5 E5:0.5 B4:2 | A4:1 C5:1 F5:1 E5:0.5 D5:0.5 | D5:3 r:1 |"
        "C5:1 E5:1 A5:1.5 G5:0.5 | F5:1 A5:1 G5:1 F5:1 | E5:1 D5:1 F5:1 A4:1 | B4:1 D5:1 G5:1 F5:0.5 D5:0.5",
        0.5, 0.45);
    s.Pattern(I::Shaker, "..o...o...o...o.", 0.35);
    s.Pattern(I::Kick, "x.......x.......", 0.35);
    return s.Render(0.4);
}

// Summer beach: F major, steel pan and marimba over a calypso bass.
Sound BaseMusic1() {
    Song s(104, 16);
    const std::vector<std::string> chords = {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C",
                                             "F", "Dm", "Bb", "C", "F", "Am", "Gm", "C"};
    s.Progression(chords);
    s.Bass(I::Bass, {{0, 0.9, 0}, {1.5, 0.45, 2}, {2, 0.9, 0}, {3.5, 0.45, 1}}, 41, 0.45);
    // Off-beat marimba chords (the "skank").
    for (int bar = 0; bar < 16; ++bar)
        for (double beat : {0.5, 1.5, 2.5, 3.5})
            for (int midi : Song::ChordNotes(chords[bar], 60))
                s.Note(I::Marimba, bar * 4 + beat, 0.3, midi, 0.6, 0.16, 0.3);
    // The bar line or blank ending a literal matters, since adjacent literals join directly:
    // without it "G5:0.5" and "F5:1" would form one token and the F5 would be lost.
    s.Part(I::SteelPan,
           "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 A5:1 | F5:0.5 D5:0.5 A4:1 D5:1 F5:1 | D5:0.5 F5:0.5 Bb5:1 A5:0.5 G5:0.5 "
           "F5:1 |"
           "E5:1 G5:1 C5:2 | C5:0.5 F5:0.5 A5:1 C6:1 A5:1 | C6:0.5 A5:0.5 E5:1 A5:1 G5:1 |"
           "F5:0.5 D5:0.5 Bb4:1 D5:0.5 F5:0.5 G5:1 | E5:1.5 G5:0.5 C5:2 |"
           "A5:1 C6:0.5 A5:0.5 F5:1 C5:1 | D5:0.5 F5:0.5 A5:1 F5:1 D5:1 | Bb4:0.5 D5:0.5 F5:1 Bb5:1 A5:0.5 G5:0.5 |"
           "G5:1 E5:1 C5:1 E5:1 | F5:1 A5:1 C6:1 A5:1 | G5:0.5 A5:0.5 E5:1 C5:1 E5:1 | D5:1 Bb4:1 G4:0.5 Bb4:0.5 D5:1 |"
           "E5:1 G5:1 Bb5:1 G5:0.5 E5:0.5",
           0.55, 0.35);
    s.Pattern(I::Shaker, "o.o.x.o.o.o.x.o.", 0.3);
    s.Pattern(I::Kick, "x.......x.......", 0.45);
    s.Pattern(I::Snare, "....o.......o...", 0.18, 60, 0.2);
    return s.Render(0.3);
}

// Night: E minor, a music-box bell over a low pad and a creeping pizzicato bass.
Sound BaseMusic2() {
    Song s(80, 12);
    s.Progression({"Em", "C", "Am", "B7", "Em", "G", "Am", "B7", "C", "Am", "Em", "B7"});
    s.Chords(I::Pad, 40, 0.2, 0.8);
    // What tone 3 means depends on the chord. On Em it wraps to the root an octave up, giving 40,
    // 47, 52, 47; B7 has a fourth tone, so its bar runs 47, 54, 57, 54 with the seventh on top.
    s.Bass(I::Pluck, {{0, 0.5, 0}, {1, 0.5, 2}, {2, 0.5, 3}, {3, 0.5, 2}}, 40, 0.4, 0.3);
    s.Part(I::Bell,
           "E5:1 G5:1 B5:1 A5:0.5 G5:0.5 | E5:1.5 C5:0.5 G4:2 | A4:1 C5:1 E5:1 D#5:0.5 E5:0.5 | F#5:2 D#5:1 B4:1 |"
           "E5:1 G5:1 B5:1 C6:0.5 B5:0.5 | D6:1.5 B5:0.5 G5:2 | A5:1 G5:0.5 F#5:0.5 E5:1 C5:1 | B4:1 D#5:1 F#5:1 A5:1 |"
           "G5:1.5 E5:0.5 C5:1 E5:1 | A5:1 E5:1 C5:1 A4:1 | B4:1 E5:1 G5:1 F#5:0.5 E5:0.5 | D#5:2 F#5:1 B4:1",
           0.5, 0.6);
    s.Pattern(I::Hat, "o...o...o...o...", 0.25);
    // Pitch 40 is an E, which belongs to the Em, Am and C chords of the even bars, counting from
    // 0. The B7 bars are odd and have no E, so recheck this when changing the progression or the
    // stride.
    for (int bar = 0; bar < 12; bar += 2) s.Note(I::Timpani, bar * 4, 1, 40, 0.5, 0.35, 0.4);
    return s.Render(0.55);
}

// The hand: A minor, a light pizzicato ostinato with a marimba answering.
Sound PokerMusic() {
    Song s(116, 16);
    s.Progression({"Am", "Am", "F", "G", "Am", "Am", "Dm", "E", "Am", "Am", "F", "G", "Dm", "E", "Am", "E"});
    s.Arpeggio(I::Pluck, {0, 2, 3, 2, 1, 2, 3, 2}, 0.5, 57, 0.26, 0.25);
    s.Bass(I::Bass, {{0, 0.45, 0}, {1, 0.45, 0}, {2, 0.45, 2}, {3, 0.45, 0}}, 33, 0.42);
    // Four bars that fall on Am, Am, F, G both times they are used, from bars 0 and 8. The closing
    // bar line keeps the last note apart from the text appended after it.
    const std::string phrase =
        "r:2 E5:0.5 D5:0.5 C5:0.5 B4:0.5 | A4:1 r:1 C5:0.5 E5:0.5 A5:1 | r:2 A5:0.5 G5:0.5 F5:0.5 E5:0.5 |"
        "D5:1 r:1 B4:0.5 D5:0.5 G5:1 |";
    s.Part(I::Marimba,
           phrase +
               "r:2 E5:0.5 F5:0.5 E5:0.5 D5:0.5 | C5:1 r:1 E5:0.5 A5:0.5 C6:1 | r:2 D6:0.5 C6:0.5 A5:0.5 F5:0.5 |"
               "G#5:1 r:1 B5:0.5 G#5:0.5 E5:1 |" +
               phrase +
               "F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F5:1 | E5:0.5 G#5:0.5 B5:1 D6:1 B5:1 | C6:1 A5:1 E5:1 C5:1 |"
               "B4:1 r:1 G#4:0.5 B4:0.5 E5:1",
           0.5, 0.3);
    s.Pattern(I::Hat, "x.o.x.o.x.o.x.o.", 0.3);
    s.Pattern(I::Kick, "x.......x.......", 0.5);
    s.Pattern(I::Snare, "............o...", 0.2);
    return s.Render(0.3);
}

// An epic hand: D minor, brass over strings, timpani and a march.
Sound EpicMusic() {
    Song s(100, 16);
    s.Progression({"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "A", "Dm", "Bb", "F", "C", "Gm", "Bb", "A", "A"});
    s.Chords(I::Pad, 50, 0.22, 0.7);
    // Bases 50 and 38 are 12 apart, so this layer doubles the one above an octave lower, with less
    // gain and less reverb.
    s.Chords(I::Pad, 38, 0.16, 0.5);
    s.Bass(I::Bass,
           {{0, 0.4, 0},
            {0.5, 0.4, 0},
            {1, 0.4, 0},
            {1.5, 0.4, 0},
            {2, 0.4, 0},
            {2.5, 0.4, 0},
            {3, 0.4, 2},
            {3.5, 0.4, 0}},
           38, 0.36);
    s.Part(I::Brass,
           "D5:1.5 A4:0.5 D5:1 F5:1 | F5:1.5 E5:0.5 D5:1 Bb4:1 | C5:1.5 F5:0.5 A5:1 G5:0.5 F5:0.5 | E5:3 r:1 |"
           "D5:1.5 A4:0.5 D5:1 F5:1 | Bb5:1.5 A5:0.5 G5:1 F5:1 | G5:1 F5:0.5 E5:0.5 D5:1 Bb4:1 | A4:2 C#5:1 E5:1 |"
           "F5:1 A5:1 D6:1.5 C6:0.5 | Bb5:1 A5:1 G5:1 F5:1 | A5:1.5 G5:0.5 F5:1 C5:1 | E5:1 G5:1 C6:2 |"
           "Bb5:1.5 A5:0.5 G5:1 D5:1 | D5:1 F5:1 Bb5:1 A5:0.5 G5:0.5 | A5:2 E5:1 C#5:1 | A4:2 r:2",
           0.5, 0.4);
    // The timpani stay on D (38) and A (33) whatever the chord, unlike the bass, which follows the
    // progression.
    for (int bar = 0; bar < 16; ++bar) {
        s.Note(I::Timpani, bar * 4, 1, 38, 0.9, 0.5, 0.3);
        s.Note(I::Timpani, bar * 4 + 2, 1, 33, 0.7, 0.45, 0.3);
    }
    // The snare joins for the second eight bars, with the first beat accented at 0.9 against 0.5.
    for (int bar = 8; bar < 16; ++bar)
        for (double b : {0.0, 0.75, 1.0, 2.0, 2.75, 3.0, 3.5})
            s.Note(I::Snare, bar * 4 + b, 0.25, 60, b == 0 ? 0.9 : 0.5, 0.22, 0.2);
    // Beat 28 opens the last bar before the snare enters at beat 32.
    s.Note(I::Cymbal, 28, 4, 60, 0.8, 0.35, 0.5);
    // Beat 60 opens the final bar, so whatever rings past beat 64 wraps onto the start of the
    // loop.
    s.Note(I::Cymbal, 60, 4, 60, 0.8, 0.35, 0.5);
    return s.Render(0.4);
}

}  // namespace

// Hands over the functions without calling them here. They sit in an unnamed namespace, so a new
// piece cannot be reached by name from other sources and needs a line here.
void AddMusic(Registry& r) {
    r.AddMusic("BaseMusic0", BaseMusic0);
    r.AddMusic("BaseMusic1", BaseMusic1);
    r.AddMusic("BaseMusic2", BaseMusic2);
    r.AddMusic("PokerMusic", PokerMusic);
    r.AddMusic("EpicMusic", EpicMusic);
}

}  // namespace assetgen
