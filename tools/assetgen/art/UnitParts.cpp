/*
 * Composes a side-on figure from layered vector shapes, plus loose effects such as slashes,
 * flashes and glows. DrawFigure is the hub: it sets a frame with the feet at the origin, y
 * pointing down and the figure facing +x, then calls the part painters from back to front, since
 * later shapes cover earlier ones. Look supplies what is worn and its colours, Pose the angles and
 * offsets of the moment. FrontHand and WeaponTip redo the arm geometry in plain arithmetic, giving
 * callers canvas points for the hand and the weapon's tip.
 */
#include "art/UnitParts.h"

#include <cmath>
#include <vector>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen::units {

namespace {

const Colour kInk = palette::kOutline;
constexpr double kLine = 1.8;

// Body landmarks at scale 1.
constexpr double kHipY = -24;
constexpr double kWaistY = -28;
constexpr double kShoulderY = -52;
// The head circle spans x -14 to 16 and y -83 to -53. Hair, hats and face use mostly literal
// coordinates fitted to it, so moving the head here would leave them behind.
constexpr double kHeadX = 1, kHeadY = -68, kHeadR = 15;
// Distance from shoulder to hand, shared by DrawArm, the gun arms in DrawFigure and FrontHand, so
// the drawn and the computed hand move together.
constexpr double kArmLen = 20;
const Point kFrontShoulder{5, -50};
const Point kBackShoulder{-6, -50};

double Rad(double d) {
    return d * M_PI / 180;
}

Style Solid(const Colour& c) {
    return FillStroke(c, kInk, kLine);
}

// Light-to-dark vertical shading for a part.
Paint Shade(Canvas& c, const Colour& base, double y0, double y1) {
    // Both ends share x = 0, so the colour varies with height alone. The plain base colour sits
    // 55% of the way down: for the head, from -83 to -53, that is y = -66.5.
    return c.Linear(0, y0, 0, y1, {{0, base.Shade(0.22)}, {0.55, base}, {1, base.Shade(-0.25)}});
}

// Weapon::None in weaponOverride means "no override", so emptying the hands takes noWeapon, which
// is tested first and beats an override. Drawing and WeaponTip both ask here, which keeps them on
// the same weapon.
Weapon WeaponOf(const Look& l, const Pose& p) {
    if (p.noWeapon) return Weapon::None;
    return p.weaponOverride != Weapon::None ? p.weaponOverride : l.weapon;
}

// The length of the weapon from the grip to its tip, along its axis.
double WeaponReach(Weapon w) {
    // These lengths restate the geometry in DrawWeapon by hand. A sword blade starts at 5 and is
    // 25 long, hence 30; for the staff and sceptre the number is the orb's centre. Change a
    // drawing and its entry together, or effects placed through WeaponTip drift off the weapon.
    switch (w) {
        case Weapon::Sword:
            return 30;
        case Weapon::Spear:
            return 44;
        case Weapon::Staff:
        case Weapon::Broom:
            return 34;
        case Weapon::Daggers:
        case Weapon::Kunai:
            return 16;
        case Weapon::Blade:
            return 22;
        case Weapon::Lance:
            return 52;
        case Weapon::Greatsword:
            return 46;
        case Weapon::Katana:
            return 38;
        case Weapon::Sceptre:
            return 30;
        case Weapon::Gatling:
            return 40;
        case Weapon::Musket:
            return 42;
        case Weapon::Mace:
            return 24;
        case Weapon::Bow:
        case Weapon::Crossbow:
            return 20;
        default:
            return 4;
    }
}

// ---- weapons, drawn in the hand's frame: grip at the origin, axis along +x ----

void DrawBladeShape(Canvas& c, double from, double len, double w, const Colour& metal, bool curved) {
    // The curved outline sweeps its tip 1.6 widths off the axis towards -y. The straight one keeps
    // its full width until one width before the point, so len must exceed w. For the sword (from
    // 5, len 25, w 5.5) the taper starts at x = 24.5.
    PathBuilder b;
    if (curved) {
        b.MoveTo(from, -w * 0.5)
            .QuadTo(from + len * 0.6, -w * 0.9, from + len, -w * 1.6)
            .QuadTo(from + len * 0.55, w * 0.7, from, w * 0.5)
            .Close();
    } else {
        b.MoveTo(from, -w / 2)
            .LineTo(from + len - w, -w / 2)
            .LineTo(from + len, 0)
            .LineTo(from + len - w, w / 2)
            .LineTo(from, w / 2)
            .Close();
    }
    c.Path(b.Str(), Solid(metal));
    c.Line(from + 2, 0, from + len - w - 1, curved ? -w * 0.6 : 0, Stroke(metal.Shade(0.6), 1.2));
}

// Call after the blade: the guard covers x from 2 to 5.5 and so hides a blade root at 5. The guard
// argument is the crossbar's full height, centred on the axis.
void DrawHilt(Canvas& c, const Look& l, double guard) {
    c.RoundRect(-6, -2, 8, 4, 1.5, Solid(l.belt));
    c.RoundRect(2, -guard / 2, 3.5, guard, 1.5, Solid(l.trim.Mix(palette::kGold, 0.3)));
    c.Circle(-7, 0, 2.4, Solid(l.trim));
}

// The caller has already moved and turned the frame, so the pose matters here only for weapon
// state: glow, bowDraw, arrowNocked, heat and spin. A weapon without a case draws nothing.
void DrawWeapon(Canvas& c, const Look& l, const Pose& p, Weapon w, bool backHand) {
    switch (w) {
        case Weapon::Sword:
            DrawBladeShape(c, 5, 25, 5.5, l.metal, false);
            DrawHilt(c, l, 12);
            break;
        case Weapon::Greatsword:
            DrawBladeShape(c, 5, 41, 9, l.metal, false);
            c.Line(8, 0, 36, 0, Stroke(l.accent.WithAlpha(0.7), 1.6));
            DrawHilt(c, l, 18);
            c.RoundRect(-12, -2, 8, 4, 1.5, Solid(l.belt));
            break;
        case Weapon::Katana:
            DrawBladeShape(c, 5, 33, 3.6, l.metal, true);
            c.RoundRect(-9, -2, 12, 4, 1.5, Solid(Colour::Hex("#2a2a3a")));
            c.Ellipse(3.5, 0, 2, 4.5, Solid(palette::kGold));
            break;
        case Weapon::Daggers:
        case Weapon::Kunai:
            DrawBladeShape(c, 3, 13, 4, l.metal, false);
            if (w == Weapon::Kunai) c.Circle(-5, 0, 2.8, Stroke(l.accent, 1.4));
            c.RoundRect(-3, -1.8, 6, 3.6, 1, Solid(l.belt));
            c.RoundRect(2, -3.5, 2.5, 7, 1, Solid(l.accent));
            break;
        case Weapon::Blade:
            DrawBladeShape(c, 4, 18, 5, l.metal, true);
            c.RoundRect(-4, -2, 8, 4, 1, Solid(l.belt));
            c.RoundRect(3, -4.5, 3, 9, 1, Solid(l.accent));
            break;
        case Weapon::Spear: {
            // A plain line has no outline of its own, so the shaft is drawn twice: 4.6 of ink,
            // then 2.6 of wood on top, leaving a rim of 1 on each side. Other shafts, limbs and
            // arrows below use the same pairing.
            c.Line(-26, 0, 36, 0, Stroke(kInk, 4.6));
            c.Line(-26, 0, 36, 0, Stroke(l.wood, 2.6));
            PathBuilder b;
            b.MoveTo(34, -4).LineTo(46, 0).LineTo(34, 4).LineTo(36, 0).Close();
            c.Path(b.Str(), Solid(l.metal));
            c.Ellipse(33, 0, 2, 3.6, Solid(l.accent));
            break;
        }
        case Weapon::Lance: {
            PathBuilder b;
            b.MoveTo(6, -5).LineTo(54, -1).LineTo(56, 0).LineTo(54, 1).LineTo(6, 5).Close();
            c.Path(b.Str(), Solid(l.shield));
            // Painted spiral bands and a steel point: a jousting lance, not a blade.
            for (int i = 0; i < 4; ++i) {
                // The cone's half-height falls from 5 at x = 6 to 1 at x = 54; h0 and h1 read it
                // off at a band's two top corners. For i = 0, x0 is 12, h0 is 4.5 and h1 about
                // 4.17. The lower corners sit 3 further back, where the cone is wider, so the band
                // stays within the outline.
                double x0 = 12 + i * 10, h0 = 5 - (x0 - 6) * 4 / 48.0, h1 = 5 - (x0 + 4 - 6) * 4 / 48.0;
                c.Polygon({{x0, -h0}, {x0 + 4, -h1}, {x0 + 1, h1}, {x0 - 3, h0}}, Fill(l.accent));
            }
            c.Path(PathBuilder().MoveTo(46, -1.8).LineTo(56, 0).LineTo(46, 1.8).Close().Str(), Solid(l.metal));
            c.Path(PathBuilder().MoveTo(2, -9).QuadTo(9, 0, 2, 9).LineTo(6, 0).Close().Str(), Solid(l.accent));
            c.RoundRect(-10, -2.2, 12, 4.4, 1.5, Solid(l.wood));
            break;
        }
        case Weapon::Staff:
        case Weapon::Broom: {
            c.Line(-24, 0, 30, 0, Stroke(kInk, 5));
            c.Line(-24, 0, 30, 0, Stroke(l.wood, 3));
            if (w == Weapon::Broom) {
                PathBuilder b;
                b.MoveTo(-22, -2).LineTo(-34, -7).LineTo(-36, 0).LineTo(-34, 7).LineTo(-22, 2).Close();
                c.Path(b.Str(), Solid(Colour::Hex("#d9b060")));
                c.Path(PathBuilder().MoveTo(30, -2).QuadTo(36, -9, 31, -10).Str(), Stroke(l.wood, 2.4));
            } else {
                c.Path(PathBuilder().MoveTo(28, -5).QuadTo(35, -8, 36, 0).QuadTo(35, 8, 28, 5).Str(), Stroke(kInk, 4));
                c.Path(PathBuilder().MoveTo(28, -5).QuadTo(35, -8, 36, 0).QuadTo(35, 8, 28, 5).Str(),
                       Stroke(l.trim, 2.2));
            }
            double gx = 34;
            // The halo goes under the orb, which keeps the orb's outline crisp. Its radius nears
            // 10 as glow fades and is 20 at glow 1.
            if (p.glow > 0)
                c.Circle(gx, 0, 10 + 10 * p.glow, Fill(c.Glow(gx, 0, 10 + 10 * p.glow, l.orb, 0.9 * p.glow)));
            c.Circle(gx, 0, 5, FillStroke(l.orb, kInk, 1.5));
            c.Circle(gx - 1.5, -1.5, 1.6, Fill(Colour{1, 1, 1, 0.9}));
            break;
        }
        case Weapon::Sceptre: {
            c.Line(-8, 0, 24, 0, Stroke(kInk, 5));
            c.Line(-8, 0, 24, 0, Stroke(palette::kGold, 3));
            c.Circle(-8, 0, 2.6, Solid(palette::kGold));
            c.Polygon({{22, -7}, {27, -3}, {33, -8}, {31, 0}, {33, 8}, {27, 3}, {22, 7}}, Solid(palette::kGold));
            double gx = 30;
            if (p.glow > 0)
                c.Circle(gx, 0, 12 + 12 * p.glow, Fill(c.Glow(gx, 0, 12 + 12 * p.glow, l.orb, 0.9 * p.glow)));
            c.Circle(gx, 0, 5.5, FillStroke(l.orb, kInk, 1.5));
            c.Circle(gx - 1.5, -1.8, 1.8, Fill(Colour{1, 1, 1, 0.9}));
            break;
        }
        case Weapon::Mace: {
            c.Line(-6, 0, 18, 0, Stroke(kInk, 4.5));
            c.Line(-6, 0, 18, 0, Stroke(l.wood, 2.5));
            c.Polygon({{16, -6}, {22, -8}, {27, -4}, {27, 4}, {22, 8}, {16, 6}}, Solid(l.metal));
            c.Circle(22, 0, 2.6, Solid(l.accent));
            // Here the halo is painted after the head, so the light washes over the metal.
            if (p.glow > 0)
                c.Circle(22, 0, 14 * p.glow + 6, Fill(c.Glow(22, 0, 14 * p.glow + 6, l.accent, 0.8 * p.glow)));
            break;
        }
        case Weapon::Book: {
            // The turn maps the book's local +y to the hand's +x, so it extends away from the fist
            // from about -2 to 13. Pop before the halo, whose centre at x = 6 is given in the
            // hand's own frame.
            c.Push(Rotate(-90));
            c.RoundRect(-9, -2, 18, 14, 2, Solid(l.trim));
            c.RoundRect(-8, -1, 16, 12, 1.5, Solid(Colour::Hex("#fff4dc")));
            c.RoundRect(-9, 9, 18, 4, 1.5, Solid(l.body.Shade(-0.2)));
            c.Pop();
            if (p.glow > 0)
                c.Circle(6, 0, 12 + 10 * p.glow, Fill(c.Glow(6, 0, 12 + 10 * p.glow, l.accent, 0.9 * p.glow)));
            break;
        }
        case Weapon::Bow: {
            // The bow lies across the other weapons' direction: its limbs run along x and the
            // arrow points along +y, so an aim of 90 sends the arrow forward. At bowDraw 1 the
            // string's middle moves from y = -1 to -13 and the arrow's tail goes with it.
            double d = p.bowDraw * 12;
            PathBuilder limb;
            limb.MoveTo(-22, -1).QuadTo(-10, 13, 0, 9).QuadTo(10, 13, 22, -1);
            c.Path(limb.Str(), Stroke(kInk, 5));
            c.Path(limb.Str(), Stroke(l.wood, 3));
            c.Circle(-22, -1, 2, Solid(l.accent));
            c.Circle(22, -1, 2, Solid(l.accent));
            c.Polyline({{-22, -1}, {0, -1 - d}, {22, -1}}, Stroke(Colour::Hex("#f4ead0"), 1));
            if (p.arrowNocked) {
                c.Line(0, -1 - d, 0, 20, Stroke(kInk, 3));
                c.Line(0, -1 - d, 0, 20, Stroke(l.wood.Shade(0.3), 1.6));
                c.Polygon({{-3, 18}, {0, 25}, {3, 18}}, Solid(l.metal));
                c.Polygon({{0, -1 - d}, {-3, -4 - d}, {-3, 2 - d}}, Fill(l.accent));
                if (p.glow > 0) c.Circle(0, 22, 8 + 8 * p.glow, Fill(c.Glow(0, 22, 8 + 8 * p.glow, l.accent, p.glow)));
            }
            break;
        }
        case Weapon::Crossbow: {
            // Stock along +x, bow across it at the front.
            c.RoundRect(-8, -3, 28, 6, 2, Solid(l.wood));
            PathBuilder limb;
            limb.MoveTo(14, -15).QuadTo(22, 0, 14, 15);
            c.Path(limb.Str(), Stroke(kInk, 5));
            c.Path(limb.Str(), Stroke(l.metal.Shade(-0.2), 3));
            // The string's middle moves from x = 10 to x = 4 as bowDraw goes from 0 to 1, and the
            // bolt starts at that same point.
            double d = 4 + p.bowDraw * 6;
            c.Polyline({{14, -15}, {14 - d, 0}, {14, 15}}, Stroke(Colour::Hex("#f4ead0"), 1));
            if (p.arrowNocked) {
                c.Line(14 - d, 0, 26, 0, Stroke(kInk, 3));
                c.Line(14 - d, 0, 26, 0, Stroke(l.metal, 1.5));
                c.Polygon({{25, -2.5}, {30, 0}, {25, 2.5}}, Solid(l.accent));
            }
            c.Circle(4, 0, 2, Solid(l.accent));
            break;
        }
        case Weapon::Musket: {
            c.RoundRect(-14, -3.5, 20, 7, 2.5, Solid(l.wood));
            c.RoundRect(2, -2.2, 40, 4.4, 1.5, Solid(l.metal.Shade(-0.3)));
            c.Rect(38, -3, 4, 6, Solid(l.accent));
            c.Rect(8, -3.5, 4, 7, Solid(l.accent));
            break;
        }
        case Weapon::Gatling: {
            // Heat tints the barrels in two steps. The mix to orange is complete at about 0.77 (1
            // / 1.3), and from 0.75 a second mix towards pale yellow sets in, reaching a factor of
            // 0.75 at heat 1. Only the first factor is capped, so heat is expected to stop near 1.
            Colour barrel = l.metal.Shade(-0.35).Mix(Colour::Hex("#ff6a20"), std::min(1.0, p.heat * 1.3));
            if (p.heat > 0.75) barrel = barrel.Mix(Colour::Hex("#fff0c0"), (p.heat - 0.75) * 3);
            c.RoundRect(-16, -8, 22, 16, 4, Solid(l.body.Shade(-0.3)));         // housing
            c.Circle(-6, 10, 8, Solid(l.accent.Mix(palette::kGoldDark, 0.3)));  // ammo drum
            c.Circle(-6, 10, 3, Fill(kInk.WithAlpha(0.5)));
            c.RoundRect(4, -7, 8, 14, 2, Solid(l.metal));
            for (int i = 0; i < 3; ++i) {
                // The barrels rest 4.5 apart and wobble by 0.8 to suggest rotation. One unit of
                // spin is a full cycle, so 0 and 1 draw the same picture; the 2.1 radian offset,
                // about a third of a turn, keeps them out of step.
                double y = -4.5 + 4.5 * i + std::sin(p.spin * 2 * M_PI + i * 2.1) * 0.8;
                c.RoundRect(10, y - 1.6, 30, 3.2, 1.2, Solid(barrel));
            }
            c.RoundRect(26, -7, 4, 14, 1.5, Solid(l.metal));
            c.RoundRect(36, -7, 4, 14, 1.5, Solid(l.accent));
            if (p.heat > 0.2)
                c.RoundRect(12, -8, 28, 16, 4, Fill(c.Glow(30, 0, 24, Colour::Hex("#ff8030"), 0.5 * p.heat)));
            break;
        }
        case Weapon::Fists: {
            if (p.glow > 0) c.Circle(2, 0, 8 + 10 * p.glow, Fill(c.Glow(2, 0, 8 + 10 * p.glow, l.accent, p.glow)));
            break;
        }
        default:
            break;
    }
    (void)backHand;
}

// ---- body parts ----

void DrawCape(Canvas& c, const Look& l, const Pose& p) {
    double w = p.capeWave;
    double hem = -3;
    // The wave shifts the trailing hem corner by 5 and the inner one by 2, so the free edge swings
    // more. With no wave, a spread of 1 puts the hem between -24 and -2, a spread of 1.5 between
    // -36 and 3.
    const double k = l.capeSpread, left = -24 * k - w * 5, right = -2 + (k - 1) * 10 + w * 2;
    PathBuilder b;
    b.MoveTo(-11 * k, kShoulderY - 2)
        .LineTo(7, kShoulderY - 2)
        .QuadTo(0, -30, right, hem)
        .QuadTo(-12 * k + w * 3, hem + 3 + w, left, hem - 1)
        .QuadTo(-20 * k - w * 2, -30, -11 * k, kShoulderY - 2)
        .Close();
    c.Path(b.Str(), FillStroke(Shade(c, l.cape, kShoulderY, 0), kInk, kLine));
    PathBuilder in;
    in.MoveTo(-4, -40).QuadTo(-5 + w, -20, -3 + w * 2, hem - 1);
    c.Path(in.Str(), Stroke(l.cape.Shade(-0.35), 1.4));
    if (k > 1.2)
        c.Path(PathBuilder().MoveTo(-12 * k, -40).QuadTo(-16 * k + w, -20, -18 * k + w * 3, hem - 1).Str(),
               Stroke(l.cape.Shade(-0.35), 1.4));
    // Retraces the hem with the control points of the outline above, so change both curves
    // together.
    c.Path(PathBuilder().MoveTo(right, hem).QuadTo(-12 * k + w * 3, hem + 3 + w, left, hem - 1).Str(),
           Stroke(l.capeLining, 2.2));
}

void DrawLegs(Canvas& c, const Look& l, const Pose& p) {
    double s = p.step;
    // Step pushes the feet apart evenly: 0 gives x = -5 and 3, a step of 6 gives -8 and 6.
    double bx = -5 - s / 2, fx = 3 + s / 2;
    // The back leg goes first so the front one overlaps it. Comparing doubles with == works
    // because x is a copy of bx; at a step of -8 both positions are -1 and both legs take the
    // darker shade.
    for (double x : {bx, fx}) {
        Colour legs = x == bx ? l.legs.Shade(-0.15) : l.legs;
        c.RoundRect(x - 3.5, kHipY - 2, 8, 20, 3, Solid(legs));
        c.Path(PathBuilder()
                   .MoveTo(x - 4.5, -9)
                   .LineTo(x + 4.5, -9)
                   .LineTo(x + 5, -4)
                   .QuadTo(x + 11, -4, x + 11, 0)
                   .LineTo(x - 4.5, 0)
                   .Close()
                   .Str(),
               Solid(x == bx ? l.boots.Shade(-0.15) : l.boots));
    }
}

void DrawTorso(Canvas& c, const Look& l) {
    // Bulk stretches the torso sideways only; shoulders, belt and hem keep their heights, and the
    // shoulder pivots used by the arms do not move.
    double k = l.bulk;
    // A robe reaches nearly to the ground, so DrawFigure leaves out the legs. Its early return
    // also means no breastplate, even with armour set; metal sleeves and shoulder caps are drawn
    // elsewhere.
    if (l.robe) {
        PathBuilder b;
        b.MoveTo(-11 * k, kShoulderY)
            .LineTo(11 * k, kShoulderY)
            .QuadTo(14 * k, -30, 18 * k, -2)
            .QuadTo(0, 1, -19 * k, -2)
            .QuadTo(-15 * k, -30, -11 * k, kShoulderY)
            .Close();
        c.Path(b.Str(), FillStroke(Shade(c, l.body, kShoulderY, 0), kInk, kLine));
        c.Path(PathBuilder().MoveTo(-18.6 * k, -5).QuadTo(0, -2, 17.6 * k, -5).Str(), Stroke(l.trim, 3));
        c.Line(3, kShoulderY + 2, 5, -4, Stroke(l.trim, 2.4));
        c.RoundRect(-12 * k, kWaistY - 3, 24 * k, 5, 2, Solid(l.belt));
        c.Circle(4, kWaistY - 0.5, 2.6, Solid(l.trim));
        return;
    }
    PathBuilder b;
    b.MoveTo(-11 * k, kShoulderY)
        .LineTo(11 * k, kShoulderY)
        .QuadTo(12 * k, -36, 12 * k, -19)
        .LineTo(-12 * k, -19)
        .QuadTo(-12 * k, -36, -11 * k, kShoulderY)
        .Close();
    c.Path(b.Str(), FillStroke(Shade(c, l.body, kShoulderY, -18), kInk, kLine));
    c.Line(-11.5 * k, -21, 11.5 * k, -21, Stroke(l.trim, 2.4));
    if (l.armour) {
        PathBuilder p;
        p.MoveTo(-9 * k, kShoulderY + 1)
            .LineTo(10 * k, kShoulderY + 1)
            .QuadTo(11 * k, -36, 2, -30)
            .QuadTo(-9 * k, -34, -9 * k, kShoulderY + 1)
            .Close();
        c.Path(p.Str(), FillStroke(Shade(c, l.metal, kShoulderY, -30), kInk, 1.5));
        c.Path(PathBuilder().MoveTo(-2, kShoulderY + 4).QuadTo(3, -42, 1, -34).Str(), Stroke(l.metal.Shade(0.6), 1.3));
    }
    c.RoundRect(-12 * k, kWaistY - 2.5, 24 * k, 5, 2, Solid(l.belt));
    c.RoundRect(2, kWaistY - 3.5, 6, 7, 1.5, Solid(l.trim));
}

// Runs before the head circle, which hides the inner ends of these shapes. Styles not listed have
// no rear layer.
void DrawHairBack(Canvas& c, const Look& l) {
    switch (l.hairStyle) {
        case Hair::Long:
            c.Path(
                PathBuilder().MoveTo(-13, -72).QuadTo(-18, -52, -12, -44).LineTo(4, -48).LineTo(2, -62).Close().Str(),
                Solid(l.hair));
            break;
        case Hair::Ponytail:
            c.Path(PathBuilder().MoveTo(-11, -76).QuadTo(-26, -74, -24, -56).QuadTo(-20, -66, -10, -66).Close().Str(),
                   Solid(l.hair));
            c.Circle(-12, -72, 3, Solid(l.trim));
            break;
        case Hair::Bob:
            c.Path(PathBuilder().MoveTo(-14, -70).QuadTo(-16, -56, -8, -55).LineTo(2, -60).Close().Str(),
                   Solid(l.hair));
            break;
        default:
            break;
    }
}

// Runs after the head so the fringe covers the brow. Long, Ponytail and Bob share the default
// fringe and differ through DrawHairBack.
void DrawHairFront(Canvas& c, const Look& l) {
    switch (l.hairStyle) {
        case Hair::Bald:
            c.Ellipse(-2, -78, 5, 2.5, Fill(Colour{1, 1, 1, 0.45}));
            return;
        case Hair::Spiky:
            c.Polygon({{-14, -66},
                       {-18, -76},
                       {-12, -78},
                       {-12, -88},
                       {-4, -82},
                       {0, -90},
                       {4, -82},
                       {12, -86},
                       {10, -78},
                       {16, -74},
                       {8, -76},
                       {-2, -76},
                       {-8, -70}},
                      Solid(l.hair));
            return;
        default:
            c.Path(PathBuilder()
                       .MoveTo(-14, -64)
                       .QuadTo(-17, -84, 0, -84)
                       .QuadTo(15, -84, 16, -72)
                       .QuadTo(8, -78, 2, -74)
                       .QuadTo(-4, -76, -8, -70)
                       .QuadTo(-10, -66, -14, -64)
                       .Close()
                       .Str(),
                   Solid(l.hair));
    }
}

void DrawFace(Canvas& c, const Look& l, const Pose& p, bool faceHidden) {
    if (faceHidden) return;
    if (l.longEars)
        c.Polygon({{-7, -71}, {-20, -84}, {-11, -64}}, Solid(l.skin));
    else
        c.Ellipse(-9, -67, 3, 4, Solid(l.skin));
    Colour eye = l.glowingEyes ? l.orb : Colour::Hex("#2a1a24");
    for (double ex : {5.5, 11.5}) {
        // The patch covers the eye at 11.5, so that eye is neither drawn nor lit.
        if (l.eyepatch && ex > 10) continue;
        // Blink is a switch at 0.5, not a gradual lid. A closed glowing eye keeps its colour but
        // loses its halo.
        if (p.blink > 0.5) {
            c.Line(ex - 2, -68, ex + 2, -68, Stroke(eye, 1.6));
        } else {
            c.Ellipse(ex, -68.5, 2, 2.8, Fill(eye));
            c.Circle(ex + 0.6, -69.6, 0.8, Fill(Colour{1, 1, 1, 0.95}));
            if (l.glowingEyes) c.Circle(ex, -68.5, 6, Fill(c.Glow(ex, -68.5, 6, l.orb, 0.8)));
        }
    }
    if (l.eyepatch) {
        c.Line(-12, -75, 15, -66, Stroke(kInk, 1.3));
        c.Ellipse(11.5, -68.5, 3.6, 3.2, Fill(kInk));
    }
    // Mask, beard and bare mouth exclude one another in that order: a mask replaces the beard
    // altogether, and the cheek and plain smile appear when neither is set.
    if (l.mask) {
        c.Path(PathBuilder()
                   .MoveTo(-3, -65)
                   .LineTo(16, -65)
                   .QuadTo(15, -56, 4, -54)
                   .QuadTo(-3, -56, -3, -65)
                   .Close()
                   .Str(),
               Solid(l.hatMain));
    } else if (l.beard) {
        c.Path(PathBuilder()
                   .MoveTo(-4, -66)
                   .QuadTo(2, -63, 15, -65)
                   .QuadTo(16, -52, 5, -46)
                   .QuadTo(-5, -52, -4, -66)
                   .Close()
                   .Str(),
               Solid(l.hair));
        c.Path(PathBuilder().MoveTo(6, -62).QuadTo(10, -60, 13, -62).Str(), Stroke(kInk, 1.2));
    } else {
        c.Ellipse(12.5, -63.5, 2.2, 1.2, Fill(Colour::Hex("#ff8a8a").WithAlpha(0.55)));
        c.Path(PathBuilder().MoveTo(8, -61.5).QuadTo(10, -60, 12, -61.5).Str(), Stroke(kInk, 1.2));
    }
}

bool HatHidesFace(Hat h) {
    return h == Hat::Plumed || h == Hat::GreatHelm;
}
// Hats listed here suppress both the rear hair and the fringe. The two helms of HatHidesFace are
// included, so a hidden face implies hidden hair. Open headgear such as crowns and goggles is left
// out and sits on top of the hair. A new hat that encloses the skull needs an entry here.
bool HatHidesHair(Hat h) {
    return h == Hat::Kettle || h == Hat::Hood || h == Hat::Plumed || h == Hat::GreatHelm || h == Hat::Turban ||
           h == Hat::Veil || h == Hat::Mitre || h == Hat::FurCap || h == Hat::Horned || h == Hat::Wizard ||
           h == Hat::WideBrim;
}

// Paints cloth that hangs behind the head, so it must come before the head circle; DrawHatFront
// adds the part over the brow.
void DrawHatBack(Canvas& c, const Look& l, const Pose& p) {
    switch (l.hat) {
        case Hat::Hood:
            c.Path(PathBuilder()
                       .MoveTo(6, -86)
                       .QuadTo(-14, -90, -20, -72)
                       .QuadTo(-22, -58, -14, -50)
                       .LineTo(8, -52)
                       .Close()
                       .Str(),
                   Solid(l.hatMain));
            break;
        case Hat::Veil:
            c.Path(PathBuilder()
                       .MoveTo(6, -86)
                       .QuadTo(-16, -88, -20, -70)
                       .QuadTo(-24, -50, -16, -44)
                       .LineTo(6, -50)
                       .Close()
                       .Str(),
                   Solid(l.hatMain));
            break;
        case Hat::Bandana:
        case Hat::Headband: {
            // The tails stay fixed at x = -12 and swing at their far ends, the upper one by 4
            // units for a wave of 1, the lower one by 3.
            double w = p.capeWave;
            c.Path(PathBuilder()
                       .MoveTo(-12, -76)
                       .QuadTo(-22, -76 + w * 3, -28, -70 + w * 4)
                       .LineTo(-25, -67 + w * 4)
                       .QuadTo(-19, -72, -12, -72)
                       .Close()
                       .Str(),
                   Solid(l.hatMain));
            c.Path(PathBuilder()
                       .MoveTo(-12, -74)
                       .QuadTo(-20, -70 + w * 2, -24, -62 + w * 3)
                       .LineTo(-21, -61 + w * 3)
                       .QuadTo(-17, -68, -12, -71)
                       .Close()
                       .Str(),
                   Solid(l.hatMain.Shade(-0.15)));
            break;
        }
        default:
            break;
    }
}

// Runs after hair and face so that brims and visors cover them. Within a case the shapes also go
// from back to front, which is why horns and plumes come before the domes that cover their roots.
void DrawHatFront(Canvas& c, const Look& l, const Pose& p) {
    const Colour& m = l.hatMain;
    const Colour& t = l.hatTrim;
    switch (l.hat) {
        case Hat::Kettle:
            c.Path(PathBuilder().MoveTo(-15, -74).QuadTo(-15, -90, 1, -90).QuadTo(17, -90, 17, -74).Close().Str(),
                   FillStroke(Shade(c, m, -90, -74), kInk, kLine));
            c.Ellipse(1, -74, 21, 4, Solid(m.Shade(-0.1)));
            c.Circle(1, -90, 2.6, Solid(t));
            break;
        case Hat::Hood:
            c.Path(PathBuilder()
                       .MoveTo(-14, -62)
                       .QuadTo(-18, -88, 2, -88)
                       .QuadTo(18, -88, 18, -74)
                       .QuadTo(8, -82, -4, -78)
                       .QuadTo(-10, -72, -14, -62)
                       .Close()
                       .Str(),
                   Solid(m));
            // Repeats the opening edge of the hood outline above, so the two curves must change
            // together.
            c.Path(PathBuilder().MoveTo(18, -74).QuadTo(8, -82, -4, -78).Str(), Stroke(t, 1.8));
            break;
        case Hat::Veil:
            c.Path(PathBuilder()
                       .MoveTo(-13, -60)
                       .QuadTo(-17, -88, 2, -88)
                       .QuadTo(18, -88, 18, -72)
                       .QuadTo(10, -80, -2, -78)
                       .QuadTo(-8, -72, -13, -60)
                       .Close()
                       .Str(),
                   Solid(m));
            c.Path(PathBuilder().MoveTo(18, -72).QuadTo(10, -80, -2, -78).QuadTo(-8, -72, -12, -60).Str(),
                   Stroke(palette::kCream, 2.6));
            c.Circle(2, -84, 2.4, Solid(l.accent));
            break;
        case Hat::Wizard: {
            double w = p.capeWave;
            c.Path(PathBuilder()
                       .MoveTo(-13, -77)
                       .QuadTo(-4, -96, -10 - w * 2, -112)
                       .QuadTo(-16 - w * 3, -116, -20 - w * 4, -110)
                       .QuadTo(-4, -104, 14, -78)
                       .Close()
                       .Str(),
                   FillStroke(Shade(c, m, -112, -76), kInk, kLine));
            c.Ellipse(1, -77, 22, 5, Solid(m.Shade(-0.1)));
            c.Path(PathBuilder().MoveTo(-11, -81).QuadTo(1, -85, 13, -81).Str(), Stroke(t, 3));
            shapes::Sparkle(c, -2, -94, 4, t);
            break;
        }
        case Hat::WideBrim:
            c.Path(PathBuilder().MoveTo(-10, -78).QuadTo(-8, -100, 4, -98).QuadTo(12, -96, 12, -78).Close().Str(),
                   FillStroke(Shade(c, m, -100, -78), kInk, kLine));
            c.Ellipse(1, -78, 27, 5, Solid(m.Shade(-0.1)));
            c.Path(PathBuilder().MoveTo(-9, -82).QuadTo(2, -85, 12, -82).Str(), Stroke(t, 2.6));
            break;
        case Hat::Mitre:
            c.Path(PathBuilder().MoveTo(-12, -76).QuadTo(-14, -94, 1, -104).QuadTo(16, -94, 14, -76).Close().Str(),
                   FillStroke(Shade(c, m, -104, -76), kInk, kLine));
            c.Line(1, -101, 1, -77, Stroke(t, 2.4));
            c.Rect(-12, -80, 26, 4, Solid(t));
            break;
        case Hat::Crown:
        case Hat::CrystalCrown: {
            bool crystal = l.hat == Hat::CrystalCrown;
            // The list starts and ends at y = -78, inside the band drawn next, which hides the
            // polygon's closing edge.
            std::vector<Point> pts = {{-13, -78}, {-14, -92}, {-8, -85}, {-3, -97}, {1, -86},
                                      {6, -97},   {10, -85},  {16, -92}, {15, -78}};
            if (crystal)
                pts = {{-12, -78}, {-13, -90}, {-8, -84}, {-4, -100}, {0, -86},
                       {5, -102},  {9, -85},   {14, -93}, {14, -78}};
            c.Polygon(pts, FillStroke(Shade(c, m, -100, -78), kInk, kLine));
            c.Rect(-13, -81, 28, 4, Solid(m.Shade(-0.2)));
            c.Circle(1, -79, 2.2, Solid(t));
            c.Circle(-7, -79, 1.6, Solid(l.orb));
            c.Circle(9, -79, 1.6, Solid(l.orb));
            break;
        }
        case Hat::Circlet:
            c.Path(PathBuilder().MoveTo(-14, -75).QuadTo(2, -82, 16, -74).Str(), Stroke(kInk, 3.6));
            c.Path(PathBuilder().MoveTo(-14, -75).QuadTo(2, -82, 16, -74).Str(), Stroke(palette::kGold, 2));
            c.Polygon({{8, -82}, {11, -78}, {8, -74}, {5, -78}}, Solid(l.orb));
            break;
        case Hat::Laurel:
            for (int i = 0; i < 7; ++i) {
                // Seven leaves from 200 to 332 degrees. With y pointing down, sines in this range
                // are negative, so the leaves arch over the head: the first lands near (-13.1,
                // -75.8), the fourth, at 266 degrees, near (0, -83).
                double a = Rad(200 + i * 22);
                double x = kHeadX + std::cos(a) * 15, y = -72 + std::sin(a) * 11;
                c.Ellipse(x, y, 4, 2, Solid(palette::kGold));
            }
            c.Polygon({{1, -88}, {4, -82}, {1, -78}, {-2, -82}}, Solid(l.orb));
            break;
        case Hat::Bandana:
        case Hat::Headband:
            c.Path(PathBuilder()
                       .MoveTo(-14, -76)
                       .QuadTo(2, -82, 16, -74)
                       .LineTo(16, -70)
                       .QuadTo(2, -77, -14, -71)
                       .Close()
                       .Str(),
                   Solid(m));
            // A bandana is the headband plus this cap; both get their tails from DrawHatBack.
            if (l.hat == Hat::Bandana)
                c.Path(PathBuilder()
                           .MoveTo(-14, -74)
                           .QuadTo(-15, -88, 1, -87)
                           .QuadTo(15, -86, 16, -74)
                           .QuadTo(2, -80, -14, -74)
                           .Close()
                           .Str(),
                       Solid(m));
            c.Circle(2, -77, 2, Solid(t));
            break;
        case Hat::Tricorn:
            c.Path(PathBuilder()
                       .MoveTo(-20, -76)
                       .QuadTo(-10, -98, 1, -92)
                       .QuadTo(14, -100, 22, -76)
                       .QuadTo(2, -82, -20, -76)
                       .Close()
                       .Str(),
                   FillStroke(Shade(c, m, -98, -76), kInk, kLine));
            c.Path(PathBuilder().MoveTo(-19, -77).QuadTo(2, -83, 21, -77).Str(), Stroke(t, 2.4));
            c.Path(PathBuilder().MoveTo(-4, -92).QuadTo(-14, -104, -22, -100).QuadTo(-12, -96, -6, -90).Close().Str(),
                   Solid(palette::kCream));
            break;
        case Hat::Plumed:
        case Hat::GreatHelm: {
            bool great = l.hat == Hat::GreatHelm;
            double w = p.capeWave;
            // Plume or crest first, behind the helm's top edge.
            if (great)
                c.Path(PathBuilder().MoveTo(-8, -86).QuadTo(-2, -102, 10, -100).QuadTo(2, -96, 6, -86).Close().Str(),
                       Solid(t));
            else
                c.Path(PathBuilder()
                           .MoveTo(0, -86)
                           .QuadTo(-6, -100, -20 - w * 3, -96)
                           .QuadTo(-14, -92, -10 - w, -82)
                           .Close()
                           .Str(),
                       Solid(t));
            PathBuilder h;
            if (great)
                h.MoveTo(-15, -56)
                    .LineTo(-16, -80)
                    .QuadTo(-14, -88, 1, -88)
                    .QuadTo(17, -88, 18, -80)
                    .LineTo(17, -56)
                    .Close();
            else
                h.MoveTo(-15, -58).QuadTo(-18, -88, 1, -88).QuadTo(19, -88, 18, -58).Close();
            c.Path(h.Str(), FillStroke(Shade(c, m, -88, -56), kInk, kLine));
            c.RoundRect(0, -72, 18, 4, 1.5, Fill(kInk));
            if (great) c.Line(9, -68, 9, -58, Stroke(kInk, 2));
            c.Line(-2, -86, -2, -58, Stroke(m.Shade(0.5), 1.4));
            c.Circle(-8, -64, 1.5, Fill(t));
            break;
        }
        case Hat::Turban:
            c.Path(PathBuilder()
                       .MoveTo(-15, -72)
                       .QuadTo(-18, -94, 1, -92)
                       .QuadTo(19, -92, 17, -72)
                       .QuadTo(2, -78, -15, -72)
                       .Close()
                       .Str(),
                   FillStroke(Shade(c, m, -94, -72), kInk, kLine));
            c.Path(PathBuilder().MoveTo(-14, -80).QuadTo(2, -90, 16, -78).Str(), Stroke(m.Shade(-0.25), 1.5));
            c.Path(PathBuilder().MoveTo(-14, -85).QuadTo(2, -93, 14, -86).Str(), Stroke(m.Shade(-0.25), 1.5));
            c.Polygon({{6, -86}, {9, -81}, {6, -76}, {3, -81}}, Solid(t));
            break;
        case Hat::Horned:
            c.Path(PathBuilder().MoveTo(-12, -80).QuadTo(-24, -82, -24, -98).QuadTo(-18, -88, -8, -88).Close().Str(),
                   Solid(palette::kCream));
            c.Path(PathBuilder().MoveTo(12, -82).QuadTo(24, -84, 26, -98).QuadTo(18, -88, 8, -88).Close().Str(),
                   Solid(palette::kCream));
            c.Path(PathBuilder().MoveTo(-15, -74).QuadTo(-15, -91, 1, -91).QuadTo(17, -91, 17, -74).Close().Str(),
                   FillStroke(Shade(c, m, -91, -74), kInk, kLine));
            c.Rect(-15, -78, 32, 4, Solid(t));
            break;
        case Hat::FurCap:
            c.Path(PathBuilder()
                       .MoveTo(-14, -76)
                       .QuadTo(-10, -96, 8, -92)
                       .QuadTo(-4, -98, -18, -100)
                       .QuadTo(-10, -90, -14, -76)
                       .Close()
                       .Str(),
                   Solid(m));
            c.Path(PathBuilder().MoveTo(-14, -76).QuadTo(-14, -92, 1, -92).QuadTo(16, -92, 16, -76).Close().Str(),
                   Solid(m));
            c.RoundRect(-16, -80, 34, 7, 3.5, Solid(t));
            c.Circle(-18, -100, 4, Solid(t));
            break;
        case Hat::Goggles:
            c.Path(PathBuilder().MoveTo(-15, -72).QuadTo(-16, -89, 1, -89).QuadTo(17, -89, 17, -72).Close().Str(),
                   FillStroke(Shade(c, m, -89, -72), kInk, kLine));
            c.Rect(-15, -79, 32, 4, Solid(kInk.Mix(m, 0.3)));
            c.Circle(6, -79, 4.5, FillStroke(t, kInk, 1.6));
            c.Circle(14, -78, 3.8, FillStroke(t, kInk, 1.6));
            c.Circle(5, -80, 1.3, Fill(Colour{1, 1, 1, 0.9}));
            break;
        case Hat::Beret:
            c.Path(PathBuilder()
                       .MoveTo(-14, -76)
                       .QuadTo(-18, -90, 2, -90)
                       .QuadTo(18, -90, 16, -78)
                       .QuadTo(2, -80, -14, -76)
                       .Close()
                       .Str(),
                   Solid(m));
            c.Path(PathBuilder().MoveTo(-6, -88).QuadTo(-18, -104, -26, -98).QuadTo(-16, -96, -8, -86).Close().Str(),
                   Solid(t));
            break;
        default:
            break;
    }
}

// The arm is modelled hanging straight down from the shoulder, and turning the frame by -a swings
// it forwards: 0 hangs, 90 points ahead, 180 is straight up. DrawFigure calls this once behind the
// torso and once in front, except for two-handed guns, where it paints the arms itself.
void DrawArm(Canvas& c, const Look& l, const Pose& p, bool front) {
    Point s = front ? kFrontShoulder : kBackShoulder;
    double a = front ? p.frontArm : p.backArm;
    Weapon w = WeaponOf(l, p);
    c.Push(Translate(s.x, s.y) + " " + Rotate(-a));
    Colour sleeve = front ? l.body : l.body.Shade(-0.2);
    if (l.armour) sleeve = front ? l.metal : l.metal.Shade(-0.2);
    c.RoundRect(-4, -3, 8, kArmLen - 2, 3.5, Solid(sleeve));
    c.Line(-4, kArmLen - 7, 4, kArmLen - 7, Stroke(l.trim, 2));
    // The front hand holds whatever weapon is set; the back hand gets a copy for the paired kinds
    // alone, so a sword or staff is not drawn twice.
    bool hold = front || w == Weapon::Daggers || w == Weapon::Kunai || w == Weapon::Blade;
    if (hold && w != Weapon::None && w != Weapon::Fists) {
        double aim = front ? p.aim : p.backAim;
        // Undoes the arm's turn before applying aim, so the weapon's direction does not depend on
        // the arm. With frontArm 70 and aim 20 the outer turn is -70 and this one 50, leaving -20:
        // 20 degrees above level.
        c.Push(Translate(0, kArmLen) + " " + Rotate(a - aim));
        DrawWeapon(c, l, p, w, !front);
        c.Pop();
    }
    bool fist = w == Weapon::Fists;
    // The hand comes after the weapon so that it covers the grip.
    c.Circle(0, kArmLen, fist ? 5.5 : 4.2, Solid(fist ? l.trim.Mix(l.skin, 0.5) : l.skin));
    // The glow is painted over the finished fist, on the front hand alone. The block above leaves
    // Fists out, so this is the one place it is drawn.
    if (fist && front && p.glow > 0) {
        c.Push(Translate(0, kArmLen) + " " + Rotate(a - p.aim));
        DrawWeapon(c, l, p, w, false);
        c.Pop();
    }
    c.Pop();
}

// The ring is split by depth. DrawFigure calls this with false before the body and with true after
// it; each orb passes the test in one of the two calls, so it is drawn once, behind or in front.
void DrawOrbs(Canvas& c, const Pose& p, bool frontHalf) {
    static const Colour kOrbs[4] = {Colour::Hex("#ff6a3a"), Colour::Hex("#3fb0ff"), Colour::Hex("#6ad04a"),
                                    Colour::Hex("#f0f6ff")};
    for (int i = 0; i < 4; ++i) {
        // The phase counts turns, with the orbs a quarter turn apart. At phase 0 and orbRadius 1,
        // orb 1 is at 90 degrees: its sine is 1, so it is in front, at (-2, -31) with radius 4.2.
        // Orb 3 is opposite, behind, at (-2, -45) with radius 3.4.
        double a = (p.orbPhase + i / 4.0) * 2 * M_PI;
        bool front = std::sin(a) > 0;
        if (front != frontHalf) continue;
        double x = std::cos(a) * 26 * p.orbRadius - 2, y = -44 + std::sin(a) * 7 * p.orbRadius - 6 * std::cos(a * 2);
        double r = (front ? 4.2 : 3.4) * (0.8 + 0.2 * p.orbRadius);
        c.Circle(x, y, r * 2.4, Fill(c.Glow(x, y, r * 2.4, kOrbs[i], 0.7)));
        c.Circle(x, y, r, FillStroke(kOrbs[i], kInk, 1.2));
        c.Circle(x - r * 0.3, y - r * 0.35, r * 0.35, Fill(Colour{1, 1, 1, 0.85}));
    }
}

void DrawBackGear(Canvas& c, const Look& l) {
    if (l.quiver) {
        c.Push(Rotate(-25, -8, -40));
        c.RoundRect(-13, -56, 9, 24, 3, Solid(l.belt));
        // The offsets start from doubles because braces reject narrowing, and an int expression
        // such as -12 + i * 3 would not compile here.
        for (int i = 0; i < 3; ++i)
            c.Polygon({{-12.0 + i * 3, -56}, {-13.0 + i * 3, -63}, {-10.0 + i * 3, -60}}, Solid(l.accent));
        c.Pop();
    }
    if (l.backWeapons) {
        // The spear and the sword turn in opposite directions about the same pivot, so they cross
        // at (-4, -40). Each needs its own Push and Pop, or the second turn would add to the
        // first.
        c.Push(Rotate(35, -4, -40));
        c.Line(-4, -74, -4, -10, Stroke(kInk, 4.4));
        c.Line(-4, -74, -4, -10, Stroke(l.wood, 2.4));
        c.Polygon({{-7, -74}, {-4, -84}, {-1, -74}}, Solid(l.metal));
        c.Pop();
        c.Push(Rotate(-40, -4, -40));
        c.RoundRect(-7, -76, 6, 34, 2, Solid(l.metal));
        c.RoundRect(-10, -44, 12, 3.5, 1.5, Solid(l.accent));
        c.RoundRect(-6, -42, 4, 9, 1.5, Solid(l.belt));
        c.Pop();
    }
}

}  // namespace

