#pragma once

#include <string>

#include "core/Canvas.h"

namespace assetgen {

// Card suits in the game's order.
enum class Suit { Club = 0, Heart = 1, Diamond = 2, Spade = 3 };

// How a line of stroke glyphs is painted.
struct TextStyle {
    Paint ink = Colour{1, 1, 1, 1};
    // Stroke thickness as a fraction of the glyph height.
    double weight = 0.16;
    // A darker rim around the ink, in pixels on each side (0 for none).
    Paint outline = Colour{0.1, 0.08, 0.1, 1};
    double outlineWidth = 0;
    // A drop shadow offset downwards in pixels (0 for none), drawn in the outline colour.
    double shadow = 0;
    double shadowOpacity = 0.35;
};

enum class Align { Left, Centre, Right };

// Bold centre-line glyphs drawn as round-capped strokes: digits 0-9, the card ranks (A J Q K
// and "10"), the letters of the title, / + - > and x. Unknown characters are skipped.
// `top` is the top of the ink box, `height` its height in pixels.
class Glyphs {
public:
    static double TextWidth(const std::string& text, double height);
    static void Draw(Canvas& c, const std::string& text, double x, double top, double height, const TextStyle& style,
                     Align align = Align::Left);
    // The stroke centre-lines of `text`, placed, as path data.
    static std::string TextPath(const std::string& text, double x, double top, double height);

    // A filled suit silhouette centred on (cx, cy) fitting a size x size box, with an optional
    // rim drawn outside the shape.
    static void DrawSuit(Canvas& c, Suit suit, double cx, double cy, double size, const Paint& fill,
                         const Paint& rim = Paint(), double rimWidth = 0);
    // The silhouette as path data.
    static std::string SuitPath(Suit suit, double cx, double cy, double size);
};

}  // namespace assetgen
