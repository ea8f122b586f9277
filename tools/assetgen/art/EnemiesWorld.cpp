// World art around the enemies: the portal on the board's portal pad (opening, staying open,
// closing) in the standard and summer looks, its golden bonus version, the status marks shown
// above an enemy (poison, bind, freeze, slow, execution, rune sword) and the hit burst.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/EnemiesDraw.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace enemyart;

// ---------------------------------------------------------------------------------------
// The portal: a swirling hole in the ground over the board's portal pad, ringed by small rune
// stones, with a column of light while it is open. Low enough that the top bar of a wide
// screen, which covers the board above the top road, hides little of it.

constexpr int kPortalPx = 140;  // 0.7 world units at 200 px per unit
constexpr double kPortalPpu = 200;
// The opening and the loop divide by their own counts, so a new count there rescales the motion.
// DrawPortalClose divides by a fixed 6 instead, so its count only sets how many still frames
// follow the sixth one.
constexpr int kOpenFrames = 6, kLoopFrames = 8, kCloseFrames = 9;
constexpr double kCx = 70, kCy = 84;  // centre of the hole, on the pad's centre
constexpr double kRx = 50, kRy = 32;  // the hole
// The ring of stones lies 10 px outside the hole sideways and 7 px outside it vertically, and
// GroundRing draws its line between the two.
constexpr double kStoneRx = 60, kStoneRy = 39;
constexpr int kStones = 8;

// One set of colours feeds all the portal helpers. The summer flag travels with it because Stone
// adds a small extra shape to some stones in that look.
struct PortalLook {
    Colour stone, stoneDark, rune, swirl, core;
    bool summer, bonus;
};

// The bonus test comes first, so a bonus portal in summer keeps the golden stones and changes only
// its swirl colour, while still passing the summer flag on to Stone.
PortalLook PortalColours(bool bonus, bool summer) {
    if (bonus)
        return {Colour::Hex("#f2c14e"),
                Colour::Hex("#a8701c"),
                Colour::Hex("#fff4b8"),
                summer ? Colour::Hex("#ffb02a") : Colour::Hex("#ff9a1a"),
                Colour::Hex("#fffbe8"),
                summer,
                true};
    if (summer)
        return {Colour::Hex("#e6c890"),
                Colour::Hex("#a8864e"),
                Colour::Hex("#7ff6ff"),
                Colour::Hex("#1ec8d8"),
                Colour::Hex("#e8ffff"),
                true,
                false};
    return {Colour::Hex("#8c8898"),
            Colour::Hex("#4e4a5a"),
            Colour::Hex("#e59bff"),
            Colour::Hex("#a24cff"),
            Colour::Hex("#ffe6ff"),
            false,
            false};
}

// The vortex in the hole; `open` 0..1 is its size, `spin` its rotation in degrees.
void Vortex(Canvas& c, const PortalLook& L, double open, double spin, double energy) {
    // DrawPortalClose passes exactly 0 from frame 5 on, and this return keeps zero-radius ellipses
    // and gradients from being drawn.
    if (open <= 0.01) return;
    double rx = kRx * open, ry = kRy * open;
    c.Ellipse(kCx, kCy, rx * 1.3, ry * 1.3, Fill(c.Glow(kCx, kCy, rx * 1.3, L.swirl, 0.5 * energy)));
    c.Ellipse(
        kCx, kCy, rx, ry,
        FillStroke(c.Radial(kCx, kCy, rx,
                            {{0, L.core}, {0.22, L.swirl.Shade(0.35)}, {0.65, L.swirl}, {1, L.swirl.Shade(-0.6)}}),
                   kInk.WithAlpha(0.6), 1.5));
    // Spiral arms turning inwards, flattened like the hole.
    for (int k = 0; k < 4; ++k) {
        // Each arm starts just inside the rim at u = 0 and reaches the exact centre at u = 1,
        // sweeping 240 degrees on the way. The four arms stand 90 degrees apart, so a quarter turn
        // maps the figure onto itself; DrawPortalLoop relies on that.
        PathBuilder arm;
        for (int j = 0; j <= 16; ++j) {
            double u = j / 16.0;
            double a = Rad(spin + k * 90 + u * 240);
            double x = kCx + std::cos(a) * rx * (1 - u) * 0.95, y = kCy + std::sin(a) * ry * (1 - u) * 0.95;
            if (j == 0)
                arm.MoveTo(x, y);
            else
                arm.LineTo(x, y);
        }
        // Line widths shrink with the hole, otherwise the arms would fill a nearly closed vortex
        // with solid white.
        c.Path(arm.Str(), Stroke(Colour{1, 1, 1, 0.25 + 0.35 * energy}, 3.4 * open));
        c.Path(arm.Str(), Stroke(L.core.WithAlpha(0.6), 1.2 * open));
    }
    c.Ellipse(kCx, kCy, 10 * open, 6.5 * open, Fill(c.Glow(kCx, kCy, 10 * open, Colour{1, 1, 1, 1}, 0.95)));
}

