// The main game's boards in canvas units: the end-board banners (game over, game clear), the
// mission notice ribbon and its skip control, the mission tabs, the cleared stamp, the reward
// and price coins, the end boards' fold pair and the reinforce purchase flash.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace palette;

// Cubic ease-out: quick at first, then settling. An input of 0.5 gives 1 - 0.5^3 = 0.875. The
// clamp lets callers pass a plain frame ratio that runs past 1, such as frame / 3.0 at frame 9,
// and stay at 1.
double Ease(double t) {
    return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 3);
}

// ---------------------------------------------------------------------------------------------
// Game over: a cracked stone shield and a broken sword behind it.

constexpr int kBannerFrames = 10;

// Paints back to front, so the shield covers the middle of the sword. The glow, the scaled group
// and the chips each take their timing from the frame number alone; nothing carries over between
// calls. At frame 0 both the glow strength and the group's opacity are 0, so the picture starts
// empty.
Canvas DrawGameOver(int frame) {
    Canvas c(900, 300);
    // Runs from 0 at the first frame to 1 at the last, hence the division by one less than the
    // frame count. The glow uses twice this value and is full from frame 5.
    const double t = frame / double(kBannerFrames - 1);
    const double cx = 450, cy = 118;
    // A cold glow behind.
    c.Ellipse(cx, cy + 20, 330, 130, Fill(c.Glow(cx, cy + 20, 330, Colour::Hex("#5a2a6a"), 0.55 * Ease(t * 2))));
    // Reaches 1 at frame 3, by way of about 0.70 and 0.96. It drives both size and opacity below;
    // the paired translations keep (cx, cy) fixed while the group grows from 0.75 to full size.
    const double appear = Ease(frame / 3.0);
    c.Push(Translate(cx, cy) + " " + Scale(0.75 + 0.25 * appear) + " " + Translate(-cx, -cy), appear);
    // The broken sword, its blade snapped: hilt up-left, the lost tip lying to the right.
    c.Push(Rotate(-38, cx, cy));
    // The sword is drawn upright with its hilt at the top and the blade running down to the pivot
    // (cx, cy). The -38 degree turn around that pivot then swings the hilt to the left.
    c.RoundRect(cx - 12, cy - 150, 24, 150, 4,
                FillStroke(c.Linear(cx - 12, 0, cx + 12, 0, {{0, Colour::Hex("#d7dde6")}, {1, Colour::Hex("#7d8694")}}),
                           kOutline, 4));
    c.Path(PathBuilder()
               .MoveTo(cx - 12, cy - 2)
               .LineTo(cx - 4, cy - 14)
               .LineTo(cx + 4, cy + 2)
               .LineTo(cx + 12, cy - 10)
               .LineTo(cx + 12, cy + 4)
               .LineTo(cx - 12, cy + 4)
               .Close()
               .Str(),
           Fill(Colour::Hex("#7d8694")));
    c.RoundRect(cx - 56, cy - 166, 112, 20, 8, FillStroke(kGoldDark, kOutline, 4));
    c.RoundRect(cx - 9, cy - 212, 18, 48, 6, FillStroke(kWoodDark, kOutline, 4));
    c.Circle(cx, cy - 218, 13, FillStroke(kGoldDark, kOutline, 4));
    c.Pop();
    // Opened after the sword's rotation is popped, but still inside the appearing group, so the
    // tip grows and fades in with the rest without taking on the -38 degree turn. The pivot lies
    // inside the tip, so turning it leaves it roughly in place.
    c.Push(Rotate(64, cx + 190, cy + 80));
    c.Path(PathBuilder()
               .MoveTo(cx + 178, cy + 20)
               .LineTo(cx + 202, cy + 20)
               .LineTo(cx + 202, cy + 100)
               .LineTo(cx + 190, cy + 128)
               .LineTo(cx + 178, cy + 100)
               .Close()
               .Str(),
           FillStroke(c.Linear(cx + 178, 0, cx + 202, 0, {{0, Colour::Hex("#c9d0da")}, {1, Colour::Hex("#6f7886")}}),
                      kOutline, 4));
    c.Pop();
    // The shield.
    PathBuilder shield;
    // Starts at the top left corner and goes clockwise. The left side mirrors the right around cx,
    // so a changed offset needs the same change with the opposite sign in the other half.
    shield.MoveTo(cx - 112, cy - 108)
        .QuadTo(cx, cy - 138, cx + 112, cy - 108)
        .LineTo(cx + 104, cy + 8)
        .CubicTo(cx + 96, cy + 74, cx + 40, cy + 114, cx, cy + 136)
        .CubicTo(cx - 40, cy + 114, cx - 96, cy + 74, cx - 104, cy + 8)
        .Close();
    c.Path(shield.Str(),
           FillStroke(c.Linear(0, cy - 130, 0, cy + 136, {{0, Colour::Hex("#6d6f80")}, {1, Colour::Hex("#2c2d3a")}}),
                      kOutline, 6));
    PathBuilder inner;
    // Follows the same course as the outer outline with smaller offsets, which leaves a stone rim:
    // 22 units at the top corners (112 - 90) and 24 at the bottom point (136 - 112).
    inner.MoveTo(cx - 90, cy - 92)
        .QuadTo(cx, cy - 116, cx + 90, cy - 92)
        .LineTo(cx + 84, cy + 6)
        .CubicTo(cx + 76, cy + 60, cx + 32, cy + 94, cx, cy + 112)
        .CubicTo(cx - 32, cy + 94, cx - 76, cy + 60, cx - 84, cy + 6)
        .Close();
    c.Path(inner.Str(),
           FillStroke(c.Linear(0, cy - 110, 0, cy + 110, {{0, Colour::Hex("#7a2636")}, {1, Colour::Hex("#3a1220")}}),
                      Colour::Hex("#9aa0b0"), 3));
    // A faded skull emblem.
    c.Circle(cx, cy - 20, 34, Fill(Colour::Hex("#d8cfc0").WithAlpha(0.8)));
    c.RoundRect(cx - 20, cy + 4, 40, 24, 6, Fill(Colour::Hex("#d8cfc0").WithAlpha(0.8)));
    c.Circle(cx - 13, cy - 20, 9, Fill(Colour::Hex("#3a1220")));
    c.Circle(cx + 13, cy - 20, 9, Fill(Colour::Hex("#3a1220")));
    c.Path(PathBuilder().MoveTo(cx, cy - 6).LineTo(cx - 5, cy + 4).LineTo(cx + 5, cy + 4).Close().Str(),
           Fill(Colour::Hex("#3a1220")));
    c.Ellipse(cx - 60, cy - 84, 26, 8, Fill(Colour{1, 1, 1, 0.18}));
    // The crack runs down the shield from frame 3 on.
    const double crack = std::clamp((frame - 2) / 3.0, 0.0, 1.0);
    // The progress value is 0 up to frame 2, then 1/3, 2/3 and 1 at frames 3, 4 and 5, and holds
    // at 1 after that.
    if (crack > 0) {
        std::vector<Point> pts{{cx + 8, cy - 124}, {cx - 10, cy - 84}, {cx + 14, cy - 46}, {cx - 6, cy - 4},
                               {cx + 12, cy + 40}, {cx - 4, cy + 84},  {cx + 4, cy + 130}};
        // Turns progress into a number of points: 1/3 of the 6 segments is 2, plus the starting
        // point makes 3, then 5, then all 7. The lower bound of 2 keeps at least one segment to
        // stroke, and the min on the next line keeps the end iterator inside the vector.
        const size_t shown = std::max<size_t>(2, static_cast<size_t>(std::round(crack * (pts.size() - 1))) + 1);
        std::vector<Point> part(pts.begin(), pts.begin() + static_cast<long>(std::min(shown, pts.size())));
        // The wide stroke goes down first and the narrower, darker one on top, so the crack shows
        // an edge of 2.5 units on both sides.
        c.Polyline(part, Stroke(kOutline, 9).Join("round").Cap("round"));
        c.Polyline(part, Stroke(Colour::Hex("#14101a"), 4).Join("round").Cap("round"));
        if (crack >= 1) {
            // Both side branches start exactly on points of the main crack, its fourth and third,
            // so moving those points means moving these too. They wait for the full crack so that
            // they don't sprout from a part that isn't drawn yet.
            c.Polyline({{cx - 6, cy - 4}, {cx - 44, cy + 10}, {cx - 62, cy + 2}},
                       Stroke(kOutline, 5).Join("round").Cap("round"));
            c.Polyline({{cx + 14, cy - 46}, {cx + 52, cy - 56}}, Stroke(kOutline, 5).Join("round").Cap("round"));
        }
    }
    c.Pop();
    // Chips of stone fall from the crack.
    if (frame >= 4) {
        // Seeded afresh with the same text on every call, so a chip gets the same start, speed and
        // size in each frame and moves smoothly between them. Adding, removing or reordering a
        // draw in the loop changes the chips that follow.
        Prng rng("GameComplete/GameOver");
        for (int k = 0; k < 6; ++k) {
            double x0 = cx + rng.Range(-30, 30), y0 = cy + rng.Range(-60, 40);
            // Fall is linear in the frames since frame 4. At frame 9 a chip has dropped between 70
            // and 120 units and moved sideways by its full vx, as the sideways step is divided by
            // 5.
            double vx = rng.Range(-40, 40), fall = (frame - 4) * rng.Range(14, 24);
            double size = rng.Range(5, 10);
            // Opacity goes from 1 at frame 4 down to 1/6 at frame 9, so the chips are still
            // faintly there in the last frame.
            double op = std::clamp(1 - (frame - 4) / 6.0, 0.0, 1.0);
            c.Push(Translate(x0 + vx * (frame - 4) / 5, y0 + fall), op);
            c.Polygon({{-size, 0}, {0, -size * 0.8}, {size, size * 0.3}, {0, size}},
                      FillStroke(Colour::Hex("#5d5f6e"), kOutline, 2));
            c.Pop();
        }
    }
    // The banner carries no words: the board shows its title in the player's language over it.
    return c;
}

