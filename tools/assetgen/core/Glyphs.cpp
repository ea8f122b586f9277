/*
 * Lays out text and card suits as path strings and paints them on a Canvas. Text comes from a
 * fixed table of outlines in a 100-unit box; measuring and path building apply the same character
 * substitution and the same widths, which keeps aligned text in line with its measured size.
 * Drawing measures, shifts the start, builds one path for the whole line and strokes it up to
 * three times. Suits are built with PathBuilder instead, as closed silhouettes to be filled.
 */
#include "core/Glyphs.h"

#include <cctype>
#include <map>
#include <sstream>

#include "core/PathBuilder.h"

namespace assetgen {

namespace {

// Glyph outlines in a box 100 units high; the centre-line stays 8 units inside the box so a
// stroke of weight 16 fills it exactly. `width` is the advance.
struct GlyphShape {
    // Holds absolute M, L, C and Z commands only, with a comma inside each coordinate pair and a
    // space between pairs, because Place splits the string on exactly these. An empty string draws
    // nothing but still takes up its width.
    const char* d;
    double width;
};

const std::map<char, GlyphShape>& Shapes() {
    static const std::map<char, GlyphShape> shapes = {
        {'0', {"M32,8 C46,8 55,24 55,50 C55,76 46,92 32,92 C18,92 9,76 9,50 C9,24 18,8 32,8 Z", 64}},
        {'1', {"M13,25 L31,8 L31,92 M14,92 L48,92", 58}},
        // The narrow one of "10", without a foot.
        {'|', {"M9,23 L25,8 L25,92", 36}},
        {'2', {"M10,27 C11,15 20,8 32,8 C45,8 54,16 54,29 C54,41 47,49 36,59 L10,92 L55,92", 64}},
        {'3',
         {"M11,17 C16,11 23,8 31,8 C44,8 52,15 52,27 C52,39 43,47 29,47 M29,47 C45,47 55,55 55,69 "
          "C55,84 45,92 31,92 C22,92 14,88 9,82",
          64}},
        {'4', {"M43,92 L43,8 L8,66 L58,66", 64}},
        {'5', {"M52,8 L16,8 L12,46 C18,42 25,40 32,40 C46,40 55,50 55,65 C55,81 45,92 31,92 C22,92 14,88 9,82", 64}},
        {'6',
         {"M50,14 C45,10 39,8 33,8 C18,8 10,24 10,52 C10,78 18,92 33,92 C47,92 55,82 55,67 "
          "C55,52 46,43 33,43 C21,43 12,51 10,60",
          64}},
        {'7', {"M9,8 L55,8 C43,30 33,56 28,92", 62}},
        {'8',
         {"M32,47 C20,47 12,40 12,28 C12,16 20,8 32,8 C44,8 52,16 52,28 C52,40 44,47 32,47 "
          "C18,47 9,56 9,70 C9,84 19,92 32,92 C45,92 55,84 55,70 C55,56 46,47 32,47 Z",
          64}},
        {'9',
         {"M15,86 C20,90 26,92 32,92 C47,92 55,76 55,48 C55,22 47,8 32,8 C18,8 10,18 10,33 "
          "C10,48 19,57 32,57 C44,57 53,49 55,40",
          64}},
        {'A', {"M6,92 L32,8 L58,92 M15,64 L49,64", 64}},
        {'J', {"M22,8 L52,8 M44,8 L44,66 C44,84 36,92 25,92 C15,92 9,86 7,78", 60}},
        {'Q', {"M33,8 C48,8 57,24 57,48 C57,72 48,88 33,88 C18,88 9,72 9,48 C9,24 18,8 33,8 Z M37,68 L57,94", 66}},
        {'K', {"M10,8 L10,92 M52,8 L11,58 M26,40 L55,92", 62}},
        {'D', {"M10,8 L10,92 L28,92 C46,92 56,76 56,50 C56,24 46,8 28,8 Z", 64}},
        {'E', {"M52,8 L10,8 L10,92 L52,92 M10,50 L44,50", 60}},
        {'C', {"M54,20 C49,12 42,8 33,8 C18,8 9,24 9,50 C9,76 18,92 33,92 C42,92 49,88 54,80", 62}},
        {'B',
         {"M10,50 L10,8 L31,8 C44,8 51,15 51,28 C51,41 43,50 31,50 L10,50 L10,92 L33,92 "
          "C47,92 55,83 55,71 C55,58 46,50 33,50",
          64}},
        {'O', {"M34,8 C49,8 58,24 58,50 C58,76 49,92 34,92 C19,92 10,76 10,50 C10,24 19,8 34,8 Z", 68}},
        {'U', {"M10,8 L10,64 C10,82 19,92 32,92 C45,92 54,82 54,64 L54,8", 64}},
        {'N', {"M10,92 L10,8 L54,92 L54,8", 64}},
        {'/', {"M48,6 L14,94", 62}},
        {'+', {"M32,28 L32,76 M10,52 L54,52", 64}},
        {'-', {"M12,52 L44,52", 56}},
        {'x', {"M14,34 L50,74 M50,34 L14,74", 64}},
        {'>', {"M14,18 L46,50 L14,82", 60}},
        {' ', {"", 36}},
    };
    return shapes;
}

// "10" is drawn with the narrow one so it fits where single ranks do.
std::string Normalise(const std::string& text) {
    std::string out;
    // A 1 is replaced wherever a 0 follows, also inside longer numbers: "10" becomes "|0" and
    // "210" becomes "2|0", while "12" is unchanged.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '1' && i + 1 < text.size() && text[i + 1] == '0')
            out += '|';
        else
            out += text[i];
    }
    return out;
}

// Moves every coordinate pair of a path in the 100-unit box to its place.
std::string Place(const char* d, double scale, double dx, double dy) {
    std::string out;
    std::string s(d);
    size_t i = 0;
    while (i < s.size()) {
        char ch = s[i];
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            out += ch;
            ++i;
            continue;
        }
        if (ch == ' ') {
            out += ' ';
            ++i;
            continue;
        }
        // Anything else starts a number pair, which runs to the next space, command letter or the
        // end of the string. With scale 0.5, dx 10 and dy 20, the pair 32,8 is moved to 26,24.
        size_t comma = s.find(',', i);
        size_t end = s.find_first_of(" MLCZ", comma);
        if (end == std::string::npos) end = s.size();
        double x = std::stod(s.substr(i, comma - i));
        double y = std::stod(s.substr(comma + 1, end - comma - 1));
        out += Num(x * scale + dx) + "," + Num(y * scale + dy);
        i = end;
    }
    return out;
}

}  // namespace