// A column of light rising from the hole.
void Column(Canvas& c, const PortalLook& L, double strength) {
    // The closing animation passes a negative strength once t exceeds about 0.71, and this test
    // also keeps such values out of the alpha sums below.
    if (strength <= 0.01) return;
    // With kRx at 50 the outer beam is 60 px wide, from x = 40 to 100. The brighter inner beam is
    // two fifths of that, 24 px, around the same axis.
    double w = kRx * 1.2;
    c.Rect(kCx - w / 2, 0, w, kCy,
           Fill(c.Linear(0, 0, 0, kCy,
                         {{0, L.swirl.WithAlpha(0)},
                          {0.6, L.swirl.WithAlpha(0.22 * strength)},
                          {1, L.core.WithAlpha(0.5 * strength)}})));
    c.Rect(kCx - w / 5, 10, w / 2.5, kCy - 10,
           Fill(c.Linear(0, 10, 0, kCy, {{0, Colour{1, 1, 1, 0}}, {1, Colour{1, 1, 1, 0.35 * strength}}})));
}

// One rune stone of the rim; `glow` 0..1 lights its rune.
void Stone(Canvas& c, const PortalLook& L, int i, double glow) {
    // The 22.5 degree offset puts no stone exactly at the left or right end, so the sine is never
    // near zero and the ring splits into four front and four back stones. BackStones and
    // FrontStones repeat this formula and must change together with it.
    double a = Rad(i * 360.0 / kStones + 22.5);
    double x = kCx + std::cos(a) * kStoneRx, y = kCy + std::sin(a) * kStoneRy;
    // Stones nearer the viewer are taller, and odd ones gain 3 px for variety. Stone 1 at 67.5
    // degrees is about 20.8 px high, stone 6 at 292.5 degrees about 12.2 px. The point (x, y) is
    // the foot, so the stone is built upwards from it.
    double h = 15 + 3 * std::sin(a) + (i % 2) * 3, w = 9;
    if (glow > 0.02) c.Circle(x, y - h * 0.55, 8, Fill(c.Glow(x, y - h * 0.55, 8, L.rune, 0.8 * glow)));
    c.Ellipse(x, y + 1, w * 0.8, 2.6, Fill(Colour{0, 0, 0, 0.3}));
    c.Path(PathBuilder()
               .MoveTo(x - w / 2, y)
               .LineTo(x - w / 2 + 1, y - h + 3)
               .QuadTo(x, y - h - 2, x + w / 2 - 1, y - h + 3)
               .LineTo(x + w / 2, y)
               .Close()
               .Str(),
           FillStroke(c.Linear(x - w / 2, 0, x + w / 2, 0, {{0, L.stone.Shade(0.3)}, {0.6, L.stone}, {1, L.stoneDark}}),
                      kInk, 1.8));
    // The rune fades between the dark stone colour and its lit colour as glow rises, so an unlit
    // rune still shows as a carved mark.
    Colour mark = glow > 0.02 ? L.rune.Mix(L.stoneDark, 1 - glow) : L.stoneDark;
    // The rune sits 55 percent up the stone, at the same point as the halo drawn earlier. Its
    // shape cycles by index: diamonds on 0, 3 and 6, slashes on 1, 4 and 7, circles on 2 and 5.
    double ry = y - h * 0.55;
    if (i % 3 == 0)
        c.Polygon({{x, ry - 3}, {x + 2.4, ry}, {x, ry + 3}, {x - 2.4, ry}}, Stroke(mark, 1.4));
    else if (i % 3 == 1)
        c.Line(x - 1.8, ry - 3, x + 1.8, ry + 3, Stroke(mark, 1.5));
    else
        c.Circle(x, ry, 2, Stroke(mark, 1.4));
    // Of the eight indices only 1 and 5 match, which gives one decorated stone in front and one at
    // the back.
    if (L.summer && i % 4 == 1) c.Ellipse(x + 3, y - 2, 2.6, 2, FillStroke(Colour::Hex("#ff9a8a"), kInk, 0.8));
}

// Canvas y grows downwards, so a negative sine means the far side of the ring. These stones go in
// before the vortex and the column, which may then cover them.
void BackStones(Canvas& c, const PortalLook& L, double glow) {
    for (int i = 0; i < kStones; ++i)
        if (std::sin(Rad(i * 360.0 / kStones + 22.5)) < 0) Stone(c, L, i, glow);
}

