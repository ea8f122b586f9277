// The program's icon for the desktop (menus, launchers, the software centre).

#include "art/AppIcon.h"

#include "art/Palette.h"

namespace assetgen {

namespace {

using namespace palette;

// Drawn in a 256 x 256 box.
constexpr double kBox = 256;

void Card(Canvas& c, double cx, double cy, double angle, const Paint& face, double outline) {
    c.Push(Rotate(angle, cx, cy));
    c.RoundRect(cx - 58, cy - 80 + 6, 116, 160, 14, Fill(Colour{0, 0, 0, 0.3}));
    c.RoundRect(cx - 58, cy - 80, 116, 160, 14, FillStroke(face, kOutline, outline));
    c.Pop();
}

}  // namespace

Canvas DrawAppIcon(int size) {
    Canvas c(size, size);
    c.Supersample(size <= 64 ? 4 : 2);
    const bool small = size <= 24;
    // Lines must stay at least about a pixel wide at 16 pixels.
    const double outline = small ? 12 : 5;
    c.Push(Scale(size / kBox));

    // The felt plate with its gold rim.
    c.RoundRect(8, 12, 240, 240, 48, Fill(Colour{0, 0, 0, 0.35}));
    c.RoundRect(8, 8, 240, 240, 48, FillStroke(kGold, kOutline, outline));
    c.RoundRect(
        22, 22, 212, 212, 36,
        Fill(c.Radial(128, 110, 170,
                      {{0, Colour::Hex("#2f9e5f")}, {0.6, Colour::Hex("#1f7a47")}, {1, Colour::Hex("#125233")}})));

    if (!small) {
        // The back card: a heart, tilted left.
        Card(c, 104, 124, -16, kCream.Shade(-0.06), outline);
        c.Push(Rotate(-16, 104, 124));
        Glyphs::DrawSuit(c, Suit::Heart, 80, 78, 30, palette::SuitInk(Suit::Heart));
        c.Pop();
    }
    // The front card: the ace of spades, tilted right; alone and larger at the smallest sizes.
    if (small) c.Push(Translate(128, 128) + " " + Scale(1.25) + " " + Translate(-128, -128));
    const double fx = small ? 128 : 150, fy = small ? 128 : 134, tilt = small ? 0 : 10;
    Card(c, fx, fy, tilt, c.Linear(0, fy - 80, 0, fy + 80, {{0, Colour::Hex("#ffffff")}, {1, kCream}}), outline);
    c.Push(Rotate(tilt, fx, fy));
    Glyphs::DrawSuit(c, Suit::Spade, fx, fy + (small ? 0 : 10), small ? 100 : 84, palette::SuitInk(Suit::Spade));
    if (!small) {
        TextStyle rank;
        rank.ink = palette::SuitInk(Suit::Spade);
        rank.weight = 0.2;
        Glyphs::Draw(c, "A", fx - 44, fy - 72, 36, rank);
    }
    c.Pop();
    if (small) c.Pop();

    c.Pop();
    return c;
}

}  // namespace assetgen
