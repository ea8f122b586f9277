#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Colour.h"

namespace assetgen {

struct Point {
    double x = 0, y = 0;
};

// A colour or a gradient reference, as a fill or stroke takes it.
struct Paint {
    std::string value = "none";
    double alpha = 1;

    Paint() = default;
    Paint(const Colour& c) : value(c.Css()), alpha(c.a) {}  // NOLINT: colours are paints
    static Paint Url(const std::string& id) {
        Paint p;
        p.value = "url(#" + id + ")";
        return p;
    }
    bool IsNone() const { return value == "none"; }
};

struct Stop {
    double offset;
    Colour colour;
};

// How a shape is filled and stroked. Build with Fill()/Stroke() and chain the modifiers.
struct Style {
    Paint fill, stroke;
    double strokeWidth = 0;
    double opacity = 1;
    std::string lineCap = "round", lineJoin = "round";
    bool evenOdd = false;
    std::string dash;

    Style& Opacity(double o) {
        opacity *= o;
        return *this;
    }
    Style& Cap(std::string c) {
        lineCap = std::move(c);
        return *this;
    }
    Style& Join(std::string j) {
        lineJoin = std::move(j);
        return *this;
    }
    Style& EvenOdd() {
        evenOdd = true;
        return *this;
    }
    Style& Dash(std::string d) {
        dash = std::move(d);
        return *this;
    }
    Style& WithStroke(Paint p, double width) {
        stroke = std::move(p);
        strokeWidth = width;
        return *this;
    }
};

Style Fill(Paint p);
Style Stroke(Paint p, double width);
Style FillStroke(Paint fill, Paint stroke, double width);

// Transform snippets for Canvas::Push; several may be joined with spaces.
std::string Translate(double x, double y);
std::string Rotate(double degrees, double cx = 0, double cy = 0);
std::string Scale(double sx, double sy);
inline std::string Scale(double s) {
    return Scale(s, s);
}

// Formats a coordinate compactly ("12.5", "-3", "0.25").
std::string Num(double v);

// One picture drawn as an SVG document. Coordinates are pixels of the output frame, y down.
// ppu is pixels per world unit for board art and 1 for interface art; the pivot is the
// frame's anchor in 0..1.
class Canvas {
public:
    Canvas(int width, int height, double ppu = 1.0);

    int Width() const { return width; }
    int Height() const { return height; }
    double Ppu() const { return ppu; }
    double PivotX() const { return pivotX; }
    double PivotY() const { return pivotY; }
    Canvas& Pivot(double x, double y);
    // Rendered at this many times the size and filtered down; 2 keeps thin details smooth.
    int Supersample() const { return supersample; }
    Canvas& Supersample(int factor);

    void Rect(double x, double y, double w, double h, const Style& s);
    void RoundRect(double x, double y, double w, double h, double r, const Style& s);
    void Circle(double cx, double cy, double r, const Style& s);
    void Ellipse(double cx, double cy, double rx, double ry, const Style& s);
    void Path(const std::string& d, const Style& s);
    void Polygon(const std::vector<Point>& pts, const Style& s);
    void Polyline(const std::vector<Point>& pts, const Style& s);
    void Line(double x1, double y1, double x2, double y2, const Style& s);

    // Gradients in the coordinates of the shapes that use them (current transform applies).
    Paint Linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
    Paint Radial(double cx, double cy, double r, const std::vector<Stop>& stops);
    Paint Radial(double cx, double cy, double r, double fx, double fy, const std::vector<Stop>& stops);
    // A soft round glow: colour at the centre fading to nothing at radius r.
    Paint Glow(double cx, double cy, double r, const Colour& c, double innerAlpha = 1.0);

    // Opens a group with a transform and opacity for everything drawn until Pop().
    void Push(const std::string& transform, double opacity = 1.0);
    void Pop();

    std::string Svg() const;

private:
    // outline: the shape's outline as open polylines, for cutting a dashed stroke into dashes.
    void Shape(const std::string& element, const std::string& geometry, const Style& s,
               const std::function<std::vector<std::vector<Point>>()>& outline = {});
    std::string StopsXml(const std::vector<Stop>& stops) const;

    int width, height;
    double ppu;
    double pivotX = 0.5, pivotY = 0.5;
    int supersample = 1;
    int depth = 0;
    int nextId = 0;
    std::string defs, body;
};

}  // namespace assetgen