// The near half is drawn after the vortex and the column, so these stones stand in front of the
// light.
void FrontStones(Canvas& c, const PortalLook& L, double glow) {
    for (int i = 0; i < kStones; ++i)
        if (std::sin(Rad(i * 360.0 / kStones + 22.5)) >= 0) Stone(c, L, i, glow);
}

// A faint rim line on the ground joining the stones, so the closed portal reads as a ring.
void GroundRing(Canvas& c, const PortalLook& L, double glow) {
    c.Ellipse(kCx, kCy, kStoneRx - 4, kStoneRy - 3, Stroke(L.stoneDark.WithAlpha(0.55), 3));
    if (glow > 0.02) c.Ellipse(kCx, kCy, kStoneRx - 4, kStoneRy - 3, Stroke(L.rune.WithAlpha(0.8 * glow), 1.6));
}

// The generator is rebuilt from the same seed on each call, so all frames of an animation share
// the same ten motes and only t moves them. A change of seed, or of the number or order of the
// draws, rearranges them.
void Motes(Canvas& c, const PortalLook& L, double t, double amount, bool rising, const std::string& seed) {
    if (amount <= 0.01) return;
    Prng rng(seed);
    for (int i = 0; i < 10; ++i) {
        double a = rng.Range(0, 2 * M_PI), ph = rng.Range(0, 1), r = rng.Range(0.2, 1.0);
        // Each mote has its own phase and wraps round: phase 0.7 at t = 0.5 gives 0.2. Since t = 1
        // gives the same position as t = 0, the loop joins up.
        double u = std::fmod(ph + t, 1.0);
        double x = kCx + std::cos(a) * kRx * r, y = kCy + std::sin(a) * kRy * r - (rising ? u * 70 : u * 20);
        // Brightness is zero at both ends of a mote's path, which hides its jump from the top back
        // to the ground.
        double s = std::sin(u * M_PI);
        shapes::Sparkle(c, x, y, 1.5 + 3 * s, L.rune.Shade(0.3), amount * s);
    }
}

// The pivot lies on the centre of the hole, 84 / 140 = 0.6 of the height, not on the middle of the
// picture. Moving kCy moves both together, so the hole stays on the anchor point.
Canvas PortalCanvas() {
    Canvas c(kPortalPx, kPortalPx, kPortalPpu);
    c.Pivot(0.5, kCy / kPortalPx);
    return c;
}

// Opening: the stones light up, the hole swirls open from a point and flares.
Canvas DrawPortalOpen(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    // Counting from frame + 1 means the first picture already shows a hole, at about 31 percent of
    // full size, and the last one reaches t = 1.
    double t = (frame + 1) / static_cast<double>(kOpenFrames);
    double glow = std::min(1.0, t * 1.6);
    // The drawing order makes the depth: ground ring, far stones, hole, light, near stones. The
    // other two portal animations keep the same order.
    GroundRing(c, L, glow);
    BackStones(c, L, glow);
    Vortex(c, L, EaseOut(t), frame * 40, 0.6 + 0.4 * t);
    // The light peaks one frame before the end: frame 4 gives 5/6 * 1.6, about 1.33, and frame 5
    // settles back to 1. The white flash further down falls on the same frame.
    Column(c, L, t * (frame == kOpenFrames - 2 ? 1.6 : 1.0));
    FrontStones(c, L, glow);
    if (frame == kOpenFrames - 2)
        c.Ellipse(kCx, kCy, kRx * 1.2, kRy * 1.2, Fill(c.Glow(kCx, kCy, kRx * 1.2, Colour{1, 1, 1, 1}, 0.6)));
    Motes(c, L, t, t, true, "portal-open");
    return c;
}

// Open: the hole turns, light rises and motes drift up.
Canvas DrawPortalLoop(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    // Here t stops at 7/8, because the step after the last frame is frame 0 again. Everything
    // driven by t must therefore have the same look at 0 and at 1.
    double t = frame / static_cast<double>(kLoopFrames);
    double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    double glow = 0.75 + 0.25 * pulse;
    GroundRing(c, L, glow);
    BackStones(c, L, glow);
    // A quarter turn per loop is enough, since the four arms look the same after 90 degrees.
    // Another total that is not a multiple of 90 would make the swirl jump at the restart.
    Vortex(c, L, 0.96 + 0.04 * pulse, t * 90, 0.75 + 0.25 * pulse);
    Column(c, L, 0.7 + 0.3 * pulse);
    FrontStones(c, L, glow);
    Motes(c, L, t, 1, true, "portal-loop");
    // Three sparkles circle above the stones, one full turn per loop. They come last, so they pass
    // in front of the far stones as well as the near ones.
    if (bonus)
        for (int i = 0; i < 3; ++i) {
            double a = Rad(t * 360 + i * 120);
            shapes::Sparkle(c, kCx + std::cos(a) * kStoneRx, kCy - 12 + std::sin(a) * kStoneRy, 4 + 2 * pulse,
                            palette::kGoldLight, 0.9);
        }
    return c;
}

