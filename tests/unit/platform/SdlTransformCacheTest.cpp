// The software renderer's kept copies of scaled, flipped and turned pictures and its swatch fills
// must leave every pixel as SDL itself draws the picture, and stay within their budget.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "platform/SdlOpaqueLayers.h"
#include "platform/SdlTransformCache.h"
#include "platform/SdlVideo.h"

using engine::Color;
using engine::ScreenRect;

namespace {

// The pictures of the test page, each at its own place on it.
const engine::Frame kTranslucent{0, 0, 0, 20, 12};  // colours and alpha both ramp
// After the leading 0 come x, y, width and height on the page: this picture covers columns 20 to
// 39 and rows 0 to 11, where WritePage puts its opaque ramp. These numbers and the offsets there
// must change together.
const engine::Frame kOpaque{0, 20, 0, 20, 12};      // colour ramps, every pixel opaque
const engine::Frame kWhite{0, 40, 0, 4, 4};
const engine::Frame kOrange{0, 44, 0, 4, 4};
const engine::Frame kWhiteOneTranslucent{0, 48, 0, 4, 4};  // white but one pixel at alpha 254
const engine::Frame kWhiteOneGrey{0, 52, 0, 4, 4};         // white but one pixel at 254, 254, 254
const engine::Frame kWhiteHalf{0, 56, 0, 4, 4};            // white at alpha 128 throughout

// Puts all the test pictures on one 64x16 page and saves it as PNG, or as BMP for any other
// extension. The pixels are the same in both, so only the way the page is stored and loaded
// differs.
std::string WritePage(const std::string& extension) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    auto put = [s](int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
            SDL_MapRGBA(s->format, r, g, b, a);
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            put(x, y, Uint8(x * 13), Uint8(255 - y * 20), Uint8((x * y * 7) % 256), Uint8(x * 255 / 19));
            put(20 + x, y, Uint8(255 - x * 11), Uint8(y * 21), Uint8((x + y) * 9), 255);
        }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            put(40 + x, y, 255, 255, 255, 255);
            put(44 + x, y, 230, 140, 30, 255);
            put(48 + x, y, 255, 255, 255, x == 2 && y == 1 ? 254 : 255);
            Uint8 c = x == 1 && y == 3 ? 254 : 255;
            put(52 + x, y, c, c, c, 255);
            put(56 + x, y, 255, 255, 255, 128);
        }
    std::string path = testsupport::ScratchPath("page" + extension).string();  // one per test process
    if (extension == ".png")
        IMG_SavePNG(s, path.c_str());
    else
        SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Turns a colour value into a byte, holding it to 0 to 1 and rounding to the nearest: 0.55 gives
// 140.25, so 140. The references drawn through SDL take their tints from here, and a rounding
// unlike the renderer's would show up as differing pixels.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

class SdlTransformCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        video = platform::SdlVideo::Create({1280, 720, true, "Deckbound"});
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(video->Software());
    }
    platform::SdlRenderer& R() { return video->Renderer(); }
    SDL_Renderer* Sdl() { return SDL_GetRenderer(video->Window()); }

    // Stripes of many colours, some blended, so that any difference in blending shows.
    void Background() {
        // The clear and the sixteen 80-pixel stripes are opaque and fill the 1280x720 screen, so
        // nothing of the frame before shows through. Green steps by 7 modulo 16, which visits all
        // sixteen levels out of step with red and blue.
        R().BeginFrame({0.1f, 0.2f, 0.3f, 1});
        for (int i = 0; i < 16; ++i)
            R().FillRect({i * 80.0f, 0, 80, 720}, {i / 15.0f, (i * 7 % 16) / 15.0f, 1 - i / 15.0f, 1});
        for (int j = 0; j < 9; ++j) R().FillRect({0, j * 80.0f, 1280, 40}, {1, 1, j / 8.0f, 0.3f});
    }
    std::vector<Uint32> Read() {
        R().EndFrame();  // as the engine ends a frame before it is read
        std::vector<Uint32> p(1280 * 720);
        SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, p.data(), 1280 * 4);
        return p;
    }

    std::unique_ptr<platform::SdlVideo> video;
};

