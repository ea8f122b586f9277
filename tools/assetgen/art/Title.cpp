// The front of the game in canvas units: the title's landscape, the maker's logo drawing itself,
// the difficulty buttons and their emblems, the lock, the menu tabs, the top bar's icons, and the
// dictionary's tabs, category tiles and cards.

#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace palette;

// Paints the title and dictionary pictures, each on a fresh canvas of fixed pixel size, and
// registers them by name. The drawings work from back to front: shadow or glow, body, outline,
// then details, so moving a call changes what hides what. Difficulty pictures share one pair of
// colour tables and one flame painter, all indexed by the same mode number from 0 to 2. Variants
// such as lit and unlit tabs come from one function with a flag, bound by small lambdas at
// registration. Animated or multi-state pictures take a frame number, whose range is set by the
// count registered with them.
constexpr int kMakerLogoFrames = 12;

// Dusk over rolling hills, a castle on the right and the road the monsters walk.
Canvas DrawTitleBackground() {
    // Layers the scene by distance: sky, sun and stars, two mountain ridges, the castle, two
    // nearer hills, then road and pines. The final dark gradient covers everything, so anything
    // added after it would miss the shading.
    Canvas c(1920, 1080);
    c.Rect(0, 0, 1920, 1080,
           Fill(c.Linear(0, 0, 0, 760,
                         {{0, Colour::Hex("#1b2350")},
                          {0.45, Colour::Hex("#4b3f7a")},
                          {0.8, Colour::Hex("#d9796a")},
                          {1, Colour::Hex("#f6c27a")}})));
    c.Circle(1420, 560, 150, Fill(c.Glow(1420, 560, 420, Colour::Hex("#ffd79a"), 0.55)));
    c.Circle(1420, 560, 92, Fill(Colour::Hex("#ffe6b8")));
    // One generator serves both the stars and the pines further down, so changing the number of
    // stars also moves every tree.
    Prng rng("title/background");
    for (int i = 0; i < 70; ++i) {
        double x = rng.Range(0, 1920), y = rng.Range(0, 420), r = rng.Range(1.0, 2.6);
        // Stars fade towards the horizon: the factor is 1 at the top and about 0.19 at y 420, the
        // lowest a star can be.
        c.Circle(x, y, r, Fill(Colour{1, 1, 1, rng.Range(0.3, 0.9) * (1 - y / 520)}));
    }
    // Far mountains, then hills.
    auto ridge = [&](double base, double amp, double freq, double phase, const Colour& col) {
        // Starts and ends at the canvas bottom so that the wave closes into a solid hill. Steps of
        // 40 land exactly on 1920, leaving no gap at the right edge. The two sine weights add up
        // to 1, so the crest stays within amp of base: the first ridge lies between 550 and 730.
        std::vector<Point> pts{{0, 1080}};
        for (int x = 0; x <= 1920; x += 40)
            pts.push_back({double(x), base - amp * (0.6 * std::sin(x * freq + phase) +
                                                    0.4 * std::sin(x * freq * 2.3 + phase * 1.7))});
        pts.push_back({1920, 1080});
        c.Polygon(pts, Fill(col));
    };
    ridge(640, 90, 0.004, 1.0, Colour::Hex("#5a4a7e"));
    ridge(700, 60, 0.006, 2.2, Colour::Hex("#3f3d66"));
    // The castle on its hill.
    c.Ellipse(1560, 760, 360, 110, Fill(Colour::Hex("#2f3a58")));
    const Colour stone = Colour::Hex("#27304a");
    c.Rect(1440, 560, 240, 150, Fill(stone));
    for (double x : {1420.0, 1520.0, 1640.0}) {
        c.Rect(x, 500, 60, 210, Fill(stone));
        // The roof overhangs the 60-pixel tower by 8 pixels on both sides.
        c.Polygon({{x - 8, 500}, {x + 30, 440}, {x + 68, 500}}, Fill(Colour::Hex("#7a2f45")));
    }
    for (double x : {1455.0, 1555.0, 1600.0, 1675.0})
        c.Rect(x, 600, 12, 20, Fill(Colour::Hex("#ffd27a").WithAlpha(0.85)));
    ridge(820, 50, 0.005, 4.0, Colour::Hex("#2e5a3c"));
    ridge(900, 40, 0.007, 0.3, Colour::Hex("#244a31"));
    // The road winding towards the castle.
    PathBuilder road;
    road.MoveTo(0, 1000).CubicTo(500, 930, 700, 1060, 1100, 960).CubicTo(1300, 910, 1420, 860, 1540, 800);
    // The same path is stroked twice; the narrower light stroke leaves a 15-pixel darker border on
    // either side.
    c.Path(road.Str(), Stroke(Colour::Hex("#c9a26a"), 70).Cap("round"));
    c.Path(road.Str(), Stroke(Colour::Hex("#e2c48e"), 40).Cap("round"));
    // Pines along the hills.
    for (int i = 0; i < 14; ++i) {
        double x = rng.Range(40, 1300), y = rng.Range(860, 960), h = rng.Range(60, 110);
        c.Polygon({{x, y - h}, {x - h * 0.32, y}, {x + h * 0.32, y}}, Fill(Colour::Hex("#173b28")));
        c.Rect(x - 4, y, 8, 14, Fill(Colour::Hex("#3a2616")));
    }
    // Darker ground under the menus.
    c.Rect(0, 0, 1920, 1080, Fill(c.Linear(0, 600, 0, 1080, {{0, Colour{0, 0, 0, 0}}, {1, Colour{0, 0, 0, 0.45}}})));
    return c;
}

