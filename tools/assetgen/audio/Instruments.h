#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// The voices the music and the sound effects are played with.
enum class Instrument {
    Pluck,     // plucked string (harp, guitar, pizzicato)
    Bell,      // FM bell / celesta
    SteelPan,  // bright FM with a soft attack
    Marimba,
    Flute,  // soft lead with breath and vibrato
    Lead,   // square lead through a gentle filter
    Brass,  // saw with an opening filter, for fanfares
    Pad,    // detuned saws, slow attack
    Bass,
    Kick,
    Snare,
    Hat,
    Shaker,
    Timpani,
    Cymbal,
};

struct NoteEvent {
    double start = 0;      // seconds
    double length = 0.25;  // seconds held
    double midi = 60;
    double velocity = 0.8;
};

// Renders one note as a standalone buffer (starting at the note's start, length including
// its tail). `seed` makes noisy voices repeatable.
std::vector<float> RenderNote(Instrument inst, const NoteEvent& note, uint64_t seed);

}  // namespace assetgen
