#include "platform/SdlDirectPixels.h"

#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// x / 255 rounded down, exact for every x up to 255 * 255.
constexpr unsigned Div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's blend of a colour c at alpha a over a channel d: d * (255 - a) / 255 + c * a / 255, each
// product rounded down on its own; the alpha channel of a surface that has one takes a for c.
struct Blend {
    unsigned keep;   // 255 - a
    uint8_t add[4];  // c * a / 255 for each byte of a pixel, lowest first
    uint32_t mask;   // the bytes the surface keeps (an unused byte is written as 0)
};

uint32_t BlendPixel(uint32_t p, const Blend& b) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned d = (p >> (8 * i)) & 0xFF;
        out |= static_cast<uint32_t>(Div255(d * b.keep) + b.add[i]) << (8 * i);
    }
    return out & b.mask;
}

void BlendRow(uint32_t* row, int n, const Blend& b) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(b.keep));
    const __m128i one = _mm_set1_epi16(1);
    // Two pixels' worth of the addends, one per 16-bit lane.
    const __m128i add = _mm_setr_epi16(b.add[0], b.add[1], b.add[2], b.add[3], b.add[0], b.add[1], b.add[2], b.add[3]);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(b.mask));
    auto half = [&](__m128i d) {  // eight channels of two pixels
        __m128i x = _mm_mullo_epi16(d, keep);
        x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(x, add);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = half(_mm_unpacklo_epi8(p, zero));
        __m128i hi = half(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_and_si128(_mm_packus_epi16(lo, hi), mask));
    }
#endif
    for (; i < n; ++i) row[i] = BlendPixel(row[i], b);
}

}  // namespace

bool BlendFillPixels(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect whole{0, 0, surface->w, surface->h}, r;
    if (!SDL_IntersectRect(&rect, &whole, &r)) return true;
    const unsigned a = colour.a;
    Blend b{255 - a,
            {static_cast<uint8_t>(colour.b * a / 255), static_cast<uint8_t>(colour.g * a / 255),
             static_cast<uint8_t>(colour.r * a / 255), static_cast<uint8_t>(a)},
            format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu};
    auto* base = static_cast<uint8_t*>(surface->pixels);
    for (int y = r.y; y < r.y + r.h; ++y)
        BlendRow(reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch) + r.x, r.w, b);
    return true;
}

void SdlDirectPixels::NextFrame() {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        verified = probed = nullptr;
        return;
    }
    if (surface == probed && surface->w == probedW && surface->h == probedH) return;
    probed = surface;
    probedW = surface->w;
    probedH = surface->h;
    verified = Probe(surface) ? surface : nullptr;
}

// Draws two points of different colours at the top-left corner through SDL and looks for them in
// the surface; the corner gets its pixel back.
bool SdlDirectPixels::Probe(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface) || surface->w <= 0 || surface->h <= 0) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target) return false;
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_RenderFlush(renderer);
    auto* corner = static_cast<Uint32*>(surface->pixels);
    const Uint32 kept = *corner;
    bool seen = true;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (SDL_Color c : {SDL_Color{0x12, 0x9A, 0xE4, 255}, SDL_Color{0xD7, 0x21, 0x6B, 255}}) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        seen = seen && SDL_RenderDrawPoint(renderer, 0, 0) == 0 && SDL_RenderFlush(renderer) == 0 &&
               (*corner & 0x00FFFFFF) == (SDL_MapRGB(surface->format, c.r, c.g, c.b) & 0x00FFFFFF);
    }
    *corner = kept;
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    return seen;
}

SDL_Surface* SdlDirectPixels::Target() {
    if (!verified || SDL_GetRenderTarget(renderer) || SDL_RenderIsClipEnabled(renderer)) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != verified->w ||
        viewport.h != verified->h)
        return nullptr;
    if (SDL_RenderFlush(renderer) != 0) return nullptr;
    return verified;
}

bool SdlDirectPixels::BlendFill(const SDL_Rect& rect, SDL_Color colour) {
    SDL_Surface* surface = Target();
    return surface && BlendFillPixels(surface, rect, colour);
}

}  // namespace platform