// Closing: the hole shrinks away; the last frames are the quiet ring of stones (frame 8 is
// the closed portal), which leaves the pad's own picture showing in the middle.
Canvas DrawPortalClose(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    // Only frames 0 to 5 move. From frame 5 on t stays at 1, so frames 5 to 8 are the same
    // picture: unlit stones with no hole and no light.
    double t = std::min(1.0, (frame + 1) / 6.0);
    // The runes go dark before the hole is gone: glow is 0.2 on frame 3 and reaches zero on frame
    // 4. Without the clamp it would turn negative at t = 1.
    double glow = std::max(0.0, 1 - t * 1.2);
    GroundRing(c, L, glow);
    BackStones(c, L, glow);
    // The spin is negative, so the swirl turns against its opening direction as it shrinks. The
    // size falls from about 0.69 on frame 0 to 0.03 on frame 4.
    Vortex(c, L, 1 - EaseOut(t), -frame * 50, 1 - t);
    Column(c, L, 1 - t * 1.4);
    FrontStones(c, L, glow);
    // On frame 4 the hole is little more than a pixel in radius, and this glint marks the spot
    // where it vanishes.
    if (frame == 4) c.Ellipse(kCx, kCy, 12, 8, Fill(c.Glow(kCx, kCy, 12, Colour{1, 1, 1, 1}, 0.9)));
    return c;
}

// ---------------------------------------------------------------------------------------
// Status marks, square, drawn in the 100 x 100 design box; the game sizes them.

constexpr int kMarkPx = 96;
// The marks use t = frame / 4, so a full sine wave takes the values 0, 1, 0, -1 over the four
// frames and runs on into frame 0.
constexpr int kMarkFrames = 4;

// The canvas comes back with the design box transform still pushed, so each mark must end with a
// matching Pop. All marks have 96 px, and worldSize changes only the density: 0.24 gives 400 px
// per unit.
Canvas MarkCanvas(double worldSize) {
    Canvas c(kMarkPx, kMarkPx, kMarkPx / worldSize);
    c.Pivot(0.5, 0.5);
    DesignBox(c, kMarkPx);
    return c;
}

// Poison: green bubbles rising from a skull-marked drop.
Canvas DrawPoison(int frame) {
    Canvas c = MarkCanvas(0.2);
    double t = frame / static_cast<double>(kMarkFrames);
    Colour green = Colour::Hex("#6fe23a"), dark = Colour::Hex("#2f7a1a");
    c.Circle(50, 56, 40, Fill(c.Glow(50, 56, 40, green, 0.45)));
    PathBuilder drop;
    drop.MoveTo(50, 22)
        .CubicTo(58, 36, 72, 48, 72, 62)
        .CubicTo(72, 75, 62, 84, 50, 84)
        .CubicTo(38, 84, 28, 75, 28, 62)
        .CubicTo(28, 48, 42, 36, 50, 22)
        .Close();
    c.Path(drop.Str(), FillStroke(Lit(c, 50, 62, 22, green), kInk, 3));
    // A small skull on the drop.
    c.Circle(50, 60, 9, Fill(dark));
    c.Rect(45, 64, 10, 7, Fill(dark));
    c.Circle(46.5, 60, 2.6, Fill(green.Shade(0.5)));
    c.Circle(53.5, 60, 2.6, Fill(green.Shade(0.5)));
    c.Ellipse(41, 50, 4, 6, Fill(Colour{1, 1, 1, 0.6}));
    // The fixed seed gives the same five bubbles in each frame, with only t moving them.
    Prng rng("poison-bubbles");
    for (int i = 0; i < 5; ++i) {
        double x = rng.Range(24, 76), ph = rng.Range(0, 1), r = rng.Range(3.5, 7);
        // A bubble climbs from y = 70 to y = 10 while it grows from 60 percent to full radius and
        // fades out. Halfway up it is at y = 40 with opacity 0.75. It is invisible by the time it
        // wraps round to the bottom.
        double u = std::fmod(ph + t, 1.0);
        double y = 70 - u * 60;
        c.Circle(x + std::sin(u * 6 + i) * 3, y, r * (0.6 + 0.4 * u),
                 Style(FillStroke(green.Shade(0.3).WithAlpha(0.7), kInk, 1.6)).Opacity(1 - u * u));
        // The highlight repeats the bubble's sway and opacity so that it stays attached; a change
        // to one needs the same change in the other.
        c.Circle(x + std::sin(u * 6 + i) * 3 - r * 0.3, y - r * 0.3, r * 0.25,
                 Style(Fill(Colour{1, 1, 1, 0.8})).Opacity(1 - u * u));
    }
    c.Pop();
    return c;
}

