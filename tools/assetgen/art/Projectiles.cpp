// What the units fire and what they put on each other: the projectiles of the four suit
// families (each a flight or appearance loop plus a hit burst), the spell's standing perk
// area, the buffs, the crowd-control marks and the Swordmaster's screen-wide cut.
//
// Flight pictures point along +x (the game turns them towards the target); areas are drawn
// flattened for the board's slight top-down view, their radius matching the effect's reach.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/UnitParts.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

// Pixels per world unit for the pictures here, except SpacialRend, which uses its own lower value.
// An arrow canvas 56 pixels wide is therefore 0.28 units long.
constexpr double kPpu = 200;
// A copy made at start-up. It can rely on kOutline because that is an inline variable defined
// earlier in this source through the header, and so is initialised first.
const Colour kInk = palette::kOutline;
const Colour kWhite{1, 1, 1, 1};

Colour H(const char* hex) {
    return Colour::Hex(hex);
}
double Rad(double d) {
    return d * M_PI / 180;
}
// One full sine per unit of t. With frame / 4.0 the four frames give 0, 1, 0 and -1, and frame 4
// would be back at 0, so a loop of four closes. The divisor must stay a double, as integer
// division would give 0 for all four frames.
double Wave(double t) {
    return std::sin(t * 2 * M_PI);
}

// ---- flights ----

Canvas Arrow(int frame, const Colour& shaft, const Colour& head, const Colour& fletch, double glow, bool bolt) {
    Canvas c(56, 24, kPpu);
    const double y = 12;
    // Only the tail moves, by up to 0.6 of a pixel either way; the head and the front ends of the
    // feathers stay on y, so the arrow quivers without changing its aim.
    double wob = Wave(frame / 4.0) * 0.6;
    if (glow > 0) {
        // The streak fades in from fully transparent at the tail to 0.6 * glow at the head. A glow
        // of 0 skips both the streak and the halo.
        c.Rect(0, y - 5, 44, 10,
               Fill(c.Linear(0, 0, 44, 0, {{0, head.WithAlpha(0)}, {1, head.WithAlpha(0.6 * glow)}})));
        c.Circle(46, y, 10, Fill(c.Glow(46, y, 10, head, glow)));
    }
    // A bolt gets a shorter shaft, starting at 18 instead of 6, and below it a single solid vane
    // in place of the two feathers.
    double tail = bolt ? 18 : 6;
    // Outlined lines are drawn twice in this file: ink 4 wide, then the colour 2 wide on top,
    // which leaves 1 pixel of ink on each side. The order matters, since the ink would otherwise
    // cover the colour.
    c.Line(tail, y + wob, 46, y, Stroke(kInk, 4));
    c.Line(tail, y + wob, 46, y, Stroke(shaft, 2));
    c.Polygon({{44, y - 4.5}, {54, y}, {44, y + 4.5}, {46, y}}, FillStroke(head, kInk, 1.3));
    if (bolt)
        c.Polygon({{tail - 2, y - 4}, {tail + 6, y}, {tail - 2, y + 4}}, FillStroke(fletch, kInk, 1));
    else {
        c.Polygon({{3, y - 5 + wob}, {14, y}, {3, y + wob}}, FillStroke(fletch, kInk, 1));
        c.Polygon({{3, y + 5 + wob}, {14, y}, {3, y + wob}}, FillStroke(fletch.Shade(-0.2), kInk, 1));
    }
    return c;
}

Canvas BigArrow(int frame, const Colour& col) {
    Canvas c(96, 40, kPpu);
    const double y = 20;
    // Runs 0.8, 1, 0.8, 0.6 over four frames and drives both the streak and the halo, so they
    // brighten together.
    double pulse = 0.8 + 0.2 * Wave(frame / 4.0);
    c.Rect(0, y - 9, 80, 18, Fill(c.Linear(0, 0, 80, 0, {{0, col.WithAlpha(0)}, {1, col.WithAlpha(0.7 * pulse)}})));
    for (int k = 0; k < 3; ++k) {
        // Three sparkles 22 apart move 9 pixels forward per frame and wrap at 66, which keeps them
        // on the streak. For frame 3 and k = 2 the sum is 27 + 44 = 71, which wraps to 5. Each has
        // its own row, 7 above, on, or 7 below the middle.
        double x = std::fmod(frame * 9.0 + k * 22, 66);
        shapes::Sparkle(c, x + 4, y + (k - 1) * 7, 4, kWhite, 0.8);
    }
    c.Circle(80, y, 18, Fill(c.Glow(80, y, 18, col, pulse)));
    c.Line(20, y, 78, y, Stroke(kInk, 6));
    c.Line(20, y, 78, y, Stroke(col.Shade(0.4), 3.4));
    c.Polygon({{72, y - 9}, {94, y}, {72, y + 9}, {77, y}}, FillStroke(col, kInk, 1.6));
    c.Polygon({{14, y - 10}, {32, y}, {14, y}}, FillStroke(col.Shade(0.3), kInk, 1.2));
    c.Polygon({{14, y + 10}, {32, y}, {14, y}}, FillStroke(col, kInk, 1.2));
    return c;
}

Canvas Dagger(int frame, const Colour& metal, const Colour& accent, bool kunai, double glow) {
    Canvas c(40, 40, kPpu);
    // A quarter turn per frame about the canvas centre, so four frames make one full spin and the
    // fifth would equal the first.
    c.Push(Rotate(frame * 90.0, 20, 20));
    if (glow > 0) c.Circle(20, 20, 18, Fill(c.Glow(20, 20, 18, accent, glow)));
    c.Polygon({{20, 4}, {24, 18}, {20, 22}, {16, 18}}, FillStroke(metal, kInk, 1.3));
    c.RoundRect(17, 21, 6, 3, 1, FillStroke(accent, kInk, 1));
    c.RoundRect(18.5, 24, 3, 8, 1, FillStroke(kunai ? H("#2a2a3a") : palette::kWoodDark, kInk, 1));
    if (kunai) c.Circle(20, 34.5, 2.6, Stroke(accent, 1.4));
    c.Pop();
    for (int k = 0; k < 3; ++k) {
        // The dots are drawn after Pop, outside the dagger's rotation, so the angle has to include
        // frame * 90 itself to keep them in step with it. They shrink from 1.5 to 1.1 to 0.7 and
        // fade from 0.8 to 0.55 to 0.3.
        double a = Rad(frame * 90 - 40 - k * 25);
        c.Circle(20 + std::cos(a) * 14, 20 + std::sin(a) * 14, 1.5 - k * 0.4, Fill(accent.WithAlpha(0.8 - k * 0.25)));
    }
    return c;
}

Canvas Bullet(int frame, const Colour& col, double heat) {
    Canvas c(48, 16, kPpu);
    const double y = 8;
    // heat is the share of orange mixed into the streak and halo. Above 0.5 it also switches the
    // bullet itself from gold to a pale yellow, so a heat of 0.2 changes only the trail.
    Colour tracer = col.Mix(H("#ff7a2a"), heat);
    c.Rect(0, y - 2.5, 36, 5, Fill(c.Linear(0, 0, 36, 0, {{0, tracer.WithAlpha(0)}, {1, tracer.WithAlpha(0.8)}})));
    // The halo's radius flips between 7 and 8 on alternate frames, which is why two frames are
    // enough for this loop. The circle and its gradient take the same centre and radius; change
    // them together.
    c.Circle(38, y, 7 + (frame % 2), Fill(c.Glow(38, y, 7 + (frame % 2), tracer, 0.8)));
    c.Path(PathBuilder().MoveTo(32, y - 3).LineTo(40, y - 3).QuadTo(46, y, 40, y + 3).LineTo(32, y + 3).Close().Str(),
           FillStroke(heat > 0.5 ? H("#fff0c0") : palette::kGold, kInk, 1.2));
    return c;
}