// The maker's mark: a gold ring sweeps round, then a spade grows inside it and sparkles.
Canvas DrawMakerLogo(int frame) {
    Canvas c(560, 560);
    // Runs from 0 to exactly 1, as the last frame is 11 and the divisor is one less than the
    // count. The ring is complete from frame 7, the spade starts at frame 5 and is full size from
    // frame 10, so the two movements overlap. Frame 0 is blank.
    const double t = frame / double(kMakerLogoFrames - 1);
    const double cx = 280, cy = 280, r = 210;
    const double sweep = std::min(1.0, t / 0.6);
    if (sweep > 0) {
        PathBuilder arc;
        // Stops just short of 360 degrees because an arc whose two ends coincide does not define a
        // circle. The gap is under half a pixel at this radius, and the round caps cover it.
        arc.Arc(cx, cy, r, -90, -90 + 359.9 * sweep, true);
        c.Path(arc.Str(), Stroke(kGoldDark, 30).Cap("round"));
        c.Path(arc.Str(), Stroke(kGold, 20).Cap("round"));
    }
    const double grow = std::max(0.0, std::min(1.0, (t - 0.45) / 0.45));
    if (grow > 0) {
        c.Circle(cx, cy, r - 22, Fill(c.Glow(cx, cy, r - 22, Colour::Hex("#3a4f9a"), 0.6 * grow)));
        Glyphs::DrawSuit(c, Suit::Spade, cx, cy + 6, 230 * grow,
                         c.Linear(0, 160, 0, 400, {{0, kCream}, {1, Colour::Hex("#cfd6e8")}}), kOutline, 6);
    }
    // Only frames 10 and 11 pass this test, with sizes of about 11.6 and 8, so the sparkle appears
    // and then shrinks.
    if (t > 0.85) shapes::Sparkle(c, cx + 120, cy - 130, 40 * (1.2 - t), kGoldLight, 1.0);
    return c;
}

// The icons of the three difficulties: one, two or three flames.
void Flames(Canvas& c, double cx, double cy, double size, int count) {
    const double gap = size * 0.62;
    for (int i = 0; i < count; ++i) {
        const double x = cx + (i - (count - 1) / 2.0) * gap,
                     s = size * (i == (count - 1) / 2.0 && count != 2 ? 1.1 : 0.9);
        PathBuilder p;
        p.MoveTo(x, cy - s * 0.6)
            .CubicTo(x + s * 0.45, cy - s * 0.1, x + s * 0.42, cy + s * 0.45, x, cy + s * 0.5)
            .CubicTo(x - s * 0.42, cy + s * 0.45, x - s * 0.45, cy - s * 0.05, x - s * 0.08, cy - s * 0.25)
            .CubicTo(x - s * 0.02, cy - s * 0.05, x + s * 0.1, cy - s * 0.1, x, cy - s * 0.6)
            .Close();
        c.Path(p.Str(), FillStroke(c.Linear(0, cy - s * 0.6, 0, cy + s * 0.5,
                                            {{0, Colour::Hex("#fff1a0")}, {1, Colour::Hex("#ff7a1a")}}),
                                   kOutline, 4));
    }
}