// ---------------------------------------------------------------------------------------------
// Game clear: a golden crest with wings and confetti.

void Wing(Canvas& c, double cx, double cy, double dir, double spread) {
    // dir -1 for the left wing, +1 for the right; feathers fan out from the crest's side.
    for (int k = 4; k >= 0; --k) {
        // With spread at 1 the feathers run from -52 degrees for k = 0 to 28 for k = 4, and their
        // lengths from 150 down to 86. A smaller spread pulls the angles towards 0, which folds
        // the wing. The loop counts down so the longest feather is painted last, over the others.
        double angle = (-52 + k * 20) * spread;
        double len = 150 - k * 16;
        // The rightmost transform acts first: the feather is turned, then mirrored by dir, then
        // moved to the wing's root. Turning after mirroring would tilt the left wing down where
        // the right one tilts up.
        c.Push(Translate(cx, cy) + " " + Scale(dir, 1) + " " + Rotate(angle));
        PathBuilder f;
        f.MoveTo(0, -12)
            .CubicTo(len * 0.4, -26, len * 0.85, -20, len, 0)
            .CubicTo(len * 0.85, 14, len * 0.4, 18, 0, 12)
            .Close();
        // The share of cream grows with k, from 0 on the longest feather to 0.48 on the shortest,
        // which keeps neighbouring feathers apart in tone.
        Colour body = kGold.Mix(kCream, 0.12 * k);
        c.Path(f.Str(),
               FillStroke(c.Linear(0, -20, 0, 18, {{0, body.Shade(0.35)}, {1, body.Shade(-0.2)}}), kOutline, 4));
        c.Line(8, 0, len * 0.8, 0, Stroke(kGoldDark.WithAlpha(0.6), 2.5));
        c.Pop();
    }
}