Canvas Orb(int frame, const Colour& col, const Colour& core, int tails) {
    Canvas c(48, 32, kPpu);
    const double x = 32, y = 16;
    double pulse = 0.85 + 0.15 * Wave(frame / 4.0);
    for (int k = 0; k < tails; ++k) {
        // Each tail waves a third of a cycle after the one before, so they don't move as one.
        // Their ends are spread by (k - 1) * 4, that is -4, 0 and 4: three tails fan out evenly,
        // while two use only -4 and 0. Drawn first, their roots disappear under the ball.
        double yy = y + Wave(frame / 4.0 + k * 0.33) * 3;
        c.Path(PathBuilder()
                   .MoveTo(x, yy - 5)
                   .QuadTo(x - 14, yy - 6 + k * 3, x - 30, yy + (k - 1) * 4)
                   .QuadTo(x - 14, yy + 4, x, yy + 5)
                   .Close()
                   .Str(),
               Fill(col.WithAlpha(0.45)));
    }
    c.Circle(x, y, 14 * pulse, Fill(c.Glow(x, y, 14 * pulse, col, 0.9)));
    c.Circle(x, y, 7, FillStroke(col, kInk, 1.4));
    c.Circle(x - 1, y - 1, 4, Fill(core));
    shapes::Sparkle(c, x + 2, y - 2, 5 * pulse, kWhite);
    return c;
}

Canvas Shard(int frame, const Colour& col) {
    Canvas c(48, 28, kPpu);
    const double y = 14;
    c.Rect(0, y - 4, 30, 8, Fill(c.Linear(0, 0, 30, 0, {{0, col.WithAlpha(0)}, {1, col.WithAlpha(0.6)}})));
    // The sixth point, (24, y), lies in front of the two rear corners at x = 18 and cuts a notch
    // into the back of the shard.
    c.Polygon({{18, y - 5}, {36, y - 6}, {46, y}, {36, y + 6}, {18, y + 5}, {24, y}},
              FillStroke(col.Shade(0.5), kInk, 1.4));
    c.Line(24, y, 44, y, Stroke(kWhite.WithAlpha(0.8), 1.2));
    // The sparkle moves 3 pixels forward per frame and jumps between 5 above and 5 below the
    // middle line.
    shapes::Sparkle(c, 10 + frame * 3, y + (frame % 2 ? 5 : -5), 3, kWhite);
    return c;
}

Canvas HeartBolt(int frame, const Colour& col, double size) {
    // The casts drop the fraction: a size of 1.1 gives 48 by 39 pixels from 48.4 by 39.6. The
    // heart's place comes from the resulting w and h, while radii and offsets are multiplied by
    // size.
    int w = static_cast<int>(44 * size), h = static_cast<int>(36 * size);
    Canvas c(w, h, kPpu);
    double x = w * 0.68, y = h * 0.5;
    double pulse = 1 + 0.12 * Wave(frame / 4.0);
    c.Circle(x, y, 16 * size * pulse, Fill(c.Glow(x, y, 16 * size * pulse, col, 0.8)));
    // The trailing hearts stand 7 * size apart behind the main one. At size 1 they measure 7, 5
    // and 3 with alpha 0.45, 0.3 and 0.15. A fourth would have size 1 and no alpha left, so more
    // of them need new factors. The main heart is drawn afterwards, on top.
    for (int k = 1; k <= 3; ++k)
        Glyphs::DrawSuit(c, Suit::Heart, x - k * 7 * size, y + Wave(frame / 4.0 + k * 0.2) * 2, (9 - k * 2) * size,
                         col.WithAlpha(0.6 - k * 0.15));
    Glyphs::DrawSuit(c, Suit::Heart, x, y, 16 * size * pulse, col, kInk, 1.4);
    c.Circle(x - 3 * size, y - 3 * size, 2 * size, Fill(kWhite.WithAlpha(0.8)));
    return c;
}

// A flying crescent cut (Swordmaster, the Mercenaryleader's blades, the Knight's sword wave).
Canvas Crescent(int frame, const Colour& col, double size) {
    int w = static_cast<int>(56 * size), h = static_cast<int>(56 * size);
    Canvas c(w, h, kPpu);
    // The arc's centre is left of the middle and both sweeps are symmetric about 0 degrees, so the
    // crescent bulges towards +x, the direction of flight. The second arc is thinner and shorter
    // and lies inside the first as its bright edge.
    double cx = w * 0.3, cy = h * 0.5, r = w * 0.42;
    c.Circle(w * 0.62, cy, r * 0.8, Fill(c.Glow(w * 0.62, cy, r * 0.8, col, 0.45)));
    units::SlashArc(c, cx, cy, r, -75, 75, r * 0.45, col, 1);
    units::SlashArc(c, cx - 3, cy, r * 0.82, -60, 60, r * 0.18, col.Shade(0.5), 0.7);
    shapes::Sparkle(c, cx + r, cy + (frame % 2 ? -4 : 4) * size, 5 * size, kWhite);
    return c;
}

Canvas FlyingSword(int frame, const Colour& metal, const Colour& accent, double size) {
    int w = static_cast<int>(64 * size), h = static_cast<int>(28 * size);
    Canvas c(w, h, kPpu);
    // Everything up to Pop uses the coordinates of a 64 by 28 drawing and the scale fits it to the
    // canvas. Don't multiply single numbers by size as Crescent does, or they would be scaled
    // twice.
    c.Push(Scale(size));
    const double y = 14;
    c.Rect(0, y - 6, 40, 12, Fill(c.Linear(0, 0, 40, 0, {{0, accent.WithAlpha(0)}, {1, accent.WithAlpha(0.55)}})));
    c.Circle(48, y, 12, Fill(c.Glow(48, y, 12, accent, 0.6 + 0.2 * Wave(frame / 4.0))));
    c.Polygon({{22, y - 3.5}, {54, y - 3.5}, {62, y}, {54, y + 3.5}, {22, y + 3.5}}, FillStroke(metal, kInk, 1.4));
    c.Line(24, y, 56, y, Stroke(kWhite.WithAlpha(0.8), 1));
    c.RoundRect(18, y - 8, 4, 16, 1.5, FillStroke(accent, kInk, 1.2));
    c.RoundRect(8, y - 2, 10, 4, 1.5, FillStroke(palette::kWoodDark, kInk, 1));
    c.Circle(7, y, 2.6, FillStroke(accent, kInk, 1));
    c.Pop();
    return c;
}

Canvas DarkFlame(int frame, const Colour& col, const Colour& core) {
    Canvas c(52, 36, kPpu);
    const double x = 36, y = 18;
    // The frame number is part of the seed, so the smoke puffs get new heights in every frame and
    // flicker. Seeding by name alone, as HitBurst does, would hold them still.
    Prng rng("dark-flame", frame);
    for (int k = 0; k < 5; ++k) {
        // The puffs step back 6 pixels at a time while the radius falls from 6 to 2 and the alpha
        // from 0.7 to 0.22, which thins the smoke towards the tail.
        double xx = x - 6 - k * 6, yy = y + rng.Range(-4, 4);
        c.Circle(xx, yy, 6 - k, Fill(col.Shade(-0.3).WithAlpha(0.7 - k * 0.12)));
    }
    c.Circle(x, y, 15, Fill(c.Glow(x, y, 15, col, 0.9)));
    // A closed outline, symmetric about y, with its rounded front at x + 9 and three tongues
    // trailing back to x - 10, x - 12 and x - 10.
    c.Path(PathBuilder()
               .MoveTo(x + 9, y)
               .QuadTo(x + 2, y - 14, x - 10, y - 10)
               .QuadTo(x - 2, y - 4, x - 12, y)
               .QuadTo(x - 2, y + 4, x - 10, y + 10)
               .QuadTo(x + 2, y + 14, x + 9, y)
               .Close()
               .Str(),
           FillStroke(col, kInk, 1.3));
    c.Circle(x + 1, y, 4.5, Fill(core));
    return c;
}

