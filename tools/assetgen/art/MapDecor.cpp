// The map skins' decorations (world art, 200 px per world unit): the backgrounds round the
// maps, the trial-level flags of each skin, the standing props, and the decorations that answer
// touches: the summer parasol, summer archer and assassin and the fish; the Halloween pumpkin,
// spider, candles and ghost. Standing pictures have their pivot at their feet.

#include <cmath>
#include <string>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/UnitParts.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

// Every canvas here is made at this scale, so pixel sizes divide by 200 to give world sizes: the
// 90 x 130 windmill covers 0.45 x 0.65 units.
constexpr double kPpu = 200;
const Colour kInk = palette::kOutline;

Colour H(const char* hex) {
    return Colour::Hex(hex);
}

// A standing prop's canvas: its pivot at its feet, 4 px above the bottom, over a shadow of radii
// rx and ry just above them.
Canvas Prop(int w, int h, double rx, double ry, Colour shadow) {
    // The pivot is a fraction of the canvas measured from its top, so h = 130 gives 126 / 130. The
    // shadow is the first thing painted, and all that the caller draws afterwards lies over it.
    Canvas c(w, h, kPpu);
    c.Pivot(0.5, (h - 4.0) / h);
    c.Ellipse(w / 2.0, h - 6.0, rx, ry, Fill(shadow));
    return c;
}

// ---- backgrounds ---------------------------------------------------------------------------

Canvas DrawBackground(int which) {
    Canvas c(64, 40, kPpu);
    // Only 1 picks the vertical blue gradient; any other value falls to the green one. Its radius
    // of 40 is a little more than the 37.7 px from the centre to a corner, so the corners stop
    // just short of the darkest green.
    if (which == 1)
        c.Rect(0, 0, 64, 40, Fill(c.Linear(0, 0, 0, 40, {{0, H("#1d8fc4")}, {1, H("#5fd0e6")}})));
    else
        c.Rect(0, 0, 64, 40, Fill(c.Radial(32, 20, 40, {{0, H("#3e6b34")}, {1, H("#1e3420")}})));
    return c;
}

// ---- trial-level flags -----------------------------------------------------------------------

