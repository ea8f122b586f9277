// Interface art of the enemy side (1 px per canvas unit): the wave banner (a ribbon with
// "WAVE" and room for the two digit pictures, the boss-wave and last-wave labels) and the
// enemy health bars (dark backs and white fills the game tints).

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/EnemiesDraw.h"
#include "art/Shapes.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace enemyart;

// Bold centre-line letters for the banner words, in a 100-high box: path and advance.
struct Letter {
    const char* path;
    double advance;
};

const std::map<char, Letter>& Letters() {
    static const std::map<char, Letter> kLetters{
        {'A', {"M6,92 L32,8 L58,92 M15,64 L49,64", 64}},
        {'B',
         {"M10,50 L10,8 L31,8 C44,8 51,15 51,28 C51,41 43,50 31,50 L10,50 L10,92 L33,92 C47,92 55,84 55,71 C55,58 "
          "47,50 33,50",
          64}},
        {'E', {"M52,8 L10,8 L10,92 L52,92 M10,50 L44,50", 60}},
        {'L', {"M12,8 L12,92 L52,92", 58}},
        {'O', {"M34,8 C49,8 58,24 58,50 C58,76 49,92 34,92 C19,92 10,76 10,50 C10,24 19,8 34,8 Z", 68}},
        {'S',
         {"M52,19 C47,11 40,8 32,8 C20,8 11,15 11,27 C11,39 20,44 32,49 C45,54 54,60 54,72 C54,85 44,92 32,92 C22,92 "
          "14,88 9,80",
          64}},
        {'T', {"M6,8 L58,8 M32,8 L32,92", 64}},
        {'V', {"M6,8 L32,92 L58,8", 64}},
        {'W', {"M5,8 L19,92 L34,34 L49,92 L63,8", 68}},
        {' ', {"", 34}},
    };
    return kLetters;
}

constexpr double kLetterGap = 6;  // extra space between letters, in box units

double WordWidth(const std::string& word, double height) {
    double w = 0;
    for (char ch : word) w += Letters().at(ch).advance + kLetterGap;
    return (w - kLetterGap) * height / 100;
}

struct WordStyle {
    Colour top, bottom, rim;
    double weight = 15;   // stroke width in box units
    double rimWidth = 9;  // rim on each side, in canvas units
};

// Draws `word` centred on cx with its ink box from `top` to `top + height`.
void Word(Canvas& c, const std::string& word, double cx, double top, double height, const WordStyle& s) {
    double scale = height / 100;
    double x0 = cx - WordWidth(word, height) / 2;
    for (int pass = 0; pass < 3; ++pass) {
        double x = x0;
        for (char ch : word) {
            const Letter& l = Letters().at(ch);
            if (l.path[0]) {
                double dy = pass == 0 ? 5 : 0;
                c.Push(Translate(x, top + dy) + " " + Scale(scale));
                if (pass == 0)
                    c.Path(l.path, Stroke(kInk.WithAlpha(0.45), s.weight + 2 * s.rimWidth / scale));
                else if (pass == 1)
                    c.Path(l.path, Stroke(s.rim, s.weight + 2 * s.rimWidth / scale));
                else
                    c.Path(l.path,
                           Stroke(c.Linear(0, 0, 0, 100, {{0, s.top}, {0.55, s.top.Mix(s.bottom, 0.5)}, {1, s.bottom}}),
                                  s.weight));
                c.Pop();
            }
            x += (l.advance + kLetterGap) * scale;
        }
    }
}

struct RibbonStyle {
    Colour body, trim;
};

// A ribbon across the canvas with folded, notched tails at both ends.
void Ribbon(Canvas& c, int w, int h, const RibbonStyle& s) {
    const double tail = 40, y0 = h * 0.17, y1 = h * 0.83, drop = 10;
    Colour back = s.body.Shade(-0.35);
    for (int side = 0; side < 2; ++side) {
        double edge = side == 0 ? 3 : w - 3, inner = side == 0 ? tail + 12 : w - tail - 12;
        double notch = side == 0 ? 20 : w - 20;
        std::vector<Point> t{{inner, y0 + drop},
                             {edge, y0 + drop},
                             {notch, (y0 + y1) / 2 + drop},
                             {edge, y1 + drop},
                             {inner, y1 + drop}};
        c.Polygon(t, FillStroke(c.Linear(0, y0, 0, y1 + drop, {{0, back.Shade(0.2)}, {1, back.Shade(-0.2)}}), kInk, 3));
        // The fold where the tail goes behind.
        double fx = side == 0 ? tail : w - tail;
        c.Polygon({{fx, y1}, {inner, y1 + drop}, {fx, y1 + drop}}, FillStroke(back.Shade(-0.4), kInk, 2.5));
    }
    c.RoundRect(tail, y0, w - 2 * tail, y1 - y0, 6, Fill(Colour{0, 0, 0, 0.3}));
    c.RoundRect(
        tail, y0, w - 2 * tail, y1 - y0 - 3, 6,
        FillStroke(
            c.Linear(0, y0, 0, y1,
                     {{0, s.body.Shade(0.3)}, {0.5, s.body}, {0.52, s.body.Shade(-0.08)}, {1, s.body.Shade(-0.35)}}),
            kInk, 3.5));
    // Trim lines and a gloss.
    c.Line(tail + 8, y0 + 7, w - tail - 8, y0 + 7, Stroke(s.trim, 3));
    c.Line(tail + 8, y1 - 10, w - tail - 8, y1 - 10, Stroke(s.trim, 3));
    c.RoundRect(tail + 10, y0 + 10, w - 2 * tail - 20, (y1 - y0) * 0.32, 5,
                Fill(c.Linear(0, y0 + 10, 0, y0 + 10 + (y1 - y0) * 0.32,
                              {{0, Colour{1, 1, 1, 0.35}}, {1, Colour{1, 1, 1, 0}}})));
}

