// The Units page of the title: the perk tiles (off and on, with one, two or three level sockets),
// one icon per perk, the lit level mark, and the spell board's empty slot, outline and lock.

#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace palette;

constexpr int kTileW = 390, kTileH = 170;
constexpr int kIcon = 120;

// Where the level sockets sit on a tile with `marks` of them (centres), under the icon.
double MarkX(int mark, int marks) {
    // Sockets stand 30 apart, centred on x = 78, the centre of the icon recess in DrawPerkTile.
    // Three marks give a span of 60 and centres 48, 78 and 108; two give 63 and 93; a single mark
    // has span 0 and sits at 78.
    const double span = 30.0 * (marks - 1);
    return 78 - span / 2 + 30.0 * mark;
}

// A perk tile: a plate with a recess for the icon and `marks` sockets; lit when bought.
Canvas DrawPerkTile(int marks, bool on) {
    Canvas c(kTileW, kTileH);
    const Colour body = on ? Colour::Hex("#3d5a9e") : Colour::Hex("#2c3040");
    const Colour rim = on ? kGold : Colour::Hex("#5a5e70");
    // Later shapes cover earlier ones, so the shadow comes first. It is the plate's own rectangle
    // 4 pixels lower, which leaves just a strip showing below the plate.
    c.RoundRect(4, 6, kTileW - 8, kTileH - 8, 20, Fill(Colour{0, 0, 0, 0.35}));
    c.RoundRect(4, 2, kTileW - 8, kTileH - 8, 20,
                FillStroke(c.Linear(0, 0, 0, kTileH, {{0, body.Shade(0.25)}, {1, body.Shade(-0.35)}}), rim, 4));
    // The recess reaches from y = 8 to 124. An icon's disc has radius 54, so it leaves a margin of
    // 4 inside this 58, and the sockets at y = 144 with radius 10 begin at 134, clear of it.
    c.Circle(78, 66, 58, Fill(Colour{0, 0, 0, 0.35}));
    c.Circle(78, 66, 58, Stroke(rim.WithAlpha(0.7), 3));
    for (int m = 0; m < marks; ++m)
        c.Circle(MarkX(m, marks), 144, 10, FillStroke(Colour::Hex("#151722"), rim.WithAlpha(0.8), 2));
    if (on) c.RoundRect(10, 8, kTileW - 20, 14, 7, Fill(Colour{1, 1, 1, 0.14}));
    return c;
}

Canvas DrawMark() {
    Canvas c(24, 24);
    // Radius 9 fits inside the tile's sockets of radius 10. The gradient's centre (10, 9) lies up
    // and left of the disc's (12, 12), which puts the highlight there.
    c.Circle(12, 12, 9, FillStroke(c.Radial(10, 9, 11, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 2));
    return c;
}

// The perk icons share a disc; each has its own emblem on it.
void Disc(Canvas& c, const Colour& body) {
    // Call this before drawing the emblem, because it paints over whatever is already in the
    // middle of the canvas.
    c.Circle(
        60, 60, 54,
        FillStroke(c.Radial(48, 42, 66, {{0, body.Shade(0.4)}, {0.7, body}, {1, body.Shade(-0.45)}}), kOutline, 4));
    c.Ellipse(44, 32, 22, 9, Fill(Colour{1, 1, 1, 0.25}));
}

void Card(Canvas& c, double x, double y, double angle, Suit suit) {
    // x and y are the card's centre. Turning about that same point tilts the card without moving
    // it, and Pop ends the turn so that later shapes are drawn upright.
    c.Push(Rotate(angle, x, y));
    c.RoundRect(x - 18, y - 25, 36, 50, 5, FillStroke(kCream, kOutline, 3));
    Glyphs::DrawSuit(c, suit, x, y, 20, SuitInk(suit));
    c.Pop();
}

Canvas DrawRedrawIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#3a7bd5"));
    Card(c, 60, 60, 0, Suit::Spade);
    shapes::CircularArrows(c, 60, 60, 40, 8, kGoldLight, kOutline, 3);
    return c;
}

