/*
 * Builds one SVG document as text. The shape methods format their geometry and hand it to Shape,
 * which appends an element to body; the gradient methods append to defs and return a Paint that
 * refers to the new entry by id. Push and Pop write group tags into body around whatever is drawn
 * between them, and their calls must balance before Svg joins the two strings. Dashed strokes take
 * another path through Shape: the outline is cut into pieces and each is drawn as a solid
 * polyline.
 */
#include "core/Canvas.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/Dashes.h"

namespace assetgen {

std::string Num(double v) {
    // Without this, -0.0004 would print as "-0.000" and be trimmed to "-0".
    if (std::fabs(v) < 0.0005) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // Three decimals are printed, so the trimming of zeros stops at the point and whole numbers
    // keep theirs: 100 goes from "100.000" to "100." and then to "100".
    if (s.back() == '.') s.pop_back();
    return s;
}

Style Fill(Paint p) {
    Style s;
    s.fill = std::move(p);
    return s;
}

Style Stroke(Paint p, double width) {
    Style s;
    s.stroke = std::move(p);
    s.strokeWidth = width;
    return s;
}

Style FillStroke(Paint fill, Paint stroke, double width) {
    Style s;
    s.fill = std::move(fill);
    s.stroke = std::move(stroke);
    s.strokeWidth = width;
    return s;
}

std::string Translate(double x, double y) {
    return "translate(" + Num(x) + " " + Num(y) + ")";
}

std::string Rotate(double degrees, double cx, double cy) {
    return "rotate(" + Num(degrees) + " " + Num(cx) + " " + Num(cy) + ")";
}

std::string Scale(double sx, double sy) {
    return "scale(" + Num(sx) + " " + Num(sy) + ")";
}

Canvas::Canvas(int w, int h, double pixelsPerUnit) : width(w), height(h), ppu(pixelsPerUnit) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("canvas size must be positive");
}

Canvas& Canvas::Pivot(double x, double y) {
    pivotX = x;
    pivotY = y;
    return *this;
}

Canvas& Canvas::Supersample(int factor) {
    supersample = std::max(1, factor);
    return *this;
}

void Canvas::Shape(const std::string& element, const std::string& geometry, const Style& s,
                   const std::function<std::vector<std::vector<Point>>()>& outline) {
    // The dash matters only when a stroke is painted. The calls below pass styles with the dash
    // cleared, so the recursion goes one level deep.
    if (!s.dash.empty() && !s.stroke.IsNone() && s.strokeWidth > 0) {
        Style solid = s;
        solid.dash.clear();
        const std::vector<double> pattern = DashPattern(s.dash);
        if (pattern.empty()) return Shape(element, geometry, solid);
        if (!outline) throw std::logic_error("a dashed stroke is not drawn on <" + element + ">");
        // The fill first, then each dash on its own, as the stroke would be painted over it.
        if (!s.fill.IsNone()) {
            Style fill = solid;
            // A default Paint is "none", so this pass writes no stroke attributes; the stroke pass
            // below drops its fill the same way.
            fill.stroke = Paint();
            fill.strokeWidth = 0;
            Shape(element, geometry, fill);
        }
        Style stroke = solid;
        stroke.fill = Paint();
        for (const std::vector<Point>& line : outline())
            for (const std::vector<Point>& dash : SplitIntoDashes(line, pattern)) {
                std::string points;
                for (const Point& p : dash) points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
                Shape("polyline", "points=\"" + points + "\"", stroke);
            }
        return;
    }
    // The fill is written even when it is "none", because SVG fills a shape black when the
    // attribute is absent.
    std::string out = "<" + element + " " + geometry + " fill=\"" + s.fill.value + "\"";
    if (!s.fill.IsNone() && s.fill.alpha < 1) out += " fill-opacity=\"" + Num(s.fill.alpha) + "\"";
    if (s.evenOdd) out += " fill-rule=\"evenodd\"";
    if (!s.stroke.IsNone() && s.strokeWidth > 0) {
        out += " stroke=\"" + s.stroke.value + "\" stroke-width=\"" + Num(s.strokeWidth) + "\"";
        if (s.stroke.alpha < 1) out += " stroke-opacity=\"" + Num(s.stroke.alpha) + "\"";
        out += " stroke-linecap=\"" + s.lineCap + "\" stroke-linejoin=\"" + s.lineJoin + "\"";
        if (!s.dash.empty()) out += " stroke-dasharray=\"" + s.dash + "\"";
    }
    // An opacity of 1 or more is left out, since 1 is the SVG default, and a negative one is
    // written as 0.
    if (s.opacity < 1) out += " opacity=\"" + Num(std::max(0.0, s.opacity)) + "\"";
    out += "/>\n";
    body += out;
}

void Canvas::Rect(double x, double y, double w, double h, const Style& s) {
    // The lambda captures by reference, which holds because Shape calls it, if at all, before
    // returning. The other shapes rely on this too.
    Shape("rect", "x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\"", s,
          [&] { return Polylines{RectOutline(x, y, w, h, 0)}; });
}