Canvas ElementOrb(int frame) {
    Canvas c(48, 36, kPpu);
    // Static, so the four colours are parsed once, on the first call, and not for every frame.
    static const Colour kEl[4] = {H("#ff6a3a"), H("#3fb0ff"), H("#6ad04a"), H("#f0f6ff")};
    const double x = 32, y = 18;
    c.Circle(x, y, 15, Fill(c.Glow(x, y, 15, H("#7ac8ff"), 0.8)));
    for (int k = 0; k < 4; ++k) {
        // The balls always occupy the same four places; a frame's quarter turn just moves each
        // colour on by one. In frame 1 the first colour stands at 90 degrees, (32, 23), and after
        // four frames it is back. The radii 7 and 5 flatten the orbit.
        double a = Rad(frame * 90 + k * 90);
        double ox = x + std::cos(a) * 7, oy = y + std::sin(a) * 5;
        c.Line(ox - 16, oy, ox, oy, Stroke(kEl[k].WithAlpha(0.5), 2));
        c.Circle(ox, oy, 4, FillStroke(kEl[k], kInk, 1));
    }
    c.Circle(x, y, 3, Fill(kWhite));
    return c;
}

// ---- things that appear on the target ----

// A quick cross cut on the target (the Infantry's strike).
Canvas TargetSlash(int frame, int frames, const Colour& col, double size) {
    int s = static_cast<int>(64 * size);
    Canvas c(s, s, kPpu);
    // t ends at 1 and never starts at 0: five frames give 0.2 to 1, so even the first shows part
    // of a cut. The sweep is complete from t = 0.5, and the fade begins after 0.6 and reaches 0 on
    // the last frame, which is left practically empty.
    double t = (frame + 1.0) / frames, m = s / 2.0, r = s * 0.4;
    double a = std::min(1.0, t * 2), fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
    units::SlashArc(c, m - r * 0.6, m + r * 0.6, r * 1.3, -80, -80 + 90 * a, r * 0.3, col, fade);
    if (t > 0.3)
        units::SlashArc(c, m + r * 0.6, m + r * 0.6, r * 1.3, 260, 260 - 90 * std::min(1.0, (t - 0.3) * 2.5), r * 0.3,
                        col, fade);
    shapes::Sparkle(c, m, m, r * 0.6 * fade, kWhite, fade);
    return c;
}

// A giant sword falling onto the target and sticking in the ground.
Canvas FallingSword(int frame, int frames, const Colour& metal, const Colour& accent) {
    Canvas c(72, 160, kPpu);
    // 0.85 of the height of 160 is 136, the same as ground below. The two have to change together,
    // or the sword would land above or below the point where the game places the picture.
    c.Pivot(0.5, 0.85);
    // Dividing by frames - 1 makes the last frame land exactly on t = 1, the end of the fade. It
    // needs at least two frames, because a single one would divide zero by zero. SkyBolt,
    // ThrustWave, GunTracer and ManaRecovery count the same way.
    double t = static_cast<double>(frame) / (frames - 1);
    // The fall takes the first 0.4 of the time. With six frames the tip is at -60, 38 and 136, so
    // it touches the ground in the third frame and stays there for the rest.
    double fall = std::min(1.0, t * 2.5), y = -60 + 196 * fall;  // tip position
    double fade = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
    const double x = 36, ground = 136;
    y = std::min(y, ground);
    // Translate(0, 0) moves nothing; the push is there to apply fade to the sword as a whole
    // instead of to each of its shapes.
    c.Push(Translate(0, 0), fade);
    c.Rect(x - 8, 0, 16, y - 40, Fill(c.Linear(0, 0, 0, y, {{0, accent.WithAlpha(0)}, {1, accent.WithAlpha(0.5)}})));
    c.Polygon({{x - 6, y - 70}, {x + 6, y - 70}, {x + 6, y - 10}, {x, y}, {x - 6, y - 10}},
              FillStroke(metal, kInk, 1.6));
    c.Line(x, y - 68, x, y - 8, Stroke(kWhite.WithAlpha(0.8), 1.2));
    c.RoundRect(x - 16, y - 76, 32, 6, 2, FillStroke(accent, kInk, 1.4));
    c.RoundRect(x - 3, y - 94, 6, 18, 2, FillStroke(palette::kWoodDark, kInk, 1.2));
    c.Circle(x, y - 96, 4, FillStroke(accent, kInk, 1.2));
    c.Pop();
    if (fall >= 1) {
        // u runs from 0 at the landing to 1 on the last frame. The ring and glow come after Pop,
        // so they fade by their own 1 - u and not by the sword's fade.
        double u = (t - 0.4) / 0.6;
        c.Ellipse(x, ground, 30 * (0.5 + u), 9 * (0.5 + u), Stroke(accent.WithAlpha(1 - u), 3));
        c.Ellipse(x, ground, 36, 12, Fill(c.Glow(x, ground, 36, accent, 0.7 * (1 - u))));
    }
    return c;
}

// A lightning bolt from the sky onto the target (the Emperor's per-enemy attack).
Canvas SkyBolt(int frame, int frames, const Colour& col, double width) {
    Canvas c(static_cast<int>(80 * width), 180, kPpu);
    c.Pivot(0.5, 0.85);
    double t = static_cast<double>(frame) / (frames - 1);
    // ground is 0.85 of the height of 180, matching the pivot. The bolt starts 6 pixels right of
    // centre at the top edge and comes down on the pivot itself.
    double x = c.Width() / 2.0, ground = 153;
    double fade = t < 0.5 ? 1 : 1 - (t - 0.5) / 0.5;
    // Adding the frame to the seed gives the bolt a new jagged path in each frame, so it crackles.
    // All three strokes below share this one path: a wide faint one, the colour, and a thin white
    // core.
    auto bolt = shapes::BoltPoints({x + 6, 0}, {x, ground}, 8, 0.12, 77 + frame);
    c.Polyline(bolt, Stroke(col.WithAlpha(0.5 * fade), 10 * width));
    c.Polyline(bolt, Stroke(col.WithAlpha(fade), 5 * width));
    c.Polyline(bolt, Stroke(kWhite.WithAlpha(fade), 2 * width));
    c.Ellipse(x, ground, 34 * width, 12 * width, Fill(c.Glow(x, ground, 34 * width, col, fade)));
    shapes::Sparkle(c, x, ground - 4, 14 * width * fade, kWhite, fade);
    return c;
}

