#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// A straight-alpha RGBA picture in memory, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    // Copies src with its top-left corner at (x, y), replacing what is there.
    void Blit(const Image& src, int x, int y);
    // Draws src over this picture at (x, y) with alpha blending.
    void Over(const Image& src, int x, int y);
    // Averages factor x factor blocks (in premultiplied space, so edges do not darken).
    Image Downsample(int factor) const;
    // Gives fully transparent pixels next to visible ones the colour of their neighbours, so
    // filtered drawing shows no dark fringe around shapes.
    void BleedEdges(int passes = 2);
    // The smallest rectangle holding every visible pixel, widened by `margin` (kept inside the
    // picture); a 1x1 rectangle when nothing is visible.
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Bounds VisibleBounds(int margin) const;
    Image Crop(const Bounds& b) const;
    // Writes a PNG through SDL_image; throws on failure.
    void SavePng(const std::string& path) const;
    // Uncompressed 32-bit with alpha: larger on disk, far quicker to load.
    void SaveBmp(const std::string& path) const;
};

}  // namespace assetgen