// All sizes, stroke widths included, scale with s, so small links keep their proportions. The link
// is stroked without a fill, which leaves its middle open, and the metal covers the inside of the
// dark stroke to leave an outline of 1.4 * s on each side.
void ChainLink(Canvas& c, double x, double y, double ang, double s, const Colour& metal) {
    c.Push(Translate(x, y) + " " + Rotate(ang));
    c.RoundRect(-8 * s, -4.5 * s, 16 * s, 9 * s, 4.5 * s, Stroke(kInk, 6 * s));
    c.RoundRect(-8 * s, -4.5 * s, 16 * s, 9 * s, 4.5 * s, Stroke(metal, 3.2 * s));
    c.Line(-5 * s, -3 * s, 3 * s, -3 * s, Stroke(metal.Shade(0.6), 1.1 * s));
    c.Pop();
}

// Bind: two chains crossing with a padlock; the boss version has a third chain and a bigger lock.
Canvas DrawBind(bool boss, int frame) {
    Canvas c = MarkCanvas(boss ? 0.36 : 0.24);
    double t = frame / static_cast<double>(kMarkFrames);
    double shake = std::sin(t * 2 * M_PI) * 2.5;
    Colour metal = Colour::Hex("#b8c2d0");
    std::vector<double> angles{35, -35};
    if (boss) angles.push_back(90);
    for (double a : angles) {
        // Seven links 12 units apart span 36 units each way from the centre. Odd steps, negative
        // ones too, use the smaller size, so large and small links alternate.
        for (int i = -3; i <= 3; ++i) {
            double d = i * 12;
            double x = 50 + std::cos(Rad(a)) * d, y = 50 + std::sin(Rad(a)) * d;
            // The comparison with 90 is exact because the value comes straight from the list
            // above. It keeps the vertical boss chain still while the crossing chains shake.
            ChainLink(c, x, y + (a == 90 ? 0 : shake * 0.3), a, i % 2 ? 0.75 : 1.0, metal);
        }
    }
    double ls = boss ? 1.25 : 1.0;
    // The lock is drawn around its own origin, so it tilts and grows in place. A shake of 2.5
    // moves it 1.25 units and turns it 5 degrees.
    c.Push(Translate(50, 54 + shake * 0.5) + " " + Rotate(shake * 2) + " " + Scale(ls));
    // The shackle goes in before the lock body, which then hides its open ends: they stop at y =
    // -6 and the body starts at -7.
    c.Path(PathBuilder().MoveTo(-8, -6).LineTo(-8, -13).Arc(0, -13, 8, 180, 360).LineTo(8, -6).Str(), Stroke(kInk, 6));
    c.Path(PathBuilder().MoveTo(-8, -6).LineTo(-8, -13).Arc(0, -13, 8, 180, 360).LineTo(8, -6).Str(), Stroke(metal, 3));
    c.RoundRect(
        -13, -7, 26, 21, 4,
        FillStroke(c.Linear(0, -7, 0, 14, {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDark}}),
                   kInk, 2.6));
    c.Circle(0, 1.5, 3, Fill(kInk));
    c.Polygon({{-1.5, 2}, {1.5, 2}, {2, 9}, {-2, 9}}, Fill(kInk));
    c.Pop();
    c.Pop();
    return c;
}

