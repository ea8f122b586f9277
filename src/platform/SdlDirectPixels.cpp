/*
 * Blends rectangles and sprites straight into the memory of 32-bit surfaces, row by row, in plain,
 * four-pixel and eight-pixel forms. DirectSprite::Of cuts a picture into runs once;
 * BlendSpritePixels then clips each run and passes it to a row routine. SdlDirectPixels decides
 * when the window's surface may be used: NextFrame has to run first and probes a new surface, and
 * each draw goes through Target, which checks the renderer's state and flushes its queue. When a
 * draw returns false, nothing was drawn here and the caller has to use SDL.
 */
#include "platform/SdlDirectPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2, chosen when the program runs; the same
// arithmetic lane for lane, so the pixels do not change.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define DECKBOUND_WIDE_BLEND 1
#include <immintrin.h>
// Lets the functions that carry it use AVX2 while the rest of the file is built for the ordinary
// target, so they may be called only once WideBlend() has returned true. The lambdas carry it too,
// because a lambda's body is a function of its own.
#define WIDE_BLEND __attribute__((target("avx2")))
#endif

namespace platform {
namespace {

// x / 255 rounded down, exact for every x up to 255 * 255.
constexpr unsigned Div255(unsigned x) {
    // For 254 this gives 255 >> 8 = 0, for 255 it gives 256 >> 8 = 1, and for 65025 it gives
    // (65025 + 1 + 254) >> 8 = 255. The largest sum is 65280, which fits 16 bits, so the vector
    // code can use the same steps in 16-bit lanes.
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's blend of a colour c at alpha a over a channel d: d * (255 - a) / 255 + c * a / 255, each
// product rounded down on its own; the alpha channel of a surface that has one takes a for c.
struct Blend {
    unsigned keep;   // 255 - a
    // c * a / 255 is at most a and the kept part at most 255 - a, so their sum stays within a byte
    // and cannot carry into the next channel.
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
        // The low 16 bits hold the whole product, at most 255 * 255 = 65025, and the shifts below
        // are unsigned, so lanes above 32767 still divide correctly.
        __m128i x = _mm_mullo_epi16(d, keep);
        x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(x, add);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = half(_mm_unpacklo_epi8(p, zero));
        __m128i hi = half(_mm_unpackhi_epi8(p, zero));
        // Packing lo before hi restores the pixel order that the unpacking split. No lane exceeds
        // 255, so the saturation of the pack changes nothing.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_and_si128(_mm_packus_epi16(lo, hi), mask));
    }
#endif
    for (; i < n; ++i) row[i] = BlendPixel(row[i], b);
}

// SDL's blended copy of an ARGB8888 pixel s over a pixel d of a surface without alpha: clear
// leaves d, opaque gives s, and anything between adds s * a and d * (255 - a), each product shifted
// down by 8 bits on its own; the unused top byte takes the same of 255 over its own value.
inline uint32_t BlendOver(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    // The two ends need their own branches because the shift divides by 256: at a = 0 the sum
    // would turn a d of 100 into 25500 >> 8 = 99, and at a = 255 a white source would come out as
    // 254.
    if (a == 0) return d;
    if (a == 255) return (s & 0x00FFFFFF) | (d & 0xFF000000) | 0xFF000000;
    const uint32_t keep = 255 - a;
    uint32_t out = (((255 * a) >> 8) + (((d >> 24) * keep) >> 8)) << 24;
    // With a = 128, 200 over 100 gives 100 + 49 = 149, and white over white gives 127 + 126 = 253.
    for (int i = 0; i < 24; i += 8) out |= ((((s >> i) & 0xFF) * a >> 8) + (((d >> i) & 0xFF) * keep >> 8)) << i;
    return out;
}

// BlendOver along a run of pixels.
void BlendRun(const uint32_t* from, uint32_t* to, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i full = _mm_set1_epi16(255);
    // The top byte of a source pixel counts as 255 in the sum.
    const __m128i topLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    auto half = [&](__m128i s, __m128i d) {  // two pixels, a channel a 16-bit lane
        // Copies lane 3 of each pixel, its alpha, into all four of that pixel's lanes. This has to
        // come before topLanes is merged into s, which overwrites the alpha lane with 255.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i keep = _mm_sub_epi16(full, a);
        s = _mm_or_si128(s, topLanes);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i alpha = _mm_and_si128(s, top);
        // Each comparison gives all ones or all zeros for a whole pixel, so the two selections
        // below can put the exact opaque and clear results in place of the mixed ones.
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, top);
        mixed = _mm_or_si128(_mm_andnot_si128(opaque, mixed), _mm_and_si128(opaque, _mm_or_si128(s, top)));
        mixed = _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), mixed);
    }
