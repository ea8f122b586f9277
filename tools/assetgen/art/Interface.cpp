// Interface art in canvas units (1 px per unit of the 1920x1080 reference canvas): suit and
// rank symbols, digits, buttons, panels, the title lettering.

#include <cmath>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace palette;

// White ink serves the suit symbols, ranks and digits, so a tint laid over them keeps its own hue.
// The soft shade is only the lower end of the suit gradient.
const Colour kWhiteInk = Colour::Hex("#ffffff");
const Colour kSoftShade = Colour::Hex("#dfe3ea");

// White suit symbol with a thin dark rim: the game tints it.
Canvas DrawSuitSymbol(Suit suit) {
    Canvas c(48, 48);
    Glyphs::DrawSuit(c, suit, 24, 24, 42, c.Linear(0, 4, 0, 44, {{0, kWhiteInk}, {1, kSoftShade}}), kOutline, 1.6);
    return c;
}

// It places the suit exactly as DrawSuitSymbol does, 42 units around (24, 24), so either picture
// can stand in for the other without a shift. Here the colour is baked in and the rim is white.
Canvas DrawSuitColoured(Suit suit) {
    Canvas c(48, 48);
    Colour ink = SuitInk(suit);
    Glyphs::DrawSuit(c, suit, 24, 24, 42, c.Linear(0, 4, 0, 44, {{0, ink.Shade(0.35)}, {1, ink.Shade(-0.1)}}),
                     Colour::Hex("#ffffff"), 2.0);
    // Small highlight.
    c.Ellipse(17, 16, 5, 3, Fill(Colour{1, 1, 1, 0.45}));
    return c;
}

Canvas DrawRankSymbol(int rank) {
    Canvas c(48, 48);
    TextStyle st;
    st.ink = kWhiteInk;
    st.weight = 0.17;
    st.outline = kOutline;
    st.outlineWidth = 2.2;
    // The text starts at y 7 and is 34 high, which leaves 7 units above and below in the 48-unit
    // canvas.
    Glyphs::Draw(c, shapes::RankText(rank), 24, 7, 34, st, Align::Centre);
    return c;
}

Canvas DrawDigit(const std::string& text) {
    // The canvas size is the same for every character and the text is centred at x 20, so a number
    // put together from these pictures keeps an even step whatever the digit's own width.
    Canvas c(40, 56);
    TextStyle st;
    st.ink = kWhiteInk;
    st.weight = 0.18;
    st.outline = kOutline;
    st.outlineWidth = 3;
    st.shadow = 2;
    st.shadowOpacity = 0.4;
    Glyphs::Draw(c, text, 20, 8, 38, st, Align::Centre);
    return c;
}

const Colour kButtonBody = Colour::Hex("#e9a33a");
const Colour kButtonRim = Colour::Hex("#6b3a12");
const Colour kOffBody = Colour::Hex("#9a9aa0");
const Colour kOffRim = Colour::Hex("#4a4a50");

Canvas DrawButton(bool on) {
    Canvas c(300, 96);
    // The state picks colours only. The geometry is shared, so switching between the two pictures
    // does not move the button's edges.
    Colour body = on ? kButtonBody : kOffBody, rim = on ? kButtonRim : kOffRim;
    shapes::GlossyPlate(c, 4, 4, 292, 86, 30, body, rim, 5);
    // A thin gold line inside the rim.
    c.RoundRect(13, 13, 274, 68, 22, Stroke(on ? kGoldLight.WithAlpha(0.6) : Colour{1, 1, 1, 0.25}, 2));
    return c;
}

Canvas DrawRoundButton(bool on) {
    Canvas c(96, 96);
    // The disc is centred at y 46 rather than 48, so with radius 43 it spans y 3 to 89 and leaves
    // more room below than above.
    shapes::GlossyDisc(c, 48, 46, 43, on ? kButtonBody : kOffBody, on ? kButtonRim : kOffRim, 5);
    return c;
}

