#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// A picture of ARGB8888 pixels held for blending straight into a surface: each row as runs of
// the pixels that are not clear, an opaque run copied as it is and any other blended.
struct DirectSprite {
    struct Run {
        std::uint16_t x, length;
        bool opaque;
    };
    int w = 0, h = 0;
    std::vector<Uint32> pixels;        // w * h, row after row
    std::vector<Run> runs;             // row after row
    std::vector<std::uint32_t> rowAt;  // h + 1: the first run of each row in runs

    static DirectSprite Of(std::vector<Uint32> argb, int w, int h);
    std::size_t Bytes() const { return pixels.size() * 4 + runs.size() * sizeof(Run) + rowAt.size() * 4; }
};

// Draws the sprite with its top-left corner at x, y onto an SDL_PIXELFORMAT_RGB888 surface with
// exactly the pixels SDL's blended copy of an ARGB8888 picture in the colour and alpha modulation
// mod gives there, cut to the surface. Returns false, drawing nothing, for any other format.
bool BlendSpritePixels(SDL_Surface* surface, const DirectSprite& sprite, int x, int y,
                       SDL_Color mod = {255, 255, 255, 255});

// Blends colour over the rectangle of a 32-bit surface (SDL_PIXELFORMAT_RGB888 or ARGB8888) with
// exactly the pixels SDL_RenderFillRect gives there in SDL_BLENDMODE_BLEND, several times faster.
// The rectangle is cut to the surface. Returns false, drawing nothing, for any other format.
bool BlendFillPixels(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour);

// Whether the blends above may take eight pixels at a time where the processor can (the default).
// Off, they take the narrower lanes every processor has: the same pixels, checked on both paths.
void AllowWideBlend(bool allowed);

// Drawing straight into the pixels the software renderer draws into, the window's surface, for
// what SDL draws slowly there. Whatever SDL has queued is drawn first, so the order of drawing
// holds. The surface is used only once SDL is seen to draw into it (a point drawn through SDL at
// the start of a frame shows up in it) and only while the renderer draws to the window unclipped,
// unscaled and over the whole surface; otherwise every call returns false and the caller draws
// through SDL as usual.
class SdlDirectPixels {
public:
    explicit SdlDirectPixels(SDL_Renderer* renderer) : renderer(renderer) {}

    // Call at the start of each frame, before it is cleared: finds the window's surface (new
    // after a resize) and checks it once.
    void NextFrame();
    // BlendFillPixels on the window's surface, in the order of drawing.
    bool BlendFill(const SDL_Rect& rect, SDL_Color colour);
    // BlendSpritePixels on the window's surface, in the order of drawing, while SDL is seen to
    // blend copies as BlendSpritePixels does (looked at once, on a picture of every alpha, plain,
    // tinted and faded).
    bool BlendSprite(const DirectSprite& sprite, int x, int y, SDL_Color mod);
    // Whether drawing straight into the window's surface is possible at all.
    bool Available() const { return verified != nullptr; }
    // Whether sprites can be drawn straight into the window's surface.
    bool SpritesAvailable() const;

private:
    // The window's surface with everything queued drawn into it, or null when it cannot be used now.
    SDL_Surface* Target();
    bool Probe(SDL_Surface* surface);
    // Whether SDL blends a picture of every alpha in that modulation as BlendSpritePixels does.
    static bool SameAsSdl(SDL_Color mod);

    SDL_Renderer* renderer;
    SDL_Surface* verified = nullptr;  // the surface SDL was seen to draw into
    SDL_Surface* probed = nullptr;    // the last surface looked at, good or not
    int probedW = 0, probedH = 0;
    mutable int spritesMatch = -1;  // whether SDL blends copies as BlendSpritePixels does; -1 not yet known
};

}  // namespace platform
