// The enemies (world art): goblins, slimes, skeletons and their zombies, orks and the three
// golems, each with its walk loop, death and, where the kind has one, its skill, revival or
// assembly; boss looks (bigger, darker, crowned or horned) and bonus looks (golden, sparkling).
// Every frame is a square drawn in a 100 x 100 design box, facing right, feet at 0.9 of the
// height; the game stretches it to the enemy's size.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/EnemiesDraw.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace enemyart;

// Draws the frames of the enemy strips as vector shapes and registers them by path in AddEnemyArt.
// A registered callable passes a look, an animation name and a frame number to one of the frame
// functions, which opens a canvas through Frame, works out a pose, draws it from back to front and
// pops the design box. Goblins, orks and slimes are drawn straight from pose numbers, while
// skeletons and golems are lists of separate parts that can be moved towards a heap and back.
// Nothing is kept between frames: random generators are reseeded in each call, so a part keeps its
// random values throughout a strip.
enum class Variant { Normal, Boss, Bonus };

// These counts serve both as strip lengths at registration and as divisors that turn a frame
// number into progress. A looping strip divides by the count, because frame 8 of a walk would be
// frame 0 again. A strip that plays through to an end divides by the count minus one, so that its
// last frame reaches exactly 1.
constexpr int kWalkFrames = 8;
constexpr int kDieFrames = 6;
constexpr int kSkillFrames = 6;
// SkeletonFrame writes out frame 3 as the end of the fall and frame 5 as the end of the rest, so
// changing this count stretches or shortens the rise and its sparkles, not the collapse.
constexpr int kReviveFrames = 12;  // 1.2 s: collapse, stir, rise
constexpr int kAssembleFrames = 8;

// A square enemy frame of `px` pixels whose native size is `worldSize` world units.
Canvas Frame(int px, double worldSize) {
    // The third argument is pixels per world unit: 128 px for 0.3 units gives about 427, and 192
    // px for 0.5 units gives 384.
    Canvas c(px, px, px / worldSize);
    // The pivot matches y = 90 in the design box, the ground line that the poses, shadows and
    // heaps below are measured from.
    c.Pivot(0.5, 0.9);
    // This leaves a transform pushed on the canvas. A function that gets its canvas from Frame
    // must therefore end with one extra Pop, after its own pushes are closed.
    DesignBox(c, px);
    return c;
}

// A boss covers more world units than the other looks, so it needs more pixels to stay about as
// sharp: a goblin boss at 128 px would have 256 pixels per unit instead of 384. Skeletons and
// golems pass their own pixel sizes to Frame.
int PixelsFor(Variant v) {
    return v == Variant::Boss ? 192 : 128;
}

// Twinkles round a bonus enemy, in the design box.
void BonusSparkles(Canvas& c, const std::string& seed, int frame, int frames) {
    // The same seed in each frame gives the five twinkles the same places and phases, so that they
    // pulse on the spot instead of jumping about. The three draws per twinkle must stay in this
    // order for that to hold.
    Prng rng(seed);
    for (int i = 0; i < 5; ++i) {
        double x = rng.Range(14, 86), y = rng.Range(12, 78), phase = rng.Range(0, 1);
        // The phase wraps at 1, so the strip loops if `frames` is its real length. With phase 0.8,
        // frame 4 of 8 gives 1.3, which wraps to 0.3; s is then about 0.81, the twinkle has risen
        // 1.8 and its size is about 5.6. At the wrap s is 0, so the drop back down happens when
        // the twinkle is smallest.
        double t = std::fmod(phase + static_cast<double>(frame) / frames, 1.0);
        double s = std::sin(t * M_PI);
        shapes::Sparkle(c, x, y - t * 6, 2 + 4.5 * s, palette::kGoldLight, s);
    }
}

// `base` is the y of the lower rim and `cx` its middle, which is also the point the crown tilts
// about, so a tilt does not shift it off the head. The outer spikes rise by h, the middle one by
// 1.15 h, and the valleys lie at 0.55 h.
void Crown(Canvas& c, double cx, double base, double w, double h, double tilt = 0) {
    c.Push(Rotate(tilt, cx, base));
    std::vector<Point> pts{{cx - w / 2, base},    {cx - w / 2 - 1, base - h},    {cx - w / 4, base - h * 0.55},
                           {cx, base - h * 1.15}, {cx + w / 4, base - h * 0.55}, {cx + w / 2 + 1, base - h},
                           {cx + w / 2, base}};
    c.Polygon(pts, FillStroke(c.Linear(0, base - h, 0, base,
                                       {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDark}}),
                              kInk, kLine * 0.8));
    c.Circle(cx, base - h * 0.3, h * 0.18, FillStroke(Colour::Hex("#e0283c"), kInk, 0.8));
    // The offsets repeat the x positions of the three spikes, so a change to the outline above
    // needs the same change here. `cx - cx` is a zero of type double: the braced list needs one
    // common type, and the exact zero is what selects the taller middle spike in the test below.
    for (double dx : {-w / 2 - 1, cx - cx, w / 2 + 1})
        c.Circle(cx + dx, base - h * (dx == 0 ? 1.15 : 1.0), 1.3, Fill(palette::kGoldLight));
    c.Pop();
}

// A curved horn from the base point, leaning by `dir` (-1 left, +1 right).
void Horn(Canvas& c, double x, double y, double size, double dir, const Colour& colour) {
    // Only the tip and the bend follow `dir`; the base runs from 0.35 size left of x to 0.35 size
    // right of it for either side. With size 9 and dir -1 the tip lies 6.75 to the left and 9.45
    // above the base point. Callers draw the horn before the head or helmet, which then covers its
    // root.
    PathBuilder p;
    p.MoveTo(x - size * 0.35, y)
        .QuadTo(x + dir * size * 0.2, y - size * 0.6, x + dir * size * 0.75, y - size * 1.05)
        .QuadTo(x + dir * size * 0.25, y - size * 0.35, x + size * 0.35, y + size * 0.1)
        .Close();
    c.Path(p.Str(), FillStroke(c.Linear(x, y, x + dir * size, y - size, {{0, colour}, {1, colour.Shade(0.55)}}), kInk,
                               kLine * 0.8));
}

void Puff(Canvas& c, double x, double y, double r, const Colour& colour, double alpha) {
    // Callers pass fading values that can reach zero, so a puff too faint to see is skipped here
    // rather than at each call.
    if (alpha <= 0.01) return;
    c.Circle(x, y, r,
             Style(Fill(c.Radial(x - r * 0.3, y - r * 0.3, r * 1.3,
                                 {{0, colour.Shade(0.3)}, {0.7, colour}, {1, colour.Shade(-0.2)}})))
                 .Opacity(alpha));
}

// Dust kicked up when something lands on the ground.
void Dust(Canvas& c, double cx, double y, double spread, double t, const Colour& colour) {
    // Callers pass shifted progress and rely on this test to time the dust. A death strip has t =
    // 0, 0.2 and so on up to 1, and (t - 0.55) / 0.45 turns that into negative values for frames 0
    // to 2, then about 0.11 and 0.56. The last frame comes out at 1, where nothing is left to see,
    // so the dust shows in frames 3 and 4.
    if (t <= 0 || t >= 1) return;
    for (int i = 0; i < 5; ++i) {
        // The index runs from -2 to 2 about the centre, so the puffs spread evenly to both sides.
        // With spread 40 and t 0.5 the outer ones lie 22 units out. Odd puffs sit 2 units higher,
        // which breaks up the row.
        double dx = (i - 2) * spread * 0.25 * (0.6 + t);
        Puff(c, cx + dx, y - 3 - t * 5 - (i % 2) * 2, 4 + 4 * t, colour, 0.75 * (1 - t));
    }
}

// Falls backwards onto the ground over the death frames: draws `body` rotated about the feet.
void FallBack(Canvas& c, double t, double shift, const std::function<void()>& body) {
    // The rightmost transform applies first, so the body turns about its feet at (50, 90) and is
    // then moved. Turning backwards lays it out to the left, and `shift` brings it back towards
    // the middle of the box. The lift of 14 is needed because the half of the body behind x = 50
    // would otherwise end up below the ground line.
    double e = Ease(t);
    c.Push(Translate(shift * e, -14 * e) + " " + Rotate(-88 * e, 50, 90));
    body();
    c.Pop();
}

// ---------------------------------------------------------------------------------------
// Goblin: small, green, pointy ears, a dagger.

struct GoblinPose {
    // Angles are in degrees and added to a rest direction in DrawGoblin, where 90 points straight
    // down. A positive leg value moves the foot forward, since it is subtracted from 90. A
    // positive arm value turns the arm down and back. `bob` lifts the body, and `lean` tips the
    // whole figure forward.
    double bob = 0, legF = 0, legB = 0, armF = 0, armB = 0, lean = 4;
    bool dead = false, glow = false, crouch = false;
};

// The variant travels with the colours because DrawGoblin also needs it to choose the boss's cape,
// crown and longer dagger.
struct GoblinLook {
    Colour skin, tunic, eye;
    Variant v;
};

// The values are given in the order of the fields of GoblinLook. Skin, tunic and eye have the same
// type, so swapping two of them would still compile.
GoblinLook GoblinColours(Variant v) {
    switch (v) {
        case Variant::Boss:
            return {Colour::Hex("#4a8a3c"), Colour::Hex("#3b2a4a"), Colour::Hex("#ff5a3a"), v};
        case Variant::Bonus:
            return {Colour::Hex("#f4c542"), Colour::Hex("#7a3fb0"), Colour::Hex("#fffbe0"), v};
        default:
            return {Colour::Hex("#74c653"), Colour::Hex("#8a5a34"), Colour::Hex("#fff19a"), v};
    }
}

// The dagger is built from the hand outwards: the grip runs from 4 units behind the hand to 3 in
// front, and the blade from there to `len`. (nx, ny) is the unit vector across the blade, so
// adding or subtracting it times w gives the two edges at whatever angle the dagger is held.
void Dagger(Canvas& c, Point hand, double ang, double len, bool boss) {
    Point tip = Reach(hand.x, hand.y, ang, len);
    Point back = Reach(hand.x, hand.y, ang + 180, 4);
    double nx = -std::sin(Rad(ang)), ny = std::cos(Rad(ang));
    double w = boss ? 3.4 : 2.6;
    Point base = Reach(hand.x, hand.y, ang, 3);
    std::vector<Point> blade{{base.x + nx * w, base.y + ny * w}, tip, {base.x - nx * w, base.y - ny * w}};
    // The boss blade gets a fourth corner halfway along one edge, pushed out to 1.4 times the half
    // width, or 4.76 units for w = 3.4. It has to go between the first corner and the tip, since
    // the polygon joins its points in order.
    if (boss)
        blade.insert(blade.begin() + 1,
                     Point{(base.x + tip.x) / 2 + nx * w * 1.4, (base.y + tip.y) / 2 + ny * w * 1.4});
    c.Polygon(
        blade,
        FillStroke(c.Linear(base.x + nx * w, base.y + ny * w, base.x - nx * w, base.y - ny * w,
                            {{0, Colour::Hex("#ffffff")}, {0.5, Colour::Hex("#c8d4e0")}, {1, Colour::Hex("#7d8a9a")}}),
                   kInk, kLine * 0.8));
    // An outlined line is made of two strokes, a wide one in ink and a narrower one in colour on
    // top. Widths 4.6 and 2.6 leave an ink edge of 1 unit on either side, so both widths have to
    // change together. The guard below is made the same way.
    c.Line(back.x, back.y, base.x, base.y, Stroke(kInk, 4.6));
    c.Line(back.x, back.y, base.x, base.y, Stroke(boss ? Colour::Hex("#7a1f2a") : palette::kWoodDark, 2.6));
    c.Line(base.x + nx * w * 1.5, base.y + ny * w * 1.5, base.x - nx * w * 1.5, base.y - ny * w * 1.5,
           Stroke(kInk, 3.6));
    c.Line(base.x + nx * w * 1.5, base.y + ny * w * 1.5, base.x - nx * w * 1.5, base.y - ny * w * 1.5,
           Stroke(palette::kGold, 1.8));
}

