#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct PackedRect {
    int page = 0, x = 0, y = 0;
};

// Places rectangles on as few pages as it can (skyline, lowest position first, tallest
// rectangles first). Every rectangle keeps `padding` empty pixels to its right and below it
// from any other rectangle. Pages are shrunk to what they use, and narrower rows are tried as
// well as full-width ones, keeping the packing with the fewest pages and then the least area:
// a decoded page costs memory for every pixel, used or not.
class AtlasPacker {
public:
    struct Size {
        int w = 0, h = 0;
    };

    AtlasPacker(int maxPageSize, int padding) : maxSize(maxPageSize), padding(padding) {}

    // Returns one placement per input size, in input order. Throws std::invalid_argument when a
    // rectangle cannot fit on an empty page.
    std::vector<PackedRect> Pack(const std::vector<Size>& sizes);
    // Width and height of each page after packing.
    const std::vector<Size>& PageSizes() const { return pageSizes; }

private:
    struct Segment {
        int x, y, w;
    };
    struct Page {
        std::vector<Segment> skyline;
        int usedW = 0, usedH = 0;
    };
    struct Packing {
        std::vector<PackedRect> placed;
        std::vector<Size> pageSizes;
        int64_t area = 0;
    };

    // Packs in the given order on pages no wider than `width` (and no taller than the page size).
    Packing PackAt(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int width) const;
    bool Place(Page& page, int w, int h, int width, int& outX, int& outY) const;

    int maxSize, padding;
    std::vector<Size> pageSizes;
};

}  // namespace assetgen