// Freeze: an ice crystal in a frosty block; the boss version adds a ring of shards.
Canvas DrawFreeze(bool boss, int frame) {
    Canvas c = MarkCanvas(boss ? 0.4 : 0.26);
    double t = frame / static_cast<double>(kMarkFrames);
    double shimmer = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    Colour ice = Colour::Hex("#9fe6ff"), deep = Colour::Hex("#3a9ad8");
    c.Circle(50, 50, 44, Fill(c.Glow(50, 50, 44, ice, 0.5 + 0.2 * shimmer)));
    if (boss)
        for (int i = 0; i < 8; ++i) {
            // The half-step offset of 22.5 degrees spaces the eight shards evenly around the
            // crystal. Each is a kite about a point 36 units out, reaching 8 units outwards, 5
            // inwards and 4 to each side.
            double a = Rad(i * 45 + 22.5);
            Point o{50 + std::cos(a) * 36, 50 + std::sin(a) * 36};
            c.Polygon({{o.x + std::cos(a) * 8, o.y + std::sin(a) * 8},
                       {o.x - std::sin(a) * 4, o.y + std::cos(a) * 4},
                       {o.x - std::cos(a) * 5, o.y - std::sin(a) * 5},
                       {o.x + std::sin(a) * 4, o.y - std::cos(a) * 4}},
                      FillStroke(ice.Shade(0.3), kInk, 1.6));
        }
    // Six arms with side twigs.
    for (int k = 0; k < 6; ++k) {
        double a = Rad(k * 60 - 90);
        Point tip{50 + std::cos(a) * 32, 50 + std::sin(a) * 32};
        // Each arm is drawn whole in dark and then whole in light, so the twigs join the stem
        // without a dark line between them.
        for (int pass = 0; pass < 2; ++pass) {
            const Colour& ink = pass == 0 ? kInk : ice.Shade(0.45);
            double w = pass == 0 ? 9 : 4.6;
            c.Line(50, 50, tip.x, tip.y, Stroke(ink, w));
            for (double d : {14.0, 22.0}) {
                Point m{50 + std::cos(a) * d, 50 + std::sin(a) * d};
                for (double side : {-1.0, 1.0}) {
                    double b = a + side * Rad(45);
                    c.Line(m.x, m.y, m.x + std::cos(b) * 8, m.y + std::sin(b) * 8, Stroke(ink, w * 0.8));
                }
            }
        }
    }
    // This hexagon must follow the arms: the dark pass of a later arm runs over earlier ones near
    // the centre, and the plate covers that overlap.
    std::vector<Point> hex;
    for (int k = 0; k < 6; ++k) hex.push_back({50 + std::cos(Rad(k * 60)) * 11, 50 + std::sin(Rad(k * 60)) * 11});
    c.Polygon(hex, FillStroke(c.Linear(40, 40, 60, 60, {{0, Colour{1, 1, 1, 1}}, {1, deep}}), kInk, 2.4));
    shapes::Sparkle(c, 34 + 30 * t, 30 + 8 * std::sin(t * 6), 5 * shimmer + 2, Colour{1, 1, 1, 1}, 0.9);
    c.Pop();
    return c;
}

// Slow: a blue snail dripping; it creeps a little over the frames.
Canvas DrawSlow(bool boss, int frame) {
    Canvas c = MarkCanvas(boss ? 0.34 : 0.22);
    double t = frame / static_cast<double>(kMarkFrames);
    double creep = std::sin(t * 2 * M_PI);
    Colour blue = Colour::Hex("#4aa0ff"), shell = Colour::Hex("#2a62c8");
    c.Circle(50, 55, 42, Fill(c.Glow(50, 55, 42, blue, 0.35)));
    // Body.
    PathBuilder body;
    // Only points at the head end take the stretch, so the tail and the shell stay put while the
    // head moves 3 units forward on frame 1 and 3 back on frame 3. The eye stalks add the same
    // value to stay on the head.
    double stretch = 3 * creep;
    body.MoveTo(18, 74)
        .QuadTo(40, 78, 70 + stretch, 74)
        .QuadTo(80 + stretch, 72, 82 + stretch, 58)
        .QuadTo(84 + stretch, 50, 78 + stretch, 52)
        .QuadTo(74 + stretch, 66, 64, 64)
        .LineTo(24, 64)
        .QuadTo(14, 66, 18, 74)
        .Close();
    c.Path(body.Str(), FillStroke(Lit(c, 50, 66, 30, blue.Shade(0.35)), kInk, 3));
    for (double ex : {76.0, 84.0}) {
        double x = ex + stretch;
        c.Line(x - 2, 54, x + 1, 40, Stroke(kInk, 4.4));
        c.Line(x - 2, 54, x + 1, 40, Stroke(blue.Shade(0.35), 2));
        c.Circle(x + 1, 39, 3.4, FillStroke(Colour{1, 1, 1, 1}, kInk, 1.6));
        c.Circle(x + 1.8, 39, 1.4, Fill(kInk));
    }
    // Spiral shell.
    c.Circle(44, 48, 21, FillStroke(Lit(c, 44, 48, 21, shell), kInk, 3));
    PathBuilder spiral;
    // The line winds two full turns in steps of 24 degrees, from radius 19 just inside the shell
    // edge down to 2.
    for (int j = 0; j <= 30; ++j) {
        double u = j / 30.0, a = Rad(-90 + u * 720), r = 17 * (1 - u) + 2;
        double x = 44 + std::cos(a) * r, y = 48 + std::sin(a) * r;
        if (j == 0)
            spiral.MoveTo(x, y);
        else
            spiral.LineTo(x, y);
    }
    c.Path(spiral.Str(), Stroke(shell.Shade(0.55), 2.4));
    // Drips falling below.
    for (int i = 0; i < 2; ++i) {
        // The two drips run half a cycle apart, so one is starting while the other is halfway
        // down, and each fades as it falls 18 units.
        double u = std::fmod(t + i * 0.5, 1.0);
        double x = 30 + i * 24, y = 76 + u * 18;
        PathBuilder d;
        d.MoveTo(x, y - 6).QuadTo(x + 4, y, x, y + 3).QuadTo(x - 4, y, x, y - 6).Close();
        c.Path(d.Str(), Style(FillStroke(blue.Shade(0.3), kInk, 1.4)).Opacity(1 - u));
    }
    c.Pop();
    return c;
}

