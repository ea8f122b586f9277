/*
 * Checks which entries the registry refuses and that accepted ones keep their order and can be
 * found by path. The drawing functions return tiny blank canvases, since only the bookkeeping
 * matters.
 */
#include <gtest/gtest.h>

#include "core/Registry.h"

namespace assetgen {
namespace {

Canvas Dot(int) {
    return Canvas(4, 4);
}

TEST(Registry, RejectsBadPathsAndDuplicates) {
    struct Case {
        const char* path;
        int frames;
    };
    const Case bad[] = {{"", 1}, {"/unit/Select", 1}, {"unit/Select/", 1}, {"unit/Select", 0}};
    for (const Case& c : bad) {
        // A fresh registry per case, so no refusal can come from an earlier entry.
        Registry r;
        EXPECT_THROW(r.Add(c.path, c.frames, Dot), std::invalid_argument) << '"' << c.path << '"';
    }
    Registry r;
    r.Add("unit/Select", 9, Dot);
    EXPECT_THROW(r.Add("unit/Select", 1, Dot), std::invalid_argument);
    EXPECT_THROW(r.AddSound("Click", nullptr), std::invalid_argument);
    // Succeeds only if the refused call above did not claim the name.
    r.AddSound("Click", [] { return Sound(0.1); });
    EXPECT_THROW(r.AddMusic("Click", [] { return Sound(0.1); }), std::invalid_argument);
    EXPECT_THROW(r.AddSound("sounds/Click", [] { return Sound(0.1); }), std::invalid_argument);
}

TEST(Registry, KeepsOrderAndFindsByPath) {
    Registry r;
    r.Add("b", 2, Dot);
    r.Add("a", [] { return Canvas(2, 2); });
    ASSERT_EQ(r.Sequences().size(), 2u);
    EXPECT_EQ(r.Sequences()[0].path, "b");
    EXPECT_EQ(r.Sequences()[1].frames, 1);
    ASSERT_NE(r.Find("a"), nullptr);
    // Width 2 rather than Dot's 4 proves the wrapped no-argument function is called.
    EXPECT_EQ(r.Find("a")->draw(0).Width(), 2);
    EXPECT_EQ(r.Find("c"), nullptr);
}

}  // namespace
}  // namespace assetgen
