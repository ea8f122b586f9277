#include "core/AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace assetgen {

// Finds the lowest (then leftmost) spot on the skyline for a w x h box and raises the skyline.
bool AtlasPacker::Place(Page& page, int w, int h, int& outX, int& outY) const {
    auto& sky = page.skyline;
    int bestY = INT_MAX, bestX = 0;
    size_t bestIndex = sky.size();
    for (size_t i = 0; i < sky.size(); ++i) {
        int x = sky[i].x;
        if (x + w > maxSize) break;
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

std::vector<PackedRect> AtlasPacker::Pack(const std::vector<Size>& sizes) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });

    std::vector<Page> pages;
    std::vector<PackedRect> out(sizes.size());
    for (size_t index : order) {
        const Size& s = sizes[index];
        if (s.w <= 0 || s.h <= 0 || s.w > maxSize || s.h > maxSize)
            throw std::invalid_argument("picture of " + std::to_string(s.w) + "x" + std::to_string(s.h) +
                                        " does not fit an atlas page of " + std::to_string(maxSize));
        int w = std::min(maxSize, s.w + padding), h = std::min(maxSize, s.h + padding);
        bool placed = false;
        for (size_t p = 0; p < pages.size() && !placed; ++p) {
            int x, y;
            if (Place(pages[p], w, h, x, y)) {
                out[index] = {static_cast<int>(p), x, y};
                pages[p].usedW = std::max(pages[p].usedW, x + s.w);
                pages[p].usedH = std::max(pages[p].usedH, y + s.h);
                placed = true;
            }
        }
        if (!placed) {
            pages.push_back({{{0, 0, maxSize}}, 0, 0});
            int x, y;
            Place(pages.back(), w, h, x, y);
            out[index] = {static_cast<int>(pages.size() - 1), x, y};
            pages.back().usedW = x + s.w;
            pages.back().usedH = y + s.h;
        }
    }
    pageSizes.clear();
    for (const Page& p : pages) pageSizes.push_back({p.usedW, p.usedH});
    return out;
}

}  // namespace assetgen