// Layers go down in order: glow and rays, the scaled group with wings and crest, then sparkles and
// confetti. The layers outside the group multiply by appear themselves or skip frame 0, so the
// first frame is empty.
Canvas DrawGameClear(int frame) {
    Canvas c(900, 300);
    const double cx = 450, cy = 110;
    const double appear = Ease(frame / 3.0);
    // Rays behind, turning slowly.
    c.Circle(cx, cy, 300, Fill(c.Glow(cx, cy, 300, Colour::Hex("#ffd860"), 0.6 * appear)));
    for (int k = 0; k < 12; ++k) {
        // Twelve rays stand 30 degrees apart and turn 3 degrees a frame. Ten frames therefore make
        // exactly one ray spacing, and a frame after the last would match the pattern of frame 0.
        double a = (k * 30 + frame * 3) * M_PI / 180;
        double a1 = a - 0.07, a2 = a + 0.07;
        c.Polygon({{cx, cy},
                   {cx + 320 * std::cos(a1), cy + 320 * std::sin(a1)},
                   {cx + 320 * std::cos(a2), cy + 320 * std::sin(a2)}},
                  Fill(Colour::Hex("#fff2b0").WithAlpha(0.22 * appear)));
    }
    // Opacity runs ahead of size: at frame 1 appear is about 0.70, which gives an opacity near
    // 0.99 while the scale is still 0.88. The min is needed because appear * 1.4 goes past 1 from
    // frame 2.
    c.Push(Translate(cx, cy) + " " + Scale(0.6 + 0.4 * appear) + " " + Translate(-cx, -cy),
           std::min(1.0, appear * 1.4));
    // The wings keep opening until frame 5, two frames after the crest has reached full size. They
    // are painted before the crest so that it hides their roots.
    const double spread = 0.7 + 0.3 * Ease(frame / 5.0);
    Wing(c, cx - 80, cy - 10, -1, spread);
    Wing(c, cx + 80, cy - 10, 1, spread);
    // The crest.
    PathBuilder crest;
    crest.MoveTo(cx - 96, cy - 100)
        .QuadTo(cx, cy - 128, cx + 96, cy - 100)
        .LineTo(cx + 90, cy + 4)
        .CubicTo(cx + 82, cy + 62, cx + 36, cy + 98, cx, cy + 118)
        .CubicTo(cx - 36, cy + 98, cx - 82, cy + 62, cx - 90, cy + 4)
        .Close();
    c.Path(crest.Str(), FillStroke(c.Linear(0, cy - 120, 0, cy + 118, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}}),
                                   kOutline, 6));
    PathBuilder field;
    field.MoveTo(cx - 74, cy - 84)
        .QuadTo(cx, cy - 104, cx + 74, cy - 84)
        .LineTo(cx + 70, cy + 2)
        .CubicTo(cx + 64, cy + 48, cx + 28, cy + 78, cx, cy + 94)
        .CubicTo(cx - 28, cy + 78, cx - 64, cy + 48, cx - 70, cy + 2)
        .Close();
    c.Path(field.Str(),
           FillStroke(c.Linear(0, cy - 100, 0, cy + 94, {{0, Colour::Hex("#3a62d0")}, {1, Colour::Hex("#1a2a6a")}}),
                      kGoldDark, 3));
    c.Polygon(shapes::StarPoints(cx, cy - 6, 50, 5, 0.45),
              FillStroke(c.Linear(0, cy - 56, 0, cy + 44, {{0, kCream}, {1, kGold}}), kOutline, 4));
    // A crown on top.
    c.Polygon({{cx - 44, cy - 112},
               {cx - 52, cy - 152},
               {cx - 22, cy - 130},
               {cx, cy - 162},
               {cx + 22, cy - 130},
               {cx + 52, cy - 152},
               {cx + 44, cy - 112}},
              FillStroke(c.Linear(0, cy - 162, 0, cy - 112, {{0, kGoldLight}, {1, kGoldDark}}), kOutline, 4));
    for (double dx : {-52.0, 0.0, 52.0})
        c.Circle(cx + dx, cy + (dx == 0 ? -162 : -152), 7, FillStroke(Colour::Hex("#e8374a"), kOutline, 2.5));
    c.Ellipse(cx - 50, cy - 82, 22, 7, Fill(Colour{1, 1, 1, 0.45}));
    c.Pop();
    // Sparkles twinkle round the crest.
    for (int k = 0; k < 5; ++k) {
        // Places five sparkles 72 degrees apart on an ellipse, with a shift of 0.4 radians. The k
        // * 2.1 phase below keeps them from pulsing together, and tw stays within 0 to 1, so sizes
        // run from 18 to 28.
        double a = k * 72 * M_PI / 180 + 0.4;
        double tw = 0.5 + 0.5 * std::sin(frame * 1.3 + k * 2.1);
        shapes::Sparkle(c, cx + 200 * std::cos(a), cy + 110 * std::sin(a), 18 + 10 * tw, kCream, tw * appear);
    }
    // Confetti bursts out and drifts down.
    Prng rng("GameComplete/GameClear");
    const Colour colours[] = {Colour::Hex("#e8374a"), Colour::Hex("#3f8cff"), Colour::Hex("#ffd83a"),
                              Colour::Hex("#3fae4a"), Colour::Hex("#c060e0"), Colour::Hex("#ff8a2a")};
    for (int k = 0; k < 46; ++k) {
        // As with the falling chips, the generator restarts on each call, so the draws must keep
        // their number and order for a piece to hold its path, shape and colour from frame to
        // frame.
        double ang = rng.Range(0, 2 * M_PI), speed = rng.Range(60, 130);
        double spin = rng.Range(-60, 60), w = rng.Range(8, 14), hgt = rng.Range(4, 7);
        // The upper bound is the last index of the colour array, so the two have to change
        // together.
        Colour col = colours[rng.Int(0, 5)];
        double tt = frame / 2.5;
        // The burst stops spreading at tt = 2, which is frame 5; the furthest piece is then 130 *
        // 2 * 1.6 = 416 units from the centre, inside the half width of 450. The downward term
        // keeps growing with tt squared, reaching about 104 units at frame 9.
        double x = cx + std::cos(ang) * speed * std::min(tt, 2.0) * 1.6;
        double y = cy + std::sin(ang) * speed * std::min(tt, 2.0) * 0.7 + 8 * tt * tt;
        // At frame 0 the pieces would sit in one pile at the centre, so none is painted.
        if (frame == 0) continue;
        // The rectangle is centred on the origin so that it spins about its own middle. ang is in
        // radians and 57 roughly converts it to degrees, which gives pieces different starting
        // turns.
        c.Push(Translate(x, y) + " " + Rotate(spin * frame + ang * 57));
        c.Rect(-w / 2, -hgt / 2, w, hgt, FillStroke(col, col.Shade(-0.45), 1));
        c.Pop();
    }
    // The banner carries no words: the board shows its title in the player's language over it.
    return c;
}