// A flattened area on the ground, radius in world units: rings, runes and motes.
Canvas GroundArea(const std::string& seed, int frame, int frames, double radiusWorld, const Colour& col,
                  const Colour& col2, int style) {
    // Half as high as wide gives the view from above. For a radius of 0.75, rx is 150 and ry 75,
    // the canvas is 316 by 220, and the ellipse's centre is at (158, 137).
    const double rx = radiusWorld * kPpu, ry = rx * 0.5;
    // Of the 70 extra pixels in height 8 are below the ellipse and 62 above it, as room for
    // bubbles and motes that rise off the ground.
    Canvas c(static_cast<int>(rx * 2 + 16), static_cast<int>(ry * 2 + 70), kPpu);
    const double cx = c.Width() / 2.0, cy = c.Height() - ry - 8;
    // The pivot is the ellipse's centre and not the canvas's, so the area lies centred on the spot
    // where it is placed.
    c.Pivot(0.5, cy / c.Height());
    // Dividing by frames, not frames - 1, keeps t below 1: the step after the last frame would be
    // t = 1, which looks like t = 0 for anything that repeats with t. The one-shot pictures divide
    // by frames - 1 instead.
    double t = static_cast<double>(frame) / frames;
    // The area opens at 1/3, 2/3 and then full size, and stays full from the third frame on.
    double grow = std::min(1.0, (frame + 1.0) / 3);
    c.Ellipse(cx, cy, rx * grow, ry * grow, Fill(c.Glow(cx, cy, rx * grow, col, 0.55)));
    c.Ellipse(cx, cy, rx * grow, ry * grow, Stroke(col.WithAlpha(0.9), 3));
    c.Ellipse(cx, cy, rx * 0.8 * grow, ry * 0.8 * grow, Stroke(col2.WithAlpha(0.8), 1.6).Dash("8 6"));
    if (style == 0) {
        // Rune ticks turning.
        for (int k = 0; k < 12; ++k) {
            // Twelve ticks stand 30 degrees apart and turn 60 over the loop, exactly two places,
            // so the ring looks the same when it starts again. Another total should stay a
            // multiple of 30.
            double a = Rad(k * 30 + t * 60);
            c.Line(cx + std::cos(a) * rx * 0.82 * grow, cy + std::sin(a) * ry * 0.82 * grow,
                   cx + std::cos(a) * rx * 0.95 * grow, cy + std::sin(a) * ry * 0.95 * grow,
                   Stroke(kWhite.WithAlpha(0.8), 2));
        }
    } else if (style == 1) {
        // Bubbling poison.
        Prng rng(seed);
        // The generator restarts from the same seed in every frame, so a bubble keeps its place
        // and phase and only u moves it. Drawing one more number per bubble, or changing the
        // order, would rearrange them all.
        for (int k = 0; k < 14; ++k) {
            // The square root spreads the bubbles evenly over the surface; a plain random distance
            // would crowd them at the centre. The factor 0.85 keeps their starting points inside
            // the rim.
            double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Unit()) * 0.85, ph = rng.Unit();
            // Each bubble runs its own cycle, shifted by ph. It climbs 30 pixels and its alpha
            // reaches 0 as u nears 1, so the jump back to the ground can't be seen.
            double u = std::fmod(t + ph, 1.0);
            double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d - u * 30;
            c.Circle(x, y, 3 + 5 * std::sin(u * M_PI),
                     FillStroke(col2.WithAlpha(0.8 * (1 - u)), kInk.WithAlpha(0.4 * (1 - u)), 1));
        }
    } else {
        // Expanding waves.
        for (int k = 0; k < 3; ++k) {
            // Three waves a third of a cycle apart, so one is always under way. A wave thins from
            // 5 to 1 and fades out at the rim, which hides its return to the centre. Any style
            // other than 0 and 1 ends up here.
            double u = std::fmod(t + k / 3.0, 1.0);
            c.Ellipse(cx, cy, rx * u, ry * u, Stroke(col2.WithAlpha(1 - u), 4 * (1 - u) + 1));
        }
    }
    units::Motes(c, seed, cx, cy, rx * 0.7, t, col2, 8);
    return c;
}

// A burst where something hits: a star flash, a ring and flying sparks.
Canvas HitBurst(const std::string& seed, int frame, int frames, const Colour& col, double size) {
    int s = static_cast<int>(72 * size);
    Canvas c(s, s, kPpu);
    double t = (frame + 1.0) / frames, m = s / 2.0, r = s * 0.45;
    // The square keeps the burst bright early and drops it quickly at the end: with six frames t =
    // 0.5 still gives 0.75, and the last frame gives 0.
    double fade = 1 - t * t;
    c.Circle(m, m, r * (0.4 + 0.6 * t), Fill(c.Glow(m, m, r * (0.4 + 0.6 * t), col, 0.9 * fade)));
    c.Circle(m, m, r * (0.3 + 0.7 * t), Stroke(col.WithAlpha(fade), 3 * (1 - t) + 1));
    std::vector<Point> star;
    // The star shrinks to half its size over the burst while it turns 12 degrees per frame,
    // against the growing ring and glow.
    for (const Point& p : shapes::StarPoints(m, m, r * 0.55 * (1 - t * 0.5), 8, 0.35, frame * 12)) star.push_back(p);
    c.Polygon(star, Fill(kWhite.WithAlpha(fade)));
    Prng rng(seed);
    for (int k = 0; k < 8; ++k) {
        // Seeded by name alone, so each of the eight sparks has one direction and speed for the
        // whole burst. A spark is a line of length 0.18 * r whose inner end has travelled r * t *
        // sp from the centre.
        double a = rng.Range(0, 2 * M_PI), sp = rng.Range(0.6, 1);
        double d0 = r * t * sp, d1 = r * (t * sp + 0.18);
        c.Line(m + std::cos(a) * d0, m + std::sin(a) * d0, m + std::cos(a) * d1, m + std::sin(a) * d1,
               Stroke(col.Shade(0.4).WithAlpha(fade), 2.2 * size));
    }
    return c;
}

// The Mercenaryleader's sword storm: a whirlwind of blades pulling enemies in (reach 0.75).
Canvas SwordStorm(int frame, int frames) {
    const double rx = 0.75 * kPpu, ry = rx * 0.5;
    // The canvas is laid out as in GroundArea, with 110 spare pixels in height instead of 70, for
    // the rings stacked above the ground ellipse. The pivot is again the centre of that ellipse.
    Canvas c(static_cast<int>(rx * 2 + 16), static_cast<int>(ry * 2 + 110), kPpu);
    const double cx = c.Width() / 2.0, cy = c.Height() - ry - 8;
    c.Pivot(0.5, cy / c.Height());
    double t = static_cast<double>(frame) / frames;
    Colour gold = palette::PatternLight(Suit::Diamond);
    c.Ellipse(cx, cy, rx, ry, Fill(c.Glow(cx, cy, rx, gold, 0.4)));
    for (int k = 0; k < 4; ++k) {
        // Four rings 24 pixels apart, each narrower by 0.18 of the full width: factors 1, 0.82,
        // 0.64 and 0.46, a funnel with its wide end on the ground.
        double h = k * 24, sc = 1 - k * 0.18;
        c.Ellipse(cx, cy - h, rx * sc, ry * sc, Stroke(kWhite.WithAlpha(0.3), 1.6));
    }
    for (int k = 0; k < 10; ++k) {
        // Ten blades, 36 degrees apart, make one and a half turns over the frames. k % 4 picks a
        // blade's level and the same 0.18 narrowing as the rings, so the blades follow the
        // funnel's shape.
        double a = Rad(k * 36 + t * 360 * 1.5), lvl = (k % 4) * 22;
        double sc = 1 - (k % 4) * 0.18;
        double x = cx + std::cos(a) * rx * 0.85 * sc, y = cy - lvl + std::sin(a) * ry * 0.85 * sc;
        // The blade below is drawn round its own origin, so the transform first names the place
        // and then the turn; the other way round, the turn would swing the place as well.
        c.Push(Translate(x, y) + " " + Rotate(-std::atan2(std::cos(a) * ry, -std::sin(a) * rx) * 180 / M_PI));
        c.Polygon({{-12, -2.5}, {10, -2.5}, {15, 0}, {10, 2.5}, {-12, 2.5}}, FillStroke(H("#e8eef8"), kInk, 1.2));
        c.RoundRect(-16, -5, 3, 10, 1, Fill(gold));
        c.Pop();
    }
    units::Motes(c, "sword-storm", cx, cy, rx * 0.6, t, gold, 10);
    return c;
}