struct FlagStyle {
    // The cloth runs from `cloth` at the pole to `clothDark` at the free end, and `ink` colours
    // the level number. DrawFlag tests `wavy` before `tattered`, and a style with neither gets a
    // plain pennant.
    Colour pole, cloth, clothDark, ink;
    bool tattered;
    bool wavy;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The index is not checked: skin must be 0 to 2, in the same order as skinFolders in
// AddMapDecorArt.
const FlagStyle& FlagLook(int skin) {
    static const FlagStyle looks[] = {
        {palette::kWood, H("#d8443a"), H("#9a2a24"), H("#fff8ea"), false, false},
        {H("#f0f0f0"), H("#ffd23f"), H("#e09a1a"), H("#1d6fb0"), false, true},
        {H("#3a2e36"), H("#6a3a8a"), H("#3a1e50"), H("#ff9a2a"), true, false},
    };
    return looks[skin];
}

Canvas DrawFlag(int skin, int level) {
    const FlagStyle& f = FlagLook(skin);
    Canvas c(72, 96, kPpu);
    // The pivot is the foot of the pole, not the middle of the canvas, so the flag stands on its
    // point and the cloth extends to the right of it.
    c.Pivot(16.0 / 72, 92.0 / 96);
    c.Ellipse(16, 92, 10, 3, Fill(Colour{0, 0, 0, 0.25}));
    c.Rect(13, 10, 5, 82, FillStroke(f.pole, kInk, 1.5));
    c.Circle(15.5, 9, 4, FillStroke(palette::kGold, kInk, 1.2));
    PathBuilder cloth;
    // The cloth starts on the pole's right edge, x = 13 + 5. Each outline below comes back to x =
    // 18, so Close draws the straight edge along the pole.
    cloth.MoveTo(18, 14);
    if (f.wavy)
        cloth.QuadTo(40, 8, 66, 16).LineTo(66, 46).QuadTo(40, 38, 18, 46);
    else if (f.tattered)
        cloth.LineTo(66, 16).LineTo(60, 24).LineTo(66, 32).LineTo(58, 38).LineTo(64, 46).LineTo(18, 48);
    else
        cloth.LineTo(68, 30).LineTo(18, 48);
    cloth.Close();
    c.Path(cloth.Str(), FillStroke(c.Linear(18, 0, 68, 0, {{0, f.cloth}, {1, f.clothDark}}), kInk, 2).Join("round"));
    TextStyle t;
    t.ink = f.ink;
    t.weight = 0.2;
    t.outlineWidth = 1.5;
    const std::string number = std::to_string(level);
    // The number is centred on the cloth: 42 is the middle of the wavy cloth's 18 to 66. The other
    // shapes use 36, nearer the pole, because the pennant narrows to a point at x = 68 and a
    // two-digit 10 needs the taller part.
    Glyphs::Draw(c, number, f.wavy ? 42 : 36, 21, 19, t, Align::Centre);
    return c;
}

// ---- standing props ----------------------------------------------------------------------------

Canvas DrawWindmill() {
    Canvas c = Prop(90, 130, 30, 6, Colour{0, 0, 0, 0.25});
    c.Path(PathBuilder().MoveTo(28, 124).LineTo(34, 54).LineTo(56, 54).LineTo(62, 124).Close().Str(),
           FillStroke(c.Linear(28, 0, 62, 0, {{0, H("#f2e6cc")}, {1, H("#bfae8c")}}), kInk, 2));
    c.Path(PathBuilder().MoveTo(30, 56).LineTo(45, 36).LineTo(60, 56).Close().Str(), FillStroke(H("#c4473a"), kInk, 2));
    c.RoundRect(40, 104, 10, 20, 4, FillStroke(palette::kWoodDark, kInk, 1.5));
    c.Circle(45, 80, 4, FillStroke(H("#7ac4ff"), kInk, 1.2));
    // Four sails a quarter turn apart, at 20, 110, 200 and 290 degrees round the hub at (45, 50).
    // As y grows downwards, a larger angle turns clockwise on screen. The first sail's tip falls
    // at about (82.6, 63.7).
    for (int k = 0; k < 4; ++k) {
        double a = (k * 90 + 20) * M_PI / 180;
        double ex = 45 + std::cos(a) * 40, ey = 50 + std::sin(a) * 40;
        // A vector of length 7 at right angles to the spar. Adding it to both ends of the sail
        // gives the sail its width on one side of the spar only.
        double nx = -std::sin(a) * 7, ny = std::cos(a) * 7;
        c.Line(45, 50, ex, ey, Stroke(palette::kWoodDark, 3));
        // The cloth begins 12 px out from the hub, which leaves the inner end of the spar bare.
        c.Polygon({{45 + std::cos(a) * 12, 50 + std::sin(a) * 12},
                   {ex, ey},
                   {ex + nx, ey + ny},
                   {45 + std::cos(a) * 12 + nx, 50 + std::sin(a) * 12 + ny}},
                  FillStroke(H("#fff8ea"), kInk, 1.4));
    }
    // Drawn after the sails so that it covers the point where the four spars meet.
    c.Circle(45, 50, 5, FillStroke(palette::kWood, kInk, 1.5));
    return c;
}

Canvas DrawWell() {
    Canvas c = Prop(80, 90, 30, 6, Colour{0, 0, 0, 0.25});
    // The posts run down to y = 70, below the wall's top at 64, so the wall and water painted
    // later hide their lower ends.
    c.Rect(14, 20, 5, 50, FillStroke(palette::kWood, kInk, 1.5));
    c.Rect(61, 20, 5, 50, FillStroke(palette::kWood, kInk, 1.5));
    c.Path(PathBuilder().MoveTo(6, 24).LineTo(40, 6).LineTo(74, 24).Close().Str(), FillStroke(H("#c4473a"), kInk, 2));
    c.Line(16, 38, 64, 38, Stroke(palette::kWoodDark, 3));
    c.Line(40, 38, 40, 56, Stroke(H("#6b5a44"), 1.2));
    c.RoundRect(35, 54, 10, 9, 2, FillStroke(palette::kWoodLight, kInk, 1.2));
    c.Path(PathBuilder().MoveTo(10, 64).LineTo(10, 82).QuadTo(40, 90, 70, 82).LineTo(70, 64).Close().Str(),
           FillStroke(c.Linear(10, 0, 70, 0, {{0, H("#b9b2a6")}, {1, H("#7a746a")}}), kInk, 2));
    // The water goes over the wall's top edge and over the bucket. The bucket reaches y = 63 while
    // the water's upper edge is at about 57, so the bucket looks partly sunk. Painting it earlier
    // would leave the bucket floating in front.
    c.Ellipse(40, 64, 30, 7, FillStroke(H("#2a4a6a"), kInk, 2));
    for (int i = 0; i < 4; ++i) c.Line(12 + i * 16, 70, 12 + i * 16, 84, Stroke(H("#6a645a"), 1.2));
    return c;
}

Canvas DrawSandcastle() {
    Canvas c = Prop(90, 80, 38, 6, Colour{0, 0, 0, 0.2});
    Colour sand = H("#e8c27a"), dark = H("#c49a52");
    // Draws one tower from `top` down to the common ground line at y = 74, with three battlements.
    // Each takes a third of the width less a 1 px margin on both sides: for x = 30 and w = 30 they
    // are 8 px wide, at 31, 41 and 51. They are 7 px tall but rise only 6, so they overlap the
    // wall by a pixel and leave no gap.
    auto tower = [&](double x, double w, double top) {
        c.Rect(x, top, w, 74 - top, FillStroke(c.Linear(x, 0, x + w, 0, {{0, sand}, {1, dark}}), kInk, 1.8));
        for (int i = 0; i < 3; ++i) c.Rect(x + i * w / 3 + 1, top - 6, w / 3 - 2, 7, FillStroke(sand, kInk, 1.4));
    };
    tower(8, 22, 40);
    tower(60, 22, 40);
    // The middle tower spans x = 30 to 60 and so touches both side towers. Drawn last, its outline
    // lies over the shared edges.
    tower(30, 30, 24);
    c.RoundRect(40, 56, 10, 18, 4, FillStroke(H("#8a6030"), kInk, 1.4));
    c.Line(45, 18, 45, 2, Stroke(kInk, 1.6));
    c.Polygon({{45, 2}, {60, 7}, {45, 12}}, FillStroke(H("#ff5a5a"), kInk, 1.2));
    c.Circle(16, 70, 4, FillStroke(H("#ff8ab0"), H("#8a5a4a"), 1));
    return c;
}

Canvas DrawCauldron() {
    Canvas c(80, 80, kPpu);
    c.Pivot(0.5, 76.0 / 80);
    // Prop is not used here because it would paint the shadow first, and the glow has to lie
    // beneath both the shadow and the pot. The pivot above still follows Prop's rule of 4 px from
    // the bottom.
    c.Circle(40, 30, 34, Fill(c.Glow(40, 30, 34, H("#7dff8a"), 0.35)));
    c.Ellipse(40, 74, 30, 6, Fill(Colour{0, 0, 0, 0.3}));
    c.Line(20, 74, 26, 60, Stroke(kInk, 3));
    c.Line(60, 74, 54, 60, Stroke(kInk, 3));
    c.Path(PathBuilder().MoveTo(10, 36).QuadTo(8, 72, 40, 72).QuadTo(72, 72, 70, 36).Close().Str(),
           FillStroke(c.Linear(0, 36, 0, 72, {{0, H("#4a4656")}, {1, H("#1e1c26")}}), kInk, 2));
    c.Ellipse(40, 36, 31, 8, FillStroke(H("#5fe06a"), kInk, 2));
    // The bubbles follow a slight slope, higher towards the right: y is 35 at x = 30, 33.6 at 44
    // and 32.8 at 52.
    for (double x : {30.0, 44.0, 52.0})
        c.Circle(x, 34 - (x - 40) * 0.1, 3.5, FillStroke(H("#b8ffb0"), H("#2f7a2a"), 1));
    c.Circle(36, 22, 4, Stroke(H("#b8ffb0"), 1.5));
    c.Circle(46, 12, 3, Stroke(H("#b8ffb0"), 1.2));
    return c;
}

Canvas DrawGraveProp() {
    Canvas c = Prop(70, 84, 28, 6, Colour{0, 0, 0, 0.3});
    PathBuilder g;
    // The arc from 180 to 360 degrees passes over the top, since y grows downwards. It joins the
    // sides at (14, 30) and (56, 30), and its crown is at y = 9.
    g.MoveTo(14, 78).LineTo(14, 30).Arc(35, 30, 21, 180, 360).LineTo(56, 78).Close();
    c.Path(g.Str(), FillStroke(c.Linear(0, 8, 0, 78, {{0, H("#a6a2b4")}, {1, H("#5e5a6a")}}), kInk, 2));
    c.Line(35, 22, 35, 52, Stroke(H("#3a3646"), 4));
    c.Line(25, 32, 45, 32, Stroke(H("#3a3646"), 4));
    // The mound is painted last so that it hides the square foot of the stone.
    c.Path(PathBuilder().MoveTo(8, 78).QuadTo(20, 70, 35, 74).QuadTo(50, 70, 62, 78).Close().Str(), Fill(H("#2a3a2a")));
    return c;
}

// ---- the standard map's seasons -------------------------------------------------------------

Canvas DrawFirTree() {
    Canvas c = Prop(90, 130, 28, 6, Colour{0, 0, 0, 0.25});
    c.Rect(40, 106, 10, 18, FillStroke(palette::kWoodDark, kInk, 1.5));
    // The tiers go from top to bottom, each wider and painted over the one above. Their tops are
    // at 18, 44 and 70, their half widths 22, 31 and 40, and their bases at 58, 84 and 110. Every
    // lower tier therefore starts 14 px above the previous base, which keeps the tree free of
    // gaps.
    for (int tier = 0; tier < 3; ++tier) {
        double top = 18 + tier * 26, half = 22 + tier * 9, base = top + 40;
        c.Path(
            PathBuilder().MoveTo(45, top).LineTo(45 + half, base).QuadTo(45, base + 6, 45 - half, base).Close().Str(),
            FillStroke(c.Linear(0, top, 0, base, {{0, H("#3f9a4a")}, {1, H("#1f6a32")}}), kInk, 2).Join("round"));
        // Snow on the boughs.
        c.Path(PathBuilder().MoveTo(45 - half * 0.8, base - 4).QuadTo(45, base + 2, 45 + half * 0.8, base - 4).Str(),
               Stroke(H("#f4f8ff"), 3).Cap("round"));
    }
    const Colour lights[] = {H("#ff5a5a"), H("#ffd23f"), H("#5ab0ff"), H("#ff8ab0")};
    // The generator is seeded with a fixed text, here the picture's registered name, so the lights
    // do not depend on the time or on other pictures. Adding or reordering draws moves the lights
    // that follow.
    Prng rng("Map/Org/Season/Winter/FirTree");
    for (int i = 0; i < 12; ++i) {
        // The height is drawn first because the sideways range depends on it. It widens down the
        // tree: 11.6 px each side at y = 34 and 36.1 at y = 104.
        double y = rng.Range(34, 104), half = 6 + (y - 18) * 0.35;
        double x = 45 + rng.Range(-half, half);
        c.Circle(x, y, 3, FillStroke(lights[i % 4], kInk, 0.8));
    }
    c.Polygon(shapes::StarPoints(45, 16, 9, 5, 0.45), FillStroke(palette::kGold, kInk, 1.4));
    return c;
}

Canvas DrawSnowman() {
    Canvas c = Prop(70, 96, 26, 6, Colour{0.3, 0.4, 0.6, 0.3});
    Colour snow = H("#f4f8ff"), shade = H("#b8c8e8");
    // The gradient's centre lies up and to the left of the ball's own centre, (29, 62) against
    // (35, 70), so the light seems to come from the upper left. The head is lit the same way.
    c.Circle(35, 70, 21, FillStroke(c.Radial(29, 62, 24, {{0, snow}, {1, shade}}), kInk, 2));
    c.Circle(35, 38, 15, FillStroke(c.Radial(31, 32, 18, {{0, snow}, {1, shade}}), kInk, 2));
    c.Rect(24, 20, 22, 5, FillStroke(H("#2a2a3a"), kInk, 1.2));
    c.Rect(28, 6, 14, 15, FillStroke(H("#2a2a3a"), kInk, 1.2));
    c.Rect(28, 15, 14, 3, Fill(H("#d8443a")));
    c.Circle(30, 35, 1.8, Fill(kInk));
    c.Circle(40, 35, 1.8, Fill(kInk));
    c.Polygon({{35, 39}, {47, 42}, {35, 42}}, FillStroke(H("#ff8a1f"), kInk, 1));
    // The scarf is drawn after both balls because it covers the join, where the head's lower edge
    // at y = 53 overlaps the body's top at 49.
    c.Path(PathBuilder().MoveTo(22, 50).QuadTo(35, 56, 48, 50).LineTo(50, 54).QuadTo(35, 60, 20, 54).Close().Str(),
           FillStroke(H("#d8443a"), kInk, 1.2));
    for (double y : {64.0, 72.0, 80.0}) c.Circle(35, y, 2, Fill(kInk));
    c.Line(16, 62, 2, 50, Stroke(palette::kWoodDark, 2.5));
    c.Line(54, 62, 68, 52, Stroke(palette::kWoodDark, 2.5));
    return c;
}

Canvas DrawScarecrow() {
    Canvas c = Prop(90, 130, 22, 5, Colour{0, 0, 0, 0.25});
    c.Rect(42, 40, 6, 86, FillStroke(palette::kWood, kInk, 1.5));
    c.Rect(10, 50, 70, 6, FillStroke(palette::kWood, kInk, 1.5));
    c.Path(PathBuilder().MoveTo(26, 48).LineTo(64, 48).LineTo(60, 92).LineTo(30, 92).Close().Str(),
           FillStroke(H("#4a7ac4"), kInk, 2));
    c.Rect(30, 70, 10, 10, FillStroke(H("#d8443a"), kInk, 1));
    for (double x : {12.0, 78.0})
        for (int k = -1; k <= 1; ++k) c.Line(x, 53, x + (x < 45 ? -6 : 6), 53 + k * 5, Stroke(H("#e8c66a"), 2));
    c.Circle(45, 34, 13, FillStroke(H("#e8d2a0"), kInk, 2));
    c.Circle(40, 32, 1.8, Fill(kInk));
    c.Circle(50, 32, 1.8, Fill(kInk));
    c.Path(PathBuilder().MoveTo(39, 39).QuadTo(45, 43, 51, 39).Str(), Stroke(kInk, 1.4));
    c.Path(PathBuilder()
               .MoveTo(22, 26)
               .QuadTo(45, 16, 68, 26)
               .LineTo(58, 22)
               .LineTo(54, 6)
               .LineTo(36, 6)
               .LineTo(32, 22)
               .Close()
               .Str(),
           FillStroke(H("#c49a52"), kInk, 1.8).Join("round"));
    c.Circle(66, 48, 5, FillStroke(H("#2a2030"), kInk, 1));
    c.Polygon({{70, 48}, {77, 46}, {70, 50}}, Fill(H("#ffb02a")));
    return c;
}

Canvas DrawHaystack() {
    Canvas c = Prop(90, 80, 38, 6, Colour{0, 0, 0, 0.25});
    c.Path(PathBuilder().MoveTo(8, 74).QuadTo(10, 14, 45, 10).QuadTo(80, 14, 82, 74).Close().Str(),
           FillStroke(c.Linear(0, 10, 0, 74, {{0, H("#f4d67a")}, {1, H("#c49a3a")}}), kInk, 2));
    Prng rng("Map/Org/Season/Harvest/Haystack");
    for (int i = 0; i < 26; ++i) {
        double x = rng.Range(16, 74), y = rng.Range(20, 70);
        c.Line(x, y, x + rng.Range(-5, 5), y + rng.Range(4, 9), Stroke(H("#a87a2a"), 1.2));
    }
    for (double x : {20.0, 62.0})
        c.Path(PathBuilder().MoveTo(x, 74).QuadTo(x + 6, 60, x + 12, 74).Close().Str(),
               FillStroke(H("#ff8a1f"), kInk, 1.4));
    c.Rect(42, 4, 6, 12, FillStroke(H("#3f6b1f"), kInk, 1));
    return c;
}

// ---- summer ---------------------------------------------------------------------------------

const Colour kParasolColours[] = {H("#ff5a5a"), H("#fff8ea")};

// The parasol at openness 0 (folded) to 1 (open).
Canvas DrawParasol(double open) {
    // The shadow grows with the canopy, from a radius of 16 when folded to 40 when open, and
    // darkens from 0.18 to 0.28.
    Canvas c = Prop(90, 110, 16 + 24 * open, 5, Colour{0, 0, 0, 0.18 + 0.1 * open});
    // The pole is drawn twice, a 4 px dark line under a 2 px light one, which leaves a dark edge
    // of 1 px on each side.
    c.Line(45, 106, 45, 20, Stroke(kInk, 4));
    c.Line(45, 106, 45, 20, Stroke(H("#f0f0f0"), 2));
    const int panels = 6;
    // Opening widens the canopy from 11 to 44 px each side of x = 45. At 1 it spans x = 1 to 89 of
    // a 90 px canvas, so a value above 1 would push it over the edges.
    double spread = 11 + 33 * open;  // half width of the canopy
    double drop = 60 - 22 * open;    // where the rim hangs
    for (int i = 0; i < panels; ++i) {
        // The panel edges divide -1 to 1 evenly. A panel's a1 equals the next one's a0, so
        // neighbours share an edge exactly.
        double a0 = -1 + 2.0 * i / panels, a1 = -1 + 2.0 * (i + 1) / panels;
        double x0 = 45 + a0 * spread, x1 = 45 + a1 * spread;
        // The rim is an arc, raised most in the middle: fully open it hangs at y = 38 at the sides
        // and y = 30 at the centre. The lift is scaled by `open`, so the folded rim is level.
        double y0 = drop - (1 - a0 * a0) * 8 * open, y1 = drop - (1 - a1 * a1) * 8 * open;
        c.Path(PathBuilder()
                   .MoveTo(45, 16)
                   .LineTo(x0, y0)
                   .QuadTo((x0 + x1) / 2, (y0 + y1) / 2 + 5 * open, x1, y1)
                   .Close()
                   .Str(),
               FillStroke(kParasolColours[i % 2], kInk, 1.6).Join("round"));
    }
    c.Circle(45, 15, 3, FillStroke(palette::kGold, kInk, 1));
    // The band that ties the cloth shows only when nearly folded. With six frames that means the
    // last two of the fold (1/6 and 0) and the first of the unfold (1/6).
    if (open < 0.3) c.Line(45 - spread * 0.8, drop - 8, 45 + spread * 0.8, drop - 8, Stroke(H("#c43a3a"), 2));
    return c;
}

units::Look SummerLook(bool archer) {
    // Fields left alone in a branch keep the defaults of units::Look. The archer sets no
    // hairStyle, and the assassin sets neither hatTrim nor quiver.
    units::Look l;
    l.scale = 0.8;
    if (archer) {
        l.body = H("#2fb0d8");
        l.trim = H("#fff8ea");
        l.legs = H("#ff8a4a");
        l.boots = H("#e8c27a");
        l.hat = units::Hat::WideBrim;
        l.hatMain = H("#e8c66a");
        l.hatTrim = H("#d84a3a");
        l.hair = H("#8a5a2a");
        l.weapon = units::Weapon::Bow;
        l.quiver = true;
    } else {
        l.body = H("#ff6a8a");
        l.trim = H("#fff8ea");
        l.legs = H("#2f5fb8");
        l.boots = H("#e8c27a");
        l.hat = units::Hat::Bandana;
        l.hatMain = H("#ffd23f");
        l.hair = H("#2a2030");
        l.hairStyle = units::Hair::Ponytail;
        l.weapon = units::Weapon::Daggers;
    }
    return l;
}

// The idle and interaction pictures share this canvas and its pivot, so the figure does not jump
// when one animation gives way to the other.
constexpr int kUnitW = 90, kUnitH = 96;
constexpr double kUnitFeetY = 90;

Canvas UnitCanvas() {
    Canvas c(kUnitW, kUnitH, kPpu);
    c.Pivot(0.5, kUnitFeetY / kUnitH);
    return c;
}

Canvas DrawSummerIdle(bool archer, int frame, int n) {
    Canvas c = UnitCanvas();
    // Dividing by n, not n - 1, leaves out t = 1, which would repeat frame 0. The loop therefore
    // runs on without a doubled frame. With n = 8, the arm reaches 26 at frame 2 and 14 at frame
    // 6.
    double t = static_cast<double>(frame) / n;
    units::Pose p;
    p.bob = -1.5 * std::sin(t * 2 * M_PI);
    p.frontArm = 20 + 6 * std::sin(t * 2 * M_PI);
    // The eyes close on the last frame alone, one blink in each loop.
    p.blink = frame == n - 1 ? 1 : 0;
    units::GroundShadow(c, kUnitW / 2.0, kUnitFeetY, 16);
    units::DrawFigure(c, kUnitW / 2.0 - 4, kUnitFeetY, SummerLook(archer), p);
    return c;
}

// Waves three times, then hops off towards the sea.
constexpr int kWaveFrames = 6, kHopFrames = 4;
Canvas DrawSummerInteraction(bool archer, int frame) {
    Canvas c = UnitCanvas();
    units::Pose p;
    // Set before the branch so that the hands stay empty through both the wave and the hop.
    p.noWeapon = true;
    if (frame < kWaveFrames) {
        // Odd frames raise the arm to 175 and even ones lower it to 140, which makes three waves
        // in six frames. The body's bob and the heart follow the same odd frames.
        p.frontArm = 150 + (frame % 2 ? 25 : -10);
        p.bob = frame % 2 ? -2 : 0;
        units::GroundShadow(c, kUnitW / 2.0, kUnitFeetY, 16);
        units::DrawFigure(c, kUnitW / 2.0 - 4, kUnitFeetY, SummerLook(archer), p);
        // A little heart of greeting.
        if (frame % 2) Glyphs::DrawSuit(c, Suit::Heart, kUnitW / 2.0 + 22, 18, 12, H("#ff5a7a"), kInk, 1);
    } else {
        // The added 1 makes h run 0.25, 0.5, 0.75, 1, so the first hop frame is already in the
        // air. The lift is about 12.7, 18, 12.7 and then 0, and the figure lands 14 px to the
        // right of where it stood.
        double h = static_cast<double>(frame - kWaveFrames + 1) / kHopFrames;
        p.lift = 18 * std::sin(h * M_PI);
        p.lean = 25 * h;
        p.frontArm = 170;
        p.backArm = 160;
        p.step = 6;
        // The shadow stays on the ground line and shrinks as the figure rises, to a radius of 9.6
        // at the top of the hop.
        units::GroundShadow(c, kUnitW / 2.0 + 8 * h, kUnitFeetY, 16 * (1 - 0.4 * std::sin(h * M_PI)));
        units::DrawFigure(c, kUnitW / 2.0 - 4 + 14 * h, kUnitFeetY, SummerLook(archer), p);
    }
    return c;
}

// A fish leaping out of the surf and back, tail flicking.
Canvas DrawFish(int frame, int n) {
    Canvas c(60, 36, kPpu);
    c.Pivot(0.5, 0.75);
    double t = static_cast<double>(frame) / n;
    // The height follows half a sine wave, from y = 22 at the start to y = 12 half way through and
    // back down.
    double y = 22 - 10 * std::sin(t * M_PI), tilt = -30 + 60 * t;
    // Drawn before the Push, so the foam stays level while the fish turns. It fades as the fish
    // rises, from an opacity of 0.5 at t = 0 to nothing at the top.
    c.Ellipse(30, 28, 16, 3, Fill(Colour{1, 1, 1, 0.5 * (1 - std::sin(t * M_PI))}));
    c.Push(Rotate(tilt, 30, y));
    double flick = 4 * std::sin(t * 6 * M_PI);
    c.Polygon({{40, y}, {52, y - 7 + flick}, {52, y + 7 + flick}}, FillStroke(H("#ff9a3a"), kInk, 1.4));
    c.Ellipse(30, y, 13, 7,
              FillStroke(c.Linear(0, y - 7, 0, y + 7, {{0, H("#ffb84a")}, {1, H("#ff6a2a")}}), kInk, 1.5));
    c.Path(PathBuilder().MoveTo(26, y - 6).QuadTo(32, y - 12, 36, y - 6).Str(), FillStroke(H("#ff9a3a"), kInk, 1.2));
    c.Circle(22, y - 1.5, 2, Fill(kInk));
    c.Circle(21.4, y - 2, 0.7, Fill(Colour{1, 1, 1, 1}));
    c.Pop();
    return c;
}

// ---- Halloween --------------------------------------------------------------------------------

Canvas DrawPumpkinFace(int face) {
    Canvas c(80, 76, kPpu);
    c.Pivot(0.5, 72.0 / 76);
    // Face 0 is the grin in yellow; any other value gives the surprised face in green. The glow
    // behind is chosen by the same test and must agree with this colour.
    Colour lit = face == 0 ? H("#ffe35a") : H("#7dff8a");
    c.Circle(40, 44, 38, Fill(c.Glow(40, 44, 38, face == 0 ? H("#ffb040") : H("#5fe06a"), 0.4)));
    c.Ellipse(40, 70, 28, 5, Fill(Colour{0, 0, 0, 0.3}));
    Colour o = H("#ff8a1f");
    // The side lobes go first so that the middle one overlaps them both and the pumpkin looks
    // round.
    for (double dx : {-14.0, 14.0}) c.Ellipse(40 + dx, 46, 18, 23, FillStroke(o.Shade(-0.12), kInk, 2));
    c.Ellipse(40, 46, 16, 24, FillStroke(o, kInk, 2));
    c.Path(PathBuilder().MoveTo(38, 24).QuadTo(36, 14, 44, 10).LineTo(46, 13).QuadTo(41, 17, 43, 24).Close().Str(),
           FillStroke(H("#3f6b1f"), kInk, 1.4));
    if (face == 0) {
        c.Polygon({{24, 42}, {34, 42}, {29, 33}}, Fill(lit));
        c.Polygon({{46, 42}, {56, 42}, {51, 33}}, Fill(lit));
        c.Path(PathBuilder()
                   .MoveTo(24, 50)
                   .QuadTo(40, 66, 56, 50)
                   .LineTo(48, 54)
                   .LineTo(44, 50)
                   .LineTo(40, 55)
                   .LineTo(36, 50)
                   .LineTo(32, 54)
                   .Close()
                   .Str(),
               Fill(lit));
    } else {
        // Surprised: round eyes and an open mouth.
        c.Circle(30, 39, 5, Fill(lit));
        c.Circle(50, 39, 5, Fill(lit));
        c.Ellipse(40, 55, 6, 8, Fill(lit));
        c.Line(24, 30, 34, 32, Stroke(kInk, 2));
        c.Line(56, 30, 46, 32, Stroke(kInk, 2));
    }
    return c;
}

// The spider hanging from the top edge: `drop` is the thread's length below the anchor (px).
// Drawn on a 40 x 130 grid, shown larger.
constexpr int kSpiderW = 40, kSpiderH = 130;
constexpr double kSpiderScale = 1.5;
Canvas DrawSpider(double drop, double sway, double legPhase) {
    Canvas c(static_cast<int>(kSpiderW * kSpiderScale), static_cast<int>(kSpiderH * kSpiderScale), kPpu);
    // The pivot is the thread's anchor, 2 px below the top on the grid, where y below also starts.
    // Being a fraction, it is the same on the enlarged canvas.
    c.Pivot(0.5, 2.0 / kSpiderH);
    // From here to the Pop, all coordinates are grid units, and the canvas itself is 60 x 195 px.
    c.Push(Scale(kSpiderScale));
    // Sway moves the body but not the thread's upper end, so the thread slants as the spider
    // swings.
    double x = kSpiderW / 2.0 + sway, y = 2 + drop;
    c.Line(kSpiderW / 2.0, 0, x, y - 6, Stroke(Colour{0.9, 0.9, 1, 0.8}, 1));
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            // The four legs on a side spread at 20, 42, 64 and 86 degrees, each swinging by up to
            // 8. Adding k to the phase makes them move one after another instead of together.
            // `side` mirrors only the horizontal part.
            double a = (20 + k * 22 + 8 * std::sin(legPhase + k)) * M_PI / 180;
            double kx = x + side * 9 * std::cos(a - 0.6), ky = y - 4 + 9 * std::sin(a - 0.6);
            double fx = x + side * 14 * std::cos(a), fy = y + 12 * std::sin(a);
            c.Polyline({{x, y}, {kx, ky}, {fx, fy}}, Stroke(H("#1a1420"), 1.6).Join("round"));
        }
    // Body and head cover the inner ends of the legs and the end of the thread, so they must come
    // after them.
    c.Circle(x, y + 2, 7, FillStroke(H("#2a2030"), kInk, 1.2));
    c.Circle(x, y - 5, 4.5, FillStroke(H("#3a2e44"), kInk, 1.2));
    c.Circle(x - 1.8, y - 5.5, 1.3, Fill(H("#ff3a3a")));
    c.Circle(x + 1.8, y - 5.5, 1.3, Fill(H("#ff3a3a")));
    Glyphs::DrawSuit(c, Suit::Spade, x, y + 3, 6, H("#ff9a2a"));
    c.Pop();
    return c;
}

