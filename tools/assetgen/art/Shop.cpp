// The title shop's own pictures (interface art): the frame behind each look, the mark of the row
// chosen, and a small picture of each map look (the map itself is far too big for a button).

#include <cmath>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

using namespace palette;

Canvas DrawSlot() {
    Canvas c(170, 230);
    // The 3 px stroke is centred on the edge, so it spans 1.5 to 168.5 across and stays within the
    // 170 px canvas.
    c.RoundRect(3, 3, 164, 224, 16,
                FillStroke(c.Linear(0, 0, 0, 230, {{0, Colour::Hex("#3b3350")}, {1, Colour::Hex("#221c30")}}),
                           Colour::Hex("#a08a5a"), 3));
    c.RoundRect(10, 10, 150, 210, 11, Stroke(Colour::Hex("#f2c14e").WithAlpha(0.35), 1.5));
    c.Ellipse(85, 160, 60, 14, Fill(Colour{0, 0, 0, 0.25}));
    return c;
}

Canvas DrawRing() {
    Canvas c(140, 140);
    c.RoundRect(4, 4, 132, 132, 22, Stroke(Colour::Hex("#ffd75e"), 7));
    // Same path as the gold stroke but thinner, so it leaves a light line along the middle of the
    // band.
    c.RoundRect(4, 4, 132, 132, 22, Stroke(Colour{1, 1, 1, 0.5}, 2));
    return c;
}

// A map look seen from above: the ground, the road winding across and the look's own marks.
Canvas DrawMapThumb(int skin) {
    // Takes skin 0, 1 or 2: it indexes the colour tables directly, with no range check.
    const int w = 240, h = 150;
    Canvas c(w, h);
    Prng rng("shop/map", skin);
    const Colour ground[] = {Colour::Hex("#5f9a45"), Colour::Hex("#e8d49a"), Colour::Hex("#3a2e52")};
    const Colour road[] = {Colour::Hex("#c8a56a"), Colour::Hex("#f6ead0"), Colour::Hex("#6a5a7a")};
    c.RoundRect(2, 2, w - 4, h - 4, 12, Fill(ground[skin]));
    if (skin == 1)
        c.Path(PathBuilder()
                   .MoveTo(2, 110)
                   .QuadTo(120, 96, w - 2, 118)
                   .LineTo(w - 2, h - 2)
                   .LineTo(2, h - 2)
                   .Close()
                   .Str(),
               Fill(Colour::Hex("#3ab0d8")));
    if (skin == 2) c.Circle(196, 34, 16, Fill(Colour::Hex("#fff3c0")));
    PathBuilder path;
    // Starts and ends 4 px outside the canvas, so the round caps are cut off and the road runs to
    // the edge. The control points around (120, 80) mirror each other, which joins the two curves
    // without a kink.
    path.MoveTo(-4, 40).CubicTo(70, 20, 60, 90, 120, 80).CubicTo(180, 70, 170, 20, w + 4, 36);
    c.Path(path.Str(), Stroke(road[skin], 16).Cap("round"));
    c.Path(path.Str(), Stroke(road[skin].Shade(-0.25), 2).Dash("6 6"));
    for (int i = 0; i < 10; ++i) {
        // The road's lower edge comes down to about y 89, so starting at 90 keeps the centres of
        // the marks below it.
        const double x = rng.Range(14, w - 14), y = rng.Range(90, h - 44);
        if (skin == 0) {
            c.Circle(x, y, 8, FillStroke(Colour::Hex("#3f7a2f"), kOutline, 1));
        } else if (skin == 1) {
            c.Line(x, y + 8, x + 2, y - 6, Stroke(Colour::Hex("#8a5a2a"), 2.5));
            c.Ellipse(x + 2, y - 8, 9, 4, Fill(Colour::Hex("#3fa03a")));
        } else {
            c.Ellipse(x, y, 8, 6, FillStroke(Colour::Hex("#ff8a1f"), kOutline, 1));
            c.Rect(x - 1, y - 9, 2, 4, Fill(Colour::Hex("#3f6b1f")));
        }
    }
    if (skin == 1) {
        c.Path(PathBuilder().MoveTo(40, 104).QuadTo(56, 86, 72, 104).Close().Str(),
               FillStroke(Colour::Hex("#ff5a6a"), kOutline, 1.2));
        // The canopy's curve peaks at y 95, so a pole starting at 96 begins just under its top.
        c.Line(56, 96, 56, 118, Stroke(kOutline, 1.5));
    }
    // Drawn last so the border lies over the road and the ground's edge.
    c.RoundRect(2, 2, w - 4, h - 4, 12, Stroke(Colour::Hex("#a08a5a"), 3));
    return c;
}

}  // namespace

void AddShopArt(Registry& r) {
    r.Add("shop/slot", DrawSlot);
    r.Add("shop/ring", DrawRing);
    // k is captured by value, so each entry keeps its own number after the loop has moved on.
    for (int k = 0; k < 3; ++k) r.Add("shop/map/" + std::to_string(k), [k] { return DrawMapThumb(k); });
}

}  // namespace assetgen