#endif
#if defined(__SSE2__)
    // Loading four pixels here would run past the end of the run, so the rest is copied into
    // zeroed arrays. The inner call has n = 4 and leaves nothing over, so it does not recurse
    // again; only n - i pixels are copied back.
    if (i < n) {  // the last few through the same lanes
        uint32_t s[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
        std::memcpy(s, from + i, static_cast<std::size_t>(n - i) * 4);
        std::memcpy(d, to + i, static_cast<std::size_t>(n - i) * 4);
        BlendRun(s, d, 4);
        std::memcpy(to + i, d, static_cast<std::size_t>(n - i) * 4);
    }
#else
    for (; i < n; ++i) to[i] = BlendOver(from[i], to[i]);
#endif
}

// SDL's blended copy of an ARGB8888 pixel s, tinted and faded by mod, over a pixel d of a surface
// without alpha: every product divided by 255 on its own, the colour weighed by the faded alpha,
// the top byte written as 0.
inline uint32_t BlendOverTinted(uint32_t s, uint32_t d, SDL_Color mod) {
    // For a source alpha of 200 and mod.a of 128, a is 25600 / 255 = 100 and keep is 155. A
    // channel of 180 with a modulation of 200 becomes 141, then weighs 55; over 90, which keeps
    // 54, the result is 109.
    const unsigned a = Div255((s >> 24) * mod.a), keep = 255 - a;
    const unsigned m[3] = {mod.b, mod.g, mod.r};
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        const unsigned c = Div255(Div255(((s >> (8 * i)) & 0xFF) * m[i]) * a);
        out |= (c + Div255(((d >> (8 * i)) & 0xFF) * keep)) << (8 * i);
    }
    return out;
}

// BlendOverTinted along a run of pixels.
void BlendRunTinted(const uint32_t* from, uint32_t* to, int n, SDL_Color mod) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i mods = _mm_setr_epi16(mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a);
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    auto div255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    auto half = [&](__m128i s, __m128i d) {  // two pixels, a channel a 16-bit lane
        // Lane 3 of mods is mod.a, so one multiplication tints the three colours and fades the
        // alpha together; the shuffle then spreads the faded alpha over its pixel.
        const __m128i t = div255(_mm_mullo_epi16(s, mods));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
        return _mm_add_epi16(div255(_mm_mullo_epi16(t, a)), div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    // Unlike BlendRun, this needs no separate choice for clear and opaque pixels: the division by
    // 255 is exact, so a = 0 leaves the colour of d and a = 255 gives the tinted colour.
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(out, rgb));
    }
    if (i < n) {  // the last few through the same lanes
        uint32_t s[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
        std::memcpy(s, from + i, static_cast<std::size_t>(n - i) * 4);
        std::memcpy(d, to + i, static_cast<std::size_t>(n - i) * 4);
        BlendRunTinted(s, d, 4, mod);
        std::memcpy(to + i, d, static_cast<std::size_t>(n - i) * 4);
    }
#else
    for (; i < n; ++i) to[i] = BlendOverTinted(from[i], to[i], mod);
#endif
}

bool wideAllowed = true;