// Indexed by mode: 0 easy, 1 hard, 2 hell. Both tables must keep the same order and length, since
// the buttons and emblems read them with the same index and without a range check.
const Colour kModeBodies[] = {Colour::Hex("#4fb35a"), Colour::Hex("#e58a2e"), Colour::Hex("#c8303e")};
const Colour kModeRims[] = {Colour::Hex("#1d4d24"), Colour::Hex("#6b3a12"), Colour::Hex("#4a0f18")};

// The mode picks the colours and, plus one, the number of flames, so mode 2 shows three.
Canvas DrawModeButton(int mode) {
    Canvas c(230, 230);
    shapes::GlossyPlate(c, 6, 6, 218, 214, 40, kModeBodies[mode], kModeRims[mode], 6);
    Flames(c, 115, 110, 92, mode + 1);
    return c;
}

// Uses the same canvas and plate geometry as DrawModeButton, so either can take the other's place
// without shifting. The lock is a separate picture.
Canvas DrawLockedModeButton() {
    Canvas c(230, 230);
    shapes::GlossyPlate(c, 6, 6, 218, 214, 40, Colour::Hex("#7c7c84"), Colour::Hex("#35353b"), 6);
    return c;
}

Canvas DrawLock() {
    Canvas c(110, 130);
    PathBuilder shackle;
    shackle.Arc(55, 52, 30, 180, 360, true);
    c.Path(shackle.Str(), Stroke(kOutline, 22).Cap("round"));
    c.Path(shackle.Str(), Stroke(Colour::Hex("#c9ccd6"), 12).Cap("round"));
    // The straight legs carry on from the arc's ends at x 25 and 85 down to y 64. The body plate
    // starts at 58 and is drawn afterwards, hiding where they stop.
    c.Line(25, 52, 25, 64, Stroke(Colour::Hex("#c9ccd6"), 12));
    c.Line(85, 52, 85, 64, Stroke(Colour::Hex("#c9ccd6"), 12));
    shapes::GlossyPlate(c, 8, 58, 94, 66, 14, kGold, kGoldDark, 5);
    c.Circle(55, 84, 9, Fill(kOutline));
    c.Rect(51, 86, 8, 20, Fill(kOutline));
    return c;
}

// Registered with three frames, so the frame number arrives here as the mode.
Canvas DrawEmblem(int mode) {
    Canvas c(200, 200);
    c.Circle(100, 100, 96, Fill(c.Glow(100, 100, 96, kModeBodies[mode], 0.8)));
    shapes::GlossyDisc(c, 100, 100, 80, kModeBodies[mode], kModeRims[mode], 6);
    Flames(c, 100, 102, 70, mode + 1);
    return c;
}

Canvas DrawArrow(bool up) {
    Canvas c(90, 90);
    shapes::GlossyDisc(c, 45, 44, 40, Colour::Hex("#e9a33a"), Colour::Hex("#6b3a12"), 5);
    // The sign flips the triangle about y 44: up puts the tip at 26 and the base at 56, down puts
    // the tip at 62 and the base at 32.
    const double d = up ? -1 : 1;
    c.Polygon({{45, 44 + 18 * d}, {24, 44 - 12 * d}, {66, 44 - 12 * d}}, FillStroke(kCream, kOutline, 4).Join("round"));
    return c;
}