void DrawFigure(Canvas& c, double x, double y, const Look& l, const Pose& p) {
    // The arguments x and y are the ground point in canvas units. Lift is in figure units but
    // applied outside the scale, hence the multiplication; it raises the legs and orbs too. A
    // second frame for bob and lean nests inside this one, and each Push needs its Pop in order,
    // or later parts inherit the wrong frame.
    c.Push(Translate(x, y - p.lift * l.scale) + " " + Scale(l.scale));
    Weapon w = WeaponOf(l, p);
    // These guns take both hands, so DrawArm is not used for either arm; both are painted around
    // the gun near the end.
    bool twoHandedGun = w == Weapon::Gatling || w == Weapon::Musket || w == Weapon::Crossbow;
    if (l.floatOrbs) DrawOrbs(c, p, false);
    // Legs stay on the ground; everything above bobs and leans around the hips.
    if (!l.robe) DrawLegs(c, l, p);
    // The body turns about the hip first and is then shifted by bob, so a lean keeps the waist
    // over the legs. Positive bob lowers the body, positive lean tips it towards +x.
    c.Push(Translate(0, p.bob) + " " + Rotate(p.lean, 0, kHipY));
    if (l.hasCape) DrawCape(c, l, p);
    DrawBackGear(c, l);
    if (!twoHandedGun) DrawArm(c, l, p, false);
    DrawTorso(c, l);
    // In place of legs a robed figure gets toes painted over the hem. They sit in the leaning
    // frame and so move with the robe.
    if (l.robe) {
        double s = p.step;
        c.Ellipse(-6 - s / 2, -1.5, 6, 3, Solid(l.boots.Shade(-0.15)));
        c.Ellipse(6 + s / 2, -1.5, 6.5, 3, Solid(l.boots));
    }
    // The far shoulder cap comes right after the torso so that scarf, head and shield can cover
    // it; the near one waits until those are done.
    if (l.armour) {
        c.Circle(kBackShoulder.x - 1, kShoulderY + 1, 6, Solid(l.metal.Shade(-0.2)));
    }
    if (l.capeErmine) {
        c.RoundRect(-14, kShoulderY - 4, 28, 8, 4, Solid(palette::kCream));
        for (int i = 0; i < 4; ++i) c.Circle(-9 + i * 6, kShoulderY, 1.1, Fill(kInk));
    }
    // The tail's far end moves 5 units for a wave of 1. The wrap is drawn second to hide the
    // tail's root.
    if (l.scarf) {
        double wv = p.capeWave;
        c.Path(PathBuilder()
                   .MoveTo(-8, kShoulderY - 2)
                   .QuadTo(-18, -50 + wv * 3, -28, -44 + wv * 5)
                   .LineTo(-24, -40 + wv * 5)
                   .QuadTo(-14, -46, -6, kShoulderY + 2)
                   .Close()
                   .Str(),
               Solid(l.scarfColour));
        c.RoundRect(-11, kShoulderY - 5, 24, 7, 3.5, Solid(l.scarfColour));
    }
    if (l.beads) {
        // Nine beads run from (-9, -51) across the chest to (10, -31), with the sine lifting the
        // middle by 4: bead 4 sits at (0.5, -45). The last is larger and takes the trim colour.
        for (int i = 0; i < 9; ++i) {
            double u = i / 8.0;
            double bx = -9 + 19 * u, by = kShoulderY + 1 + 20 * u - 4 * std::sin(u * M_PI);
            c.Circle(bx, by, i == 8 ? 3 : 2.1, Solid(i == 8 ? l.trim : palette::kWoodDark));
        }
    }
    // Head.
    DrawHatBack(c, l, p);
    // The order is rear hat, rear hair, skull, fringe, face, front hat. Drawing the skull later
    // would bury the fringe; drawing it earlier would expose the inner ends of the rear shapes.
    if (!HatHidesHair(l.hat)) DrawHairBack(c, l);
    c.Circle(kHeadX, kHeadY, kHeadR, FillStroke(Shade(c, l.skin, kHeadY - kHeadR, kHeadY + kHeadR), kInk, kLine));
    if (!HatHidesHair(l.hat) && !HatHidesFace(l.hat)) DrawHairFront(c, l);
    DrawFace(c, l, p, HatHidesFace(l.hat));
    DrawHatFront(c, l, p);
    // Shield in front of the body, gun held by both hands, then the front arm.
    if (l.hasShield) {
        // The shield is painted in front of the body, so it cannot share the back arm's frame and
        // follows backArm by formula. At 0 degrees it sits at (8, -36), at 90 at (14, -43.2). The
        // max keeps a negative angle from lowering it.
        double sx = 8 + std::sin(Rad(p.backArm)) * 6, sy = -36 - std::max(0.0, p.backArm) * 0.08;
        PathBuilder sh;
        sh.MoveTo(sx - 9, sy - 12)
            .QuadTo(sx, sy - 15, sx + 9, sy - 12)
            .QuadTo(sx + 10, sy + 6, sx, sy + 14)
            .QuadTo(sx - 10, sy + 6, sx - 9, sy - 12)
            .Close();
        c.Path(sh.Str(), FillStroke(Shade(c, l.shield, sy - 14, sy + 14), kInk, kLine));
        c.Path(sh.Str(), Stroke(l.metal, 1.4).Opacity(0.6));
        Glyphs::DrawSuit(c, l.shieldSuit, sx, sy - 1, 10, l.accent);
    }
    if (l.armour) c.Circle(kFrontShoulder.x, kShoulderY + 1, 6.5, Solid(l.metal));
    if (twoHandedGun) {
        Pose gp = p;
        // Recoil moves the gun and both arms together towards -x; the last Pop of this branch ends
        // it. WeaponTip subtracts the same recoil.
        c.Push(Translate(-p.recoil, 0));
        gp.frontArm = 70;
        gp.aim = 0;
        // Back hand on the grip, then the gun itself and the front hand.
        c.Push(Translate(kBackShoulder.x, kBackShoulder.y) + " " + Rotate(-40));
        // The arm angles here are fixed, not read from the pose. At 40 degrees the back hand lands
        // near (6.9, -34.7), close to the gun's pivot.
        c.RoundRect(-4, -3, 8, kArmLen - 2, 3.5, Solid(l.body.Shade(-0.2)));
        c.Circle(0, kArmLen, 4.2, Solid(l.skin));
        c.Pop();
        // The pivot (4, -30) is repeated as literals in WeaponTip, so change both. Aim tilts the
        // gun while the arms keep their angles.
        c.Push(Translate(4, -30) + " " + Rotate(-p.aim));
        DrawWeapon(c, l, gp, w, false);
        c.Pop();
        c.Push(Translate(kFrontShoulder.x, kFrontShoulder.y) + " " + Rotate(-60));
        c.RoundRect(-4, -3, 8, kArmLen - 2, 3.5, Solid(l.armour ? l.metal : l.body));
        c.Line(-4, kArmLen - 7, 4, kArmLen - 7, Stroke(l.trim, 2));
        c.Circle(0, kArmLen, 4.2, Solid(l.skin));
        c.Pop();
        c.Pop();
    } else {
        DrawArm(c, l, p, true);
    }
    c.Pop();
    // Drawn in the outer frame like the rear half, so the ring does not bob or lean with the body.
    if (l.floatOrbs) DrawOrbs(c, p, true);
    c.Pop();
}

