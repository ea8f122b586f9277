/*
 * Builds a path string command by command, mapping every point through the placement transform as
 * it is written. Compound shapes are made from the basic commands and return the builder, so calls
 * can be chained and several outlines can share one string.
 */
#include "core/PathBuilder.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void PathBuilder::Cmd(char c, std::initializer_list<Point> pts) {
    if (!d.empty()) d += ' ';
    d += c;
    bool first = true;
    for (const Point& p : pts) {
        Point m = Map(p.x, p.y);
        if (!first) d += ' ';
        d += Num(m.x) + "," + Num(m.y);
        first = false;
    }
}

PathBuilder& PathBuilder::MoveTo(double x, double y) {
    Cmd('M', {{x, y}});
    return *this;
}

PathBuilder& PathBuilder::LineTo(double x, double y) {
    Cmd('L', {{x, y}});
    return *this;
}

PathBuilder& PathBuilder::QuadTo(double cx, double cy, double x, double y) {
    Cmd('Q', {{cx, cy}, {x, y}});
    return *this;
}

PathBuilder& PathBuilder::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Cmd('C', {{c1x, c1y}, {c2x, c2y}, {x, y}});
    return *this;
}

// Arcs become cubic segments of at most 90 degrees, so the placement transform may scale
// unevenly.
PathBuilder& PathBuilder::Arc(double cx, double cy, double r, double a0, double a1, bool moveFirst) {
    const double rad = M_PI / 180.0;
    // A full circle gives 4 segments and a 100 degree arc 2 of 50. The minimum of 1 avoids
    // dividing by zero when both angles are equal.
    int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) / 90.0)));
    double step = (a1 - a0) / segments;
    double x0 = cx + r * std::cos(a0 * rad), y0 = cy + r * std::sin(a0 * rad);
    // Without the move, the first curve starts at the current point, so the caller must already be
    // at the arc's start.
    if (moveFirst) MoveTo(x0, y0);
    for (int i = 0; i < segments; ++i) {
        double s = (a0 + step * i) * rad, e = (a0 + step * (i + 1)) * rad;
        // The standard handle length for a cubic arc, about 0.552 of the radius at 90 degrees. It
        // turns negative when a1 is below a0, so arcs can run either way.
        double k = 4.0 / 3.0 * std::tan((e - s) / 4.0);
        double sx0 = cx + r * std::cos(s), sy0 = cy + r * std::sin(s);
        double ex = cx + r * std::cos(e), ey = cy + r * std::sin(e);
        CubicTo(sx0 - k * r * std::sin(s), sy0 + k * r * std::cos(s), ex + k * r * std::sin(e),
                ey - k * r * std::cos(e), ex, ey);
    }
    return *this;
}

PathBuilder& PathBuilder::Close() {
    d += " Z";
    return *this;
}

PathBuilder& PathBuilder::Polygon(const std::vector<Point>& pts) {
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            MoveTo(pts[i].x, pts[i].y);
        else
            LineTo(pts[i].x, pts[i].y);
    }
    return Close();
}

PathBuilder& PathBuilder::CircleShape(double cx, double cy, double r) {
    Arc(cx, cy, r, 0, 360, true);
    return Close();
}

PathBuilder& PathBuilder::RoundRectShape(double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 40 x 20 box with r = 15 gets 10. Each line below
    // ends where the next corner arc starts, so the arcs need no move.
    r = std::min({r, w / 2, h / 2});
    MoveTo(x + r, y).LineTo(x + w - r, y);
    Arc(x + w - r, y + r, r, -90, 0);
    LineTo(x + w, y + h - r);
    Arc(x + w - r, y + h - r, r, 0, 90);
    LineTo(x + r, y + h);
    Arc(x + r, y + h - r, r, 90, 180);
    LineTo(x, y + r);
    Arc(x + r, y + r, r, 180, 270);
    return Close();
}

}  // namespace assetgen