// A coloured action button with an icon drawn by `icon` in its centre.
template <typename Icon>
Canvas DrawActionButton(int w, int h, const Colour& body, const Colour& rim, Icon icon) {
    // Paints the plate, then calls `icon` with this canvas and the centre point, so icon code
    // works in offsets from that centre. The call happens before returning, which is why callers
    // may capture their own arguments by reference.
    Canvas c(w, h);
    // The corner radius is capped at 28 but shrinks on low buttons: a height of 96 gives min(28,
    // 35.2) = 28, a height of 60 gives min(28, 20.8) = 20.8.
    shapes::GlossyPlate(c, 3, 3, w - 6, h - 8, std::min(28.0, (h - 8) * 0.4), body, rim, 4);
    // The icon centre lies 1 unit above the middle of the plate: for a height of 96 it is 46,
    // while the plate runs from 3 to 91.
    icon(c, w / 2.0, (h - 6) / 2.0 + 1);
    return c;
}

Canvas DrawSpeed(int arrows) {
    return DrawActionButton(
        120, 96, Colour::Hex("#4aa3df"), Colour::Hex("#173e63"), [&](Canvas& c, double cx, double cy) {
            double size = 40;
            double spacing = 24;
            // Starts half the row's length left of the centre, so the row stays centred for any
            // count. With cx = 60, one arrow sits at 60, two at 48 and 72, three at 36, 60 and 84.
            double start = cx - (arrows - 1) * spacing / 2;
            for (int i = 0; i < arrows; ++i)
                shapes::PlayTriangle(c, start + i * spacing, cy, size, Colour::Hex("#ffffff"), kOutline, 2.5);
        });
}

// The pause control: two bars while the game runs, the play triangle while it is paused.
Canvas DrawPause(bool paused) {
    return DrawActionButton(
        120, 96, Colour::Hex("#8a7be0"), Colour::Hex("#2e2466"), [paused](Canvas& c, double cx, double cy) {
            if (paused) {
                shapes::PlayTriangle(c, cx + 3, cy, 44, Colour::Hex("#ffffff"), kOutline, 2.5);
                return;
            }
            // Each bar is 14 wide around its offset, so they cover cx - 18 to cx - 4 and cx + 4 to
            // cx + 18, with a gap of 8 between them.
            for (double dx : {-11.0, 11.0})
                c.RoundRect(cx + dx - 7, cy - 21, 14, 42, 3, FillStroke(Colour::Hex("#ffffff"), kOutline, 2.5));
        });
}

Canvas DrawCheck() {
    return DrawActionButton(
        240, 96, Colour::Hex("#4cbf56"), Colour::Hex("#1d5a22"),
        [](Canvas& c, double cx, double cy) { shapes::CheckMark(c, cx, cy, 58, Colour::Hex("#ffffff"), kOutline, 3); });
}

Canvas DrawRedraw(bool usable) {
    Colour body = usable ? Colour::Hex("#4a8fe0") : kOffBody, rim = usable ? Colour::Hex("#1a3a6b") : kOffRim;
    // The arrows are greyed along with the plate when the button is not usable, so the ink is
    // chosen here and captured by value.
    Colour ink = usable ? Colour::Hex("#ffffff") : Colour::Hex("#c8c8cc");
    return DrawActionButton(240, 96, body, rim, [ink](Canvas& c, double cx, double cy) {
        shapes::CircularArrows(c, cx, cy, 22, 9, ink, kOutline, 2.5);
    });
}

