// The board backgrounds of the three map skins (world art, 200 px per world unit): ground,
// the road along the enemies' path, the portal pad, the gate, and scenery that keeps clear of
// the road and the tile cells.

#include <algorithm>
#include <cmath>
#include <functional>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

// Converts every length in BoardInfo to pixels. It ties the world extent to the canvas size below:
// 8 units x 200 = 1600 px wide and 6.1 x 200 = 1220 px high, so these constants have to change
// together.
constexpr double kPpu = 200;
// World x -4..4 and y -3.05..3.05: wide screens see the middle 4.5 units, 4:3 screens nearly all.
constexpr int kWidth = 1600, kHeight = 1220;

// World y grows upwards and pixel y downwards, hence the subtraction from the top edge at 1220 / 2
// / 200 = 3.05. World (-4, 3.05) becomes pixel (0, 0) and world (0, 0) becomes (800, 610).
// Dividing by 2.0 keeps the arithmetic in floating point.
Point ToPx(const Point& w) {
    return {(w.x + 4.0) * kPpu, (kHeight / 2.0 / kPpu - w.y) * kPpu};
}

// A new kind needs both a case in DrawDecor, without which it takes up space but draws nothing,
// and an entry in at least one skin's lists, without which Scatter cannot pick it.
enum class Decor {
    Tree,
    Bush,
    Rock,
    Flowers,
    Tuft,
    Palm,
    Shell,
    Starfish,
    Parasol,
    DeadTree,
    Grave,
    Pumpkin,
    Mushroom,
    Candle
};

// Skin() fills this by position, so reordering or inserting a field silently moves colours to the
// wrong place unless the three tables change as well.
struct MapSkin {
    Colour ground, groundLight, groundDark, tuft;
    Colour roadEdge, road, cobbleLight, cobbleDark, bed;
    // Chooses between the two surfaces in Road(): planks with square landings at the turns, or
    // three lanes of cobbles.
    bool boardwalk = false;
    // Scatter picks an entry uniformly, so repeating a kind is how it gets more weight: {Tree,
    // Tree, Bush} makes two tries in three a tree. None of the lists may be empty, because the
    // pick indexes into them.
    std::vector<Decor> big, medium, small;
};

// The tables are built once and live until the program ends, so callers can hold on to the
// reference.
const MapSkin& Skin(int index) {
    static const MapSkin skins[] = {
        {Colour::Hex("#67b845"),
         Colour::Hex("#86d25e"),
         Colour::Hex("#4e9a36"),
         Colour::Hex("#3e852b"),
         Colour::Hex("#6f6557"),
         Colour::Hex("#b3a58c"),
         Colour::Hex("#d2c6ac"),
         Colour::Hex("#978a74"),
         Colour::Hex("#4a8a30"),
         false,
         {Decor::Tree, Decor::Tree, Decor::Bush},
         {Decor::Bush, Decor::Rock, Decor::Rock},
         {Decor::Flowers, Decor::Flowers, Decor::Tuft, Decor::Rock}},
        {Colour::Hex("#efcf92"),
         Colour::Hex("#f8e2b2"),
         Colour::Hex("#dcb678"),
         Colour::Hex("#9aa84a"),
         Colour::Hex("#7a5230"),
         Colour::Hex("#b98250"),
         Colour::Hex("#d39c64"),
         Colour::Hex("#8f5e34"),
         Colour::Hex("#d8b06c"),
         true,
         {Decor::Palm, Decor::Palm, Decor::Parasol},
         {Decor::Parasol, Decor::Rock, Decor::Starfish},
         {Decor::Shell, Decor::Starfish, Decor::Tuft, Decor::Shell}},
        {Colour::Hex("#2f3d52"),
         Colour::Hex("#3c4d66"),
         Colour::Hex("#253245"),
         Colour::Hex("#1c2636"),
         Colour::Hex("#2a2632"),
         Colour::Hex("#55505e"),
         Colour::Hex("#6c6677"),
         Colour::Hex("#403b48"),
         Colour::Hex("#263244"),
         false,
         {Decor::DeadTree, Decor::DeadTree, Decor::Grave},
         {Decor::Grave, Decor::Pumpkin, Decor::Pumpkin},
         {Decor::Mushroom, Decor::Candle, Decor::Tuft, Decor::Mushroom}},
    };
    // An index out of range gets the nearest skin rather than reading past the table.
    return skins[std::clamp(index, 0, 2)];
}

// Projects p onto the line through a and b and clamps the position t to the segment, so points
// beyond an end measure to that end. For a = (0, 0) and b = (10, 0), p = (5, 3) gives t = 0.5 and
// distance 3, while p = (13, 4) gives t = 1 and distance 5.
double SegmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Two equal waypoints give a segment of length zero; t = 0 then measures to a instead of
    // dividing by zero.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Where scenery may go, in board pixels.
class FreeSpace {
public:
    // Converts the board to pixels once, so everything that uses this class works in canvas
    // coordinates. Tiles are given by their centre and kept as edges, which is what the overlap
    // test and the beds need.
    FreeSpace(const BoardInfo& board) {
        for (const Point& w : board.waypoints) road.push_back(ToPx(w));
        roadHalf = board.pathWidth * kPpu / 2;
        double half = board.tileSize * kPpu / 2;
        for (const Point& t : board.tiles) {
            Point p = ToPx(t);
            tiles.push_back({p.x - half, p.y - half, p.x + half, p.y + half});
        }
        portal = ToPx(board.portal);
        goal = ToPx(board.goal);
    }

    // Measures from the road's edge, not its centre line, so the result is negative on the road
    // itself. With fewer than two waypoints there is no segment and the result stays huge, which
    // means nothing counts as near the road.
    double RoadDistance(Point p) const {
        double best = 1e9;
        for (size_t i = 0; i + 1 < road.size(); ++i) best = std::min(best, SegmentDistance(p, road[i], road[i + 1]));
        return best - roadHalf;
    }

    // Tests a circle of radius r against each obstacle with its own margin; a piece with r = 40
    // needs its centre 48 px from the road's edge. It does not test the canvas edges, so scenery
    // may be cut off there, and it reserves nothing: the caller has to follow with Take.
    bool Fits(Point p, double r) const {
        if (RoadDistance(p) < r + 8) return false;
        // Treats the circle as its bounding square, grown by 6 px. This is slightly stricter than
        // needed at a tile's corners but needs no corner distance.
        for (const auto& t : tiles)
            if (p.x + r + 6 > t[0] && p.x - r - 6 < t[2] && p.y + r + 6 > t[1] && p.y - r - 6 < t[3]) return false;
        // 70 px is the half width of the glow that Portal() draws, so scenery stays outside the
        // light.
        if (std::hypot(p.x - portal.x, p.y - portal.y) < r + 70) return false;
        // There is no limit on the right because the gate stands at the board's right edge:
        // everything from 130 px left of the goal outwards is closed within that height.
        if (p.x + r > goal.x - 130 && std::fabs(p.y - goal.y) < r + 130) return false;
        for (const auto& o : taken)
            if (std::hypot(p.x - o.x, p.y - o.y) < r + o.r) return false;
        return true;
    }

