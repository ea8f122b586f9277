// Short effects: the summon burst and the click marker on the board (world art), the hit
// flash on the life display and the coin sparkle on the gold display (interface art).

#include <cmath>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

constexpr double kPpu = 200;

double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

// A magic circle that draws itself, flares and bursts into rising motes.
Canvas DrawSummon(int frame) {
    const int frames = 10, size = 192;
    Canvas c(size, size, kPpu);
    c.Pivot(0.5, 0.6);
    const double cx = size / 2.0, cy = size * 0.6;
    double t = (frame + 0.6) / frames;
    Colour magic = Colour::Hex("#8fd8ff"), gold = Colour::Hex("#ffe27a");
    double fade = t < 0.7 ? 1.0 : 1 - (t - 0.7) / 0.3;
    double grow = EaseOut(std::min(1.0, t * 2.2));
    // The circle on the ground (flattened for the board's slight top-down view).
    const double rx = 70 * grow, ry = rx * 0.55;
    c.Ellipse(cx, cy, rx * 1.25, ry * 1.25, Fill(c.Glow(cx, cy, rx * 1.25, magic, 0.55 * fade)));
    c.Ellipse(cx, cy, rx, ry, Stroke(magic.Shade(0.5).WithAlpha(fade), 3));
    c.Ellipse(cx, cy, rx * 0.78, ry * 0.78, Stroke(gold.WithAlpha(0.85 * fade), 2));
    // Rune ticks that spin with the frames.
    for (int i = 0; i < 12; ++i) {
        double a = (i * 30 + t * 90) * M_PI / 180;
        double x1 = cx + std::cos(a) * rx * 0.8, y1 = cy + std::sin(a) * ry * 0.8;
        double x2 = cx + std::cos(a) * rx * 0.95, y2 = cy + std::sin(a) * ry * 0.95;
        c.Line(x1, y1, x2, y2, Stroke(Colour{1, 1, 1, 0.9 * fade}, 2.5));
    }
    // A six-pointed star inside.
    std::vector<Point> star;
    for (const Point& p : shapes::StarPoints(0, 0, 1, 6, 0.55, t * 60))
        star.push_back({cx + p.x * rx * 0.7, cy + p.y * ry * 0.7});
    c.Polygon(star, Stroke(gold.WithAlpha(0.8 * fade), 1.8));
    // Light pillar at the peak of the burst.
    double pillar = std::sin(std::min(1.0, t * 1.4) * M_PI);
    if (pillar > 0.05) {
        double w = 26 + 30 * pillar;
        c.Rect(
            cx - w / 2, 0, w, cy,
            Fill(c.Linear(
                0, 0, 0, cy,
                {{0, magic.WithAlpha(0)}, {0.6, magic.WithAlpha(0.35 * pillar)}, {1, Colour{1, 1, 1, 0.7 * pillar}}})));
        c.Ellipse(cx, cy, w * 0.9, w * 0.35, Fill(c.Glow(cx, cy, w, Colour{1, 1, 1, 1}, 0.9 * pillar)));
    }
    // Rising motes.
    Prng rng("summon-motes");
    for (int i = 0; i < 14; ++i) {
        double a = rng.Range(0, 2 * M_PI), r0 = rng.Range(0.3, 1.0), speed = rng.Range(0.6, 1.2),
               delay = rng.Range(0, 0.35);
        double u = std::clamp((t - delay) / (1 - delay), 0.0, 1.0);
        if (u <= 0 || u >= 1) continue;
        double x = cx + std::cos(a) * rx * r0, y = cy + std::sin(a) * ry * r0 - u * 110 * speed;
        shapes::Sparkle(c, x, y, 6 * (1 - u) + 2, rng.Chance(0.5) ? magic.Shade(0.4) : gold, 1 - u * u);
    }
    return c;
}

// An expanding ring with a dot, about 0.3 world units across at its widest.
Canvas DrawMouseClick(int frame) {
    const int frames = 6, size = 72;
    Canvas c(size, size, kPpu);
    double t = (frame + 1) / static_cast<double>(frames);
    double r = 8 + 24 * EaseOut(t), a = 1 - t * 0.85;
    const double m = size / 2.0;
    c.Circle(m, m, r, Stroke(Colour{0, 0, 0, 0.35 * a}, 6));
    c.Circle(m, m, r, Stroke(Colour::Hex("#fff3b0").WithAlpha(a), 3.5));
    c.Circle(m, m, r * 0.55, Stroke(Colour{1, 1, 1, 0.6 * a}, 2));
    c.Circle(m, m, 6 * (1 - t) + 1, Fill(Colour{1, 1, 1, a}));
    return c;
}

