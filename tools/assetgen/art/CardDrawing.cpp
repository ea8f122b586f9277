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

void Pip(Canvas& c, Suit suit, double cx, double cy, double size, bool flipped) {
    Colour ink = SuitInk(suit);
    if (flipped) c.Push(Rotate(180, cx, cy));
    Glyphs::DrawSuit(
        c, suit, cx, cy, size,
        c.Linear(0, cy - size / 2, 0, cy + size / 2, {{0, ink.Shade(0.28)}, {0.6, ink}, {1, ink.Shade(-0.15)}}));
    c.Ellipse(cx - size * 0.16, cy - size * 0.2, size * 0.1, size * 0.06, Fill(Colour{1, 1, 1, 0.4}));
    if (flipped) c.Pop();
}

void CornerIndex(Canvas& c, int rank, Suit suit) {
    TextStyle st;
    st.ink = SuitInk(suit);
    st.weight = 0.18;
    st.outlineWidth = 0;
    Glyphs::Draw(c, shapes::RankText(rank), 22, 11, 26, st, Align::Centre);
    Glyphs::DrawSuit(c, suit, 22, 52, 19, SuitInk(suit));
}

// Pip layouts for the number cards, in card pixels; pips below the middle are turned over.
std::vector<Point> PipLayout(int rank) {
    const double l = 56, m = 80, r = 104;
    const double top = 48, bottom = 176, mid = 112;
    std::vector<Point> pts;
    if (rank <= 8) {
        for (double y : {top, mid, bottom}) {
            pts.push_back({l, y});
            pts.push_back({r, y});
        }
        if (rank >= 7) pts.push_back({m, (top + mid) / 2});
        if (rank == 8) pts.push_back({m, (mid + bottom) / 2});
    } else {
        double step = (bottom - top) / 3;
        for (int i = 0; i < 4; ++i) {
            pts.push_back({l, top + step * i});
            pts.push_back({r, top + step * i});
        }
        if (rank == 9) pts.push_back({m, mid});
        if (rank == 10) {
            pts.push_back({m, top + step * 0.5});
            pts.push_back({m, bottom - step * 0.5});
        }
    }
    return pts;
}

// Headwear of the court figures, drawn around a head centred on (cx, cy).
void Crown(Canvas& c, double cx, double cy) {
    std::vector<Point> crown = {{cx - 15, cy - 8}, {cx - 17, cy - 21}, {cx - 8, cy - 14}, {cx, cy - 24},
                                {cx + 8, cy - 14}, {cx + 17, cy - 21}, {cx + 15, cy - 8}};
    c.Polygon(crown, FillStroke(c.Linear(0, cy - 28, 0, cy - 8, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.5));
    c.Rect(cx - 15, cy - 11, 30, 5, FillStroke(kGold, kGoldDark, 1.2));
    c.Circle(cx, cy - 23, 2.4, FillStroke(Colour::Hex("#e23b4e"), kGoldDark, 0.8));
    c.Circle(cx - 17, cy - 21, 1.8, Fill(kGoldLight));
    c.Circle(cx + 17, cy - 21, 1.8, Fill(kGoldLight));
    c.Circle(cx, cy - 8.5, 1.8, Fill(Colour::Hex("#3a8bd6")));
}

void Tiara(Canvas& c, double cx, double cy) {
    PathBuilder p;
    p.MoveTo(cx - 14, cy - 9)
        .QuadTo(cx - 10, cy - 20, cx - 5, cy - 14)
        .QuadTo(cx, cy - 26, cx + 5, cy - 14)
        .QuadTo(cx + 10, cy - 20, cx + 14, cy - 9)
        .Close();
    c.Path(p.Str(), FillStroke(c.Linear(0, cy - 24, 0, cy - 9, {{0, kGoldLight}, {1, kGold}}), kGoldDark, 1.3));
    c.Circle(cx, cy - 16, 2.6, FillStroke(Colour::Hex("#6fd0ff"), kGoldDark, 0.8));
}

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
void CourtHalf(Canvas& c, int rank, Suit suit) {
    const double cx = 80, headY = 66;
    Colour robe = SuitInk(suit);
    Colour hair = rank == 12 ? Colour::Hex("#e0a340") : Colour::Hex("#6b3f22");
    // Queen's hair falls behind the shoulders.
    if (rank == 12) {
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
    c.Path(collar.Str(), Stroke(kGold, 4));
    c.Path(collar.Str(), Stroke(kGoldDark, 1));
    c.Circle(cx, 100, 3, FillStroke(kGoldLight, kGoldDark, 1));
    // What the figure holds: a sceptre, a rose or a halberd, in a hand at the left shoulder.
    if (rank == 13) {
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
        c.Line(52, 110, 45, 56, Stroke(Colour::Hex("#7a4a22"), 3));
        c.Polygon({{45, 44}, {49.5, 56}, {45, 60}, {40.5, 56}}, FillStroke(Colour::Hex("#d8dde6"), kInk, 1.1));
    }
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
    if (rank != 13) {
        PathBuilder smile;
        smile.MoveTo(cx - 3.5, headY + 6).QuadTo(cx, headY + 9, cx + 3.5, headY + 6);
        c.Path(smile.Str(), Stroke(kInk, 1.3));
    }
    if (rank == 13) Crown(c, cx, headY - 4);
    if (rank == 12) Tiara(c, cx, headY - 6);
    if (rank == 11) Cap(c, cx, headY - 4, robe.Shade(-0.1));
    // The suit the figure holds up.
    Pip(c, suit, 111, 47, 19, false);
}

void CourtFace(Canvas& c, int rank, Suit suit) {
    const double x0 = 36, y0 = 28, x1 = 124, y1 = 196;
    Colour ink = SuitInk(suit);
    c.RoundRect(
        x0, y0, x1 - x0, y1 - y0, 6,
        FillStroke(c.Linear(0, y0, 0, y1,
                            {{0, ink.Mix(kCream, 0.86)}, {0.5, ink.Mix(kCream, 0.93)}, {1, ink.Mix(kCream, 0.86)}}),
                   kGoldDark, 1.5));
    // The figure is designed small and enlarged about the card centre.
    const std::string grow = Translate(80, 112) + " " + Scale(1.1) + " " + Translate(-80, -112);
    c.Push(grow);
    CourtHalf(c, rank, suit);
    c.Pop();
    c.Push(Rotate(180, 80, 112) + " " + grow);
    CourtHalf(c, rank, suit);
    c.Pop();
    c.Line(x0 + 2, 112, x1 - 2, 112, Stroke(kGold, 2));
    c.RoundRect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 4, Stroke(kGold.WithAlpha(0.8), 1.2));
}

void AceFace(Canvas& c, Suit suit) {
    Colour ink = SuitInk(suit);
    c.Circle(80, 112, 50, Fill(c.Glow(80, 112, 50, ink.Mix(kCream, 0.6), 0.5)));
    c.Circle(80, 112, 44, Stroke(kGold, 2));
    c.Circle(80, 112, 40, Stroke(kGold.WithAlpha(0.5), 1).Dash("2 4"));
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        c.Circle(80 + 44 * std::cos(a), 112 + 44 * std::sin(a), 2.4, FillStroke(kGoldLight, kGoldDark, 0.8));
    }
    Glyphs::DrawSuit(c, suit, 80, 112, 66,
                     c.Linear(0, 80, 0, 146, {{0, ink.Shade(0.3)}, {0.55, ink}, {1, ink.Shade(-0.2)}}),
                     Colour::Hex("#fffdf7"), 2.5);
    c.Ellipse(70, 96, 7, 4, Fill(Colour{1, 1, 1, 0.4}));
}

