#pragma once

#include "core/Canvas.h"
#include "core/Image.h"

namespace assetgen {

// Turns a canvas into pixels with SDL_image's built-in SVG rasteriser. Safe to call from
// several threads at once.
class Rasteriser {
public:
    static Image Render(const Canvas& canvas);
    static Image RenderSvg(const std::string& svg, int width, int height);
};

}  // namespace assetgen
