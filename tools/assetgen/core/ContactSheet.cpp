/*
 * Lays out first and paints second: each frame is scaled and given a position, the furthest
 * extents set the size of the sheet, and the frames go over its checkerboard. A new sequence is
 * noticed by comparing with the previous frame only, so the frames of one sequence must come in a
 * run.
 */
#include "core/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Image Scaled(const Image& src, double scale) {
    if (scale == 1.0) return src;
    int w = std::max(1, static_cast<int>(src.width * scale)), h = std::max(1, static_cast<int>(src.height * scale));
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = std::min(src.width - 1, static_cast<int>(x / scale));
            int sy = std::min(src.height - 1, static_cast<int>(y / scale));
            std::copy_n(src.Pixel(sx, sy), 4, out.Pixel(x, y));
        }
    return out;
}

}  // namespace

Image ContactSheet::Compose(const std::vector<RenderedFrame>& frames, int maxWidth, double scale) {
    const int gap = 6;
    struct Item {
        Image image;
        int x, y;
    };
    std::vector<Item> items;
    int x = gap, y = gap, rowH = 0, width = 0;
    const SequenceEntry* current = nullptr;
    for (const RenderedFrame& f : frames) {
        Image img = Scaled(f.image, scale);
        bool newSequence = f.sequence != current;
        current = f.sequence;
        // A new sequence moves to the next row if its first frame would end past half the width,
        // while later frames wrap only when they no longer fit. With maxWidth 1000 and x 400, a
        // frame 150 wide wraps if it starts a sequence and stays otherwise.
        if ((newSequence && x > gap && x + img.width > maxWidth / 2) || x + img.width + gap > maxWidth) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        items.push_back({std::move(img), x, y});
        // img has been moved from, so its size is read from the stored item.
        const Image& placed = items.back().image;
        x += placed.width + gap;
        rowH = std::max(rowH, placed.height);
        width = std::max(width, x);
    }
    Image sheet(std::max(width, 16), y + rowH + gap);
    for (int py = 0; py < sheet.height; ++py)
        for (int px = 0; px < sheet.width; ++px) {
            uint8_t v = ((px / 12 + py / 12) % 2) ? 150 : 110;
            uint8_t* p = sheet.Pixel(px, py);
            p[0] = v;
            p[1] = v;
            p[2] = static_cast<uint8_t>(v + 10);
            p[3] = 255;
        }
    for (const Item& it : items) sheet.Over(it.image, it.x, it.y);
    return sheet;
}

}  // namespace assetgen