    // Adds the circle without testing it, so areas can also be closed by force, as DrawMap does
    // for the sea. Later calls to Fits see it at once.
    void Take(Point p, double r) { taken.push_back({p.x, p.y, r}); }

    std::vector<Point> road;
    double roadHalf;
    // Each entry is left, top, right, bottom, in that order; Fits and Beds index it by number.
    std::vector<std::array<double, 4>> tiles;
    Point portal, goal;

private:
    struct Circle {
        double x, y, r;
    };
    std::vector<Circle> taken;
};

void Ground(Canvas& c, const MapSkin& s, Prng& rng) {
    c.Rect(0, 0, kWidth, kHeight,
           Fill(c.Radial(800, 450, 1000, {{0, s.ground.Shade(0.06)}, {0.7, s.ground}, {1, s.groundDark}})));
    // Soft patches break up the flat gradient. Their centres may lie up to 40 px outside the
    // canvas, so that the mottling runs off the edges instead of thinning out towards them.
    for (int i = 0; i < 160; ++i) {
        double x = rng.Range(-40, kWidth + 40), y = rng.Range(-40, kHeight + 40);
        double rx = rng.Range(30, 120), ry = rx * rng.Range(0.4, 0.7);
        const Colour& col = rng.Chance(0.5) ? s.groundLight : s.groundDark;
        c.Ellipse(x, y, rx, ry, Fill(c.Glow(x, y, rx, col, rng.Range(0.25, 0.45))));
    }
}

// Darker plots under each row of tiles, so the tiles sit in beds rather than float.
void Beds(Canvas& c, const MapSkin& s, const FreeSpace& space) {
    // A copy, because the sort must not disturb the caller's list. Ordering by top edge and then
    // left edge puts neighbours of one row next to each other, which the grouping below relies on.
    std::vector<std::array<double, 4>> tiles = space.tiles;
    std::sort(tiles.begin(), tiles.end(),
              [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; });
    size_t i = 0;
    while (i < tiles.size()) {
        // Extends the run while the next tile has the same top edge, to within 1 px, and starts
        // less than 20 px after the previous one ends. If a tile ends at x = 180, one starting at
        // 190 shares its bed, while one starting at 300 begins a new bed.
        size_t j = i;
        while (j + 1 < tiles.size() && std::fabs(tiles[j + 1][1] - tiles[i][1]) < 1 &&
               tiles[j + 1][0] - tiles[j][2] < 20)
            ++j;
        // The height comes from the first tile only, which is enough because the tiles of a run
        // share a row and a size. The bed shows 7 px around them.
        double x0 = tiles[i][0] - 7, y0 = tiles[i][1] - 7, x1 = tiles[j][2] + 7, y1 = tiles[i][3] + 7;
        c.RoundRect(x0 - 3, y0 + 1, x1 - x0 + 6, y1 - y0 + 6, 14, Fill(Colour{0, 0, 0, 0.12}));
        c.RoundRect(x0, y0, x1 - x0, y1 - y0, 12, Fill(s.bed.WithAlpha(0.75)));
        c.RoundRect(x0, y0, x1 - x0, y1 - y0, 12, Stroke(s.groundLight.WithAlpha(0.35), 2));
        i = j + 1;
    }
}

// The road has to be one continuous path: line joins are drawn only within a path, so separate
// segments would leave notches at the outside of each bend.
std::string RoadPath(const std::vector<Point>& road) {
    PathBuilder p;
    for (size_t i = 0; i < road.size(); ++i) {
        if (i == 0)
            p.MoveTo(road[i].x, road[i].y);
        else
            p.LineTo(road[i].x, road[i].y);
    }
    return p.Str();
}

