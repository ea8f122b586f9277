/*
 * Checks that page pictures reach SDL textures unchanged, whether the loader reads their BMP rows
 * directly or hands them to SDL_image. Pages are written to scratch files, reread as raw bytes,
 * then patched, reordered or cut before they go back to the code under test. The header checks
 * work on bytes alone, while the texture tests share a fixture that opens a window on the dummy
 * driver and reads textures back through a render target. For whole pages, what SDL_image decodes
 * from the same file is the reference.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "engine/Log.h"
#include "platform/SdlPageLoader.h"
#include "platform/SdlVideo.h"

namespace {

std::string TempPath(const std::string& name) {
    return testsupport::ScratchPath(name).string();
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Writes v low byte first, the order BMP header fields use, so 0x474e5089 lands as 89 50 4e 47.
// Nothing grows b: the four bytes from at on must exist already.
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A page the way the asset generator saves one: an RGBA picture written by SDL_SaveBMP, with
// every channel varying (clear texels keep a colour too) and rows that differ from each other.
std::string WritePage(const std::string& name, int w, int h) {
    std::string path = TempPath(name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(y * 3);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            // Clears each texel where x + 2y divides by five, such as (3, 1); elsewhere alpha
            // wraps past 255. Clear texels keep the colour bytes set above, so a loader that drops
            // them gives a different page.
            p[3] = static_cast<std::uint8_t>((x + 2 * y) % 5 == 0 ? 0 : x * 11 + y * 5);
        }
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class PageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver must be chosen before Create starts SDL's video; the dummy one needs no
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        video = platform::SdlVideo::Create({1280, 720, true, "Deckbound"});
        ASSERT_NE(video, nullptr);
    }
    SDL_Renderer* Sdl() { return SDL_GetRenderer(video->Window()); }

    // Every texel of a texture exactly as stored, read back through an unblended copy.
    std::vector<Uint32> Texels(SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        platform::TexturePtr target(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        // Without blending the copy keeps exact alpha and the colour of clear texels, which
        // blending would mix with the target. The mode stays changed on the caller's texture.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(Sdl(), target.get());
        SDL_RenderCopy(Sdl(), texture, nullptr, nullptr);
        std::vector<Uint32> texels(std::size_t(w) * h);
        SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), w * 4);
        SDL_SetRenderTarget(Sdl(), nullptr);
        return texels;
    }

    std::unique_ptr<platform::SdlVideo> video;
};

TEST(PlainBmpLayout, OnlyUncompressedArgbBmpsWithAnAlphaMaskAreReadDirectly) {
    std::vector<unsigned char> page = ReadBytes(WritePage("layout.bmp", 5, 3));
    ASSERT_GE(page.size(), platform::kPlainBmpHeaderBytes);
    struct Case {
        const char* name;
        std::size_t at;  // 4 bytes written there; past the header for none
        std::uint32_t value;
        bool plain;
        bool topDown;
    };
    // Each patched case overwrites four header bytes of the saved page. The bit count at 28 has
    // only two bytes, so its case also rewrites the low half of the compression field at 30 with
    // 3, the bit-field value, which leaves the count as the only change. A height of -3 marks
    // three rows stored from the top.
    const Case cases[] = {
        {"as saved", 1000, 0, true, false},
        {"stored top row first", 22, static_cast<std::uint32_t>(-3), true, true},
        {"not a BMP", 0, 0x474e5089u, false, false},
        {"24 bits a texel", 28, 24u | (3u << 16), false, false},
        {"no bit fields", 30, 0, false, false},
        {"red and blue swapped", 54, 0x000000FFu, false, false},
        {"no alpha mask", 66, 0, false, false},
        {"an old 40-byte header", 14, 40, false, false},
        {"no width", 18, 0, false, false},
        {"pixels inside the header", 10, 20, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> b = page;
        if (c.at < platform::kPlainBmpHeaderBytes) Put32(b, c.at, c.value);
        std::optional<platform::PlainBmpLayout> layout = platform::ReadPlainBmpLayout(b.data(), b.size());
        ASSERT_EQ(layout.has_value(), c.plain);
        if (!layout) continue;
        EXPECT_EQ(layout->width, 5);
        EXPECT_EQ(layout->height, 3);
        EXPECT_EQ(layout->topDown, c.topDown);
    }
    EXPECT_FALSE(platform::ReadPlainBmpLayout(page.data(), platform::kPlainBmpHeaderBytes - 1));
}

TEST_F(PageLoaderTest, APageHoldsTheSameTexelsAsSdlImageDecodesInEitherRowOrder) {
    // Wide enough that the rows arrive in several chunks, the last one short.
    const int w = 1000, h = 203;
    std::string bottomUp = WritePage("rows.bmp", w, h);
    platform::TexturePtr reference(IMG_LoadTexture(Sdl(), bottomUp.c_str()));
    ASSERT_NE(reference, nullptr);
    const std::vector<Uint32> want = Texels(reference.get());

    // The same picture stored top row first.
    std::vector<unsigned char> b = ReadBytes(bottomUp);
    // Bytes 10 to 13 tell, low byte first, where the pixels start. The top byte is made unsigned
    // before its shift, which could otherwise run into an int's sign bit.
    std::uint32_t offset = b[10] | b[11] << 8 | b[12] << 16 | std::uint32_t(b[13]) << 24;
    std::vector<unsigned char> flipped(b.begin(), b.begin() + offset);
    Put32(flipped, 22, static_cast<std::uint32_t>(-h));
    // The saved file starts with the bottom row, so copying from its last row back puts the top
    // row first. A row is w * 4 = 4000 bytes without padding, as BMP rows are only padded to a
    // multiple of four.
    for (int row = h - 1; row >= 0; --row)
        flipped.insert(flipped.end(), b.begin() + offset + std::size_t(row) * w * 4,
                       b.begin() + offset + std::size_t(row + 1) * w * 4);
    std::string topDown = TempPath("rows_top_down.bmp");
    WriteBytes(topDown, flipped);

    for (const std::string& path : {bottomUp, topDown}) {
        SCOPED_TRACE(path);
        platform::TexturePtr page = platform::LoadPageTexture(Sdl(), path);
        ASSERT_NE(page, nullptr);
        Uint32 format = 0;
        SDL_QueryTexture(page.get(), &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_TRUE(Texels(page.get()) == want);
    }
}

TEST_F(PageLoaderTest, OtherPicturesGoThroughSdlImageAndACutPageOrMissingFileGivesNothing) {
    std::string png = TempPath("page.png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    IMG_SavePNG(s, png.c_str());
    SDL_FreeSurface(s);
    platform::TexturePtr fromPng = platform::LoadPageTexture(Sdl(), png);
    ASSERT_NE(fromPng, nullptr);
    // Texel 5 of the 4-wide picture is (1, 1); opaque 10, 200, 30 reads as FF, 0A, C8, 1E.
    EXPECT_EQ(Texels(fromPng.get())[5], 0xFF0AC81Eu);

    std::vector<unsigned char> b = ReadBytes(WritePage("cut.bmp", 300, 300));
    // Takes off 301 texels, 1204 bytes: one whole row of 300 and one texel of the row before it,
    // while the header still promises 300 rows.
    b.resize(b.size() - 301 * 4);
    std::string cut = TempPath("cut_short.bmp");
    WriteBytes(cut, b);
    EXPECT_EQ(platform::LoadPageTexture(Sdl(), cut), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("ends before its last row"), std::string::npos);
    EXPECT_EQ(platform::LoadPageTexture(Sdl(), TempPath("no_such_page.bmp")), nullptr);
}

}  // namespace
