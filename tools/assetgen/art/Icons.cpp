// The 64x64 interface icons (interface art).

#include <cmath>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace palette;

Canvas DrawHp() {
    Canvas c(64, 64);
    Colour red = Colour::Hex("#e8374a");
    // The gradient runs in canvas coordinates from y 8 to y 60, so moving or resizing the heart
    // means moving these ends too, or its light top and dark tip drift off the shape.
    Glyphs::DrawSuit(c, Suit::Heart, 32, 34, 58,
                     c.Linear(0, 8, 0, 60, {{0, red.Shade(0.35)}, {0.6, red}, {1, red.Shade(-0.3)}}), kOutline, 2.5);
    // Crystal facets.
    c.Path(PathBuilder().MoveTo(32, 18).LineTo(24, 30).LineTo(32, 52).LineTo(40, 30).Close().Str(),
           Fill(Colour{1, 1, 1, 0.18}));
    c.Ellipse(20, 22, 6, 4, Fill(Colour{1, 1, 1, 0.6}));
    return c;
}

Canvas DrawGold() {
    Canvas c(64, 64);
    // This disc sits 3 right and 5 down from the face drawn next with the same radius, so only a
    // crescent at the lower right stays visible and reads as the coin's thickness.
    c.Ellipse(34, 38, 24, 24, FillStroke(kGoldDark, kOutline, 2.5));
    c.Circle(31, 33, 24,
             FillStroke(c.Radial(26, 26, 30, {{0, kGoldLight}, {0.55, kGold}, {1, kGoldDark}}), kOutline, 2.5));
    c.Circle(31, 33, 17, Stroke(kGoldDark.WithAlpha(0.7), 2));
    Glyphs::DrawSuit(c, Suit::Diamond, 31, 33, 22, kGoldDark.Shade(-0.1));
    c.Ellipse(23, 24, 5, 3, Fill(Colour{1, 1, 1, 0.7}));
    return c;
}

Canvas DrawMana() {
    Canvas c(64, 64);
    Colour blue = Colour::Hex("#3a8cff");
    PathBuilder drop;
    drop.MoveTo(32, 4)
        .CubicTo(40, 18, 54, 30, 54, 42)
        .CubicTo(54, 54, 44, 61, 32, 61)
        .CubicTo(20, 61, 10, 54, 10, 42)
        .CubicTo(10, 30, 24, 18, 32, 4)
        .Close();
    // The outline goes down first and the gradient fill after it covers the inner half of the
    // 5-unit stroke. About 2.5 units stay visible outside the drop, and its coloured area keeps
    // its full size.
    c.Path(drop.Str(), FillStroke(kOutline, kOutline, 5));
    c.Path(drop.Str(), Fill(c.Radial(26, 34, 34, {{0, blue.Shade(0.55)}, {0.6, blue}, {1, blue.Shade(-0.4)}})));
    c.Path(PathBuilder().MoveTo(20, 44).QuadTo(20, 54, 30, 56).Str(), Stroke(Colour{1, 1, 1, 0.55}, 3));
    c.Ellipse(25, 30, 4, 6, Fill(Colour{1, 1, 1, 0.6}));
    return c;
}

// A banner on a pole with a skull: the wave counter.
Canvas DrawWave() {
    Canvas c(64, 64);
    c.Line(14, 6, 14, 60, Stroke(kOutline, 6));
    // The lighter stroke is 3 wide over one of 6, which leaves a dark edge of 1.5 on each side of
    // the pole.
    c.Line(14, 6, 14, 60, Stroke(kWoodLight, 3));
    PathBuilder flag;
    flag.MoveTo(15, 9).LineTo(56, 12).LineTo(48, 25).LineTo(57, 38).LineTo(15, 38).Close();
    c.Path(flag.Str(), FillStroke(c.Linear(0, 9, 0, 38, {{0, Colour::Hex("#e04a4a")}, {1, Colour::Hex("#9a1f2a")}}),
                                  kOutline, 2.5));
    c.Circle(32, 22, 8, Fill(Colour::Hex("#fff4e0")));
    // The jaw overlaps the skull circle, which ends at y 30, and reaches down to y 32. The two
    // tooth lines run on to y 33, so they cut its lower edge.
    c.Rect(28, 26, 8, 6, Fill(Colour::Hex("#fff4e0")));
    c.Circle(29, 22, 2.2, Fill(kOutline));
    c.Circle(35, 22, 2.2, Fill(kOutline));
    c.Line(30, 31, 30, 33, Stroke(kOutline, 1.2));
    c.Line(34, 31, 34, 33, Stroke(kOutline, 1.2));
    c.Circle(14, 6, 4, FillStroke(kGold, kOutline, 1.5));
    return c;
}