Point FrontHand(double x, double y, const Look& l, const Pose& p) {
    // Shoulder, rotated by the lean round the hips, then the arm.
    double a = Rad(p.frontArm);
    // Angle 0 hangs down, so the sine gives the forward part and the cosine the drop, the same
    // result as the turn in DrawArm. With frontArm 90 and no bob the hand is at (25, -50).
    double hx = kFrontShoulder.x + std::sin(a) * kArmLen, hy = kFrontShoulder.y + std::cos(a) * kArmLen + p.bob;
    double lr = Rad(p.lean);
    double dx = hx, dy = hy - kHipY;
    // A standard rotation about (0, kHipY): the pivot is taken off, the point turned and the pivot
    // added back.
    double rx = dx * std::cos(lr) - dy * std::sin(lr), ry = dx * std::sin(lr) + dy * std::cos(lr) + kHipY;
    return {x + rx * l.scale, y + (ry - p.lift) * l.scale};
}

Point WeaponTip(double x, double y, const Look& l, const Pose& p) {
    Weapon w = WeaponOf(l, p);
    // A gun hangs on the torso mount, not on the front hand, so frontArm plays no part. At scale
    // 1, a level musket without recoil, bob or lift ends at (46, -30) from the ground point.
    if (w == Weapon::Gatling || w == Weapon::Musket || w == Weapon::Crossbow) {
        double a = Rad(p.aim);
        double reach = WeaponReach(w);
        return {x + (4 - p.recoil + std::cos(a) * reach) * l.scale,
                y + (-30 + p.bob - std::sin(a) * reach - p.lift) * l.scale};
    }
    Point h = FrontHand(x, y, l, p);
    // Aim raises the weapon and a forward lean lowers it, so lean is taken off: aim 30 with lean
    // 10 leaves 20 degrees. The sine is subtracted below because up is negative y.
    double a = Rad(p.aim + p.lean * -1);
    double reach = WeaponReach(w);
    // The arrow does not lie along the bow's aim axis, so the tip is put 22 ahead of the hand
    // instead. With aim at 90 and no lean, that is where DrawWeapon centres the bow's glow.
    if (w == Weapon::Bow) return {h.x + 22 * l.scale, h.y};
    return {h.x + std::cos(a) * reach * l.scale, h.y - std::sin(a) * reach * l.scale};
}

