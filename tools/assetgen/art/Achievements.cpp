// The records pages in canvas units: one badge per achievement (its tier's colour round a sign
// of what it asks), the trial-clear medals, the reward pictures (shards and the three gold
// looks), the cells and reward boxes they sit in, and the mark of a reward paid.

#include <array>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Glyphs.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using namespace palette;

// Side of the square icon canvas. Several drawings below use fixed coordinates made for 96, so
// changing this number alone does not scale them.
constexpr int kIcon = 96;

// What a badge shows.
enum class Sign {
    Trophy,
    NoPerk,
    Sword,
    Crown,
    Heart,
    HeartOne,
    Coins,
    Flame,
    SmallShield,
    Scroll,
    Skull,
    Hourglass,
    OrcHead,
    Bones,
    Slime,
    Goblin,
    Card,
    Cracked,
    Flag
};

// A row's position in the table is also its frame number in the icon sequence, so moving a row
// changes which picture an achievement gets.
struct Badge {
    Sign sign;
    int tier;  // 0 the highest reward .. 4 the lowest
    // Use "" for no number, never null: the drawing reads the first character without a check. A
    // table size larger than its rows would add entries with a null here.
    const char* digits;
};

// In the order of the records page.
constexpr std::array<Badge, 25> kBadges{{
    {Sign::Trophy, 0, ""},  {Sign::NoPerk, 0, ""},      {Sign::Sword, 0, "100"}, {Sign::Crown, 0, "10"},
    {Sign::Heart, 1, ""},   {Sign::HeartOne, 1, ""},    {Sign::Sword, 1, "50"},  {Sign::Coins, 1, ""},
    {Sign::Flame, 1, "10"}, {Sign::SmallShield, 1, ""}, {Sign::Flame, 2, ""},    {Sign::Scroll, 2, "10"},
    {Sign::Skull, 2, "10"}, {Sign::Skull, 2, "50"},     {Sign::Sword, 2, "30"},  {Sign::Hourglass, 2, ""},
    {Sign::Skull, 3, ""},   {Sign::OrcHead, 3, ""},     {Sign::Bones, 3, ""},    {Sign::Sword, 3, "10"},
    {Sign::Slime, 4, ""},   {Sign::Goblin, 4, ""},      {Sign::Card, 4, "50"},   {Sign::Cracked, 4, "10"},
    {Sign::Flag, 4, ""},
}};

// A tier outside the table is moved to the nearest end: -1 gives the first colour and 9 the last.
Colour TierColour(int tier) {
    // Built on the first call and then kept. The language makes this first build happen once even
    // if several threads arrive together.
    static const std::array<Colour, 5> kTiers{Colour::Hex("#8a3fd1"), Colour::Hex("#d9a21e"), Colour::Hex("#8fa3b8"),
                                              Colour::Hex("#b8733a"), Colour::Hex("#3f8f5a")};
    return kTiers[static_cast<size_t>(tier < 0 ? 0 : tier > 4 ? 4 : tier)];
}

// cx is the middle of the text and top its upper edge, so a caller that wants it centred in height
// passes the middle minus half the height.
void Digits(Canvas& c, const std::string& text, double cx, double top, double height) {
    if (text.empty()) return;
    TextStyle style;
    style.ink = kCream;
    style.outlineWidth = 3;
    style.outline = kOutline;
    Glyphs::Draw(c, text, cx, top, height, style, Align::Centre);
}

void DrawHeart(Canvas& c, double cx, double cy, double size, const Colour& colour) {
    Glyphs::DrawSuit(c, Suit::Heart, cx, cy, size, colour, kOutline, 3);
}

