/*
 * Turns dashed strokes into separate polylines in three steps: DashPattern reads the list of
 * lengths, an outline function flattens the shape into points, and SplitIntoDashes walks those
 * points and cuts them by the pattern. The curve helpers append only the points after a curve's
 * start, so they expect the start to be in the line already.
 */
#include "core/Dashes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace assetgen {
namespace {

// Curves are flattened into pieces about this long (in the shape's own units).
constexpr double kStep = 0.75;

double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

void Append(std::vector<Point>& line, Point p) {
    if (line.empty() || Distance(line.back(), p) > 1e-9) line.push_back(p);
}

int Pieces(double length) {
    // A length of 30 gives 40 pieces and a length of 3 gives 8, the least allowed.
    return std::clamp(static_cast<int>(std::ceil(length / kStep)), 8, 4096);
}

void Quad(std::vector<Point>& line, Point p0, Point c, Point p1) {
    // The control polygon is at least as long as the curve, so its length gives enough pieces;
    // Cubic counts the same way.
    int n = Pieces(Distance(p0, c) + Distance(c, p1));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        Append(line, {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y});
    }
}

void Cubic(std::vector<Point>& line, Point p0, Point c0, Point c1, Point p1) {
    int n = Pieces(Distance(p0, c0) + Distance(c0, c1) + Distance(c1, p1));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
        Append(line, {a * p0.x + b * c0.x + c * c1.x + e * p1.x, a * p0.y + b * c0.y + c * c1.y + e * p1.y});
    }
}

// A quarter of an ellipse from angle a0, in the direction the angle grows (clockwise, y down).
void Arc(std::vector<Point>& line, double cx, double cy, double rx, double ry, double a0, double a1) {
    int n = Pieces(std::fabs(a1 - a0) * std::max(rx, ry));
    for (int i = 1; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        Append(line, {cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

}  // namespace

std::vector<double> DashPattern(const std::string& dash) {
    std::vector<double> pattern;
    const char* p = dash.c_str();
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p || v < 0) return {};
        pattern.push_back(v);
        p = end;
    }
    double total = 0;
    for (double v : pattern) total += v;
    // An all-zero pattern would keep SplitIntoDashes in its inner loop for ever, since no step
    // would move along the line.
    if (total <= 0) return {};
    if (pattern.size() % 2) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    return pattern;
}

// Walks the line with three running values: the pattern entry in use, how much of it is left, and
// whether it is a dash or a gap. On a line from (0, 0) to (30, 0), the pattern 14, 10 gives dashes
// from 0 to 14 and from 24 to 30, the second cut short by the line's end.
Polylines SplitIntoDashes(const std::vector<Point>& line, const std::vector<double>& pattern) {
    Polylines dashes;
    if (line.size() < 2 || pattern.empty()) return dashes;
    std::size_t index = 0;
    double left = pattern[0];
    bool on = true;
    std::vector<Point> dash{line[0]};
    auto finish = [&] {
        // A dash of zero length has a single point and is dropped.
        if (dash.size() >= 2) dashes.push_back(dash);
        dash.clear();
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
        Point a = line[i - 1], b = line[i];
        double length = Distance(a, b), at = 0;
        if (length <= 0) continue;
        while (length - at > left) {
            at += left;
            Point p{a.x + (b.x - a.x) * at / length, a.y + (b.y - a.y) * at / length};
            if (on) {
                Append(dash, p);
                finish();
            }
            on = !on;
            index = (index + 1) % pattern.size();
            left = pattern[index];
            if (on) dash = {p};
        }
        // What is left of the entry carries into the next segment, so a dash bends round a corner,
        // with the corner as one of its points.
        left -= length - at;
        if (on) Append(dash, b);
    }
    if (on) finish();
    return dashes;
}

std::vector<Point> EllipseOutline(double cx, double cy, double rx, double ry) {
    std::vector<Point> line{{cx + rx, cy}};
    Arc(line, cx, cy, rx, ry, 0, 2 * std::numbers::pi);
    // The last computed point can miss the start by rounding; copying the start closes the outline
    // exactly.
    line.back() = line.front();
    return line;
}

std::vector<Point> RectOutline(double x, double y, double w, double h, double r) {
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    const double q = std::numbers::pi / 2;
    // Starts after the top left corner and runs along the top, right, bottom and left sides. With
    // r 0 the corner arcs are skipped, and Append drops the final point because the line is back
    // at its start.
    std::vector<Point> line{{x + r, y}};
    Append(line, {x + w - r, y});
    if (r > 0) Arc(line, x + w - r, y + r, r, r, -q, 0);
    Append(line, {x + w, y + h - r});
    if (r > 0) Arc(line, x + w - r, y + h - r, r, r, 0, q);
    Append(line, {x + r, y + h});
    if (r > 0) Arc(line, x + r, y + h - r, r, r, q, 2 * q);
    Append(line, {x, y + r});
    if (r > 0) Arc(line, x + r, y + r, r, r, 2 * q, 3 * q);
    Append(line, line.front());
    return line;
}

Polylines PathOutline(const std::string& d) {
    Polylines paths;
    std::vector<Point> line;
    Point at{0, 0}, start{0, 0};
    const char* p = d.c_str();
    char command = 0;
    auto skip = [&] {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    };
    auto number = [&] {
        skip();
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p) throw std::invalid_argument("path data: a number expected at \"" + std::string(p) + "\"");
        p = end;
        return v;
    };
    auto point = [&](bool relative) {
        double x = number(), y = number();
        return relative ? Point{at.x + x, at.y + y} : Point{x, y};
    };
    auto endSubpath = [&] {
        // A lone point, such as Z leaves behind, has no length to stroke.
        if (line.size() >= 2) paths.push_back(line);
        line.clear();
    };
    for (skip(); *p; skip()) {
        // Without a new letter the last command is used again, so "L 1 1 2 2" draws two lines.
        if (std::isalpha(static_cast<unsigned char>(*p)))
            command = *p++;
        else if (!command)
            throw std::invalid_argument("path data must start with a command");
        const bool relative = std::islower(static_cast<unsigned char>(command));
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                endSubpath();
                at = start = point(relative);
                line = {at};
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                at = point(relative);
                Append(line, at);
                break;
            case 'H':
                at.x = number() + (relative ? at.x : 0);
                Append(line, at);
                break;
            case 'V':
                at.y = number() + (relative ? at.y : 0);
                Append(line, at);
                break;
            case 'Q': {
                // Both points are read before at moves, so relative ones count from the segment's
                // start.
                Point c = point(relative), e = point(relative);
                Quad(line, at, c, e);
                at = e;
                break;
            }
            case 'C': {
                Point c0 = point(relative), c1 = point(relative), e = point(relative);
                Cubic(line, at, c0, c1, e);
                at = e;
                break;
            }
            case 'Z':
                if (!line.empty()) line.push_back(start);
                endSubpath();
                at = start;
                // A command after Z continues from the closed subpath's start without needing an
                // M; a bare number there is an error, as no command is left to repeat.
                line = {at};
                command = 0;
                break;
            default:
                throw std::invalid_argument(std::string("path data: the command ") + command +
                                            " cannot be dashed here");
        }
    }
    endSubpath();
    return paths;
}

}  // namespace assetgen
