// The tutorial in canvas units: the narrator's three faces, the speech board and panels, the
// highlight ring, the tile marker and the pointers, and the pictures of the explanation pages.

#include <cmath>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/CardDrawing.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace palette;

const Colour kSkin = Colour::Hex("#f3c9a0");
const Colour kSkinShade = Colour::Hex("#d99f74");
const Colour kHood = Colour::Hex("#3f8a46");
const Colour kHoodDark = Colour::Hex("#1f4a24");
const Colour kHair = Colour::Hex("#c9772e");
const Colour kInk = Colour::Hex("#2a1c20");
const Colour kBoard = Colour::Hex("#243150");
const Colour kBoardDark = Colour::Hex("#111a30");

// The narrator, an archer of the castle guard, from the chest up. Face 0 wonders, 1 smiles,
// 2 cheers.
Canvas DrawNarrator(int face) {
    Canvas c(260, 300);
    c.Supersample(2);
    // Shoulders and the quiver strap.
    PathBuilder body;
    body.MoveTo(22, 300).CubicTo(28, 228, 70, 206, 130, 206).CubicTo(190, 206, 232, 228, 238, 300).Close();
    c.Path(body.Str(), FillStroke(c.Linear(0, 206, 0, 300, {{0, kHood}, {1, kHoodDark}}), kOutline, 5));
    c.Line(70, 222, 188, 300, Stroke(kWoodDark, 12));
    c.Line(70, 222, 188, 300, Stroke(kWood, 6));
    // The hood behind the head.
    c.Ellipse(130, 128, 96, 104, FillStroke(c.Linear(0, 24, 0, 232, {{0, kHood}, {1, kHoodDark}}), kOutline, 5));
    // Face and hair.
    c.Ellipse(130, 138, 70, 76, FillStroke(kSkin, kOutline, 4));
    PathBuilder fringe;
    fringe.MoveTo(60, 128)
        .CubicTo(62, 78, 96, 58, 130, 58)
        .CubicTo(168, 58, 200, 80, 200, 128)
        .CubicTo(184, 102, 160, 92, 140, 100)
        .CubicTo(124, 88, 96, 96, 60, 128)
        .Close();
    c.Path(fringe.Str(), FillStroke(kHair, kOutline, 3));
    // Hood peak.
    c.Polygon({{100, 40}, {130, 6}, {160, 40}}, FillStroke(kHood, kOutline, 4).Join("round"));
    // Cheeks.
    c.Circle(92, 168, 11, Fill(Colour::Hex("#ff8a8a").WithAlpha(0.45)));
    c.Circle(168, 168, 11, Fill(Colour::Hex("#ff8a8a").WithAlpha(0.45)));
    // Eyes and brows by face.
    if (face == 2) {
        for (double x : {104.0, 156.0}) {
            PathBuilder eye;
            eye.MoveTo(x - 13, 146).CubicTo(x - 7, 132, x + 7, 132, x + 13, 146);
            c.Path(eye.Str(), Stroke(kInk, 6).Cap("round"));
        }
    } else {
        for (double x : {104.0, 156.0}) {
            c.Ellipse(x, 142, 10, 13, Fill(kInk));
            c.Circle(x + 3, 137, 3.5, Fill(kCream));
        }
    }
    if (face == 0) {
        c.Line(90, 114, 116, 120, Stroke(kInk, 5).Cap("round"));
        c.Line(144, 120, 170, 110, Stroke(kInk, 5).Cap("round"));
    } else {
        c.Line(90, 116, 116, 112, Stroke(kInk, 5).Cap("round"));
        c.Line(144, 112, 170, 116, Stroke(kInk, 5).Cap("round"));
    }
    // Mouth by face.
    if (face == 0) {
        c.Line(116, 186, 144, 182, Stroke(kInk, 5).Cap("round"));
        // A question bubble.
        c.Circle(226, 60, 26, FillStroke(kCream, kOutline, 4));
        PathBuilder q;
        q.MoveTo(217, 52).CubicTo(217, 38, 236, 38, 236, 52).CubicTo(236, 60, 226, 62, 226, 70);
        c.Path(q.Str(), Stroke(kInk, 5).Cap("round"));
        c.Circle(226, 78, 3.5, Fill(kInk));
    } else if (face == 1) {
        PathBuilder smile;
        smile.MoveTo(110, 180).CubicTo(120, 194, 140, 194, 150, 180);
        c.Path(smile.Str(), Stroke(kInk, 5).Cap("round"));
    } else {
        PathBuilder open;
        open.MoveTo(108, 176).CubicTo(112, 206, 148, 206, 152, 176).Close();
        c.Path(open.Str(), FillStroke(Colour::Hex("#b8384a"), kInk, 4).Join("round"));
        shapes::Sparkle(c, 36, 54, 26, kGoldLight);
        shapes::Sparkle(c, 226, 44, 20, kGoldLight);
    }
    return c;
}

