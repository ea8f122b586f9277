// Card animations (interface art): per card skin the shuffling back, the turn to edge-on,
// the waiting shimmer and the reveal; the tier borders and the thunder of the two strongest
// tiers.

#include <cmath>

#include "Catalogue.h"
#include "art/CardDrawing.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using cards::BackSkin;
using cards::kHeight;
using cards::kWidth;

constexpr double kMidX = kWidth / 2.0, kMidY = kHeight / 2.0;

// Draws the back turned about its vertical axis (scaleX 1 = flat, 0 = edge-on), scaled and
// tilted about the card centre, moved by (dx, dy).
void BackPosed(Canvas& c, const BackSkin& skin, double dx, double dy, double scale, double scaleX, double angle) {
    // The transforms apply from right to left: centre to the origin, scale, tilt, then move to the
    // final place. Squeezing before tilting keeps the turn about the card's own upright axis,
    // whatever the angle.
    c.Push(Translate(kMidX + dx, kMidY + dy) + " " + Rotate(angle) + " " + Scale(scale * scaleX, scale) + " " +
           Translate(-kMidX, -kMidY));
    cards::DrawBack(c, skin);
    c.Pop();
}

// One frame of a loop in which two backs swing apart and together in opposite directions.
Canvas DrawSwitch(const BackSkin& skin, int frame) {
    Canvas c(kWidth, kHeight);
    const int frames = 6;
    // Divided by the number of frames, not by one less: frame 6 would equal frame 0, so the loop
    // closes without showing a frame twice.
    double t = frame / static_cast<double>(frames);
    // The swing is 0 at frames 0 and 3 and about 0.87 at its widest. There the moved, tilted card
    // reaches about 78 from the centre, with 80 available.
    double swing = std::sin(t * 2 * M_PI);
    // Kept small enough that the tilted cards stay inside the card's frame.
    double dx = 6 * swing, angle = 4 * swing;
    // The two halves of the shuffle trade places half way through.
    bool firstOnTop = t < 0.5;
    // What is painted later lies on top, so the back at -dx is beneath the other in frames 0 to 2
    // and above it in frames 3 to 5. The change falls at frame 3, where both are centred and it is
    // hardly seen.
    if (firstOnTop) BackPosed(c, skin, -dx, 2, 0.84, 1, -angle);
    BackPosed(c, skin, dx, -2, 0.84, 1, angle);
    if (!firstOnTop) BackPosed(c, skin, -dx, 2, 0.84, 1, -angle);
    return c;
}

Canvas DrawFlip(const BackSkin& skin, int frame) {
    Canvas c(kWidth, kHeight);
    const int frames = 5;
    // This one plays once, so it divides by frames - 1 and the last frame lands exactly on t = 1,
    // edge-on.
    double t = frame / static_cast<double>(frames - 1);
    // The visible width follows the cosine of the turning angle: 1, 0.92, 0.71, 0.38 and
    // practically 0 for the five frames. The lift grows the card by up to 5 percent half way.
    double sx = std::cos(t * M_PI / 2);
    double lift = 1 + 0.05 * std::sin(t * M_PI);
    // Only the last frame gets here. A back squeezed to almost no width would vanish, so a sliver
    // of fixed width 6 stands in for it.
    if (sx < 0.08) {
        // Edge-on: a bright sliver.
        c.RoundRect(kMidX - 3, kMidY - kHeight * lift / 2 + 2, 6, kHeight * lift - 4, 3,
                    FillStroke(skin.trim.Shade(0.4), palette::kOutline, 1.5));
        return c;
    }
    BackPosed(c, skin, 0, 0, lift, sx, 0);
    // Shade the turning side, light its edge.
    double w = kWidth * lift * sx, h = kHeight * lift;
    c.RoundRect(kMidX - w / 2, kMidY - h / 2, w, h, cards::kCorner * sx, Fill(Colour{0, 0, 0, 0.35 * t}));
    c.Line(kMidX + w / 2 - 1.5, kMidY - h / 2 + 10, kMidX + w / 2 - 1.5, kMidY + h / 2 - 10,
           Stroke(Colour{1, 1, 1, 0.6 * t}, 3));
    return c;
}

