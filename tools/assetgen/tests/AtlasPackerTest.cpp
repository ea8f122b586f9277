#include <gtest/gtest.h>

#include "core/AtlasPacker.h"
#include "core/Prng.h"

namespace assetgen {
namespace {

struct Box {
    int page, x, y, w, h;
};

// Packs the sizes and checks the invariants every atlas must keep: on a page, inside it,
// and at least `padding` pixels apart from every other picture on the same page.
std::vector<Box> PackChecked(const std::vector<AtlasPacker::Size>& sizes, int pageSize, int padding) {
    AtlasPacker packer(pageSize, padding);
    std::vector<PackedRect> placed = packer.Pack(sizes);
    EXPECT_EQ(placed.size(), sizes.size());
    std::vector<Box> boxes;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& p = placed[i];
        EXPECT_GE(p.page, 0);
        EXPECT_LT(p.page, static_cast<int>(packer.PageSizes().size()));
        const auto& page = packer.PageSizes()[p.page];
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + sizes[i].w, page.w) << "picture " << i << " sticks out of its page";
        EXPECT_LE(p.y + sizes[i].h, page.h) << "picture " << i << " sticks out of its page";
        EXPECT_LE(page.w, pageSize);
        EXPECT_LE(page.h, pageSize);
        boxes.push_back({p.page, p.x, p.y, sizes[i].w, sizes[i].h});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.page != b.page) continue;
            bool apart = a.x + a.w + padding <= b.x || b.x + b.w + padding <= a.x || a.y + a.h + padding <= b.y ||
                         b.y + b.h + padding <= a.y;
            EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " overlap or touch";
        }
    return boxes;
}

TEST(AtlasPacker, KeepsPicturesApartInsidePages) {
    struct Case {
        const char* name;
        std::vector<AtlasPacker::Size> sizes;
        int pageSize;
        size_t maxPages;
    };
    std::vector<AtlasPacker::Size> mixed;
    Prng rng(7);
    for (int i = 0; i < 300; ++i) mixed.push_back({rng.Int(4, 300), rng.Int(4, 300)});
    std::vector<Case> cases = {
        {"one", {{10, 10}}, 64, 1},
        {"exact page", {{64, 64}}, 64, 1},
        {"full width rows", {{64, 10}, {64, 10}, {64, 10}}, 64, 1},
        {"overflow to second page", {{40, 40}, {40, 40}}, 64, 2},
        {"many cards", std::vector<AtlasPacker::Size>(60, {160, 224}), 2048, 1},
        {"map screens", {{1600, 900}, {1600, 900}, {1600, 900}, {100, 100}}, 2048, 2},
        {"random mix", mixed, 1024, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtlasPacker packer(c.pageSize, 2);
        packer.Pack(c.sizes);
        EXPECT_LE(packer.PageSizes().size(), c.maxPages);
        PackChecked(c.sizes, c.pageSize, 2);
    }
}

// A decoded page costs memory for every pixel, so a page must not be much bigger than what it
// holds: full-width rows that leave the last row mostly empty are beaten by narrower ones.
TEST(AtlasPacker, PagesAreNotMuchBiggerThanTheirPictures) {
    struct Case {
        const char* name;
        std::vector<AtlasPacker::Size> sizes;
        double maxWaste;  // page area over picture area (padding included), less one
    };
    std::vector<AtlasPacker::Size> frames(10, {300, 100});  // six fit a full row, four are left over
    std::vector<AtlasPacker::Size> mixed;
    Prng rng(11);
    for (int i = 0; i < 40; ++i) mixed.push_back({rng.Int(60, 200), rng.Int(60, 200)});
    for (const Case& c : std::vector<Case>{{"ten frames", frames, 0.02}, {"mixed frames", mixed, 0.25}}) {
        SCOPED_TRACE(c.name);
        AtlasPacker packer(2048, 2);
        packer.Pack(c.sizes);
        ASSERT_EQ(packer.PageSizes().size(), 1u);
        double pictures = 0;
        for (const auto& s : c.sizes) pictures += double(s.w + 2) * (s.h + 2);
        const auto& page = packer.PageSizes()[0];
        EXPECT_LE(double(page.w) * page.h, pictures * (1 + c.maxWaste)) << page.w << "x" << page.h;
        PackChecked(c.sizes, 2048, 2);
    }
}

TEST(AtlasPacker, SameInputSamePlacement) {
    std::vector<AtlasPacker::Size> sizes;
    Prng rng(3);
    for (int i = 0; i < 200; ++i) sizes.push_back({rng.Int(8, 200), rng.Int(8, 200)});
    AtlasPacker a(1024, 2), b(1024, 2);
    auto pa = a.Pack(sizes), pb = b.Pack(sizes);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(pa[i].page, pb[i].page);
        EXPECT_EQ(pa[i].x, pb[i].x);
        EXPECT_EQ(pa[i].y, pb[i].y);
    }
}

TEST(AtlasPacker, RejectsPictureLargerThanPage) {
    AtlasPacker packer(256, 2);
    EXPECT_THROW(packer.Pack({{10, 10}, {257, 10}}), std::invalid_argument);
    EXPECT_THROW(packer.Pack({{0, 10}}), std::invalid_argument);
}

}  // namespace
}  // namespace assetgen
