#pragma once

// Small drawing helpers shared by the enemy theme files: lit round fills, outlined limbs,
// ground shadows and the 100 x 100 design box every enemy frame is drawn in.

#include <cmath>
#include <string>

#include "art/Palette.h"
#include "core/Canvas.h"

namespace assetgen::enemyart {

inline const Colour kInk = Colour::Hex("#1c1420");
constexpr double kLine = 2.2;  // outline width in design units

inline double Ease(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}
inline double EaseOut(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : 1 - (1 - t) * (1 - t);
}
inline double EaseIn(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t;
}
inline double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double Rad(double deg) {
    return deg * M_PI / 180.0;
}

// A fill lit from the upper left: light highlight, the base colour, a darker rim.
inline Paint Lit(Canvas& c, double cx, double cy, double r, const Colour& base) {
    return c.Radial(cx, cy, r * 1.25, cx - r * 0.4, cy - r * 0.45,
                    {{0, base.Shade(0.38)}, {0.5, base}, {1, base.Shade(-0.38)}});
}

// A vertical fill, light on top.
inline Paint Down(Canvas& c, double y0, double y1, const Colour& base) {
    return c.Linear(0, y0, 0, y1, {{0, base.Shade(0.3)}, {0.55, base}, {1, base.Shade(-0.3)}});
}

// An outlined limb: a thick dark stroke with a coloured stroke inside, round caps.
inline void Limb(Canvas& c, double x1, double y1, double x2, double y2, double width, const Colour& colour) {
    c.Line(x1, y1, x2, y2, Stroke(kInk, width + 2 * kLine));
    c.Line(x1, y1, x2, y2, Stroke(colour, width));
    // A light line along the upper side for a rounded look.
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len > 1 && width > 3) {
        double nx = -dy / len * width * 0.22, ny = dx / len * width * 0.22;
        if (ny > 0) {
            nx = -nx;
            ny = -ny;
        }
        c.Line(x1 + nx + dx * 0.15, y1 + ny + dy * 0.15, x2 + nx - dx * 0.15, y2 + ny - dy * 0.15,
               Stroke(colour.Shade(0.35).WithAlpha(0.7), width * 0.25));
    }
}

// The end of a limb from (x, y) at angle deg (0 = +x, 90 = down) and length len.
inline Point Reach(double x, double y, double deg, double len) {
    return {x + std::cos(Rad(deg)) * len, y + std::sin(Rad(deg)) * len};
}

inline void GroundShadow(Canvas& c, double cx, double cy, double rx, double alpha = 0.28) {
    c.Ellipse(
        cx, cy, rx, rx * 0.26,
        Fill(c.Radial(cx, cy, rx,
                      {{0, Colour{0, 0, 0, alpha}}, {0.7, Colour{0, 0, 0, alpha * 0.7}}, {1, Colour{0, 0, 0, 0}}})));
}

// Opens the 100 x 100 design box on a square canvas of `px` pixels.
inline void DesignBox(Canvas& c, int px) {
    c.Push(Scale(px / 100.0));
}

}  // namespace assetgen::enemyart
