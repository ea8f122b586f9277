// The board tiles (world art, 200 px per world unit): the idle plot and its selection
// animation, the blocked tile of each map skin and the suit light under a placed unit.

#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

// Draws square pictures of one board tile, centred on a 96-pixel canvas so that glows and brackets
// have room outside the tile's edge. The tile's pixel box is worked out once per picture from the
// board's tile size and handed to the painters, which place their shapes from it. The selection
// and blocked pictures first lay down the same stone plot and then paint over it, so order decides
// what covers what. The suit light leaves the plot out and stays transparent around its shapes.
// The registering function at the end ties names and frame counts to these drawings, and its
// counts must agree with the frame arithmetic inside them.
constexpr double kPpu = 200;
constexpr int kFrame = 96;  // the tile plus room for its glow
constexpr int kSelectFrames = 8;

struct TileBox {
    double x0, y0, size, c;
};

// Converts the tile size from world units to pixels and centres it. A tile of 0.36 units, for
// example, gives size 72, x0 and y0 12, and centre 48. The peak rim glow in DrawSelect reaches
// 8.25 pixels past the edge, so a size above about 79 would be cut off by the canvas.
TileBox Box(const BoardInfo& b) {
    double size = b.tileSize * kPpu;
    return {(kFrame - size) / 2, (kFrame - size) / 2, size, kFrame / 2.0};
}

// A stone-rimmed plot with a bevel; the middle lets the ground of the map show through.
void Plot(Canvas& c, const TileBox& t) {
    const double r = 10, rim = 6;
    c.RoundRect(t.x0 + 1, t.y0 + 3, t.size, t.size, r, Fill(Colour{0, 0, 0, 0.22}));
    // The inset ix serves as both x and y below, which works only because Box returns equal x0 and
    // y0.
    double ix = t.x0 + rim, is = t.size - 2 * rim;
    // Two nested outlines in one path: with the even-odd rule the area inside both stays unfilled,
    // leaving just the 6-pixel rim. Without that rule the stone could cover the middle.
    std::string ring =
        PathBuilder().RoundRectShape(t.x0, t.y0, t.size, t.size, r).RoundRectShape(ix, ix, is, is, r - 4).Str();
    c.Path(ring,
           Fill(c.Linear(t.x0, t.y0, t.x0 + t.size, t.y0 + t.size,
                         {{0, Colour::Hex("#efe6d2")}, {0.5, Colour::Hex("#cbbfa6")}, {1, Colour::Hex("#9c907a")}}))
               .EvenOdd());
    c.RoundRect(t.x0, t.y0, t.size, t.size, r, Stroke(Colour::Hex("#5a5044"), 1.6));
    c.RoundRect(ix, ix, is, is, r - 4,
                Fill(c.Linear(ix, ix, ix, ix + is,
                              {{0, Colour{0, 0, 0, 0.2}}, {0.4, Colour{0, 0, 0, 0.02}}, {1, Colour{1, 1, 1, 0.2}}})));
    // Inner shadow along the top edge and a light bottom lip.
    c.Path(PathBuilder().MoveTo(ix + 2, ix + is - 4).LineTo(ix + 2, ix + 3).LineTo(ix + is - 3, ix + 3).Str(),
           Stroke(Colour{0, 0, 0, 0.25}, 2.5));
    c.Path(PathBuilder().MoveTo(ix + 3, ix + is - 1).LineTo(ix + is - 1, ix + is - 1).LineTo(ix + is - 1, ix + 3).Str(),
           Stroke(Colour{1, 1, 1, 0.3}, 1.5));
    // Corner studs.
    for (double dx : {rim / 2 + 0.5, t.size - rim / 2 - 0.5})
        for (double dy : {rim / 2 + 0.5, t.size - rim / 2 - 0.5})
            c.Circle(t.x0 + dx, t.y0 + dy, 1.6, Fill(Colour::Hex("#7a6e5c")));
}