constexpr double kSpiderRest = 14;
constexpr int kSpiderIdleFrames = 6, kSpiderMoveFrames = 14;
Canvas DrawSpiderIdle(int frame) {
    // The division by the frame count leaves out t = 1, so the idle loop closes without a repeated
    // frame. The drop stays between 12.5 and 15.5.
    double t = static_cast<double>(frame) / kSpiderIdleFrames;
    return DrawSpider(kSpiderRest + 1.5 * std::sin(t * 2 * M_PI), 1.5 * std::sin(t * 2 * M_PI), t * 2 * M_PI);
}

// Drops down on its thread, wriggles and climbs back.
Canvas DrawSpiderMove(int frame) {
    // Dividing by one less than the frame count brings t to exactly 0 and 1 at the ends. Both end
    // frames then hang at kSpiderRest with no sway, which lets the move start and finish at the
    // middle of the idle.
    double t = static_cast<double>(frame) / (kSpiderMoveFrames - 1);
    double drop = kSpiderRest + 70 * std::sin(t * M_PI);
    return DrawSpider(drop, 3 * std::sin(t * 4 * M_PI), t * 12);
}

// Candles are drawn on a 24 x 48 grid, shown larger.
constexpr int kCandleW = 24, kCandleH = 48;
constexpr double kCandleTop = 26, kCandleScale = 1.7;
Canvas CandleCanvas() {
    // The casts cut the fractions off: 40.8 x 81.6 becomes a canvas of 40 x 81 px.
    Canvas c(static_cast<int>(kCandleW * kCandleScale), static_cast<int>(kCandleH * kCandleScale), kPpu);
    c.Pivot(0.5, 46.0 / kCandleH);
    // The scale is still in force when the canvas is returned. Each caller draws in grid units and
    // must Pop once before handing the picture on, as DrawCandleBody and DrawFlame do.
    c.Push(Scale(kCandleScale));
    return c;
}

