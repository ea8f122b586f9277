#pragma once

#include <string>
#include <vector>

#include "core/Canvas.h"

namespace assetgen {

// Builds SVG path data ("M1,2 L3,4 ..."), optionally through a placement transform so shapes
// designed in a unit box can be drawn anywhere without a group.
class PathBuilder {
public:
    PathBuilder() = default;
    // Points are mapped as (x * sx + dx, y * sy + dy).
    PathBuilder(double sx, double sy, double dx, double dy) : sx(sx), sy(sy), dx(dx), dy(dy) {}

    PathBuilder& MoveTo(double x, double y);
    PathBuilder& LineTo(double x, double y);
    PathBuilder& QuadTo(double cx, double cy, double x, double y);
    PathBuilder& CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Circular arc around (cx, cy) from angle a0 to a1 in degrees (0 = +x, 90 = +y, i.e. down).
    PathBuilder& Arc(double cx, double cy, double r, double a0, double a1, bool moveFirst = false);
    PathBuilder& Close();
    PathBuilder& Polygon(const std::vector<Point>& pts);
    // A closed circle as arcs (usable inside an even-odd compound path).
    PathBuilder& CircleShape(double cx, double cy, double r);
    // A closed rounded rectangle (usable inside an even-odd compound path).
    PathBuilder& RoundRectShape(double x, double y, double w, double h, double r);

    const std::string& Str() const { return d; }

private:
    Point Map(double x, double y) const { return {x * sx + dx, y * sy + dy}; }
    void Cmd(char c, std::initializer_list<Point> pts);

    double sx = 1, sy = 1, dx = 0, dy = 0;
    std::string d;
};

}  // namespace assetgen