void GroundShadow(Canvas& c, double x, double y, double rx) {
    c.Ellipse(x, y, rx, rx * 0.3, Fill(Colour{0, 0, 0, 0.28}));
}

void AuraRing(Canvas& c, double x, double y, double radius, const Colour& colour, double strength) {
    // Strength scales the opacity of all three layers, so there is nothing to draw at zero. Each
    // ellipse is about a third as high as it is wide, which makes the ring look laid on the
    // ground.
    if (strength <= 0) return;
    c.Ellipse(x, y, radius * 1.2, radius * 0.45, Fill(c.Glow(x, y, radius * 1.2, colour, 0.6 * strength)));
    c.Ellipse(x, y, radius, radius * 0.34, Stroke(colour.WithAlpha(0.9 * strength), 2.4));
    c.Ellipse(x, y, radius * 0.7, radius * 0.24, Stroke(Colour{1, 1, 1, 0.7 * strength}, 1.4));
}

void SlashArc(Canvas& c, double cx, double cy, double r, double a0, double a1, double width, const Colour& colour,
              double opacity) {
    if (opacity <= 0) return;
    // Sixteen steps give 17 points per edge. Angles are in degrees and, with y down, grow
    // clockwise, the opposite sense to aim.
    const int n = 16;
    std::vector<Point> outer, inner;
    for (int i = 0; i <= n; ++i) {
        double u = static_cast<double>(i) / n;
        double a = Rad(a0 + (a1 - a0) * u);
        // The crescent has no width at either end. The power of 0.7 pulls its widest point towards
        // a0, to u of about 0.37; with a width of 10 it is still about 9.3 wide at u = 0.5. Width
        // should stay below r, or the inner edge passes the centre.
        double w = width * std::sin(M_PI * std::pow(u, 0.7));
        outer.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        inner.push_back({cx + std::cos(a) * (r - w), cy + std::sin(a) * (r - w)});
    }
    std::vector<Point> poly = outer;
    // Walks the outer edge forwards and the inner one backwards, so the outline closes as a band
    // and does not cross itself.
    poly.insert(poly.end(), inner.rbegin(), inner.rend());
    c.Polygon(poly, Fill(colour.WithAlpha(0.55 * opacity)));
    std::vector<Point> core;
    for (int i = 0; i <= n; ++i) {
        double u = static_cast<double>(i) / n;
        double a = Rad(a0 + (a1 - a0) * u);
        double w = width * 0.45 * std::sin(M_PI * std::pow(u, 0.7));
        core.push_back({cx + std::cos(a) * (r - 1), cy + std::sin(a) * (r - 1)});
        // Reuses inner for the white core, which works because poly already holds copies of the
        // old points. The core starts 1 inside the outer edge and is 45% as wide, leaving a
        // coloured rim.
        inner[i] = {cx + std::cos(a) * (r - 1 - w), cy + std::sin(a) * (r - 1 - w)};
    }
    core.insert(core.end(), inner.rbegin(), inner.rend());
    c.Polygon(core, Fill(Colour{1, 1, 1, 0.9 * opacity}));
}