// All parts scale with r, so the same skull serves at radius 22 alone and at 16 on the crossed
// bones. The jaw is drawn over the lower edge of the head, and eyes and nose come last to stay on
// top.
void DrawSkull(Canvas& c, double cx, double cy, double r, const Colour& bone) {
    c.Circle(cx, cy - r * 0.1, r, FillStroke(bone, kOutline, 3));
    c.RoundRect(cx - r * 0.55, cy + r * 0.5, r * 1.1, r * 0.55, 4, FillStroke(bone, kOutline, 3));
    c.Circle(cx - r * 0.38, cy, r * 0.26, Fill(kOutline));
    c.Circle(cx + r * 0.38, cy, r * 0.26, Fill(kOutline));
    c.Polygon({{cx, cy + r * 0.25}, {cx - r * 0.12, cy + r * 0.45}, {cx + r * 0.12, cy + r * 0.45}}, Fill(kOutline));
}

// Draws the sign around (cx, cy) and then the number below it. A new sign needs a case here, or
// its badge shows only the disc and the number.
void DrawSign(Canvas& c, const Badge& b) {
    // A badge with a number has its sign 8 units higher, at 40 instead of 48, to leave room for
    // the digits that start at 64.
    const double cx = kIcon / 2.0, cy = kIcon / 2.0 - (b.digits[0] ? 8 : 0);
    switch (b.sign) {
        // The braces give the local path builder its own scope; without them the later case labels
        // would jump past its initialisation, which does not compile.
        case Sign::Trophy: {
            PathBuilder cup;
            // Fixed coordinates, so the cup does not move up for a number as most signs do. Its
            // foot reaches down to 75 and would overlap digits starting at 64.
            cup.MoveTo(28, 24).LineTo(68, 24).CubicTo(68, 50, 58, 58, 48, 58).CubicTo(38, 58, 28, 50, 28, 24).Close();
            c.Path(cup.Str(), FillStroke(kGold, kOutline, 3));
            c.Rect(44, 58, 8, 8, Fill(kGoldDark));
            c.RoundRect(32, 66, 32, 9, 3, FillStroke(kGold, kOutline, 2));
            c.Polygon(shapes::StarPoints(48, 40, 10, 5, 0.45), Fill(kGoldLight));
            break;
        }
        case Sign::NoPerk:
            c.Polygon(shapes::StarPoints(cx, cy, 26, 5, 0.45), FillStroke(kGold, kOutline, 3).Join("round"));
            c.Circle(cx, cy, 30, Stroke(Colour::Hex("#e2374a"), 6));
            // 21 units each way is about 29.7 along the diagonal, so the bar ends on the ring of
            // radius 30.
            c.Line(cx - 21, cy + 21, cx + 21, cy - 21, Stroke(Colour::Hex("#e2374a"), 6));
            break;
        case Sign::Sword:
            // The sword is drawn upright and turned by 45 degrees about the sign's centre, which
            // brings its tip to the upper left.
            c.Push("rotate(-45 " + std::to_string(cx) + " " + std::to_string(cy) + ")");
            c.Polygon({{cx - 5, cy + 12}, {cx - 5, cy - 26}, {cx, cy - 34}, {cx + 5, cy - 26}, {cx + 5, cy + 12}},
                      FillStroke(Colour::Hex("#dfe7f2"), kOutline, 3).Join("round"));
            c.RoundRect(cx - 16, cy + 12, 32, 6, 2, FillStroke(kGold, kOutline, 2));
            c.Rect(cx - 3, cy + 18, 6, 12, FillStroke(kWood, kOutline, 2));
            // Has to close the Push above, or the number drawn after the switch would be turned as
            // well.
            c.Pop();
            break;
        case Sign::Crown:
            c.Polygon({{cx - 26, cy + 16},
                       {cx - 28, cy - 16},
                       {cx - 13, cy},
                       {cx, cy - 22},
                       {cx + 13, cy},
                       {cx + 28, cy - 16},
                       {cx + 26, cy + 16}},
                      FillStroke(kGold, kOutline, 3).Join("round"));
            for (double x : {-13.0, 0.0, 13.0}) c.Circle(cx + x, cy + 8, 4, Fill(Colour::Hex("#e2374a")));
            break;
        case Sign::Heart:
            DrawHeart(c, cx, cy, 50, Colour::Hex("#ff4a5e"));
            c.Ellipse(cx - 9, cy - 9, 7, 5, Fill(Colour{1, 1, 1, 0.5}));
            break;
        case Sign::HeartOne:
            DrawHeart(c, cx, cy, 50, Colour::Hex("#7a2632"));
            // The 1 belongs inside the heart, so it is drawn here and the table leaves the digits
            // empty. Starting 13 above the centre with a height of 26 puts it in the middle.
            Digits(c, "1", cx, cy - 13, 26);
            break;
        case Sign::Coins:
            // Drawn from the bottom up, so each coin covers part of the one below. The centres go
            // from cy + 18 to cy - 12, and the last coin gets the lighter gold.
            for (int i = 0; i < 4; ++i)
                c.Ellipse(cx, cy + 18 - i * 10, 22, 8, FillStroke(i == 3 ? kGoldLight : kGold, kOutline, 2.5));
            break;
        case Sign::Flame: {
            PathBuilder f;
            f.MoveTo(cx, cy - 30)
                .CubicTo(cx + 24, cy - 6, cx + 22, cy + 24, cx, cy + 26)
                .CubicTo(cx - 22, cy + 24, cx - 24, cy - 4, cx - 6, cy - 12)
                .CubicTo(cx - 6, cy - 2, cx - 2, cy + 2, cx, cy - 30)
                .Close();
            c.Path(f.Str(), FillStroke(Colour::Hex("#ff7a2a"), kOutline, 3));
            c.Ellipse(cx, cy + 12, 8, 11, Fill(Colour::Hex("#ffd84a")));
            break;
        }
        case Sign::SmallShield: {
            PathBuilder s;
            // The second control point of the curve lies on its end point, so both sides run into
            // a sharp tip at the bottom. The curve after it mirrors this one.
            s.MoveTo(cx - 20, cy - 22)
                .LineTo(cx + 20, cy - 22)
                .LineTo(cx + 20, cy)
                .CubicTo(cx + 20, cy + 16, cx, cy + 26, cx, cy + 26);
            s.CubicTo(cx, cy + 26, cx - 20, cy + 16, cx - 20, cy).Close();
            c.Path(s.Str(), FillStroke(Colour::Hex("#5a7fb8"), kOutline, 3));
            Glyphs::DrawSuit(c, Suit::Club, cx, cy, 22, kCream);
            break;
        }
        case Sign::Scroll:
            c.RoundRect(cx - 22, cy - 24, 44, 48, 5, FillStroke(kCream, kOutline, 3));
            shapes::CheckMark(c, cx, cy, 30, Colour::Hex("#3fae5a"), kOutline, 2);
            break;
        case Sign::Skull:
            DrawSkull(c, cx, cy, 22, Colour::Hex("#f4ead2"));
            // The two gold points come after the skull, so their lower edges lie over the top of
            // the head.
            c.Polygon({{cx - 24, cy - 20}, {cx - 14, cy - 36}, {cx - 4, cy - 22}}, FillStroke(kGold, kOutline, 2));
            c.Polygon({{cx + 24, cy - 20}, {cx + 14, cy - 36}, {cx + 4, cy - 22}}, FillStroke(kGold, kOutline, 2));
            break;
        case Sign::Hourglass:
            // The outline passes through the centre twice, which makes two triangles that meet at
            // the neck.
            c.Polygon(
                {{cx - 18, cy - 26}, {cx + 18, cy - 26}, {cx, cy}, {cx + 18, cy + 26}, {cx - 18, cy + 26}, {cx, cy}},
                FillStroke(Colour::Hex("#f0e0b0"), kOutline, 3).Join("round"));
            c.Polygon({{cx - 10, cy + 22}, {cx + 10, cy + 22}, {cx, cy + 8}}, Fill(Colour::Hex("#d9a21e")));
            // The two bars come last and cover the ends of the glass, which lie at 26 above and
            // below the centre.
            c.Rect(cx - 22, cy - 30, 44, 5, Fill(kWoodDark));
            c.Rect(cx - 22, cy + 25, 44, 5, Fill(kWoodDark));
            break;
        case Sign::OrcHead:
            c.Circle(cx, cy, 24, FillStroke(Colour::Hex("#6f9a4a"), kOutline, 3));
            c.Polygon({{cx - 12, cy + 10}, {cx - 8, cy - 2}, {cx - 4, cy + 10}}, Fill(kCream));
            c.Polygon({{cx + 12, cy + 10}, {cx + 8, cy - 2}, {cx + 4, cy + 10}}, Fill(kCream));
            c.Circle(cx - 9, cy - 8, 4, Fill(Colour::Hex("#ff3a2a")));
            c.Circle(cx + 9, cy - 8, 4, Fill(Colour::Hex("#ff3a2a")));
            break;
        case Sign::Bones:
            // The crossed bones go first, so that the skull covers the place where they meet.
            c.Line(cx - 24, cy - 24, cx + 24, cy + 24, Stroke(Colour::Hex("#f4ead2"), 8).Cap("round"));
            c.Line(cx + 24, cy - 24, cx - 24, cy + 24, Stroke(Colour::Hex("#f4ead2"), 8).Cap("round"));
            DrawSkull(c, cx, cy, 16, Colour::Hex("#f4ead2"));
            break;
        case Sign::Slime:
            c.Path(PathBuilder()
                       .MoveTo(cx - 28, cy + 20)
                       .CubicTo(cx - 28, cy - 10, cx - 10, cy - 26, cx, cy - 26)
                       .CubicTo(cx + 10, cy - 26, cx + 28, cy - 10, cx + 28, cy + 20)
                       .Close()
                       .Str(),
                   FillStroke(Colour::Hex("#4ac0d9"), kOutline, 3));
            c.Circle(cx - 9, cy - 2, 4, Fill(kOutline));
            c.Circle(cx + 9, cy - 2, 4, Fill(kOutline));
            break;
        case Sign::Goblin:
            // The ears are drawn before the head, whose circle of radius 21 then hides most of
            // their inner ends.
            c.Polygon({{cx - 20, cy - 6}, {cx - 38, cy - 18}, {cx - 22, cy + 8}},
                      FillStroke(Colour::Hex("#8fbf3a"), kOutline, 2));
            c.Polygon({{cx + 20, cy - 6}, {cx + 38, cy - 18}, {cx + 22, cy + 8}},
                      FillStroke(Colour::Hex("#8fbf3a"), kOutline, 2));
            c.Circle(cx, cy, 21, FillStroke(Colour::Hex("#8fbf3a"), kOutline, 3));
            c.Circle(cx - 8, cy - 4, 4, Fill(Colour::Hex("#ffe04a")));
            c.Circle(cx + 8, cy - 4, 4, Fill(Colour::Hex("#ffe04a")));
            break;
        case Sign::Card:
            // With a number below, cy is 40 and the card reaches from 14 to 64, just to the top of
            // the digits.
            c.RoundRect(cx - 18, cy - 26, 36, 50, 5, FillStroke(kCream, kOutline, 3));
            Glyphs::DrawSuit(c, Suit::Spade, cx, cy, 22, SuitInk(Suit::Spade));
            break;
        case Sign::Cracked: {
            c.Circle(cx, cy, 24, FillStroke(Colour::Hex("#6a6a7a"), kOutline, 3));
            // Runs from the top of the circle to its bottom, 24 units each way, so the crack
            // splits the whole disc.
            c.Polyline({{cx - 4, cy - 24}, {cx + 4, cy - 8}, {cx - 6, cy + 4}, {cx + 4, cy + 24}},
                       Stroke(kOutline, 4).Join("round"));
            break;
        }
        case Sign::Flag:
            c.Line(cx - 16, cy - 28, cx - 16, cy + 28, Stroke(kWoodDark, 5).Cap("round"));
            c.Polygon({{cx - 14, cy - 26}, {cx + 24, cy - 16}, {cx - 14, cy - 4}},
                      FillStroke(Colour::Hex("#5ad06a"), kOutline, 2.5));
            break;
    }
    // Shared by all signs; for a badge without a number the call returns without drawing.
    Digits(c, b.digits, cx, kIcon - 32, 20);
}

