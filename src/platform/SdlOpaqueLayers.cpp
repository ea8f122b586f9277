/*
 * Gathers up to four opaque layers, bottom first, and paints just the parts of each that stay
 * visible. Clear begins the list with the screen colour, Offer appends pictures, and Settle cuts
 * the later rectangles out of each layer through Subtract, draws what is left and leaves the list
 * empty.
 */
#include "platform/SdlOpaqueLayers.h"

#include <algorithm>

namespace platform {

// Cuts r into full-width strips above and below the overlap, then left and right pieces of the
// overlap's height, so no pixel lands in two pieces. With r {0,0,10,10} and s {2,3,4,5} the pieces
// are {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}.
void SdlOpaqueLayers::Subtract(const SDL_Rect& r, const SDL_Rect& s, std::vector<SDL_Rect>& out) {
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&r, &s, &cut)) {
        out.push_back(r);
        return;
    }
    if (cut.y > r.y) out.push_back({r.x, r.y, r.w, cut.y - r.y});
    if (cut.y + cut.h < r.y + r.h) out.push_back({r.x, cut.y + cut.h, r.w, r.y + r.h - cut.y - cut.h});
    if (cut.x > r.x) out.push_back({r.x, cut.y, cut.x - r.x, cut.h});
    if (cut.x + cut.w < r.x + r.w) out.push_back({cut.x + cut.w, cut.y, r.x + r.w - cut.x - cut.w, cut.h});
}

void SdlOpaqueLayers::Clear(SDL_Color colour) {
    Settle();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    layers[0] = {nullptr, {0, 0, w, h}, {0, 0, w, h}, colour};
    count = 1;
}

bool SdlOpaqueLayers::Offer(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at) {
    if (!texture || at.w <= 0 || at.h <= 0 || src.w != at.w || src.h != at.h) return false;
    // A full list is drawn first so that the index stays inside the array; the new picture then
    // starts a new list.
    if (count == kLayers) Settle();
    layers[count++] = {texture, src, at, {255, 255, 255, 255}};
    return true;
}

void SdlOpaqueLayers::Settle() {
    const std::size_t n = count;
    count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Layer& layer = layers[i];
        parts.assign(1, layer.at);
        for (std::size_t j = i + 1; j < n && !parts.empty(); ++j) {
            next.clear();
            for (const SDL_Rect& p : parts) Subtract(p, layers[j].at, next);
            parts.swap(next);
        }
        if (parts.empty()) continue;
        if (!layer.texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, layer.colour.r, layer.colour.g, layer.colour.b, layer.colour.a);
            // SDL_RenderClear fills the whole target, so it fits only when nothing was cut away.
            if (parts.size() == 1 && parts[0].x == layer.at.x && parts[0].y == layer.at.y && parts[0].w == layer.at.w &&
                parts[0].h == layer.at.h)
                SDL_RenderClear(renderer);
            else
                SDL_RenderFillRects(renderer, parts.data(), static_cast<int>(parts.size()));
            continue;
        }
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(layer.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(layer.texture, 255);
        for (const SDL_Rect& p : parts) {
            // Shifts the source by the part's offset within at; the sizes match, so nothing is
            // scaled.
            const SDL_Rect from{layer.src.x + p.x - layer.at.x, layer.src.y + p.y - layer.at.y, p.w, p.h};
            SDL_RenderCopy(renderer, layer.texture, &from, &p);
        }
    }
}

}  // namespace platform