// Points along the road every `step` pixels with the unit direction there.
void WalkRoad(const std::vector<Point>& road, double step, const std::function<void(Point, Point)>& visit) {
    // The distance into the next segment at which the next point falls, so spacing stays even
    // across bends. With step 13 and a segment of 30 the points fall at 0, 13 and 26; t ends at
    // 39, carry is 9, and 4 + 9 makes 13 again.
    double carry = 0;
    for (size_t i = 0; i + 1 < road.size(); ++i) {
        Point a = road[i], b = road[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        // Repeated waypoints have no direction and would divide by zero. Skipping them leaves
        // carry as it was.
        if (len < 1e-6) continue;
        Point dir{(b.x - a.x) / len, (b.y - a.y) / len};
        double t = carry;
        // The end of a segment is left to the next one, so a point that falls exactly on a bend is
        // visited once, with the new direction. The very end of the road is not visited.
        while (t < len) {
            visit({a.x + dir.x * t, a.y + dir.y * t}, dir);
            t += step;
        }
        // Also right when the segment is shorter than carry: nothing is visited and the remaining
        // distance passes on.
        carry = t - len;
    }
}

// Paints from widest to narrowest, each stroke covering the middle of the one before. What remains
// visible on each side is 4 px of edge and two faint shadow bands reaching 8 and 13 px out.
void Road(Canvas& c, const MapSkin& s, const FreeSpace& space, Prng& rng) {
    const double w = space.roadHalf * 2;
    std::string d = RoadPath(space.road);
    // A boardwalk turns with square landings; a cobbled road bends round.
    const std::string join = s.boardwalk ? "miter" : "round";
    c.Path(d, Stroke(Colour{0, 0, 0, 0.12}, w + 26).Cap("butt").Join(join));
    c.Path(d, Stroke(Colour{0, 0, 0, 0.15}, w + 16).Cap("butt").Join(join));
    c.Path(d, Stroke(s.roadEdge, w + 8).Cap("butt").Join(join));
    c.Path(d, Stroke(s.road, w).Cap("butt").Join(join));
    if (s.boardwalk) {
        std::vector<Point> corners;
        for (size_t i = 1; i + 1 < space.road.size(); ++i) {
            Point a = space.road[i - 1], b = space.road[i], e = space.road[i + 1];
            // The cross product of the incoming and outgoing legs is zero when they run straight
            // on, so waypoints in the middle of a straight get no landing. Legs (10, 0) and (0,
            // 10) give 100, a turn; (10, 0) and (10, 0) give 0.
            double cross = (b.x - a.x) * (e.y - b.y) - (b.y - a.y) * (e.x - b.x);
            if (std::fabs(cross) > 1e-3) corners.push_back(b);
        }
        // Tests a plank's centre against a square 1 px larger than the landing. A plank just
        // outside may still reach in by half its width, which is hidden because the landings are
        // drawn afterwards.
        auto nearCorner = [&](Point p) {
            for (const Point& k : corners)
                if (std::fabs(p.x - k.x) < space.roadHalf + 4 && std::fabs(p.y - k.y) < space.roadHalf + 4) return true;
            return false;
        };
        auto plankColour = [&] {
            return s.road.Mix(rng.Chance(0.5) ? s.cobbleLight : s.cobbleDark, rng.Range(0.1, 0.45));
        };
        // Planks across the direction of travel, with dark gaps and nail dots.
        WalkRoad(space.road, 13, [&](Point p, Point dir) {
            if (nearCorner(p)) return;
            // The travel direction turned by a quarter, so offsets along n go across the road and
            // offsets along dir go along it.
            Point n{-dir.y, dir.x};
            double half = space.roadHalf - 1;
            Colour plank = plankColour();
            // Each plank is 11 px along the road (5.5 either way) and the walk steps 13, which
            // leaves the 2 px gap where the darker road colour and outlines show.
            std::vector<Point> quad = {{p.x + n.x * half - dir.x * 5.5, p.y + n.y * half - dir.y * 5.5},
                                       {p.x + n.x * half + dir.x * 5.5, p.y + n.y * half + dir.y * 5.5},
                                       {p.x - n.x * half + dir.x * 5.5, p.y - n.y * half + dir.y * 5.5},
                                       {p.x - n.x * half - dir.x * 5.5, p.y - n.y * half - dir.y * 5.5}};
            c.Polygon(quad, FillStroke(plank, s.roadEdge.WithAlpha(0.7), 1.2));
            for (double k : {-0.7, 0.7}) c.Circle(p.x + n.x * half * k, p.y + n.y * half * k, 1.1, Fill(s.roadEdge));
        });
        // Each landing is a square of planks laid one way.
        for (const Point& k : corners) {
            // The landing reaches 3 px beyond the road on each side, and its five planks divide
            // that width exactly, so they fill the frame drawn last.
            double half = space.roadHalf + 3, plank = (2 * half) / 5;
            for (int i = 0; i < 5; ++i)
                c.Rect(k.x - half + i * plank, k.y - half, plank, 2 * half,
                       FillStroke(plankColour(), s.roadEdge.WithAlpha(0.7), 1.2));
            c.Rect(k.x - half, k.y - half, 2 * half, 2 * half, Stroke(s.roadEdge, 2));
        }
    } else {
        WalkRoad(space.road, 12, [&](Point p, Point dir) {
            Point n{-dir.y, dir.x};
            for (int lane = -1; lane <= 1; ++lane) {
                // The outer lanes sit at 62% of the half width, and the jitter of 2 px keeps the
                // rows from looking ruled.
                double off = lane * space.roadHalf * 0.62 + rng.Range(-2, 2);
                // The middle lane is shifted by 6, half the step of 12, so its stones sit beside
                // the gaps of the outer lanes as in brickwork.
                double along = rng.Range(-2, 2) + (lane == 0 ? 6 : 0);
                Point q{p.x + n.x * off + dir.x * along, p.y + n.y * off + dir.y * along};
                double rw = rng.Range(4.2, 5.6), rh = rng.Range(3.4, 4.6);
                Colour stone = s.road.Mix(rng.Chance(0.55) ? s.cobbleLight : s.cobbleDark, rng.Range(0.3, 0.8));
                // Rotate takes degrees while atan2 returns radians. The stone is drawn upright and
                // turned about its own centre to follow the road.
                double angle = std::atan2(dir.y, dir.x) * 180 / M_PI + rng.Range(-12, 12);
                c.Push(Rotate(angle, q.x, q.y));
                c.RoundRect(q.x - rw, q.y - rh, rw * 2, rh * 2, 2.5, FillStroke(stone, s.roadEdge.WithAlpha(0.45), 1));
                c.Line(q.x - rw + 1.5, q.y - rh + 1.2, q.x + rw - 2, q.y - rh + 1.2, Stroke(Colour{1, 1, 1, 0.18}, 1));
                c.Pop();
            }
        });
    }
    // Edge kerb stones.
    WalkRoad(space.road, 9, [&](Point p, Point dir) {
        Point n{-dir.y, dir.x};
        for (int side : {-1, 1}) {
            // The stone's centre lies 2.5 px outside its own leg, which passes the 1.5 px test
            // below. An offset under 1.5 would make that test drop the whole kerb.
            double off = side * (space.roadHalf + 2.5);
            Point q{p.x + n.x * off, p.y + n.y * off};
            // Inside a bend the other leg of the road covers this spot.
            if (space.RoadDistance(q) < 1.5) continue;
            c.Circle(q.x, q.y, rng.Range(2.6, 3.6), Fill(s.roadEdge.Shade(rng.Range(-0.15, 0.2))));
        }
    });
}

// Built up from the ground: shadow, stone ring, spokes, lit pool, swirl, then the glow over it
// all. The upper layers sit 3 px higher than the base, which leaves the base showing as the ring's
// front edge and gives it thickness.
void Portal(Canvas& c, Point p, int skin) {
    Colour glow = skin == 2 ? Colour::Hex("#7dff8a") : Colour::Hex("#b56bff");
    c.Ellipse(p.x, p.y + 6, 64, 44, Fill(Colour{0, 0, 0, 0.25}));
    c.Ellipse(p.x, p.y, 62, 42, FillStroke(Colour::Hex("#8b8796"), Colour::Hex("#4a4654"), 3));
    c.Ellipse(p.x, p.y - 3, 54, 35, Fill(Colour::Hex("#a6a2b2")));
    for (int i = 0; i < 10; ++i) {
        double a = i * 36 * M_PI / 180;
        c.Line(p.x + 46 * std::cos(a), p.y - 3 + 30 * std::sin(a), p.x + 54 * std::cos(a), p.y - 3 + 35 * std::sin(a),
               Stroke(Colour::Hex("#6d6978"), 2));
    }
    c.Ellipse(p.x, p.y - 3, 42, 27,
              Fill(c.Radial(p.x, p.y - 3, 44, {{0, glow.Shade(0.6)}, {0.5, glow}, {1, glow.Shade(-0.5)}})));
    // Three spiral arms start 120 degrees apart. Each takes 12 steps of 24 degrees and 3.2 px,
    // ending at radius 38.4, inside the pool's 42. The factor 0.64 flattens them like the pool,
    // whose height to width is 27 to 42.
    for (int k = 0; k < 3; ++k) {
        PathBuilder sw;
        sw.MoveTo(p.x, p.y - 3);
        for (int j = 1; j <= 12; ++j) {
            double a = (k * 120 + j * 24) * M_PI / 180, r = j * 3.2;
            sw.LineTo(p.x + r * std::cos(a), p.y - 3 + r * 0.64 * std::sin(a));
        }
        c.Path(sw.Str(), Stroke(Colour{1, 1, 1, 0.55}, 2.2));
    }
    c.Ellipse(p.x, p.y - 3, 42, 27, Stroke(glow.Shade(0.5), 2));
    c.Ellipse(p.x, p.y - 3, 70, 48, Fill(c.Glow(p.x, p.y - 3, 70, glow, 0.35)));
}

// The gate the enemies walk into, at the right edge; its doorway faces the road.
void Gate(Canvas& c, Point g, int skin) {
    Colour wall = skin == 1 ? Colour::Hex("#e3c08a") : skin == 2 ? Colour::Hex("#5e5a6e") : Colour::Hex("#b9b2a6");
    Colour wallDark = wall.Shade(-0.3), roof = skin == 1   ? Colour::Hex("#2aa6b5")
                                               : skin == 2 ? Colour::Hex("#3a2a4a")
                                                           : Colour::Hex("#c4473a");
    const Colour ink = palette::kOutline;
    // The gate is 100 px wide, mostly left of the goal. With shadows it starts 84 px left of it,
    // and it reaches from 122 px above to 100 px below, which the 130 px in FreeSpace::Fits has to
    // keep covering if the gate grows.
    double x0 = g.x - 78, x1 = g.x + 22;
    // Towers either side of the doorway.
    for (double ty : {g.y - 78, g.y + 52}) {
        c.Rect(x0 - 6, ty + 8, x1 - x0 + 12, 40, Fill(Colour{0, 0, 0, 0.2}));
        c.Rect(x0, ty, x1 - x0, 44,
               FillStroke(c.Linear(x0, 0, x1, 0, {{0, wall.Shade(0.15)}, {1, wallDark}}), ink, 2.5));
        // The merlons reach 2 px into the tower so that no gap shows at its top edge.
        for (int i = 0; i < 4; ++i) c.Rect(x0 + 4 + i * 25, ty - 12, 16, 14, FillStroke(wall, ink, 2));
        c.Line(x0, ty + 22, x1, ty + 22, Stroke(wallDark.WithAlpha(0.6), 1.5));
        c.Path(PathBuilder().MoveTo(x0 + 14, ty - 12).LineTo(x0 + 30, ty - 44).LineTo(x0 + 46, ty - 12).Close().Str(),
               FillStroke(roof, ink, 2));
    }
    // Wall and arch between them.
    c.Rect(x0 + 8, g.y - 36, x1 - x0 - 8, 90,
           FillStroke(c.Linear(x0, 0, x1, 0, {{0, wall.Shade(0.1)}, {1, wallDark}}), ink, 2.5));
    for (int row = 0; row < 4; ++row)
        c.Line(x0 + 8, g.y - 36 + row * 22, x1, g.y - 36 + row * 22, Stroke(wallDark.WithAlpha(0.5), 1.2));
    PathBuilder arch;
    arch.MoveTo(x0 + 8, g.y + 30).LineTo(x0 + 8, g.y - 8).Arc(x0 + 8, g.y + 10, 18, -90, 90).LineTo(x0 + 8, g.y + 30);
    c.Path(PathBuilder()
               .MoveTo(x0 - 2, g.y - 24)
               .QuadTo(x0 + 40, g.y - 24, x0 + 40, g.y + 11)
               .QuadTo(x0 + 40, g.y + 46, x0 - 2, g.y + 46)
               .Close()
               .Str(),
           FillStroke(Colour::Hex("#2a1e1a"), ink, 3));
    for (int i = 0; i < 4; ++i)
        c.Line(x0 + 4 + i * 9, g.y - 20, x0 + 4 + i * 9, g.y + 42, Stroke(Colour::Hex("#6b6258"), 2.5));
    c.Line(x0, g.y + 2, x0 + 38, g.y + 2, Stroke(Colour::Hex("#6b6258"), 2.5));
    // Banner.
    Colour banner = skin == 2 ? Colour::Hex("#ff8a1f") : Colour::Hex("#2f5fb8");
    // The bottom middle point is 8 px higher than the corners, which cuts the swallowtail. The
    // spade is centred on the same x, x0 + 68, halfway between 56 and 80.
    c.Path(PathBuilder()
               .MoveTo(x0 + 56, g.y - 30)
               .LineTo(x0 + 80, g.y - 30)
               .LineTo(x0 + 80, g.y + 8)
               .LineTo(x0 + 68, g.y)
               .LineTo(x0 + 56, g.y + 8)
               .Close()
               .Str(),
           FillStroke(banner, ink, 2));
    Glyphs::DrawSuit(c, Suit::Spade, x0 + 68, g.y - 16, 16, palette::kGold);
}

void DrawTree(Canvas& c, Point p, double r, Prng& rng) {
    Colour leaf = Colour::Hex("#3f9a3a").Mix(Colour::Hex("#5cb84a"), rng.Unit());
    c.Ellipse(p.x + r * 0.15, p.y + r * 0.85, r * 0.85, r * 0.28, Fill(Colour{0, 0, 0, 0.22}));
    c.Rect(p.x - r * 0.13, p.y + r * 0.1, r * 0.26, r * 0.75, FillStroke(Colour::Hex("#7a4e2a"), palette::kOutline, 2));
    const Point blobs[] = {{-0.45, 0.05}, {0.45, 0.05}, {0, -0.35}, {-0.2, 0.15}, {0.25, 0.2}};
    for (const Point& b : blobs)
        c.Circle(p.x + b.x * r, p.y + b.y * r, r * 0.52, FillStroke(leaf, palette::kOutline, 2));
    // A second pass without outline, slightly smaller, paints over the lines where the blobs
    // overlap. Only the outline round the whole crown survives; drawing each blob complete in one
    // pass would leave the inner lines visible.
    for (const Point& b : blobs) c.Circle(p.x + b.x * r, p.y + b.y * r, r * 0.5, Fill(leaf));
    c.Circle(p.x - r * 0.25, p.y - r * 0.4, r * 0.28, Fill(leaf.Shade(0.3)));
    c.Circle(p.x - r * 0.5, p.y - r * 0.05, r * 0.16, Fill(leaf.Shade(0.25)));
    for (int i = 0; i < 3; ++i)
        c.Circle(p.x + rng.Range(-0.5, 0.5) * r, p.y + rng.Range(-0.4, 0.3) * r, r * 0.06,
                 Fill(Colour::Hex("#e8483a")));
}

void DrawBush(Canvas& c, Point p, double r, const MapSkin& s) {
    // Mixing in the skin's dark ground colour makes the bush fit the map it stands on.
    Colour leaf = s.groundDark.Mix(Colour::Hex("#2f7a2a"), 0.5);
    c.Ellipse(p.x, p.y + r * 0.55, r, r * 0.3, Fill(Colour{0, 0, 0, 0.2}));
    // The middle blob comes last and sits higher, so it overlaps the two at the sides.
    for (double dx : {-0.45, 0.45, 0.0})
        c.Circle(p.x + dx * r, p.y + (dx == 0 ? -0.15 : 0.1) * r, r * 0.55, FillStroke(leaf, palette::kOutline, 1.8));
    c.Circle(p.x - r * 0.15, p.y - r * 0.3, r * 0.22, Fill(leaf.Shade(0.3)));
}

void DrawRock(Canvas& c, Point p, double r, int skin) {
    Colour rock = skin == 1 ? Colour::Hex("#c9a47a") : skin == 2 ? Colour::Hex("#6a6478") : Colour::Hex("#a7a39b");
    c.Ellipse(p.x + r * 0.1, p.y + r * 0.55, r, r * 0.32, Fill(Colour{0, 0, 0, 0.22}));
    PathBuilder b;
    b.MoveTo(p.x - r, p.y + r * 0.5)
        .QuadTo(p.x - r * 0.9, p.y - r * 0.5, p.x - r * 0.2, p.y - r * 0.7)
        .QuadTo(p.x + r * 0.7, p.y - r * 0.8, p.x + r, p.y + r * 0.5)
        .Close();
    c.Path(b.Str(), FillStroke(c.Linear(0, p.y - r, 0, p.y + r * 0.5, {{0, rock.Shade(0.25)}, {1, rock.Shade(-0.2)}}),
                               palette::kOutline, 2));
    c.Path(PathBuilder()
               .MoveTo(p.x - r * 0.5, p.y - r * 0.35)
               .QuadTo(p.x - r * 0.1, p.y - r * 0.6, p.x + r * 0.3, p.y - r * 0.5)
               .Str(),
           Stroke(Colour{1, 1, 1, 0.4}, 2));
}

// Only the spread of the three blossoms follows r; the petals have a fixed size in pixels so that
// they stay visible at small radii. All three share one colour.
void DrawFlowers(Canvas& c, Point p, double r, Prng& rng) {
    const Colour petals[] = {Colour::Hex("#ffffff"), Colour::Hex("#ffd84a"), Colour::Hex("#ff8ab0"),
                             Colour::Hex("#b98aff")};
    Colour petal = petals[rng.Int(0, 3)];
    for (int i = 0; i < 3; ++i) {
        double x = p.x + rng.Range(-r, r) * 0.7, y = p.y + rng.Range(-r, r) * 0.5;
        for (int k = 0; k < 5; ++k) {
            double a = k * 72 * M_PI / 180;
            c.Circle(x + 2.6 * std::cos(a), y + 2.6 * std::sin(a), 2.1, Fill(petal));
        }
        c.Circle(x, y, 1.6, Fill(Colour::Hex("#f0a020")));
    }
}

// Takes the ink rather than the skin because DrawMap also calls it with a fainter colour for the
// ground cover.
void DrawTuft(Canvas& c, Point p, double r, const Colour& ink) {
    PathBuilder t;
    t.MoveTo(p.x - r * 0.6, p.y - r * 0.5)
        .LineTo(p.x - r * 0.2, p.y + r * 0.4)
        .LineTo(p.x, p.y - r * 0.8)
        .LineTo(p.x + r * 0.2, p.y + r * 0.4)
        .LineTo(p.x + r * 0.6, p.y - r * 0.5);
    c.Path(t.Str(), Stroke(ink, 1.6));
}

void DrawPalm(Canvas& c, Point p, double r, Prng& rng) {
    c.Ellipse(p.x + r * 0.2, p.y + r * 0.9, r * 0.8, r * 0.25, Fill(Colour{0, 0, 0, 0.2}));
    // The top of the trunk moves sideways by up to 0.3 r. The bark rings and the crown are
    // computed from the same value, so they follow the trunk.
    double lean = rng.Range(-0.3, 0.3) * r;
    PathBuilder trunk;
    trunk.MoveTo(p.x - r * 0.1, p.y + r * 0.85)
        .QuadTo(p.x + lean * 0.2, p.y, p.x + lean, p.y - r * 0.45)
        .LineTo(p.x + lean + r * 0.12, p.y - r * 0.42)
        .QuadTo(p.x + lean * 0.2 + r * 0.14, p.y, p.x + r * 0.1, p.y + r * 0.85)
        .Close();
    c.Path(trunk.Str(), FillStroke(Colour::Hex("#a8743f"), palette::kOutline, 1.8));
    for (int i = 1; i < 5; ++i) {
        double y = p.y + r * 0.85 - i * r * 0.27;
        c.Line(p.x - r * 0.1 + lean * (i / 5.0), y, p.x + r * 0.12 + lean * (i / 5.0), y,
               Stroke(Colour::Hex("#6b4522"), 1.4));
    }
    Point top{p.x + lean + r * 0.06, p.y - r * 0.45};
    Colour leaf = Colour::Hex("#3aa84a");
    for (int k = 0; k < 6; ++k) {
        // With y pointing down, negative angles point up: the fronds fan from -170 degrees at the
        // left, over the top, to 10 degrees at the right, each off by up to 8.
        double a = (-170 + k * 36 + rng.Range(-8, 8)) * M_PI / 180;
        // The tip is lowered by 0.25 r while the middle is raised by 0.12 r, which makes the frond
        // arch and droop. The offset n pushes the two sides apart, so the leaf is widest near its
        // middle and pointed at both ends.
        Point tip{top.x + std::cos(a) * r * 0.95, top.y + std::sin(a) * r * 0.55 + r * 0.25};
        Point mid{top.x + std::cos(a) * r * 0.5, top.y + std::sin(a) * r * 0.5 - r * 0.12};
        Point n{-std::sin(a) * r * 0.14, std::cos(a) * r * 0.14};
        PathBuilder frond;
        frond.MoveTo(top.x, top.y)
            .QuadTo(mid.x + n.x, mid.y + n.y, tip.x, tip.y)
            .QuadTo(mid.x - n.x, mid.y - n.y, top.x, top.y)
            .Close();
        c.Path(frond.Str(), FillStroke(leaf.Shade(k % 2 ? 0.12 : -0.05), palette::kOutline, 1.6));
    }
    c.Circle(top.x - 3, top.y + 3, 3.5, Fill(Colour::Hex("#6b4522")));
    c.Circle(top.x + 4, top.y + 4, 3.5, Fill(Colour::Hex("#6b4522")));
}

void DrawParasol(Canvas& c, Point p, double r, Prng& rng) {
    const Colour colours[] = {Colour::Hex("#ff5a5a"), Colour::Hex("#3ab0ff"), Colour::Hex("#ffcc33")};
    Colour a = colours[rng.Int(0, 2)];
    c.Ellipse(p.x + r * 0.1, p.y + r * 0.6, r * 0.9, r * 0.32, Fill(Colour{0, 0, 0, 0.18}));
    // Towel.
    c.Push(Rotate(rng.Range(-20, 20), p.x + r * 0.3, p.y + r * 0.45));
    c.RoundRect(p.x - r * 0.1, p.y + r * 0.25, r * 0.8, r * 0.42, 3,
                FillStroke(Colour::Hex("#ffffff"), palette::kOutline, 1.4));
    c.Rect(p.x - r * 0.1, p.y + r * 0.37, r * 0.8, r * 0.1, Fill(a));
    c.Pop();
    // The wider dark line under the narrower light one leaves an outline of 0.8 px on each side of
    // the pole.
    c.Line(p.x, p.y + r * 0.6, p.x, p.y - r * 0.3, Stroke(palette::kOutline, 3.2));
    c.Line(p.x, p.y + r * 0.6, p.x, p.y - r * 0.3, Stroke(Colour::Hex("#f0f0f0"), 1.6));
    PathBuilder canopy;
    canopy.MoveTo(p.x - r * 0.8, p.y - r * 0.25)
        .QuadTo(p.x - r * 0.7, p.y - r * 0.9, p.x, p.y - r * 0.92)
        .QuadTo(p.x + r * 0.7, p.y - r * 0.9, p.x + r * 0.8, p.y - r * 0.25)
        .Close();
    c.Path(canopy.Str(), FillStroke(a, palette::kOutline, 2));
    for (double k : {-0.4, 0.4})
        c.Path(PathBuilder()
                   .MoveTo(p.x, p.y - r * 0.92)
                   .QuadTo(p.x + k * r * 0.6, p.y - r * 0.7, p.x + k * r, p.y - r * 0.27)
                   .LineTo(p.x + k * r * 0.5, p.y - r * 0.26)
                   .Close()
                   .Str(),
               Fill(Colour{1, 1, 1, 0.8}));
}

void DrawShell(Canvas& c, Point p, double r, Prng& rng) {
    Colour shell = rng.Chance(0.5) ? Colour::Hex("#ffb8a0") : Colour::Hex("#fff0e0");
    PathBuilder s;
    s.MoveTo(p.x - r, p.y + r * 0.4)
        .QuadTo(p.x - r, p.y - r, p.x, p.y - r)
        .QuadTo(p.x + r, p.y - r, p.x + r, p.y + r * 0.4)
        .LineTo(p.x, p.y + r * 0.6)
        .Close();
    c.Path(s.Str(), FillStroke(shell, Colour::Hex("#8a5a4a"), 1.3));
    for (double k : {-0.5, 0.0, 0.5})
        c.Line(p.x, p.y + r * 0.5, p.x + k * r, p.y - r * 0.7, Stroke(Colour::Hex("#c07a60"), 1));
}

void DrawStarfish(Canvas& c, Point p, double r, Prng& rng) {
    // A five-armed star looks the same after 72 degrees, so this range already covers every
    // distinct position.
    c.Push(Rotate(rng.Range(0, 72), p.x, p.y));
    c.Polygon(shapes::StarPoints(p.x, p.y, r, 5, 0.45),
              FillStroke(Colour::Hex("#ff8a4a"), Colour::Hex("#8a3a1a"), 1.4).Join("round"));
    c.Circle(p.x, p.y, r * 0.15, Fill(Colour::Hex("#ffd0a0")));
    c.Pop();
}

void DrawDeadTree(Canvas& c, Point p, double r, Prng& rng) {
    c.Ellipse(p.x, p.y + r * 0.85, r * 0.7, r * 0.22, Fill(Colour{0, 0, 0, 0.3}));
    Colour bark = Colour::Hex("#3a2e36");
    std::string d;
    // A std::function because the lambda calls itself. Each limb splits in two until depth reaches
    // 0, so starting at 3 gives 1 + 2 + 4 + 8 = 15 limbs.
    std::function<void(Point, double, double, int)> branch = [&](Point from, double angle, double len, int depth) {
        Point to{from.x + std::cos(angle) * len, from.y + std::sin(angle) * len};
        d += PathBuilder().MoveTo(from.x, from.y).LineTo(to.x, to.y).Str() + " ";
        if (depth == 0) return;
        branch(to, angle - rng.Range(0.3, 0.6), len * 0.68, depth - 1);
        branch(to, angle + rng.Range(0.3, 0.6), len * 0.62, depth - 1);
    };
    branch({p.x, p.y + r * 0.85}, -M_PI / 2 + rng.Range(-0.1, 0.1), r * 0.75, 3);
    // All limbs are stroked together, first the outline and then the bark. Stroking them one by
    // one would draw dark lines across the forks.
    c.Path(d, Stroke(palette::kOutline, 6.5));
    c.Path(d, Stroke(bark, 4));
}

void DrawGrave(Canvas& c, Point p, double r) {
    c.Ellipse(p.x, p.y + r * 0.7, r * 0.8, r * 0.22, Fill(Colour{0, 0, 0, 0.3}));
    PathBuilder g;
    g.MoveTo(p.x - r * 0.55, p.y + r * 0.7)
        .LineTo(p.x - r * 0.55, p.y - r * 0.3)
        .Arc(p.x, p.y - r * 0.3, r * 0.55, 180, 360)
        .LineTo(p.x + r * 0.55, p.y + r * 0.7)
        .Close();
    c.Path(g.Str(),
           FillStroke(c.Linear(0, p.y - r, 0, p.y + r, {{0, Colour::Hex("#9a96a8")}, {1, Colour::Hex("#5e5a6a")}}),
                      palette::kOutline, 2));
    c.Line(p.x, p.y - r * 0.55, p.x, p.y + r * 0.1, Stroke(Colour::Hex("#4a4656"), 2.5));
    c.Line(p.x - r * 0.22, p.y - r * 0.32, p.x + r * 0.22, p.y - r * 0.32, Stroke(Colour::Hex("#4a4656"), 2.5));
}

void DrawPumpkin(Canvas& c, Point p, double r) {
    c.Circle(p.x, p.y, r * 1.5, Fill(c.Glow(p.x, p.y, r * 1.5, Colour::Hex("#ffb040"), 0.35)));
    c.Ellipse(p.x, p.y + r * 0.6, r, r * 0.28, Fill(Colour{0, 0, 0, 0.3}));
    Colour o = Colour::Hex("#ff8a1f");
    // The side lobes go first and darker, so the middle one overlaps them and the pumpkin looks
    // round.
    for (double dx : {-0.4, 0.4})
        c.Ellipse(p.x + dx * r, p.y, r * 0.55, r * 0.62, FillStroke(o.Shade(-0.12), palette::kOutline, 1.8));
    c.Ellipse(p.x, p.y, r * 0.5, r * 0.66, FillStroke(o, palette::kOutline, 1.8));
    c.Rect(p.x - r * 0.08, p.y - r * 0.85, r * 0.16, r * 0.25, Fill(Colour::Hex("#3f6b1f")));
    Colour lit = Colour::Hex("#ffe35a");
    c.Polygon({{p.x - r * 0.45, p.y - r * 0.05}, {p.x - r * 0.15, p.y - r * 0.05}, {p.x - r * 0.3, p.y - r * 0.3}},
              Fill(lit));
    c.Polygon({{p.x + r * 0.45, p.y - r * 0.05}, {p.x + r * 0.15, p.y - r * 0.05}, {p.x + r * 0.3, p.y - r * 0.3}},
              Fill(lit));
    c.Path(PathBuilder()
               .MoveTo(p.x - r * 0.45, p.y + r * 0.15)
               .QuadTo(p.x, p.y + r * 0.6, p.x + r * 0.45, p.y + r * 0.15)
               .LineTo(p.x + r * 0.2, p.y + r * 0.28)
               .LineTo(p.x, p.y + r * 0.18)
               .LineTo(p.x - r * 0.2, p.y + r * 0.28)
               .Close()
               .Str(),
           Fill(lit));
}

void DrawMushroom(Canvas& c, Point p, double r) {
    Colour cap = Colour::Hex("#7dffb0");
    c.Circle(p.x, p.y, r * 1.6, Fill(c.Glow(p.x, p.y, r * 1.6, cap, 0.3)));
    c.Rect(p.x - r * 0.2, p.y - r * 0.1, r * 0.4, r * 0.7, FillStroke(Colour::Hex("#e8e0d0"), palette::kOutline, 1.2));
    PathBuilder m;
    m.MoveTo(p.x - r * 0.7, p.y)
        .QuadTo(p.x - r * 0.7, p.y - r * 0.8, p.x, p.y - r * 0.8)
        .QuadTo(p.x + r * 0.7, p.y - r * 0.8, p.x + r * 0.7, p.y)
        .Close();
    c.Path(m.Str(), FillStroke(cap, palette::kOutline, 1.4));
    c.Circle(p.x - r * 0.25, p.y - r * 0.45, r * 0.12, Fill(Colour{1, 1, 1, 0.8}));
}

void DrawCandle(Canvas& c, Point p, double r) {
    c.Circle(p.x, p.y - r * 0.6, r * 1.4, Fill(c.Glow(p.x, p.y - r * 0.6, r * 1.4, Colour::Hex("#ffcf6a"), 0.45)));
    c.Rect(p.x - r * 0.22, p.y - r * 0.4, r * 0.44, r * 0.9,
           FillStroke(Colour::Hex("#f4ecd8"), palette::kOutline, 1.2));
    c.Ellipse(p.x, p.y - r * 0.65, r * 0.14, r * 0.26, Fill(Colour::Hex("#ffd23f")));
}

// A piece that Scatter has chosen but not yet drawn. r is the radius reserved in FreeSpace, not
// the size drawn, which DrawDecor reduces for most kinds.
struct Placed {
    Decor kind;
    Point p;
    double r;
    uint64_t seed;
};

void DrawDecor(Canvas& c, const Placed& d, const MapSkin& s, int skin) {
    // Each piece has its own generator, so its details depend neither on the drawing order nor on
    // how many numbers other pieces use.
    Prng rng(d.seed);
    switch (d.kind) {
        case Decor::Tree:
            DrawTree(c, d.p, d.r * 0.8, rng);
            break;
        case Decor::Bush:
            DrawBush(c, d.p, d.r * 0.85, s);
            break;
        case Decor::Rock:
            DrawRock(c, d.p, d.r * 0.8, skin);
            break;
        case Decor::Flowers:
            DrawFlowers(c, d.p, d.r, rng);
            break;
        case Decor::Tuft:
            DrawTuft(c, d.p, d.r, s.tuft);
            break;
        case Decor::Palm:
            DrawPalm(c, d.p, d.r * 0.85, rng);
            break;
        case Decor::Shell:
            DrawShell(c, d.p, d.r * 0.7, rng);
            break;
        case Decor::Starfish:
            DrawStarfish(c, d.p, d.r * 0.85, rng);
            break;
        case Decor::Parasol:
            DrawParasol(c, d.p, d.r * 0.85, rng);
            break;
        case Decor::DeadTree:
            DrawDeadTree(c, d.p, d.r * 0.85, rng);
            break;
        case Decor::Grave:
            DrawGrave(c, d.p, d.r * 0.8);
            break;
        case Decor::Pumpkin:
            DrawPumpkin(c, d.p, d.r * 0.6);
            break;
        case Decor::Mushroom:
            DrawMushroom(c, d.p, d.r * 0.6);
            break;
        case Decor::Candle:
            DrawCandle(c, d.p, d.r * 0.55);
            break;
    }
}

// Picks random spots and keeps those that fit. A failed try is not repeated, so the numbers of
// tries are upper limits and a crowded board simply gets less scenery. The circles it keeps stay
// in space for whoever tests it next.
std::vector<Placed> Scatter(FreeSpace& space, const MapSkin& s, Prng& rng) {
    std::vector<Placed> out;
    auto place = [&](const std::vector<Decor>& kinds, double rMin, double rMax, int tries) {
        for (int i = 0; i < tries; ++i) {
            // Everything random is drawn before the test, so a rejected try uses the same numbers
            // as an accepted one. Moving a tile therefore changes which spots are kept but not the
            // spots tried after it.
            Point p{rng.Range(0, kWidth), rng.Range(0, kHeight)};
            double r = rng.Range(rMin, rMax);
            uint64_t seed = rng.Next();
            Decor kind = kinds[rng.Int(0, static_cast<int>(kinds.size()) - 1)];
            if (!space.Fits(p, r)) continue;
            space.Take(p, r);
            out.push_back({kind, p, r, seed});
        }
    };
    // Big pieces go first, while there is still room; the small ones then fill the gaps. In the
    // opposite order hardly a big piece would find a free circle.
    place(s.big, 34, 48, 500);
    place(s.medium, 14, 24, 900);
    place(s.small, 6, 11, 2500);
    // Sorted by lower edge, so pieces nearer the viewer are drawn later and overlap those behind
    // them.
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.p.y + a.r < b.p.y + b.r; });
    return out;
}