// A dark board with a gold rim, for the narrator's words and the tutorial's panels.
Canvas DrawBoard(int w, int h, double radius) {
    Canvas c(w, h);
    c.RoundRect(4, 8, w - 8, h - 10, radius, Fill(Colour{0, 0, 0, 0.35}));
    c.RoundRect(4, 4, w - 8, h - 10, radius, Fill(c.Linear(0, 0, 0, h, {{0, kBoard}, {1, kBoardDark}})));
    c.RoundRect(4, 4, w - 8, h - 10, radius, Stroke(kGoldDark, 8));
    c.RoundRect(14, 14, w - 28, h - 30, radius - 8, Stroke(kGold.WithAlpha(0.6), 3));
    return c;
}

// The ring laid over the control the narrator points at; the game blinks it.
Canvas DrawHighlight() {
    Canvas c(200, 200);
    c.RoundRect(6, 6, 188, 188, 30, Fill(Colour::Hex("#fff3a0").WithAlpha(0.3)));
    c.RoundRect(7, 7, 186, 186, 30, Stroke(Colour::Hex("#ff8a1a"), 14));
    c.RoundRect(9, 9, 182, 182, 28, Stroke(Colour::Hex("#fff6c0"), 5));
    return c;
}

// A downward arrow in a gold disc.
void DownArrow(Canvas& c, double cx, double cy, double size) {
    c.Polygon({{cx - size * 0.45, cy - size * 0.1},
               {cx - size * 0.18, cy - size * 0.1},
               {cx - size * 0.18, cy - size * 0.5},
               {cx + size * 0.18, cy - size * 0.5},
               {cx + size * 0.18, cy - size * 0.1},
               {cx + size * 0.45, cy - size * 0.1},
               {cx, cy + size * 0.45}},
              FillStroke(c.Linear(0, cy - size * 0.5, 0, cy + size * 0.45, {{0, kGoldLight}, {1, kGold}}), kOutline,
                         size * 0.06)
                  .Join("round"));
}

// The marker over the tile to touch: a gold ring round the tile (the picture's centre) with an
// arrow coming down on it.
Canvas DrawHere() {
    Canvas c(150, 300);
    c.RoundRect(21, 96, 108, 108, 18, FillStroke(Colour::Hex("#fff3a0").WithAlpha(0.3), kGold, 7));
    DownArrow(c, 75, 44, 80);
    return c;
}

Canvas DrawPointer() {
    Canvas c(120, 120);
    DownArrow(c, 60, 60, 100);
    return c;
}

// The read-on arrow at the corner of the speech board.
Canvas DrawReadOn() {
    Canvas c(44, 44);
    c.Polygon({{8, 12}, {36, 12}, {22, 36}}, FillStroke(kGoldLight, kOutline, 3).Join("round"));
    return c;
}

// A card face scaled into a page picture, its top-left corner at (x, y).
void Card(Canvas& c, double x, double y, double scale, int rank, Suit suit, double turn = 0) {
    c.Push(Translate(x, y) + " " + Rotate(turn, cards::kWidth * scale / 2, cards::kHeight * scale / 2) + " " +
           Scale(scale));
    cards::DrawFace(c, rank, suit);
    c.Pop();
}

Canvas PageCanvas() {
    Canvas c(640, 320);
    c.RoundRect(4, 4, 632, 312, 24,
                Fill(c.Linear(0, 0, 0, 320, {{0, Colour::Hex("#2f6f4a")}, {1, Colour::Hex("#1c4a30")}})));
    c.RoundRect(4, 4, 632, 312, 24, Stroke(kGoldDark, 6));
    return c;
}