// There is no depth sorting, so the order of the calls decides what covers what: cape, back leg
// and arm in darker skin, torso, front leg, head, then the front arm with dagger and fist. Moving
// a block changes the overlap of the limbs.
void DrawGoblin(Canvas& c, const GoblinLook& L, const GoblinPose& p) {
    bool boss = L.v == Variant::Boss;
    // y grows downwards, so `b` is subtracted from heights and a positive value raises the body.
    // Crouching adds -5 and so lowers it.
    double b = p.bob + (p.crouch ? -5 : 0);
    // The figure leans about a point on the ground line between the feet, so the lean moves the
    // head much more than the feet.
    c.Push(Rotate(p.lean, 48, 90));
    double hipY = 73 - b;
    // Cape behind everything for the boss.
    if (boss) {
        PathBuilder cape;
        // The upper edge follows the body through b, while the points of the hem have fixed
        // heights. The cape therefore stretches and slackens a little as the goblin bobs.
        cape.MoveTo(42, 56 - b)
            .QuadTo(30, 66 - b, 26, 84)
            .QuadTo(34, 80, 38, 86)
            .QuadTo(44, 78, 50, 82)
            .QuadTo(52, 68 - b, 54, 56 - b)
            .Close();
        c.Path(cape.Str(), FillStroke(Down(c, 56 - b, 86, Colour::Hex("#8a1c2c")), kInk, kLine));
    }
    // Back limbs.
    Point kneeB = Reach(46, hipY, 90 - p.legB, 15);
    Limb(c, 46, hipY, kneeB.x, kneeB.y, 5.5, L.skin.Shade(-0.2));
    c.Ellipse(kneeB.x + 2.5, kneeB.y + 1, 4.6, 2.8, FillStroke(palette::kWoodDark, kInk, kLine * 0.8));
    Point handB = Reach(42, 59 - b, 100 + p.armB, 12);
    Limb(c, 42, 59 - b, handB.x, handB.y, 4.6, L.skin.Shade(-0.2));
    // Torso.
    c.Ellipse(48, 64 - b, 12.5, 11.5, FillStroke(Lit(c, 48, 64 - b, 12, L.tunic), kInk, kLine));
    c.Path(PathBuilder().MoveTo(37, 67 - b).QuadTo(48, 71 - b, 60, 66 - b).Str(), Stroke(kInk, 2.4));
    c.Rect(46, 66.5 - b, 4, 3, FillStroke(palette::kGold, kInk, 0.8));
    // Front leg.
    Point kneeF = Reach(51, hipY, 90 - p.legF, 15);
    Limb(c, 51, hipY, kneeF.x, kneeF.y, 5.5, L.skin);
    c.Ellipse(kneeF.x + 2.5, kneeF.y + 1, 4.8, 2.9, FillStroke(palette::kWood, kInk, kLine * 0.8));
    // Head.
    double hx = 53, hy = 41 - b;
    // The ears are drawn before the head circle, which covers their inner ends so that they seem
    // to grow out from behind it.
    c.Polygon({{hx - 10, hy - 3}, {hx - 31, hy - 13}, {hx - 13, hy + 7}},
              FillStroke(Lit(c, hx - 18, hy - 4, 12, L.skin.Shade(-0.1)), kInk, kLine));
    c.Polygon({{hx + 9, hy - 5}, {hx + 32, hy - 14}, {hx + 12, hy + 5}},
              FillStroke(Lit(c, hx + 18, hy - 6, 12, L.skin), kInk, kLine));
    c.Line(hx - 13, hy - 3, hx - 24, hy - 9, Stroke(L.skin.Shade(-0.35), 1.6));
    c.Line(hx + 13, hy - 5, hx + 24, hy - 10, Stroke(L.skin.Shade(-0.35), 1.6));
    c.Circle(hx, hy, 15.5, FillStroke(Lit(c, hx, hy, 15.5, L.skin), kInk, kLine));
    if (boss) Crown(c, hx - 1, hy - 12.5, 19, 9, -8);
    // Face: eyes to the right.
    if (p.dead) {
        // A dead goblin gets crosses in the same places as the eyes, and this branch leaves out
        // the brows and the glow as well.
        for (double ex : {hx + 1, hx + 10}) {
            c.Line(ex - 3, hy - 5, ex + 3, hy + 1, Stroke(kInk, 2));
            c.Line(ex + 3, hy - 5, ex - 3, hy + 1, Stroke(kInk, 2));
        }
    } else {
        for (double ex : {hx + 1, hx + 10}) {
            if (p.glow) c.Circle(ex, hy - 2, 7, Fill(c.Glow(ex, hy - 2, 7, L.eye, 0.8)));
            c.Ellipse(ex, hy - 2, 4, 4.6, FillStroke(L.eye, kInk, 1.4));
            c.Circle(ex + 1.4, hy - 1.6, 1.9, Fill(boss ? Colour::Hex("#2a0808") : kInk));
        }
        c.Line(hx - 4, hy - 8.5, hx + 4, hy - 6, Stroke(kInk, 2.2));
        c.Line(hx + 7, hy - 6, hx + 14, hy - 9, Stroke(kInk, 2.2));
    }
    c.Path(PathBuilder().MoveTo(hx + 11, hy + 1).QuadTo(hx + 21, hy + 5, hx + 13, hy + 8).Close().Str(),
           FillStroke(L.skin.Shade(-0.12), kInk, 1.4));
    c.Path(PathBuilder().MoveTo(hx - 3, hy + 8).QuadTo(hx + 4, hy + 12, hx + 11, hy + 9).Str(), Stroke(kInk, 1.8));
    c.Polygon({{hx + 1, hy + 9.4}, {hx + 3, hy + 13}, {hx + 4.5, hy + 10.2}}, FillStroke(palette::kCream, kInk, 0.8));
    // Front arm with the dagger.
    Point handF = Reach(55, 59 - b, 55 + p.armF, 12);
    Limb(c, 55, 59 - b, handF.x, handF.y, 4.8, L.skin);
    Dagger(c, handF, -35 + p.armF * 0.5, boss ? 19 : 14, boss);
    c.Circle(handF.x, handF.y, 3.4, FillStroke(L.skin, kInk, kLine * 0.8));
    c.Pop();
}

// One full sine period covers the strip, so the step from frame 7 back to frame 0 is as large as
// the others. The product starts with a double, which keeps the division by the integer count from
// truncating. DrawLoadingGoblins uses this cycle too.
GoblinPose GoblinWalk(int frame) {
    double ph = 2 * M_PI * frame / kWalkFrames;
    GoblinPose p;
    double swing = 30 * std::sin(ph);
    p.legF = swing;
    p.legB = -swing;
    p.armF = -18 * std::sin(ph);
    p.armB = 22 * std::sin(ph);
    // The body is highest when the legs pass each other and lowest at full stride, which keeps the
    // feet near one level. At frame 0 the legs are straight and the foot is at 73 - 2.6 + 15 =
    // 85.4. At frame 2 the swing is 30 degrees, the leg reaches down only 13, and the foot is at
    // 86.0.
    p.bob = 2.6 * std::fabs(std::cos(ph));
    return p;
}

// A name other than "walk" or "die" draws the skill, so a misspelt name gives a wrong picture and
// not an error. Within the death strip, frame 0 still shows the living face on a standing body,
// and the crosses come with frame 1.
Canvas GoblinFrame(Variant v, const std::string& anim, int frame) {
    Canvas c = Frame(PixelsFor(v), v == Variant::Boss ? 0.5 : 0.3);
    GoblinLook L = GoblinColours(v);
    if (anim == "walk") {
        GroundShadow(c, 50, 90, 20);
        DrawGoblin(c, L, GoblinWalk(frame));
    } else if (anim == "die") {
        double t = frame / double(kDieFrames - 1);
        GroundShadow(c, 50 + 16 * t, 90, 20 + 10 * t);
        GoblinPose p;
        p.dead = frame >= 1;
        p.legF = 20 * t;
        p.legB = 35 * t;
        p.armF = -50 * t;
        p.armB = -40 * t;
        // The pose is captured by reference, which is fine because FallBack calls the function
        // before it returns.
        FallBack(c, t, 38, [&] { DrawGoblin(c, L, p); });
        Dust(c, 52, 90, 40, (t - 0.55) / 0.45, Colour::Hex("#d8ccb4"));
    } else {  // skill: hides in a swirl of shadow smoke
        double t = frame / double(kSkillFrames);
        GroundShadow(c, 50, 90, 22);
        Colour smoke = Colour::Hex("#6a4c9a");
        // The seven puffs circle the goblin once over the strip. Those with a negative sine are on
        // the far side and are drawn now, before the goblin, and the loop after DrawGoblin draws
        // the rest in front. Both loops must use the same angle and complementary tests, or a puff
        // would be drawn twice or not at all.
        for (int i = 0; i < 7; ++i) {
            double a = 2 * M_PI * (i / 7.0 + t);
            double x = 50 + std::cos(a) * 30, y = 60 + std::sin(a) * 12;
            if (std::sin(a) < 0) Puff(c, x, y - 6, 7 + 2 * std::sin(a * 2 + t * 6), smoke, 0.6);
        }
        GoblinPose p;
        p.crouch = true;
        p.glow = true;
        p.legF = 25;
        p.legB = -20;
        p.armF = -70 - 10 * std::sin(t * 2 * M_PI);
        p.armB = 60;
        p.lean = 12;
        DrawGoblin(c, L, p);
        for (int i = 0; i < 7; ++i) {
            double a = 2 * M_PI * (i / 7.0 + t);
            double x = 50 + std::cos(a) * 30, y = 60 + std::sin(a) * 12;
            if (std::sin(a) >= 0) Puff(c, x, y - 6, 7 + 2 * std::sin(a * 2 + t * 6), smoke.Shade(0.15), 0.7);
        }
    }
    // The animation name is part of the seed, so the walk and the death have differently placed
    // twinkles. Two lengths are enough because bonus looks are registered with just these two
    // strips.
    if (v == Variant::Bonus) BonusSparkles(c, "goblin_bonus" + anim, frame, anim == "walk" ? kWalkFrames : kDieFrames);
    // Closes the transform that Frame left open.
    c.Pop();
    return c;
}

// The goblin boss's vanishing burst, played once over it as it turns translucent: a ring of
// shadow smoke that bursts out and thins away. Drawn at its own size (0.6 world units), feet
// at the pivot like the goblin it sits on.
Canvas DrawGoblinVanish(int frame) {
    // The count here must agree with the 6 given when the strip is registered, because the last
    // frame has to reach t = 1, where the smoke has faded out. At t = 0.6 the fade is still 0.64,
    // so most of the thinning falls in the last two frames.
    const int px = 160, frames = 6;
    Canvas c(px, px, px / 0.6);
    c.Pivot(0.5, 0.85);
    DesignBox(c, px);
    double t = frame / double(frames - 1);
    double e = EaseOut(t), fade = 1 - t * t;
    Colour smoke = Colour::Hex("#5a3c8a"), light = Colour::Hex("#b89aff");
    const double cx = 50, cy = 52;
    c.Circle(cx, cy, 30 + 14 * e, Fill(c.Glow(cx, cy, 30 + 14 * e, light, 0.55 * fade)));
    Prng rng("goblin-vanish");
    for (int i = 0; i < 12; ++i) {
        // Each puff has its own start radius, end radius, angle and size, drawn in the same order
        // in every frame, so it travels along one straight path outwards. The twelve directions
        // are 30 degrees apart, give or take 10, which keeps the ring closed without looking
        // regular.
        double a = Rad(i * 30 + rng.Range(-10, 10)), r0 = rng.Range(8, 14), r1 = rng.Range(30, 42);
        double r = Lerp(r0, r1, e);
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.75 - 6 * t;
        Puff(c, x, y, (6 + 6 * e) * rng.Range(0.8, 1.2), i % 2 ? smoke : smoke.Shade(0.2), 0.85 * fade);
    }
    // The white flash lasts two frames, with radius 16 in frame 0 and 10 in frame 1.
    if (frame <= 1) c.Circle(cx, cy, 16 - 6 * frame, Fill(c.Glow(cx, cy, 16, Colour{1, 1, 1, 1}, 0.8)));
    for (int i = 0; i < 6; ++i) {
        double a = Rad(i * 60 + 20);
        double r = 14 + 30 * e;
        shapes::Sparkle(c, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.8, 2 + 3.5 * std::sin(t * M_PI),
                        light.Shade(0.4), std::sin(std::min(1.0, t + 0.2) * M_PI));
    }
    c.Pop();
    return c;
}

