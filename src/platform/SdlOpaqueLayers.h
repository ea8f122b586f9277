#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

// The opaque pictures at the bottom of a frame (the cleared screen, the backdrop, the map) are held
// back until something else is drawn, and each is then drawn only where no later one of them
// covers it: an unblended opaque copy replaces every pixel under it, so what it covers need not be
// drawn at all. The pixels are those of drawing each in turn.
class SdlOpaqueLayers {
public:
    explicit SdlOpaqueLayers(SDL_Renderer* renderer) : renderer(renderer) {}

    // The frame starts cleared to colour (drawn when settled).
    void Clear(SDL_Color colour);
    // Takes an unblended, unmodulated copy of the part src of an opaque texture onto the screen
    // rectangle at of the same size, already cut to the screen. False when it is not taken; the
    // caller then settles and draws it itself.
    bool Offer(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at);
    // Draws what was taken. Call before anything else is drawn, read or presented, and before a
    // texture that was offered is destroyed.
    void Settle();
    bool Pending() const { return count > 0; }

    // The parts of r that s does not cover (at most four).
    static void Subtract(const SDL_Rect& r, const SDL_Rect& s, std::vector<SDL_Rect>& out);

private:
    struct Layer {
        SDL_Texture* texture;  // null for the cleared screen
        SDL_Rect src, at;
        SDL_Color colour;
    };
    static constexpr std::size_t kLayers = 4;

    SDL_Renderer* renderer;
    std::array<Layer, kLayers> layers{};
    std::size_t count = 0;
    std::vector<SDL_Rect> parts, next;
};

}  // namespace platform
