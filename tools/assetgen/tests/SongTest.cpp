/*
 * Checks note-name and chord parsing, then renders short loops and measures the summed squares of
 * samples in chosen time windows to tell where sound falls. Beats become seconds through the tempo
 * given to Song, and seconds become sample indices through Sound::kRate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/Song.h"

namespace assetgen {
namespace {

TEST(Song, ReadsPitchesAndChords) {
    struct Case {
        const char* text;
        double midi;
    };
    // Octaves change at C, with C4 as 60: Bb3 is 48 + 10 = 58.
    const Case pitches[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"B3", 59}, {"E2", 40}, {"G#5", 80}};
    for (const Case& c : pitches) EXPECT_EQ(Song::ParsePitch(c.text), c.midi) << c.text;
    for (const char* bad : {"H4", "C", "4", "c4"}) EXPECT_THROW(Song::ParsePitch(bad), std::invalid_argument) << bad;

    struct ChordCase {
        const char* name;
        int base;
        std::vector<int> notes;
    };
    // The base is a floor for the root, not a transposition: Am from 57 starts on 57, but from 60
    // it starts on the next A, 69.
    const ChordCase chords[] = {
        {"C", 60, {60, 64, 67}},      {"Am", 57, {57, 60, 64}}, {"Am", 60, {69, 72, 76}},
        {"B7", 47, {47, 51, 54, 57}}, {"Bb", 46, {46, 50, 53}}, {"F#dim", 54, {54, 57, 60}},
    };
    for (const ChordCase& c : chords) EXPECT_EQ(Song::ChordNotes(c.name, c.base), c.notes) << c.name;
    EXPECT_THROW(Song::ChordNotes("Cx9", 60), std::invalid_argument);
}

// A note that rings past the end of the loop must come back in at the start, so the loop
// has no gap and no cut-off tail when it repeats.
TEST(Song, TailsWrapRoundTheLoop) {
    Song s(120, 1);  // 2 seconds
    // At 120 beats per minute, beat 3.5 starts at 1.75 s and lasts 0.25 s, ending exactly at the 2
    // s loop end, so its release can only be heard by wrapping.
    s.Note(Instrument::Pad, 3.5, 0.5, 60, 0.8, 1.0, 0.0);
    Sound loop = s.Render(0.0, 0.9);
    ASSERT_EQ(loop.samples.size(), static_cast<size_t>(2 * Sound::kRate));
    double startEnergy = 0;
    for (size_t i = 0; i < Sound::kRate / 4; ++i) startEnergy += loop.samples[i] * loop.samples[i];
    EXPECT_GT(startEnergy, 1.0) << "the release of the last note should sound at the loop start";
    EXPECT_LT(std::fabs(loop.samples.front() - loop.samples.back()), 0.05) << "loop seam jumps";
}

TEST(Song, PartsPlaceNotesOnTheBeatGrid) {
    Song s(60, 2);  // one beat per second
    s.Part(Instrument::Kick, "C4:1 r:2 C4:1 | [C4 E4]:2", 1.0, 0.0);
    Sound loop = s.Render(0.0, 0.9);
    auto energyAt = [&](double second) {
        double e = 0;
        size_t from = static_cast<size_t>(second * Sound::kRate);
        for (size_t i = from; i < from + Sound::kRate / 10; ++i) e += loop.samples[i] * loop.samples[i];
        return e;
    };
    EXPECT_GT(energyAt(0.0), 1.0);
    // The rest spans 1 s to 3 s; sampling from 1.6 s leaves the first kick time to die away.
    EXPECT_LT(energyAt(1.6), 0.01) << "the rest should be silent";
    EXPECT_GT(energyAt(3.0), 1.0);
    EXPECT_GT(energyAt(4.0), 1.0);
    EXPECT_THROW(s.Part(Instrument::Kick, "C4:1 X9", 1.0), std::invalid_argument);
}

}  // namespace
}  // namespace assetgen