Canvas DrawCandleBody() {
    Canvas c = CandleCanvas();
    c.Ellipse(12, 45, 9, 2.5, Fill(Colour{0, 0, 0, 0.35}));
    c.Rect(7, kCandleTop, 10, 46 - kCandleTop,
           FillStroke(c.Linear(7, 0, 17, 0, {{0, H("#fff4dc")}, {1, H("#cbbf9e")}}), kInk, 1.2));
    c.Path(PathBuilder().MoveTo(7, kCandleTop + 1).QuadTo(9, kCandleTop + 7, 10, kCandleTop + 2).Str(),
           Stroke(H("#fff8ea"), 2));
    c.Line(12, kCandleTop, 12, kCandleTop - 3, Stroke(kInk, 1.2));
    c.Pop();
    return c;
}

// The flame at strength 0 (none) to 1, flickering by phase; `smoke` draws a curl of smoke.
Canvas DrawFlame(double strength, double phase, double smoke) {
    Canvas c = CandleCanvas();
    // The top of the wick that DrawCandleBody draws, y = 23. Body and flame are separate pictures
    // on the same canvas and pivot, so the flame sits on the wick when they are laid over each
    // other.
    double tip = kCandleTop - 3;
    if (strength > 0) {
        // Flicker takes the height between 80% and 100%: at full strength, 9.6 to 12 px. The lean
        // is shifted by 1 radian so that the flame does not lean furthest just when it is tallest.
        double h = 12 * strength * (0.9 + 0.1 * std::sin(phase * 2 * M_PI));
        double lean = 1.5 * std::sin(phase * 2 * M_PI + 1);
        c.Circle(12, tip - h * 0.4, 11 * strength, Fill(c.Glow(12, tip - h * 0.4, 11 * strength, H("#ffcf6a"), 0.6)));
        c.Path(PathBuilder()
                   .MoveTo(12, tip + 1)
                   .QuadTo(12 - 4 * strength, tip - h * 0.4, 12 + lean, tip - h)
                   .QuadTo(12 + 4 * strength, tip - h * 0.4, 12, tip + 1)
                   .Close()
                   .Str(),
               Fill(H("#ffb02a")));
        c.Ellipse(12, tip - h * 0.3, 1.6 * strength, 3.5 * strength, Fill(H("#fff8c0")));
    }
    // Smoke does not depend on the flame, so a frame may show both, as the first Off frame does.
    // Its value sets only the opacity, up to 0.6.
    if (smoke > 0)
        c.Path(PathBuilder().MoveTo(12, tip).QuadTo(15, tip - 6, 11, tip - 11).QuadTo(8, tip - 15, 13, tip - 21).Str(),
               Stroke(Colour{0.8, 0.8, 0.85, 0.6 * smoke}, 1.6));
    c.Pop();
    return c;
}