// ---------------------------------------------------------------------------------------
// Slime: a hopping jelly blob.

struct SlimeLook {
    // The eye colour fills the pupil, as the eyeball itself is white in DrawSlime.
    Colour body, eye;
    Variant v;
};

SlimeLook SlimeColours(Variant v) {
    switch (v) {
        case Variant::Boss:
            return {Colour::Hex("#5a3fc8"), Colour::Hex("#ff4a4a"), v};
        case Variant::Bonus:
            return {Colour::Hex("#ffcc33"), kInk, v};
        default:
            return {Colour::Hex("#46a8ff"), kInk, v};
    }
}

// `w` and `h` are the width and height of the blob, and `lift` is its distance from the ground.
// `lean` moves the top but not the base, so the body shears instead of sliding. Most features are
// placed as fractions of w and h from the leaning middle mx, so that they follow the squash and
// stretch of the body.
void DrawSlime(Canvas& c, const SlimeLook& L, double w, double h, double lift, double lean, bool dead,
               double squint = 0) {
    double base = 90 - lift, x0 = 50 - w / 2, x1 = 50 + w / 2, top = base - h, mx = 50 + lean;
    PathBuilder body;
    body.MoveTo(x0, base)
        .CubicTo(x0 - 1, base - h * 0.55, mx - w * 0.32, top, mx, top)
        .CubicTo(mx + w * 0.32, top, x1 + 1, base - h * 0.55, x1, base)
        .QuadTo(50, base + 3.5, x0, base)
        .Close();
    c.Path(body.Str(), FillStroke(c.Radial(mx - w * 0.12, base - h * 0.62, w * 0.75, mx - w * 0.2, base - h * 0.8,
                                           {{0, L.body.Shade(0.55)}, {0.45, L.body}, {1, L.body.Shade(-0.45)}}),
                                  kInk, kLine));
    // Jelly depth: a lighter belly and bubbles inside.
    c.Ellipse(50, base - h * 0.2, w * 0.34, h * 0.16, Fill(L.body.Shade(0.3).WithAlpha(0.35)));
    c.Circle(mx - w * 0.24, base - h * 0.32, w * 0.045, Fill(Colour{1, 1, 1, 0.45}));
    c.Circle(mx - w * 0.14, base - h * 0.2, w * 0.03, Fill(Colour{1, 1, 1, 0.4}));
    if (L.v == Variant::Bonus) {
        c.Circle(mx - w * 0.06, base - h * 0.3, w * 0.11,
                 FillStroke(palette::kGoldDark, palette::kGoldDark.Shade(-0.4), 1));
        c.Circle(mx - w * 0.06, base - h * 0.3, w * 0.075, Fill(palette::kGold.Shade(0.3)));
    }
    // Shine.
    c.Ellipse(mx - w * 0.2, top + h * 0.24, w * 0.1, h * 0.1, Fill(Colour{1, 1, 1, 0.75}));
    c.Circle(mx - w * 0.07, top + h * 0.13, w * 0.03, Fill(Colour{1, 1, 1, 0.8}));
    // Face towards the right.
    double ey = base - h * 0.55;
    for (double ex : {mx + w * 0.1, mx + w * 0.3}) {
        if (dead) {
            c.Line(ex - 3, ey - 3, ex + 3, ey + 3, Stroke(kInk, 2));
            c.Line(ex + 3, ey - 3, ex - 3, ey + 3, Stroke(kInk, 2));
        } else {
            // The squint flattens the eyes: 0 gives a half height of 5.4, while 0.7 gives 1.62.
            // Below 2 the pupil and its highlight no longer fit and are left out. The floor of 1
            // keeps a closed eye visible as a slit and stops a squint above 1 from giving a
            // negative radius.
            double ry = 5.4 * (1 - squint);
            c.Ellipse(ex, ey, 4.4, std::max(1.0, ry), FillStroke(Colour{1, 1, 1, 1}, kInk, 1.4));
            if (ry > 2) c.Circle(ex + 1.3, ey + 0.6, 2.3, Fill(L.eye));
            if (ry > 2) c.Circle(ex + 0.6, ey - 1, 0.8, Fill(Colour{1, 1, 1, 1}));
        }
    }
    // The angry brows belong to the living boss alone; its horns and crown, further down, are kept
    // in death too.
    if (L.v == Variant::Boss && !dead) {
        c.Line(mx + w * 0.02, ey - 8, mx + w * 0.16, ey - 5, Stroke(kInk, 2.4));
        c.Line(mx + w * 0.24, ey - 5, mx + w * 0.38, ey - 8.5, Stroke(kInk, 2.4));
    }
    double my = base - h * 0.3;
    if (dead)
        c.Path(PathBuilder().MoveTo(mx + w * 0.12, my + 1).QuadTo(mx + w * 0.2, my - 2, mx + w * 0.28, my + 1).Str(),
               Stroke(kInk, 1.8));
    else if (L.v == Variant::Boss) {
        c.Path(PathBuilder()
                   .MoveTo(mx + w * 0.1, my - 1)
                   .QuadTo(mx + w * 0.2, my + 4, mx + w * 0.32, my - 1)
                   .Close()
                   .Str(),
               FillStroke(Colour::Hex("#3a0a18"), kInk, 1.4));
        c.Polygon({{mx + w * 0.14, my - 0.6}, {mx + w * 0.16, my + 2}, {mx + w * 0.18, my - 0.2}},
                  Fill(palette::kCream));
        c.Polygon({{mx + w * 0.25, my - 0.4}, {mx + w * 0.27, my + 2}, {mx + w * 0.29, my - 0.6}},
                  Fill(palette::kCream));
    } else
        c.Path(PathBuilder().MoveTo(mx + w * 0.13, my).QuadTo(mx + w * 0.2, my + 3, mx + w * 0.27, my).Str(),
               Stroke(kInk, 1.8));
    if (L.v == Variant::Boss) {
        // Horns and crown hang from the top of the body, so they sink with it when the slime
        // flattens. The crown comes after the horns and covers them where they meet.
        Horn(c, mx - w * 0.28, top + h * 0.2, 9, -1, Colour::Hex("#d8d0c0"));
        Horn(c, mx + w * 0.3, top + h * 0.2, 9, 1, Colour::Hex("#d8d0c0"));
        Crown(c, mx, top + 2.5, 17, 8, 6);
    }
}

struct SlimeShape {
    double w, h, lift, lean;
};

// Slimes have two animations, and a name other than "walk" gives the death. That is why
// AddEnemyArt registers no skill for them.
Canvas SlimeFrame(Variant v, const std::string& anim, int frame) {
    Canvas c = Frame(PixelsFor(v), v == Variant::Boss ? 0.55 : 0.3);
    SlimeLook L = SlimeColours(v);
    if (anim == "walk") {
        // Each entry is one frame of the hop, given as width, height, lift and lean. Width is
        // traded for height so that the bulk seems constant: the products run from 2590 for the
        // landing squash in frame 6 (70 by 37) to 2808 in the air. The top of the jump is frame 3,
        // with lift 13. The table needs one entry per walk frame, since the frame number indexes
        // it unchecked.
        static const SlimeShape kHop[kWalkFrames] = {{66, 40, 0, 0}, {54, 52, 2, 4}, {52, 54, 10, 6}, {54, 52, 13, 5},
                                                     {56, 50, 8, 3}, {60, 46, 1, 1}, {70, 37, 0, -1}, {62, 44, 0, 0}};
        const SlimeShape& s = kHop[frame];
        // The shadow shrinks as the slime rises. At lift 13 its size is 19 instead of 32, and the
        // last argument drops from 0.3 to about 0.2.
        GroundShadow(c, 50, 90, 32 - s.lift, 0.3 - s.lift * 0.008);
        DrawSlime(c, L, s.w, s.h, s.lift, s.lean, false);
    } else {
        double t = frame / double(kDieFrames - 1);
        double e = EaseOut(t);
        GroundShadow(c, 50, 90, 32 + 10 * e);
        // The blob spreads and sinks up to the frame before the last. Carried on to e = 1 it would
        // be 84 by 12, with hardly any height left for a face, so the last frame shows a flat
        // puddle.
        if (frame < kDieFrames - 1) {
            DrawSlime(c, L, 62 + 22 * e, 44 - 32 * e, 0, 0, frame >= 1, 0);
        } else {
            c.Ellipse(50, 88, 40, 6, Style(FillStroke(L.body.Shade(-0.1), kInk, kLine)).Opacity(0.7));
            c.Ellipse(44, 86.5, 16, 2, Fill(Colour{1, 1, 1, 0.35}));
        }
        // Droplets flung out.
        Prng rng("slime-drops");
        for (int i = 0; i < 7; ++i) {
            // Angles from -160 to -20 point upwards, because y grows downwards. The 30 t² term
            // then pulls the drops back down. The random values are drawn before the visibility
            // test, so a drop that is hidden does not change the paths of those after it.
            double a = rng.Range(-160, -20), sp = rng.Range(18, 34);
            double x = 50 + std::cos(Rad(a)) * sp * e, y = 70 + std::sin(Rad(a)) * sp * e + 30 * t * t;
            // Drops are hidden at the very start, when they would all lie on one point inside the
            // body, and again once they have reached the ground line at 90.
            if (t > 0 && y < 90)
                c.Circle(x, y, 3.2 * (1 - t * 0.5),
                         Style(FillStroke(L.body.Shade(0.15), kInk, 1.2)).Opacity(1 - t * 0.6));
        }
    }
    if (v == Variant::Bonus) BonusSparkles(c, "slime_bonus" + anim, frame, anim == "walk" ? kWalkFrames : kDieFrames);
    c.Pop();
    return c;
}

// ---------------------------------------------------------------------------------------
// Orks: big, olive-grey, tusks and a club.

struct OrkPose {
    // The angles work as in GoblinPose. `clubUp` changes the direction the front arm rests in as
    // well as the order in which arm and club are drawn, and `rage`, from 0 to 1, sets the
    // strength of the red glow round the body and the eyes.
    double bob = 0, legF = 0, legB = 0, armF = 0, armB = 0, lean = 5;
    bool dead = false, roar = false, clubUp = false;
    double rage = 0;
};

struct OrkLook {
    Colour skin, cloth;
    Variant v;
};

OrkLook OrkColours(Variant v) {
    switch (v) {
        case Variant::Boss:
            return {Colour::Hex("#5f7044"), Colour::Hex("#4a2418"), v};
        case Variant::Bonus:
            return {Colour::Hex("#f0c040"), Colour::Hex("#7a3fb0"), v};
        default:
            return {Colour::Hex("#8a9866"), Colour::Hex("#7a4a26"), v};
    }
}

