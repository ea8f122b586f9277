// The spells: one 96x96 badge icon per spell value (interface art) and the meteor with its
// impact burst (board art, 200 px per world unit).

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace palette;

// The icons' brightest colour. Strokes in it that cross a busy background get a wider kOutline
// stroke underneath.
const Colour kInk = Colour::Hex("#ffffff");

// The round badge every spell icon sits on: a dark rim, a shaded disc, a gold ring.
void Badge(Canvas& c, const Colour& body) {
    // The shadow sits 2 px lower than the badge and ends at y 94. The rim with half its stroke
    // reaches 45.5 px from the centre, so both fit the 96 px canvas.
    c.Circle(48, 50, 44, Fill(Colour{0, 0, 0, 0.3}));
    c.Circle(48, 48, 44, FillStroke(kGoldDark, kOutline, 3));
    // With half the strokes taken off, about 2.5 px of the dark gold disc stays visible between
    // this disc and the outline.
    c.Circle(48, 48, 39,
             FillStroke(c.Radial(40, 36, 50, {{0, body.Shade(0.45)}, {0.6, body}, {1, body.Shade(-0.45)}}),
                        kGoldLight.WithAlpha(0.8), 2));
}

// Called after the subject has been drawn, so the highlight lies over badge and subject alike.
void Shine(Canvas& c) {
    c.Ellipse(34, 24, 16, 7, Fill(Colour{1, 1, 1, 0.3}));
}

// 1: bless, a halo over a radiant sparkle.
Canvas DrawBless() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#e0a81c"));
    // Eight rays, 45 degrees apart, run from 14 to 30 px around (48, 54), the same centre as the
    // sparkle that then covers their inner ends.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        c.Line(48 + 14 * std::cos(a), 54 + 14 * std::sin(a), 48 + 30 * std::cos(a), 54 + 30 * std::sin(a),
               Stroke(kCream.WithAlpha(0.8), 4).Cap("round"));
    }
    shapes::Sparkle(c, 48, 54, 34, kInk);
    // The dark stroke is 8 wide and the gold one on the same path 4, which leaves a 2 px outline
    // on both sides of the halo.
    c.Ellipse(48, 26, 20, 7, Stroke(kOutline, 8));
    c.Ellipse(48, 26, 20, 7, Stroke(kGoldLight, 4));
    Shine(c);
    return c;
}

// 2: meteor, a fireball streaking down to the left.
Canvas DrawMeteorIcon() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#c8402a"));
    PathBuilder tail;
    tail.MoveTo(38, 50).LineTo(76, 14).LineTo(58, 62).Close();
    // The gradient runs from the rock to the tail's tip and ends at alpha 0, so the tail fades out
    // instead of stopping at a hard point.
    c.Path(tail.Str(),
           Fill(c.Linear(38, 62, 76, 14, {{0, Colour::Hex("#ffd860")}, {1, Colour::Hex("#ff6a2a").WithAlpha(0)}})));
    PathBuilder tail2;
    // Both base corners lie about 8 and 14 px from the rock's centre, inside its radius of 16, so
    // the circle drawn next hides them.
    tail2.MoveTo(40, 54).LineTo(66, 28).LineTo(52, 60).Close();
    c.Path(tail2.Str(), Fill(c.Linear(40, 60, 66, 28, {{0, kCream}, {1, kCream.WithAlpha(0)}})));
    c.Circle(
        38, 62, 16,
        FillStroke(c.Radial(34, 58, 18,
                            {{0, Colour::Hex("#fff0b0")}, {0.5, Colour::Hex("#ff9a2a")}, {1, Colour::Hex("#a8301a")}}),
                   kOutline, 3));
    c.Circle(34, 66, 3, Fill(Colour::Hex("#6a1a0a").WithAlpha(0.6)));
    c.Circle(42, 58, 2.5, Fill(Colour::Hex("#6a1a0a").WithAlpha(0.6)));
    Shine(c);
    return c;
}