Canvas DrawMenuTab() {
    Canvas c(380, 100);
    // The shadow lies 4 pixels lower than the wood, so only its bottom edge shows under the tab.
    c.RoundRect(4, 8, 372, 90, 26, Fill(Colour{0, 0, 0, 0.35}));
    c.RoundRect(4, 4, 372, 88, 26, Fill(c.Linear(0, 0, 0, 92, {{0, kWoodLight}, {0.5, kWood}, {1, kWoodDark}})));
    c.RoundRect(4, 4, 372, 88, 26, Stroke(kOutline, 4));
    c.RoundRect(14, 12, 352, 70, 18, Stroke(kGold.WithAlpha(0.55), 2));
    return c;
}

Canvas DrawShard(bool red) {
    Canvas c(64, 64);
    const Colour body = red ? Colour::Hex("#e2374a") : Colour::Hex("#49b6ff");
    std::vector<Point> outer{{32, 4}, {54, 24}, {44, 60}, {20, 60}, {10, 24}};
    c.Polygon(
        outer,
        FillStroke(c.Linear(0, 4, 0, 60, {{0, body.Shade(0.45)}, {1, body.Shade(-0.25)}}), kOutline, 3).Join("round"));
    // This pale facet shares the shard's top point and reaches its bottom edge, so it has to
    // follow any change to the outline.
    c.Polygon({{32, 4}, {38, 26}, {32, 60}, {26, 26}}, Fill(Colour{1, 1, 1, 0.35}));
    return c;
}

Canvas DrawTrophy() {
    Canvas c(84, 84);
    shapes::GlossyDisc(c, 42, 42, 39, Colour::Hex("#3c4a78"), Colour::Hex("#161c36"), 4);
    PathBuilder cup;
    cup.MoveTo(24, 20).LineTo(60, 20).CubicTo(60, 44, 52, 52, 42, 52).CubicTo(32, 52, 24, 44, 24, 20).Close();
    c.Path(cup.Str(), FillStroke(kGold, kOutline, 3));
    // The stem fills the 8 pixels between the cup's lowest point at 52 and the base at 60.
    c.Rect(38, 52, 8, 8, Fill(kGoldDark));
    c.RoundRect(28, 60, 28, 8, 3, FillStroke(kGold, kOutline, 2));
    return c;
}

Canvas DrawNotice() {
    Canvas c(84, 84);
    // The same disc, in size and colours, backs the trophy, the notice and the book; change all
    // three together to keep the row uniform.
    shapes::GlossyDisc(c, 42, 42, 39, Colour::Hex("#3c4a78"), Colour::Hex("#161c36"), 4);
    c.RoundRect(20, 18, 44, 50, 6, FillStroke(kCream, kOutline, 3));
    for (int i = 0; i < 4; ++i) c.Line(27, 30 + i * 9, 57, 30 + i * 9, Stroke(Colour::Hex("#9a8a6a"), 3));
    return c;
}

Canvas DrawBook() {
    Canvas c(84, 84);
    shapes::GlossyDisc(c, 42, 42, 39, Colour::Hex("#3c4a78"), Colour::Hex("#161c36"), 4);
    // The two pages share the edge from (42, 26) to (42, 66) as the spine, and the suits below are
    // centred at 29 and 55, the middle of each page's width.
    c.Polygon({{42, 26}, {16, 20}, {16, 60}, {42, 66}}, FillStroke(kCream, kOutline, 3).Join("round"));
    c.Polygon({{42, 26}, {68, 20}, {68, 60}, {42, 66}}, FillStroke(Colour::Hex("#efe2c0"), kOutline, 3).Join("round"));
    Glyphs::DrawSuit(c, Suit::Spade, 29, 42, 16, SuitInk(Suit::Spade));
    Glyphs::DrawSuit(c, Suit::Heart, 55, 42, 16, SuitInk(Suit::Heart));
    return c;
}

// The update notice's badge: a red dot while unseen, nothing once seen.
Canvas DrawBadge(int frame) {
    Canvas c(36, 36);
    // Frame 1 still returns a canvas of the same size, only with nothing drawn on it.
    if (frame == 0) {
        c.Circle(18, 18, 15, FillStroke(Colour::Hex("#e2374a"), kCream, 3));
        c.RoundRect(16, 8, 4, 13, 2, Fill(kCream));
        c.Circle(18, 26, 2.4, Fill(kCream));
    }
    return c;
}

