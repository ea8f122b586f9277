// Blending straight into the window's pixels must give exactly what SDL's software renderer gives,
// and must be used on the window the game draws into.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/SdlDirectPixels.h"
#include "platform/SdlHandles.h"
#include "platform/SdlVideo.h"

namespace {

using platform::SurfacePtr;

// Every value in every byte of a pixel: each row and column of the 256x256 surface steps its own bytes.
SurfacePtr Ramp(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, Uint8(x), Uint8(y), Uint8(x ^ y), Uint8(255 - x));
    return s;
}

std::vector<Uint32> Pixels(SDL_Surface* s) {
    std::vector<Uint32> p(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[size_t(y) * 256 + size_t(x)] =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    return p;
}

// The two 256x256 surfaces hold the same pixels; else says how many differ and the first one.
void ExpectSamePixels(SDL_Surface* want, SDL_Surface* got) {
    const std::vector<Uint32> w = Pixels(want), g = Pixels(got);
    size_t differing = 0, first = 0;
    for (size_t i = w.size(); i-- > 0;)
        if (w[i] != g[i]) ++differing, first = i;
    EXPECT_EQ(differing, 0u) << "first at " << first % 256 << "," << first / 256 << ": " << std::hex << g[first]
                             << " instead of " << w[first];
}

// Runs check once on the widest lanes the processor has and once on the narrow ones every
// processor has: both must give SDL's pixels.
template <class Check>
void OnEveryBlendPath(Check check) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide lanes where the processor has them" : "narrow lanes");
        platform::AllowWideBlend(wide);
        check();
    }
    platform::AllowWideBlend(true);
}

TEST(BlendFillPixels, GivesSdlsOwnBlendForEveryChannelValue) {
    struct Case {
        SDL_Color colour;
        SDL_Rect rect;
    };
    const Case cases[] = {
        {{0, 0, 0, 140}, {0, 0, 256, 256}},         // the dim under the hand board
        {{0, 0, 0, 1}, {0, 0, 256, 256}},           // all but clear
        {{0, 0, 0, 254}, {0, 0, 256, 256}},         // all but opaque
        {{255, 255, 255, 128}, {0, 0, 256, 256}},   // light
        {{200, 37, 91, 77}, {0, 0, 256, 256}},      // a colour
        {{13, 250, 160, 200}, {3, 5, 101, 77}},     // a rectangle inside, of odd size
        {{90, 90, 200, 66}, {-40, 200, 400, 100}},  // cut to the surface
        {{90, 90, 200, 66}, {300, 0, 20, 20}},      // outside it
        {{10, 20, 30, 0}, {0, 0, 256, 256}},        // clear
    };
    OnEveryBlendPath([&] {
        for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", alpha " + std::to_string(c.colour.a) +
                             ", rectangle at " + std::to_string(c.rect.x) + "," + std::to_string(c.rect.y));
                SurfacePtr want = Ramp(format), got = Ramp(format);
                SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(want.get());
                ASSERT_NE(sdl, nullptr);
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRect(sdl, &c.rect);
                SDL_RenderFlush(sdl);
                SDL_DestroyRenderer(sdl);
                ASSERT_TRUE(platform::BlendFillPixels(got.get(), c.rect, c.colour));
                ExpectSamePixels(want.get(), got.get());
            }
        }
    });
}

TEST(BlendFillPixels, LeavesOtherFormatsToSdl) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    SDL_FillRect(s.get(), nullptr, 0x1234);
    EXPECT_FALSE(platform::BlendFillPixels(s.get(), {0, 0, 8, 8}, {0, 0, 0, 140}));
    EXPECT_EQ(static_cast<Uint16*>(s->pixels)[9], 0x1234);
}

// A picture of clear, opaque and translucent stretches, long and short, in every colour and alpha.
std::vector<Uint32> Sprite(int w, int h) {
    std::vector<Uint32> p(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 a = (x / 16 + y) % 4 == 0 ? 0 : (x / 16 + y) % 4 == 1 ? 255 : Uint32((x * 37 + y * 11) % 256);
            if (x % 29 == 3) a = 255;  // short opaque stretches among the translucent ones
            p[size_t(y) * w + x] =
                a << 24 | Uint32(x * 5 % 256) << 16 | Uint32(y * 3 % 256) << 8 | Uint32((x ^ y) & 255);
        }
    return p;
}

TEST(BlendSpritePixels, GivesSdlsOwnBlendedCopy) {
    struct Case {
        const char* name;
        int x, y;
        SDL_Color mod;
    };
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"inside", 30, 20, plain},
        {"off the top left", -50, -7, plain},
        {"off the bottom right", 200, 230, plain},
        {"all outside", 300, 10, plain},
        {"tinted and faded", 30, 20, {200, 100, 50, 128}},
        {"faded, off the top left", -50, -7, {255, 255, 255, 77}},
        {"tinted, off the bottom right", 200, 230, {90, 180, 255, 255}},
        {"black, all but clear", 3, 3, {0, 0, 0, 1}},
    };
    const int w = 120, h = 60;
    const std::vector<Uint32> argb = Sprite(w, h);
    const platform::DirectSprite sprite = platform::DirectSprite::Of(argb, w, h);
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        std::copy(argb.begin() + y * w, argb.begin() + (y + 1) * w,
                  reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch));
    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
    OnEveryBlendPath([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SurfacePtr want = Ramp(SDL_PIXELFORMAT_RGB888), got = Ramp(SDL_PIXELFORMAT_RGB888);
            SDL_Rect at{c.x, c.y, w, h};
            SDL_SetSurfaceColorMod(src.get(), c.mod.r, c.mod.g, c.mod.b);
            SDL_SetSurfaceAlphaMod(src.get(), c.mod.a);
            SDL_BlitSurface(src.get(), nullptr, want.get(), &at);
            ASSERT_TRUE(platform::BlendSpritePixels(got.get(), sprite, c.x, c.y, c.mod));
            ExpectSamePixels(want.get(), got.get());
        }
    });
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(platform::BlendSpritePixels(other.get(), sprite, 0, 0));
}

TEST(SdlDirectPixels, IsUsedOnTheGamesSoftwareWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto video = platform::SdlVideo::Create({1280, 720, true, "Deckbound"});
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Software());
    video->Renderer().BeginFrame({0, 0, 0, 1});
    ASSERT_NE(video->Renderer().Direct(), nullptr);
    EXPECT_TRUE(video->Renderer().Direct()->Available());
    EXPECT_TRUE(video->Renderer().Direct()->SpritesAvailable());
}

}  // namespace