// A light band sweeping across the back while it waits to be touched.
Canvas DrawFold(const BackSkin& skin, int frame) {
    Canvas c(kWidth, kHeight);
    const int frames = 6;
    double t = frame / static_cast<double>(frames);
    // Rises from 0 at frame 0 to 1 at frame 3 and falls again, so it joins up when the loop
    // restarts.
    double pulse = 0.5 - 0.5 * std::cos(t * 2 * M_PI);
    c.RoundRect(1, 1, kWidth - 2, kHeight - 2, cards::kCorner, Stroke(skin.glow.WithAlpha(0.25 + 0.35 * pulse), 3));
    cards::DrawBack(c, skin);
    // The band moves from x -60 to 220 in steps of about 46.7 and leans 90 to the left at the
    // bottom. At frame 0 it lies wholly left of the card, so each sweep starts on a plain back.
    double x = -60 + t * (kWidth + 120);
    std::vector<Point> band = {{x - 18, 0}, {x + 10, 0}, {x + 10 - 90, kHeight}, {x - 18 - 90, kHeight}};
    std::vector<Point> core = {{x - 6, 0}, {x + 2, 0}, {x + 2 - 90, kHeight}, {x - 6 - 90, kHeight}};
    auto clipped = [](const std::vector<Point>& p) { return shapes::ClipToRect(p, 7, 7, kWidth - 7, kHeight - 7); };
    std::vector<Point> b = clipped(band), k = clipped(core);
    // Clipping can leave nothing, as at frame 0, and fewer than three points make no area to fill.
    if (b.size() >= 3) c.Polygon(b, Fill(skin.glow.WithAlpha(0.22)));
    if (k.size() >= 3) c.Polygon(k, Fill(Colour{1, 1, 1, 0.35}));
    shapes::Sparkle(c, 136, 28, 6 + 4 * pulse, skin.glow.Shade(0.5), pulse);
    // Runs opposite to the sparkle above: one is largest when the other is smallest.
    shapes::Sparkle(c, 26, 196, 6 + 4 * (1 - pulse), skin.glow.Shade(0.5), 1 - pulse);
    return c;
}

// From edge-on to the face: a pale sliver, then a flash over the face that fades with
// sparkles. The face itself is shown under these frames from the second frame on.
Canvas DrawUnfold(const BackSkin& skin, int frame) {
    Canvas c(kWidth, kHeight);
    if (frame == 0) {
        double w = kWidth * 0.22;
        c.RoundRect(kMidX - w / 2, 4, w, kHeight - 8, 4, FillStroke(palette::kCream, palette::kOutline, 1.5));
        c.RoundRect(kMidX - w / 2, 4, w, kHeight - 8, 4, Fill(Colour{1, 1, 1, 0.5}));
        return c;
    }
    double t = (frame - 1) / 3.0;  // frames 1..4
    // Squared so that the flash drops quickly: 0.8, 0.36, 0.09 and 0 for frames 1 to 4. The last
    // frame falls below the limit and draws no flash.
    double flash = 0.8 * (1 - t) * (1 - t);
    if (flash > 0.01) cards::CardSilhouette(c, Fill(Colour{1, 1, 1, flash}));
    c.RoundRect(1, 1, kWidth - 2, kHeight - 2, cards::kCorner,
                Stroke(skin.glow.WithAlpha(0.8 * (1 - t)), 4 * (1 - t) + 1));
    // Seeded with the frame number, so a frame's jitter doesn't depend on which frames were drawn
    // before it.
    Prng rng("unfold", static_cast<uint64_t>(frame));
    const Point spots[] = {{30, 34}, {132, 52}, {118, 190}, {40, 170}, {84, 106}};
    for (int i = 0; i < 5; ++i) {
        // Each sparkle starts 0.08 after the one before it, and the factor 1.4 lets the last one
        // finish by t = 1. At t = 1/3 the first is at 0.47 and almost full size, about 15.9, while
        // the fifth is at 0.15 and about 8.2.
        double local = std::clamp(t * 1.4 - i * 0.08, 0.0, 1.0);
        double size = 14 * std::sin(local * M_PI) + 2;
        shapes::Sparkle(c, spots[i].x + rng.Range(-3, 3), spots[i].y + rng.Range(-3, 3), size,
                        i % 2 ? skin.glow.Shade(0.4) : Colour{1, 1, 1, 1}, 1 - t * 0.8);
    }
    return c;
}