void MuzzleFlash(Canvas& c, double x, double y, double size, const Colour& colour, double angleDeg) {
    if (size <= 0) return;
    c.Circle(x, y, size * 1.6, Fill(c.Glow(x, y, size * 1.6, colour, 0.8)));
    // Turning about (x, y) keeps the flash anchored at the muzzle, and the minus sign makes a
    // positive angle point up, as aim does. The flame reaches 1.5 sizes ahead and 0.2 behind. The
    // round halo needs no turn and stays outside this frame.
    c.Push(Rotate(-angleDeg, x, y));
    c.Polygon({{x - size * 0.2, y - size * 0.45},
               {x + size * 0.5, y - size * 0.5},
               {x + size * 1.5, y},
               {x + size * 0.5, y + size * 0.5},
               {x - size * 0.2, y + size * 0.45}},
              Fill(colour));
    c.Polygon({{x, y - size * 0.22}, {x + size * 0.9, y}, {x, y + size * 0.22}}, Fill(Colour{1, 1, 0.92, 1}));
    c.Pop();
}

void CastGlow(Canvas& c, double x, double y, double r, const Colour& colour, double strength) {
    if (strength <= 0) return;
    c.Circle(x, y, r, Fill(c.Glow(x, y, r, colour, 0.85 * strength)));
    c.Circle(x, y, r * 0.25, Fill(Colour{1, 1, 1, 0.9 * strength}));
    // Strength enters twice, in the sparkle's size and as its last argument, so the sparkle
    // shrinks as the glow fades.
    shapes::Sparkle(c, x, y, r * 0.7 * strength, Colour{1, 1, 1, 1}, strength);
}