// The sea along the top of the beach, its surf just above the top road, so that every screen
// shape sees a strip of it under the top bar (the fish jump there).
constexpr double kShoreY = 258;

void Sea(Canvas& c) {
    // One function for both the water's edge and the foam, so the two coincide. It stays within 6
    // px of kShoreY, and 32 steps of 50 px span exactly kWidth; a different width needs a
    // different count.
    auto shoreAt = [](int i) { return kShoreY + 6 * std::sin(i * 1.3); };
    PathBuilder shore;
    shore.MoveTo(0, 0).LineTo(kWidth, 0).LineTo(kWidth, shoreAt(32));
    // Runs from right to left because the outline has just come down the right side; going the
    // other way would cross the shape over itself.
    for (int i = 32; i >= 0; --i) shore.LineTo(i * 50.0, shoreAt(i));
    shore.Close();
    c.Path(shore.Str(),
           Fill(c.Linear(0, 0, 0, kShoreY + 6,
                         {{0, Colour::Hex("#0f6fa8")}, {0.75, Colour::Hex("#1d8fc4")}, {1, Colour::Hex("#5fd0e6")}})));
    PathBuilder foam;
    for (int i = 0; i <= 32; ++i) {
        double x = i * 50.0, y = shoreAt(i);
        if (i == 0)
            foam.MoveTo(x, y);
        else
            foam.LineTo(x, y);
    }
    c.Path(foam.Str(), Stroke(Colour{1, 1, 1, 0.85}, 5));
    c.Path(foam.Str(), Stroke(Colour{1, 1, 1, 0.3}, 12));
    // Glints on the water.
    Prng rng("map1 sea");
    for (int i = 0; i < 60; ++i) {
        double x = rng.Range(0, kWidth), y = rng.Range(20, kShoreY - 16), w = rng.Range(8, 20);
        c.Line(x, y, x + w, y, Stroke(Colour{1, 1, 1, rng.Range(0.25, 0.5)}, 2).Cap("round"));
    }
}