// ---------------------------------------------------------------------------------------------
// The mission notice: a parchment ribbon with rolled ends and red tails.

Canvas DrawMissionAlarm() {
    Canvas c(900, 140);
    const Colour paper = Colour::Hex("#f3e2b6");
    const Colour red = Colour::Hex("#b8283a");
    // Ribbon tails behind the rolls.
    for (double dir : {-1.0, 1.0}) {
        // dir mirrors the tail: its root is at x = 26 on the left and 874 on the right, and its
        // outer corners at 2 and 898 stay within the canvas.
        double x = 450 + dir * 424;
        c.Polygon({{x, 84}, {x + dir * 24, 84}, {x + dir * 14, 104}, {x + dir * 24, 124}, {x - dir * 6, 124}},
                  FillStroke(red.Shade(-0.15), kOutline, 3));
    }
    // A dark cloth so the light lettering of the notice reads well.
    const Colour cloth = Colour::Hex("#3a2452");
    c.RoundRect(34, 14, 832, 112, 10,
                FillStroke(c.Linear(0, 14, 0, 126, {{0, cloth.Shade(0.25)}, {0.5, cloth}, {1, cloth.Shade(-0.35)}}),
                           kOutline, 4));
    c.RoundRect(48, 24, 804, 92, 6, Stroke(kGold.WithAlpha(0.85), 2.5));
    // Rolled ends.
    for (double x : {30.0, 870.0}) {
        // The rolls span 12 to 48 and 852 to 888, so they cover the ends of the cloth, which runs
        // from 34 to 866. They have to be painted after it.
        c.RoundRect(x - 18, 6, 36, 128, 16,
                    FillStroke(c.Linear(x - 18, 0, x + 18, 0,
                                        {{0, paper.Shade(-0.3)}, {0.45, paper.Shade(0.15)}, {1, paper.Shade(-0.35)}}),
                               kOutline, 4));
        c.Line(x, 14, x, 126, Stroke(Colour::Hex("#b08a4a").WithAlpha(0.6), 2));
        for (double y : {10.0, 130.0}) c.Ellipse(x, y, 20, 5, FillStroke(kGold, kOutline, 2.5));
    }
    // A wax seal at the left edge of the text.
    c.Circle(78, 70, 20, FillStroke(c.Radial(72, 64, 22, {{0, red.Shade(0.35)}, {1, red.Shade(-0.2)}}), kOutline, 3));
    Glyphs::DrawSuit(c, Suit::Spade, 78, 70, 20, Colour::Hex("#f8d0a0"));
    c.Ellipse(450, 20, 380, 3, Fill(Colour{1, 1, 1, 0.2}));
    return c;
}