// Poker 1: a weak hand and a strong one, low to high.
Canvas DrawPokerRanks() {
    Canvas c = PageCanvas();
    const int weak[] = {14, 11, 9, 8, 7};
    for (int i = 0; i < 5; ++i) Card(c, 16 + i * 42, 60, 0.6, weak[i], i % 2 ? Suit::Heart : Suit::Club, -6 + i * 3);
    c.Polygon({{288, 140}, {312, 140}, {312, 120}, {344, 160}, {312, 200}, {312, 180}, {288, 180}},
              FillStroke(kGold, kOutline, 4).Join("round"));
    for (int i = 0; i < 5; ++i) Card(c, 356 + i * 42, 60, 0.6, 14 - i, Suit::Spade, -6 + i * 3);
    shapes::Sparkle(c, 606, 48, 26, kGoldLight);
    return c;
}

// Poker 2: the card that makes the hand, and its number.
Canvas DrawPokerNumber() {
    Canvas c = PageCanvas();
    c.Circle(240, 160, 130, Fill(c.Glow(240, 160, 130, Colour::Hex("#fff0a0"), 0.7)));
    Card(c, 170, 40, 0.9, 12, Suit::Heart);
    Card(c, 120, 70, 0.7, 12, Suit::Club, -10);
    shapes::GlossyDisc(c, 470, 160, 80, kGold, kGoldDark, 6);
    Glyphs::Draw(c, "Q", 470, 118, 84, TextStyle{kCream, 0.18, kOutline, 5, 0}, Align::Centre);
    return c;
}

// Poker 3: one card out, a new one in; the whole hand round again.
Canvas DrawPokerExchange() {
    Canvas c = PageCanvas();
    Card(c, 60, 56, 0.8, 13, Suit::Heart, -8);
    shapes::CircularArrows(c, 320, 160, 58, 16, kGold, kOutline, 4);
    Card(c, 452, 56, 0.8, 6, Suit::Spade, 8);
    return c;
}

const Suit kPatterns[] = {Suit::Spade, Suit::Diamond, Suit::Heart, Suit::Club};

// Reinforce 1: the four suit patterns.
Canvas DrawPatterns() {
    Canvas c = PageCanvas();
    for (int i = 0; i < 4; ++i) {
        const double x = 100 + i * 146;
        shapes::GlossyDisc(c, x, 160, 62, PatternLight(kPatterns[i]).Shade(-0.35), kOutline, 5);
        Glyphs::DrawSuit(c, kPatterns[i], x, 160, 74, PatternLight(kPatterns[i]), kOutline, 4);
    }
    return c;
}

// Reinforce 2: every suit rising by levels.
Canvas DrawLevels() {
    Canvas c = PageCanvas();
    for (int i = 0; i < 4; ++i) {
        const double x = 100 + i * 146;
        for (int l = 0; l <= i; ++l)
            c.RoundRect(x - 40, 262 - l * 42, 80, 34, 8, FillStroke(PatternLight(kPatterns[i]), kOutline, 3));
        Glyphs::DrawSuit(c, kPatterns[i], x, 72, 58, PatternLight(kPatterns[i]), kOutline, 3);
        c.Polygon({{x + 46, 120}, {x + 62, 96}, {x + 78, 120}}, FillStroke(kGold, kOutline, 3).Join("round"));
    }
    return c;
}

// Mission 1: a scroll of tasks with their checks.
Canvas DrawMissionList() {
    Canvas c = PageCanvas();
    c.RoundRect(170, 30, 300, 260, 16, FillStroke(kCream, kOutline, 5));
    c.Rect(150, 24, 340, 26, FillStroke(kWoodLight, kOutline, 4));
    c.Rect(150, 270, 340, 26, FillStroke(kWoodLight, kOutline, 4));
    for (int i = 0; i < 4; ++i) {
        const double y = 86 + i * 50;
        c.RoundRect(192, y - 16, 32, 32, 6, FillStroke(Colour{1, 1, 1, 1}, kOutline, 3));
        if (i < 3) shapes::CheckMark(c, 208, y, 30, Colour::Hex("#3aa655"), kOutline, 3);
        c.Line(240, y, 440, y, Stroke(Colour::Hex("#9a8a6a"), 6).Cap("round"));
    }
    shapes::GlossyDisc(c, 540, 240, 44, kGold, kGoldDark, 5);
    return c;
}

