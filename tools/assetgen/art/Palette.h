/*
 * Fixed colours shared by the drawing code: two lookups from a suit to a colour, a darker set for
 * printing on cards and a brighter one for units and their effects, plus named constants for
 * outlines, cream, gold and wood.
 */
#pragma once

#include "core/Colour.h"
#include "core/Glyphs.h"

namespace assetgen::palette {

// Card ink by suit: never the only cue, the silhouettes differ too.
inline Colour SuitInk(Suit s) {
    switch (s) {
        case Suit::Spade:
            return Colour::Hex("#263042");
        case Suit::Club:
            return Colour::Hex("#0e6b64");
        case Suit::Heart:
            return Colour::Hex("#d3263a");
        case Suit::Diamond:
            return Colour::Hex("#e8641a");
    }
    // Reached only by a value outside the four suits; without it that path would leave the
    // function with no return value.
    return {};
}

// Unit pattern colours (spade white/silver, diamond yellow, heart red, clover blue).
inline Colour PatternLight(Suit s) {
    switch (s) {
        case Suit::Spade:
            return Colour::Hex("#e8f0ff");
        case Suit::Diamond:
            return Colour::Hex("#ffd83a");
        case Suit::Heart:
            return Colour::Hex("#ff4a4a");
        case Suit::Club:
            return Colour::Hex("#3f8cff");
    }
    return {};
}

// Inline gives the program a single object per constant, however many sources include the header.
inline const Colour kOutline = Colour::Hex("#1c1420");
inline const Colour kCream = Colour::Hex("#fff8ea");
inline const Colour kGold = Colour::Hex("#f2c14e");
inline const Colour kGoldDark = Colour::Hex("#a8701c");
inline const Colour kGoldLight = Colour::Hex("#fff0b0");
inline const Colour kWood = Colour::Hex("#9a5a2c");
inline const Colour kWoodDark = Colour::Hex("#5c3216");
inline const Colour kWoodLight = Colour::Hex("#c98a4e");

}  // namespace assetgen::palette
