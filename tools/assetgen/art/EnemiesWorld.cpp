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
// The portal: a standing stone ring with a swirling vortex, about 0.6 world units wide.

constexpr int kPortalPx = 140;  // 0.7 world units at 200 px per unit
constexpr double kPortalPpu = 200;
constexpr int kOpenFrames = 6, kLoopFrames = 8, kCloseFrames = 9;
constexpr double kCx = 70, kCy = 60;  // centre of the ring
constexpr double kBase = 112;          // where the plinth meets the pad

struct PortalLook {
    Colour stone, stoneDark, rune, swirl, core;
    bool summer, bonus;
};

PortalLook PortalColours(bool bonus, bool summer) {
    if (bonus)
        return {Colour::Hex("#f2c14e"), Colour::Hex("#a8701c"), Colour::Hex("#fff4b8"),
                summer ? Colour::Hex("#ffb02a") : Colour::Hex("#ff9a1a"), Colour::Hex("#fffbe8"), summer, true};
    if (summer)
        return {Colour::Hex("#e6c890"), Colour::Hex("#a8864e"), Colour::Hex("#7ff6ff"), Colour::Hex("#1ec8d8"),
                Colour::Hex("#e8ffff"), true, false};
    return {Colour::Hex("#8c8898"), Colour::Hex("#4e4a5a"), Colour::Hex("#e59bff"), Colour::Hex("#a24cff"),
            Colour::Hex("#ffe6ff"), false, false};
}

// The vortex inside the ring; `open` 0..1 is its size, `spin` its rotation in degrees.
void Vortex(Canvas& c, const PortalLook& L, double open, double spin, double energy) {
    if (open <= 0.01) return;
    double rx = 34 * open, ry = 39 * open;
    c.Ellipse(kCx, kCy, rx * 1.5, ry * 1.4, Fill(c.Glow(kCx, kCy, ry * 1.5, L.swirl, 0.55 * energy)));
    c.Ellipse(kCx, kCy, rx, ry, Fill(c.Radial(kCx, kCy, ry, {{0, L.core}, {0.25, L.swirl.Shade(0.35)}, {0.7, L.swirl}, {1, L.swirl.Shade(-0.55)}})));
    // Spiral arms turning inwards.
    for (int k = 0; k < 4; ++k) {
        PathBuilder arm;
        for (int j = 0; j <= 14; ++j) {
            double u = j / 14.0;
            double a = Rad(spin + k * 90 + u * 230);
            double x = kCx + std::cos(a) * rx * (1 - u) * 0.95, y = kCy + std::sin(a) * ry * (1 - u) * 0.95;
            if (j == 0) arm.MoveTo(x, y);
            else arm.LineTo(x, y);
        }
        c.Path(arm.Str(), Stroke(Colour{1, 1, 1, 0.25 + 0.35 * energy}, 3.2 * open));
        c.Path(arm.Str(), Stroke(L.core.WithAlpha(0.6), 1.2 * open));
    }
    c.Circle(kCx, kCy, 9 * open, Fill(c.Glow(kCx, kCy, 9 * open, Colour{1, 1, 1, 1}, 0.9)));
}