// Three cards fanned out by `spread` degrees each from a point below the middle, and the round white
// badge at their right that the Fold and Unfold buttons mark with their own sign.
void DrawCardFanWithBadge(Canvas& c, double cx, double cy, double spread, const Colour& face, const Colour& trim) {
    for (int k = -1; k <= 1; ++k) {
        // The pivot's x, cx - 6, is the cards' own middle line, and its y lies 10 below their
        // bottom edge, so the middle card stays upright while the outer two swing out evenly. With
        // a spread of 22 the angles are -22, 0 and 22. Each Push needs its Pop, or the turns would
        // add up from card to card.
        c.Push(Rotate(k * spread, cx - 6, cy + 30));
        c.RoundRect(cx - 21, cy - 24, 30, 44, 5, FillStroke(face, kOutline, 2.5));
        c.RoundRect(cx - 17, cy - 20, 22, 36, 3, Stroke(trim, 1.5));
        c.Pop();
    }
    // Drawn after the last Pop, so the badge stays unrotated and lies over the cards. Callers that
    // put a sign on it repeat this centre, cx + 20 and cy + 10.
    c.Circle(cx + 20, cy + 10, 14, FillStroke(Colour::Hex("#ffffff"), kOutline, 2.5));
}

// Unfold: the fan of cards fanned out again with an upward arrow badge (the board comes back).
Canvas DrawUnfold() {
    return DrawActionButton(
        240, 96, Colour::Hex("#4cbf56"), Colour::Hex("#1d5a22"), [](Canvas& c, double cx, double cy) {
            DrawCardFanWithBadge(c, cx, cy, 22, Colour::Hex("#fff8ea"), Colour::Hex("#d9362e"));
            // This must match the badge centre used in DrawCardFanWithBadge, or the arrow leaves
            // its circle.
            double bx = cx + 20, by = cy + 10;
            PathBuilder up;
            // Shaft and head are two open subpaths under one stroke. The arrow is 14 high and 12
            // wide, which fits the badge's radius of 14.
            up.MoveTo(bx, by + 7).LineTo(bx, by - 6).MoveTo(bx - 6, by).LineTo(bx, by - 7).LineTo(bx + 6, by);
            c.Path(up.Str(), Stroke(Colour::Hex("#2d8a36"), 4));
        });
}

// Fold: the same fan of cards with a downward arrow badge, on a calm blue: the board is put away
// and kept, not thrown away.
Canvas DrawFold() {
    return DrawActionButton(
        240, 96, Colour::Hex("#4a86c8"), Colour::Hex("#1a3a6b"), [](Canvas& c, double cx, double cy) {
            DrawCardFanWithBadge(c, cx, cy, 22, Colour::Hex("#fff8ea"), Colour::Hex("#2f4f9a"));
            double bx = cx + 20, by = cy + 10;
            PathBuilder down;
            // The vertical offsets are those of the Unfold arrow with their signs reversed, so
            // keep the two in step.
            down.MoveTo(bx, by - 7).LineTo(bx, by + 6).MoveTo(bx - 6, by).LineTo(bx, by + 7).LineTo(bx + 6, by);
            c.Path(down.Str(), Stroke(Colour::Hex("#2f6fb8"), 4));
        });
}

// Auto flip: two cards with a small lightning bolt; lit when on.
Canvas DrawAutoFlip(bool on) {
    Colour body = on ? Colour::Hex("#f0b43c") : kOffBody, rim = on ? kButtonRim : kOffRim;
    return DrawActionButton(120, 96, body, rim, [on](Canvas& c, double cx, double cy) {
        Colour card = on ? Colour::Hex("#fff8ea") : Colour::Hex("#d0d0d4");
        // The rear card tilts by -14 degrees and the front one by 10, each inside its own Push and
        // Pop so that the turns stay separate.
        c.Push(Rotate(-14, cx - 6, cy));
        c.RoundRect(cx - 24, cy - 24, 30, 44, 5,
                    FillStroke(on ? Colour::Hex("#2f4f9a") : Colour::Hex("#6a6a74"), kOutline, 2.5));
        c.Pop();
        c.Push(Rotate(10, cx + 6, cy));
        c.RoundRect(cx - 8, cy - 22, 30, 44, 5, FillStroke(card, kOutline, 2.5));
        c.Pop();
        // The bolt is listed after both Pops, so its points are plain offsets from the icon centre
        // and it stands upright on top of the front card.
        std::vector<Point> bolt = {{cx + 10, cy - 16}, {cx + 1, cy + 2}, {cx + 8, cy + 2},  {cx + 2, cy + 18},
                                   {cx + 16, cy - 3},  {cx + 9, cy - 3}, {cx + 15, cy - 16}};
        c.Polygon(bolt, FillStroke(on ? Colour::Hex("#ffd21f") : Colour::Hex("#8a8a90"), kOutline, 2));
    });
}