// 3: execution, a headsman's axe.
Canvas DrawExecution() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#7a1a2a"));
    // Handle and blade are laid out upright and tilted together around the badge's centre. The
    // matching Pop has to come before the drop, whose coordinates are not tilted.
    c.Push(Rotate(-30, 48, 48));
    c.RoundRect(44, 16, 8, 66, 3, FillStroke(kWood, kOutline, 3));
    PathBuilder blade;
    // The blade starts at x 50 while the handle reaches to 52, an overlap that leaves no gap
    // between them.
    blade.MoveTo(50, 20).CubicTo(72, 16, 80, 30, 78, 48).LineTo(50, 42).Close();
    c.Path(blade.Str(),
           FillStroke(c.Linear(50, 0, 78, 0, {{0, Colour::Hex("#8a94a6")}, {1, Colour::Hex("#eef2f8")}}), kOutline, 3));
    c.Path(PathBuilder().MoveTo(72, 20).CubicTo(78, 28, 79, 38, 78, 46).Str(), Stroke(kInk, 2));
    c.Pop();
    // A drop of blood.
    c.Path(PathBuilder()
               .MoveTo(66, 62)
               .CubicTo(70, 68, 72, 72, 72, 75)
               .CubicTo(72, 79, 60, 79, 60, 75)
               .CubicTo(60, 72, 62, 68, 66, 62)
               .Close()
               .Str(),
           FillStroke(Colour::Hex("#e8374a"), kOutline, 2));
    Shine(c);
    return c;
}

// 4: freeze, a six-armed snowflake.
Canvas DrawFreeze() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#3a9ad8"));
    // All arms and twigs go into one path so that the whole outline can be stroked before the
    // light ink. Drawn arm by arm, a later outline would cut across the arms already inked near
    // the centre.
    PathBuilder flake;
    for (int k = 0; k < 6; ++k) {
        // Taking off a quarter turn makes the first arm point straight up, to (48, 18); the others
        // follow every 60 degrees.
        double a = k * M_PI / 3 - M_PI / 2;
        double ex = 48 + 30 * std::cos(a), ey = 48 + 30 * std::sin(a);
        flake.MoveTo(48, 48).LineTo(ex, ey);
        for (double d : {14.0, 22.0}) {
            double bx = 48 + d * std::cos(a), by = 48 + d * std::sin(a);
            for (double s : {-1.0, 1.0}) {
                // Twigs leave the arm at 14 and 22 px from the centre, turned 0.7 radians (about
                // 40 degrees) to either side of its outward direction.
                double b = a + s * 0.7;
                flake.MoveTo(bx, by).LineTo(bx + 9 * std::cos(b), by + 9 * std::sin(b));
            }
        }
    }
    c.Path(flake.Str(), Stroke(kOutline, 9).Cap("round"));
    c.Path(flake.Str(), Stroke(Colour::Hex("#eaf8ff"), 4.5).Cap("round"));
    c.Circle(48, 48, 6, FillStroke(kInk, kOutline, 2));
    Shine(c);
    return c;
}

// 5: poison area, a bubbling green pool with a drop above.
Canvas DrawPoisonArea() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#4a2a6a"));
    const Colour green = Colour::Hex("#6ad83a");
    c.Ellipse(48, 66, 30, 11,
              FillStroke(c.Linear(0, 56, 0, 77, {{0, green.Shade(0.3)}, {1, green.Shade(-0.35)}}), kOutline, 3));
    // The bubbles come after the pool and before the drop, so the drop covers part of the one at
    // (44, 46).
    for (auto [x, y, r] :
         std::vector<std::tuple<double, double, double>>{{36, 58, 6}, {56, 56, 8}, {66, 46, 4}, {44, 46, 3.5}})
        c.Circle(x, y, r, FillStroke(green.Shade(0.2), kOutline, 2));
    PathBuilder drop;
    drop.MoveTo(48, 14)
        .CubicTo(54, 24, 60, 30, 60, 37)
        .CubicTo(60, 44, 54, 48, 48, 48)
        .CubicTo(42, 48, 36, 44, 36, 37)
        .CubicTo(36, 30, 42, 24, 48, 14)
        .Close();
    c.Path(drop.Str(), FillStroke(c.Radial(44, 34, 16, {{0, green.Shade(0.5)}, {1, green.Shade(-0.2)}}), kOutline, 3));
    // Two dots, 4 px either side of the drop's axis at x 48, give it eyes.
    c.Circle(44, 36, 2.5, Fill(kOutline));
    c.Circle(52, 36, 2.5, Fill(kOutline));
    Shine(c);
    return c;
}