// The stone ring and its plinth; runes glow with `glow` 0..1.
void Ring(Canvas& c, const PortalLook& L, double glow) {
    // Plinth on the pad.
    c.Ellipse(kCx, kBase, 50, 10, Fill(Colour{0, 0, 0, 0.3}));
    c.Path(PathBuilder().MoveTo(30, kBase - 4).LineTo(36, kBase - 16).LineTo(104, kBase - 16).LineTo(110, kBase - 4).QuadTo(70, kBase + 5, 30, kBase - 4).Close().Str(),
           FillStroke(Down(c, kBase - 16, kBase + 4, L.stoneDark.Mix(L.stone, 0.5)), kInk, 2.2));
    // The ring as a thick band of blocks.
    const double ox = 50, oy = 54, ix = 36, iy = 41;
    PathBuilder ring;
    ring.MoveTo(kCx + ox, kCy);
    for (int i = 1; i <= 36; ++i) {
        double a = Rad(i * 10);
        ring.LineTo(kCx + std::cos(a) * ox, kCy + std::sin(a) * oy);
    }
    ring.Close().MoveTo(kCx + ix, kCy);
    for (int i = 1; i <= 36; ++i) {
        double a = Rad(-i * 10);
        ring.LineTo(kCx + std::cos(a) * ix, kCy + std::sin(a) * iy);
    }
    ring.Close();
    c.Path(ring.Str(), FillStroke(c.Linear(kCx - ox, kCy - oy, kCx + ox, kCy + oy, {{0, L.stone.Shade(0.35)}, {0.5, L.stone}, {1, L.stoneDark}}), kInk, 2.4).EvenOdd());
    // Block joints and runes.
    for (int i = 0; i < 12; ++i) {
        double a = Rad(i * 30 + 15);
        c.Line(kCx + std::cos(a) * (ix + 1), kCy + std::sin(a) * (iy + 1), kCx + std::cos(a) * (ox - 1), kCy + std::sin(a) * (oy - 1), Stroke(L.stoneDark, 1.6));
        double am = Rad(i * 30);
        double rx = kCx + std::cos(am) * (ix + ox) / 2, ry = kCy + std::sin(am) * (iy + oy) / 2;
        if (glow > 0.02) c.Circle(rx, ry, 6, Fill(c.Glow(rx, ry, 6, L.rune, 0.8 * glow)));
        Colour mark = glow > 0.02 ? L.rune.Mix(L.stoneDark, 1 - glow) : L.stoneDark;
        if (i % 3 == 0) c.Polygon({{rx, ry - 3}, {rx + 2.6, ry}, {rx, ry + 3}, {rx - 2.6, ry}}, Stroke(mark, 1.4));
        else if (i % 3 == 1) c.Line(rx - 2, ry - 2.5, rx + 2, ry + 2.5, Stroke(mark, 1.4));
        else c.Circle(rx, ry, 2, Stroke(mark, 1.4));
    }
    // Keystone on top and a highlight along the upper band.
    c.Polygon({{kCx - 9, kCy - oy - 5}, {kCx + 9, kCy - oy - 5}, {kCx + 6, kCy - iy + 2}, {kCx - 6, kCy - iy + 2}},
              FillStroke(Down(c, kCy - oy - 5, kCy - iy, L.stone.Shade(0.1)), kInk, 2.2));
    c.Circle(kCx, kCy - oy + 2, 3.4, FillStroke(L.bonus ? Colour::Hex("#ff5a6a") : L.rune, kInk, 1.2));
    c.Path(PathBuilder().Arc(kCx, kCy, (ox + ix) / 2 + 3, 200, 250, true).Str(), Stroke(Colour{1, 1, 1, 0.35}, 2.2));
    if (L.summer) {
        // Shells and a starfish on the sandstone.
        c.Ellipse(kCx - 44, kCy + 26, 4, 3, FillStroke(Colour::Hex("#ff9a8a"), kInk, 1));
        c.Polygon(shapes::StarPoints(kCx + 45, kCy + 24, 6, 5, 0.45, -90), FillStroke(Colour::Hex("#ff7a4a"), kInk, 1));
    }
}

void Motes(Canvas& c, const PortalLook& L, double t, double amount, bool inwards, const std::string& seed) {
    if (amount <= 0.01) return;
    Prng rng(seed);
    for (int i = 0; i < 10; ++i) {
        double a = rng.Range(0, 2 * M_PI), ph = rng.Range(0, 1);
        double u = std::fmod(ph + t, 1.0);
        double r = inwards ? 60 * (1 - u) + 10 : 12 + 50 * u;
        double x = kCx + std::cos(a) * r, y = kCy + std::sin(a) * r * 0.9;
        double s = std::sin(u * M_PI);
        shapes::Sparkle(c, x, y, 1.5 + 3 * s, L.rune.Shade(0.3), amount * s);
    }
}

Canvas PortalCanvas() {
    Canvas c(kPortalPx, kPortalPx, kPortalPpu);
    c.Pivot(0.5, kBase / kPortalPx);
    return c;
}

// Opening: runes light up, the vortex grows from a point and flares.
Canvas DrawPortalOpen(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    double t = (frame + 1) / static_cast<double>(kOpenFrames);
    Ring(c, L, std::min(1.0, t * 1.6));
    Vortex(c, L, EaseOut(t), frame * 40, 0.6 + 0.4 * t);
    if (frame == kOpenFrames - 2) c.Ellipse(kCx, kCy, 46, 50, Fill(c.Glow(kCx, kCy, 50, Colour{1, 1, 1, 1}, 0.55)));
    Motes(c, L, t, t, false, "portal-open");
    return c;
}

// Open: the vortex turns and pulls motes in.
Canvas DrawPortalLoop(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    double t = frame / static_cast<double>(kLoopFrames);
    double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    Ring(c, L, 0.75 + 0.25 * pulse);
    Vortex(c, L, 0.97 + 0.03 * pulse, t * 90, 0.75 + 0.25 * pulse);
    Motes(c, L, t, 1, true, "portal-loop");
    if (bonus)
        for (int i = 0; i < 3; ++i) {
            double a = Rad(t * 360 + i * 120);
            shapes::Sparkle(c, kCx + std::cos(a) * 56, kCy + std::sin(a) * 58, 4 + 2 * pulse, palette::kGoldLight, 0.9);
        }
    return c;
}