// The skip control: a round blue badge with a fast-forward mark.
Canvas DrawSkip() {
    Canvas c(64, 64);
    shapes::GlossyDisc(c, 32, 32, 28, Colour::Hex("#4a8fe0"), Colour::Hex("#1a3a6b"), 3);
    // Each arrow is 14 wide and the second starts at 30, where the first one ends. The bar follows
    // at 45, just past the second tip.
    for (double x : {16.0, 30.0})
        c.Path(PathBuilder().MoveTo(x, 20).LineTo(x + 14, 32).LineTo(x, 44).Close().Str(),
               FillStroke(Colour::Hex("#ffffff"), kOutline, 2.5).Join("round"));
    c.RoundRect(45, 20, 5, 24, 1.5, FillStroke(Colour::Hex("#ffffff"), kOutline, 2.5));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Mission tabs: a tab with a rounded top and an emblem on the left; bright when chosen.

enum class TabKind { Normal, Hard, Hidden };

// The kind picks the colour and the emblem, while the flag decides between the bright and the
// muted look. Both looks share the same geometry, so switching a tab doesn't shift its outline or
// emblem.
Canvas DrawTab(TabKind kind, bool on) {
    Canvas c(380, 72);
    Colour body = kind == TabKind::Normal ? Colour::Hex("#3fae4a")
                  : kind == TabKind::Hard ? Colour::Hex("#d8423a")
                                          : Colour::Hex("#8a4ad0");
    // Muting happens before anything is painted, so the tab's gradient and the emblem's disc, both
    // shaded from body, follow it without separate off colours.
    if (!on) body = body.Mix(Colour::Hex("#4a4a56"), 0.7);
    PathBuilder tab;
    tab.MoveTo(6, 68).LineTo(6, 24).QuadTo(6, 6, 24, 6).LineTo(356, 6).QuadTo(374, 6, 374, 24).LineTo(374, 68).Close();
    c.Path(tab.Str(),
           FillStroke(c.Linear(0, 6, 0, 68, {{0, body.Shade(0.3)}, {0.55, body}, {1, body.Shade(-0.3)}}), kOutline, 4));
    c.RoundRect(16, 12, 348, 18, 9, Fill(Colour{1, 1, 1, on ? 0.28 : 0.1}));
    // Painted over the tab's lower edge, from y 62 to 68, as a second sign of the chosen state
    // beside the colour.
    if (on) c.Rect(8, 62, 364, 6, Fill(kGold));
    // Emblem.
    const double ex = 38, ey = 38;
    const Colour ink = on ? Colour::Hex("#ffffff") : Colour::Hex("#b8b8c0");
    c.Circle(ex, ey, 22, FillStroke(body.Shade(-0.35), kOutline, 3));
    // There is no default branch. A new kind needs its own case here to get an emblem, and its own
    // colour above, or it falls through to the purple.
    switch (kind) {
        case TabKind::Normal:
            c.Polygon(shapes::StarPoints(ex, ey + 1, 16, 5, 0.45), FillStroke(on ? kGold : ink, kOutline, 2.5));
            break;
        case TabKind::Hard: {
            // A skull.
            c.Circle(ex, ey - 3, 12, FillStroke(ink, kOutline, 2.5));
            c.RoundRect(ex - 7, ey + 4, 14, 10, 3, FillStroke(ink, kOutline, 2.5));
            c.Circle(ex - 5, ey - 3, 3.5, Fill(kOutline));
            c.Circle(ex + 5, ey - 3, 3.5, Fill(kOutline));
            break;
        }
        case TabKind::Hidden: {
            // An eye.
            PathBuilder eye;
            // The control points lie 16 units above and below, but a quadratic curve reaches half
            // that far, so the lids peak 8 units from the middle. The iris of radius 6 fits
            // between them.
            eye.MoveTo(ex - 16, ey).QuadTo(ex, ey - 16, ex + 16, ey).QuadTo(ex, ey + 16, ex - 16, ey).Close();
            c.Path(eye.Str(), FillStroke(ink, kOutline, 2.5));
            c.Circle(ex, ey, 6, Fill(on ? Colour::Hex("#8a4ad0") : Colour::Hex("#6a6a74")));
            c.Circle(ex, ey, 2.5, Fill(kOutline));
            break;
        }
    }
    return c;
}

// The cleared stamp: a round green stamp with a check, set at a slant.
Canvas DrawClearedStamp() {
    Canvas c(64, 64);
    const Colour ink = Colour::Hex("#2f9e46");
    c.Push(Rotate(-14, 32, 32));
    c.Circle(32, 32, 28, FillStroke(c.Radial(26, 24, 34, {{0, ink.Shade(0.45)}, {1, ink.Shade(-0.1)}}), kOutline, 3));
    c.Circle(32, 32, 22, Stroke(Colour::Hex("#e8ffe8"), 2.5).Dash("5 3"));
    shapes::CheckMark(c, 32, 33, 30, Colour::Hex("#ffffff"), kOutline, 2.5);
    c.Pop();
    // Painted after the pop, so the shine keeps its place at the upper left and doesn't slant with
    // the stamp.
    c.Ellipse(22, 16, 7, 3.5, Fill(Colour{1, 1, 1, 0.45}));
    return c;
}

// A mission reward: a small stack of coins with a twinkle.
Canvas DrawReward() {
    Canvas c(48, 48);
    for (int k = 2; k >= 0; --k) {
        double y = 34 - k * 7;
        // The darker ellipse sits 3 units lower than the face, and the strip left showing reads as
        // the coin's thickness.
        c.Ellipse(22, y + 3, 16, 7, FillStroke(kGoldDark, kOutline, 2));
        c.Ellipse(22, y, 16, 7,
                  FillStroke(c.Linear(6, 0, 38, 0, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}), kOutline, 2));
    }
    c.Circle(36, 30, 9, FillStroke(c.Radial(34, 27, 10, {{0, kGoldLight}, {1, kGold}}), kOutline, 2));
    c.Circle(36, 30, 5.5, Stroke(kGoldDark, 1.5));
    shapes::Sparkle(c, 37, 9, 12, kCream);
    return c;
}