// 6: bind, three chain links across the badge.
Canvas DrawBind() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#6a5a4a"));
    for (int k = 0; k < 3; ++k) {
        // The centres are (26, 70), (48, 48) and (70, 26), a diagonal rising to the right. The
        // outer links turn by -45 degrees along it, the middle one by +45 across it.
        double x = 26 + k * 22, y = 70 - k * 22;
        c.Push(Rotate(-45 + (k % 2) * 90, x, y));
        PathBuilder link;
        // Outer shape and hole share one path; the even-odd rule below leaves the inner one
        // unfilled whichever way the two are wound.
        link.RoundRectShape(x - 15, y - 8, 30, 16, 8).RoundRectShape(x - 8, y - 3, 16, 6, 3);
        c.Path(link.Str(),
               FillStroke(c.Linear(0, y - 8, 0, y + 8, {{0, Colour::Hex("#eef2f8")}, {1, Colour::Hex("#7d8694")}}),
                          kOutline, 2.5)
                   .EvenOdd());
        // Undoes this link's turn, so that the next one starts from the unrotated canvas.
        c.Pop();
    }
    Shine(c);
    return c;
}

// 7: mana recovery, a mana drop with a plus.
Canvas DrawManaRecovery() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#2a4ab0"));
    const Colour blue = Colour::Hex("#5ab0ff");
    PathBuilder drop;
    // The drop's axis is at x 42, left of the badge's centre, to make room for the plus, which
    // overlaps its lower right side.
    drop.MoveTo(42, 16)
        .CubicTo(50, 30, 62, 40, 62, 54)
        .CubicTo(62, 68, 52, 76, 42, 76)
        .CubicTo(32, 76, 22, 68, 22, 54)
        .CubicTo(22, 40, 34, 30, 42, 16)
        .Close();
    c.Path(drop.Str(),
           FillStroke(c.Radial(36, 48, 30, {{0, blue.Shade(0.6)}, {0.6, blue}, {1, blue.Shade(-0.4)}}), kOutline, 3));
    c.Ellipse(34, 44, 4, 7, Fill(Colour{1, 1, 1, 0.6}));
    c.Circle(66, 64, 14, FillStroke(Colour::Hex("#3fae4a"), kOutline, 3));
    PathBuilder plus;
    // The second MoveTo lifts the pen, so one path holds both bars. With round caps they reach
    // 10.5 px from the centre, inside the green disc's radius of 14.
    plus.MoveTo(66, 56).LineTo(66, 72).MoveTo(58, 64).LineTo(74, 64);
    c.Path(plus.Str(), Stroke(kInk, 5).Cap("round"));
    return c;
}

// 8: rune sword, a sword pointing down with a glowing rune on the blade.
Canvas DrawRuneSword() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#5a3ab0"));
    // The glow goes under the blade, so it shows only around it.
    c.Circle(48, 50, 26, Fill(c.Glow(48, 50, 26, Colour::Hex("#80f0ff"), 0.6)));
    c.Path(PathBuilder().MoveTo(42, 30).LineTo(54, 30).LineTo(54, 70).LineTo(48, 82).LineTo(42, 70).Close().Str(),
           FillStroke(c.Linear(42, 0, 54, 0, {{0, Colour::Hex("#eef2f8")}, {1, Colour::Hex("#8a94a6")}}), kOutline, 3));
    c.Path(PathBuilder().MoveTo(48, 40).LineTo(44, 48).LineTo(52, 52).LineTo(48, 60).Str(),
           Stroke(Colour::Hex("#40e0ff"), 3).Cap("round").Join("round"));
    // The guard covers the blade's top edge at y 30. The grip then overlaps the guard by 2 px and
    // the pommel sits on the grip's top, so this order hides the joints.
    c.RoundRect(30, 24, 36, 8, 4, FillStroke(kGold, kOutline, 3));
    c.RoundRect(44, 10, 8, 16, 3, FillStroke(kWoodDark, kOutline, 3));
    c.Circle(48, 10, 5, FillStroke(kGold, kOutline, 2.5));
    Shine(c);
    return c;
}