// A straight thrust wave (the Mercenaryleader's spear skill, a visual).
Canvas ThrustWave(int frame, int frames, const Colour& col) {
    Canvas c(180, 48, kPpu);
    c.Pivot(0.1, 0.5);
    double t = static_cast<double>(frame) / (frames - 1), fade = 1 - t * 0.8;
    // The wave grows from 40 to 170 pixels in the first half of the time and then keeps its
    // length. Its alpha only falls to 0.2 of the start, so it is still faintly visible on the last
    // frame.
    double len = 40 + 130 * std::min(1.0, t * 2);
    c.Polygon({{4, 24}, {len * 0.3, 10}, {len, 24}, {len * 0.3, 38}}, Fill(col.WithAlpha(0.55 * fade)));
    c.Polygon({{4, 24}, {len * 0.4, 18}, {len, 24}, {len * 0.4, 30}}, Fill(kWhite.WithAlpha(0.8 * fade)));
    for (int k = 0; k < 3; ++k)
        c.Line(len * 0.2, 12 + k * 12, len * 0.7, 24 + (k - 1) * 4, Stroke(col.WithAlpha(0.6 * fade), 2));
    return c;
}

// A gun's tracer line and flash (the Mercenaryleader's long shot, a visual).
Canvas GunTracer(int frame, int frames, const Colour& col) {
    Canvas c(220, 32, kPpu);
    // This puts the pivot at (11, 16), beside the muzzle flash at x = 12, so the shot starts at
    // the point where the picture is placed.
    c.Pivot(0.05, 0.5);
    double t = static_cast<double>(frame) / (frames - 1), fade = 1 - t;
    c.Line(10, 16, 210, 16, Stroke(col.WithAlpha(0.5 * fade), 6));
    c.Line(10, 16, 210, 16, Stroke(kWhite.WithAlpha(fade), 2));
    units::MuzzleFlash(c, 12, 16, 12 * fade + 2, col, 0);
    // Three puffs of smoke drift 10 right and 8 up while growing from radius 4 to 10. They fade to
    // nothing by the last frame, as the tracer line does.
    for (int k = 0; k < 3; ++k)
        c.Circle(20 + k * 9 + t * 10, 12 - t * 8 - k * 2, 4 + t * 6, Fill(Colour{0.9, 0.9, 0.92, 0.5 * fade}));
    return c;
}

// The Monk's palm seal: a huge glowing palm with a lotus ring that halts everything nearby.
Canvas PalmSeal(int frame, int frames, const Colour& col) {
    const double rx = 0.75 * kPpu, ry = rx * 0.5;
    Canvas c(static_cast<int>(rx * 2 + 16), static_cast<int>(ry * 2 + 120), kPpu);
    const double cx = c.Width() / 2.0, cy = c.Height() - ry - 8;
    c.Pivot(0.5, cy / c.Height());
    double t = static_cast<double>(frame) / frames, grow = std::min(1.0, (frame + 1.0) / 3);
    c.Ellipse(cx, cy, rx * grow, ry * grow, Fill(c.Glow(cx, cy, rx * grow, col, 0.6)));
    c.Ellipse(cx, cy, rx * grow, ry * grow, Stroke(col, 3.5));
    for (int k = 0; k < 8; ++k) {
        double a = Rad(k * 45 + t * 20);
        double px = cx + std::cos(a) * rx * 0.62 * grow, py = cy + std::sin(a) * ry * 0.62 * grow;
        // Read from the right: the petal is first squashed to half its height, then turned, then
        // moved to its place on the ring. The angle repeats a's k * 45 + t * 20, so both have to
        // change together.
        c.Push(Translate(px, py) + " " + Rotate(k * 45 + t * 20 + 90) + " " + Scale(1, 0.5));
        c.Ellipse(0, 0, 10, 22, FillStroke(col.Shade(0.3).WithAlpha(0.8), kInk.WithAlpha(0.6), 1.2));
        c.Pop();
    }
    // The palm, pressing down from above.
    double py = cy - 50 - 20 * (1 - grow);
    c.Push(Translate(cx, py), 0.9);
    c.Circle(0, 0, 44, Fill(c.Glow(0, 0, 44, col, 0.7)));
    c.Path(PathBuilder()
               .MoveTo(-16, 24)
               .LineTo(-18, -4)
               .QuadTo(-24, -12, -20, -18)
               .LineTo(-12, -6)
               .LineTo(-12, -30)
               .QuadTo(-8, -36, -4, -30)
               .LineTo(-4, -10)
               .LineTo(-3, -36)
               .QuadTo(1, -42, 5, -36)
               .LineTo(5, -10)
               .LineTo(7, -32)
               .QuadTo(11, -37, 14, -31)
               .LineTo(13, -8)
               .LineTo(16, -24)
               .QuadTo(20, -28, 22, -22)
               .LineTo(18, 8)
               .QuadTo(14, 24, 0, 26)
               .Close()
               .Str(),
           FillStroke(col.Shade(0.45).WithAlpha(0.9), col.Shade(-0.3), 2));
    Glyphs::DrawSuit(c, Suit::Heart, 0, 6, 14, col.Shade(-0.1));
    c.Pop();
    units::Motes(c, "palm-seal", cx, cy, rx * 0.6, t, col, 8);
    return c;
}

// ---- buffs and marks: drawn round a unit standing at the pivot (the unit's feet) ----

Canvas UnitSized(double widthWorld = 0.6, double heightWorld = 0.8) {
    // The defaults make a canvas of 120 by 160 pixels with the feet at y = 136. The buffs and
    // marks below work out fy from the same 0.85, so the pivot here can't be changed alone.
    Canvas c(static_cast<int>(widthWorld * kPpu), static_cast<int>(heightWorld * kPpu), kPpu);
    c.Pivot(0.5, 0.85);
    return c;
}

Canvas PriestBuff(int frame, int frames) {
    Canvas c = UnitSized();
    double t = static_cast<double>(frame) / frames, cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    Colour red = palette::PatternLight(Suit::Heart);
    units::AuraRing(c, cx, fy, 34, red, 0.8 + 0.2 * Wave(t));
    Prng rng("priest-buff");
    for (int k = 0; k < 6; ++k) {
        // Start and phase come from a fixed seed and so belong to one heart for the whole loop. It
        // climbs 90 pixels, swaying as it goes, and sin(u * pi) makes it transparent at both ends,
        // which hides the jump back down.
        double x0 = rng.Range(-34, 34), ph = rng.Unit();
        double u = std::fmod(t + ph, 1.0);
        Glyphs::DrawSuit(c, Suit::Heart, cx + x0 + Wave(u + k * 0.3) * 4, fy - 6 - u * 90, 9 + 3 * std::sin(u * M_PI),
                         red.WithAlpha(std::sin(u * M_PI)), kInk.WithAlpha(0.6 * std::sin(u * M_PI)), 1);
    }
    return c;
}

Canvas BlessBuff(int frame, int frames) {
    Canvas c = UnitSized();
    double t = static_cast<double>(frame) / frames, cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    Colour gold = H("#ffe27a");
    // Swings between 0.5 and 1 once per loop; the light column and the ring at the feet share it
    // and brighten together.
    double p = 0.75 + 0.25 * Wave(t);
    c.Rect(cx - 30, 0, 60, fy, Fill(c.Linear(0, 0, 0, fy, {{0, gold.WithAlpha(0)}, {1, gold.WithAlpha(0.35 * p)}})));
    units::AuraRing(c, cx, fy, 32, gold, p);
    // A halo above the head.
    c.Ellipse(cx, fy - 104, 16, 5, Stroke(gold.WithAlpha(0.95), 3.5));
    c.Ellipse(cx, fy - 104, 16, 5, Stroke(kWhite.WithAlpha(0.7), 1.2));
    units::Motes(c, "bless", cx, fy, 30, t, gold, 8);
    return c;
}