// A price: a coin with a tag on a string.
Canvas DrawPrice() {
    Canvas c(48, 48);
    c.Path(PathBuilder().MoveTo(30, 14).QuadTo(38, 6, 42, 12).Str(), Stroke(kOutline, 2));
    c.Polygon({{34, 10}, {46, 14}, {44, 26}, {34, 24}, {31, 17}}, FillStroke(Colour::Hex("#e8374a"), kOutline, 2));
    c.Circle(36, 17, 2, Fill(kOutline));
    // This darker disc is offset by 1 and 2 units from the face painted over it, which leaves a
    // rim at the lower right. The coin comes after the string and the tag, so it overlaps them.
    c.Circle(21, 28, 17, FillStroke(kGoldDark, kOutline, 2.5));
    c.Circle(20, 26, 17,
             FillStroke(c.Radial(15, 20, 20, {{0, kGoldLight}, {0.55, kGold}, {1, kGoldDark}}), kOutline, 2.5));
    c.Circle(20, 26, 11, Stroke(kGoldDark.WithAlpha(0.7), 2));
    Glyphs::DrawSuit(c, Suit::Diamond, 20, 26, 14, kGoldDark.Shade(-0.1));
    c.Ellipse(14, 18, 4, 2.5, Fill(Colour{1, 1, 1, 0.7}));
    return c;
}