// Draws each case once straight through SDL as the reference, then three times through the
// renderer on the same background, and compares every pixel's colour. The count of copies made
// tells which route was taken: a kept copy must be made once and then reused, and a plain
// rectangle makes none.
TEST_F(SdlTransformCacheTest, KeptCopiesAndSwatchFillsDrawTheSamePixelsAsSdlDoes) {
    struct Case {
        const char* name;
        engine::Frame frame;
        ScreenRect dst;
        bool flipX, flipY;
        Color tint;
        bool filled;          // a swatch drawn as a rectangle, no copy kept
        // Depends on the order of the table: the case before has the same picture and size, and
        // this one moves it 29.4 right and 29.5 up.
        bool reused = false;  // drawn from the copy of the case before, moved within its kept part
    };
    const Color white = Color::White();
    // A case that expects a new copy must not fit one left by an earlier case, so the opaque sizes
    // 301.1x180.4, 300x180 and 299x181 differ, and the huge opaque picture needs a second copy
    // once it moves 699.5 pixels left. White swatches are fills under each tint here; the orange
    // one only while its colour channels are unscaled, faded or not. One pixel at 254, in alpha or
    // in colour, is enough to rule a fill out.
    const Case cases[] = {
        {"translucent, enlarged", kTranslucent, {100.6f, 50.3f, 173.7f, 91.2f}, false, false, white, false},
        {"translucent, reduced", kTranslucent, {400.2f, 60.9f, 13.4f, 8.8f}, false, false, white, false},
        {"translucent, tinted and faded",
         kTranslucent,
         {300, 300, 250.5f, 130},
         false,
         false,
         {0.8f, 0.5f, 1, 0.6f},
         false},
        {"translucent, flipped", kTranslucent, {500.5f, 100, 120, 70.7f}, true, false, white, false},
        {"translucent, half off the screen", kTranslucent, {-40.5f, 650.2f, 200, 120}, false, false, white, false},
        {"opaque, enlarged", kOpaque, {700.3f, 200.8f, 301.1f, 180.4f}, false, false, white, false},
        {"opaque, faded", kOpaque, {700, 200, 300, 180}, false, false, {1, 1, 1, 0.5f}, false},
        {"opaque, tinted", kOpaque, {701, 201, 299, 181}, false, false, {1, 0.3f, 0.6f, 1}, false},
        {"opaque, flipped both ways", kOpaque, {20, 400, 90, 61}, true, true, white, false},
        {"opaque, larger than the screen", kOpaque, {-300.5f, -200.5f, 1900, 1100}, false, false, white, false},
        {"opaque, far larger than the screen", kOpaque, {-1000.7f, -600.2f, 3000, 2000}, false, false, white, false},
        {"the same, moved past its kept part", kOpaque, {-1700.2f, -0.6f, 3000.4f, 2000}, false, false, white, false},
        {"translucent, far larger than the screen",
         kTranslucent,
         {-1500.3f, -900.6f, 3500, 2200},
         false,
         false,
         white,
         false},
        {"the same, moved a little", kTranslucent, {-1470.9f, -930.1f, 3500, 2200}, false, false, white, false, true},
        {"white swatch dimming the screen", kWhite, {0, 53.3f, 1280, 666.7f}, false, false, {0, 0, 0, 0.55f}, true},
        {"white swatch as a coloured bar",
         kWhite,
         {300.5f, 200.2f, 61.7f, 7.4f},
         false,
         false,
         {0.2f, 0.9f, 0.1f, 1},
         true},
        {"white swatch, faded colour", kWhite, {310, 210, 600, 300}, false, false, {0.7f, 0.2f, 0.9f, 0.35f}, true},
        {"white swatch, too thin to show", kWhite, {310, 210, 0.6f, 300}, false, false, white, true},
        {"coloured swatch", kOrange, {-10.5f, 500.5f, 400, 30}, false, false, white, true},
        {"coloured swatch, faded", kOrange, {10, 500, 400, 30}, false, false, {1, 1, 1, 0.4f}, true},
        {"coloured swatch, tinted", kOrange, {10, 500, 400, 30}, false, false, {0.5f, 0.6f, 0.7f, 0.8f}, false},
        {"white but for one translucent pixel",
         kWhiteOneTranslucent,
         {0, 0, 1280, 720},
         false,
         false,
         {0, 0, 0, 0.55f},
         false},
        {"half transparent white", kWhiteHalf, {0, 0, 1280, 720}, false, false, {1, 0.5f, 0.2f, 0.9f}, false},
        {"white but for one grey pixel",
         kWhiteOneGrey,
         {0, 0, 1280, 720},
         false,
         false,
         {0.3f, 0.3f, 0.3f, 0.5f},
         false},
    };
    for (const std::string extension : {".bmp", ".png"}) {
        std::string path = WritePage(extension);
        ASSERT_TRUE(R().LoadPages({path}));
        // The renderer's page as SDL draws it without help.
        SDL_Texture* page = IMG_LoadTexture(Sdl(), path.c_str());
        ASSERT_NE(page, nullptr);
        // This texture bypasses the renderer's page loading, so it is given blending and linear
        // scaling here; nearest scaling, SDL's default, would give other pixels for enlarged
        // pictures.
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on a " + extension + " page");
            Background();
            SDL_SetTextureColorMod(page, Channel(c.tint.r), Channel(c.tint.g), Channel(c.tint.b));
            SDL_SetTextureAlphaMod(page, Channel(c.tint.a));
            SDL_Rect src{c.frame.x, c.frame.y, c.frame.w, c.frame.h};
            SDL_FRect to{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
            auto flip =
                static_cast<SDL_RendererFlip>((c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0));
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(Sdl(), page, &src, &to);
            else
                SDL_RenderCopyExF(Sdl(), page, &src, &to, 0, nullptr, flip);
            const std::vector<Uint32> want = Read();

            size_t made = R().Transforms()->Made();
            // Drawn directly the first time, from the kept copy from the second frame on.
            for (int drawn = 0; drawn < 3; ++drawn) {
                Background();
                R().DrawFrame(c.frame, c.dst, 0, c.flipX, c.flipY, c.tint);
                const std::vector<Uint32> got = Read();
                size_t differing = 0, first = 0;
                // Counts down so that first ends on the lowest differing index, the topmost and
                // then leftmost pixel. The mask compares colour only and leaves out the alpha
                // byte.
                for (size_t i = got.size(); i-- > 0;)
                    if ((got[i] & 0xFFFFFF) != (want[i] & 0xFFFFFF)) ++differing, first = i;
                EXPECT_EQ(differing, 0u) << "frame " << drawn << ", first at " << first % 1280 << "," << first / 1280
                                         << ": " << std::hex << got[first] << " instead of " << want[first];
            }
            // One copy made (once), none for a swatch.
            EXPECT_EQ(R().Transforms()->Made(), made + (c.filled || c.reused ? 0 : 1));
        }
        SDL_DestroyTexture(page);
    }
}