Canvas BerserkBuff(int frame, int frames) {
    Canvas c = UnitSized();
    double t = static_cast<double>(frame) / frames, cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    Colour fire = H("#ff5a2a"), hot = H("#ffc040");
    Prng rng("berserk");
    c.Ellipse(cx, fy - 30, 40, 56, Fill(c.Glow(cx, fy - 30, 56, fire, 0.4)));
    for (int k = 0; k < 9; ++k) {
        // Nine flames, 8.5 apart, span -34 to 34 about the centre. Each gets a fixed height and
        // phase, and the height then flickers between 0.4 and 1 times its value. Odd ones take the
        // lighter colour.
        double x0 = (k - 4) * 8.5, ph = rng.Unit(), hgt = rng.Range(24, 46);
        double u = std::fmod(t + ph, 1.0);
        double x = cx + x0, h = hgt * (0.7 + 0.3 * std::sin(u * 2 * M_PI));
        c.Path(PathBuilder()
                   .MoveTo(x - 6, fy)
                   .QuadTo(x - 7, fy - h * 0.6, x + Wave(u) * 4, fy - h)
                   .QuadTo(x + 7, fy - h * 0.6, x + 6, fy)
                   .Close()
                   .Str(),
               Fill((k % 2 ? hot : fire).WithAlpha(0.7)));
    }
    // An anger mark by the head.
    double s = 1 + 0.15 * Wave(t);
    double ax = cx + 22, ay = fy - 100;
    for (int k = 0; k < 4; ++k) {
        // Four short curves on the diagonals, at 45, 135, 225 and 315 degrees. All distances are
        // multiplied by s, so the mark swells and shrinks by 0.15 about its own centre.
        double a = Rad(45 + k * 90);
        c.Path(PathBuilder()
                   .MoveTo(ax + std::cos(a) * 3 * s, ay + std::sin(a) * 3 * s)
                   .QuadTo(ax + std::cos(a + 0.6) * 8 * s, ay + std::sin(a + 0.6) * 8 * s, ax + std::cos(a) * 9 * s,
                           ay + std::sin(a) * 9 * s)
                   .Str(),
               Stroke(H("#ff2a2a"), 3));
    }
    return c;
}

Canvas ManaRecovery(int frame, int frames) {
    Canvas c = UnitSized();
    // Made to play once: t reaches 1 on the last frame, where fade is 0. With seven frames the
    // first five are at full strength and the sixth is at about 0.56.
    double t = static_cast<double>(frame) / (frames - 1), cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    Colour blue = H("#4aa8ff");
    double fade = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
    c.Push(Translate(0, 0), fade);
    units::AuraRing(c, cx, fy, 30 + 6 * t, blue, 1);
    for (int k = 0; k < 3; ++k) {
        // Each spiral is one turn of 21 points that narrows from radius 28 to 19.6 on the way up.
        // They start 2.1 radians apart, about a third of a circle, and grow taller and turn as t
        // advances.
        double h = (t * 80 + k * 26);
        std::vector<Point> spiral;
        for (int i = 0; i <= 20; ++i) {
            double u = i / 20.0, a = u * 2 * M_PI + k * 2.1 + t * 6;
            spiral.push_back({cx + std::cos(a) * 28 * (1 - u * 0.3), fy - h * u - 4 + std::sin(a) * 8});
        }
        c.Polyline(spiral, Stroke(blue.Shade(0.3).WithAlpha(0.8), 2.4));
    }
    units::Motes(c, "mana", cx, fy, 26, t, blue, 9);
    c.Pop();
    return c;
}

// Crowd control marks: a loop and a short release ("off") when the effect ends.
Canvas Silence(int frame, int frames, bool off) {
    Canvas c = UnitSized();
    double t = static_cast<double>(frame) / frames, cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    // The release counts from frame + 1, so four frames give 0.75, 0.5, 0.25 and 0: the fade
    // starts at once and ends empty. Meanwhile the mark lifts by 4 pixels per frame instead of
    // bobbing by 2.
    double fade = off ? 1 - (frame + 1.0) / frames : 1;
    double bob = off ? -frame * 4 : Wave(t) * 2;
    Colour violet = H("#a05aff");
    c.Push(Translate(0, bob), fade);
    double bx = cx + 18, by = fy - 112;
    // A speech bubble with a crossed-out mouth.
    c.Path(PathBuilder()
               .MoveTo(bx - 14, by - 11)
               .QuadTo(bx - 16, by - 20, bx, by - 20)
               .QuadTo(bx + 16, by - 20, bx + 15, by - 8)
               .QuadTo(bx + 14, by + 4, bx, by + 3)
               .LineTo(bx - 9, by + 10)
               .LineTo(bx - 6, by + 1)
               .QuadTo(bx - 14, by - 2, bx - 14, by - 11)
               .Close()
               .Str(),
           FillStroke(palette::kCream, kInk, 2));
    c.Line(bx - 6, by - 14, bx + 6, by - 2, Stroke(violet, 3.5));
    c.Line(bx + 6, by - 14, bx - 6, by - 2, Stroke(violet, 3.5));
    for (int k = 0; k < 3; ++k) {
        // Three dots circle the head once per loop on a flat ellipse, 16 by 4. They are inside the
        // push, so they move and fade with the bubble.
        double a = Rad(k * 120 + t * 360);
        c.Circle(cx + std::cos(a) * 16, fy - 96 + std::sin(a) * 4, 2.4, Fill(violet.WithAlpha(0.8)));
    }
    c.Pop();
    return c;
}

Canvas Bind(int frame, int frames, bool mass, bool off) {
    // The mass version gets a canvas 140 pixels wide instead of 120, to make room for the ground
    // ring of radius 44.
    Canvas c = UnitSized(mass ? 0.7 : 0.6);
    double t = static_cast<double>(frame) / frames, cx = c.Width() / 2.0, fy = c.Height() * 0.85;
    double fade = off ? 1 - (frame + 1.0) / frames : 1;
    // On release the chains spring outwards: burst adds 2.5, 5, 7.5 and 10 to their radius of 24
    // over four frames while everything fades.
    double burst = off ? (frame + 1.0) / frames * 10 : 0;
    Colour chain = H("#9aa2b4"), rune = mass ? H("#c03aff") : H("#ff8a3a");
    c.Push(Translate(0, 0), fade);
    if (mass) {
        c.Ellipse(cx, fy, 44, 15, Fill(c.Glow(cx, fy, 44, rune, 0.6)));
        c.Ellipse(cx, fy, 40, 13, Stroke(rune, 2.5));
        for (int k = 0; k < 8; ++k) {
            // Eight diamonds stand 45 degrees apart and turn by 45 over the loop, so each ends
            // where its neighbour began.
            double a = Rad(k * 45 + t * 45);
            c.Polygon({{cx + std::cos(a) * 34, fy + std::sin(a) * 11 - 3},
                       {cx + std::cos(a) * 34 + 3, fy + std::sin(a) * 11},
                       {cx + std::cos(a) * 34, fy + std::sin(a) * 11 + 3},
                       {cx + std::cos(a) * 34 - 3, fy + std::sin(a) * 11}},
                      Fill(kWhite.WithAlpha(0.8)));
        }
    }
    // Two chains wound round the body, links along flattened ellipses.
    for (int band = 0; band < (mass ? 3 : 2); ++band) {
        // The chains sit 22 pixels apart, starting 26 above the feet; the mass version adds a
        // third. The tilt changes sign from one to the next, so neighbouring chains lean opposite
        // ways.
        double y = fy - 26 - band * 22, rx = 24 + burst, ry = 7;
        double tilt = (band % 2 ? 8 : -8);
        for (int k = 0; k < 12; ++k) {
            // Twelve links 30 degrees apart move on by one place per loop, which closes it without
            // a jump.
            double a = Rad(k * 30 + t * 30);
            double x = cx + std::cos(a) * rx, yy = y + std::sin(a) * ry + std::cos(a) * tilt * 0.3;
            // y grows downwards, so a positive sine is the lower, nearer half of the ellipse. The
            // far half is drawn at half opacity and in another shade, which makes the chain seem
            // to pass behind the body.
            bool front = std::sin(a) > 0;
            c.Push(Translate(x, yy) + " " + Rotate(k * 30 + 90 + t * 30));
            c.Ellipse(0, 0, 4.5, 2.6, Stroke(kInk, 3.2).Opacity(front ? 1 : 0.5));
            c.Ellipse(0, 0, 4.5, 2.6, Stroke(front ? chain : chain.Shade(-0.3), 1.8).Opacity(front ? 1 : 0.5));
            c.Pop();
        }
    }
    // A padlock in front.
    double ly = fy - 46 + Wave(t) * 1.5;
    c.Path(PathBuilder()
               .MoveTo(cx + 4, ly - 4)
               .LineTo(cx + 4, ly - 9)
               .QuadTo(cx + 4, ly - 15, cx + 10, ly - 15)
               .QuadTo(cx + 16, ly - 15, cx + 16, ly - 9)
               .LineTo(cx + 16, ly - 4)
               .Str(),
           Stroke(kInk, 3.6));
    c.Path(PathBuilder()
               .MoveTo(cx + 4, ly - 4)
               .LineTo(cx + 4, ly - 9)
               .QuadTo(cx + 4, ly - 15, cx + 10, ly - 15)
               .QuadTo(cx + 16, ly - 15, cx + 16, ly - 9)
               .LineTo(cx + 16, ly - 4)
               .Str(),
           Stroke(chain, 2));
    // The body starts at ly - 5 and the shackle's legs end at ly - 4, so it is drawn after them to
    // cover their ends.
    c.RoundRect(cx + 1, ly - 5, 18, 14, 3, FillStroke(palette::kGold, kInk, 1.8));
    c.Circle(cx + 10, ly + 1, 2, Fill(kInk));
    c.Pop();
    return c;
}

