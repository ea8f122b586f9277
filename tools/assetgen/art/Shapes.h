#pragma once

#include <string>
#include <vector>

#include "core/Canvas.h"

namespace assetgen::shapes {

// A glossy rounded plate: dark rim, body shaded from light (top) to dark (bottom), a soft
// highlight on the upper half and a thin inner light line. The usual button look.
// The text of a card rank as the cards print it: 6..10, J, Q, K, A.
std::string RankText(int rank);

void GlossyPlate(Canvas& c, double x, double y, double w, double h, double r, const Colour& body, const Colour& rim,
                 double rimWidth);
// The same as a circle.
void GlossyDisc(Canvas& c, double cx, double cy, double r, const Colour& body, const Colour& rim, double rimWidth);

// A four-pointed twinkle.
void Sparkle(Canvas& c, double cx, double cy, double size, const Colour& colour, double opacity = 1.0);
// A star with `points` points; inner is the inner radius as a fraction of the outer.
std::vector<Point> StarPoints(double cx, double cy, double r, int points, double inner, double rotationDeg = -90);

// Two arrows chasing each other round a circle (exchange / redraw icon).
void CircularArrows(Canvas& c, double cx, double cy, double r, double width, const Paint& ink, const Paint& rim,
                    double rimWidth);
// A bold check mark inside a box of the given size centred on (cx, cy).
void CheckMark(Canvas& c, double cx, double cy, double size, const Paint& ink, const Paint& rim, double rimWidth);
// A rounded play triangle pointing right.
void PlayTriangle(Canvas& c, double cx, double cy, double size, const Paint& ink, const Paint& rim, double rimWidth);

// A jagged lightning bolt from a to b, made of `segments` pieces displaced by up to `jag`
// (fraction of the length) using the seed; returns the points.
std::vector<Point> BoltPoints(Point a, Point b, int segments, double jag, uint64_t seed);

}  // namespace assetgen::shapes

namespace assetgen::shapes {

// Clips a convex or concave polygon to an axis-aligned rectangle (Sutherland-Hodgman); the
// rasteriser has no clip paths.
std::vector<Point> ClipToRect(const std::vector<Point>& poly, double x0, double y0, double x1, double y1);

}  // namespace assetgen::shapes