TEST_F(SdlTransformCacheTest, OpaqueCopiesCoveredLaterInTheFrameGiveTheSamePixels) {
    // The screen cleared, an opaque picture over all of it, a second over a band of it, a third
    // turned over both (never held back), then a translucent fill: as SDL draws them one by one.
    std::string path = WritePage(".png");
    ASSERT_TRUE(R().LoadPages({path}));
    SDL_Texture* page = IMG_LoadTexture(Sdl(), path.c_str());
    ASSERT_NE(page, nullptr);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    // whole reaches from -150.5 to 1449.5 across and from -90.2 to 809.8 down, past the window on
    // every side. band covers the full height but only x 9.7 to 1270.7, so a strip of whole under
    // ten pixels wide stays visible at either side. turned lies inside band.
    const ScreenRect whole{-150.5f, -90.2f, 1600, 900}, band{9.7f, -20, 1261, 961}, turned{500, 300, 200, 120};
    const ScreenRect fill{100, 100, 800, 400};
    const Color fillColour{0.2f, 0.4f, 0.9f, 0.5f};
    SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_NONE);
    // The same bytes go to BeginFrame below as 26 / 255 and so on, so both drawings start from one
    // colour.
    SDL_SetRenderDrawColor(Sdl(), 26, 51, 77, 255);
    SDL_RenderClear(Sdl());
    SDL_Rect src{kOpaque.x, kOpaque.y, kOpaque.w, kOpaque.h};
    for (ScreenRect d : {whole, band}) {
        SDL_FRect to{d.x, d.y, d.w, d.h};
        SDL_RenderCopyF(Sdl(), page, &src, &to);
    }
    SDL_FRect to{turned.x, turned.y, turned.w, turned.h};
    SDL_RenderCopyExF(Sdl(), page, &src, &to, 30, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Sdl(), Channel(fillColour.r), Channel(fillColour.g), Channel(fillColour.b),
                           Channel(fillColour.a));
    SDL_FRect f{fill.x, fill.y, fill.w, fill.h};
    SDL_RenderFillRectF(Sdl(), &f);
    const std::vector<Uint32> want = Read();
    for (int drawn = 0; drawn < 3; ++drawn) {
        R().BeginFrame({26 / 255.0f, 51 / 255.0f, 77 / 255.0f, 1});
        R().DrawFrame(kOpaque, whole, 0, false, false, Color::White());
        R().DrawFrame(kOpaque, band, 0, false, false, Color::White());
        R().DrawFrame(kOpaque, turned, 30, false, false, Color::White());
        R().FillRect(fill, fillColour);
        const std::vector<Uint32> got = Read();
        size_t differing = 0, first = 0;
        for (size_t i = got.size(); i-- > 0;)
            if ((got[i] & 0xFFFFFF) != (want[i] & 0xFFFFFF)) ++differing, first = i;
        EXPECT_EQ(differing, 0u) << "frame " << drawn << ", first at " << first % 1280 << "," << first / 1280 << ": "
                                 << std::hex << got[first] << " instead of " << want[first];
    }
    SDL_DestroyTexture(page);
}

