/*
 * Checks two text helpers: FillMark replaces each occurrence of one given mark, and FillNumbered
 * puts listed values into the places carrying their index.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/TextFill.h"

namespace {

TEST(TextFill, MarksAreFilledWhereverTheyStandAndNowhereElse) {
    struct Case {
        const char* text;
        const char* mark;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {
        {"Wave {0}", "{0}", "7", "Wave 7"},
        {"{0} and {0}", "{0}", "ab", "ab and ab"},
        {"no place here", "{0}", "7", "no place here"},
        {"{s}", "{s}", "{s}{s}", "{s}{s}"},  // a value holding the mark is not filled again
        {"{0}", "", "x", "{0}"},
        {"{name} Lv{level}", "{name}", "", " Lv{level}"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FillMark(c.text, c.mark, c.value), c.filled) << c.text;
}

// A place without a value keeps its mark, so one value turns "{0} {1} {2}" into "x {1} {2}", and
// surplus values are ignored.
TEST(TextFill, NumberedPlacesTakeTheValuesInOrder) {
    EXPECT_EQ(game::FillNumbered("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(game::FillNumbered("{0} {1} {2}", {"x"}), "x {1} {2}");
    EXPECT_EQ(game::FillNumbered("plain", {"x", "y"}), "plain");
}

}  // namespace