// Closing: the vortex shrinks away; the last frames are the closed ring at rest.
Canvas DrawPortalClose(bool bonus, bool summer, int frame) {
    PortalLook L = PortalColours(bonus, summer);
    Canvas c = PortalCanvas();
    double t = std::min(1.0, (frame + 1) / 6.0);
    Ring(c, L, std::max(0.0, 1 - t * 1.2));
    Vortex(c, L, 1 - EaseOut(t), -frame * 50, 1 - t);
    if (frame == 4) c.Circle(kCx, kCy, 10, Fill(c.Glow(kCx, kCy, 10, Colour{1, 1, 1, 1}, 0.9)));
    // The empty ring shows a dim, dark opening.
    if (t >= 1) c.Ellipse(kCx, kCy, 34, 39, Fill(c.Radial(kCx, kCy, 40, {{0, L.swirl.Shade(-0.55).WithAlpha(0.55)}, {1, L.stoneDark.Shade(-0.5).WithAlpha(0.35)}})));
    return c;
}

// ---------------------------------------------------------------------------------------
// Status marks, square, drawn in the 100 x 100 design box; the game sizes them.

constexpr int kMarkPx = 96;
constexpr int kMarkFrames = 4;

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
    drop.MoveTo(50, 22).CubicTo(58, 36, 72, 48, 72, 62).CubicTo(72, 75, 62, 84, 50, 84).CubicTo(38, 84, 28, 75, 28, 62).CubicTo(28, 48, 42, 36, 50, 22).Close();
    c.Path(drop.Str(), FillStroke(Lit(c, 50, 62, 22, green), kInk, 3));
    // A small skull on the drop.
    c.Circle(50, 60, 9, Fill(dark));
    c.Rect(45, 64, 10, 7, Fill(dark));
    c.Circle(46.5, 60, 2.6, Fill(green.Shade(0.5)));
    c.Circle(53.5, 60, 2.6, Fill(green.Shade(0.5)));
    c.Ellipse(41, 50, 4, 6, Fill(Colour{1, 1, 1, 0.6}));
    Prng rng("poison-bubbles");
    for (int i = 0; i < 5; ++i) {
        double x = rng.Range(24, 76), ph = rng.Range(0, 1), r = rng.Range(3.5, 7);
        double u = std::fmod(ph + t, 1.0);
        double y = 70 - u * 60;
        c.Circle(x + std::sin(u * 6 + i) * 3, y, r * (0.6 + 0.4 * u), Style(FillStroke(green.Shade(0.3).WithAlpha(0.7), kInk, 1.6)).Opacity(1 - u * u));
        c.Circle(x + std::sin(u * 6 + i) * 3 - r * 0.3, y - r * 0.3, r * 0.25, Style(Fill(Colour{1, 1, 1, 0.8})).Opacity(1 - u * u));
    }
    c.Pop();
    return c;
}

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
        for (int i = -3; i <= 3; ++i) {
            double d = i * 12;
            double x = 50 + std::cos(Rad(a)) * d, y = 50 + std::sin(Rad(a)) * d;
            ChainLink(c, x, y + (a == 90 ? 0 : shake * 0.3), a, i % 2 ? 0.75 : 1.0, metal);
        }
    }
    double ls = boss ? 1.25 : 1.0;
    c.Push(Translate(50, 54 + shake * 0.5) + " " + Rotate(shake * 2) + " " + Scale(ls));
    c.Path(PathBuilder().MoveTo(-8, -6).LineTo(-8, -13).Arc(0, -13, 8, 180, 360).LineTo(8, -6).Str(), Stroke(kInk, 6));
    c.Path(PathBuilder().MoveTo(-8, -6).LineTo(-8, -13).Arc(0, -13, 8, 180, 360).LineTo(8, -6).Str(), Stroke(metal, 3));
    c.RoundRect(-13, -7, 26, 21, 4, FillStroke(c.Linear(0, -7, 0, 14, {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDark}}), kInk, 2.6));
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
            double a = Rad(i * 45 + 22.5);
            Point o{50 + std::cos(a) * 36, 50 + std::sin(a) * 36};
            c.Polygon({{o.x + std::cos(a) * 8, o.y + std::sin(a) * 8}, {o.x - std::sin(a) * 4, o.y + std::cos(a) * 4}, {o.x - std::cos(a) * 5, o.y - std::sin(a) * 5}, {o.x + std::sin(a) * 4, o.y - std::cos(a) * 4}},
                      FillStroke(ice.Shade(0.3), kInk, 1.6));
        }
    // Six arms with side twigs.
    for (int k = 0; k < 6; ++k) {
        double a = Rad(k * 60 - 90);
        Point tip{50 + std::cos(a) * 32, 50 + std::sin(a) * 32};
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
    double stretch = 3 * creep;
    body.MoveTo(18, 74).QuadTo(40, 78, 70 + stretch, 74).QuadTo(80 + stretch, 72, 82 + stretch, 58).QuadTo(84 + stretch, 50, 78 + stretch, 52).QuadTo(74 + stretch, 66, 64, 64).LineTo(24, 64).QuadTo(14, 66, 18, 74).Close();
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
    for (int j = 0; j <= 30; ++j) {
        double u = j / 30.0, a = Rad(-90 + u * 720), r = 17 * (1 - u) + 2;
        double x = 44 + std::cos(a) * r, y = 48 + std::sin(a) * r;
        if (j == 0) spiral.MoveTo(x, y);
        else spiral.LineTo(x, y);
    }
    c.Path(spiral.Str(), Stroke(shell.Shade(0.55), 2.4));
    // Drips falling below.
    for (int i = 0; i < 2; ++i) {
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
    c.Circle(50, 50, r, Stroke(kInk, 6).Dash("18 10"));
    c.Circle(50, 50, r, Stroke(red, 3.2).Dash("18 10"));
    for (int k = 0; k < 4; ++k) {
        double a = Rad(k * 90);
        Point o{50 + std::cos(a) * (r + 8), 50 + std::sin(a) * (r + 8)}, i{50 + std::cos(a) * (r - 8), 50 + std::sin(a) * (r - 8)};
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
    double drop = -10 + 14 * EaseIn(t * 1.2), glow = 0.6 + 0.4 * std::sin(t * M_PI);
    Colour rune = Colour::Hex("#6ad8ff");
    c.Ellipse(50, 50, 20, 46, Fill(c.Glow(50, 50, 46, rune, 0.55 * glow)));
    c.Push(Translate(0, drop));
    c.Polygon({{44, 30}, {56, 30}, {55, 78}, {50, 90}, {45, 78}}, FillStroke(c.Linear(44, 0, 56, 0, {{0, Colour::Hex("#ffffff")}, {0.5, Colour::Hex("#bfe8ff")}, {1, Colour::Hex("#5a8ab8")}}), kInk, 2.8));
    c.Line(50, 32, 50, 82, Stroke(Colour{1, 1, 1, 0.6}, 1.4));
    for (int i = 0; i < 3; ++i) {
        double y = 40 + i * 12;
        c.Circle(50, y, 4.5, Fill(c.Glow(50, y, 4.5, rune, glow)));
        c.Polygon({{50, y - 3}, {52.5, y}, {50, y + 3}, {47.5, y}}, Stroke(rune.Shade(-0.3), 1.3));
    }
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
    double t = frame / 3.0;
    double a = 1 - t * 0.8, grow = 0.5 + 0.5 * EaseOut(t + 0.25);
    Colour orange = Colour::Hex("#ffa030");
    c.Circle(50, 50, 46 * grow, Fill(c.Glow(50, 50, 46 * grow, orange, 0.7 * a)));
    std::vector<Point> star = shapes::StarPoints(50, 50, 40 * grow, 8, 0.38, -90 + frame * 11);
    c.Polygon(star, Style(FillStroke(orange.Shade(0.35), orange.Shade(-0.2), 2)).Opacity(a));
    c.Polygon(shapes::StarPoints(50, 50, 24 * grow, 8, 0.45, -68 + frame * 11), Style(Fill(Colour::Hex("#fff4d0"))).Opacity(a));
    c.Circle(50, 50, 10 * (1 - t * 0.6), Fill(Colour{1, 1, 1, a}));
    c.Pop();
    return c;
}

}  // namespace

void AddEnemyWorldArt(Registry& r) {
    for (bool bonus : {false, true}) {
        std::string base = bonus ? "unit/Enemy/bonus_portal/bonus_portal_" : "unit/Enemy/enemy_portal/enemy_portal_";
        for (bool summer : {false, true}) {
            std::string look = summer ? "summer" : "org";
            r.Add(base + "on/" + look, kOpenFrames, [bonus, summer](int f) { return DrawPortalOpen(bonus, summer, f); });
            r.Add(base + "ing/" + look, kLoopFrames, [bonus, summer](int f) { return DrawPortalLoop(bonus, summer, f); });
            r.Add(base + "off/" + look, kCloseFrames, [bonus, summer](int f) { return DrawPortalClose(bonus, summer, f); });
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