// Builds a badge in two layers, the disc in the tier's colour and the sign on top. The frame is
// used as an index without a check, so it has to stay within the table; the count registered below
// is the table's own size.
Canvas DrawAchievementIcon(int frame) {
    Canvas c(kIcon, kIcon);
    const Badge& b = kBadges[static_cast<size_t>(frame)];
    const Colour tier = TierColour(b.tier);
    shapes::GlossyDisc(c, kIcon / 2.0, kIcon / 2.0, 44, tier.Shade(-0.35), tier, 5);
    DrawSign(c, b);
    return c;
}

// A medal on a ribbon with the trial level; the higher the level, the hotter its colour.
Canvas DrawTrialMedal(int frame) {
    Canvas c(kIcon, kIcon);
    // Counts down: frame 0 is level 10 and frame 9 is level 1.
    const int level = 10 - frame;
    // The two ribbon strips mirror each other about x = 48. They end at 40, below the disc's upper
    // edge at 28, so the disc drawn next hides their ends.
    c.Polygon({{30, 4}, {44, 4}, {52, 40}, {38, 40}}, FillStroke(Colour::Hex("#3f6fd1"), kOutline, 2));
    c.Polygon({{66, 4}, {52, 4}, {44, 40}, {58, 40}}, FillStroke(Colour::Hex("#d13f4a"), kOutline, 2));
    // Runs from 0 at level 1 to 1 at level 10, with level 4 at a third. The 9.0 keeps the division
    // from being cut to a whole number.
    const double t = (level - 1) / 9.0;
    const Colour metal = Colour::Hex("#b8733a").Mix(Colour::Hex("#ff5a2a"), t);
    shapes::GlossyDisc(c, 48, 60, 32, metal, metal.Shade(-0.4), 4);
    c.Polygon(shapes::StarPoints(48, 60, 26, 8, 0.8), Stroke(Colour{1, 1, 1, 0.35}, 2));
    // From 48 down to 72, so the number is centred on the disc's middle at 60.
    Digits(c, std::to_string(level), 48, 48, 24);
    return c;
}

