#include <gtest/gtest.h>

#include "core/Canvas.h"
#include "core/Glyphs.h"
#include "core/Rasteriser.h"

namespace assetgen {
namespace {

const uint8_t* At(const Image& img, int x, int y) {
    return img.Pixel(x, y);
}

// The rasteriser only honours gradients it has already read; the canvas must put them first
// even when a shape is added before its gradient is made.
TEST(Canvas, GradientsResolveAndShapesLandWhereDrawn) {
    Canvas c(40, 20);
    c.Rect(0, 0, 20, 20, Fill(Colour{1, 0, 0, 1}));
    c.Rect(20, 0, 20, 20, Fill(c.Linear(20, 0, 40, 0, {{0, Colour{0, 0, 1, 1}}, {1, Colour{0, 0, 1, 1}}})));
    Image img = Rasteriser::Render(c);
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 20);
    EXPECT_GT(At(img, 5, 10)[0], 240);
    EXPECT_EQ(At(img, 5, 10)[2], 0);
    EXPECT_GT(At(img, 30, 10)[2], 240) << "gradient fill missing";
    EXPECT_GT(At(img, 30, 10)[3], 240);
}

TEST(Canvas, SupersampledRenderKeepsSizeAndCoverage) {
    Canvas c(30, 30);
    c.Supersample(3);
    c.Circle(15, 15, 9.5, Fill(Colour{1, 1, 1, 1}));
    Image img = Rasteriser::Render(c);
    ASSERT_EQ(img.width, 30);
    EXPECT_EQ(At(img, 15, 15)[3], 255);
    EXPECT_EQ(At(img, 1, 1)[3], 0);
    int edge = At(img, 24, 15)[3];  // the rim crosses the middle of this pixel
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215) << "edge pixel should be partly covered";
}

TEST(Canvas, UnbalancedGroupsAreRefused) {
    Canvas c(4, 4);
    EXPECT_THROW(c.Pop(), std::logic_error);
    c.Push(Translate(1, 1));
    EXPECT_THROW(c.Svg(), std::logic_error);
}

// Every character the art uses must have a glyph; a missing one silently vanishes otherwise.
TEST(Glyphs, EveryRankAndDigitHasInk) {
    for (std::string text : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q",
                             "K", "A", "/", "+", "-", "D", "E", "C", "B", "O", "U",  "N", ">"}) {
        Canvas c(60, 60);
        TextStyle st;
        Glyphs::Draw(c, text, 30, 10, 40, st, Align::Centre);
        Image img = Rasteriser::Render(c);
        int inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) inked += img.Pixel(x, y)[3] > 128;
        EXPECT_GT(inked, 40) << "no ink for \"" << text << "\"";
        EXPECT_GT(Glyphs::TextWidth(text, 40), 0) << text;
    }
}

}  // namespace
}  // namespace assetgen