// Adds the advances in box units and scales once at the end: "10" is 36 + 64 = 100 units, so 50
// pixels at height 50. Characters without a shape add nothing, just as TextPath skips them.
double Glyphs::TextWidth(const std::string& text, double height) {
    double w = 0;
    for (char ch : Normalise(text)) {
        auto it = Shapes().find(ch);
        if (it != Shapes().end()) w += it->second.width;
    }
    return w * height / 100.0;
}

std::string Glyphs::TextPath(const std::string& text, double x, double top, double height) {
    double scale = height / 100.0;
    std::string d;
    double pen = x;
    for (char ch : Normalise(text)) {
        auto it = Shapes().find(ch);
        if (it == Shapes().end()) continue;
        if (*it->second.d) {
            if (!d.empty()) d += ' ';
            d += Place(it->second.d, scale, pen, top);
        }
        pen += it->second.width * scale;
    }
    return d;
}

void Glyphs::Draw(Canvas& c, const std::string& text, double x, double top, double height, const TextStyle& style,
                  Align align) {
    // On entry x is the left edge, middle or right edge of the text, depending on align. TextPath
    // lays out from the left, so x is turned into a left edge first.
    double w = TextWidth(text, height);
    if (align == Align::Centre) x -= w / 2;
    if (align == Align::Right) x -= w;
    std::string d = TextPath(text, x, top, height);
    if (d.empty()) return;
    double ink = style.weight * height;
    // The shadow is the outlined silhouette moved down, drawn first so that outline and ink land
    // on top of it. Without the Pop, its shift and opacity would carry over to the strokes below.
    if (style.shadow > 0) {
        c.Push(Translate(0, style.shadow), style.shadowOpacity);
        c.Path(d, Stroke(style.outline, ink + 2 * style.outlineWidth));
        c.Pop();
    }
    // A stroke spreads equally to both sides of its centre-line, hence twice the outline width: at
    // height 50 and weight 0.16 the ink is 8 wide, and an outline of 3 makes this stroke 14.
    if (style.outlineWidth > 0) c.Path(d, Stroke(style.outline, ink + 2 * style.outlineWidth));
    c.Path(d, Stroke(style.ink, ink));
}