// Red flash with a crack-like burst behind the life display.
Canvas DrawHitFlash(int frame) {
    const int frames = 6;
    Canvas c(160, 160);
    double t = frame / static_cast<double>(frames - 1);
    double a = frame == 0 ? 1.0 : 1 - t;
    Colour red = Colour::Hex("#ff3030");
    c.Circle(80, 80, 78, Fill(c.Glow(80, 80, 78, red, 0.8 * a)));
    Prng rng("hit-burst");
    double reach = 30 + 46 * EaseOut(t);
    for (int i = 0; i < 10; ++i) {
        double ang = i * 36 + rng.Range(-10, 10), len = reach * rng.Range(0.7, 1.0);
        double rad = ang * M_PI / 180;
        Point tip{80 + std::cos(rad) * len, 80 + std::sin(rad) * len};
        Point side{-std::sin(rad) * 7, std::cos(rad) * 7};
        c.Polygon({{80 + side.x, 80 + side.y}, tip, {80 - side.x, 80 - side.y}},
                  Fill(Colour::Hex("#ffd0c0").WithAlpha(0.85 * a)));
    }
    c.Circle(80, 80, 24 * (1 - t * 0.5), Fill(Colour{1, 1, 1, 0.9 * a}));
    c.Circle(80, 80, reach, Stroke(Colour::Hex("#ffffff").WithAlpha(0.7 * a), 4 * (1 - t) + 1));
    return c;
}

// A spinning coin that flies up and bursts into sparkles.
Canvas DrawCoinSparkle(int frame) {
    const int frames = 6;
    Canvas c(96, 96);
    double t = frame / static_cast<double>(frames);
    double y = 62 - 26 * EaseOut(t);
    double spin = std::fabs(std::cos(t * 2.5 * M_PI));
    double a = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.5;
    double rx = 18 * std::max(0.15, spin), ry = 18;
    c.Circle(48, y, 30, Fill(c.Glow(48, y, 30, palette::kGold, 0.5 * a)));
    c.Ellipse(48, y, rx, ry, Style(FillStroke(palette::kGoldDark, palette::kOutline, 2)).Opacity(a));
    c.Ellipse(
        48 - rx * 0.12, y, rx * 0.82, ry * 0.82,
        Style(Fill(c.Radial(44, y - 6, 20, {{0, palette::kGoldLight}, {0.6, palette::kGold}, {1, palette::kGoldDark}})))
            .Opacity(a));
    if (spin > 0.5) c.Rect(48 - rx * 0.15, y - 8, rx * 0.3, 16, Style(Fill(palette::kGoldDark)).Opacity(a * 0.7));
    for (int i = 0; i < 5; ++i) {
        double ang = (i * 72 + 20) * M_PI / 180, r = 18 + 22 * t;
        shapes::Sparkle(c, 48 + std::cos(ang) * r, y + std::sin(ang) * r, 7 * std::sin(t * M_PI) + 1,
                        palette::kGoldLight, std::sin(t * M_PI));
    }
    return c;
}

}  // namespace

// A unit's reach on the board: a tinted disc with a solid bright rim on a dark edge, so that it
// reads on grass, road and stone alike; drawn at a low resolution since it is large and soft.
// Entry 0 is the unbounded reach; entries 1..6 the six ranges.
Canvas DrawRangeMarker(double radius) {
    constexpr double kRangePpu = 60;
    int size = static_cast<int>(std::ceil(radius * 2 * kRangePpu)) + 8;
    Canvas c(size, size, kRangePpu);
    double cx = size / 2.0, r = radius * kRangePpu;
    c.Circle(cx, cx, r,
             Fill(c.Radial(cx, cx, r,
                           {{0.0, Colour::Hex("#9fd4ff").WithAlpha(0.16)},
                            {0.8, Colour::Hex("#7cc4ff").WithAlpha(0.26)},
                            {1.0, Colour::Hex("#7cc4ff").WithAlpha(0.40)}})));
    c.Circle(cx, cx, r - 3, Stroke(Colour::Hex("#0b2a4a").WithAlpha(0.85), 6));
    c.Circle(cx, cx, r - 3, Stroke(Colour::Hex("#ffffff"), 3));
    return c;
}

void AddEffectArt(Registry& r) {
    static constexpr double kRanges[] = {4.0, 1.2, 1.55, 1.9, 2.25, 2.6, 2.95};
    for (int i = 0; i < 7; ++i)
        r.Add("unit/TowerRange/range_" + std::to_string(i), [i] { return DrawRangeMarker(kRanges[i]); });
    r.Add("unit_summon", 10, DrawSummon);
    r.Add("mouse_click", 6, DrawMouseClick);
    r.Add("ui_animation/ui_hp", 6, DrawHitFlash);
    r.Add("ui_animation/ui_gold", 6, DrawCoinSparkle);
}

}  // namespace assetgen