// Execution: a red target closing on a skull.
Canvas DrawExecution(int frame) {
    Canvas c = MarkCanvas(0.3);
    double t = frame / static_cast<double>(kMarkFrames);
    // The ring starts at radius 38, tightens to 28.5 on frame 1, returns to 38 and widens to 47.5
    // on frame 3. The skull keeps its size.
    double close = 1 - 0.25 * std::sin(t * 2 * M_PI);
    Colour red = Colour::Hex("#ff2a3a");
    c.Circle(50, 50, 46, Fill(c.Glow(50, 50, 46, red, 0.5)));
    // Skull.
    c.Circle(50, 46, 17, FillStroke(Lit(c, 50, 46, 17, palette::kCream), kInk, 3));
    c.RoundRect(41, 56, 18, 12, 3, FillStroke(palette::kCream.Shade(-0.1), kInk, 2.6));
    for (double ex : {43.5, 56.5}) c.Ellipse(ex, 46, 5, 5.6, Fill(Colour::Hex("#3a0a10")));
    c.Polygon({{50, 52}, {52.5, 56}, {47.5, 56}}, Fill(Colour::Hex("#3a0a10")));
    for (double tx : {45.0, 50.0, 55.0}) c.Line(tx, 60, tx, 66, Stroke(kInk, 1.4));
    // Crosshair brackets.
    double r = 38 * close;
    // Both strokes need the same dash pattern, so that each red dash lies on a dark one.
    c.Circle(50, 50, r, Stroke(kInk, 6).Dash("18 10"));
    c.Circle(50, 50, r, Stroke(red, 3.2).Dash("18 10"));
    for (int k = 0; k < 4; ++k) {
        double a = Rad(k * 90);
        Point o{50 + std::cos(a) * (r + 8), 50 + std::sin(a) * (r + 8)},
            i{50 + std::cos(a) * (r - 8), 50 + std::sin(a) * (r - 8)};
        c.Line(o.x, o.y, i.x, i.y, Stroke(kInk, 6.5));
        c.Line(o.x, o.y, i.x, i.y, Stroke(red.Shade(0.2), 3.4));
    }
    c.Pop();
    return c;
}

// Rune sword: a glowing blade striking down with runes on it.
Canvas DrawRuneSword(int frame) {
    Canvas c = MarkCanvas(0.3);
    double t = frame / static_cast<double>(kMarkFrames);
    // The sword speeds up as it falls: its offsets over the four frames are -10, about -8.7, about
    // -5 and about 1.3. The glow is strongest on frame 2.
    double drop = -10 + 14 * EaseIn(t * 1.2), glow = 0.6 + 0.4 * std::sin(t * M_PI);
    Colour rune = Colour::Hex("#6ad8ff");
    c.Ellipse(50, 50, 20, 46, Fill(c.Glow(50, 50, 46, rune, 0.55 * glow)));
    // This shift moves the sword alone; the glow behind it and the sparkles drawn after the Pop
    // stay in place.
    c.Push(Translate(0, drop));
    c.Polygon(
        {{44, 30}, {56, 30}, {55, 78}, {50, 90}, {45, 78}},
        FillStroke(c.Linear(44, 0, 56, 0,
                            {{0, Colour::Hex("#ffffff")}, {0.5, Colour::Hex("#bfe8ff")}, {1, Colour::Hex("#5a8ab8")}}),
                   kInk, 2.8));
    c.Line(50, 32, 50, 82, Stroke(Colour{1, 1, 1, 0.6}, 1.4));
    for (int i = 0; i < 3; ++i) {
        double y = 40 + i * 12;
        c.Circle(50, y, 4.5, Fill(c.Glow(50, y, 4.5, rune, glow)));
        c.Polygon({{50, y - 3}, {52.5, y}, {50, y + 3}, {47.5, y}}, Stroke(rune.Shade(-0.3), 1.3));
    }
    // The guard is drawn over the blade's top edge, and the grip and pommel then overlap each
    // other upwards, so no gap shows between the parts.
    c.RoundRect(32, 24, 36, 7, 3.5, FillStroke(Down(c, 24, 31, palette::kGold), kInk, 2.6));
    c.RoundRect(46, 8, 8, 17, 3, FillStroke(Down(c, 8, 25, Colour::Hex("#3a4a8a")), kInk, 2.4));
    c.Circle(50, 7, 5, FillStroke(Lit(c, 50, 7, 5, rune), kInk, 2.2));
    c.Pop();
    shapes::Sparkle(c, 30, 40 + 20 * t, 4 * glow + 1, Colour{1, 1, 1, 1}, glow);
    shapes::Sparkle(c, 70, 64 - 20 * t, 3 * glow + 1, rune.Shade(0.5), glow);
    c.Pop();
    return c;
}