Canvas DrawDictTab(bool on) {
    Canvas c(380, 120);
    const Colour body = on ? Colour::Hex("#f1deb2") : Colour::Hex("#8a7a62");
    // The shape is 140 tall on a 120-pixel canvas, so its lower corners and bottom outline fall
    // outside the picture. The tab therefore ends in a straight open edge at the bottom.
    c.RoundRect(4, 4, 372, 140, 26, Fill(c.Linear(0, 0, 0, 120, {{0, body.Shade(0.2)}, {1, body.Shade(-0.1)}})));
    c.RoundRect(4, 4, 372, 140, 26, Stroke(kOutline, 4));
    return c;
}

Canvas DrawDictCategory(bool on) {
    Canvas c(280, 130);
    shapes::GlossyPlate(c, 4, 4, 272, 120, 22, on ? Colour::Hex("#5a78c8") : Colour::Hex("#3a405a"),
                        on ? Colour::Hex("#1c2a5a") : Colour::Hex("#1a1c28"), 4);
    return c;
}

// A bar that fades out at both ends. The end stops are gold with zero alpha rather than
// transparent black, so the fade keeps its hue. Tutorial.cpp has a DrawHighlight too; the unnamed
// namespaces keep them from clashing.
Canvas DrawHighlight() {
    Canvas c(320, 14);
    c.RoundRect(0, 0, 320, 14, 7,
                Fill(c.Linear(0, 0, 320, 0, {{0, kGold.WithAlpha(0)}, {0.5, kGoldLight}, {1, kGold.WithAlpha(0)}})));
    return c;
}

Canvas DrawDictCard() {
    Canvas c(228, 290);
    c.RoundRect(3, 3, 222, 284, 18, Fill(Colour::Hex("#1a2036").WithAlpha(0.92)));
    c.RoundRect(3, 3, 222, 284, 18, Stroke(kGold.WithAlpha(0.7), 3));
    c.RoundRect(12, 12, 204, 150, 12,
                Fill(c.Radial(114, 100, 130, {{0, Colour::Hex("#3a4f7a")}, {1, Colour::Hex("#1d2744")}})));
    return c;
}

}  // namespace

// Entries without a count are single pictures from functions taking no argument; those with one
// receive a frame number. The lambdas fix a mode or flag so that one drawing function can fill
// several names.
void AddTitleArt(Registry& r) {
    r.Add("title/background", DrawTitleBackground);
    r.Add("title/maker_logo", kMakerLogoFrames, DrawMakerLogo);
    r.Add("title/mode/easy", [] { return DrawModeButton(0); });
    r.Add("title/mode/hard", [] { return DrawModeButton(1); });
    r.Add("title/mode/hell", [] { return DrawModeButton(2); });
    r.Add("title/mode/locked", DrawLockedModeButton);
    r.Add("title/lock", DrawLock);
    r.Add("title/emblem", 3, DrawEmblem);
    r.Add("title/arrow_up", [] { return DrawArrow(true); });
    r.Add("title/arrow_down", [] { return DrawArrow(false); });
    r.Add("title/tab", DrawMenuTab);
    r.Add("title/icon/shard", [] { return DrawShard(false); });
    r.Add("title/icon/redshard", [] { return DrawShard(true); });
    r.Add("title/icon/trophy", DrawTrophy);
    r.Add("title/icon/notice", DrawNotice);
    r.Add("title/icon/dict", DrawBook);
    r.Add("title/icon/badge", 2, DrawBadge);
    r.Add("dict/tab", [] { return DrawDictTab(true); });
    r.Add("dict/tab_off", [] { return DrawDictTab(false); });
    r.Add("dict/category", [] { return DrawDictCategory(true); });
    r.Add("dict/category_off", [] { return DrawDictCategory(false); });
    r.Add("dict/highlight", DrawHighlight);
    r.Add("dict/card", DrawDictCard);
}

}  // namespace assetgen
