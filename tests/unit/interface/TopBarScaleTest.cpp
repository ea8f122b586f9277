/*
 * Checks how PlaceTopBar scales the groups of the top bar and where it puts their left edges. It
 * is a static function given only a percentage, the runs and the bar width, so no scene is needed.
 * One test checks the scale, order and limits for several layouts, the other the centring of
 * shrunken runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interface/InterfaceSettingsBoard.h"

namespace {

using Board = game::InterfaceSettingsBoard;

constexpr float kWidth = 1920.0f;

// The main game's runs at full size: life, gold, mana, the wave counter, the controls on the right.
const std::vector<Board::Span> kGameBar = {{59, 225}, {299, 530}, {589, 755}, {899, 1150}, {1496, 1884}};

TEST(TopBarScale, RunsGrowInOrderWithoutOverlapAndStayOnTheBar) {
    struct Case {
        std::string what;
        std::vector<Board::Span> runs;
        int percent;
        float scale;  // the scale the runs get
    };
    // In the last case the widths add up to 600 + 640 + 580 = 1820, so the scale stops at 1920 /
    // 1820, about 1.055. The game's own runs total 1202 and still fit at 1.5, taking 1803.
    const std::vector<Case> cases = {
        {"full size keeps every run where it is", kGameBar, 100, 1.0f},
        {"smaller", kGameBar, 75, 0.75f},
        {"larger", kGameBar, 125, 1.25f},
        {"largest", kGameBar, 150, 1.5f},
        {"one run", {{800, 1100}}, 150, 1.5f},
        // Runs that together cover most of the bar: the scale gives way so they still fit.
        {"too wide to grow fully", {{0, 600}, {660, 1300}, {1320, 1900}}, 150, kWidth / 1820.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Board::BarPlacement p = Board::PlaceTopBar(c.percent, c.runs, kWidth);
        EXPECT_NEAR(p.scale, c.scale, 1e-4f);
        ASSERT_EQ(p.lefts.size(), c.runs.size());
        // Starting from 0 makes the first run's check cover the left end of the bar.
        float previousRight = 0.0f;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            const float right = p.lefts[i] + (c.runs[i].right - c.runs[i].left) * p.scale;
            EXPECT_GE(p.lefts[i], previousRight - 1e-3f) << "run " << i << " overlaps the one before";
            EXPECT_LE(right, kWidth + 1e-3f) << "run " << i << " leaves the bar";
            previousRight = right;
        }
        if (c.percent == 100) {
            for (size_t i = 0; i < c.runs.size(); ++i) EXPECT_FLOAT_EQ(p.lefts[i], c.runs[i].left);
        }
    }
}

TEST(TopBarScale, SmallerRunsShrinkAboutTheirOwnCentres) {
    const Board::BarPlacement p = Board::PlaceTopBar(75, kGameBar, kWidth);
    for (size_t i = 0; i < kGameBar.size(); ++i) {
        // The first run, 59 to 225, shrinks from 166 to 124.5 and keeps its centre at 142, so its
        // left edge moves to 79.75.
        const float width = (kGameBar[i].right - kGameBar[i].left) * p.scale;
        EXPECT_FLOAT_EQ(p.lefts[i] + width * 0.5f, (kGameBar[i].left + kGameBar[i].right) * 0.5f);
    }
}

}  // namespace