#if defined(DECKBOUND_WIDE_BLEND)
bool WideBlend() {
    // The processor is asked once, on the first call, but wideAllowed is read on each call, so a
    // change to it holds from the next fill or sprite on.
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && wideAllowed;
}

// BlendRow eight pixels at a time; the rest as BlendRow.
WIDE_BLEND void BlendRowWide(uint32_t* row, int n, const Blend& b) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(b.keep));
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i add =
        _mm256_setr_epi16(b.add[0], b.add[1], b.add[2], b.add[3], b.add[0], b.add[1], b.add[2], b.add[3], b.add[0],
                          b.add[1], b.add[2], b.add[3], b.add[0], b.add[1], b.add[2], b.add[3]);
    const __m256i mask = _mm256_set1_epi32(static_cast<int>(b.mask));
    auto half = [&](__m256i d) WIDE_BLEND {
        __m256i x = _mm256_mullo_epi16(d, keep);
        x = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
        return _mm256_add_epi16(x, add);
    };
    for (; i + 8 <= n; i += 8) {
        __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        // The 256-bit unpack works within each 128-bit half, so lo gets pixels 0, 1, 4, 5 and hi
        // gets 2, 3, 6, 7. The pack works by halves too and puts them back in order without a
        // permute.
        __m256i lo = half(_mm256_unpacklo_epi8(p, zero));
        __m256i hi = half(_mm256_unpackhi_epi8(p, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_and_si256(_mm256_packus_epi16(lo, hi), mask));
    }
    if (i < n) BlendRow(row + i, n - i, b);
}

// BlendRun eight pixels at a time; the rest as BlendRun.
WIDE_BLEND void BlendRunWide(const uint32_t* from, uint32_t* to, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i topLanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    auto half = [&](__m256i s, __m256i d) WIDE_BLEND {
        __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
        __m256i keep = _mm256_sub_epi16(full, a);
        s = _mm256_or_si256(s, topLanes);
        return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, a), 8),
                                _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
    };
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        __m256i mixed = _mm256_packus_epi16(half(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                            half(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        const __m256i alpha = _mm256_and_si256(s, top);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero), opaque = _mm256_cmpeq_epi32(alpha, top);
        mixed = _mm256_or_si256(_mm256_andnot_si256(opaque, mixed), _mm256_and_si256(opaque, _mm256_or_si256(s, top)));
        mixed = _mm256_or_si256(_mm256_andnot_si256(clear, mixed), _mm256_and_si256(clear, d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), mixed);
    }
    if (i < n) BlendRun(from + i, to + i, n - i);
}

// BlendRunTinted eight pixels at a time; the rest as BlendRunTinted.
WIDE_BLEND void BlendRunTintedWide(const uint32_t* from, uint32_t* to, int n, SDL_Color mod) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i mods = _mm256_setr_epi16(mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r,
                                           mod.a, mod.b, mod.g, mod.r, mod.a);
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF);
    auto div255 = [&](__m256i x) WIDE_BLEND {
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
    };
    auto half = [&](__m256i s, __m256i d) WIDE_BLEND {
        const __m256i t = div255(_mm256_mullo_epi16(s, mods));
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(t, 0xFF), 0xFF);
        return _mm256_add_epi16(div255(_mm256_mullo_epi16(t, a)),
                                div255(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))));
    };
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        const __m256i out = _mm256_packus_epi16(half(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                                half(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        // The alpha lane went through the same sums as the colours, but the surface has no use for
        // its result, so it is cleared.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_and_si256(out, rgb));
    }
    if (i < n) BlendRunTinted(from + i, to + i, n - i, mod);
}
#else
// A constant false keeps callers on the narrow branch; the three functions below let the same
// calls compile and pass them on to the narrow versions.
constexpr bool WideBlend() {
    return false;
}
void BlendRowWide(uint32_t* row, int n, const Blend& b) {
    BlendRow(row, n, b);
}
void BlendRunWide(const uint32_t* from, uint32_t* to, int n) {
    BlendRun(from, to, n);
}
void BlendRunTintedWide(const uint32_t* from, uint32_t* to, int n, SDL_Color mod) {
    BlendRunTinted(from, to, n, mod);
}
#endif

}  // namespace

