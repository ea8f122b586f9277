#pragma once

#include "core/Canvas.h"
#include "core/Glyphs.h"

namespace assetgen::cards {

constexpr int kWidth = 160;
constexpr int kHeight = 224;
constexpr double kCorner = 14;

// The colours and emblem of one card skin's back.
struct BackSkin {
    enum class Emblem { Spade, Crown, Dino, Sun, Pumpkin };
    Colour body, bodyDark, trim, pattern;
    Emblem emblem;
    Colour glow;  // the shimmer and sparkle colour of its animations
};

// 0 classic, 1 gold, 2 dino, 3 summer, 4 halloween, in the shop's order.
const BackSkin& Skin(int index);

// The three face looks of the shop: 0 classic, 1 four colours with big indices, 2 dinosaurs on
// parchment.
enum class FaceStyle { Classic = 0, FourColour = 1, Dino = 2 };

// Rank 6..14. Draws the full face in a kWidth x kHeight box at the origin.
void DrawFace(Canvas& c, int rank, Suit suit, FaceStyle style = FaceStyle::Classic);
// Draws a back in a box of the card's size at the origin.
void DrawBack(Canvas& c, const BackSkin& skin);
// A plain rounded card outline path in the card box.
void CardSilhouette(Canvas& c, const Style& s);

}  // namespace assetgen::cards