// 9: slow, an hourglass.
Canvas DrawSlow() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#2a8a8a"));
    const Colour glass = Colour::Hex("#dff6ff");
    PathBuilder body;
    body.MoveTo(32, 24)
        .LineTo(64, 24)
        .CubicTo(64, 40, 52, 44, 52, 48)
        .CubicTo(52, 52, 64, 56, 64, 72)
        .LineTo(32, 72)
        .CubicTo(32, 56, 44, 52, 44, 48)
        .CubicTo(44, 44, 32, 40, 32, 24)
        .Close();
    c.Path(body.Str(), FillStroke(glass.WithAlpha(0.85), kOutline, 3));
    // The sand starts 10 px below the top of the glass, as if part of it had run out, and narrows
    // to the neck at y 48.
    c.Path(PathBuilder()
               .MoveTo(38, 34)
               .LineTo(58, 34)
               .CubicTo(56, 40, 50, 44, 48, 47)
               .CubicTo(46, 44, 40, 40, 38, 34)
               .Close()
               .Str(),
           Fill(Colour::Hex("#f2c14e")));
    c.Path(PathBuilder().MoveTo(36, 70).CubicTo(38, 62, 44, 60, 48, 60).CubicTo(52, 60, 58, 62, 60, 70).Close().Str(),
           Fill(Colour::Hex("#f2c14e")));
    // Ends at y 62, 2 px inside the heap whose crest is at 60, so no gap shows.
    c.Line(48, 48, 48, 62, Stroke(Colour::Hex("#f2c14e"), 2));
    // The bars span y 18 to 26 and 70 to 78. They come last to cover the flat ends of the glass at
    // 24 and 72 and the base of the heap.
    for (double y : {22.0, 74.0}) c.RoundRect(26, y - 4, 44, 8, 3, FillStroke(kWood, kOutline, 3));
    Shine(c);
    return c;
}

// 10: berserk, three claw slashes over a red flame.
Canvas DrawBerserk() {
    Canvas c(96, 96);
    Badge(c, Colour::Hex("#b8202a"));
    PathBuilder flame;
    flame.MoveTo(48, 14)
        .CubicTo(60, 30, 74, 40, 70, 60)
        .CubicTo(68, 74, 58, 80, 48, 80)
        .CubicTo(38, 80, 28, 74, 26, 60)
        .CubicTo(24, 48, 34, 42, 36, 30)
        .CubicTo(40, 38, 42, 40, 44, 42)
        .CubicTo(44, 32, 46, 22, 48, 14)
        .Close();
    c.Path(
        flame.Str(),
        FillStroke(c.Linear(0, 14, 0, 80,
                            {{0, Colour::Hex("#ffd860")}, {0.6, Colour::Hex("#ff7a2a")}, {1, Colour::Hex("#c8301a")}}),
                   kOutline, 3));
    for (int k = 0; k < 3; ++k) {
        // The slashes are 12 px apart and their outlines 8 px wide, so each can be finished in
        // turn without its outline touching the one before.
        double x = 34 + k * 12;
        PathBuilder slash;
        slash.MoveTo(x, 32).QuadTo(x + 10, 50, x + 4, 72);
        c.Path(slash.Str(), Stroke(kOutline, 8).Cap("round"));
        c.Path(slash.Str(), Stroke(kInk, 4).Cap("round"));
    }
    Shine(c);
    return c;
}

// ---------------------------------------------------------------------------------------------
// The meteor: a rock head down at the bottom of the frame, flames trailing up (the pivot is the
// head). 90 px square, 0.45 world units.

constexpr int kMeteorFrames = 6;