// The club starts 5 units behind the hand with a half width of 2.2 and widens to 6.5 at 32 units
// in front, with one more corner 3 units further on that makes the end blunt. As with the dagger,
// (nx, ny) points across it.
void Club(Canvas& c, Point hand, double ang, bool boss) {
    Point tip = Reach(hand.x, hand.y, ang, 32);
    Point tail = Reach(hand.x, hand.y, ang + 180, 5);
    double nx = -std::sin(Rad(ang)), ny = std::cos(Rad(ang));
    std::vector<Point> shape{{tail.x + nx * 2.2, tail.y + ny * 2.2},
                             {tip.x + nx * 6.5, tip.y + ny * 6.5},
                             Reach(tip.x, tip.y, ang, 3),
                             {tip.x - nx * 6.5, tip.y - ny * 6.5},
                             {tail.x - nx * 2.2, tail.y - ny * 2.2}};
    if (boss) {
        // Spikes alternate between the two edges and come before the wood, which hides their
        // roots. The first starts 4 units from the centre line at 18 units from the hand, where
        // the club is about 4.9 wide to each side, and ends 9 units out. If a root were moved
        // beyond the edge, the spike would appear to float.
        for (int i = 0; i < 4; ++i) {
            Point at = Reach(hand.x, hand.y, ang, 18 + i * 4.5);
            double side = (i % 2 ? 1 : -1) * (4 + i * 0.7);
            Point s0{at.x + nx * side, at.y + ny * side};
            Point s1{at.x + nx * (side + (side > 0 ? 5 : -5)), at.y + ny * (side + (side > 0 ? 5 : -5))};
            Point s1b = Reach(s1.x, s1.y, ang, 1.5);
            c.Polygon({Reach(s0.x, s0.y, ang, -2), s1b, Reach(s0.x, s0.y, ang, 2)},
                      FillStroke(Colour::Hex("#c8d0dc"), kInk, 1));
        }
    }
    c.Polygon(shape, FillStroke(c.Linear(tail.x + nx * 6, tail.y + ny * 6, tail.x - nx * 6, tail.y - ny * 6,
                                         {{0, palette::kWoodLight}, {0.5, palette::kWood}, {1, palette::kWoodDark}}),
                                kInk, kLine));
    Point band = Reach(hand.x, hand.y, ang, 12);
    c.Line(band.x + nx * 4, band.y + ny * 4, band.x - nx * 4, band.y - ny * 4, Stroke(kInk, 4));
    c.Line(band.x + nx * 4, band.y + ny * 4, band.x - nx * 4, band.y - ny * 4,
           Stroke(boss ? Colour::Hex("#9aa4b4") : palette::kWoodDark, 2.2));
    // The studs lie on top of the wood and so come after it, unlike the spikes. Their offsets of
    // -2.5, 0 and 2.5 set them diagonally across the club.
    if (!boss)
        for (int i = 0; i < 3; ++i) {
            Point at = Reach(hand.x, hand.y, ang, 20 + i * 4.5);
            c.Circle(at.x + nx * (i - 1) * 2.5, at.y + ny * (i - 1) * 2.5, 1.1, Fill(Colour::Hex("#c8ccd4")));
        }
}

// Drawn from back to front like the goblin, with the lean about the same ground point. The glow
// comes first, so it shows as a halo round the body and does not tint it.
void DrawOrk(Canvas& c, const OrkLook& L, const OrkPose& p) {
    bool boss = L.v == Variant::Boss;
    double b = p.bob;
    c.Push(Rotate(p.lean, 48, 90));
    if (p.rage > 0) c.Circle(50, 52, 46, Fill(c.Glow(50, 52, 46, Colour::Hex("#ff2a1a"), 0.75 * p.rage)));
    double hipY = 70 - b;
    // Back leg and arm.
    Point footB = Reach(42, hipY, 90 - p.legB, 15);
    Limb(c, 42, hipY, footB.x, footB.y, 9, L.skin.Shade(-0.22));
    c.Ellipse(footB.x + 3, footB.y + 1.5, 7, 3.6, FillStroke(palette::kWoodDark, kInk, kLine * 0.8));
    Point handB = Reach(30, 45 - b, 105 + p.armB, 17);
    Limb(c, 30, 45 - b, handB.x, handB.y, 8.5, L.skin.Shade(-0.22));
    c.Circle(handB.x, handB.y, 5.2, FillStroke(L.skin.Shade(-0.22), kInk, kLine));
    // Belly and chest.
    PathBuilder torso;
    torso.MoveTo(28, 44 - b)
        .QuadTo(36, 30 - b, 56, 32 - b)
        .QuadTo(72, 36 - b, 70, 54 - b)
        .QuadTo(70, 72 - b, 50, 73 - b)
        .QuadTo(28, 72 - b, 28, 56 - b)
        .Close();
    c.Path(torso.Str(), FillStroke(Lit(c, 48, 50 - b, 24, L.skin), kInk, kLine));
    c.Path(PathBuilder().MoveTo(40, 48 - b).QuadTo(50, 52 - b, 60, 46 - b).Str(), Stroke(L.skin.Shade(-0.3), 1.5));
    if (boss) {
        c.Line(38, 40 - b, 44, 58 - b, Stroke(Colour::Hex("#c0202a"), 2.4));
        c.Line(46, 40 - b, 52, 58 - b, Stroke(Colour::Hex("#c0202a"), 2.4));
    }
    // Strap, belt and loincloth.
    c.Line(32, 40 - b, 62, 66 - b, Stroke(kInk, 5.5));
    c.Line(32, 40 - b, 62, 66 - b, Stroke(L.cloth, 3.4));
    c.Polygon({{36, 66 - b}, {62, 66 - b}, {60, 82 - b}, {50, 78 - b}, {40, 82 - b}},
              FillStroke(Down(c, 66 - b, 82 - b, L.cloth), kInk, kLine));
    c.Path(PathBuilder().MoveTo(30, 64 - b).QuadTo(50, 70 - b, 68, 63 - b).Str(), Stroke(kInk, 5));
    c.Path(PathBuilder().MoveTo(30, 64 - b).QuadTo(50, 70 - b, 68, 63 - b).Str(), Stroke(L.cloth.Shade(-0.3), 3));
    c.Circle(50, 67.5 - b, 3.2, FillStroke(boss ? Colour::Hex("#d8dce4") : palette::kGold, kInk, 1));
    // Front leg.
    Point footF = Reach(54, hipY, 90 - p.legF, 15);
    Limb(c, 54, hipY, footF.x, footF.y, 9.5, L.skin);
    c.Ellipse(footF.x + 3.5, footF.y + 1.5, 7.5, 3.8, FillStroke(palette::kWood, kInk, kLine * 0.8));
    // Shoulder pad, front arm and club.
    double armAng = p.clubUp ? -25 + p.armF : 70 + p.armF;
    Point handF = Reach(60, 42 - b, armAng, 17);
    if (!p.clubUp) Club(c, handF, -40 + p.armF * 0.6, boss);
    Limb(c, 60, 42 - b, handF.x, handF.y, 9, L.skin);
    if (p.clubUp) Club(c, handF, -60 + p.armF * 0.3, boss);
    c.Circle(handF.x, handF.y, 5.4, FillStroke(L.skin, kInk, kLine));
    c.Ellipse(
        56, 41 - b, 9, 6.5,
        FillStroke(boss ? Down(c, 31 - b, 45 - b, Colour::Hex("#8a94a4")) : Down(c, 31 - b, 45 - b, palette::kWood),
                   kInk, kLine));
    if (boss)
        for (int i = 0; i < 3; ++i)
            c.Polygon({{50 + i * 5.0, 36 - b}, {52 + i * 5.0, 29 - b}, {54.5 + i * 5.0, 36 - b}},
                      FillStroke(Colour::Hex("#d8dce4"), kInk, 1));
    // Head, jutting forward.
    double hx = 64, hy = 24 - b;
    c.Polygon({{hx - 9, hy - 3}, {hx - 19, hy - 9}, {hx - 10, hy + 4}}, FillStroke(L.skin.Shade(-0.1), kInk, kLine));
    c.Circle(hx, hy, 12.5, FillStroke(Lit(c, hx, hy, 12.5, L.skin), kInk, kLine));
    // A roar lowers the jaw by 2 units and makes it 1.6 taller to each side, and an open mouth
    // takes the place of the closed line. The tusks are drawn afterwards, so they stand in front
    // of either mouth.
    double jaw = p.roar ? 4 : 0;
    c.Ellipse(hx + 4, hy + 7 + jaw * 0.5, 12, 7 + jaw * 0.4,
              FillStroke(Lit(c, hx + 4, hy + 7, 10, L.skin.Shade(-0.05)), kInk, kLine));
    if (p.roar)
        c.Ellipse(hx + 8, hy + 4.5, 6, 3 + jaw * 0.5, FillStroke(Colour::Hex("#4a0c12"), kInk, 1.2));
    else
        c.Line(hx + 1, hy + 4, hx + 14, hy + 3, Stroke(kInk, 1.6));
    for (double tx : {hx + 2.5, hx + 12})
        c.Polygon({{tx - 2, hy + 5}, {tx - 0.5, hy - 2.5 - jaw * 0.2}, {tx + 1.8, hy + 5}},
                  FillStroke(palette::kCream, kInk, 1));
    // Heavy brow and small eyes.
    Colour eye = p.rage > 0 || boss ? Colour::Hex("#ff3a20") : Colour::Hex("#ffd23a");
    if (p.dead) {
        for (double ex : {hx + 2, hx + 9}) {
            c.Line(ex - 2.2, hy - 5.5, ex + 2.2, hy - 1.5, Stroke(kInk, 1.8));
            c.Line(ex + 2.2, hy - 5.5, ex - 2.2, hy - 1.5, Stroke(kInk, 1.8));
        }
    } else {
        for (double ex : {hx + 2.5, hx + 9.5}) {
            if (p.rage > 0) c.Circle(ex, hy - 3.5, 5, Fill(c.Glow(ex, hy - 3.5, 5, eye, p.rage)));
            c.Circle(ex, hy - 3.5, 2.2, FillStroke(eye, kInk, 1));
        }
    }
    c.Path(PathBuilder().MoveTo(hx - 4, hy - 6).QuadTo(hx + 5, hy - 10, hx + 14, hy - 6.5).Str(), Stroke(kInk, 3.4));
    if (boss) {
        // Horned iron helmet.
        Horn(c, hx - 8, hy - 8, 10, -1, Colour::Hex("#ece4d0"));
        Horn(c, hx + 8, hy - 9, 10, 1, Colour::Hex("#ece4d0"));
        c.Path(PathBuilder()
                   .MoveTo(hx - 12, hy - 4)
                   .QuadTo(hx - 11, hy - 15, hx, hy - 15)
                   .QuadTo(hx + 11, hy - 15, hx + 13, hy - 5)
                   .Close()
                   .Str(),
               FillStroke(c.Linear(0, hy - 15, 0, hy - 4, {{0, Colour::Hex("#c4ccd8")}, {1, Colour::Hex("#5a6474")}}),
                          kInk, kLine));
        for (double rx : {hx - 8, hx, hx + 8}) c.Circle(rx, hy - 6.5, 1.1, Fill(Colour::Hex("#2a3040")));
    } else {
        for (int i = 0; i < 4; ++i)
            c.Polygon({{hx - 7 + i * 4.0, hy - 10.5},
                       {hx - 6 + i * 4.0, hy - 16 - (i == 1 ? 2 : 0)},
                       {hx - 3 + i * 4.0, hy - 11}},
                      FillStroke(Colour::Hex("#2a2418"), kInk, 0.8));
    }
    c.Pop();
}

// As with the goblin, other names than "walk" and "die" lead to the skill. The legs are exact
// opposites, and the body is highest when they pass each other.
Canvas OrkFrame(Variant v, const std::string& anim, int frame) {
    Canvas c = Frame(PixelsFor(v), v == Variant::Boss ? 0.55 : 0.32);
    OrkLook L = OrkColours(v);
    if (anim == "walk") {
        double ph = 2 * M_PI * frame / kWalkFrames;
        OrkPose p;
        p.legF = 24 * std::sin(ph);
        p.legB = -p.legF;
        p.armF = -10 * std::sin(ph);
        p.armB = 18 * std::sin(ph);
        p.bob = 2.2 * std::fabs(std::cos(ph));
        GroundShadow(c, 50, 90, 28);
        DrawOrk(c, L, p);
    } else if (anim == "die") {
        double t = frame / double(kDieFrames - 1);
        GroundShadow(c, 50 + 14 * t, 90, 28 + 8 * t);
        OrkPose p;
        p.dead = frame >= 1;
        p.legF = 25 * t;
        p.legB = 40 * t;
        p.armB = -50 * t;
        p.armF = -30 * t;
        FallBack(c, t, 36, [&] { DrawOrk(c, L, p); });
        Dust(c, 50, 90, 50, (t - 0.55) / 0.45, Colour::Hex("#d8ccb4"));
    } else {  // skill: a rage roar with the club held high
        double t = frame / double(kSkillFrames);
        // The pulse runs once through its range over the strip and returns to its start, so the
        // roar can loop. The rage varies from 0.55 to 1 and never drops to 0, which would switch
        // the glow off.
        double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
        GroundShadow(c, 50, 90, 30);
        OrkPose p;
        p.roar = true;
        p.clubUp = true;
        p.rage = 0.55 + 0.45 * pulse;
        p.armF = -8 * pulse;
        p.armB = -60 - 15 * pulse;
        p.lean = -4;
        p.bob = 1.5 * pulse;
        DrawOrk(c, L, p);
        // Steam from the head.
        for (int i = 0; i < 3; ++i) {
            // Three puffs run a third of a cycle apart, so in frame 0 they are at u = 0, 1/3 and
            // 2/3. Each climbs 16 units while it fades, and at u = 1 it is gone, so the jump back
            // to the head is not seen. They are drawn after DrawOrk has closed its lean and so
            // rise straight up.
            double u = std::fmod(t + i / 3.0, 1.0);
            Puff(c, 58 + (i - 1) * 9 + u * 4 * (i - 1), 18 - u * 16, 3 + 4 * u, Colour::Hex("#f0e8e8"), 0.8 * (1 - u));
        }
    }
    if (v == Variant::Bonus) BonusSparkles(c, "ork_bonus" + anim, frame, anim == "walk" ? kWalkFrames : kDieFrames);
    c.Pop();
    return c;
}

