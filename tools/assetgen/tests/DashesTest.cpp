/*
 * Checks how dash patterns are parsed, how lines are cut into dashes, and how shapes and SVG paths
 * become the point lists that get cut. Most checks compare lengths along those points, with tight
 * tolerances for straight lines and looser ones for curves. The last test draws the whole
 * catalogue and looks in the SVG text for dashes left to the rasteriser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "Catalogue.h"
#include "core/Dashes.h"
#include "core/Rasteriser.h"

namespace assetgen {
namespace {

// Sums the straight pieces between neighbouring points; an empty or single-point line gives 0.
double Length(const std::vector<Point>& line) {
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return total;
}

TEST(Dashes, APatternIsReadAsSvgReadsIt) {
    struct Case {
        const char* text;
        std::vector<double> pattern;
    };
    // An odd count is repeated to make dash and gap pairs, so "5" becomes 5,5. Text that is empty,
    // sums to zero, or holds a negative or non-number gives an empty pattern.
    const Case cases[] = {
        {"14 10", {14, 10}},
        {"6,6", {6, 6}},
        {" 2 , 4 ", {2, 4}},
        {"5", {5, 5}},
        {"1 2 3", {1, 2, 3, 1, 2, 3}},
        {"", {}},
        {"0 0", {}},
        {"4 -2", {}},
        {"4 x", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DashPattern(c.text), c.pattern) << '"' << c.text << '"';
}

TEST(Dashes, ALineIsCutIntoItsDashesAcrossCornersAndTheLastOneStopsAtItsEnd) {
    struct Case {
        const char* name;
        std::vector<Point> line;
        std::vector<double> pattern;
        std::vector<double> lengths;  // of each dash
    };
    // Distance carries on across points. Round the corner the line is 16 long: the first dash
    // takes 6 along and 4 down, the gap ends at 12, and the last 4 form the second dash. A line of
    // 27 ends inside the gap from 25 to 30, so no third dash appears.
    const Case cases[] = {
        {"straight", {{0, 0}, {100, 0}}, {10, 5}, {10, 10, 10, 10, 10, 10, 10}},
        {"the last dash cut short", {{0, 0}, {32, 0}}, {10, 5}, {10, 10, 2}},
        {"ends in a gap", {{0, 0}, {27, 0}}, {10, 5}, {10, 10}},
        {"round a corner", {{0, 0}, {6, 0}, {6, 10}}, {10, 2}, {10, 4}},
        {"pieces shorter than a dash", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {3, 1}, {3, 1}},
        {"a closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {10, 10}, {10, 10}},
        {"a single point", {{3, 3}}, {2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polylines dashes = SplitIntoDashes(c.line, c.pattern);
        // Must stop on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(dashes.size(), c.lengths.size());
        for (std::size_t i = 0; i < dashes.size(); ++i) EXPECT_NEAR(Length(dashes[i]), c.lengths[i], 1e-9) << i;
    }
    // The corner itself is part of the dash that runs round it.
    Polylines corner = SplitIntoDashes({{0, 0}, {6, 0}, {6, 10}}, {10, 2});
    ASSERT_EQ(corner[0].size(), 3u);
    EXPECT_DOUBLE_EQ(corner[0][1].x, 6);
    EXPECT_DOUBLE_EQ(corner[0][2].y, 4);
}

TEST(Dashes, OutlinesStartWhereTheRasteriserStartsThemAndCloseOnThemselves) {
    std::vector<Point> circle = EllipseOutline(50, 40, 20, 20);
    EXPECT_DOUBLE_EQ(circle.front().x, 70);
    EXPECT_DOUBLE_EQ(circle.front().y, 40);
    EXPECT_GT(circle[1].y, 40);  // on round the way angles grow, y down
    // Curves are made of short chords, slightly shorter than the true arc, hence the wider
    // tolerance.
    EXPECT_NEAR(Length(circle), 2 * M_PI * 20, 0.05);
    std::vector<Point> rect = RectOutline(0, 0, 40, 20, 5);
    EXPECT_DOUBLE_EQ(rect.front().x, 5);
    EXPECT_DOUBLE_EQ(rect.front().y, 0);
    // Rounding by 5 takes 10 off each side, leaving 30 and 10, and the four quarter arcs add up to
    // one full circle.
    EXPECT_NEAR(Length(rect), 2 * 30 + 2 * 10 + 2 * M_PI * 5, 0.05);
    EXPECT_NEAR(Length(RectOutline(0, 0, 40, 20, 0)), 120, 1e-9);

    // Mixes absolute and relative commands. The first subpath is a square of side 10 whose last
    // side comes from Z; the second reaches 40,0, goes down to 40,5 and back to 37,5.
    Polylines path = PathOutline("M 0,0 L 10,0 l 0,10 H 0 Z M 20,0 Q 25,10 30,0 C 32,0 38,0 40,0 v 5 h -3");
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(Length(path[0]), 40, 1e-9);
    EXPECT_DOUBLE_EQ(path[1].back().x, 37);
    EXPECT_DOUBLE_EQ(path[1].back().y, 5);
    EXPECT_THROW(PathOutline("M 0,0 A 5 5 0 0 1 10,0"), std::invalid_argument);
    EXPECT_THROW(PathOutline("M 0"), std::invalid_argument);
}

// The rasteriser's own dashing strokes a shape's last dash from points it never prepared, so
// its pixels changed from run to run: no picture may hand it a dashed stroke.
TEST(Dashes, NoPictureLeavesADashedStrokeToTheRasteriser) {
    // Found from this source file's path, so the source tree must still be where it was compiled.
    const auto content = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";
    Registry r;
    AddEverything(r, BoardInfo::Load((content / "board.json").string()));
    int dashed = 0;
    for (const SequenceEntry& s : r.Sequences())
        for (int f = 0; f < s.frames; ++f) {
            const std::string svg = s.draw(f).Svg();
            EXPECT_EQ(svg.find("stroke-dasharray"), std::string::npos) << s.path << " frame " << f;
        }
    // The catalogue might hold no dashes at all, so this circle makes sure a dashed stroke is
    // really requested and split.
    Canvas c(40, 40);
    c.Circle(20, 20, 15, FillStroke(Colour{0, 0, 1, 1}, Colour{1, 1, 1, 1}, 3).Dash("6 4"));
    const std::string svg = c.Svg();
    EXPECT_EQ(svg.find("stroke-dasharray"), std::string::npos);
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++dashed;
    EXPECT_EQ(dashed, 10);  // 94.2 long: nine dashes and a short last one
    Image img = Rasteriser::Render(c);
    EXPECT_EQ(img.Pixel(20, 20)[2], 255);  // the fill is still there under the dashes
}

}  // namespace
}  // namespace assetgen