// Lays faint fog directly on the ground. It draws from the map's shared generator, so another
// number of drifts also rearranges the tufts, cobbles and scenery that come later.
void NightSky(Canvas& c, Prng& rng) {
    // Fog drifts and fireflies.
    for (int i = 0; i < 18; ++i) {
        double x = rng.Range(0, kWidth), y = rng.Range(0, kHeight), rx = rng.Range(80, 180);
        c.Ellipse(x, y, rx, rx * 0.35, Fill(c.Glow(x, y, rx, Colour::Hex("#b8c8ff"), 0.12)));
    }
}

// Has to run after Scatter so that Fits also keeps the lights off the scenery. Nothing is reserved
// here, so two fireflies may overlap.
void Fireflies(Canvas& c, const FreeSpace& space, Prng& rng) {
    for (int i = 0; i < 60; ++i) {
        Point p{rng.Range(0, kWidth), rng.Range(0, kHeight)};
        if (!space.Fits(p, 4)) continue;
        c.Circle(p.x, p.y, 7, Fill(c.Glow(p.x, p.y, 7, Colour::Hex("#fff27a"), 0.7)));
        c.Circle(p.x, p.y, 1.5, Fill(Colour::Hex("#fffbd0")));
    }
}

// Paints back to front, so the order of calls decides what covers what. The shared generator adds
// a second dependency: one more random number in an early step shifts everything random after it
// on that map.
Canvas DrawMap(const BoardInfo& board, int skin) {
    Canvas c(kWidth, kHeight, kPpu);
    const MapSkin& s = Skin(skin);
    Prng rng("map" + std::to_string(skin));
    FreeSpace space(board);
    Ground(c, s, rng);
    if (skin == 2) NightSky(c, rng);
    // Ground cover goes in before any scenery is reserved, so trees and rocks may later stand on
    // top of it. Tufts take no space themselves.
    for (int i = 0; i < 700; ++i) {
        Point p{rng.Range(0, kWidth), rng.Range(0, kHeight)};
        double r = rng.Range(3, 6);
        if (space.Fits(p, r)) DrawTuft(c, p, r, s.tuft.WithAlpha(0.6));
    }
    // Covers the tufts that fell in the water but leaves the beds and road on top. Scenery is kept
    // out further down by circles of radius 48 on a 40 px grid: the point midway between four
    // centres is only about 28 px from each, so no gap is left.
    if (skin == 1) Sea(c);
    Beds(c, s, space);
    Road(c, s, space, rng);
    Portal(c, space.portal, skin);
    Gate(c, space.goal, skin);
    if (skin == 1)  // the sea is not sand
        for (int x = 0; x <= kWidth; x += 40)
            for (double y = 10; y < kShoreY + 20; y += 40) space.Take({static_cast<double>(x), y}, 48);
    // Scatter finishes reserving and sorting before the first piece is drawn. It has to follow the
    // loop that closes the sea, or beach scenery would land in the water.
    for (const Placed& d : Scatter(space, s, rng)) DrawDecor(c, d, s, skin);
    if (skin == 2) Fireflies(c, space, rng);
    return c;
}

}  // namespace

// Registers the maps as map/map0 to map/map2. Each entry holds its own copy of the board and the
// skin number, so it stays valid after the caller's board is gone and after the loop variable has
// moved on.
void AddBoardArt(Registry& r, const BoardInfo& board) {
    for (int skin = 0; skin < 3; ++skin)
        r.Add("map/map" + std::to_string(skin), [board, skin] { return DrawMap(board, skin); });
}

}  // namespace assetgen