std::string Glyphs::SuitPath(Suit suit, double cx, double cy, double size) {
    // The suits are given in a 100-unit box whose middle lands on (cx, cy): for size 50 and cx
    // 200, k is 0.5 and the x offset 175, so 50 maps to 175 + 25 = 200.
    double k = size / 100.0;
    PathBuilder p(k, k, cx - 50 * k, cy - 50 * k);
    switch (suit) {
        case Suit::Heart:
            p.MoveTo(50, 90)
                .CubicTo(38, 79, 7, 60, 7, 34)
                .CubicTo(7, 18, 18, 9, 30, 9)
                .CubicTo(39, 9, 46, 14, 50, 23)
                .CubicTo(54, 14, 61, 9, 70, 9)
                .CubicTo(82, 9, 93, 18, 93, 34)
                .CubicTo(93, 60, 62, 79, 50, 90)
                .Close();
            break;
        case Suit::Diamond:
            p.MoveTo(50, 4)
                .CubicTo(58, 20, 69, 36, 84, 50)
                .CubicTo(69, 64, 58, 80, 50, 96)
                .CubicTo(42, 80, 31, 64, 16, 50)
                .CubicTo(31, 36, 42, 20, 50, 4)
                .Close();
            break;
        case Suit::Spade:
            p.MoveTo(50, 5)
                .CubicTo(56, 17, 70, 28, 82, 40)
                .CubicTo(90, 48, 94, 55, 94, 63)
                .CubicTo(94, 76, 84, 84, 72, 84)
                .CubicTo(63, 84, 57, 80, 53, 74)
                .CubicTo(54, 83, 57, 89, 65, 95)
                .LineTo(35, 95)
                .CubicTo(43, 89, 46, 83, 47, 74)
                .CubicTo(43, 80, 37, 84, 28, 84)
                .CubicTo(16, 84, 6, 76, 6, 63)
                .CubicTo(6, 55, 10, 48, 18, 40)
                .CubicTo(30, 28, 44, 17, 50, 5)
                .Close();
            break;
        case Suit::Club:
            // Each lobe and the stem is a closed outline of its own within one path string. The
            // centres of the lower two lobes are 44 apart with radii of 20, so they do not touch;
            // the small circle bridges them.
            p.CircleShape(50, 27, 20).CircleShape(28, 58, 20).CircleShape(72, 58, 20).CircleShape(50, 52, 13);
            p.MoveTo(46, 56).CubicTo(46, 76, 43, 86, 34, 95).LineTo(66, 95).CubicTo(57, 86, 54, 76, 54, 56).Close();
            break;
    }
    return p.Str();
}

void Glyphs::DrawSuit(Canvas& c, Suit suit, double cx, double cy, double size, const Paint& fill, const Paint& rim,
                      double rimWidth) {
    std::string d = SuitPath(suit, cx, cy, size);
    // The rim is a wide stroke under the fill, so overlapping parts of the club show no seams.
    if (!rim.IsNone() && rimWidth > 0) c.Path(d, FillStroke(rim, rim, rimWidth * 2));
    // Half of the doubled rim stroke lies inside the shape and is covered here, so the fill must
    // come last. A rimWidth of 3 is stroked 6 wide and shows 3 outside the edge.
    c.Path(d, Fill(fill));
}

}  // namespace assetgen