// The pivot at 0.78 of 90 px is y 70.2, practically the rock's centre at y 70. Moving hx or hy
// means moving the pivot too.
Canvas DrawMeteor(int frame) {
    Canvas c(90, 90, 200);
    c.Pivot(0.5, 0.78);
    // One full sine wave over the frames: 0, 0.87, 0.87, 0, -0.87, -0.87. The frame after the last
    // would equal the first, so the loop has no jump.
    const double flick = std::sin(frame * 2 * M_PI / kMeteorFrames);
    const double hx = 45, hy = 70;
    // Outer flame, then inner, flickering.
    for (int layer = 0; layer < 3; ++layer) {
        // Each inner layer is narrower and shorter than the one behind it: 24, 17 and 10 px to
        // each side, and about 66, 50 and 34 px long. The outer flame peaks at about 69.5 px, with
        // its tip at y 0.5, so a longer one would be cut off by the frame.
        double w = 24 - layer * 7, len = 66 - layer * 16 + flick * (4 - layer);
        Colour col = layer == 0 ? Colour::Hex("#e8401a") : layer == 1 ? Colour::Hex("#ff9a2a") : Colour::Hex("#fff0a0");
        PathBuilder f;
        // Moves the tip sideways by flick times 1, 2 or 3 px, so the inner flames sway more than
        // the outer one.
        double sway = flick * 3 * (layer + 1) / 3;
        f.MoveTo(hx - w, hy)
            .CubicTo(hx - w, hy - len * 0.5, hx - w * 0.3 + sway, hy - len * 0.8, hx + sway, hy - len)
            .CubicTo(hx + w * 0.3 + sway, hy - len * 0.8, hx + w, hy - len * 0.5, hx + w, hy)
            .Close();
        // Only the outermost flame has an outline; the inner ones lie on it without dark edges.
        c.Path(f.Str(), layer == 0 ? FillStroke(col, Colour::Hex("#6a1a0a"), 2) : Fill(col));
    }
    // Embers.
    Prng rng("unit/Perk/meteor", static_cast<uint64_t>(frame));
    // The frame number is part of the seed, so the embers jump to new places in each frame instead
    // of drifting.
    for (int k = 0; k < 4; ++k)
        c.Circle(hx + rng.Range(-18, 18), hy - rng.Range(30, 70), rng.Range(1.5, 3),
                 Fill(Colour::Hex("#ffd860").WithAlpha(0.8)));
    // The rock.
    c.Circle(
        hx, hy, 15,
        FillStroke(c.Radial(hx - 4, hy + 4, 18,
                            {{0, Colour::Hex("#a86a4a")}, {0.7, Colour::Hex("#5a3222")}, {1, Colour::Hex("#2a140c")}}),
                   kOutline, 2.5));
    c.Path(PathBuilder().MoveTo(hx - 8, hy - 4).LineTo(hx - 2, hy + 2).LineTo(hx + 6, hy - 2).Str(),
           Stroke(Colour::Hex("#ffb040"), 2).Cap("round"));
    c.Circle(hx + 5, hy + 6, 3, Fill(Colour::Hex("#2a140c")));
    c.Ellipse(hx, hy + 12, 12, 4, Fill(Colour::Hex("#fff0a0").WithAlpha(0.5)));
    return c;
}

// The impact: a flash, a ring of fire expanding, rock shards and smoke; 120 px, 0.6 world units.
constexpr int kHitFrames = 8;