// A glowing frame around a card, one colour per tier; 176x240 with the card in the middle.
Canvas DrawBorder(int tier, int frame) {
    Canvas c(176, 240);
    const double x0 = 8, y0 = 8, w = kWidth, h = kHeight, r = cards::kCorner;
    // Tier 1 is registered with a single frame and so holds a steady full glow. The others go
    // through 0, 0.5, 1 and 0.5 over their four frames.
    double pulse = tier == 1 ? 1.0 : 0.5 - 0.5 * std::cos(frame / 4.0 * 2 * M_PI);
    // Entry 0 only fills the slot so that the tier can be the index; the clamp below keeps to
    // entries 1 to 5.
    const Colour tierColour[] = {Colour::Hex("#ffffff"), Colour::Hex("#ffffff"), Colour::Hex("#45f06a"),
                                 Colour::Hex("#3aa0ff"), Colour::Hex("#ff9a1f"), Colour::Hex("#c04dff")};
    Colour col = tierColour[std::clamp(tier, 1, 5)];
    Paint core = col;
    if (tier == 5) {
        // The axis of the rainbow makes a quarter turn per frame, so four frames complete the
        // circle and the loop closes.
        double a = frame * M_PI / 2;
        double cx = 88, cy = 120, rr = 140;
        core = c.Linear(cx - rr * std::cos(a), cy - rr * std::sin(a), cx + rr * std::cos(a), cy + rr * std::sin(a),
                        {{0, Colour::Hex("#ff4d4d")},
                         {0.2, Colour::Hex("#ffb23f")},
                         {0.4, Colour::Hex("#fff23f")},
                         {0.6, Colour::Hex("#4dff7a")},
                         {0.8, Colour::Hex("#4da6ff")},
                         {1, Colour::Hex("#c04dff")}});
    }
    // Glow layers that lie outside the card edge.
    const double widths[] = {9, 6, 3.5};
    const double alphas[] = {0.3, 0.45, 0.8};
    for (int k = 0; k < 3; ++k) {
        double gw = widths[k] * (0.8 + 0.3 * pulse);
        // Places the inner edge of each stroke 1 inside the card's edge whatever its width, so the
        // glow spreads outwards only. With width 9 and pulse 0 the stroke is 7.2 wide, grow is
        // 2.6, and it ends 6.2 outside the card.
        double grow = gw / 2 - 1;
        c.RoundRect(x0 - grow, y0 - grow, w + 2 * grow, h + 2 * grow, r + grow,
                    Stroke(col.WithAlpha(alphas[k] * (0.6 + 0.4 * pulse)), gw));
    }
    // The solid frame goes over the glow and hides its inner edge.
    c.RoundRect(x0, y0, w, h, r, Stroke(core, 4.5));
    c.RoundRect(x0 + 1, y0 + 1, w - 2, h - 2, r - 1, Stroke(Colour{1, 1, 1, 0.55 * pulse}, 1));
    if (tier >= 4) {
        shapes::Sparkle(c, x0 + 4, y0 + 4, 8 + 4 * pulse, col.Shade(0.5), 0.5 + 0.5 * pulse);
        shapes::Sparkle(c, x0 + w - 4, y0 + h - 4, 8 + 4 * (1 - pulse), col.Shade(0.5), 1 - 0.5 * pulse);
    }
    return c;
}