// ---------------------------------------------------------------------------------------------
// The end boards' fold pair: a round badge with a board tucking down (fold) or coming up (unfold).

Canvas DrawEndFold(bool fold) {
    // For fold, a low board lies at the bottom with the chevron pointing down at it. For unfold, a
    // taller board with lines of text stands at the top and the chevron points up from below.
    Canvas c(80, 80);
    shapes::GlossyDisc(c, 40, 40, 35, fold ? Colour::Hex("#6a5ad0") : Colour::Hex("#3fae4a"),
                       fold ? Colour::Hex("#2a1f6b") : Colour::Hex("#1d5a22"), 3.5);
    // The board.
    c.RoundRect(22, fold ? 44 : 20, 36, fold ? 14 : 26, 4, FillStroke(Colour::Hex("#f6e6bf"), kOutline, 2.5));
    if (!fold)
        for (int i = 0; i < 3; ++i) c.Line(27, 27 + i * 6, 53 - i * 5, 27 + i * 6, Stroke(Colour::Hex("#9a7a4a"), 2));
    // The chevron.
    PathBuilder v;
    if (fold)
        v.MoveTo(28, 22).LineTo(40, 34).LineTo(52, 22);
    else
        v.MoveTo(28, 62).LineTo(40, 52).LineTo(52, 62);
    // One path is stroked twice, 9 wide and then 5, which leaves a dark edge of 2 units round the
    // white chevron.
    c.Path(v.Str(), Stroke(kOutline, 9).Cap("round").Join("round"));
    c.Path(v.Str(), Stroke(Colour::Hex("#ffffff"), 5).Cap("round").Join("round"));
    return c;
}

// The mission board: a wooden frame round an opaque dark cloth, so the light mission lines
// read well over the field.
Canvas DrawMissionBoard() {
    Canvas c(1560, 900);
    // The shadow must come first. The frame on top ends at y 888 and the shadow at 894, so it
    // shows as a strip along the bottom.
    c.RoundRect(6, 10, 1548, 884, 44, Fill(Colour{0, 0, 0, 0.35}));
    c.RoundRect(4, 4, 1552, 884, 44,
                FillStroke(c.Linear(0, 4, 0, 888, {{0, kWoodLight}, {0.5, kWood}, {1, kWoodDark}}), kOutline, 6));
    // Inset by 30 units from the frame on all four sides, for example 34 - 4 at the left and 1556
    // - 1526 at the right. The gold line below sits another 12 units in, so resizing the board
    // means changing the three rectangles together.
    c.RoundRect(
        34, 34, 1492, 824, 26,
        FillStroke(c.Linear(0, 34, 0, 858, {{0, Colour::Hex("#3a2c5a")}, {1, Colour::Hex("#1c1630")}}), kOutline, 4));
    c.RoundRect(46, 46, 1468, 800, 20, Stroke(kGold.WithAlpha(0.7), 3));
    c.Ellipse(780, 60, 640, 10, Fill(Colour{1, 1, 1, 0.08}));
    // The studs' centres lie 26 units in from the frame's edges and are tied to its size: 1556 -
    // 1530 and 888 - 862.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{30, 30}, {1530, 30}, {30, 862}, {1530, 862}})
        c.Circle(x, y, 20, FillStroke(c.Radial(x - 6, y - 6, 22, {{0, kGoldLight}, {1, kGoldDark}}), kOutline, 3));
    return c;
}

// Closing a board: a round red badge with a cross.
Canvas DrawBoardClose() {
    Canvas c(72, 72);
    shapes::GlossyDisc(c, 36, 36, 31, Colour::Hex("#e0524a"), Colour::Hex("#6b1a1a"), 3.5);
    PathBuilder x;
    // Both arms are in one path, so the whole dark outline is laid down before the white. Stroking
    // the arms one after the other would let the second outline cut across the first arm.
    x.MoveTo(25, 25).LineTo(47, 47).MoveTo(47, 25).LineTo(25, 47);
    c.Path(x.Str(), Stroke(kOutline, 11).Cap("round"));
    c.Path(x.Str(), Stroke(Colour::Hex("#ffffff"), 6).Cap("round"));
    return c;
}