// ---------------------------------------------------------------------------------------
// Skeletons and zombies: built from bones, so they can fall apart and come back together.

enum class BoneKind { Skull, Ribs, Pelvis, Long, Sword, Staff, Cape, Rag };

// A part with its own place and angle in degrees, independent of its neighbours, which is what
// lets Collapse move it alone. For a long bone (x, y) is the middle, and for a sword or staff it
// is the hand. `len` matters for those three kinds; the rest have fixed sizes and carry 0.
struct Bone {
    BoneKind kind;
    double x, y, ang, len;
};

enum class SkelStyle { Normal, Boss, Bonus, Zombie };

struct SkelLook {
    Colour bone, eye;
    SkelStyle s;
};

SkelLook SkelColours(SkelStyle s) {
    switch (s) {
        case SkelStyle::Boss:
            return {Colour::Hex("#e4dccb"), Colour::Hex("#6aff8a"), s};
        case SkelStyle::Bonus:
            return {Colour::Hex("#f6cf48"), Colour::Hex("#fff6c8"), s};
        case SkelStyle::Zombie:
            return {Colour::Hex("#a9b884"), Colour::Hex("#a8ff3a"), s};
        default:
            return {Colour::Hex("#f2ecdc"), Colour::Hex("#ff7a4a"), s};
    }
}

void LongBone(Canvas& c, double len, const Colour& col, double w = 4.8) {
    double h = len / 2;
    for (int pass = 0; pass < 2; ++pass) {
        const Colour& ink = pass == 0 ? kInk : col;
        double grow = pass == 0 ? kLine : 0;
        c.Line(-h, 0, h, 0, Stroke(ink, w + grow * 2));
        for (double ex : {-h, h})
            for (double ey : {-1.6, 1.6}) c.Circle(ex, ey, 2.2 + grow, Fill(ink));
    }
    c.Line(-h + 1, -0.6, h - 1, -0.6, Stroke(col.Shade(0.5), 0.9));
}

// Each kind is drawn round its own origin, and the transform puts it in place. `eyeGlow` runs from
// 0 to 1: at 0 the skull keeps its dark sockets without a light, which is how a fallen skeleton
// looks lifeless.
void DrawBone(Canvas& c, const Bone& b, const SkelLook& L, double eyeGlow) {
    c.Push(Translate(b.x, b.y) + " " + Rotate(b.ang));
    const Colour& col = L.bone;
    switch (b.kind) {
        case BoneKind::Long:
            LongBone(c, b.len, col);
            break;
        case BoneKind::Skull: {
            bool boss = L.s == SkelStyle::Boss;
            if (boss) {
                Horn(c, -7, -8, 9, -1, Colour::Hex("#4a3a3a"));
                Horn(c, 6, -10, 9, 1, Colour::Hex("#4a3a3a"));
            }
            // The jaw and teeth come before the round skull, which covers their upper part.
            c.RoundRect(-1, 4, 13, 8, 3, FillStroke(col.Shade(-0.08), kInk, kLine));
            for (double tx : {2.5, 5.5, 8.5}) c.Line(tx, 5, tx, 9, Stroke(kInk, 1));
            c.Circle(0, -2, 12.5, FillStroke(Lit(c, 0, -2, 12.5, col), kInk, kLine));
            for (double ex : {1.5, 8.0}) {
                c.Ellipse(ex, -1, 3.2, 3.8, Fill(Colour::Hex("#2a1a28")));
                if (eyeGlow > 0) {
                    c.Circle(ex, -1, 5, Fill(c.Glow(ex, -1, 5, L.eye, 0.8 * eyeGlow)));
                    // The small light in the eye is 0.2 brighter than the halo. The limit is
                    // needed because a full glow of 1 would otherwise give an alpha of 1.2.
                    c.Circle(ex + 0.4, -0.8, 1.2, Fill(L.eye.Shade(0.4).WithAlpha(std::min(1.0, eyeGlow + 0.2))));
                }
            }
            c.Polygon({{4.5, 3.2}, {6, 5.6}, {3.4, 5.4}}, Fill(Colour::Hex("#2a1a28")));
            if (L.s == SkelStyle::Zombie) {
                c.Path(PathBuilder().MoveTo(-8, -7).LineTo(-4, -4).LineTo(-6, 0).Str(), Stroke(kInk, 1));
                c.Ellipse(-5, -9, 4, 2, Fill(Colour::Hex("#6a7a44").WithAlpha(0.8)));
            }
            if (boss) Crown(c, -1, -10.5, 15, 7, -6);
            break;
        }
        case BoneKind::Ribs: {
            c.Line(0, -12, 0, 14, Stroke(kInk, 3.4 + kLine * 2));
            c.Line(0, -12, 0, 14, Stroke(col.Shade(-0.1), 3.4));
            for (int k = 0; k < 3; ++k) {
                // The ribs narrow downwards, with widths of 1, 0.88 and 0.76. Each one gets its
                // ink and its colour before the next, so a lower rib's outline stays visible
                // against the one above.
                double y = -9 + k * 5.2, s = 1 - k * 0.12;
                PathBuilder rib;
                rib.MoveTo(-10.5 * s, y + 3)
                    .QuadTo(-11.5 * s, y - 2, 0, y - 1)
                    .QuadTo(11.5 * s, y - 2, 10.5 * s, y + 3);
                c.Path(rib.Str(), Stroke(kInk, 2.6 + kLine * 2));
                c.Path(rib.Str(), Stroke(col, 2.6));
            }
            break;
        }
        case BoneKind::Pelvis: {
            PathBuilder p;
            p.MoveTo(-8, -3).QuadTo(0, -5, 8, -3).QuadTo(7, 4, 0, 4).QuadTo(-7, 4, -8, -3).Close();
            c.Path(p.Str(), FillStroke(Lit(c, 0, 0, 8, col), kInk, kLine));
            c.Circle(0, 0.5, 1.6, Fill(Colour::Hex("#2a1a28")));
            break;
        }
        case BoneKind::Sword: {
            c.Polygon({{2, -2}, {b.len, -1.2}, {b.len + 4, 0}, {b.len, 1.6}, {2, 2}},
                      FillStroke(c.Linear(0, -2, 0, 2, {{0, Colour::Hex("#c9c4b8")}, {1, Colour::Hex("#7a6a5a")}}),
                                 kInk, kLine * 0.8));
            c.Circle(b.len * 0.6, 0.2, 0.9, Fill(Colour::Hex("#8a4a22")));
            c.Circle(b.len * 0.35, -0.5, 0.7, Fill(Colour::Hex("#8a4a22")));
            c.Line(1.5, -4.5, 1.5, 4.5, Stroke(kInk, 3.4));
            c.Line(1.5, -4.5, 1.5, 4.5, Stroke(Colour::Hex("#8a7a5a"), 1.8));
            c.Line(-5, 0, 1.5, 0, Stroke(kInk, 3.6));
            c.Line(-5, 0, 1.5, 0, Stroke(palette::kWoodDark, 2));
            break;
        }
        case BoneKind::Staff: {
            // The origin is the hand, with 30 percent of the length below it. A staff of 40
            // reaches from -12 to 28 and has its orb centred at 32. The orb keeps half its glow
            // when the eyes are dark.
            c.Line(-b.len * 0.3, 0, b.len * 0.7, 0, Stroke(kInk, 3.4 + kLine * 2));
            c.Line(-b.len * 0.3, 0, b.len * 0.7, 0, Stroke(Colour::Hex("#4a3020"), 3.4));
            double ox = b.len * 0.7 + 4;
            c.Circle(ox, 0, 9, Fill(c.Glow(ox, 0, 9, L.eye, 0.5 + 0.5 * eyeGlow)));
            c.Path(PathBuilder().MoveTo(ox - 7, -4).QuadTo(ox - 3, -1, ox - 2, -5).Str(), Stroke(kInk, 1.6));
            c.Path(PathBuilder().MoveTo(ox - 7, 4).QuadTo(ox - 3, 1, ox - 2, 5).Str(), Stroke(kInk, 1.6));
            c.Circle(ox, 0, 3.8, FillStroke(Lit(c, ox, 0, 3.8, L.eye), kInk, 1.4));
            break;
        }
        case BoneKind::Cape: {
            PathBuilder p;
            p.MoveTo(-7, -12)
                .QuadTo(-14, 4, -20, 22)
                .QuadTo(-12, 19, -8, 24)
                .QuadTo(-3, 18, 2, 22)
                .QuadTo(4, 4, 6, -12)
                .Close();
            c.Path(p.Str(), FillStroke(Down(c, -12, 24, Colour::Hex("#3c2458")), kInk, kLine));
            c.Path(PathBuilder().MoveTo(-8, -12).QuadTo(0, -15, 7, -12).Str(), Stroke(Colour::Hex("#7a4ab0"), 3));
            break;
        }
        case BoneKind::Rag: {
            std::vector<Point> rag{{-10, -8}, {9, -10}, {10, 6}, {7, 4},  {5, 9},
                                   {2, 5},    {-1, 10}, {-4, 5}, {-7, 8}, {-10, 3}};
            c.Polygon(rag, FillStroke(Down(c, -10, 10, Colour::Hex("#6a5a48")), kInk, kLine));
            c.Line(-6, -4, 6, -6, Stroke(Colour::Hex("#4a3e30"), 1));
            c.Circle(3, 0, 1.8, Fill(Colour::Hex("#2a2018")));
            break;
        }
    }
    c.Pop();
}