// Mission 2: the lucky picks, a clover of luck over a suit, a card and a unit's star.
Canvas DrawLucky() {
    Canvas c = PageCanvas();
    Glyphs::DrawSuit(c, Suit::Club, 150, 160, 130, Colour::Hex("#4fb35a"), kOutline, 5);
    Card(c, 262, 62, 0.85, 12, Suit::Spade);
    c.Polygon(shapes::StarPoints(510, 160, 90, 5, 0.45), FillStroke(kGold, kOutline, 5).Join("round"));
    shapes::Sparkle(c, 580, 70, 28, kGoldLight);
    return c;
}

// Menu 1: the keys of the game.
Canvas DrawKeys() {
    Canvas c = PageCanvas();
    struct Key {
        const char* text;
        double x, y, w;
    };
    const Key keys[] = {{"Q", 70, 50, 110},  {"E", 200, 50, 110},  {"A", 330, 50, 110},  {"D", 460, 50, 110},
                        {"1", 70, 190, 110}, {"2", 200, 190, 110}, {"3", 330, 190, 110}, {"4", 460, 190, 110}};
    for (const Key& k : keys) {
        shapes::GlossyPlate(c, k.x, k.y, k.w, 76, 14, Colour::Hex("#e8e4da"), Colour::Hex("#6a6458"), 4);
        Glyphs::Draw(c, k.text, k.x + k.w / 2, k.y + 16, 40, TextStyle{kInk, 0.16, Colour{0, 0, 0, 0}, 0, 0},
                     Align::Centre);
    }
    return c;
}

// Menu 2: the castle and its life.
Canvas DrawLife() {
    Canvas c = PageCanvas();
    const Colour stone = Colour::Hex("#8a8fa8");
    c.Rect(330, 110, 220, 170, FillStroke(stone, kOutline, 5));
    for (double x : {320.0, 410.0, 500.0}) {
        c.Rect(x, 70, 60, 210, FillStroke(stone, kOutline, 5));
        c.Polygon({{x - 8, 70}, {x + 30, 24}, {x + 68, 70}}, FillStroke(Colour::Hex("#7a2f45"), kOutline, 4));
    }
    c.RoundRect(410, 200, 60, 80, 26, FillStroke(kWoodDark, kOutline, 4));
    PathBuilder heart;
    heart.MoveTo(160, 250).CubicTo(40, 170, 80, 80, 160, 130).CubicTo(240, 80, 280, 170, 160, 250).Close();
    c.Path(heart.Str(), FillStroke(c.Linear(0, 80, 0, 250, {{0, Colour::Hex("#ff7a8a")}, {1, Colour::Hex("#c8303e")}}),
                                   kOutline, 5));
    return c;
}

}  // namespace

void AddTutorialArt(Registry& r) {
    r.Add("tutorial/narrator", 3, DrawNarrator);
    r.Add("tutorial/speech", [] { return DrawBoard(1020, 190, 28); });
    r.Add("tutorial/panel", [] { return DrawBoard(900, 560, 36); });
    r.Add("tutorial/highlight", DrawHighlight);
    r.Add("tutorial/here", DrawHere);
    r.Add("tutorial/pointer", DrawPointer);
    r.Add("tutorial/arrow", DrawReadOn);
    r.Add("tutorial/page/poker1", DrawPokerRanks);
    r.Add("tutorial/page/poker2", DrawPokerNumber);
    r.Add("tutorial/page/poker3", DrawPokerExchange);
    r.Add("tutorial/page/reinforce1", DrawPatterns);
    r.Add("tutorial/page/reinforce2", DrawLevels);
    r.Add("tutorial/page/mission1", DrawMissionList);
    r.Add("tutorial/page/mission2", DrawLucky);
    r.Add("tutorial/page/menu1", DrawKeys);
    r.Add("tutorial/page/menu2", DrawLife);
}

}  // namespace assetgen