// Lightning across the card row, 1000x300: a main bolt with forks and secondary bolts, the
// brightness flickering from frame to frame.
Canvas DrawThunder(bool epic, int frame) {
    Canvas c(1000, 300);
    Colour glow = epic ? Colour::Hex("#9a3cff") : Colour::Hex("#ff7a00");
    Colour core = epic ? Colour::Hex("#f2ddff") : Colour::Hex("#fff0c8");
    Colour accent = epic ? Colour::Hex("#ffd34a") : Colour::Hex("#ffcf4a");
    const double flicker[] = {1.0, 0.55, 0.8, 0.35, 0.95, 0.5, 0.7, 0.4};
    double f = flicker[frame % 8];
    // Bolt type and frame form the seed, so the two kinds get different shapes. The drawing below
    // takes its numbers from this one sequence, so an added or moved call changes the shapes after
    // it.
    Prng rng(epic ? "epic-thunder" : "legendary-thunder", static_cast<uint64_t>(frame));
    c.Ellipse(500, 150, 520, 150, Fill(c.Glow(500, 150, 520, glow, 0.35 * f)));
    // Strokes one path three times, from wide and faint to narrow and bright, which looks like a
    // glowing core. For width 4.5 the strokes are 22.5, 9.9 and 4.5 wide. The mitred joins keep
    // the kinks sharp.
    auto bolt = [&](const std::vector<Point>& pts, double width, const Colour& g, double alpha) {
        std::string d;
        for (size_t i = 0; i < pts.size(); ++i) d += (i ? " L" : "M") + Num(pts[i].x) + "," + Num(pts[i].y);
        c.Path(d, Stroke(g.WithAlpha(0.22 * alpha), width * 5).Join("miter"));
        c.Path(d, Stroke(g.WithAlpha(0.6 * alpha), width * 2.2).Join("miter"));
        c.Path(d, Stroke(core.WithAlpha(alpha), width).Join("miter"));
    };
    double y0 = rng.Range(80, 220), y1 = rng.Range(80, 220);
    // The bolt runs from x -10 to 1010 so that its ends lie outside the picture.
    std::vector<Point> main = shapes::BoltPoints({-10, y0}, {1010, y1}, 22, 0.06, rng.Next());
    bolt(main, 4.5, glow, f);
    for (int k = 0; k < 5; ++k) {
        // Forks start away from the ends of the main bolt. The range needs at least seven points
        // in it, so keep that in mind when changing the detail of the bolt.
        const Point& from = main[rng.Int(3, static_cast<int>(main.size()) - 4)];
        // A fork ends at most 120 to either side, in the top 40 or the bottom 40 of the picture,
        // never in the middle.
        Point to{from.x + rng.Range(-120, 120), rng.Chance(0.5) ? rng.Range(0, 40) : rng.Range(260, 300)};
        bolt(shapes::BoltPoints(from, to, 7, 0.12, rng.Next()), 2.2, k % 2 ? accent : glow, f * 0.85);
    }
    std::vector<Point> second =
        shapes::BoltPoints({-10, rng.Range(40, 260)}, {1010, rng.Range(40, 260)}, 18, 0.07, rng.Next());
    bolt(second, 2.5, accent, f * 0.6);
    for (int k = 0; k < 6; ++k)
        shapes::Sparkle(c, rng.Range(40, 960), rng.Range(30, 270), rng.Range(6, 12), accent.Shade(0.4), f);
    return c;
}

}  // namespace

// Registers 27 animations: four for each of five skins, two thunders and five borders. The frame
// counts here have to agree with the ones the drawing functions assume, or loops jump and turns
// stop early.
void AddCardEffectArt(Registry& r) {
    const struct {
        const char* folder;
        const char* suffix;
    } skins[] = {{"cardsOrg", ""},
                 {"cardsGold", "_gold"},
                 {"cardsDino", "_dino"},
                 {"cardsSummer", "_summer"},
                 {"cardsHalloween", "_halloween"}};
    for (int i = 0; i < 5; ++i) {
        // The rows above must be in the same order as the table behind Skin. The reference points
        // into that lasting table, so the callbacks can hold it after this loop has ended.
        const BackSkin& skin = cards::Skin(i);
        std::string base = std::string("cards/") + skins[i].folder + "/";
        std::string sfx = skins[i].suffix;
        // Folder, animation and suffix make the name, for example
        // cards/cardsGold/back_switch_gold; the first skin has an empty suffix.
        r.Add(base + "back_switch" + sfx, 6, [&skin](int f) { return DrawSwitch(skin, f); });
        r.Add(base + "card_flip" + sfx, 5, [&skin](int f) { return DrawFlip(skin, f); });
        r.Add(base + "card_fold" + sfx, 6, [&skin](int f) { return DrawFold(skin, f); });
        r.Add(base + "card_unfold" + sfx, 5, [&skin](int f) { return DrawUnfold(skin, f); });
    }
    r.Add("cards/epic_thunder", 8, [](int f) { return DrawThunder(true, f); });
    r.Add("cards/legendary_thunder", 8, [](int f) { return DrawThunder(false, f); });
    // The tier is captured by value because the loop variable is gone by the time a callback could
    // run later.
    for (int tier = 1; tier <= 5; ++tier)
        r.Add("cards/border/" + std::to_string(tier), tier == 1 ? 1 : 4, [tier](int f) { return DrawBorder(tier, f); });
}

}  // namespace assetgen
