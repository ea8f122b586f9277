#include "core/AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace assetgen {

// Finds the lowest (then leftmost) spot on the skyline for a w x h box and raises the skyline.
bool AtlasPacker::Place(Page& page, int w, int h, int width, int& outX, int& outY) const {
    auto& sky = page.skyline;
    int bestY = INT_MAX, bestX = 0;
    size_t bestIndex = sky.size();
    for (size_t i = 0; i < sky.size(); ++i) {
        int x = sky[i].x;
        if (x + w > width) break;
        int y = 0, covered = 0;
        for (size_t j = i; j < sky.size() && covered < w; ++j) {
            y = std::max(y, sky[j].y);
            covered += sky[j].w;
        }
        if (covered < w || y + h > maxSize) continue;
        if (y < bestY) {
            bestY = y;
            bestX = x;
            bestIndex = i;
        }
    }
    if (bestIndex == sky.size()) return false;

    // Replace the covered part of the skyline with the new top edge.
    std::vector<Segment> next(sky.begin(), sky.begin() + static_cast<long>(bestIndex));
    next.push_back({bestX, bestY + h, w});
    int right = bestX + w;
    for (size_t j = bestIndex; j < sky.size(); ++j) {
        int segRight = sky[j].x + sky[j].w;
        if (segRight <= right) continue;
        int start = std::max(sky[j].x, right);
        next.push_back({start, sky[j].y, segRight - start});
    }
    // Merge neighbours at the same height.
    std::vector<Segment> merged;
    for (const Segment& s : next) {
        if (!merged.empty() && merged.back().y == s.y)
            merged.back().w += s.w;
        else
            merged.push_back(s);
    }
    sky = std::move(merged);
    outX = bestX;
    outY = bestY;
    return true;
}

AtlasPacker::Packing AtlasPacker::PackAt(const std::vector<Size>& sizes, const std::vector<size_t>& order,
                                         int width) const {
    std::vector<Page> pages;
    Packing out;
    out.placed.resize(sizes.size());
    for (size_t index : order) {
        const Size& s = sizes[index];
        // The padding may be left out at the page's right and bottom edges.
        int w = std::min(width, s.w + padding), h = std::min(maxSize, s.h + padding);
        bool placed = false;
        for (size_t p = 0; p < pages.size() && !placed; ++p) {
            int x, y;
            if (Place(pages[p], w, h, width, x, y)) {
                out.placed[index] = {static_cast<int>(p), x, y};
                pages[p].usedW = std::max(pages[p].usedW, x + s.w);
                pages[p].usedH = std::max(pages[p].usedH, y + s.h);
                placed = true;
            }
        }
        if (!placed) {
            pages.push_back({{{0, 0, width}}, 0, 0});
            int x, y;
            Place(pages.back(), w, h, width, x, y);
            out.placed[index] = {static_cast<int>(pages.size() - 1), x, y};
            pages.back().usedW = x + s.w;
            pages.back().usedH = y + s.h;
        }
    }
    for (const Page& p : pages) {
        out.pageSizes.push_back({p.usedW, p.usedH});
        out.area += static_cast<int64_t>(p.usedW) * p.usedH;
    }
    return out;
}

std::vector<PackedRect> AtlasPacker::Pack(const std::vector<Size>& sizes) {
    int widest = 1;
    for (const Size& s : sizes) {
        if (s.w <= 0 || s.h <= 0 || s.w > maxSize || s.h > maxSize)
            throw std::invalid_argument("picture of " + std::to_string(s.w) + "x" + std::to_string(s.h) +
                                        " does not fit an atlas page of " + std::to_string(maxSize));
        widest = std::max(widest, s.w);
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });

    // Full-width rows often leave most of the last row empty; narrower pages, taller for it, may
    // hold the same pictures in less area. Widths go down in steps of a 64th of the page.
    Packing best = PackAt(sizes, order, maxSize);
    const int step = std::max(1, maxSize / 64);
    for (int width = maxSize - step; width >= widest; width -= step) {
        Packing candidate = PackAt(sizes, order, width);
        if (candidate.pageSizes.size() < best.pageSizes.size() ||
            (candidate.pageSizes.size() == best.pageSizes.size() && candidate.area < best.area))
            best = std::move(candidate);
    }
    pageSizes = std::move(best.pageSizes);
    return std::move(best.placed);
}

}  // namespace assetgen