Canvas DrawReroll(bool on) {
    // Only the plate changes with the state. The arrows stay white in both pictures, unlike those
    // of DrawRedraw.
    Colour body = on ? Colour::Hex("#5fb8e8") : kOffBody, rim = on ? Colour::Hex("#1d4a6b") : kOffRim;
    return DrawActionButton(120, 60, body, rim, [](Canvas& c, double cx, double cy) {
        shapes::CircularArrows(c, cx, cy, 11, 5, Colour::Hex("#ffffff"), kOutline, 2);
    });
}

// Parchment inside a wooden frame; the corners stay within 40 px so it slices cleanly.
Canvas DrawPanel() {
    Canvas c(400, 300);
    // The shadow reaches down to y 298 and the frame only to y 294, so a strip shows along the
    // bottom edge.
    c.RoundRect(2, 4, 396, 294, 28, Fill(Colour{0, 0, 0, 0.3}));
    c.RoundRect(2, 2, 396, 292, 28, Fill(c.Linear(0, 0, 0, 300, {{0, kWoodLight}, {0.5, kWood}, {1, kWoodDark}})));
    c.RoundRect(2, 2, 396, 292, 28, Stroke(kOutline, 3));
    // The parchment laid over this is inset by 3 units on each side, which leaves a dark line
    // between it and the wooden frame.
    c.RoundRect(14, 14, 372, 268, 18, Fill(kWoodDark));
    c.RoundRect(
        17, 17, 366, 262, 16,
        Fill(c.Radial(200, 140, 260,
                      {{0, Colour::Hex("#fbf0d2")}, {0.7, Colour::Hex("#f1deb2")}, {1, Colour::Hex("#dcc08a")}})));
    // This line reaches furthest into the corners: it starts at 24 and has a radius of 12, so its
    // curve ends at 36, still inside the 40-unit limit. Check that sum when changing an inset or a
    // radius.
    c.RoundRect(24, 24, 352, 248, 12, Stroke(Colour::Hex("#c9a766").WithAlpha(0.7), 2));
    // Gold studs in the corners.
    for (auto [x, y] : {std::pair{16.0, 16.0}, {384.0, 16.0}, {16.0, 280.0}, {384.0, 280.0}}) {
        c.Circle(x, y, 7, FillStroke(kGold, kGoldDark, 2));
        c.Circle(x - 2, y - 2, 2.5, Fill(kGoldLight));
    }
    return c;
}

Canvas DrawPanelDark() {
    Canvas c(400, 300);
    c.RoundRect(3, 3, 394, 294, 26, Fill(Colour::Hex("#101522").WithAlpha(0.82)));
    // The rim is a separate stroke with its own alpha, so what lies behind the panel shows through
    // the fill and the rim to different degrees.
    c.RoundRect(3, 3, 394, 294, 26, Stroke(Colour::Hex("#c9b98a").WithAlpha(0.55), 3));
    c.RoundRect(10, 10, 380, 280, 20, Stroke(Colour{1, 1, 1, 0.08}, 2));
    return c;
}

