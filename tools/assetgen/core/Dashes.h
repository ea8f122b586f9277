#pragma once

#include <string>
#include <vector>

#include "core/Canvas.h"

namespace assetgen {

// Dashed strokes are cut into their dashes here, and each dash is drawn as an open polyline:
// the rasteriser's own dashing strokes the last dash of a shape from points it never prepared,
// which gives pixels that change from run to run.
using Polylines = std::vector<std::vector<Point>>;

// The lengths of a dash pattern ("14 10", "6,6"); an odd list repeats itself. Empty for no
// dashing at all (nothing, a negative length, or a pattern of zero length), which strokes solid.
std::vector<double> DashPattern(const std::string& dash);
// The dashes of a line, the pattern starting anew at its first point.
Polylines SplitIntoDashes(const std::vector<Point>& line, const std::vector<double>& pattern);

// Outlines as the rasteriser traces them (the same start and direction), flattened into short
// straight pieces; a closed outline ends on its first point.
std::vector<Point> EllipseOutline(double cx, double cy, double rx, double ry);
std::vector<Point> RectOutline(double x, double y, double w, double h, double r);
// Each subpath of SVG path data (M, L, H, V, Q, C, Z and their relative forms); throws
// std::invalid_argument for anything else.
Polylines PathOutline(const std::string& d);

}  // namespace assetgen