// Works through each row from left to right. A row of 3 clear, 2 half-clear, 10 opaque and 1
// half-clear pixels gives a blended run at 3 of length 2, an opaque one at 5 of length 10 and a
// blended one at 15 of length 1; with only 5 opaque pixels it gives one blended run at 3 of length
// 8. argb must hold w * h pixels, and w must fit the 16 bits of a run.
DirectSprite DirectSprite::Of(std::vector<Uint32> argb, int w, int h) {
    // Opaque stretches shorter than this are blended with their neighbours.
    constexpr int kShortest = 8;
    DirectSprite s;
    s.w = w;
    s.h = h;
    s.pixels = std::move(argb);
    s.rowAt.reserve(static_cast<std::size_t>(h) + 1);
    for (int y = 0; y < h; ++y) {
        // Pushed before the row adds its runs, so a wholly clear row gets the same start as the
        // row after it and draws nothing.
        s.rowAt.push_back(static_cast<std::uint32_t>(s.runs.size()));
        const Uint32* row = s.pixels.data() + static_cast<std::size_t>(y) * w;
        auto add = [&](int from, int to, bool opaque) {
            if (to <= from) return;
            // The test on rowAt.back() holds only once this row has a run of its own. Without it,
            // a run starting at 5 could lengthen the last run of the row above if that one ended
            // at 5.
            if (!s.runs.empty() && s.rowAt.back() < s.runs.size() && !opaque && !s.runs.back().opaque &&
                s.runs.back().x + s.runs.back().length == from) {
                s.runs.back().length = static_cast<std::uint16_t>(s.runs.back().length + (to - from));
                return;
            }
            s.runs.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to - from), opaque});
        };
        int x = 0;
        while (x < w) {
            while (x < w && (row[x] >> 24) == 0) ++x;
            int mixedFrom = x;
            while (x < w && (row[x] >> 24) != 0) {
                if ((row[x] >> 24) == 255) {
                    int end = x;
                    while (end < w && (row[end] >> 24) == 255) ++end;
                    if (end - x >= kShortest) {
                        add(mixedFrom, x, false);
                        add(x, end, true);
                        mixedFrom = end;
                    }
                    x = end;
                } else {
                    ++x;
                }
            }
            add(mixedFrom, x, false);
        }
    }
    // The closing entry lets rowAt[row + 1] serve as the end of the last row too.
    s.rowAt.push_back(static_cast<std::uint32_t>(s.runs.size()));
    return s;
}

bool BlendSpritePixels(SDL_Surface* surface, const DirectSprite& sprite, int x, int y, SDL_Color mod) {
    if (!surface || !surface->format || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
    // A modulation changes the colour or alpha of opaque pixels as well, so a tinted sprite cannot
    // have its opaque runs copied as they are.
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    const bool wide = WideBlend();
    // The columns of the sprite that fall on the surface: one 64 wide at x = -10 on a surface 50
    // wide gives x0 = 10 and x1 = min(64, 60) = 60. A sprite wholly outside leaves an empty range.
    const int x0 = std::max(0, -x), x1 = std::min(sprite.w, surface->w - x);
    const int y0 = std::max(0, -y), y1 = std::min(sprite.h, surface->h - y);
    auto* base = static_cast<uint8_t*>(surface->pixels);
    for (int row = y0; row < y1; ++row) {
        // Pitch counts bytes, so the row is found on a byte pointer before x counts pixels. This
        // stands for column 0 of the sprite, which lies left of the row when x is negative;
        // writing starts at column a, which is at least -x.
        uint32_t* to = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y + row) * surface->pitch) + x;
        const Uint32* from = sprite.pixels.data() + static_cast<std::size_t>(row) * sprite.w;
        for (std::uint32_t r = sprite.rowAt[row]; r < sprite.rowAt[row + 1]; ++r) {
            const DirectSprite::Run& run = sprite.runs[r];
            const int a = std::max<int>(run.x, x0), b = std::min<int>(run.x + run.length, x1);
            if (b <= a) continue;
            if (tinted)
                wide ? BlendRunTintedWide(from + a, to + a, b - a, mod) : BlendRunTinted(from + a, to + a, b - a, mod);
            else if (run.opaque)  // the top byte is 255 already
                std::memcpy(to + a, from + a, static_cast<std::size_t>(b - a) * 4);
            else
                wide ? BlendRunWide(from + a, to + a, b - a) : BlendRun(from + a, to + a, b - a);
        }
    }
    return true;
}