Canvas DrawExchangeIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#2f9e8f"));
    Card(c, 42, 58, -12, Suit::Heart);
    Card(c, 78, 62, 12, Suit::Club);
    // The same curve drawn twice, 8 wide in ink and then 4 wide in light gold, leaves 2 of ink
    // along each side. The arrowhead goes on last and hides the round end at (80, 26).
    c.Path("M40 26 Q60 12 80 26", Stroke(kOutline, 8).Cap("round"));
    c.Path("M40 26 Q60 12 80 26", Stroke(kGoldLight, 4).Cap("round"));
    c.Polygon({{84, 18}, {86, 34}, {72, 28}}, FillStroke(kGoldLight, kOutline, 2));
    return c;
}

Canvas DrawVitalityIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#8e2a3a"));
    Glyphs::DrawSuit(c, Suit::Heart, 60, 62, 58, Colour::Hex("#ff4f64"), kOutline, 3);
    c.Rect(76, 30, 22, 6, FillStroke(kCream, kOutline, 2));
    c.Rect(84, 22, 6, 22, FillStroke(kCream, kOutline, 2));
    return c;
}

Canvas DrawTreasuryIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#6b4a1e"));
    // The pile is built from the bottom up at y = 86, 74, 62 and 50. A coin is 18 high and the
    // step is 12, so each overlaps the one below, and the last, i = 3, gets the light colour as
    // the visible top.
    for (int i = 0; i < 4; ++i)
        c.Ellipse(52, 86 - i * 12, 26, 9, FillStroke(i == 3 ? kGoldLight : kGold, kGoldDark, 3));
    c.Circle(82, 54, 18, FillStroke(kGold, kGoldDark, 3));
    c.Circle(82, 54, 10, Stroke(kGoldDark, 2));
    return c;
}

Canvas DrawReinforceIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#4a5a78"));
    PathBuilder shield;
    shield.MoveTo(60, 20).LineTo(92, 32).CubicTo(92, 66, 80, 86, 60, 100).CubicTo(40, 86, 28, 66, 28, 32).Close();
    c.Path(shield.Str(), FillStroke(c.Linear(0, 20, 0, 100, {{0, Colour::Hex("#c9d4ea")}, {1, Colour::Hex("#7d8aa8")}}),
                                    kOutline, 4));
    // Both bars are centred on (60, 60) and have no outline, so they merge into one cross without
    // a seam.
    c.Rect(54, 38, 12, 44, Fill(kGold));
    c.Rect(38, 54, 44, 12, Fill(kGold));
    return c;
}

Canvas DrawBossHunterIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#5a2a6e"));
    c.Polygon({{30, 78}, {26, 40}, {44, 56}, {60, 30}, {76, 56}, {94, 40}, {90, 78}}, FillStroke(kGold, kOutline, 3));
    c.Rect(30, 78, 60, 10, FillStroke(kGoldDark, kOutline, 3));
    c.Line(26, 96, 94, 24, Stroke(kOutline, 8).Cap("round"));
    c.Line(26, 96, 94, 24, Stroke(kCream, 4).Cap("round"));
    c.Polygon({{94, 24}, {80, 28}, {90, 38}}, FillStroke(kCream, kOutline, 2));
    return c;
}

Canvas DrawContractsIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#7a5a2a"));
    c.RoundRect(34, 24, 52, 70, 6, FillStroke(Colour::Hex("#f1e2b8"), kOutline, 3));
    // The lines fall at y = 38, 49, 60 and 71, which ends them just above the seal, whose top edge
    // is at 73.
    for (int i = 0; i < 4; ++i) c.Line(42, 38 + i * 11, 78, 38 + i * 11, Stroke(Colour::Hex("#9a8a6a"), 3));
    c.Circle(76, 86, 13, FillStroke(Colour::Hex("#c8402a"), kOutline, 3));
    c.Circle(76, 86, 5, Fill(Colour::Hex("#ff8060")));
    return c;
}

// A suit drill: the suit, and a rising chevron of training.
Canvas DrawDrillIcon(Suit suit) {
    Canvas c(kIcon, kIcon);
    Disc(c, PatternLight(suit).Shade(-0.45));
    Glyphs::DrawSuit(c, suit, 56, 62, 54, PatternLight(suit), kOutline, 3);
    c.Polyline({{78, 44}, {90, 30}, {102, 44}}, Stroke(kOutline, 9).Cap("round").Join("round"));
    c.Polyline({{78, 44}, {90, 30}, {102, 44}}, Stroke(kGoldLight, 5).Cap("round").Join("round"));
    return c;
}