Canvas DrawPokerBoard() {
    Canvas c(1100, 380);
    c.RoundRect(4, 8, 1092, 370, 60, Fill(Colour{0, 0, 0, 0.35}));
    // From here each layer is smaller than the one below and leaves a ring of it visible: 22 units
    // of wood, 3 of dark gold, 5 of gold, then the felt. Resizing the board means moving all of
    // them by the same amount.
    c.RoundRect(4, 4, 1092, 368, 60, Fill(c.Linear(0, 0, 0, 372, {{0, kWoodLight}, {0.45, kWood}, {1, kWoodDark}})));
    c.RoundRect(4, 4, 1092, 368, 60, Stroke(kOutline, 4));
    // Wood grain streaks along the rim.
    for (int i = 0; i < 6; ++i) {
        // The streaks run from y 12 to 23 at the top and mirror that from 364 to 353 at the
        // bottom, inside the 22-unit wooden ring. Their ends at x 70 and x 1030 stop short of the
        // rounded corners.
        double y = 12 + i * 2.2;
        c.Line(70, y, 1030, y, Stroke(Colour{0, 0, 0, 0.06 + 0.02 * (i % 2)}, 1.2));
        c.Line(70, 364 - i * 2.2, 1030, 364 - i * 2.2, Stroke(Colour{0, 0, 0, 0.06}, 1.2));
    }
    c.RoundRect(26, 26, 1048, 324, 42, Fill(kGoldDark));
    c.RoundRect(29, 29, 1042, 318, 40, Fill(kGold));
    c.RoundRect(
        34, 34, 1032, 308, 36,
        Fill(c.Radial(550, 170, 560,
                      {{0, Colour::Hex("#2f9e5f")}, {0.6, Colour::Hex("#1f7a47")}, {1, Colour::Hex("#125233")}})));
    // Inner shadow along the rim and a stitched line.
    c.RoundRect(34, 34, 1032, 308, 36, Stroke(Colour{0, 0, 0, 0.3}, 6));
    c.RoundRect(48, 48, 1004, 280, 26, Stroke(Colour{1, 1, 1, 0.18}, 2).Dash("10 8"));
    // Faint suit marks in the felt corners.
    Colour mark{1, 1, 1, 0.07};
    // The four marks are placed evenly around the felt's centre, (550, 188). The felt's gradient
    // is centred a little higher, at y 170.
    Glyphs::DrawSuit(c, Suit::Spade, 92, 92, 46, mark);
    Glyphs::DrawSuit(c, Suit::Heart, 1008, 92, 46, mark);
    Glyphs::DrawSuit(c, Suit::Diamond, 92, 284, 46, mark);
    Glyphs::DrawSuit(c, Suit::Club, 1008, 284, 46, mark);
    return c;
}

Canvas DrawTopBar() {
    Canvas c(1920, 96);
    // Three bands fill the height of 96: the bar to 84, the gold edge to 90 and a shadow fading to
    // nothing at 96. Each gradient is given in canvas coordinates, so its ends must move with its
    // band.
    c.Rect(0, 0, 1920, 84,
           Fill(c.Linear(0, 0, 0, 84,
                         {{0, Colour::Hex("#3a2a22").WithAlpha(0.92)}, {1, Colour::Hex("#22181a").WithAlpha(0.92)}})));
    c.Rect(0, 84, 1920, 6, Fill(c.Linear(0, 84, 0, 90, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}})));
    c.Rect(0, 90, 1920, 6, Fill(c.Linear(0, 90, 0, 96, {{0, Colour{0, 0, 0, 0.35}}, {1, Colour{0, 0, 0, 0}}})));
    c.Rect(0, 0, 1920, 2, Fill(Colour{1, 1, 1, 0.12}));
    return c;
}

