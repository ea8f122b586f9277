/*
 * Draws reusable plates, discs and icon shapes, and computes point lists for other outlines. The
 * drawing functions paint straight onto the caller's Canvas from back to front, so later calls
 * cover earlier ones: shadow or rim first, then the body, then highlights. StarPoints, BoltPoints
 * and ClipToRect touch no canvas and return points for the caller to use. Nothing is kept between
 * calls.
 */
#include "art/Shapes.h"

#include <cmath>

#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen::shapes {

std::string RankText(int rank) {
    switch (rank) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(rank);
    }
}

void GlossyPlate(Canvas& c, double x, double y, double w, double h, double r, const Colour& body, const Colour& rim,
                 double rimWidth) {
    // Drop shadow.
    c.RoundRect(x + 1, y + rimWidth * 0.9, w - 2, h, r, Fill(Colour{0, 0, 0, 0.25}));
    // The rim is a full plate; the smaller body painted over it leaves a band of rimWidth showing.
    // With w 200 and rimWidth 6 the body is 188 wide.
    c.RoundRect(x, y, w, h, r, Fill(rim));
    double ix = x + rimWidth, iy = y + rimWidth, iw = w - 2 * rimWidth, ih = h - 2 * rimWidth;
    // Taking rimWidth off the radius keeps inner and outer corners concentric. The floor of 1
    // matters when rimWidth comes close to r or exceeds it.
    double ir = std::max(1.0, r - rimWidth);
    c.RoundRect(ix, iy, iw, ih, ir,
                Fill(c.Linear(0, iy, 0, iy + ih,
                              {{0, body.Shade(0.35)}, {0.5, body}, {0.55, body.Shade(-0.06)}, {1, body.Shade(-0.3)}})));
    // Upper gloss.
    c.RoundRect(ix + ih * 0.12, iy + ih * 0.07, iw - ih * 0.24, ih * 0.42, ir * 0.8,
                Fill(c.Linear(0, iy, 0, iy + ih * 0.5, {{0, Colour{1, 1, 1, 0.55}}, {1, Colour{1, 1, 1, 0.05}}})));
    // Bottom inner shade.
    c.RoundRect(ix, iy, iw, ih, ir, Stroke(Colour{1, 1, 1, 0.35}, std::max(1.0, rimWidth * 0.35)));
}

void GlossyDisc(Canvas& c, double cx, double cy, double r, const Colour& body, const Colour& rim, double rimWidth) {
    c.Circle(cx, cy + rimWidth * 0.9, r, Fill(Colour{0, 0, 0, 0.25}));
    c.Circle(cx, cy, r, Fill(rim));
    // There is no lower bound here, so r has to be larger than rimWidth.
    double ir = r - rimWidth;
    // The gradient centre lies 0.35 ir above the disc's centre and its radius is 1.35 ir, so the
    // darkest stop falls exactly on the bottom edge.
    c.Circle(cx, cy, ir,
             Fill(c.Radial(cx, cy - ir * 0.35, ir * 1.35, cx, cy - ir * 0.6,
                           {{0, body.Shade(0.4)}, {0.55, body}, {1, body.Shade(-0.35)}})));
    c.Ellipse(cx, cy - ir * 0.45, ir * 0.7, ir * 0.42,
              Fill(c.Linear(0, cy - ir * 0.9, 0, cy, {{0, Colour{1, 1, 1, 0.55}}, {1, Colour{1, 1, 1, 0.03}}})));
    c.Circle(cx, cy, ir, Stroke(Colour{1, 1, 1, 0.3}, std::max(1.0, rimWidth * 0.35)));
}

void Sparkle(Canvas& c, double cx, double cy, double size, const Colour& colour, double opacity) {
    if (opacity <= 0.01 || size <= 0.1) return;
    double s = size, t = size * 0.16;
    PathBuilder p;
    // Each side bends towards a control point only 0.16 of the size from the centre on both axes,
    // which pulls the sides inwards and leaves four thin tips.
    p.MoveTo(cx, cy - s)
        .QuadTo(cx + t, cy - t, cx + s, cy)
        .QuadTo(cx + t, cy + t, cx, cy + s)
        .QuadTo(cx - t, cy + t, cx - s, cy)
        .QuadTo(cx - t, cy - t, cx, cy - s)
        .Close();
    c.Circle(cx, cy, s * 0.9, Style(Fill(c.Glow(cx, cy, s * 0.9, colour, 0.5))).Opacity(opacity));
    c.Path(p.Str(), Style(Fill(colour)).Opacity(opacity));
    c.Circle(cx, cy, s * 0.18, Style(Fill(Colour{1, 1, 1, 1})).Opacity(opacity));
}