// The standing bones of one walk frame (or a pose for the skill).
std::vector<Bone> SkeletonPose(SkelStyle s, double ph, bool raise = false) {
    bool zombie = s == SkelStyle::Zombie, boss = s == SkelStyle::Boss;
    double swing = (zombie ? 18 : 26) * std::sin(ph), bob = 2 * std::fabs(std::cos(ph));
    double hipX = 48, hipY = 66 - bob;
    std::vector<Bone> bones;
    // Turns a joint pair into a bone by its middle, angle and length. A thigh straight down from
    // (48, 66) to (48, 77.5) becomes the middle (48, 71.75), angle 90 and length 11.5.
    auto seg = [&](BoneKind k, Point a, Point b) {
        bones.push_back({k, (a.x + b.x) / 2, (a.y + b.y) / 2, std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI,
                         std::hypot(b.x - a.x, b.y - a.y)});
    };
    double lean = zombie ? 10 : 3;
    Point chest{hipX + lean * 0.6, hipY - 15}, neck{hipX + lean, hipY - 28};
    Point shoulderB{chest.x - 4, chest.y - 9}, shoulderF{chest.x + 3, chest.y - 9};
    // Back arm and leg.
    double armSwing = zombie ? 4 * std::sin(ph) : -20 * std::sin(ph);
    // A zombie's arms rest at 10 and 2 degrees, which is almost level, and its forearms continue
    // in the same line, so they stretch out in front. Other skeletons let the arms hang and bend
    // the elbows by 25 and 60 degrees. `raise` affects the front arm and the staff.
    double backArm = zombie ? 10 : 95, frontArm = zombie ? 2 : (raise ? -25 : 70);
    Point elbowB = Reach(shoulderB.x, shoulderB.y, backArm - armSwing, 10);
    Point handB = Reach(elbowB.x, elbowB.y, backArm - armSwing - (zombie ? 0 : 25), 9);
    if (boss) bones.push_back({BoneKind::Cape, chest.x, chest.y + 2, lean * 0.5, 0});
    seg(BoneKind::Long, shoulderB, elbowB);
    seg(BoneKind::Long, elbowB, handB);
    Point kneeB = Reach(hipX - 2, hipY, 90 + swing, 11.5);
    // The shin follows the thigh by 0.4 of the swing and bends 12 degrees more while the leg
    // trails. At a swing of 26 the back thigh is at 116 degrees and its shin at 112.4, while the
    // leading front leg has 64 and 79.6. The front leg uses the opposite sign in both places.
    Point footB = Reach(kneeB.x, kneeB.y, 90 + swing * 0.4 + (swing > 0 ? 12 : 0), 11.5);
    seg(BoneKind::Long, {hipX - 2, hipY}, kneeB);
    seg(BoneKind::Long, kneeB, footB);
    bones.push_back({BoneKind::Long, footB.x + 3, footB.y + 0.5, 0, 6});
    bones.push_back({BoneKind::Pelvis, hipX, hipY - 1, 0, 0});
    bones.push_back({BoneKind::Ribs, chest.x, chest.y - 1, lean * 0.6, 0});
    if (zombie) bones.push_back({BoneKind::Rag, chest.x, chest.y + 2, lean * 0.6, 0});
    Point kneeF = Reach(hipX + 2, hipY, 90 - swing, 11.5);
    Point footF = Reach(kneeF.x, kneeF.y, 90 - swing * 0.4 + (swing < 0 ? 12 : 0), 11.5);
    seg(BoneKind::Long, {hipX + 2, hipY}, kneeF);
    seg(BoneKind::Long, kneeF, footF);
    bones.push_back({BoneKind::Long, footF.x + 3, footF.y + 0.5, 0, 6});
    bones.push_back({BoneKind::Skull, neck.x + 3, neck.y - 8, zombie ? 14.0 : 0.0, 0});
    Point elbowF = Reach(shoulderF.x, shoulderF.y, frontArm + armSwing, 10);
    Point handF = Reach(elbowF.x, elbowF.y, frontArm + armSwing - (zombie ? 0 : 60), 9);
    if (boss)
        bones.push_back({BoneKind::Staff, handF.x, handF.y, raise ? -35.0 : -70.0, raise ? 22.0 : 40.0});
    else if (!zombie)
        bones.push_back({BoneKind::Sword, handF.x, handF.y, -20 + armSwing * 0.5, 16});
    seg(BoneKind::Long, shoulderF, elbowF);
    seg(BoneKind::Long, elbowF, handF);
    return bones;
}

// Where each bone lies once the skeleton has collapsed.
std::vector<Bone> BonePile(const std::vector<Bone>& standing, const std::string& seed) {
    Prng rng(seed);
    std::vector<Bone> pile;
    for (const Bone& b : standing) {
        Bone p = b;
        switch (b.kind) {
            case BoneKind::Skull:
                p.x = 40 + rng.Range(-3, 3);
                p.y = 79;
                p.ang = -25;
                break;
            case BoneKind::Ribs:
                p.x = 60;
                p.y = 82;
                p.ang = 80 + rng.Range(-6, 6);
                break;
            case BoneKind::Rag:
                p.x = 62;
                p.y = 84;
                p.ang = 75;
                break;
            case BoneKind::Cape:
                p.x = 58;
                p.y = 84;
                p.ang = -70;
                break;
            case BoneKind::Pelvis:
                p.x = 70 + rng.Range(-3, 3);
                p.y = 86;
                p.ang = rng.Range(-20, 20);
                break;
            case BoneKind::Staff:
                p.x = 26;
                p.y = 87;
                p.ang = 4;
                break;
            case BoneKind::Sword:
                p.x = 72;
                p.y = 87;
                p.ang = -6;
                break;
            case BoneKind::Long:
                // Limb bones are scattered along the ground, while the parts that make the heap
                // recognisable have set places with little or no variation.
                p.x = rng.Range(26, 78);
                p.y = rng.Range(85, 88);
                p.ang = rng.Range(-35, 35);
                break;
        }
        pile.push_back(p);
    }
    return pile;
}

// Between standing (0) and collapsed (1), each bone on its own schedule.
std::vector<Bone> Collapse(const std::vector<Bone>& standing, const std::vector<Bone>& pile, double t,
                           const std::string& seed) {
    // The delays come from a generator of their own, seeded alike in each frame, so a bone keeps
    // its delay for the whole movement. `pile` must have at least as many entries as `standing`.
    Prng rng(seed, 7);
    std::vector<Bone> out;
    for (size_t i = 0; i < standing.size(); ++i) {
        double delay = rng.Range(0, 0.3);
        // A bone takes 0.7 of the time and starts up to 0.3 late, so the slowest one arrives just
        // at t = 1. With a delay of 0.2, t = 0.55 gives u = 0.5. The clamp holds a bone still
        // before its start and after its arrival. Longer delays would leave bones short of the
        // heap in the last frame.
        double u = std::clamp((t - delay) / 0.7, 0.0, 1.0);
        double e = EaseIn(u);
        Bone b = standing[i];
        b.x = Lerp(standing[i].x, pile[i].x, e);
        // The sine lifts the bone by up to 4 units halfway and is 0 at both ends, so the standing
        // pose and the heap are met exactly.
        b.y = Lerp(standing[i].y, pile[i].y, e) - std::sin(u * M_PI) * 4;
        b.ang = Lerp(standing[i].ang, pile[i].ang, Ease(u));
        out.push_back(b);
    }
    return out;
}

// The list order is the drawing order, in the heap as in the standing pose.
void DrawBones(Canvas& c, const std::vector<Bone>& bones, const SkelLook& L, double eyeGlow) {
    for (const Bone& b : bones) DrawBone(c, b, L, eyeGlow);
}

Canvas SkeletonFrame(SkelStyle s, bool big, const std::string& anim, int frame) {
    // `big` sets the canvas and the world size and is given separately from the style, so the
    // caller has to pass true for the boss.
    Canvas c = Frame(big ? 192 : 128, big ? 0.55 : 0.3);
    // Bones are thin: the whole figure is drawn a little larger about its feet to read as
    // well as the stockier kinds.
    c.Push(Translate(50, 90) + " " + Scale(big ? 1.0 : 1.16) + " " + Translate(-50, -90));
    // The seed contains the style, so the different skeletons fall into different heaps.
    SkelLook L = SkelColours(s);
    std::string seed = "skeleton" + std::to_string(static_cast<int>(s));
    std::vector<Bone> stand = SkeletonPose(s, 0);
    if (anim == "walk") {
        GroundShadow(c, 50, 90, 20);
        DrawBones(c, SkeletonPose(s, 2 * M_PI * frame / kWalkFrames), L, 1);
    } else if (anim == "die") {
        double t = frame / double(kDieFrames - 1);
        GroundShadow(c, 52, 90, 20 + 12 * t);
        // The eyes fade with the fall and are dark in the last frame. At t = 0 no bone has
        // started, so the first frame is the standing pose.
        DrawBones(c, Collapse(stand, BonePile(stand, seed), t, seed), L, 1 - t);
        Dust(c, 52, 90, 46, (t - 0.5) / 0.5, Colour::Hex("#d8ccb4"));
    } else if (anim == "revive") {
        // Falls apart (frames 0-3), lies glowing (4-5), then the bones fly back together (6-11).
        Colour magic = L.eye;
        // Two progress values drive the strip. `fall` goes through 0, 1/3, 2/3 and 1 in frames 0
        // to 3 and then stays at 1. `rise` is 0 up to frame 5 and then grows by 1/6 per frame,
        // reaching 1 in frame 11. The shadow uses both, growing from 20 to 32 and shrinking back
        // to 20.
        double fall = std::min(1.0, frame / 3.0);
        double rise = frame <= 5 ? 0 : (frame - 5) / double(kReviveFrames - 6);
        // The ground glow builds up as 0, 0.2 and 0.4, is full from frame 3 on, and drops to half
        // in the last frame, when the skeleton stands again.
        double glow = frame < 3 ? 0.2 * frame : rise < 1 ? 1.0 : 0.5;
        GroundShadow(c, 52, 90, 20 + 12 * fall - 12 * rise);
        if (glow > 0) {
            c.Ellipse(50, 88, 34, 8, Fill(c.Glow(50, 88, 34, magic, 0.6 * glow)));
            c.Ellipse(50, 88, 28 * (0.6 + 0.4 * rise), 5.5 * (0.6 + 0.4 * rise),
                      Stroke(magic.WithAlpha(0.8 * glow), 1.6));
        }
        std::vector<Bone> pile = BonePile(stand, seed);
        std::vector<Bone> bones =
            frame <= 5 ? Collapse(stand, pile, fall, seed) : Collapse(stand, pile, 1 - Ease(rise), seed);
        // The heap lifts by 0.8 in frame 4 and by 1.6 in frame 5. This changes the local copy, so
        // it does not carry over to the flight that starts in frame 6.
        if (frame == 4 || frame == 5)
            for (Bone& b : bones) b.y -= (frame - 3) * 0.8;  // the pile stirs
        // The eyes go out during the fall, stay dark while the bones lie there, and light up again
        // as they return.
        DrawBones(c, bones, L, frame <= 3 ? 1 - fall : rise);
        if (frame == 3) Dust(c, 52, 90, 46, 0.4, Colour::Hex("#d8ccb4"));
        if (frame >= 4) {
            Prng rng(seed, 3);
            double u = (frame - 4) / double(kReviveFrames - 5);
            for (int i = 0; i < 8; ++i) {
                double x = rng.Range(26, 74), y0 = rng.Range(74, 90), sp = rng.Range(20, 40);
                shapes::Sparkle(c, x, y0 - sp * u, 2.5 + 2 * (1 - u), magic.Shade(0.3),
                                std::sin(std::min(1.0, u + 0.15) * M_PI));
            }
        }
    } else {  // skill: the summoner raises its staff over a glowing rune circle
        double t = frame / double(kSkillFrames);
        double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
        Colour magic = L.eye;
        c.Ellipse(50, 88, 44, 11, Fill(c.Glow(50, 88, 44, magic, 0.45 + 0.3 * pulse)));
        c.Ellipse(50, 88, 38, 8.5, Stroke(magic.WithAlpha(0.9), 1.8));
        c.Ellipse(50, 88, 30, 6.5, Stroke(magic.Shade(0.4).WithAlpha(0.8), 1.2));
        for (int i = 0; i < 8; ++i) {
            // The eight marks are 45 degrees apart and turn by 90 over the strip, which is two
            // places, so the circle loops without a jump. Another angle would have to be a
            // multiple of 45 too. Each mark joins the inner ellipse to the outer one.
            double a = Rad(i * 45 + t * 90);
            c.Line(50 + std::cos(a) * 30, 88 + std::sin(a) * 6.5, 50 + std::cos(a) * 38, 88 + std::sin(a) * 8.5,
                   Stroke(magic.Shade(0.5), 1.4));
        }
        std::vector<Bone> pose = SkeletonPose(s, 0, true);
        // The whole figure, feet included, floats up by as much as 1.5 units in time with the
        // glow.
        for (Bone& b : pose) b.y -= 1.5 * pulse;
        DrawBones(c, pose, L, 1);
        Prng rng(seed, 5);
        for (int i = 0; i < 6; ++i) {
            double x = rng.Range(14, 86), ph = rng.Range(0, 1);
            double u = std::fmod(ph + t, 1.0);
            shapes::Sparkle(c, x, 88 - u * 50, 2 + 2.5 * std::sin(u * M_PI), magic.Shade(0.3), std::sin(u * M_PI));
        }
    }
    if (s == SkelStyle::Bonus)
        BonusSparkles(c, "skeleton_bonus" + anim, frame, anim == "walk" ? kWalkFrames : kDieFrames);
    // Two transforms are open here: the enlargement about the feet and, outside it, the design box
    // from Frame.
    c.Pop();
    c.Pop();
    return c;
}

// ---------------------------------------------------------------------------------------
// Golems: blocks of stone, iron or crystal that walk, stomp, crumble and (the crystal one)
// assemble themselves.

enum class GolemMat { Stone, Iron, Crystal };
enum class BlockKind { Leg, Torso, Head, Arm, Fist };

// A part of a golem by its centre, size and angle. `id` is unique within a pose and seeds the
// block's outline, so it has to stay with the same part in every frame.
struct Block {
    BlockKind kind;
    double x, y, w, h, ang;
    int id;
};