// "DECKBOUND" along a gentle arch, gold over a dark rim, with the four suits beneath.
Canvas DrawLogo() {
    Canvas c(900, 260);
    const std::string word = "DECKBOUND";
    const double h = 118, top = 30;
    double spacing = 8;
    // The total is the word's width plus 8 units for each of the 8 gaps between its 9 letters.
    // Half of it goes to either side of the canvas middle, x 450.
    double total = Glyphs::TextWidth(word, h) + spacing * (word.size() - 1);
    double x = 450 - total / 2;
    std::vector<std::string> letters;
    std::vector<std::string> transforms;
    for (size_t i = 0; i < word.size(); ++i) {
        std::string ch(1, word[i]);
        double w = Glyphs::TextWidth(ch, h);
        double mid = x + w / 2;
        // Here t runs from near -1 at the first letter to near 1 at the last, with 0 in the
        // middle. It drives both the arch and the tilt: at t = 0 a letter starts at y 30 upright,
        // and at t = 0.5 the lift is 19.5, so it starts at y 36.5 and turns by 3.5 degrees.
        double t = (mid - 450) / (total / 2);
        double lift = 26 * (1 - t * t);
        double angle = t * 7;
        letters.push_back(Glyphs::TextPath(ch, x, top - lift + 26, h));
        // All letters turn about the same height, y 89, each around its own middle. The transform
        // is stored beside the path because every pass below needs the same pair, matched by
        // index.
        transforms.push_back(Rotate(angle, mid, top + h / 2));
        x += w + spacing;
    }
    // The four suits on a small ribbon.
    c.RoundRect(300, 196, 300, 46, 23, FillStroke(Colour::Hex("#7a1f2a"), Colour::Hex("#3a1c0c"), 4));
    const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};
    for (int i = 0; i < 4; ++i) {
        // The suits sit at x 345, 415, 485 and 555, centred on x 450 and 45 units in from the
        // ribbon's ends.
        double cx = 345 + i * 70;
        Colour ink =
            (suits[i] == Suit::Heart || suits[i] == Suit::Diamond) ? Colour::Hex("#ff6b6b") : Colour::Hex("#ffffff");
        // This replaces the red chosen just above, so only the heart ends up red and the diamond
        // orange.
        if (suits[i] == Suit::Diamond) ink = Colour::Hex("#ffb347");
        Glyphs::DrawSuit(c, suits[i], cx, 219, 30, ink, Colour::Hex("#3a1c0c"), 1.5);
    }
    const double weight = h * 0.2;
    // Paints the whole word in one style before the next style starts, so one letter's wide rim
    // cannot cover its neighbour's gold. The shift stands before the rotation, so `dy` moves every
    // letter straight down the canvas and not along its own tilt.
    auto pass = [&](const Style& s, double dy) {
        for (size_t i = 0; i < letters.size(); ++i) {
            c.Push(Translate(0, dy) + " " + transforms[i]);
            c.Path(letters[i], s);
            c.Pop();
        }
    };
    // The passes go from widest to narrowest, because each covers the middle of the one before.
    // With a weight of 23.6 the rims are 41.6 and 31.6 wide, which leaves 5 units of dark brown
    // and 4 of lighter brown around the gold.
    pass(Stroke(Colour{0, 0, 0, 0.35}, weight + 22), 7);
    pass(Stroke(Colour::Hex("#3a1c0c"), weight + 18), 0);
    pass(Stroke(Colour::Hex("#8a4a12"), weight + 8), 0);
    Paint gold = c.Linear(0, 20, 0, 190,
                          {{0, Colour::Hex("#fff6c8")},
                           {0.45, Colour::Hex("#f6c542")},
                           {0.55, Colour::Hex("#e39a1e")},
                           {1, Colour::Hex("#b8620e")}});
    pass(Stroke(gold, weight), 0);
    // A thin highlight, about 5.2 wide and raised by the same amount, so it runs above the middle
    // of each stroke and stays within the gold.
    pass(Stroke(Colour{1, 1, 1, 0.5}, weight * 0.22), -weight * 0.22);

    return c;
}

Canvas DrawWhite() {
    Canvas c(8, 8);
    // The rectangle covers the whole canvas, so no edge pixel is left partly transparent.
    c.Rect(0, 0, 8, 8, Fill(Colour{1, 1, 1, 1}));
    return c;
}

}  // namespace