// 0 a heap of shards, 1 the gold card back, 2 the gold archer's bow, 3 the gold knight's shield.
Canvas DrawRewardIcon(int frame) {
    Canvas c(kIcon, kIcon);
    switch (frame) {
        case 0:
            // Each row is x, y and scale. The full-size shard comes last and stands in front of
            // the two smaller ones.
            for (const auto& [x, y, s] :
                 std::vector<std::array<double, 3>>{{30, 56, 0.8}, {64, 58, 0.8}, {48, 44, 1.0}}) {
                std::vector<Point> pts;
                // The shard's outline is given around its own centre, then scaled and moved. The
                // first one, at y 56 with scale 0.8, has its tip at 56 - 30 * 0.8 = 32.
                for (const Point& p : std::vector<Point>{{0, -30}, {20, -10}, {12, 26}, {-12, 26}, {-20, -10}})
                    pts.push_back({x + p.x * s, y + p.y * s});
                c.Polygon(pts, FillStroke(Colour::Hex("#49b6ff"), kOutline, 3).Join("round"));
                // A see-through white strip from tip to base, scaled like the shard, serves as its
                // lit facet.
                c.Polygon({{x, y - 30 * s}, {x + 5 * s, y - 8 * s}, {x, y + 26 * s}, {x - 5 * s, y - 8 * s}},
                          Fill(Colour{1, 1, 1, 0.35}));
            }
            break;
        case 1:
            // The gradient runs from 10 to 86, the card's top and bottom edge, so it has to change
            // with the card's place or height.
            c.RoundRect(24, 10, 48, 76, 7,
                        FillStroke(c.Linear(0, 10, 0, 86, {{0, kGoldLight}, {1, kGoldDark}}), kOutline, 3));
            c.RoundRect(31, 17, 34, 62, 4, Stroke(kGoldDark, 2));
            Glyphs::DrawSuit(c, Suit::Diamond, 48, 48, 22, kGoldLight, kGoldDark, 2);
            break;
        case 2: {
            PathBuilder bow;
            bow.MoveTo(34, 12).CubicTo(70, 28, 70, 68, 34, 84);
            // The same curve is stroked twice, broad and then narrow in a lighter gold, which
            // leaves a bright line along the middle of the bow.
            c.Path(bow.Str(), Stroke(kGold, 8).Cap("round"));
            c.Path(bow.Str(), Stroke(kGoldLight, 3).Cap("round"));
            c.Line(34, 12, 34, 84, Stroke(kCream, 2));
            c.Line(22, 48, 78, 48, Stroke(kGoldDark, 4).Cap("round"));
            // The head covers the end of the shaft at 78, so the arrow closes in a point at 84.
            c.Polygon({{84, 48}, {72, 41}, {72, 55}}, FillStroke(kGold, kOutline, 2));
            break;
        }
        // Frame 3 lands here, and so would any higher number. Raising the registered count without
        // a new case would repeat the shield.
        default: {
            PathBuilder s;
            s.MoveTo(22, 16)
                .LineTo(74, 16)
                .LineTo(74, 44)
                .CubicTo(74, 66, 48, 82, 48, 82)
                .CubicTo(48, 82, 22, 66, 22, 44)
                .Close();
            c.Path(s.Str(), FillStroke(c.Linear(0, 16, 0, 82, {{0, kGoldLight}, {1, kGoldDark}}), kOutline, 3));
            c.Line(48, 22, 48, 74, Stroke(kGoldDark, 5));
            c.Line(28, 40, 68, 40, Stroke(kGoldDark, 5));
            break;
        }
    }
    return c;
}