// ---------------------------------------------------------------------------------------------
// The reinforce purchase flash over a 180x260 button: a golden burst rising and fading.

constexpr int kFlashFrames = 5;

// With five frames, t steps through 0, 0.25, 0.5, 0.75 and 1. The strength falls from 1 to 0.15,
// so the last frame still shows a faint flash.
Canvas DrawReinforceFlash(int frame) {
    Canvas c(180, 260);
    const double t = frame / double(kFlashFrames - 1);
    const double fade = 1 - t * 0.85;
    const Colour gold = Colour::Hex("#ffd860");
    c.RoundRect(4, 4, 172, 252, 18, Fill(c.Glow(90, 110, 170, gold, 0.55 * fade)));
    // The border grows outwards while its line thins from 6 to 3. At the end it reaches x = 178,
    // and half the line brings it to 179.5, just inside the 180 wide canvas.
    c.RoundRect(6 - 4 * t, 6 - 4 * t, 168 + 8 * t, 248 + 8 * t, 18, Stroke(kCream.WithAlpha(0.9 * fade), 6 - 3 * t));
    // A light column sweeping up.
    const double y = 230 - t * 220;
    // The light's centre climbs from y 230 to 10. The ellipse and its glow share the same y, so
    // they have to move together.
    c.Ellipse(90, y, 70, 26, Fill(c.Glow(90, y, 70, kCream, 0.8 * fade)));
    // An upward arrow.
    c.Push(Translate(0, -40 * t), fade);
    c.Polygon({{90, 70}, {124, 110}, {104, 110}, {104, 150}, {76, 150}, {76, 110}, {56, 110}},
              FillStroke(gold, Colour::Hex("#a8701c"), 3));
    c.Pop();
    Prng rng("ui/reinforce_flash");
    for (int k = 0; k < 9; ++k) {
        double x = rng.Range(20, 160), y0 = rng.Range(120, 250), speed = rng.Range(40, 90), size = rng.Range(10, 20);
        // Each sparkle peaks at its own moment between 0.1 and 0.8. It is at full strength within
        // about 0.09 of that peak and gone about 0.55 away. This is the fifth draw per sparkle and
        // is made in every frame, which keeps the sequence steady.
        double tw = std::clamp(1.2 - std::fabs(t - rng.Range(0.1, 0.8)) * 2.2, 0.0, 1.0);
        shapes::Sparkle(c, x, y0 - speed * t * 2, size, kCream, tw);
    }
    return c;
}

}  // namespace

// Still pictures are added with a drawing function that takes no frame, animated ones with a frame
// count and a function that takes the frame index. The lambdas fix the arguments of drawings that
// have several looks.
void AddMainBoardArt(Registry& r) {
    // The count has to be the constant the drawing divides by, or the animation would stop short
    // or run past its end. The name here and the generator's seed text are separate strings, so
    // changing this one leaves the chips as they are.
    r.Add("GameComplete/GameOver", kBannerFrames, DrawGameOver);
    r.Add("GameComplete/GameClear", kBannerFrames, DrawGameClear);
    r.Add("ui/mission_alarm", DrawMissionAlarm);
    r.Add("ui/icon_skip", DrawSkip);
    r.Add("ui/mission_tab/normal", [] { return DrawTab(TabKind::Normal, true); });
    r.Add("ui/mission_tab/normal_off", [] { return DrawTab(TabKind::Normal, false); });
    r.Add("ui/mission_tab/hard", [] { return DrawTab(TabKind::Hard, true); });
    r.Add("ui/mission_tab/hard_off", [] { return DrawTab(TabKind::Hard, false); });
    r.Add("ui/mission_tab/hidden", [] { return DrawTab(TabKind::Hidden, true); });
    r.Add("ui/mission_tab/hidden_off", [] { return DrawTab(TabKind::Hidden, false); });
    r.Add("ui/stamp_cleared", DrawClearedStamp);
    r.Add("ui/icon_reward", DrawReward);
    r.Add("ui/icon_price", DrawPrice);
    r.Add("ui/endboard_fold", [] { return DrawEndFold(true); });
    r.Add("ui/endboard_unfold", [] { return DrawEndFold(false); });
    r.Add("ui/board_close", DrawBoardClose);
    r.Add("ui/mission_board", DrawMissionBoard);
    r.Add("ui/reinforce_flash", kFlashFrames, DrawReinforceFlash);
}

}  // namespace assetgen