// The back of a unit's mana bar: dark, with a rim in the unit's pattern colour.
Canvas DrawManaBarBack(Suit suit) {
    Canvas c(64, 10);
    c.RoundRect(0.5, 0.5, 63, 9, 4,
                FillStroke(Colour::Hex("#141824").WithAlpha(0.85), palette::PatternLight(suit), 1.5));
    return c;
}

// Registers each picture as a callable without arguments. Functions that need a suit, a rank or a
// state are wrapped in lambdas that fix it, while the others are passed directly.
void AddInterfaceArt(Registry& r) {
    r.Add("ui/mpbar/spade", [] { return DrawManaBarBack(Suit::Spade); });
    r.Add("ui/mpbar/diamond", [] { return DrawManaBarBack(Suit::Diamond); });
    r.Add("ui/mpbar/heart", [] { return DrawManaBarBack(Suit::Heart); });
    r.Add("ui/mpbar/clover", [] { return DrawManaBarBack(Suit::Club); });
    // The position in this array becomes the number in the sprite name: 0 is Club, 1 Heart, 2
    // Diamond, 3 Spade. Reordering it would put different suits under the same names. DrawLogo has
    // its own, different order.
    const Suit suits[] = {Suit::Club, Suit::Heart, Suit::Diamond, Suit::Spade};
    for (int i = 0; i < 4; ++i) {
        Suit s = suits[i];
        // The suit is captured by value because the loop variable is gone once the iteration ends;
        // the rank and digit loops below do the same.
        r.Add("ui/suit/" + std::to_string(i), [s] { return DrawSuitSymbol(s); });
        r.Add("ui/suitc/" + std::to_string(i), [s] { return DrawSuitColoured(s); });
    }
    for (int rank = 6; rank <= 14; ++rank)
        r.Add("ui/rank/" + std::to_string(rank), [rank] { return DrawRankSymbol(rank); });
    for (int d = 0; d <= 9; ++d) r.Add("num/" + std::to_string(d), [d] { return DrawDigit(std::to_string(d)); });
    r.Add("num/slash", [] { return DrawDigit("/"); });
    r.Add("num/plus", [] { return DrawDigit("+"); });
    r.Add("num/minus", [] { return DrawDigit("-"); });

    r.Add("ui/button", [] { return DrawButton(true); });
    r.Add("ui/button_off", [] { return DrawButton(false); });
    r.Add("ui/button_round", [] { return DrawRoundButton(true); });
    r.Add("ui/button_round_off", [] { return DrawRoundButton(false); });
    r.Add("ui/speed1x", [] { return DrawSpeed(1); });
    r.Add("ui/speed2x", [] { return DrawSpeed(2); });
    r.Add("ui/speed3x", [] { return DrawSpeed(3); });
    // The name tells what pressing the button does, not the current state: "pause" shows the bars
    // of a running game, "resume" the triangle of a paused one.
    r.Add("ui/pause", [] { return DrawPause(false); });
    r.Add("ui/resume", [] { return DrawPause(true); });
    r.Add("ui/check", DrawCheck);
    r.Add("ui/redraw", [] { return DrawRedraw(true); });
    r.Add("ui/redraw_off", [] { return DrawRedraw(false); });
    r.Add("ui/fold", DrawFold);
    r.Add("ui/unfold", DrawUnfold);
    r.Add("ui/autoflip_on", [] { return DrawAutoFlip(true); });
    r.Add("ui/autoflip_off", [] { return DrawAutoFlip(false); });
    r.Add("ui/reroll", [] { return DrawReroll(true); });
    r.Add("ui/reroll_off", [] { return DrawReroll(false); });

    r.Add("ui/panel", DrawPanel);
    r.Add("ui/panel_dark", DrawPanelDark);
    r.Add("ui/poker_board", DrawPokerBoard);
    r.Add("ui/topbar", DrawTopBar);
    r.Add("ui/logo", DrawLogo);
    r.Add("ui/white", DrawWhite);
}

}  // namespace assetgen