// The ghost at visibility 0 (gone) to 1, bobbing by phase.
Canvas DrawGhost(double shown, double phase, double swirl) {
    Canvas c(80, 90, kPpu);
    // Unlike the standing pictures, the ghost floats, so its pivot is the middle of the canvas.
    c.Pivot(0.5, 0.5);
    double y = 40 + 3 * std::sin(phase * 2 * M_PI);
    // With a swirl of 0, as in all GhostOn frames, the turn is 0 and both scales are 1, so only
    // `shown` has an effect.
    c.Push(Rotate(swirl * 40, 40, y) + " " + Scale(1 - 0.5 * swirl, 1 + 0.3 * swirl), shown);
    c.Circle(40, y, 36, Fill(c.Glow(40, y, 36, H("#b8c8ff"), 0.45)));
    PathBuilder b;
    b.MoveTo(20, y + 26).LineTo(20, y - 6).Arc(40, y - 6, 20, 180, 360).LineTo(60, y + 26);
    // The hem goes from right to left in four steps of 10 px, from x = 60 back to the starting
    // corner at 20. The control points lie 14 to 22 px below y, always above the hem's corners at
    // 26, so each step arches upwards; adding i to the phase makes the ripple travel.
    for (int i = 0; i < 4; ++i) {
        double x0 = 60 - i * 10;
        b.QuadTo(x0 - 5, y + 18 + 4 * std::sin(phase * 2 * M_PI + i), x0 - 10, y + 26);
    }
    b.Close();
    c.Path(b.Str(), FillStroke(Colour{0.96, 0.97, 1, 0.92}, H("#5a5a7a"), 2));
    c.Ellipse(33, y - 8, 3.5, 5, Fill(H("#2a2040")));
    c.Ellipse(47, y - 8, 3.5, 5, Fill(H("#2a2040")));
    c.Ellipse(40, y + 5, 4, 5.5, Fill(H("#2a2040")));
    c.Line(22, y + 4, 12, y - 4, Stroke(H("#5a5a7a"), 2));
    c.Line(58, y + 4, 68, y - 4, Stroke(H("#5a5a7a"), 2));
    c.Pop();
    return c;
}

