/*
 * Turns SVG text into RGBA pixels, throwing std::runtime_error when an SDL step fails. A canvas is
 * drawn at its size times its supersample factor, then brought back down by that same factor, so
 * 30x30 at 3 is rasterised at 90x90.
 */
#include "core/Rasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace assetgen {

Image Rasteriser::RenderSvg(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) throw std::runtime_error(std::string("SDL_RWFromConstMem: ") + SDL_GetError());
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    // Closed before the result is checked, so the stream is released on failure too.
    SDL_RWclose(rw);
    if (!raw) throw std::runtime_error(std::string("SVG rasterising failed: ") + IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!surface) throw std::runtime_error(std::string("surface conversion failed: ") + SDL_GetError());

    Image out(width, height);
    SDL_LockSurface(surface);
    // The smaller of both sizes keeps the copy inside both buffers; rows go one at a time because
    // pitch may exceed cols * 4.
    int rows = std::min(height, surface->h), cols = std::min(width, surface->w);
    for (int y = 0; y < rows; ++y)
        std::memcpy(out.Pixel(0, y), static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(cols) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

Image Rasteriser::Render(const Canvas& canvas) {
    int ss = canvas.Supersample();
    Image big = RenderSvg(canvas.Svg(), canvas.Width() * ss, canvas.Height() * ss);
    return big.Downsample(ss);
}

}  // namespace assetgen