Canvas DrawWaveBanner() {
    const int w = 420, h = 130;
    Canvas c(w, h);
    Ribbon(c, w, h, {Colour::Hex("#d8323a"), palette::kGold});
    // A darker plate on the right for the two digit pictures the game lays over it (their
    // centres sit 120 and 190 units right of the banner centre).
    c.RoundRect(288, 28, 128, 72, 12,
                FillStroke(c.Linear(0, 30, 0, 96, {{0, Colour::Hex("#5a0c18")}, {1, Colour::Hex("#8a1a26")}}),
                           palette::kGold, 3));
    Word(c, "WAVE", 154, 36, 54, {palette::kCream, Colour::Hex("#ffd27a"), kInk, 15, 5});
    return c;
}

Canvas DrawBossBanner() {
    const int w = 480, h = 130;
    Canvas c(w, h);
    Ribbon(c, w, h, {Colour::Hex("#5a1428"), Colour::Hex("#ff8a2a")});
    // Horns on the ribbon's top corners.
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 62 : w - 62, dir = side == 0 ? -1 : 1;
        PathBuilder horn;
        horn.MoveTo(x - 13, 30).QuadTo(x - dir * 2, 8, x + dir * 30, 1).QuadTo(x + dir * 8, 18, x + 13, 30).Close();
        c.Path(horn.Str(),
               FillStroke(c.Linear(x, 30, x + dir * 30, 0, {{0, Colour::Hex("#cfc6b0")}, {1, Colour::Hex("#fff8ea")}}),
                          kInk, 3));
    }
    c.Ellipse(w / 2.0, h / 2.0, 200, 40, Fill(c.Glow(w / 2.0, h / 2.0, 200, Colour::Hex("#ff3a1a"), 0.35)));
    Word(c, "BOSS WAVE", w / 2.0, 36, 54, {Colour::Hex("#fff2a0"), Colour::Hex("#ff7a1a"), kInk, 15, 5});
    // Small skulls on the tails.
    for (double x : {22.0, w - 22.0}) {
        c.Circle(x, 66, 9, FillStroke(palette::kCream, kInk, 2.2));
        c.RoundRect(x - 5, 70, 10, 8, 2, FillStroke(palette::kCream, kInk, 2));
        c.Circle(x - 3.4, 66, 2.6, Fill(kInk));
        c.Circle(x + 3.4, 66, 2.6, Fill(kInk));
    }
    return c;
}

Canvas DrawLastBanner() {
    const int w = 480, h = 130;
    Canvas c(w, h);
    Ribbon(c, w, h, {Colour::Hex("#2a4ac8"), palette::kGoldLight});
    Word(c, "LAST WAVE", w / 2.0, 36, 54, {palette::kGoldLight, palette::kGold.Shade(-0.1), kInk, 15, 5});
    for (double x : {22.0, w - 22.0}) {
        c.Polygon(shapes::StarPoints(x, 68, 13, 5, 0.45),
                  FillStroke(c.Linear(0, 55, 0, 81, {{0, palette::kGoldLight}, {1, palette::kGold}}), kInk, 2.2));
    }
    shapes::Sparkle(c, 66, 30, 9, palette::kGoldLight);
    shapes::Sparkle(c, w - 70, 98, 8, palette::kGoldLight);
    return c;
}

// Health bars: a dark back with a rim, and a white fill (tinted by the game).
Canvas DrawHpBack(int w, int h, bool boss) {
    Canvas c(w, h);
    double r = h / 2.0;
    c.RoundRect(0.5, 0.5, w - 1, h - 1, r - 0.5, Fill(boss ? palette::kGoldDark : kInk));
    c.RoundRect(boss ? 2 : 1.5, boss ? 2 : 1.5, w - (boss ? 4 : 3), h - (boss ? 4 : 3), r - 1.5,
                Fill(c.Linear(0, 0, 0, h, {{0, Colour::Hex("#120c14")}, {1, Colour::Hex("#3a2a3a")}})));
    if (boss) c.RoundRect(1.2, 1.2, w - 2.4, h - 2.4, r - 1.2, Stroke(palette::kGoldLight.WithAlpha(0.7), 0.8));
    return c;
}

Canvas DrawHpFill(int w, int h) {
    Canvas c(w, h);
    double r = h / 2.0;
    c.RoundRect(
        0, 0, w, h, r,
        Fill(c.Linear(0, 0, 0, h,
                      {{0, Colour::Hex("#ffffff")}, {0.55, Colour::Hex("#f2f2f2")}, {1, Colour::Hex("#bdbdbd")}})));
    c.RoundRect(r * 0.6, h * 0.12, w - r * 1.2, h * 0.32, h * 0.16, Fill(Colour{1, 1, 1, 0.9}));
    return c;
}

}  // namespace

void AddEnemyInterfaceArt(Registry& r) {
    r.Add("ui/wave_banner/wave", [] { return DrawWaveBanner(); });
    r.Add("ui/wave_banner/boss", [] { return DrawBossBanner(); });
    r.Add("ui/wave_banner/last", [] { return DrawLastBanner(); });
    r.Add("ui/enemy_hp/back", [] { return DrawHpBack(70, 9, false); });
    r.Add("ui/enemy_hp/fill", [] { return DrawHpFill(70, 6); });
    r.Add("ui/enemy_hp/boss_back", [] { return DrawHpBack(110, 14, true); });
    r.Add("ui/enemy_hp/boss_fill", [] { return DrawHpFill(110, 11); });
}

}  // namespace assetgen