// Cuts s out of r and checks both the number of pieces and every pixel of a grid around them: a
// pixel of r outside s must lie in exactly one piece, any other in none. A gap and an overlap both
// fail.
TEST(SdlOpaqueLayers, SubtractLeavesExactlyTheUncoveredPixels) {
    struct Case {
        const char* name;
        SDL_Rect r, s;
        size_t parts;
    };
    // The hole leaves 100 - 6 = 94 pixels, which take four rectangles around it; the cut corner
    // leaves an L of 75 pixels in two. The band sticks out one pixel on each side, so only rows 0
    // to 2 and 5 to 9 remain.
    const Case cases[] = {
        {"apart", {0, 0, 10, 10}, {20, 0, 5, 5}, 1},
        {"covered", {2, 2, 5, 5}, {0, 0, 10, 10}, 0},
        {"a hole in the middle", {0, 0, 10, 10}, {3, 4, 2, 3}, 4},
        {"a side cut off", {0, 0, 10, 10}, {6, -5, 10, 30}, 1},
        {"a corner cut off", {0, 0, 10, 10}, {5, 5, 10, 10}, 2},
        {"a band across", {0, 0, 10, 10}, {-1, 3, 12, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SDL_Rect> out;
        platform::SdlOpaqueLayers::Subtract(c.r, c.s, out);
        EXPECT_EQ(out.size(), c.parts);
        for (int y = -6; y < 31; ++y)
            for (int x = -6; x < 31; ++x) {
                const SDL_Point p{x, y};
                const bool want = SDL_PointInRect(&p, &c.r) && !SDL_PointInRect(&p, &c.s);
                int in = 0;
                for (const SDL_Rect& part : out) in += SDL_PointInRect(&p, &part);
                EXPECT_EQ(in, want ? 1 : 0) << "at " << x << "," << y;
            }
    }
}

// Uses a cache of its own with room for 20000 pixels and judges it by what Draw returns, true when
// a kept copy served the draw. The steps build on each other: copies kept early count against the
// budget later, so their order matters.
TEST_F(SdlTransformCacheTest, ScaledCopiesAreKeptForSteadySizesOnlyAndWithinTheirBudget) {
    std::string path = WritePage(".bmp");
    SDL_Texture* page = IMG_LoadTexture(Sdl(), path.c_str());
    ASSERT_NE(page, nullptr);
    platform::SdlTransformCache cache(Sdl(), 2 * 100 * 100);
    // Plays one frame: NextFrame comes first, because a size counts as steady only when it shows
    // up again in a later frame. Each size is then drawn as a square and the draws served from a
    // copy are counted.
    auto frameOf = [&](std::vector<float> sizes) {
        cache.NextFrame();
        int kept = 0;
        for (float s : sizes) kept += cache.Draw(page, kTranslucent, {10, 10, s, s}, 0, SDL_FLIP_NONE);
        return kept;
    };
    EXPECT_EQ(frameOf({100}), 0);          // drawn directly the first time
    EXPECT_EQ(frameOf({100, 100.7f}), 2);  // the same in whole pixels
    // The whole-pixel size changes every frame (20, 21, 23, 24 and so on), so none is kept and the
    // 100x100 copy stays the only one.
    for (float growing = 20; growing < 90; growing += 1.5f) EXPECT_EQ(frameOf({growing}), 0);
    EXPECT_EQ(cache.Size(), 1u);
    // 60x60, 70x70 and 80x80 take 3600 + 4900 + 6400 = 14900 pixels; with the 10000 of the older
    // copy that makes 24900, over the budget.
    frameOf({60, 70, 80});
    EXPECT_EQ(frameOf({60, 70, 80}), 3);
    EXPECT_LE(cache.Pixels(), 2u * 100 * 100);
    EXPECT_EQ(cache.Size(), 3u);  // 100x100 went to make room for 80x80
    EXPECT_EQ(frameOf({60, 70, 80}), 3);
    // 200x200 is 40000 pixels, twice the budget, so no number of frames earns it a copy. Trying
    // must not push out the three kept ones either, as the next line checks.
    EXPECT_EQ(frameOf({200}) + frameOf({200}) + frameOf({200}), 0);  // larger than the whole budget
    EXPECT_EQ(frameOf({60, 70, 80}), 3);
    // At its own size a picture is already a plain copy.
    EXPECT_EQ(cache.Draw(page, kTranslucent, {10, 10, 20, 12}, 0, SDL_FLIP_NONE), false);
    // A second try shows that the first was not refused merely for being new.
    EXPECT_EQ(cache.Draw(page, kTranslucent, {10, 10, 20, 12}, 0, SDL_FLIP_NONE), false);
    // More on the screen than the budget holds: the copies in use stay and the rest is drawn
    // directly, instead of each copy pushing out the next one every frame.
    for (int i = 0; i < 3; ++i) frameOf({100, 90, 80});
    // 100x100, 90x90 and 80x80 need 24500 pixels together, but any two fit, the largest pair
    // taking 18100. After three frames to settle, two draws a frame come from copies and Made()
    // must stand still; a rising count would mean copies are being pushed out and made again.
    const size_t made = cache.Made();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frameOf({100, 90, 80}), 2);
    EXPECT_EQ(cache.Made(), made);
    EXPECT_LE(cache.Pixels(), 2u * 100 * 100);
    SDL_DestroyTexture(page);
}

}  // namespace