// A small diamond lattice inside the given box, only where it fits.
void Lattice(Canvas& c, double x0, double y0, double x1, double y1, double step, const Colour& colour) {
    PathBuilder p;
    int cols = static_cast<int>((x1 - x0) / step), rows = static_cast<int>((y1 - y0) / step);
    double ox = x0 + ((x1 - x0) - cols * step) / 2, oy = y0 + ((y1 - y0) - rows * step) / 2;
    double h = step * 0.42;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            double cx = ox + i * step, cy = oy + j * step;
            if (cx - h < x0 || cx + h > x1 || cy - h < y0 || cy + h > y1) continue;
            p.MoveTo(cx, cy - h).LineTo(cx + h, cy).LineTo(cx, cy + h).LineTo(cx - h, cy).Close();
        }
    c.Path(p.Str(), Stroke(colour, 1.2));
}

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

void CardSilhouette(Canvas& c, const Style& s) {
    c.RoundRect(1, 1, kWidth - 2, kHeight - 2, kCorner, s);
}

void DrawFace(Canvas& c, int rank, Suit suit) {
    CardSilhouette(c, Fill(c.Linear(0, 0, 0, kHeight, {{0, Colour::Hex("#fffefa")}, {1, Colour::Hex("#f4ecdc")}})));
    c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4, Stroke(SuitInk(suit).WithAlpha(0.18), 1.2));
    CardSilhouette(c, Stroke(Colour::Hex("#3a3034"), 2));
    CornerIndex(c, rank, suit);
    c.Push(Rotate(180, kWidth / 2.0, kHeight / 2.0));
    CornerIndex(c, rank, suit);
    c.Pop();
    if (rank == 14) {
        AceFace(c, suit);
    } else if (rank >= 11) {
        CourtFace(c, rank, suit);
    } else {
        bool big = rank <= 8;
        for (const Point& p : PipLayout(rank)) Pip(c, suit, p.x, p.y, big ? 30 : 27, p.y > 112.5);
    }
}

void DrawBack(Canvas& c, const BackSkin& skin) {
    CardSilhouette(c, Fill(skin.trim));
    c.RoundRect(5, 5, kWidth - 10, kHeight - 10, kCorner - 4,
                Fill(c.Radial(80, 100, 150, {{0, skin.body.Shade(0.12)}, {0.7, skin.body}, {1, skin.bodyDark}})));
    Lattice(c, 12, 12, kWidth - 12, kHeight - 12, 16, skin.pattern.WithAlpha(0.55));
    c.RoundRect(11, 11, kWidth - 22, kHeight - 22, kCorner - 7, Stroke(skin.trim.WithAlpha(0.85), 1.6));
    Emblem(c, skin, 80, 112);
    // Corner suits.
    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    const Point corners[] = {{24, 26}, {136, 26}, {24, 198}, {136, 198}};
    for (int i = 0; i < 4; ++i) {
        c.Circle(corners[i].x, corners[i].y, 10, Fill(skin.bodyDark));
        Glyphs::DrawSuit(c, suits[i], corners[i].x, corners[i].y, 13, skin.trim);
    }
    // Gloss.
    c.RoundRect(8, 8, kWidth - 16, 60, kCorner - 6,
                Fill(c.Linear(0, 8, 0, 68, {{0, Colour{1, 1, 1, 0.22}}, {1, Colour{1, 1, 1, 0}}})));
    CardSilhouette(c, Stroke(Colour::Hex("#2a2226"), 2));
}

}  // namespace assetgen::cards