Canvas DrawMeteorHit(int frame) {
    Canvas c(120, 120, 200);
    c.Pivot(0.5, 0.5);
    // Runs from 0 on the first frame to exactly 1 on the last, hence the division by one less than
    // the count. At 1 the opacity of each layer drawn reaches 0, so the burst ends on an empty
    // picture.
    const double t = frame / double(kHitFrames - 1);
    const double fade = 1 - t;
    const double cx = 60, cy = 60;
    c.Circle(cx, cy, 58, Fill(c.Glow(cx, cy, 58, Colour::Hex("#ff9a2a"), 0.9 * fade)));
    // The bright flash lasts three frames, with radii of 20, 28 and 36.
    if (frame < 3) c.Circle(cx, cy, 20 + frame * 8, Fill(c.Glow(cx, cy, 20 + frame * 8, Colour::Hex("#fff8d0"), 1.0)));
    // Flame petals bursting out.
    const double r = 14 + 40 * std::sqrt(t);
    for (int k = 0; k < 10; ++k) {
        double a = k * 2 * M_PI / 10 + 0.2;
        double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        double s = 12 * (1 - t * 0.7);
        // The petal is drawn around the origin with its long tip towards negative y. Turning it by
        // its angle plus 90 degrees points that tip away from the centre.
        c.Push(Translate(px, py) + " " + Rotate(a * 180 / M_PI + 90), fade);
        c.Path(PathBuilder().MoveTo(0, -s * 1.6).QuadTo(s, 0, 0, s).QuadTo(-s, 0, 0, -s * 1.6).Close().Str(),
               FillStroke(k % 2 ? Colour::Hex("#ffd860") : Colour::Hex("#ff6a2a"), Colour::Hex("#6a1a0a"), 1.5));
        c.Pop();
    }
    c.Circle(cx, cy, r, Stroke(Colour::Hex("#fff0a0").WithAlpha(0.8 * fade), 5 * fade + 1));
    // Shards flying.
    Prng rng("unit/Perk/meteor_hit");
    // The seed has no frame number, so each frame draws the same angle, speed and size for a
    // shard, and it flies along one line. The draws must therefore stay the same in number and
    // order for every frame.
    for (int k = 0; k < 7; ++k) {
        double a = rng.Range(0, 2 * M_PI), sp = rng.Range(30, 52), sz = rng.Range(3, 6);
        double d = sp * std::sqrt(t) + 6;
        // Shards turn 40 degrees per frame, each starting 50 degrees on from the one before. The
        // clamp keeps them fully opaque for frames 0 to 2, and they fade from frame 3.
        c.Push(Translate(cx + d * std::cos(a), cy + d * std::sin(a)) + " " + Rotate(frame * 40 + k * 50),
               std::min(1.0, fade * 1.5));
        c.Polygon({{-sz, 0}, {0, -sz}, {sz, sz * 0.4}, {0, sz}}, FillStroke(Colour::Hex("#5a3222"), kOutline, 1.5));
        c.Pop();
    }
    // Smoke puffs linger at the end.
    if (t > 0.4)
        for (int k = 0; k < 5; ++k) {
            // Smoke starts at frame 3, where t is about 0.43. On the last frame a puff reaches 36
            // + 18 = 54 px from the centre, inside the 60 px half-width.
            double a = k * 2 * M_PI / 5;
            double d = 20 + 16 * t;
            c.Circle(cx + d * std::cos(a), cy + d * std::sin(a), 10 + 8 * t,
                     Fill(Colour::Hex("#6a6070").WithAlpha(0.5 * (1 - t) * 1.6)));
        }
    return c;
}

}  // namespace

void AddSpellArt(Registry& r) {
    // In spell-value order (content/spells.json): 1 Bless .. 10 Berserk.
    r.Add("ui/spell/1", DrawBless);
    r.Add("ui/spell/2", DrawMeteorIcon);
    r.Add("ui/spell/3", DrawExecution);
    r.Add("ui/spell/4", DrawFreeze);
    r.Add("ui/spell/5", DrawPoisonArea);
    r.Add("ui/spell/6", DrawBind);
    r.Add("ui/spell/7", DrawManaRecovery);
    r.Add("ui/spell/8", DrawRuneSword);
    r.Add("ui/spell/9", DrawSlow);
    r.Add("ui/spell/10", DrawBerserk);
    // The animated entries pass their frame count along with the function. It has to be the
    // constant the function divides by, or the flicker would not loop and the burst would not end
    // at t = 1.
    r.Add("unit/Perk/meteor", kMeteorFrames, DrawMeteor);
    r.Add("unit/Perk/meteor_hit", kHitFrames, DrawMeteorHit);
}

}  // namespace assetgen