void AllowWideBlend(bool allowed) {
    wideAllowed = allowed;
}

bool BlendFillPixels(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect whole{0, 0, surface->w, surface->h}, r;
    // A rectangle wholly off the surface counts as drawn, so the caller does not try it again
    // through SDL.
    if (!SDL_IntersectRect(&rect, &whole, &r)) return true;
    const unsigned a = colour.a;
    // The addends are worked out once for the whole fill, blue first to match the lowest byte. Red
    // 200 at alpha 128 gives keep = 127 and an addend of 25600 / 255 = 100.
    Blend b{255 - a,
            {static_cast<uint8_t>(colour.b * a / 255), static_cast<uint8_t>(colour.g * a / 255),
             static_cast<uint8_t>(colour.r * a / 255), static_cast<uint8_t>(a)},
            format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu};
    auto* base = static_cast<uint8_t*>(surface->pixels);
    const bool wide = WideBlend();
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch) + r.x;
        wide ? BlendRowWide(row, r.w, b) : BlendRow(row, r.w, b);
    }
    return true;
}

void SdlDirectPixels::NextFrame() {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        verified = probed = nullptr;
        return;
    }
    // The verdict holds, good or bad, while the surface stays the same, so a failed one is not
    // probed every frame. The size is compared as well because a new surface can be given the
    // address of the old one.
    if (surface == probed && surface->w == probedW && surface->h == probedH) return;
    probed = surface;
    probedW = surface->w;
    probedH = surface->h;
    verified = Probe(surface) ? surface : nullptr;
}

// Draws two points of different colours at the top-left corner through SDL and looks for them in
// the surface; the corner gets its pixel back.
bool SdlDirectPixels::Probe(SDL_Surface* surface) {
    // The blends write to the pixels without locking, so a surface that has to be locked is
    // refused, as is an empty one, which has no corner to read.
    if (SDL_MUSTLOCK(surface) || surface->w <= 0 || surface->h <= 0) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target) return false;
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    // Whatever is queued has to land before the corner is read, or kept would hold a pixel that is
    // already out of date.
    SDL_RenderFlush(renderer);
    auto* corner = static_cast<Uint32*>(surface->pixels);
    const Uint32 kept = *corner;
    bool seen = true;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // One colour could match by chance what the corner already holds. Two different ones cannot
    // both match unless the corner changed between them, which shows that SDL writes here.
    for (SDL_Color c : {SDL_Color{0x12, 0x9A, 0xE4, 255}, SDL_Color{0xD7, 0x21, 0x6B, 255}}) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        // A drawn point may only be queued, so each is flushed before the corner is read. The
        // first failure skips the drawing that is left.
        seen = seen && SDL_RenderDrawPoint(renderer, 0, 0) == 0 && SDL_RenderFlush(renderer) == 0 &&
               (*corner & 0x00FFFFFF) == (SDL_MapRGB(surface->format, c.r, c.g, c.b) & 0x00FFFFFF);
    }
    *corner = kept;
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    return seen;
}