void Motes(Canvas& c, const std::string& seed, double cx, double cy, double spread, double t, const Colour& colour,
           int count) {
    // Starting a generator from the same seed on each call gives a mote the same start, delay,
    // rise and size, so t alone moves it between frames.
    Prng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The draws happen in the order written. Reordering them or adding one changes the seeded
        // patterns, while a higher count leaves the earlier motes as they were.
        double x0 = rng.Range(-spread, spread), delay = rng.Range(0, 0.6), rise = rng.Range(25, 55),
               sz = rng.Range(2.5, 5);
        // The delay staggers the motes: t = 0.7 with a delay of 0.5 wraps to u = 0.2. Both t and t
        // + 1 give the same u, so a run from 0 to 1 loops. The sign survives fmod, so t should not
        // be negative.
        double u = std::fmod(t + delay, 1.0);
        double x = cx + x0 + std::sin(u * 6 + i) * 3, y = cy - u * rise;
        // The sine is zero at both ends of the cycle, where a mote jumps from the top of its rise
        // back to cy. Its size shrinks towards 40% on the way up.
        shapes::Sparkle(c, x, y, sz * (1 - u * 0.6), i % 3 == 0 ? Colour{1, 1, 1, 1} : colour, std::sin(u * M_PI));
    }
}

}  // namespace assetgen::units