Canvas DrawCell() {
    Canvas c(320, 92);
    // Set in by 2, because the outline of width 3 reaches 1.5 outside the shape and would
    // otherwise be cut at the canvas edge.
    c.RoundRect(2, 2, 316, 88, 14,
                FillStroke(c.Linear(0, 2, 0, 90, {{0, Colour::Hex("#323c6a")}, {1, Colour::Hex("#1e2548")}}),
                           Colour::Hex("#0e1226"), 3));
    // A faint inner rim, 4 units inside the plate on each side. Its corner radius is smaller too,
    // so it follows the outer corner.
    c.RoundRect(6, 6, 308, 80, 11, Stroke(Colour{1, 1, 1, 0.12}, 2));
    return c;
}

Canvas DrawRewardBox() {
    Canvas c(180, 110);
    shapes::GlossyPlate(c, 2, 2, 176, 106, 16, Colour::Hex("#5a3f8a"), Colour::Hex("#231634"), 4);
    // Translucent, so the plate's own shading still shows through the golden rim.
    c.RoundRect(10, 10, 160, 90, 10, Stroke(Colour{1, 0.85, 0.4, 0.45}, 2));
    return c;
}

Canvas DrawPaidMark() {
    Canvas c(48, 48);
    // A radius of 21 leaves 3 units to each side of the 48 canvas for the outline.
    shapes::GlossyDisc(c, 24, 24, 21, Colour::Hex("#3fae5a"), Colour::Hex("#17402a"), 3);
    shapes::CheckMark(c, 24, 25, 26, kCream, kOutline, 2);
    return c;
}

}  // namespace

// Passes the drawing functions to the registry under the path of each picture. An entry with a
// count has a function that takes the frame number; one without a count is a single picture whose
// function takes nothing.
void AddAchievementArt(Registry& r) {
    // The count comes from the table, so a new badge row extends the sequence without a change
    // here.
    r.Add("title/achieve/icon", static_cast<int>(kBadges.size()), DrawAchievementIcon);
    // Has to match the countdown from 10 in the drawing; an eleventh frame would show level 0.
    r.Add("title/achieve/trial", 10, DrawTrialMedal);
    r.Add("title/achieve/reward", 4, DrawRewardIcon);
    r.Add("title/achieve/cell", DrawCell);
    r.Add("title/achieve/box", DrawRewardBox);
    r.Add("title/achieve/check", DrawPaidMark);
}

}  // namespace assetgen
