/*
 * Paints playing cards in a box 160 wide and 224 high: faces in three looks and backs in five
 * skins. A face starts with its card stock and two corner indices, then its rank selects an ace, a
 * court figure or a grid of pips; a back stacks a panel, a lattice, an emblem and corner suits.
 * Later shapes cover earlier ones, so the order of the calls is the layering and can't be changed
 * freely. Turned or enlarged parts are wrapped in a Push and a matching Pop, and helpers inside
 * such a pair keep using plain card coordinates. The only data kept between calls is a constant
 * table of skins and colours.
 */
#include "art/CardDrawing.h"

#include <cmath>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"

namespace assetgen::cards {

namespace {

using namespace palette;

const Colour kSkin = Colour::Hex("#f7d3b0");
const Colour kInk = Colour::Hex("#2a2226");

// The suit colours of a face look: the four-colour look gives every suit its own colour, the
// dinosaur look earthy ones.
Colour Ink(Suit suit, FaceStyle style) {
    // The switches have no default, so a look or suit they don't handle drops through to the last
    // return.
    if (style == FaceStyle::FourColour) {
        switch (suit) {
            case Suit::Spade:
                return Colour::Hex("#161616");
            case Suit::Heart:
                return Colour::Hex("#d4163a");
            case Suit::Diamond:
                return Colour::Hex("#1b5fd8");
            case Suit::Club:
                return Colour::Hex("#14913a");
        }
    }
    if (style == FaceStyle::Dino) {
        switch (suit) {
            case Suit::Spade:
                return Colour::Hex("#3b2716");
            case Suit::Heart:
                return Colour::Hex("#b8402a");
            case Suit::Diamond:
                return Colour::Hex("#c77a12");
            case Suit::Club:
                return Colour::Hex("#3d7a2a");
        }
    }
    // The classic look has no table of its own and takes the shared suit colour here.
    return SuitInk(suit);
}

// Draws one shaded suit. The gradient uses card coordinates and so must follow the pip: with cy 48
// and size 30 it runs from y 33 to 63. A flipped pip is turned about its own centre, which turns
// it over without moving it.
void Pip(Canvas& c, Suit suit, double cx, double cy, double size, bool flipped, FaceStyle style = FaceStyle::Classic) {
    Colour ink = Ink(suit, style);
    if (flipped) c.Push(Rotate(180, cx, cy));
    Glyphs::DrawSuit(
        c, suit, cx, cy, size,
        c.Linear(0, cy - size / 2, 0, cy + size / 2, {{0, ink.Shade(0.28)}, {0.6, ink}, {1, ink.Shade(-0.15)}}));
    // The shine is drawn before the Pop so that it turns with the suit: upper left on an upright
    // pip, lower right on a flipped one.
    c.Ellipse(cx - size * 0.16, cy - size * 0.2, size * 0.1, size * 0.06, Fill(Colour{1, 1, 1, 0.4}));
    if (flipped) c.Pop();
}

// Draws the top left index only; DrawFace calls it again under a half turn for the opposite
// corner. Rank and suit share one x, 22 or 26, so they stack in a column, and the suit's centre
// drops from y 52 to 62 under the taller big index.
void CornerIndex(Canvas& c, int rank, Suit suit, FaceStyle style) {
    TextStyle st;
    st.ink = Ink(suit, style);
    st.weight = 0.18;
    st.outlineWidth = 0;
    // The four-colour look reads from across the table: a bigger index.
    const bool big = style == FaceStyle::FourColour;
    Glyphs::Draw(c, shapes::RankText(rank), big ? 26 : 22, big ? 9 : 11, big ? 36 : 26, st, Align::Centre);
    Glyphs::DrawSuit(c, suit, big ? 26 : 22, big ? 62 : 52, big ? 24 : 19, Ink(suit, style));
}

// Pip layouts for the number cards, in card pixels; pips below the middle are turned over.
std::vector<Point> PipLayout(int rank) {
    // Three columns mirrored about x 80, and rows mirrored about y 112, the card's centre. The
    // code expects ranks 6 to 10; other values still get a grid, but not one with as many pips as
    // the rank.
    const double l = 56, m = 80, r = 104;
    const double top = 48, bottom = 176, mid = 112;
    std::vector<Point> pts;
    // Ranks 6 to 8 share two columns of three rows, which makes six pips. A 7 adds one in the
    // middle column at y 80, half way between the rows at 48 and 112, and an 8 adds its mirror
    // image at y 144.
    if (rank <= 8) {
        for (double y : {top, mid, bottom}) {
            pts.push_back({l, y});
            pts.push_back({r, y});
        }
        if (rank >= 7) pts.push_back({m, (top + mid) / 2});
        if (rank == 8) pts.push_back({m, (mid + bottom) / 2});
    } else {
        // Four rows need three gaps, so the step is 128 / 3, about 42.7, and the rows fall at 48,
        // 90.7, 133.3 and 176. That gives eight pips, to which the 9 adds one and the 10 adds two.
        double step = (bottom - top) / 3;
        for (int i = 0; i < 4; ++i) {
            pts.push_back({l, top + step * i});
            pts.push_back({r, top + step * i});
        }
        if (rank == 9) pts.push_back({m, mid});
        if (rank == 10) {
            // Half a step in from the outer rows: about y 69.3 and 154.7, midway between two rows
            // of the side columns.
            pts.push_back({m, top + step * 0.5});
            pts.push_back({m, bottom - step * 0.5});
        }
    }
    return pts;
}

// Headwear of the court figures, drawn around a head centred on (cx, cy).
void Crown(Canvas& c, double cx, double cy) {
    // The outline runs up and down through three peaks, the middle one highest. The jewels further
    // down repeat the coordinates of the peaks, so moving a peak means moving its jewel too.
    std::vector<Point> crown = {{cx - 15, cy - 8}, {cx - 17, cy - 21}, {cx - 8, cy - 14}, {cx, cy - 24},
                                {cx + 8, cy - 14}, {cx + 17, cy - 21}, {cx + 15, cy - 8}};
    c.Polygon(crown, FillStroke(c.Linear(0, cy - 28, 0, cy - 8, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.5));
    // The band spans cy - 11 to cy - 6 and hides the bottom edge of the points at cy - 8, so it
    // has to come after them and before the blue jewel that sits on it.
    c.Rect(cx - 15, cy - 11, 30, 5, FillStroke(kGold, kGoldDark, 1.2));
    c.Circle(cx, cy - 23, 2.4, FillStroke(Colour::Hex("#e23b4e"), kGoldDark, 0.8));
    c.Circle(cx - 17, cy - 21, 1.8, Fill(kGoldLight));
    c.Circle(cx + 17, cy - 21, 1.8, Fill(kGoldLight));
    c.Circle(cx, cy - 8.5, 1.8, Fill(Colour::Hex("#3a8bd6")));
}

void Tiara(Canvas& c, double cx, double cy) {
    PathBuilder p;
    // A quadratic curve reaches only half way to its control point. The middle arch starts and
    // ends at cy - 14 with its control at cy - 26, so it peaks at cy - 20, and the gem at cy - 16
    // sits inside it.
    p.MoveTo(cx - 14, cy - 9)
        .QuadTo(cx - 10, cy - 20, cx - 5, cy - 14)
        .QuadTo(cx, cy - 26, cx + 5, cy - 14)
        .QuadTo(cx + 10, cy - 20, cx + 14, cy - 9)
        .Close();
    c.Path(p.Str(), FillStroke(c.Linear(0, cy - 24, 0, cy - 9, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.3));
    c.Circle(cx, cy - 16, 2.6, FillStroke(Colour::Hex("#6fd0ff"), kGoldDark, 0.8));
}

// The gold brim is painted over the lower edge of the cloth, and the feather comes last so that
// its root lies on top of the cap.
void Cap(Canvas& c, double cx, double cy, const Colour& colour) {
    PathBuilder p;
    p.MoveTo(cx - 16, cy - 7)
        .QuadTo(cx - 14, cy - 22, cx + 2, cy - 22)
        .QuadTo(cx + 16, cy - 21, cx + 17, cy - 7)
        .Close();
    c.Path(p.Str(), FillStroke(colour, kInk, 1.4));
    c.Rect(cx - 17, cy - 9, 34, 4, FillStroke(kGold, kGoldDark, 1));
    // Feather.
    PathBuilder f;
    f.MoveTo(cx + 8, cy - 19)
        .QuadTo(cx + 20, cy - 29, cx + 27, cy - 24)
        .QuadTo(cx + 19, cy - 21, cx + 10, cy - 16)
        .Close();
    c.Path(f.Str(), FillStroke(Colour::Hex("#fff4d8"), kInk, 1.1));
}

// One half of a court card: the figure's bust inside the upper half of the frame.
void CourtHalf(Canvas& c, int rank, Suit suit, FaceStyle style) {
    // Works in unscaled card coordinates and stays above the middle line: the robe ends at y 111
    // and the centre is 112. CourtFace calls it twice, the second time turned by 180 degrees, so
    // whatever is drawn below 112 here would run into the other figure. The parts go from back to
    // front: long hair, robe, held object, hand, neck, head, face, headwear.
    const double cx = 80, headY = 66;
    Colour robe = Ink(suit, style);
    Colour hair = rank == 12 ? Colour::Hex("#e0a340") : Colour::Hex("#6b3f22");
    // Queen's hair falls behind the shoulders.
    if (rank == 12) {
        // This hair reaches down to y 92 while the robe's neckline is at 84, so the robe painted
        // next hides the lower end. Drawn any later it would lie over the shoulders.
        PathBuilder h;
        h.MoveTo(cx - 16, headY - 4)
            .QuadTo(cx - 22, headY + 18, cx - 20, headY + 26)
            .LineTo(cx + 20, headY + 26)
            .QuadTo(cx + 22, headY + 18, cx + 16, headY - 4)
            .Close();
        c.Path(h.Str(), FillStroke(hair, kInk, 1.3));
    }
    // Robe with rounded shoulders and a gold-trimmed collar.
    PathBuilder robePath;
    // The shape is symmetric about x 80 (44 and 116, 67 and 93), so a change to one shoulder needs
    // the same change mirrored on the other.
    robePath.MoveTo(44, 111)
        .LineTo(45, 99)
        .CubicTo(46, 90, 55, 85, 67, 84)
        .LineTo(93, 84)
        .CubicTo(105, 85, 114, 90, 115, 99)
        .LineTo(116, 111)
        .Close();
    c.Path(robePath.Str(),
           FillStroke(c.Linear(0, 84, 0, 111, {{0, robe.Shade(0.25)}, {1, robe.Shade(-0.2)}}), kInk, 1.5));
    c.Path(PathBuilder().MoveTo(58, 90).QuadTo(56, 100, 57, 111).Str(), Stroke(robe.Shade(-0.35), 1.2));
    c.Path(PathBuilder().MoveTo(102, 90).QuadTo(104, 100, 103, 111).Str(), Stroke(robe.Shade(-0.35), 1.2));
    PathBuilder collar;
    collar.MoveTo(cx - 15, 85).LineTo(cx, 104).LineTo(cx + 15, 85);
    // The same open path is stroked twice, 4 wide in gold and then 1 wide in dark gold, which
    // leaves a thin seam down the middle of the trim.
    c.Path(collar.Str(), Stroke(kGold, 4));
    c.Path(collar.Str(), Stroke(kGoldDark, 1));
    c.Circle(cx, 100, 3, FillStroke(kGoldLight, kGoldDark, 1));
    // What the figure holds: a sceptre, a rose or a halberd, in a hand at the left shoulder.
    if (rank == 13) {
        // The wider dark line goes first and the narrower gold one on top, so a dark edge 1 wide
        // shows on each side of the shaft.
        c.Line(52, 108, 46, 64, Stroke(kGoldDark, 4.5));
        c.Line(52, 108, 46, 64, Stroke(kGold, 2.5));
        c.Circle(45.5, 61, 5, FillStroke(c.Radial(44, 59, 6, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.2));
        c.Line(45.5, 53, 45.5, 57, Stroke(kGoldDark, 1.5));
    } else if (rank == 12) {
        c.Path(PathBuilder().MoveTo(52, 108).QuadTo(44, 88, 48, 70).Str(), Stroke(Colour::Hex("#3f7a2f"), 2.5));
        c.Ellipse(44, 86, 5, 2.5, Fill(Colour::Hex("#4f9a3a")));
        c.Circle(48, 67, 6, FillStroke(Colour::Hex("#e23b4e"), kInk, 1.2));
        c.Path(PathBuilder().Arc(48, 67, 3, 200, 520, true).Str(), Stroke(Colour::Hex("#9a1a2a"), 1.1));
    } else {
        // This branch takes whatever is neither king nor queen, which is the jack for the ranks
        // DrawFace sends here.
        c.Line(52, 110, 45, 56, Stroke(Colour::Hex("#7a4a22"), 3));
        c.Polygon({{45, 44}, {49.5, 56}, {45, 60}, {40.5, 56}}, FillStroke(Colour::Hex("#d8dde6"), kInk, 1.1));
    }
    // The hand comes after the held object so that it covers the shaft and seems to grip it. The
    // three objects all pass close to (52, 102), and a new one has to as well.
    c.Circle(52, 102, 4.2, FillStroke(kSkin, kInk, 1.2));
    // Ermine dots on the shoulders of the king.
    if (rank == 13)
        for (double x : {52.0, 60.0, 100.0, 108.0}) c.Circle(x, 98, 1.6, Fill(Colour::Hex("#fff8ea")));
    // Neck and head.
    c.Rect(cx - 5, headY + 9, 10, 10, Fill(kSkin.Shade(-0.08)));
    c.Circle(cx, headY, 13.5, FillStroke(kSkin, kInk, 1.5));
    // Hair or beard.
    if (rank == 13) {
        PathBuilder beard;
        // The last curve dips from headY + 2 to headY + 6 in the middle, which makes the top of
        // the beard hollow and leaves room for the eyes at headY + 1.
        beard.MoveTo(cx - 12, headY + 2)
            .QuadTo(cx - 10, headY + 22, cx, headY + 24)
            .QuadTo(cx + 10, headY + 22, cx + 12, headY + 2)
            .QuadTo(cx, headY + 10, cx - 12, headY + 2)
            .Close();
        c.Path(beard.Str(), FillStroke(Colour::Hex("#f0ece4"), kInk, 1.2));
    } else {
        PathBuilder fringe;
        fringe.MoveTo(cx - 13.5, headY - 1)
            .QuadTo(cx - 12, headY - 14, cx, headY - 14)
            .QuadTo(cx + 12, headY - 14, cx + 13.5, headY - 1)
            .QuadTo(cx + 4, headY - 9, cx - 13.5, headY - 1)
            .Close();
        c.Path(fringe.Str(), FillStroke(hair, kInk, 1.1));
    }
    // Face.
    c.Circle(cx - 4.5, headY + 1, 1.6, Fill(kInk));
    c.Circle(cx + 4.5, headY + 1, 1.6, Fill(kInk));
    c.Circle(cx - 8, headY + 5, 2.3, Fill(Colour::Hex("#f08a8a").WithAlpha(0.5)));
    c.Circle(cx + 8, headY + 5, 2.3, Fill(Colour::Hex("#f08a8a").WithAlpha(0.5)));
    // The king gets no smile because his beard starts at about the height where the mouth would
    // be, headY + 6.
    if (rank != 13) {
        PathBuilder smile;
        smile.MoveTo(cx - 3.5, headY + 6).QuadTo(cx, headY + 9, cx + 3.5, headY + 6);
        c.Path(smile.Str(), Stroke(kInk, 1.3));
    }
    // The headwear goes on last, over hair and forehead. Each piece is drawn relative to a head
    // centre, and the small upward shift passed here sets how far down it sits.
    if (rank == 13) Crown(c, cx, headY - 4);
    if (rank == 12) Tiara(c, cx, headY - 6);
    if (rank == 11) Cap(c, cx, headY - 4, robe.Shade(-0.1));
    // The suit the figure holds up.
    Pip(c, suit, 111, 47, 19, false, style);
}

// Paints the frame, then one figure twice, upright and turned about (80, 112), so that the card
// reads the same from both ends.
void CourtFace(Canvas& c, int rank, Suit suit, FaceStyle style) {
    const double x0 = 36, y0 = 28, x1 = 124, y1 = 196;
    Colour ink = Ink(suit, style);
    c.RoundRect(
        x0, y0, x1 - x0, y1 - y0, 6,
        FillStroke(c.Linear(0, y0, 0, y1,
                            {{0, ink.Mix(kCream, 0.86)}, {0.5, ink.Mix(kCream, 0.93)}, {1, ink.Mix(kCream, 0.86)}}),
                   kGoldDark, 1.5));
    // The figure is designed small and enlarged about the card centre.
    const std::string grow = Translate(80, 112) + " " + Scale(1.1) + " " + Translate(-80, -112);
    // The transforms apply from right to left: the card centre moves to the origin, the drawing
    // grows by 1.1, and the centre moves back. The head's centre at y 66 therefore lands at 112 -
    // 46 * 1.1 = 61.4.
    c.Push(grow);
    CourtHalf(c, rank, suit, style);
    c.Pop();
    // The half turn stands in front of the enlargement and uses the same centre, so the second
    // figure is an exact turned copy of the first.
    c.Push(Rotate(180, 80, 112) + " " + grow);
    CourtHalf(c, rank, suit, style);
    c.Pop();
    // The robes end at y 110.9 and 113.1 after enlarging; this line, 2 wide and centred on 112,
    // covers the seam between them. The inner frame that follows is also painted over both
    // figures.
    c.Line(x0 + 2, 112, x1 - 2, 112, Stroke(kGold, 2));
    c.RoundRect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 4, Stroke(kGold.WithAlpha(0.8), 1.2));
}

void AceFace(Canvas& c, Suit suit, FaceStyle style) {
    Colour ink = Ink(suit, style);
    c.Circle(80, 112, 50, Fill(c.Glow(80, 112, 50, ink.Mix(kCream, 0.6), 0.5)));
    c.Circle(80, 112, 44, Stroke(kGold, 2));
    c.Circle(80, 112, 40, Stroke(kGold.WithAlpha(0.5), 1).Dash("2 4"));
    for (int i = 0; i < 8; ++i) {
        // Eight beads 45 degrees apart on the ring of radius 44. Bead 0 is at (124, 112) and bead
        // 1 at about (111.1, 143.1); 44 has to match the radius of the gold ring above.
        double a = i * M_PI / 4;
        c.Circle(80 + 44 * std::cos(a), 112 + 44 * std::sin(a), 2.4, FillStroke(kGoldLight, kGoldDark, 0.8));
    }
    Glyphs::DrawSuit(c, suit, 80, 112, 66,
                     c.Linear(0, 80, 0, 146, {{0, ink.Shade(0.3)}, {0.55, ink}, {1, ink.Shade(-0.2)}}),
                     Colour::Hex("#fffdf7"), 2.5);
    c.Ellipse(70, 96, 7, 4, Fill(Colour{1, 1, 1, 0.4}));
}

// A three-toed footprint, the dinosaur look's mark.
void Footprint(Canvas& c, double cx, double cy, double size, const Colour& colour) {
    // The oval pad comes first, then one toe is drawn three times, turned by -28, 0 and 28 degrees
    // about a point in the pad, so the toes fan out from it. All measures scale with size.
    c.Ellipse(cx, cy + size * 0.25, size * 0.32, size * 0.28, Fill(colour));
    for (int k = -1; k <= 1; ++k) {
        c.Push(Rotate(k * 28, cx, cy + size * 0.2));
        c.Ellipse(cx, cy - size * 0.28, size * 0.12, size * 0.3, Fill(colour));
        c.Pop();
    }
}

// A dinosaur of the court cards standing in the card's middle: a tyrant lizard for the king, a
// long neck for the queen and a three-horn for the jack, each wearing its rank's headwear.
void DinoFigure(Canvas& c, int rank, Suit suit) {
    const Colour body = Ink(suit, FaceStyle::Dino);
    const Colour belly = body.Mix(kCream, 0.55);
    // One style serves all the skin parts. Its gradient is fixed to card heights 70 to 190 and not
    // to each shape, so neck, body and legs keep matching shades where they meet.
    const Style skin = FillStroke(c.Linear(0, 70, 0, 190, {{0, body.Shade(0.25)}, {1, body.Shade(-0.15)}}), kInk, 1.6);
    // Tail, body and legs, shared by the three.
    PathBuilder tail;
    // The tail goes before the body so that the body's ellipse covers its root.
    tail.MoveTo(70, 150).QuadTo(40, 160, 30, 186).QuadTo(52, 170, 78, 166).Close();
    c.Path(tail.Str(), skin);
    c.Ellipse(84, 150, 30, 24, skin);
    c.Ellipse(88, 156, 17, 12, Fill(belly));
    c.RoundRect(68, 162, 12, 26, 5, skin);
    c.RoundRect(92, 162, 12, 26, 5, skin);
    // The anchor for the eye and the headwear. Each branch below sets both values to fit its own
    // head: for the king they become 110 and 96, which puts the eye at (114, 95) and the crown's
    // centre at (112, 90).
    double headX = 108, headY = 104;
    if (rank == 13) {
        // Upright, big jaw, small arms.
        PathBuilder neck;
        neck.MoveTo(94, 136).QuadTo(104, 118, 104, 108).LineTo(116, 110).QuadTo(114, 128, 106, 142).Close();
        c.Path(neck.Str(), skin);
        c.RoundRect(96, 92, 36, 24, 10, skin);
        c.Path(PathBuilder().MoveTo(100, 108).LineTo(130, 108).Str(), Stroke(kInk, 1.4));
        // Four teeth, each 5 wide and 7 apart, hang from the mouth line at y 108 down to 112,
        // inside the jaw that ends at 116.
        for (double x : {106.0, 113.0, 120.0, 127.0}) c.Polygon({{x, 108}, {x + 2.5, 112}, {x + 5, 108}}, Fill(kCream));
        c.Line(100, 132, 110, 138, Stroke(kInk, 3));
        headX = 110;
        headY = 96;
    } else if (rank == 12) {
        // A long neck rising to a small head.
        PathBuilder neck;
        neck.MoveTo(96, 140).QuadTo(112, 100, 108, 70).LineTo(118, 70).QuadTo(124, 104, 108, 146).Close();
        c.Path(neck.Str(), skin);
        c.Ellipse(118, 68, 14, 9, skin);
        headX = 116;
        headY = 66;
    } else {
        // A frill and three horns.
        c.Ellipse(104, 128, 20, 22, FillStroke(belly, kInk, 1.4));
        c.RoundRect(98, 120, 32, 22, 9, skin);
        // Each point is the middle of a horn's base. The tip lies 5 to the right and 12 up, so the
        // horn at (104, 121) ends at (109, 109) and leans forward.
        for (const Point& h : std::vector<Point>{{104, 121}, {116, 121}, {128, 131}})
            c.Polygon({{h.x - 3, h.y}, {h.x + 3, h.y}, {h.x + 5, h.y - 12}}, FillStroke(kCream, kInk, 1));
        headX = 112;
        headY = 124;
    }
    // Back plates and the eye.
    for (int k = 0; k < 4; ++k) {
        // The plates stand at x 64, 74, 84 and 94. The two in the middle are raised by 4 to follow
        // the arch of the back, whose top is at y 126.
        const double x = 64 + k * 10, y = 128 - (k == 1 || k == 2 ? 4 : 0);
        c.Polygon({{x - 5, y + 4}, {x, y - 7}, {x + 5, y + 4}}, FillStroke(belly, kInk, 1));
    }
    c.Circle(headX + 4, headY - 1, 2.6, Fill(Colour::Hex("#fffdf0")));
    c.Circle(headX + 4.6, headY - 1, 1.4, Fill(kInk));
    if (rank == 13) Crown(c, headX + 2, headY - 6);
    if (rank == 12) Tiara(c, headX, headY - 4);
    if (rank == 11) Cap(c, headX + 2, headY - 6, body.Shade(-0.2));
    Pip(c, suit, 52, 60, 26, false, FaceStyle::Dino);
}

// Unlike CourtFace this paints a single upright figure, because the whole animal fills the panel;
// only the corner indices repeat upside down.
void DinoCourtFace(Canvas& c, int rank, Suit suit) {
    const double x0 = 30, y0 = 30, x1 = 130, y1 = 194;
    // The stops at 0.68 and 0.7 lie so close together that they act as a horizon between sky and
    // grass, at about y 141.5 to 144.8. The volcano's base at 146 sits just below it, so moving
    // the panel means moving the volcano too.
    c.RoundRect(x0, y0, x1 - x0, y1 - y0, 8,
                FillStroke(c.Linear(0, y0, 0, y1,
                                    {{0, Colour::Hex("#cfe8f0")},
                                     {0.68, Colour::Hex("#e9f4e0")},
                                     {0.7, Colour::Hex("#b9d48a")},
                                     {1, Colour::Hex("#8fb862")}}),
                           Colour::Hex("#6b4a24"), 1.6));
    // A volcano far behind.
    c.Polygon({{96, 146}, {112, 112}, {120, 112}, {134, 146}}, Fill(Colour::Hex("#9a7a5a").WithAlpha(0.6)));
    DinoFigure(c, rank, suit);
}

// The ace hatches: its suit on an egg with a crack.
void DinoAceFace(Canvas& c, Suit suit) {
    const Colour ink = Ink(suit, FaceStyle::Dino);
    // The light centre of the shell is at (68, 96), up and to the left of the egg's own centre
    // (80, 116), which makes it look round. Spots, crack and suit follow in that order, so the
    // suit stays readable on top.
    c.Ellipse(80, 116, 42, 54,
              FillStroke(c.Radial(68, 96, 60, {{0, Colour::Hex("#fffaf0")}, {1, Colour::Hex("#e8d6b0")}}),
                         Colour::Hex("#6b4a24"), 2));
    for (const Point& p : std::vector<Point>{{62, 90}, {96, 84}, {70, 150}, {100, 140}, {88, 160}})
        c.Circle(p.x, p.y, 3.5, Fill(ink.Mix(kCream, 0.6)));
    c.Polyline({{44, 104}, {54, 98}, {60, 106}, {70, 96}, {78, 104}}, Stroke(Colour::Hex("#6b4a24"), 1.6));
    Glyphs::DrawSuit(c, suit, 80, 122, 50, ink, Colour::Hex("#fffdf7"), 2);
}

// A small diamond lattice inside the given box, only where it fits.
void Lattice(Canvas& c, double x0, double y0, double x1, double y1, double step, const Colour& colour) {
    // All the diamonds go into one path that is stroked once. The step divides the box and so must
    // be above zero.
    PathBuilder p;
    int cols = static_cast<int>((x1 - x0) / step), rows = static_cast<int>((y1 - y0) / step);
    // Half of the space left over goes on each side, which centres the grid. For the back, the box
    // from 12 to 148 at step 16 gives 136 / 16 = 8 whole steps with 8 over, so the first column is
    // at x 16.
    double ox = x0 + ((x1 - x0) - cols * step) / 2, oy = y0 + ((y1 - y0) - rows * step) / 2;
    // Less than half a step, so neighbours don't touch: at step 16 a diamond reaches 6.72 each way
    // and leaves a gap of about 2.6.
    double h = step * 0.42;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            double cx = ox + i * step, cy = oy + j * step;
            // Skips a diamond that would cross the box instead of cutting it. On the back, the
            // column at x 16 would reach 9.28, left of 12, so it is dropped; 7 columns and 11 rows
            // remain.
            if (cx - h < x0 || cx + h > x1 || cy - h < y0 || cy + h > y1) continue;
            p.MoveTo(cx, cy - h).LineTo(cx + h, cy).LineTo(cx, cy + h).LineTo(cx - h, cy).Close();
        }
    c.Path(p.Str(), Stroke(colour, 1.2));
}

// The dark disc goes first and hides the lattice behind the emblem. The pictures are kept within
// the inner ring of radius 28, so a new one should fit there too.
void Emblem(Canvas& c, const BackSkin& skin, double cx, double cy) {
    c.Circle(cx, cy, 34, FillStroke(skin.bodyDark, skin.trim, 3));
    c.Circle(cx, cy, 28, Stroke(skin.trim.WithAlpha(0.6), 1.2));
    switch (skin.emblem) {
        case BackSkin::Emblem::Spade:
            Glyphs::DrawSuit(c, Suit::Spade, cx, cy, 40,
                             c.Linear(0, cy - 20, 0, cy + 20, {{0, kGoldLight}, {1, kGold}}), skin.bodyDark.Shade(-0.3),
                             1.2);
            break;
        case BackSkin::Emblem::Crown: {
            std::vector<Point> crown = {{cx - 18, cy + 10}, {cx - 21, cy - 12}, {cx - 9, cy - 2},  {cx, cy - 18},
                                        {cx + 9, cy - 2},   {cx + 21, cy - 12}, {cx + 18, cy + 10}};
            c.Polygon(crown,
                      FillStroke(c.Linear(0, cy - 18, 0, cy + 10, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.5));
            c.Rect(cx - 18, cy + 8, 36, 6, FillStroke(kGold, kGoldDark, 1.2));
            c.Circle(cx, cy - 18, 3, Fill(Colour::Hex("#e23b4e")));
            break;
        }
        case BackSkin::Emblem::Dino: {
            // A long-necked dinosaur in profile with plates along its back.
            PathBuilder d(1, 1, cx - 2, cy + 2);
            d.MoveTo(-24, 9)
                .QuadTo(-12, 6, -7, -1)
                .QuadTo(2, -12, 10, -4)
                .QuadTo(14, -2, 15, -11)
                .QuadTo(16, -21, 22, -21)
                .QuadTo(28, -21, 27, -16)
                .QuadTo(23, -14, 20, -12)
                .QuadTo(19, -4, 18, 4)
                .LineTo(18, 13)
                .LineTo(13, 13)
                .LineTo(13, 7)
                .LineTo(2, 7)
                .LineTo(2, 13)
                .LineTo(-3, 13)
                .LineTo(-3, 6)
                .QuadTo(-13, 9, -24, 9)
                .Close();
            for (const auto& [x, y] : {std::pair{-6.0, -3.0}, {0.0, -9.0}, {7.0, -8.0}})
                d.MoveTo(x - 3, y + 2).LineTo(x, y - 5).LineTo(x + 3, y + 2).Close();
            c.Path(d.Str(), Fill(skin.trim));
            c.Circle(cx + 21, cy - 15, 1.3, Fill(skin.bodyDark));
            break;
        }
        case BackSkin::Emblem::Sun: {
            // One ray pointing up is turned in steps of 30 degrees. It starts 15 from the centre,
            // just outside the disc of radius 13 drawn afterwards, and ends at 25, inside the
            // ring.
            for (int i = 0; i < 12; ++i) {
                c.Push(Rotate(i * 30, cx, cy));
                c.Polygon({{cx - 4, cy - 15}, {cx, cy - 25}, {cx + 4, cy - 15}}, Fill(Colour::Hex("#ffd23f")));
                c.Pop();
            }
            c.Circle(
                cx, cy, 13,
                FillStroke(c.Radial(cx - 4, cy - 4, 16, {{0, Colour::Hex("#fff3a0")}, {1, Colour::Hex("#ffb020")}}),
                           Colour::Hex("#e07b00"), 1.5));
            break;
        }
        case BackSkin::Emblem::Pumpkin: {
            Colour orange = Colour::Hex("#ff8a1f");
            // The side lobes come first so that the middle one covers their inner edges and the
            // three read as ribs.
            for (double dx : {-9.0, 9.0})
                c.Ellipse(cx + dx, cy + 3, 11, 15, FillStroke(orange.Shade(-0.1), Colour::Hex("#6b2a00"), 1.3));
            c.Ellipse(cx, cy + 3, 11, 16, FillStroke(orange, Colour::Hex("#6b2a00"), 1.3));
            c.Rect(cx - 2.5, cy - 17, 5, 7, Fill(Colour::Hex("#3f6b1f")));
            c.Polygon({{cx - 11, cy - 1}, {cx - 5, cy - 1}, {cx - 8, cy - 6}}, Fill(Colour::Hex("#ffe35a")));
            c.Polygon({{cx + 11, cy - 1}, {cx + 5, cy - 1}, {cx + 8, cy - 6}}, Fill(Colour::Hex("#ffe35a")));
            PathBuilder mouth;
            mouth.MoveTo(cx - 10, cy + 6)
                .LineTo(cx - 5, cy + 9)
                .LineTo(cx - 2, cy + 6)
                .LineTo(cx + 2, cy + 9)
                .LineTo(cx + 5, cy + 6)
                .LineTo(cx + 10, cy + 6)
                .QuadTo(cx, cy + 16, cx - 10, cy + 6)
                .Close();
            c.Path(mouth.Str(), Fill(Colour::Hex("#ffe35a")));
            break;
        }
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Each row fills BackSkin by position, so its order has to follow the fields. An index
// out of range is clamped: -1 gives the first skin and 9 the last; a new row needs the upper bound
// raised too.
const BackSkin& Skin(int index) {
    static const BackSkin skins[] = {
        {Colour::Hex("#2a4f9e"), Colour::Hex("#172f66"), Colour::Hex("#f2c14e"), Colour::Hex("#6f93e0"),
         BackSkin::Emblem::Spade, Colour::Hex("#bfe0ff")},
        {Colour::Hex("#3a2a1a"), Colour::Hex("#1e140c"), Colour::Hex("#ffd75e"), Colour::Hex("#c9962e"),
         BackSkin::Emblem::Crown, Colour::Hex("#ffe9a0")},
        {Colour::Hex("#3f8a3a"), Colour::Hex("#22561f"), Colour::Hex("#f0e2a0"), Colour::Hex("#8fd07a"),
         BackSkin::Emblem::Dino, Colour::Hex("#d8ffb0")},
        {Colour::Hex("#1fa8b8"), Colour::Hex("#0f6f80"), Colour::Hex("#fff1c2"), Colour::Hex("#8ae6ee"),
         BackSkin::Emblem::Sun, Colour::Hex("#fff6b0")},
        {Colour::Hex("#54227a"), Colour::Hex("#2c0f45"), Colour::Hex("#ff9a2e"), Colour::Hex("#9a5ac8"),
         BackSkin::Emblem::Pumpkin, Colour::Hex("#ffc070")},
    };
    return skins[std::clamp(index, 0, 4)];
}

// The rectangle is set in by 1, so an outline 2 wide centred on it reaches exactly to the edge of
// the box.
void CardSilhouette(Canvas& c, const Style& s) {
    c.RoundRect(1, 1, kWidth - 2, kHeight - 2, kCorner, s);
}

// Each look paints its stock first, then a thin inner frame, then the outline over the edge of
// both. Rank and suit follow on top.
void DrawFace(Canvas& c, int rank, Suit suit, FaceStyle style) {
    if (style == FaceStyle::Dino) {
        CardSilhouette(c, Fill(c.Linear(0, 0, 0, kHeight, {{0, Colour::Hex("#f6e7c4")}, {1, Colour::Hex("#e4c994")}})));
        // The two prints sit at points that a half turn about the card's centre swaps: (28, 28)
        // and (132, 196).
        Footprint(c, 132, 196, 22, Colour::Hex("#8a6a3a").WithAlpha(0.22));
        Footprint(c, 28, 28, 22, Colour::Hex("#8a6a3a").WithAlpha(0.22));
        c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4, Stroke(Colour::Hex("#8a6a3a").WithAlpha(0.5), 2));
        CardSilhouette(c, Stroke(Colour::Hex("#4a3218"), 2.4));
    } else if (style == FaceStyle::FourColour) {
        CardSilhouette(c, Fill(Colour::Hex("#ffffff")));
        c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4, Stroke(Ink(suit, style).WithAlpha(0.55), 2.2));
        CardSilhouette(c, Stroke(Colour::Hex("#20242c"), 2));
    } else {
        CardSilhouette(c, Fill(c.Linear(0, 0, 0, kHeight, {{0, Colour::Hex("#fffefa")}, {1, Colour::Hex("#f4ecdc")}})));
        c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4, Stroke(SuitInk(suit).WithAlpha(0.18), 1.2));
        CardSilhouette(c, Stroke(Colour::Hex("#3a3034"), 2));
    }
    CornerIndex(c, rank, suit, style);
    // The half turn about (80, 112) carries the corner suit from (22, 52) to (138, 172), so the
    // index can be read from either end.
    c.Push(Rotate(180, kWidth / 2.0, kHeight / 2.0));
    CornerIndex(c, rank, suit, style);
    c.Pop();
    // The ace has to be tested before the court ranks, since 14 would also pass the test for 11
    // and above.
    if (rank == 14) {
        if (style == FaceStyle::Dino)
            DinoAceFace(c, suit);
        else
            AceFace(c, suit, style);
    } else if (rank >= 11) {
        if (style == FaceStyle::Dino)
            DinoCourtFace(c, rank, suit);
        else
            CourtFace(c, rank, suit, style);
    } else {
        // A 9 or 10 has rows about 42.7 apart instead of 64, so its pips are a little smaller.
        bool big = rank <= 8;
        // The limit lies just past the centre so that pips at y 112 stay upright. On a 9 the rows
        // at 133.3 and 176 are turned over and the middle pip isn't.
        for (const Point& p : PipLayout(rank)) Pip(c, suit, p.x, p.y, big ? 30 : 27, p.y > 112.5, style);
    }
}

void DrawBack(Canvas& c, const BackSkin& skin) {
    // The whole card is filled with the trim colour, and the panel painted over it leaves a rim 4
    // wide. The panel's corner radius is smaller by the same 4, so the rim keeps its width around
    // the corners.
    CardSilhouette(c, Fill(skin.trim));
    c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4,
                Fill(c.Radial(80, 100, 150, {{0, skin.body.Shade(0.12)}, {0.7, skin.body}, {1, skin.bodyDark}})));
    // The lattice has to come before the emblem and the corner discs, which cover the diamonds
    // beneath them.
    Lattice(c, 12, 12, kWidth - 12, kHeight - 12, 16, skin.pattern.WithAlpha(0.55));
    c.RoundRect(11, 11, kWidth - 22, kHeight - 22, kCorner - 7, Stroke(skin.trim.WithAlpha(0.85), 1.6));
    Emblem(c, skin, 80, 112);
    // Corner suits.
    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    // Matched with the suits by index: spade top left, heart top right, club bottom left, diamond
    // bottom right. The points mirror each other about (80, 112).
    const Point corners[] = {{24, 26}, {136, 26}, {24, 198}, {136, 198}};
    for (int i = 0; i < 4; ++i) {
        c.Circle(corners[i].x, corners[i].y, 10, Fill(skin.bodyDark));
        Glyphs::DrawSuit(c, suits[i], corners[i].x, corners[i].y, 13, skin.trim);
    }
    // Gloss.
    c.RoundRect(8, 8, kWidth - 16, 60, kCorner - 6,
                Fill(c.Linear(0, 8, 0, 68, {{0, Colour{1, 1, 1, 0.22}}, {1, Colour{1, 1, 1, 0}}})));
    // The outline is last so that the edges of rim and gloss end beneath it.
    CardSilhouette(c, Stroke(Colour::Hex("#2a2226"), 2));
}

}  // namespace assetgen::cards