// The hit burst on an enemy: a white-orange star that flashes and fades.
Canvas DrawHit(int frame) {
    Canvas c = MarkCanvas(0.3);
    // The burst plays from start to end instead of looping, so it divides by 3 and the last of its
    // four frames reaches t = 1. The count given at registration has to match this divisor.
    double t = frame / 3.0;
    // Opacity drops from 1 to 0.2 while the size rises from about 0.72 to 1. The added 0.25 makes
    // the first frame large at once, and EaseOut clamps the sum when it passes 1.
    double a = 1 - t * 0.8, grow = 0.5 + 0.5 * EaseOut(t + 0.25);
    Colour orange = Colour::Hex("#ffa030");
    c.Circle(50, 50, 46 * grow, Fill(c.Glow(50, 50, 46 * grow, orange, 0.7 * a)));
    std::vector<Point> star = shapes::StarPoints(50, 50, 40 * grow, 8, 0.38, -90 + frame * 11);
    c.Polygon(star, Style(FillStroke(orange.Shade(0.35), orange.Shade(-0.2), 2)).Opacity(a));
    // The inner star starts 22 degrees from the outer one, about half of the 45 degree spacing, so
    // its points fall between the outer points. Both turn 11 degrees per frame and keep that
    // offset.
    c.Polygon(shapes::StarPoints(50, 50, 24 * grow, 8, 0.45, -68 + frame * 11),
              Style(Fill(Colour::Hex("#fff4d0"))).Opacity(a));
    c.Circle(50, 50, 10 * (1 - t * 0.6), Fill(Colour{1, 1, 1, a}));
    c.Pop();
    return c;
}

}  // namespace

// Registers twelve portal animations, from two kinds, two looks and three phases, and then the
// marks and the hit burst. The frame counts passed here are the ones the drawing functions build
// their timing on.
void AddEnemyWorldArt(Registry& r) {
    for (bool bonus : {false, true}) {
        std::string base = bonus ? "unit/Enemy/bonus_portal/bonus_portal_" : "unit/Enemy/enemy_portal/enemy_portal_";
        for (bool summer : {false, true}) {
            std::string look = summer ? "summer" : "org";
            // The flags are captured by value, because they are loop variables and a reference
            // would dangle once the loop moves on.
            r.Add(base + "on/" + look, kOpenFrames,
                  [bonus, summer](int f) { return DrawPortalOpen(bonus, summer, f); });
            r.Add(base + "ing/" + look, kLoopFrames,
                  [bonus, summer](int f) { return DrawPortalLoop(bonus, summer, f); });
            r.Add(base + "off/" + look, kCloseFrames,
                  [bonus, summer](int f) { return DrawPortalClose(bonus, summer, f); });
        }
    }
    r.Add("unit/Enemy/mark/poison", kMarkFrames, DrawPoison);
    r.Add("unit/Enemy/mark/bind", kMarkFrames, [](int f) { return DrawBind(false, f); });
    r.Add("unit/Enemy/mark/bind_boss", kMarkFrames, [](int f) { return DrawBind(true, f); });
    r.Add("unit/Enemy/mark/freeze", kMarkFrames, [](int f) { return DrawFreeze(false, f); });
    r.Add("unit/Enemy/mark/freeze_boss", kMarkFrames, [](int f) { return DrawFreeze(true, f); });
    r.Add("unit/Enemy/mark/slow", kMarkFrames, [](int f) { return DrawSlow(false, f); });
    r.Add("unit/Enemy/mark/slow_boss", kMarkFrames, [](int f) { return DrawSlow(true, f); });
    r.Add("unit/Enemy/mark/execution", kMarkFrames, DrawExecution);
    r.Add("unit/Enemy/mark/rune_sword", kMarkFrames, DrawRuneSword);
    r.Add("unit/Enemy/hit", 4, DrawHit);
}

}  // namespace assetgen