Canvas DrawSettings() {
    Canvas c(64, 64);
    PathBuilder gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // The outline has 32 points, 11.25 degrees apart, starting at the top because of the -90.
        // Each tooth takes four: two at radius 28, then two at radius 21. For example, i = 0 gives
        // (32, 4) and i = 2 gives about (40, 12.6).
        double a = (i * 360.0 / (teeth * 4) - 90) * M_PI / 180;
        double r = (i % 4 == 0 || i % 4 == 1) ? 28 : 21;
        double x = 32 + r * std::cos(a), y = 32 + r * std::sin(a);
        if (i == 0)
            gear.MoveTo(x, y);
        else
            gear.LineTo(x, y);
    }
    // The circle joins the same path as the teeth, so the even-odd rule turns it into a hole. Both
    // paints below need that rule, or the hub could be filled in.
    gear.Close().CircleShape(32, 32, 9);
    c.Path(gear.Str(), FillStroke(kOutline, kOutline, 5).EvenOdd());
    c.Path(gear.Str(),
           Fill(c.Linear(0, 4, 0, 60, {{0, Colour::Hex("#e8ecf2")}, {1, Colour::Hex("#8a94a6")}})).EvenOdd());
    c.Circle(32, 32, 15, Stroke(Colour{0, 0, 0, 0.2}, 2));
    return c;
}

Canvas DrawMission() {
    Canvas c(64, 64);
    Colour paper = Colour::Hex("#f6e6bf");
    c.RoundRect(14, 10, 36, 44, 3,
                FillStroke(c.Linear(0, 10, 0, 54, {{0, paper}, {1, paper.Shade(-0.12)}}), kOutline, 2.5));
    // The rollers are centred on the sheet's top and bottom edges, y 10 and 10 + 44 = 54, so they
    // hide where the paper ends. Change them together with the sheet.
    for (double y : {10.0, 54.0}) {
        c.RoundRect(9, y - 5, 46, 10, 5, FillStroke(kWoodLight, kOutline, 2.5));
        c.Line(14, y - 2, 50, y - 2, Stroke(Colour{1, 1, 1, 0.4}, 1.5));
    }
    // The text lines lie at y 20, 27, 34 and 41, and their right ends alternate between x 44 and x
    // 36 to look like ragged writing.
    for (int i = 0; i < 4; ++i) c.Line(20, 20 + i * 7, 44 - (i % 2) * 8, 20 + i * 7, Stroke(Colour::Hex("#9a7a4a"), 2));
    shapes::CheckMark(c, 44, 44, 22, Colour::Hex("#3fae4a"), kOutline, 1.5);
    return c;
}

}  // namespace

// The drawing functions above are local to their unnamed namespace, so this is how they are
// reached from outside. They are passed uncalled, each under its sprite name.
void AddIconArt(Registry& r) {
    r.Add("ui/icon_hp", DrawHp);
    r.Add("ui/icon_gold", DrawGold);
    r.Add("ui/icon_mana", DrawMana);
    r.Add("ui/icon_wave", DrawWave);
    r.Add("ui/icon_settings", DrawSettings);
    r.Add("ui/icon_mission", DrawMission);
}

}  // namespace assetgen