// The ghost lambdas divide by a literal 6.0 for the phase, so that number has to change together
// with this one.
constexpr int kGhostFrames = 6;

}  // namespace

void AddMapDecorArt(Registry& r) {
    // Loop variables are captured by value, here and below, so each lambda keeps its own number
    // after the loop has moved on.
    for (int b = 0; b < 2; ++b) r.Add("Map/Background/" + std::to_string(b), [b] { return DrawBackground(b); });
    // The order must match the table in FlagLook, because the same index picks both the folder and
    // the look.
    const char* skinFolders[] = {"Map/Org", "Map/Summer", "Map/Halloween"};
    for (int s = 0; s < 3; ++s)
        r.Add(std::string(skinFolders[s]) + "/Flag", 10, [s](int f) { return DrawFlag(s, f + 1); });
    r.Add("Map/Org/Prop/Windmill", [] { return DrawWindmill(); });
    r.Add("Map/Org/Prop/Well", [] { return DrawWell(); });
    r.Add("Map/Summer/Prop/Sandcastle", [] { return DrawSandcastle(); });
    r.Add("Map/Org/Season/Winter/FirTree", [] { return DrawFirTree(); });
    r.Add("Map/Org/Season/Winter/Snowman", [] { return DrawSnowman(); });
    r.Add("Map/Org/Season/Harvest/Scarecrow", [] { return DrawScarecrow(); });
    r.Add("Map/Org/Season/Harvest/Haystack", [] { return DrawHaystack(); });
    r.Add("Map/Halloween/Prop/Cauldron", [] { return DrawCauldron(); });
    r.Add("Map/Halloween/Prop/Grave", [] { return DrawGraveProp(); });

    const std::string summer = "Map/Summer/Gimmick/";
    // The lambdas read this without capturing it, which C++ allows because it is a const int with
    // a constant initialiser. The idle and fish counts below rely on the same rule, so none of
    // them can become a run-time value without a capture.
    const int parasolFrames = 6;
    // Openness runs from 5/6 down to 0 here and from 1/6 up to 1 in the unfold. Each animation
    // ends on its resting picture and starts one step after the other's end.
    r.Add(summer + "Parasol/Parasol_fold", parasolFrames,
          [](int f) { return DrawParasol(1.0 - (f + 1.0) / parasolFrames); });
    r.Add(summer + "Parasol/Parasol_unfold", parasolFrames,
          [](int f) { return DrawParasol((f + 1.0) / parasolFrames); });
    const int idleFrames = 8;
    for (bool archer : {true, false}) {
        const std::string folder = summer + (archer ? "SummerArcher/" : "SummerAssassin/");
        r.Add(folder + "Idle", idleFrames, [archer](int f) { return DrawSummerIdle(archer, f, idleFrames); });
        r.Add(folder + "Interaction", kWaveFrames + kHopFrames,
              [archer](int f) { return DrawSummerInteraction(archer, f); });
    }
    const int fishFrames = 6;
    r.Add(summer + "Fish", fishFrames, [](int f) { return DrawFish(f, fishFrames); });

    const std::string halloween = "Map/Halloween/Gimmick/";
    for (int face = 0; face < 2; ++face)
        r.Add(halloween + "Pumpkin/Face" + std::to_string(face), [face] { return DrawPumpkinFace(face); });
    r.Add(halloween + "Spider/Idle", kSpiderIdleFrames, [](int f) { return DrawSpiderIdle(f); });
    r.Add(halloween + "Spider/Move", kSpiderMoveFrames, [](int f) { return DrawSpiderMove(f); });
    r.Add(halloween + "Candle/Body", [] { return DrawCandleBody(); });
    const int flameFrames = 4;
    // The three flame animations differ only in their arguments. Lit holds full strength while the
    // phase turns, On grows through 0.25, 0.5, 0.75 and 1, and the 4.0 in each repeats
    // flameFrames.
    r.Add(halloween + "Candle/Lit", flameFrames, [](int f) { return DrawFlame(1, f / 4.0, 0); });
    r.Add(halloween + "Candle/On", flameFrames, [](int f) { return DrawFlame((f + 1) / 4.0, f / 4.0, 0); });
    // The flame shows at half strength in the first frame only. The smoke then thins through 1,
    // 0.75, 0.5 and 0.25, so the last frame still has a trace of it.
    r.Add(halloween + "Candle/Off", flameFrames, [](int f) { return DrawFlame(f == 0 ? 0.5 : 0, 0, 1.0 - f / 4.0); });
    r.Add(halloween + "Ghost/GhostOn", kGhostFrames,
          [](int f) { return DrawGhost((f + 1.0) / kGhostFrames, f / 6.0, 0); });
    // Fading out runs from fully shown to 1/6 while the swirl grows from 1/6 to 1. The ghost is
    // therefore still faintly visible in the last frame.
    r.Add(halloween + "Ghost/GhostOff", kGhostFrames,
          [](int f) { return DrawGhost(1.0 - f / 6.0, f / 6.0, (f + 1.0) / kGhostFrames); });
}

}  // namespace assetgen
