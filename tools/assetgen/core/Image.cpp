/*
 * Copies, blends, shrinks, trims and saves pictures held as straight-alpha bytes, four per pixel.
 * The pixel operations work directly on the byte buffer, while saving wraps that buffer in a
 * temporary SDL surface. A fully transparent pixel may still carry a colour: shrinking leaves
 * empty areas as transparent black, and edge bleeding takes exactly that value as the mark of a
 * pixel still to be coloured. Pasting and blending clip to the destination, but cropping does not.
 */
#include "core/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen {

void Image::Blit(const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        // Clips the columns to this picture. With x = -3 and a source 10 wide, x0 is 0 and x1 at
        // most 7, so the copy starts at source column 3.
        int x0 = std::max(0, x), x1 = std::min(width, x + src.width);
        if (x1 <= x0) continue;
        std::memcpy(Pixel(x0, ty), src.Pixel(x0 - x, row), static_cast<size_t>(x1 - x0) * 4);
    }
}

void Image::Over(const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        for (int col = 0; col < src.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width) continue;
            const uint8_t* s = src.Pixel(col, row);
            uint8_t* d = Pixel(tx, ty);
            int sa = s[3];
            // Skipping clear source pixels keeps the destination's colour and also guarantees that
            // outA is at least 1 below.
            if (sa == 0) continue;
            int da = d[3];
            int outA = sa + da * (255 - sa) / 255;
            for (int c = 0; c < 3; ++c) {
                // Each colour is weighted by its alpha and divided by the combined alpha, since
                // the result is stored unmultiplied: 200 at alpha 128 over an opaque 100 gives
                // (25600 + 12700) / 255 = 150. Because outA is rounded down, faint pixels can go
                // past 255, hence the clamp.
                int v = (s[c] * sa + d[c] * da * (255 - sa) / 255) / std::max(1, outA);
                d[c] = static_cast<uint8_t>(std::min(255, v));
            }
            d[3] = static_cast<uint8_t>(outA);
        }
    }
}

Image Image::Downsample(int factor) const {
    if (factor <= 1) return *this;
    // Rows and columns left over by the division are dropped: a width of 1001 at factor 4 gives
    // 250, and the last column is ignored.
    Image out(width / factor, height / factor);
    const int n = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // The colour sums reach 65025 per source pixel, which fits 32 bits, rounding included,
            // up to a factor of 256.
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const uint8_t* p = Pixel(x * factor, y * factor + sy);
                for (int sx = 0; sx < factor; ++sx, p += 4) {
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            uint8_t* d = out.Pixel(x, y);
            if (a == 0) continue;
            // Adding half the divisor rounds to nearest. For one opaque pixel of red 200 and three
            // clear ones, red stays 51127 / 255 = 200 and alpha becomes 257 / 4 = 64.
            d[0] = static_cast<uint8_t>((r + a / 2) / a);
            d[1] = static_cast<uint8_t>((g + a / 2) / a);
            d[2] = static_cast<uint8_t>((b + a / 2) / a);
            d[3] = static_cast<uint8_t>((a + n / 2) / n);
        }
    }
    return out;
}

Image::Bounds Image::VisibleBounds(int margin) const {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Pixel(x, y)[3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 1, 1};
    // The margin stops at the picture's edges: visible columns 5 to 9 with margin 2 in a width of
    // 11 become 3 to 10, a width of 8.
    x0 = std::max(0, x0 - margin);
    y0 = std::max(0, y0 - margin);
    x1 = std::min(width - 1, x1 + margin);
    y1 = std::min(height - 1, y1 + margin);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie wholly inside the picture, as rows are copied without clipping.
Image Image::Crop(const Bounds& b) const {
    Image out(b.w, b.h);
    for (int y = 0; y < b.h; ++y) std::copy_n(Pixel(b.x, b.y + y), static_cast<size_t>(b.w) * 4, out.Pixel(0, y));
    return out;
}

void Image::BleedEdges(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Reads come from rgba and writes go to a copy, so each pass grows the colour by exactly
        // one ring, whatever the scan order. Alpha is left at 0.
        std::vector<uint8_t> next = rgba;
        bool changed = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = Pixel(x, y);
                if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const uint8_t* q = Pixel(nx, ny);
                        if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
                        r += q[0];
                        g += q[1];
                        b += q[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                uint8_t* d = next.data() + (static_cast<size_t>(y) * width + x) * 4;
                d[0] = static_cast<uint8_t>(r / n);
                d[1] = static_cast<uint8_t>(g / n);
                d[2] = static_cast<uint8_t>(b / n);
                // A colour that is exactly black would read as "still empty" next pass.
                if ((d[0] | d[1] | d[2]) == 0) d[2] = 1;
                changed = true;
            }
        }
        rgba.swap(next);
        if (!changed) break;
    }
}

void Image::SavePng(const std::string& path) const {
    // The surface borrows the pixels rather than copying them, so rgba must stay unchanged until
    // it is freed, and freeing it leaves rgba alone. The cast is needed because SDL takes a
    // non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot wrap picture: ") + SDL_GetError());
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

void Image::SaveBmp(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot wrap picture: ") + SDL_GetError());
    int rc = SDL_SaveBMP(surface, path.c_str());
    // Freed before the result is checked, so a failed write does not leak the surface.
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace assetgen