// `detail` colours what lies on the block, such as moss, rivets or crystal edges, and `glow` is
// used for runes and eyes.
struct GolemLook {
    GolemMat m;
    Colour base, detail, glow;
};

GolemLook GolemColours(GolemMat m) {
    switch (m) {
        case GolemMat::Iron:
            return {m, Colour::Hex("#7f93aa"), Colour::Hex("#3a4658"), Colour::Hex("#5ff0ff")};
        case GolemMat::Crystal:
            return {m, Colour::Hex("#9a6cf0"), Colour::Hex("#e6d2ff"), Colour::Hex("#ff6aff")};
        default:
            return {m, Colour::Hex("#a09788"), Colour::Hex("#6aa640"), Colour::Hex("#ffc23a")};
    }
}

// Draws one block round its own centre. `runes` and `eyes` run from 0 to 1: the runes affect the
// torso and the inner light of crystal, the eyes the head. At 0 the torso has no rune, and the
// head shows dark slits.
void DrawBlock(Canvas& c, const Block& b, const GolemLook& L, double runes, double eyes) {
    c.Push(Translate(b.x, b.y) + " " + Rotate(b.ang));
    double hw = b.w / 2, hh = b.h / 2, ch = std::min(b.w, b.h) * 0.28;
    // Ids are spread 13 apart and the material adds 0 to 2, so no two combinations share a seed. A
    // block gets the same outline in each frame; without this the edges would flicker.
    Prng rng("golem-block", static_cast<uint64_t>(b.id * 13 + static_cast<int>(L.m)));
    // An octagon: a rectangle whose corners are cut by 0.28 of the shorter side, for the torso of
    // 44 by 32 about 9 units. The jitter then roughens stone most and crystal less, and leaves
    // iron exact.
    std::vector<Point> pts{{-hw + ch, -hh}, {hw - ch, -hh}, {hw, -hh + ch}, {hw, hh - ch},
                           {hw - ch, hh},   {-hw + ch, hh}, {-hw, hh - ch}, {-hw, -hh + ch}};
    double jitter = L.m == GolemMat::Stone ? 1.3 : L.m == GolemMat::Crystal ? 0.8 : 0.0;
    for (Point& p : pts) {
        p.x += rng.Range(-jitter, jitter);
        p.y += rng.Range(-jitter, jitter);
    }
    Colour base = b.kind == BlockKind::Leg || b.kind == BlockKind::Arm ? L.base.Shade(-0.06) : L.base;
    if (L.m == GolemMat::Crystal) {
        // Spikes along the top of arms and head.
        if (b.kind == BlockKind::Arm || b.kind == BlockKind::Head || b.kind == BlockKind::Torso) {
            int n = b.kind == BlockKind::Torso ? 2 : 2;
            for (int i = 0; i < n; ++i) {
                // The spikes go before the block, whose body covers their roots 2 units below the
                // top edge. On arms and head they stand at a quarter and three quarters of the
                // width. On the torso, with a half width of 22, they are close together at -15.4
                // and -9.4.
                double sx = -hw * 0.5 + i * hw, sh = b.kind == BlockKind::Head ? 7 : 10 + i * 2;
                if (b.kind == BlockKind::Torso) sx = -hw * 0.7 + i * 6;
                c.Polygon({{sx - 3.5, -hh + 2}, {sx + 1 + i, -hh - sh}, {sx + 4, -hh + 2}},
                          FillStroke(c.Linear(sx - 3, -hh - sh, sx + 4, -hh, {{0, L.detail}, {1, L.base.Shade(-0.2)}}),
                                     kInk, kLine * 0.8));
            }
        }
    }
    c.Polygon(pts, FillStroke(c.Linear(-hw, -hh, hw, hh, {{0, base.Shade(0.32)}, {0.45, base}, {1, base.Shade(-0.38)}}),
                              kInk, kLine));
    switch (L.m) {
        case GolemMat::Stone: {
            c.Path(PathBuilder()
                       .MoveTo(-hw * 0.2, -hh * 0.6)
                       .LineTo(hw * 0.05, -hh * 0.1)
                       .LineTo(-hw * 0.1, hh * 0.35)
                       .Str(),
                   Stroke(base.Shade(-0.45), 1));
            if (b.kind != BlockKind::Fist && b.kind != BlockKind::Leg) {
                PathBuilder moss;
                moss.MoveTo(-hw + ch * 0.6, -hh + 0.5)
                    .QuadTo(-hw * 0.2, -hh - 2.5, hw * 0.25, -hh + 0.5)
                    .QuadTo(hw * 0.05, -hh + 4, -hw * 0.25, -hh + 3)
                    .QuadTo(-hw * 0.6, -hh + 5, -hw + ch * 0.6, -hh + 0.5)
                    .Close();
                c.Path(moss.Str(), FillStroke(Down(c, -hh - 2, -hh + 5, L.detail), kInk, 1));
            }
            break;
        }
        case GolemMat::Iron: {
            c.Line(-hw + 1.5, 0, hw - 1.5, 0, Stroke(L.detail, 1));
            for (double rx : {-hw + ch * 0.7, hw - ch * 0.7})
                for (double ry : {-hh + ch * 0.7, hh - ch * 0.7}) {
                    c.Circle(rx, ry, 1.5, FillStroke(L.base.Shade(0.3), L.detail, 0.7));
                }
            break;
        }
        case GolemMat::Crystal: {
            // Lines run from the centre towards every second corner, which gives four facets. They
            // use the corners after the jitter, so they point at the real outline.
            for (size_t i = 0; i < pts.size(); i += 2)
                c.Line(0, 0, pts[i].x * 0.8, pts[i].y * 0.8, Stroke(L.detail.WithAlpha(0.55), 0.9));
            c.Circle(0, 0, std::min(hw, hh) * 0.9,
                     Fill(c.Glow(0, 0, std::min(hw, hh) * 0.9, L.glow, 0.35 + 0.4 * runes)));
            break;
        }
    }
    if (b.kind == BlockKind::Torso && runes > 0) {
        double r = std::min(hw, hh) * 0.45;
        c.Circle(hw * 0.2, hh * 0.05, r * 2, Fill(c.Glow(hw * 0.2, hh * 0.05, r * 2, L.glow, 0.7 * runes)));
        c.Circle(hw * 0.2, hh * 0.05, r, Stroke(L.glow.Shade(0.3).WithAlpha(runes), 1.6));
        c.Polygon(shapes::StarPoints(hw * 0.2, hh * 0.05, r * 0.75, 3, 0.35, -90),
                  Stroke(L.glow.Shade(0.5).WithAlpha(runes), 1.2));
        for (double rx : {-hw * 0.55, hw * 0.75})
            c.Line(rx, -hh * 0.4, rx, hh * 0.4, Stroke(L.glow.Shade(0.3).WithAlpha(runes * 0.9), 1.4));
    }
    if (b.kind == BlockKind::Head) {
        for (double ex : {hw * 0.05, hw * 0.55}) {
            // The eyes need this test because a glow of 0 has its own look: at the end of the
            // death and early in the assembly the slits are dark.
            if (eyes > 0) {
                c.Circle(ex, -hh * 0.05, 5, Fill(c.Glow(ex, -hh * 0.05, 5, L.glow, 0.9 * eyes)));
                c.RoundRect(ex - 2.2, -hh * 0.05 - 1.3, 4.4, 2.6, 1.2, Fill(L.glow.Shade(0.5).WithAlpha(eyes)));
            } else {
                c.RoundRect(ex - 2.2, -hh * 0.05 - 1.3, 4.4, 2.6, 1.2, Fill(kInk.WithAlpha(0.7)));
            }
        }
    }
    c.Pop();
}

// The blocks of one pose: legs lift in turn, arms swing; `armsUp` raises both fists (0..1),
// `slam` brings them down to the ground (0..1).
std::vector<Block> GolemPose(double ph, double armsUp = 0, double slam = 0) {
    // The two legs use opposite halves of the sine, so at most one of them is off the ground at a
    // time.
    double liftB = std::max(0.0, std::sin(ph)) * 4, liftF = std::max(0.0, -std::sin(ph)) * 4;
    double sway = 2.5 * std::sin(ph), bob = 1.2 * std::fabs(std::sin(ph));
    double swingF = 6 * std::sin(ph), swingB = -swingF;
    std::vector<Block> v;
    double torsoY = 52 - bob - slam * 6 + armsUp * 2;
    auto arm = [&](int id, double sx, double swing) {
        double upY = torsoY - 6;
        // The shoulder's x tells back from front: 26 is left of 50 and 72 is right. A raised fist
        // moves inwards by 5 or 3 units, and a slamming one goes outwards by 5 or 7.
        Point down{sx + swing * 0.8, upY + 19}, up{sx + (sx < 50 ? 5 : -3), upY - 17};
        Point fist{Lerp(down.x, up.x, armsUp), Lerp(down.y, up.y, armsUp)};
        // The slam starts from wherever `armsUp` has put the fist, so the two can be mixed in one
        // frame. At 1 the fist's centre is at y = 82, and with a height of 14 its lower edge is at
        // 89, just on the ground line.
        if (slam > 0) fist = {Lerp(fist.x, sx + (sx < 50 ? -5 : 7), slam), Lerp(fist.y, 82, slam)};
        v.push_back({BlockKind::Arm, sx, upY + 2, 15, 17, swing * 0.5, id});
        v.push_back({BlockKind::Fist, fist.x, fist.y, 15, 14, swing * 0.3, id + 1});
    };
    // The order is back arm, back leg, torso, front leg, head and front arm, so the near parts
    // cover the far ones. An arm uses two ids, its own and the next one for the fist, which is why
    // the second starts at 6.
    arm(0, 26 + sway * 0.5, swingB);
    v.push_back({BlockKind::Leg, 40 + sway * 0.3, 79 - liftB, 14, 21, 0, 2});
    v.push_back({BlockKind::Torso, 48 + sway * 0.5, torsoY, 44, 32, sway * 0.6, 3});
    v.push_back({BlockKind::Leg, 56 + sway * 0.3, 79 - liftF, 14.5, 21, 0, 4});
    v.push_back({BlockKind::Head, 59 + sway * 0.7, torsoY - 20, 22, 17, sway * 0.4, 5});
    arm(6, 72 + sway * 0.5, swingF);
    return v;
}

// Builds the heap for a pose, index for index, as BonePile does for skeletons, and must be given
// the same seed and pose in each frame of a strip.
std::vector<Block> Rubble(const std::vector<Block>& standing, const std::string& seed) {
    Prng rng(seed);
    std::vector<Block> pile;
    double x = 22;
    for (const Block& b : standing) {
        Block p = b;
        switch (b.kind) {
            case BlockKind::Torso:
                p.x = 50;
                p.y = 90 - b.w * 0.32;
                p.ang = 78;
                break;
            case BlockKind::Head:
                p.x = 76;
                p.y = 90 - b.h / 2;
                p.ang = rng.Range(-30, -10);
                break;
            default:
                p.x = x + rng.Range(-2, 2);
                // Loose blocks rest on the ground line on their longer side: a leg of 14 by 21 is
                // turned by a further 90 degrees, and its centre lies 7 units above the ground.
                p.y = 90 - std::min(b.w, b.h) / 2;
                p.ang = rng.Range(-30, 30) + (b.h > b.w ? 90 : 0);
                break;
        }
        if (b.kind != BlockKind::Torso && b.kind != BlockKind::Head) x += 14;
        // The torso lies at x = 50, so the row of loose blocks skips that stretch: after 22 and 36
        // the next place would be 50 and becomes 66. Torso and head have fixed places and do not
        // advance the row.
        if (x > 40 && x < 62) x = 66;
        pile.push_back(p);
    }
    return pile;
}

// The same scheme as Collapse, with late starts of up to 0.3, a run of 0.7 and a hop of 3 units.
// Played with t from 1 to 0 it puts the golem together, which GolemFrame uses for the assembly.
std::vector<Block> Crumble(const std::vector<Block>& standing, const std::vector<Block>& pile, double t,
                           const std::string& seed) {
    Prng rng(seed, 9);
    std::vector<Block> out;
    for (size_t i = 0; i < standing.size(); ++i) {
        double delay = rng.Range(0, 0.3);
        double u = std::clamp((t - delay) / 0.7, 0.0, 1.0);
        Block b = standing[i];
        double e = EaseIn(u);
        b.x = Lerp(standing[i].x, pile[i].x, e);
        b.y = Lerp(standing[i].y, pile[i].y, e) - std::sin(u * M_PI) * 3;
        b.ang = Lerp(standing[i].ang, pile[i].ang, Ease(u));
        out.push_back(b);
    }
    return out;
}