// Frame 0 is the plain plot; frames 1 to 8 add one cycle of the selection pulse.
Canvas DrawSelect(const BoardInfo& b, int frame) {
    Canvas c(kFrame, kFrame, kPpu);
    TileBox t = Box(b);
    Plot(c, t);
    if (frame == 0) return c;
    // Dividing by 8 rather than 7 leaves out the repeated end point: frame 1 has pulse 0, frame 5
    // has pulse 1, and a ninth step would equal frame 1, so the loop has no doubled frame.
    double phase = (frame - 1) / static_cast<double>(kSelectFrames);
    double pulse = 0.5 - 0.5 * std::cos(phase * 2 * M_PI);
    Colour gold = Colour::Hex("#ffd84a");
    // Light in the plot.
    c.RoundRect(t.x0 + 6, t.y0 + 6, t.size - 12, t.size - 12, 6,
                Fill(c.Glow(t.c, t.c, t.size * 0.6, gold, 0.25 + 0.25 * pulse)));
    // Glowing rim, wider at the top of the pulse.
    for (int k = 3; k >= 1; --k)
        c.RoundRect(t.x0, t.y0, t.size, t.size, 10,
                    Stroke(gold.WithAlpha((0.12 + 0.1 * pulse) * (4 - k)), 3 + k * (2.5 + 2 * pulse)));
    c.RoundRect(t.x0, t.y0, t.size, t.size, 10, Stroke(Colour::Hex("#fff6c0"), 2.5));
    // Corner brackets breathing outwards.
    double out = 2 + 3 * pulse, len = 14;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // The signs pick a corner, pushed 2 to 5 pixels outside the tile. Subtracting sx or sy
            // times the length turns both arms back along the tile's sides, so one path serves all
            // four corners.
            double cx = t.c + sx * (t.size / 2 + out), cy = t.c + sy * (t.size / 2 + out);
            PathBuilder br;
            br.MoveTo(cx, cy - sy * len).LineTo(cx, cy).LineTo(cx - sx * len, cy);
            c.Path(br.Str(), Stroke(palette::kOutline.WithAlpha(0.6), 6));
            c.Path(br.Str(), Stroke(Colour::Hex("#fff2a8"), 3.2));
        }
    return c;
}

void Rubble(Canvas& c, const TileBox& t) {
    // The fixed seed makes the heap come out the same on each call. The draws are taken in
    // sequence, so adding or removing one changes the stones after it.
    Prng rng("rubble");
    for (int i = 0; i < 9; ++i) {
        double x = t.c + rng.Range(-22, 22), y = t.c + rng.Range(-16, 22), r = rng.Range(7, 13);
        std::vector<Point> pts;
        int n = rng.Int(5, 7);
        for (int k = 0; k < n; ++k) {
            // Corners are spaced evenly and then jittered by up to 0.3 radians. Even with seven
            // corners the spacing is about 0.90, so neighbours stay at least 0.30 apart and keep
            // their order round the stone.
            double a = k * 2 * M_PI / n + rng.Range(-0.3, 0.3);
            pts.push_back({x + std::cos(a) * r * rng.Range(0.7, 1.1), y + std::sin(a) * r * rng.Range(0.6, 0.9)});
        }
        Colour stone = Colour::Hex("#a59e92").Shade(rng.Range(-0.2, 0.25));
        c.Polygon(pts, FillStroke(stone, palette::kOutline, 1.8));
        c.Line(pts[0].x, pts[0].y, pts[1].x, pts[1].y, Stroke(Colour{1, 1, 1, 0.35}, 1.5));
    }
    // A broken plank across the heap.
    c.Push(Rotate(-24, t.c, t.c));
    c.Rect(t.c - 30, t.c - 5, 50, 10, FillStroke(Colour::Hex("#8a5a30"), palette::kOutline, 1.8));
    // The jagged end starts at t.c + 20, exactly where the plank's rectangle stops.
    c.Polygon({{t.c + 20, t.c - 5}, {t.c + 28, t.c - 2}, {t.c + 22, t.c + 1}, {t.c + 29, t.c + 5}, {t.c + 20, t.c + 5}},
              FillStroke(Colour::Hex("#8a5a30"), palette::kOutline, 1.5));
    c.Pop();
}