Canvas DrawSpellBookIcon() {
    Canvas c(kIcon, kIcon);
    Disc(c, Colour::Hex("#2e3a8a"));
    c.Polygon({{60, 34}, {24, 26}, {24, 86}, {60, 94}}, FillStroke(Colour::Hex("#6a3aa8"), kOutline, 3).Join("round"));
    c.Polygon({{60, 34}, {96, 26}, {96, 86}, {60, 94}}, FillStroke(Colour::Hex("#8150c8"), kOutline, 3).Join("round"));
    shapes::Sparkle(c, 42, 58, 22, kGoldLight);
    shapes::Sparkle(c, 78, 58, 22, kGoldLight);
    return c;
}

// The spell board: an empty slot, the outline of the chosen spell, the lock of a closed one.
Canvas DrawSpellSlot() {
    Canvas c(150, 150);
    c.RoundRect(6, 6, 138, 138, 24, FillStroke(Colour{0, 0, 0, 0.45}, kGold.WithAlpha(0.6), 4));
    c.RoundRect(18, 18, 114, 114, 18, Stroke(Colour{1, 1, 1, 0.18}, 3).Dash("10 8"));
    return c;
}

Canvas DrawSpellOutline() {
    Canvas c(160, 160);
    // Two rings share one radius: the gold one, 3 wide, runs down the middle of the light one, 8
    // wide, and leaves 2.5 of it on either side. The inside stays transparent.
    c.Circle(80, 80, 72, Stroke(kGoldLight, 8));
    c.Circle(80, 80, 72, Stroke(kGold, 3));
    return c;
}

Canvas DrawSpellLock() {
    Canvas c(80, 96);
    // The arc of radius 18 spans exactly the 36 between the legs at x = 22 and 58, so it is a half
    // circle. The legs run to y = 44 and the body starts at 42, so the body has to be drawn
    // afterwards to hide their ends.
    c.Path("M22 44 V30 A18 18 0 0 1 58 30 V44", Stroke(kOutline, 12).Cap("round"));
    c.Path("M22 44 V30 A18 18 0 0 1 58 30 V44", Stroke(Colour::Hex("#c9d4ea"), 7).Cap("round"));
    c.RoundRect(10, 42, 60, 48, 8, FillStroke(kGold, kOutline, 4));
    c.Circle(40, 62, 7, Fill(kOutline));
    c.Rect(37, 64, 6, 14, Fill(kOutline));
    return c;
}

}  // namespace

// Each picture is registered under its path, either as one drawing or as a frame count with a
// function of the frame. For the tiles, frame 4 gives 4 % 3 + 1 = 2 sockets and, being at least 3,
// the lit look. The number that ends an icon's path is the perk number, so moving a drawing to
// another path changes which perk shows it.
void AddPerkArt(Registry& r) {
    // Off with one, two, three sockets, then on with one, two, three.
    r.Add("title/perk/tile", 6, [](int frame) { return DrawPerkTile(frame % 3 + 1, frame >= 3); });
    r.Add("title/perk/mark", DrawMark);
    // In perk-number order.
    r.Add("title/perk/icon/0", DrawRedrawIcon);
    r.Add("title/perk/icon/1", DrawExchangeIcon);
    r.Add("title/perk/icon/2", DrawVitalityIcon);
    r.Add("title/perk/icon/3", DrawTreasuryIcon);
    r.Add("title/perk/icon/4", DrawReinforceIcon);
    r.Add("title/perk/icon/5", DrawBossHunterIcon);
    r.Add("title/perk/icon/6", DrawContractsIcon);
    r.Add("title/perk/icon/7", [] { return DrawDrillIcon(Suit::Spade); });
    r.Add("title/perk/icon/8", [] { return DrawDrillIcon(Suit::Diamond); });
    r.Add("title/perk/icon/9", [] { return DrawDrillIcon(Suit::Heart); });
    r.Add("title/perk/icon/10", [] { return DrawDrillIcon(Suit::Club); });
    r.Add("title/perk/icon/11", DrawSpellBookIcon);
    r.Add("title/spell/slot", DrawSpellSlot);
    r.Add("title/spell/outline", DrawSpellOutline);
    r.Add("title/spell/lock", DrawSpellLock);
}

}  // namespace assetgen