SDL_Surface* SdlDirectPixels::Target() {
    // Checked at each draw, since a target, clip, scale or viewport can be set between two draws,
    // and a direct write would follow none of them.
    if (!verified || SDL_GetRenderTarget(renderer) || SDL_RenderIsClipEnabled(renderer)) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != verified->w ||
        viewport.h != verified->h)
        return nullptr;
    // Comes last, so a refused draw does not force the queue out early.
    if (SDL_RenderFlush(renderer) != 0) return nullptr;
    return verified;
}

bool SdlDirectPixels::BlendFill(const SDL_Rect& rect, SDL_Color colour) {
    SDL_Surface* surface = Target();
    return surface && BlendFillPixels(surface, rect, colour);
}

bool SdlDirectPixels::SpritesAvailable() const {
    if (!verified || verified->format->format != SDL_PIXELFORMAT_RGB888) return false;
    // The outcome is kept for the life of the object and not tied to a surface, so a resize does
    // not repeat the four comparisons.
    if (spritesMatch < 0) {
        spritesMatch = 1;
        // The first modulation tests the plain blend and the copied runs, the other three the
        // tinted routines: faded, tinted, and both.
        for (SDL_Color mod : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 128},
                              SDL_Color{200, 100, 50, 255}, SDL_Color{90, 180, 255, 77}})
            if (!SameAsSdl(mod)) spritesMatch = 0;
    }
    return spritesMatch == 1;
}

bool SdlDirectPixels::SameAsSdl(SDL_Color mod) {
    {
        // Every alpha over every value of a channel, blended by SDL and here.
        std::vector<Uint32> argb(256 * 256);
        // Row a holds alpha a throughout, while the colours vary along the columns. So row 0 has
        // no runs, row 255 is one opaque run and the rest are blended.
        for (int a = 0; a < 256; ++a)
            for (int v = 0; v < 256; ++v)
                argb[std::size_t(a) * 256 + v] =
                    Uint32(a) << 24 | Uint32(v) << 16 | Uint32(255 - v) << 8 | Uint32(v ^ a);
        // argb is copied into the sprite, because src below borrows the same memory and needs it
        // until it is freed.
        DirectSprite sprite = DirectSprite::Of(argb, 256, 256);
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), 256, 256, 32, 256 * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
        // If a surface cannot be made the answer is no, and sprites stay with SDL.
        bool same = src && want && got;
        if (same) {
            for (SDL_Surface* d : {want, got})
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x)
                        reinterpret_cast<Uint32*>(static_cast<Uint8*>(d->pixels) + y * d->pitch)[x] =
                            Uint32(x) << 16 | Uint32(y) << 8 | Uint32((x * 7 + y) & 255);
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(src, mod.r, mod.g, mod.b);
            SDL_SetSurfaceAlphaMod(src, mod.a);
            same = SDL_BlitSurface(src, nullptr, want, nullptr) == 0 && BlendSpritePixels(got, sprite, 0, 0, mod);
            for (int y = 0; same && y < 256; ++y)
                for (int x = 0; same && x < 256; ++x)
                    same =
                        (reinterpret_cast<Uint32*>(static_cast<Uint8*>(want->pixels) + y * want->pitch)[x] &
                         0x00FFFFFF) ==
                        (reinterpret_cast<Uint32*>(static_cast<Uint8*>(got->pixels) + y * got->pitch)[x] & 0x00FFFFFF);
        }
        SDL_FreeSurface(src);
        SDL_FreeSurface(want);
        SDL_FreeSurface(got);
        return same;
    }
}

bool SdlDirectPixels::BlendSprite(const DirectSprite& sprite, int x, int y, SDL_Color mod) {
    // Asked before Target, so the renderer's queue is not flushed when sprites cannot be drawn
    // here.
    if (!SpritesAvailable()) return false;
    SDL_Surface* surface = Target();
    return surface && BlendSpritePixels(surface, sprite, x, y, mod);
}

}  // namespace platform