void DrawGolem(Canvas& c, const std::vector<Block>& blocks, const GolemLook& L, double runes, double eyes) {
    for (const Block& b : blocks) DrawBlock(c, b, L, runes, eyes);
}

Canvas GolemFrame(GolemMat m, const std::string& anim, int frame) {
    // The crystal golem is larger than the other two, 0.7 against 0.6 world units, and has more
    // pixels. Its runes also glow faintly at rest, while those of stone and iron light up in the
    // skill alone.
    bool crystal = m == GolemMat::Crystal;
    Canvas c = Frame(crystal ? 192 : 160, crystal ? 0.7 : 0.6);
    GolemLook L = GolemColours(m);
    std::string seed = "golem" + std::to_string(static_cast<int>(m));
    std::vector<Block> stand = GolemPose(0);
    double idleRunes = crystal ? 0.45 : 0;
    if (anim == "walk") {
        GroundShadow(c, 50, 90, 34);
        DrawGolem(c, GolemPose(2 * M_PI * frame / kWalkFrames), L, idleRunes, 1);
    } else if (anim == "die") {
        double t = frame / double(kDieFrames - 1);
        GroundShadow(c, 50, 90, 34 + 8 * t);
        DrawGolem(c, Crumble(stand, Rubble(stand, seed), t, seed), L, idleRunes * (1 - t), 1 - t);
        Dust(c, 50, 90, 60, (t - 0.45) / 0.55, crystal ? Colour::Hex("#d8c8f0") : Colour::Hex("#cfc4b0"));
    } else if (anim == "skill") {
        // Fists up, then a slam that sends a shock ring out while the runes blaze.
        static const double kUp[kSkillFrames] = {0.5, 1.0, 0.2, 0, 0, 0};
        static const double kSlam[kSkillFrames] = {0, 0, 0.6, 1.0, 0.8, 0.3};
        static const double kRunes[kSkillFrames] = {0.5, 0.8, 1.0, 1.0, 0.8, 0.55};
        GroundShadow(c, 50, 90, 34);
        // The ring starts with the impact and takes the values 1/3, 2/3 and 1, for half widths of
        // 30, 40 and 50. Its line is 3 * (1.2 - ring) thick, which still leaves 0.6 in the last
        // frame. The dust uses the same value and is gone when it reaches 1.
        double ring = frame >= 3 ? (frame - 2) / 3.0 : 0;
        if (ring > 0) {
            c.Ellipse(50, 88, 20 + 30 * ring, (20 + 30 * ring) * 0.25,
                      Stroke(L.glow.WithAlpha(0.9 * (1 - ring * 0.7)), 3 * (1.2 - ring)));
            c.Ellipse(50, 88, 14 + 30 * ring, (14 + 30 * ring) * 0.25,
                      Fill(c.Glow(50, 88, 14 + 30 * ring, L.glow, 0.5 * (1 - ring))));
        }
        DrawGolem(c, GolemPose(0, kUp[frame], kSlam[frame]), L, kRunes[frame], 1 + 0 * kRunes[frame]);
        if (frame >= 3) {
            Dust(c, 22, 90, 20, ring, Colour::Hex("#cfc4b0"));
            Dust(c, 80, 90, 20, ring, Colour::Hex("#cfc4b0"));
        }
    } else {  // assemble: the crystal pieces rise from the ground and lock together
        double t = frame / double(kAssembleFrames - 1);
        GroundShadow(c, 50, 90, 24 + 10 * t);
        c.Ellipse(50, 86, 40, 12,
                  Fill(c.Glow(50, 86, 40, L.glow, 0.7 * std::sin(std::min(1.0, t * 1.1) * M_PI * 0.85) + 0.15)));
        // The heap and the movement share a seed that differs from the death's, so the golem
        // gathers from other places than those it crumbles to. Both calls have to keep the same
        // suffix only by choice, but each must stay the same in all frames.
        std::vector<Block> pile = Rubble(stand, seed + "a");
        // The eyes stay dark until t passes 0.8. With eight frames that means about 0.29 in frame
        // 6 and 1 in frame 7, so the golem wakes when its parts are nearly in place.
        DrawGolem(c, Crumble(stand, pile, 1 - Ease(t), seed + "a"), L, 0.3 + 0.7 * t, t > 0.8 ? (t - 0.8) / 0.2 : 0);
        Prng rng(seed, 4);
        for (int i = 0; i < 10; ++i) {
            // The sparkles circle the golem and close in, down to 0.4 of their first distance.
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(18, 40) * (1 - t * 0.6);
            double x = 50 + std::cos(a + t * 4) * r, y = 60 + std::sin(a + t * 4) * r * 0.5;
            shapes::Sparkle(c, x, y, 2 + 3 * std::sin(t * M_PI), L.glow.Shade(0.4), 0.3 + 0.7 * std::sin(t * M_PI));
        }
        if (frame == kAssembleFrames - 1) c.Circle(50, 52, 44, Fill(c.Glow(50, 52, 44, Colour{1, 1, 1, 1}, 0.35)));
    }
    c.Pop();
    return c;
}

}  // namespace

// The loading scene's picture: three goblins running one behind the other, out of step, the
// middle one carrying a card over its head. Interface art (720 x 240 canvas units).
Canvas DrawLoadingGoblins(int frame) {
    // This canvas has no design box, so each goblin gets its own scaled one, and the dust at the
    // end uses canvas units.
    Canvas c(720, 240);
    const GoblinLook L = GoblinColours(Variant::Normal);
    const double xs[] = {120, 330, 540}, sizes[] = {2.0, 2.3, 2.0};
    for (int i = 0; i < 3; ++i) {
        const double s = sizes[i];
        // The shift subtracts the scaled feet position, so that (50, 90) of the goblin lands on (x
        // + 30, 232) at any size. For the middle one, 330 - 115 + 30 = 245, and 245 + 50 * 2.3 =
        // 360. All three therefore run on one ground line.
        c.Push(Translate(xs[i] - 50 * s + 30, 232 - 90 * s) + " " + Scale(s));
        GroundShadow(c, 50, 90, 20);
        // Starting 3 frames apart in a cycle of 8 puts the runners at 0, 3 and 6, so no two show
        // the same pose.
        GoblinPose p = GoblinWalk((frame + i * 3) % kWalkFrames);
        DrawGoblin(c, L, p);
        if (i == 1) {
            // The card is drawn after the goblin and outside its transform, so the bob has to be
            // added by hand, or the card would stay still while the goblin bounces. It rocks about
            // its own middle, and one swing takes about 7.9 frames, close to the 8 of the walk.
            const double lift = p.bob;
            c.Push(Rotate(-8 + 4 * std::sin(frame * 0.8), 52, 10 - lift));
            c.RoundRect(38, -8 - lift, 28, 38, 4, FillStroke(palette::kCream, kInk, 1.6));
            Glyphs::DrawSuit(c, Suit::Heart, 52, 11 - lift, 14, palette::SuitInk(Suit::Heart));
            c.Pop();
        }
        c.Pop();
    }
    // Dust kicked up behind the last runner.
    for (int k = 0; k < 3; ++k) {
        // Three clouds a third of a cycle apart drift left and up behind the last runner, growing
        // from 6 to 20. They are fully faded when they wrap, so the loop does not show.
        const double t = std::fmod(frame / double(kWalkFrames) + k / 3.0, 1.0);
        c.Circle(60 - 50 * t, 222 - 12 * t, 6 + 14 * t, Fill(Colour::Hex("#d8ccb4").WithAlpha(0.55 * (1 - t))));
    }
    return c;
}

// The frame counts passed here must fit what the frame functions divide by or index with, since
// those do not check the number they receive.
void AddEnemyArt(Registry& r) {
    r.Add("loading/goblins", kWalkFrames, DrawLoadingGoblins);
    for (Variant v : {Variant::Normal, Variant::Boss, Variant::Bonus}) {
        std::string suffix = v == Variant::Boss ? "_boss" : v == Variant::Bonus ? "_bonus" : "";
        for (const char* kind : {"goblin", "slime", "ork"}) {
            std::string k = kind;
            // The name is used for the folder and again for the strip, so the boss goblin's walk
            // becomes "unit/Enemy/goblin_boss/goblin_boss_walk".
            std::string base = "unit/Enemy/" + k + suffix + "/" + k + suffix + "_";
            // Returns a callable with its own copies of the variant, the kind and the animation
            // name, so it stays valid after the loop has moved on. A kind that is neither goblin
            // nor slime is drawn as an ork, so a new kind needs its own test here.
            auto draw = [v, k](const std::string& anim) {
                return [v, k, anim](int f) {
                    if (k == "goblin") return GoblinFrame(v, anim, f);
                    if (k == "slime") return SlimeFrame(v, anim, f);
                    return OrkFrame(v, anim, f);
                };
            };
            r.Add(base + "walk", kWalkFrames, draw("walk"));
            r.Add(base + "die", kDieFrames, draw("die"));
            // Slimes are left out because SlimeFrame would draw its death strip under the name of
            // a skill.
            if (v == Variant::Boss && k != "slime") r.Add(base + "skill", kSkillFrames, draw("skill"));
            if (v == Variant::Boss && k == "goblin") r.Add(base + "skill_effect", 6, DrawGoblinVanish);
        }
    }
    // Copies the name into a string that the returned callable owns. The flag for the large canvas
    // goes with the boss style in the calls below.
    auto skeleton = [](SkelStyle s, bool big, const char* anim) {
        std::string a = anim;
        return [s, big, a](int f) { return SkeletonFrame(s, big, a, f); };
    };
    r.Add("unit/Enemy/skeleton/skeleton_walk", kWalkFrames, skeleton(SkelStyle::Normal, false, "walk"));
    r.Add("unit/Enemy/skeleton/skeleton_die", kDieFrames, skeleton(SkelStyle::Normal, false, "die"));
    r.Add("unit/Enemy/skeleton/skeleton_revive", kReviveFrames, skeleton(SkelStyle::Normal, false, "revive"));
    r.Add("unit/Enemy/skeleton_boss/skeleton_boss_walk", kWalkFrames, skeleton(SkelStyle::Boss, true, "walk"));
    r.Add("unit/Enemy/skeleton_boss/skeleton_boss_die", kDieFrames, skeleton(SkelStyle::Boss, true, "die"));
    r.Add("unit/Enemy/skeleton_boss/skeleton_boss_revive", kReviveFrames, skeleton(SkelStyle::Boss, true, "revive"));
    r.Add("unit/Enemy/skeleton_boss/skeleton_boss_skill", kSkillFrames, skeleton(SkelStyle::Boss, true, "skill"));
    r.Add("unit/Enemy/skeleton_zombie/skeleton_zombie_walk", kWalkFrames, skeleton(SkelStyle::Zombie, false, "walk"));
    r.Add("unit/Enemy/skeleton_zombie/skeleton_zombie_die", kDieFrames, skeleton(SkelStyle::Zombie, false, "die"));

    // The golem's material is copied into the callable in the same way, so it does not depend on
    // the table or the loop below.
    auto golem = [](GolemMat m, const char* anim) {
        std::string a = anim;
        return [m, a](int f) { return GolemFrame(m, a, f); };
    };
    const std::pair<GolemMat, const char*> golems[] = {
        {GolemMat::Stone, "golem1"}, {GolemMat::Iron, "golem2"}, {GolemMat::Crystal, "golem3"}};
    for (const auto& [m, name] : golems) {
        std::string base = std::string("unit/Enemy/") + name + "/" + name + "_";
        r.Add(base + "walk", kWalkFrames, golem(m, "walk"));
        r.Add(base + "die", kDieFrames, golem(m, "die"));
        r.Add(base + "skill", kSkillFrames, golem(m, "skill"));
        // GolemFrame takes names it does not know as the assembly, which is drawn with the crystal
        // golem in mind, so it is registered for that material alone.
        if (m == GolemMat::Crystal) r.Add(base + "assemble", kAssembleFrames, golem(m, "assemble"));
    }
}

}  // namespace assetgen