// Fits a vertical gradient to the outline's own height, so boulders of different sizes each run
// through the full range between the two shades. The outline must have points, or the start values
// of top and bottom would become the gradient's ends. The ridge is an open line drawn over the
// fill.
void Rock(Canvas& c, const std::vector<Point>& outline, const std::vector<Point>& ridge, double shadeTop,
          double shadeBottom) {
    double top = 1e9, bottom = -1e9;
    for (const Point& p : outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Colour sand = Colour::Hex("#d8b27a");
    c.Polygon(outline,
              FillStroke(c.Linear(0, top, 0, bottom, {{0, sand.Shade(shadeTop)}, {1, sand.Shade(shadeBottom)}}),
                         palette::kOutline, 2)
                  .Join("round"));
    c.Polyline(ridge, Stroke(Colour::Hex("#8a6438"), 1.8));
}

// Sandstone boulders blocking the plot.
void Boulder(Canvas& c, const TileBox& t) {
    const double x = t.c, y = t.c;
    c.Ellipse(x + 2, y + 22, 32, 8, Fill(Colour{0, 0, 0, 0.25}));
    Rock(c,
         {{x - 30, y + 20},
          {x - 33, y + 2},
          {x - 22, y - 20},
          {x - 4, y - 28},
          {x + 14, y - 24},
          {x + 24, y - 8},
          {x + 20, y + 20}},
         {{x - 22, y - 20}, {x - 12, y - 4}, {x + 4, y - 2}, {x + 14, y - 24}}, 0.3, -0.25);
    // This crack branches off the ridge at its second point, so the two must move together.
    c.Polyline({{x - 12, y - 4}, {x - 14, y + 18}}, Stroke(Colour::Hex("#8a6438"), 1.8));
    // The smaller boulder comes second and overlaps the right side of the first, which puts it in
    // front.
    Rock(c, {{x + 8, y + 22}, {x + 10, y + 6}, {x + 22, y - 2}, {x + 34, y + 6}, {x + 33, y + 22}},
         {{x + 22, y - 2}, {x + 24, y + 10}, {x + 33, y + 12}}, 0.2, -0.3);
    c.Path(PathBuilder().MoveTo(x - 24, y - 14).QuadTo(x - 14, y - 25, x - 2, y - 25).Str(),
           Stroke(Colour{1, 1, 1, 0.45}, 2.5));
    c.Ellipse(x - 20, y + 18, 7, 3, Fill(Colour::Hex("#7a9a3a")));
    c.Ellipse(x + 28, y + 21, 5, 2.5, Fill(Colour::Hex("#7a9a3a")));
}

void Fence(Canvas& c, const TileBox& t) {
    Colour iron = Colour::Hex("#3a3448"), hi = Colour::Hex("#6a6280");
    for (double y : {t.c - 8.0, t.c + 12.0}) {
        c.Rect(t.x0 + 4, y - 3, t.size - 8, 6, FillStroke(iron, palette::kOutline, 1.5));
        c.Line(t.x0 + 5, y - 2, t.x0 + t.size - 5, y - 2, Stroke(hi, 1));
    }
    for (int i = 0; i < 5; ++i) {
        // Spreads five posts from 12 pixels inside the left edge to 12 inside the right. For size
        // 72 they stand at 12, 24, 36, 48 and 60 from x0; the third is always on the centre line,
        // behind the plate drawn afterwards.
        double x = t.x0 + 12 + i * (t.size - 24) / 4;
        c.Rect(x - 3, t.c - 24, 6, 46, FillStroke(iron, palette::kOutline, 1.5));
        c.Polygon({{x - 5, t.c - 23}, {x, t.c - 33}, {x + 5, t.c - 23}}, FillStroke(iron, palette::kOutline, 1.5));
    }
    // A faint green glow and a warning skull plate.
    c.Circle(t.c, t.c + 2, 11, FillStroke(Colour::Hex("#d8d0c0"), palette::kOutline, 1.8));
    c.Circle(t.c - 4, t.c, 2.6, Fill(palette::kOutline));
    c.Circle(t.c + 4, t.c, 2.6, Fill(palette::kOutline));
    c.Rect(t.c - 4, t.c + 7, 8, 3, Fill(palette::kOutline));
}

// Darkens the plot inside its 6-pixel rim, then adds the obstacle of the skin. A skin outside 0 to
// 2 gets the darkened plot alone.
Canvas DrawBan(const BoardInfo& b, int skin) {
    Canvas c(kFrame, kFrame, kPpu);
    TileBox t = Box(b);
    Plot(c, t);
    c.RoundRect(t.x0 + 6, t.y0 + 6, t.size - 12, t.size - 12, 6, Fill(Colour{0.1, 0.05, 0.05, 0.35}));
    if (skin == 0) Rubble(c, t);
    if (skin == 1) Boulder(c, t);
    if (skin == 2) Fence(c, t);
    return c;
}

// The light under a placed unit: a glowing ring in the pattern colour, the suit mark and
// sparkles circling the plot.
Canvas DrawTileLight(const BoardInfo& b, Suit suit, int frame) {
    Canvas c(kFrame, kFrame, kPpu);
    TileBox t = Box(b);
    // Must equal the frame count given in AddTileArt, or the turn and pulse would not close into a
    // loop. The pulse is 0 at frame 0 and peaks at frame 4.
    const int frames = 8;
    double phase = frame / static_cast<double>(frames);
    double pulse = 0.5 - 0.5 * std::cos(phase * 2 * M_PI);
    Colour light = palette::PatternLight(suit);
    c.Circle(t.c, t.c, t.size * 0.62, Fill(c.Glow(t.c, t.c, t.size * 0.62, light, 0.45 + 0.25 * pulse)));
    Glyphs::DrawSuit(c, suit, t.c, t.c, t.size * 0.62, light.WithAlpha(0.35 + 0.25 * pulse),
                     light.Shade(0.6).WithAlpha(0.5), 1.5);
    c.Ellipse(t.c, t.c, t.size * 0.46, t.size * 0.46, Stroke(light.Shade(0.3).WithAlpha(0.55 + 0.3 * pulse), 2.5));
    c.Ellipse(t.c, t.c, t.size * 0.46, t.size * 0.46, Stroke(light.WithAlpha(0.25), 7));
    for (int k = 0; k < 4; ++k) {
        // The four sparkles sit a quarter turn apart and advance 45 degrees a frame, on the same
        // 0.46 radius as the ring.
        double a = (phase + k / 4.0) * 2 * M_PI;
        double rr = t.size * 0.46;
        shapes::Sparkle(c, t.c + rr * std::cos(a), t.c + rr * std::sin(a), 5 + 2 * pulse, light.Shade(0.5), 0.9);
    }
    return c;
}

}  // namespace

// The board and loop values are captured by copy, so the stored functions do not depend on the
// caller's reference or on the loop variables. Select has nine frames, the idle one plus the
// pulse, and the name "clover" stands for Suit::Club.
void AddTileArt(Registry& r, const BoardInfo& board) {
    r.Add("unit/Select", 1 + kSelectFrames, [board](int f) { return DrawSelect(board, f); });
    for (int skin = 0; skin < 3; ++skin)
        r.Add("tile/ban" + std::to_string(skin), [board, skin] { return DrawBan(board, skin); });
    const struct {
        const char* name;
        Suit suit;
    } lights[] = {{"spade", Suit::Spade}, {"diamond", Suit::Diamond}, {"heart", Suit::Heart}, {"clover", Suit::Club}};
    for (const auto& l : lights) {
        Suit suit = l.suit;
        r.Add(std::string("tile/") + l.name + "_tile_light", 8,
              [board, suit](int f) { return DrawTileLight(board, suit, f); });
    }
}

}  // namespace assetgen