// The Swordmaster's screen-wide cut. Frame 0 is empty (the sequence rests on it), frames 1..n
// draw the cuts across the whole view, a white flash and the fade.
Canvas SpacialRend(int frame, int frames) {
    const double ppu = 56;  // a low resolution picture covering 8 x 4.5 world units
    Canvas c(448, 252, ppu);
    c.Pivot(0.5, 0.5);
    // Returning after the pivot is set gives the empty frame the same size and pivot as the
    // others.
    if (frame == 0) return c;
    // From here on coordinates are those of a 640 by 360 view; 0.7 brings them down to the
    // canvas's 448 by 252.
    c.Push(Scale(0.7));
    // Frame 1 is t = 0 and the last frame t = 1: with ten frames, frame 5 gives 4 / 8 = 0.5. Fewer
    // than three frames would leave nothing to divide by.
    double t = (frame - 1.0) / (frames - 2);
    Colour silver = palette::PatternLight(Suit::Spade);
    Prng rng("spacial-rend");
    const int cuts = 7;
    // The screen darkens to 0.35 by t = 0.25, holds, and clears again between 0.8 and 1.
    double dim = t < 0.8 ? 0.35 * std::min(1.0, t * 4) : 0.35 * (1 - (t - 0.8) / 0.2);
    c.Rect(0, 0, 640, 360, Fill(H("#0a0c1e").WithAlpha(dim)));
    for (int k = 0; k < cuts; ++k) {
        // All four numbers are drawn before either continue below. A cut that hasn't started
        // therefore still uses up its share, and each cut keeps its own line in every frame.
        double x0 = rng.Range(-40, 680), y0 = rng.Range(-20, 60), x1 = x0 + rng.Range(-380, 380),
               y1 = rng.Range(300, 380);
        // Cuts start 0.08 apart and take 0.25 each. The last one, k = 6, starts at 0.48 and is
        // complete at 0.73, just before the common fade at 0.75.
        double start = k * 0.08, u = std::clamp((t - start) / 0.25, 0.0, 1.0);
        if (u <= 0) continue;
        double fade = t < 0.75 ? 1 : 1 - (t - 0.75) / 0.25;
        double ex = x0 + (x1 - x0) * u, ey = y0 + (y1 - y0) * u;
        double w = 7 * std::sin(std::min(1.0, u) * M_PI * 0.5 + 0.3);
        // The direction of the cut turned by a quarter, then scaled to length 1, gives the way in
        // which the blade widens. The check below avoids dividing by a length near zero.
        double nx = -(ey - y0), ny = ex - x0, nl = std::hypot(nx, ny);
        if (nl < 1e-6) continue;
        nx /= nl;
        ny /= nl;
        double mx = (x0 + ex) / 2, my = (y0 + ey) / 2;
        // Four points make a sliver, pointed at both ends and widest halfway. The silver one
        // reaches 2 * w to each side and the white one on top 0.6 * w, so silver shows as a
        // fringe.
        c.Polygon({{x0, y0}, {mx + nx * w * 2, my + ny * w * 2}, {ex, ey}, {mx - nx * w * 2, my - ny * w * 2}},
                  Fill(silver.WithAlpha(0.45 * fade)));
        c.Polygon({{x0, y0}, {mx + nx * w * 0.6, my + ny * w * 0.6}, {ex, ey}, {mx - nx * w * 0.6, my - ny * w * 0.6}},
                  Fill(kWhite.WithAlpha(0.95 * fade)));
    }
    if (t > 0.55 && t < 0.9) {
        // Half a sine wave over t = 0.55 to 0.9: the flash rises smoothly, peaks at about 0.725
        // and returns to 0.
        double f = std::sin((t - 0.55) / 0.35 * M_PI);
        c.Rect(0, 0, 640, 360, Fill(kWhite.WithAlpha(0.55 * f)));
    }
    c.Pop();
    return c;
}

// One row of the table in AddProjectileArt: main draws a frame of the flight or appearance, and
// hit and hitSize are the colour and scale of the burst that goes with it.
struct Proj {
    std::string kind;
    std::function<Canvas(int)> main;
    int mainFrames;
    Colour hit;
    double hitSize;
};

}  // namespace

