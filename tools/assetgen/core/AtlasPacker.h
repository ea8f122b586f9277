#pragma once

#include <vector>

namespace assetgen {

struct PackedRect {
    int page = 0, x = 0, y = 0;
};

// Places rectangles on as few pages as it can (skyline, lowest position first, tallest
// rectangles first). Every rectangle keeps `padding` empty pixels to its right and below it
// from any other rectangle. Pages are shrunk to what they use.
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

    bool Place(Page& page, int w, int h, int& outX, int& outY) const;

    int maxSize, padding;
    std::vector<Size> pageSizes;
};

}  // namespace assetgen