void Canvas::RoundRect(double x, double y, double w, double h, double r, const Style& s) {
    // A radius over half the shorter side is cut down: 15 on a 100 by 20 rectangle becomes 10. The
    // element and the dashed outline get the same value.
    r = std::min({r, w / 2, h / 2});
    Shape("rect",
          "x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
              Num(r) + "\" ry=\"" + Num(r) + "\"",
          s, [&] { return Polylines{RectOutline(x, y, w, h, r)}; });
}

void Canvas::Circle(double cx, double cy, double r, const Style& s) {
    Shape("circle", "cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"", s,
          [&] { return Polylines{EllipseOutline(cx, cy, r, r)}; });
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Style& s) {
    Shape("ellipse", "cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"", s,
          [&] { return Polylines{EllipseOutline(cx, cy, rx, ry)}; });
}

void Canvas::Path(const std::string& d, const Style& s) {
    // The data is parsed only when a dashed stroke needs the outline, so an undashed path may use
    // commands that PathOutline rejects.
    Shape("path", "d=\"" + d + "\"", s, [&] { return PathOutline(d); });
}

namespace {
std::string PointList(const std::vector<Point>& pts) {
    std::string out;
    for (const Point& p : pts) {
        if (!out.empty()) out += ' ';
        out += Num(p.x) + "," + Num(p.y);
    }
    return out;
}
}  // namespace

void Canvas::Polygon(const std::vector<Point>& pts, const Style& s) {
    Shape("polygon", "points=\"" + PointList(pts) + "\"", s, [&] {
        std::vector<Point> closed = pts;
        // The polygon element closes itself, but the outline is an open polyline, so the first
        // point is repeated to give the last edge its dashes.
        if (!closed.empty()) closed.push_back(pts.front());
        return Polylines{closed};
    });
}

void Canvas::Polyline(const std::vector<Point>& pts, const Style& s) {
    Style open = s;
    // SVG would fill an open polyline as if its ends were joined, so any fill is dropped.
    open.fill = Paint();
    Shape("polyline", "points=\"" + PointList(pts) + "\"", open, [&] { return Polylines{pts}; });
}

void Canvas::Line(double x1, double y1, double x2, double y2, const Style& s) {
    Shape("line", "x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\"", s,
          [&] {
              return Polylines{{{x1, y1}, {x2, y2}}};
          });
}

std::string Canvas::StopsXml(const std::vector<Stop>& stops) const {
    std::string out;
    for (const Stop& st : stops) {
        out += "<stop offset=\"" + Num(st.offset) + "\" stop-color=\"" + st.colour.Css() + "\"";
        if (st.colour.a < 1) out += " stop-opacity=\"" + Num(st.colour.a) + "\"";
        out += "/>";
    }
    return out;
}

// Gradients go into <defs> ahead of the shapes: the rasteriser only resolves references to
// gradients it has already read.
Paint Canvas::Linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
    // Linear and Radial share the counter, so ids are unique within a canvas.
    std::string id = "g" + std::to_string(nextId++);
    defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Num(x1) + "\" y1=\"" +
            Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\">" + StopsXml(stops) + "</linearGradient>\n";
    return Paint::Url(id);
}

Paint Canvas::Radial(double cx, double cy, double r, const std::vector<Stop>& stops) {
    return Radial(cx, cy, r, cx, cy, stops);
}

Paint Canvas::Radial(double cx, double cy, double r, double fx, double fy, const std::vector<Stop>& stops) {
    std::string id = "g" + std::to_string(nextId++);
    defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Num(cx) + "\" cy=\"" +
            Num(cy) + "\" r=\"" + Num(r) + "\" fx=\"" + Num(fx) + "\" fy=\"" + Num(fy) + "\">" + StopsXml(stops) +
            "</radialGradient>\n";
    return Paint::Url(id);
}

Paint Canvas::Glow(double cx, double cy, double r, const Colour& c, double innerAlpha) {
    // The alpha falls quickly at first: an innerAlpha of 0.8 gives 0.8, 0.44, 0.144 and 0. The
    // last stop keeps the colour and only loses its alpha, so the edge does not tint towards
    // another colour.
    return Radial(cx, cy, r,
                  {{0, c.WithAlpha(innerAlpha)},
                   {0.35, c.WithAlpha(innerAlpha * 0.55)},
                   {0.7, c.WithAlpha(innerAlpha * 0.18)},
                   {1, c.WithAlpha(0)}});
}

void Canvas::Push(const std::string& transform, double opacity) {
    body += "<g";
    if (!transform.empty()) body += " transform=\"" + transform + "\"";
    if (opacity < 1) body += " opacity=\"" + Num(std::max(0.0, opacity)) + "\"";
    body += ">\n";
    // Counts open groups, so that Pop can refuse a surplus call and Svg an unclosed group, either
    // of which would make malformed XML.
    ++depth;
}

void Canvas::Pop() {
    if (depth == 0) throw std::logic_error("Canvas::Pop without Push");
    body += "</g>\n";
    --depth;
}

std::string Canvas::Svg() const {
    if (depth != 0) throw std::logic_error("Canvas has an open group");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\">\n<defs>\n" + defs + "</defs>\n" + body + "</svg>\n";
}

}  // namespace assetgen