void AddProjectileArt(Registry& r) {
    const Colour spade = palette::PatternLight(Suit::Spade), diamond = palette::PatternLight(Suit::Diamond),
                 heart = palette::PatternLight(Suit::Heart), clover = palette::PatternLight(Suit::Club);
    const Colour silver = H("#d4dce8"), steel = H("#b8c2d0"), wood = H("#a86a34");
    // Where a drawing takes the number of frames, the row states it twice, inside the lambda and
    // as mainFrames. Both must agree, or the animation stops short or runs past t = 1. The lambdas
    // capture by value because these colours are locals that end with the function.
    std::vector<Proj> list = {
        // Spade family.
        {"infantry", [=](int i) { return TargetSlash(i, 5, spade, 1); }, 5, spade, 0.8},
        {"infantry2", [=](int i) { return TargetSlash(i, 5, H("#e8f8ff"), 1.1); }, 5, H("#bfe8ff"), 0.8},
        {"knight", [=](int i) { return Crescent(i, spade, 0.9); }, 4, spade, 1},
        {"knight2", [=](int i) { return Crescent(i, H("#fff0b0"), 0.9); }, 4, H("#ffe08a"), 1},
        {"knightskill", [=](int i) { return FlyingSword(i, silver, spade, 1.4); }, 4, spade, 1.5},
        {"knightcommander", [=](int i) { return FlyingSword(i, silver, spade, 1); }, 4, spade, 1.1},
        {"knightcommanderskill", [=](int i) { return FallingSword(i, 6, silver, spade); }, 6, spade, 1.4},
        {"swordmaster", [=](int i) { return Crescent(i, spade, 1.2); }, 4, spade, 1.2},
        // Diamond family.
        {"archer", [=](int i) { return Arrow(i, wood, steel, diamond, 0, false); }, 4, diamond, 0.7},
        {"archer2", [=](int i) { return Arrow(i, H("#f2c14e"), H("#fff0b0"), diamond, 0.5, false); }, 4, diamond, 0.8},
        {"archer3", [=](int i) { return Arrow(i, H("#c8a070"), H("#bff0e0"), H("#3fc0a0"), 0.2, false); }, 4, diamond,
         0.7},
        {"archer4", [=](int i) { return Arrow(i, H("#5a4a3a"), steel, diamond, 0, true); }, 4, diamond, 0.7},
        {"archerskill", [=](int i) { return BigArrow(i, diamond); }, 4, diamond, 1.6},
        {"assassin", [=](int i) { return Dagger(i, silver, diamond, false, 0); }, 4, diamond, 0.7},
        {"assassin2", [=](int i) { return Dagger(i, steel, H("#ff5a3a"), true, 0); }, 4, diamond, 0.7},
        {"assassinskill", [=](int i) { return Dagger(i, H("#fff4c0"), diamond, false, 0.8); }, 4, diamond, 1},
        {"machinegunner", [=](int i) { return Bullet(i, diamond, 0); }, 2, diamond, 0.5},
        {"machinegunner2", [=](int i) { return Bullet(i, H("#ffb040"), 0.2); }, 2, diamond, 0.5},
        {"machinegunnerskill", [=](int i) { return Bullet(i, diamond, 1); }, 2, H("#ff8a3a"), 0.7},
        {"mercenaryleader", [=](int i) { return Crescent(i, diamond, 0.8); }, 4, diamond, 0.9},
        {"mercenaryleader2", [=](int i) { return Crescent(i, H("#ffb84a"), 0.8); }, 4, diamond, 0.9},
        {"mercenaryleaderbladeskill", [=](int i) { return Crescent(i, diamond, 1.1); }, 4, diamond, 1.1},
        {"mercenaryleadersword", [=](int i) { return FlyingSword(i, silver, diamond, 1.1); }, 4, diamond, 1.1},
        {"mercenaryleaderspear", [=](int i) { return Arrow(i, wood, silver, diamond, 0.4, true); }, 4, diamond, 0.9},
        {"mercenaryleadergun", [=](int i) { return GunTracer(i, 4, diamond); }, 4, diamond, 0.8},
        {"mercenaryleaderspearskill", [=](int i) { return ThrustWave(i, 5, diamond); }, 5, diamond, 1.2},
        {"mercenaryleaderswordskill", [=](int i) { return SwordStorm(i, 8); }, 8, diamond, 1.4},
        // Heart family.
        {"priest", [=](int i) { return HeartBolt(i, heart, 1); }, 4, heart, 0.8},
        {"priest2", [=](int i) { return HeartBolt(i, H("#ff3a6a"), 1.1); }, 4, heart, 0.9},
        {"monk", [=](int i) { return GroundArea("monk", i, 6, 0.75, heart, H("#ffb0a0"), 2); }, 6, heart, 1},
        {"monkskill", [=](int i) { return PalmSeal(i, 6, heart); }, 6, heart, 1.6},
        // Clover family.
        {"mage", [=](int i) { return Orb(i, clover, H("#bfe0ff"), 2); }, 4, clover, 0.8},
        {"mage2", [=](int i) { return Shard(i, H("#8fe0ff")); }, 4, H("#8fe0ff"), 0.8},
        {"mage3", [=](int i) { return Orb(i, H("#7a6aff"), H("#e0d0ff"), 3); }, 4, clover, 0.8},
        {"mageskill", [=](int i) { return GroundArea("mageskill", i, 6, 0.6, clover, H("#bfe0ff"), 0); }, 6, clover, 2},
        {"warlock", [=](int i) { return DarkFlame(i, H("#3a6aff"), H("#d0e4ff")); }, 4, clover, 0.8},
        {"warlock2", [=](int i) { return DarkFlame(i, H("#2a9aff"), H("#c0ffe0")); }, 4, clover, 0.8},
        {"warlockskill", [=](int i) { return GroundArea("warlockskill", i, 6, 0.75, H("#3a5aff"), H("#7ae07a"), 1); },
         6, clover, 1.2},
        {"warlockskill2", [=](int i) { return GroundArea("warlockskill2", i, 6, 0.75, H("#2a3a9a"), H("#b0ff6a"), 1); },
         6, clover, 1.2},
        {"elementalist", [=](int i) { return ElementOrb(i); }, 4, clover, 0.8},
        {"elementalist2", [=](int i) { return ElementOrb(i); }, 4, H("#ffb04a"), 0.8},
        {"elementalistskill", [=](int i) { return SkyBolt(i, 6, H("#5ac8ff"), 0.8); }, 6, clover, 1},
        {"elementalist2skill", [=](int i) { return SkyBolt(i, 6, H("#ff9a4a"), 0.8); }, 6, clover, 1},
        {"emperor_1", [=](int i) { return SkyBolt(i, 6, clover, 1); }, 6, clover, 1},
        {"emperor_2", [=](int i) { return SkyBolt(i, 8, H("#7ab0ff"), 1.8); }, 8, clover, 1.8},
        {"emperorskill", [=](int i) { return SkyBolt(i, 8, clover, 2.4); }, 8, clover, 2.4},
        {"emperor2", [=](int i) { return SkyBolt(i, 6, H("#ffd84a"), 1); }, 6, clover, 1},
        {"emperorskill2", [=](int i) { return SkyBolt(i, 8, H("#ffd84a"), 2.4); }, 8, clover, 2.4},
    };
    for (const Proj& p : list) {
        // The kind is both folder and file name: knight gives unit/Projectile/knight/knight, and
        // its burst adds _hit. Renaming a kind moves both pictures.
        const std::string base = "unit/Projectile/" + p.kind + "/" + p.kind;
        r.Add(base, p.mainFrames, p.main);
        Colour hc = p.hit;
        double hs = p.hitSize;
        // The kind also seeds the burst, so different kinds get different sparks. Copies are
        // captured because p refers into list, which is gone once the function returns.
        std::string seed = p.kind;
        r.Add(base + "_hit", 6, [hc, hs, seed](int i) { return HitBurst(seed, i, 6, hc, hs); });
    }
    // The spell's standing slow-and-damage area (reach 0.3).
    r.Add("unit/Projectile/perkarea/perkarea", 6,
          [](int i) { return GroundArea("perkarea", i, 6, 0.3, H("#4ac05a"), H("#b0ff6a"), 1); });

    // In this group too the count is given twice, to Add and to the drawing function, and the two
    // must match.
    r.Add("unit/Tower/buff/priestbuff", 8, [](int i) { return PriestBuff(i, 8); });
    r.Add("unit/Tower/buff/bless", 8, [](int i) { return BlessBuff(i, 8); });
    r.Add("unit/Tower/buff/berserk", 8, [](int i) { return BerserkBuff(i, 8); });
    r.Add("unit/Tower/buff/manarecovery", 7, [](int i) { return ManaRecovery(i, 7); });
    r.Add("unit/Tower/cc/silence", 6, [](int i) { return Silence(i, 6, false); });
    // The release pictures use the same functions with off set and four frames, which their fade
    // turns into steps of a quarter.
    r.Add("unit/Tower/cc/silence_off", 4, [](int i) { return Silence(i, 4, true); });
    r.Add("unit/Tower/cc/bind", 6, [](int i) { return Bind(i, 6, false, false); });
    r.Add("unit/Tower/cc/bind_off", 4, [](int i) { return Bind(i, 4, false, true); });
    r.Add("unit/Tower/cc/massbind", 6, [](int i) { return Bind(i, 6, true, false); });
    r.Add("unit/Tower/cc/massbind_off", 4, [](int i) { return Bind(i, 4, true, true); });

    r.Add("unit/Tower/swordmaster/swordmaster_skl_proj", 10, [](int i) { return SpacialRend(i, 10); });
}

}  // namespace assetgen