std::vector<Point> StarPoints(double cx, double cy, double r, int points, double inner, double rotationDeg) {
    std::vector<Point> pts;
    // Outer and inner corners alternate, so there are two per point, 180 / points degrees apart. A
    // five-pointed star gets ten corners in steps of 36 degrees.
    for (int i = 0; i < points * 2; ++i) {
        double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        double rr = (i % 2 == 0) ? r : r * inner;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return pts;
}

void CircularArrows(Canvas& c, double cx, double cy, double r, double width, const Paint& ink, const Paint& rim,
                    double rimWidth) {
    // Two arcs with arrow heads; drawn rim-first so the heads and shafts share one outline.
    std::string arcs, heads;
    for (int k = 0; k < 2; ++k) {
        // The arcs run from -60 to 80 and from 120 to 260 degrees. The 40 degree gaps leave room
        // for the heads, which reach past the arc ends.
        double a0 = -60 + 180 * k, a1 = 80 + 180 * k;
        PathBuilder arc;
        arc.Arc(cx, cy, r, a0, a1, true);
        arcs += arc.Str() + " ";
        double a = a1 * M_PI / 180.0;
        Point tip{cx + r * std::cos(a), cy + r * std::sin(a)};
        // Unit vector in the direction of growing angle, so the head points onwards along the
        // circle; the normal spreads its base across the shaft.
        Point tangent{-std::sin(a), std::cos(a)};
        Point normal{std::cos(a), std::sin(a)};
        double hl = width * 1.5, hw = width * 1.25;
        PathBuilder head;
        head.MoveTo(tip.x + tangent.x * hl, tip.y + tangent.y * hl)
            .LineTo(tip.x + normal.x * hw, tip.y + normal.y * hw)
            .LineTo(tip.x - normal.x * hw, tip.y - normal.y * hw)
            .Close();
        heads += head.Str() + " ";
    }
    if (!rim.IsNone() && rimWidth > 0) {
        // A stroke is centred on its path, so rimWidth showing on both sides needs twice that
        // added to the width.
        c.Path(arcs, Stroke(rim, width + 2 * rimWidth).Cap("butt"));
        c.Path(heads, FillStroke(rim, rim, 2 * rimWidth));
    }
    c.Path(arcs, Stroke(ink, width).Cap("butt"));
    c.Path(heads, Fill(ink));
}

void CheckMark(Canvas& c, double cx, double cy, double size, const Paint& ink, const Paint& rim, double rimWidth) {
    double s = size / 100.0;
    // Maps a 100-unit design box onto the canvas with (50, 50) landing on (cx, cy). At size 50, s
    // is 0.5 and the point (14, 52) lands at (cx - 18, cy + 1).
    PathBuilder p(s, s, cx - 50 * s, cy - 50 * s);
    p.MoveTo(14, 52).LineTo(40, 78).LineTo(88, 22);
    double w = 18 * s;
    if (!rim.IsNone() && rimWidth > 0) c.Path(p.Str(), Stroke(rim, w + 2 * rimWidth));
    c.Path(p.Str(), Stroke(ink, w));
}

void PlayTriangle(Canvas& c, double cx, double cy, double size, const Paint& ink, const Paint& rim, double rimWidth) {
    double h = size / 2;
    PathBuilder p;
    p.MoveTo(cx - h * 0.75, cy - h).LineTo(cx + h * 0.95, cy).LineTo(cx - h * 0.75, cy + h).Close();
    // The ink is stroked as well as filled, which grows the triangle by half of this on each side;
    // the rim stroke has to include it to stay visible.
    double round = size * 0.12;
    if (!rim.IsNone() && rimWidth > 0) c.Path(p.Str(), FillStroke(rim, rim, round + 2 * rimWidth));
    c.Path(p.Str(), FillStroke(ink, ink, round));
}

std::vector<Point> BoltPoints(Point a, Point b, int segments, double jag, uint64_t seed) {
    Prng rng(seed);
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    // Unit normal to the line from a to b. The division needs a and b to be different points, and
    // segments must be at least 1 for t below.
    Point n{-dy / len, dx / len};
    std::vector<Point> pts;
    for (int i = 0; i <= segments; ++i) {
        double t = static_cast<double>(i) / segments;
        // The sine tapers the offset towards both ends, which stay exactly on a and b. With length
        // 100, jag 0.1 and four segments, the middle point moves by up to 10 and its neighbours by
        // up to about 7.
        double off = (i == 0 || i == segments) ? 0 : rng.Range(-1, 1) * jag * len * std::sin(t * M_PI);
        pts.push_back({a.x + dx * t + n.x * off, a.y + dy * t + n.y * off});
    }
    return pts;
}

}  // namespace assetgen::shapes

namespace assetgen::shapes {

std::vector<Point> ClipToRect(const std::vector<Point>& poly, double x0, double y0, double x1, double y1) {
    // One pass keeps the part of the outline on the inner side of a single border line; the four
    // passes below feed each other.
    auto clip = [](const std::vector<Point>& in, auto inside, auto cross) {
        std::vector<Point> out;
        for (size_t i = 0; i < in.size(); ++i) {
            const Point& a = in[i];
            const Point& b = in[(i + 1) % in.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            // An edge that changes sides adds its crossing point. Since its ends lie on different
            // sides, the divisor in cross is not zero.
            if (ia != ib) out.push_back(cross(a, b));
        }
        return out;
    };
    auto atX = [](double x) {
        return [x](const Point& a, const Point& b) {
            // For x = 4 and an edge from (0, 0) to (10, 0), t is 0.4 and the crossing is (4, 0).
            double t = (x - a.x) / (b.x - a.x);
            return Point{x, a.y + (b.y - a.y) * t};
        };
    };
    auto atY = [](double y) {
        return [y](const Point& a, const Point& b) {
            double t = (y - a.y) / (b.y - a.y);
            return Point{a.x + (b.x - a.x) * t, y};
        };
    };
    std::vector<Point> p = poly;
    p = clip(
        p, [&](const Point& q) { return q.x >= x0; }, atX(x0));
    if (!p.empty())
        p = clip(
            p, [&](const Point& q) { return q.x <= x1; }, atX(x1));
    if (!p.empty())
        p = clip(
            p, [&](const Point& q) { return q.y >= y0; }, atY(y0));
    if (!p.empty())
        p = clip(
            p, [&](const Point& q) { return q.y <= y1; }, atY(y1));
    return p;
}

}  // namespace assetgen::shapes
