/*
 * Turns a picture file into a texture, choosing between two ways by the file's first bytes.
 * ReadPlainBmpLayout accepts one exact BMP form and says where its pixels are; LoadPageTexture
 * then copies them in chunks of rows, or hands the path to SDL_image when the form is another one.
 */
#include "platform/SdlPageLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Builds the value byte by byte, lowest first, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint32_t kBitFields = 3;
constexpr int kLargestSide = 16384;
constexpr std::size_t kChunkBytes = 256 * 1024;

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

}  // namespace

std::optional<PlainBmpLayout> ReadPlainBmpLayout(const unsigned char* b, std::size_t size) {
    // The size test comes first because the fixed offsets below read up to byte 69.
    if (size < kPlainBmpHeaderBytes || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    // The info header must be one that carries an alpha mask (56 bytes or more).
    if (U32(b + 14) < 56 || U16(b + 26) != 1 || U16(b + 28) != 32 || U32(b + 30) != kBitFields) return std::nullopt;
    if (U32(b + 54) != 0x00FF0000u || U32(b + 58) != 0x0000FF00u || U32(b + 62) != 0x000000FFu ||
        U32(b + 66) != 0xFF000000u)
        return std::nullopt;
    auto width = static_cast<std::int32_t>(U32(b + 18)), height = static_cast<std::int32_t>(U32(b + 22));
    // Bounding the height before it is negated rules out the one 32-bit value whose negation
    // overflows. The width limit keeps a row at 65536 bytes or less.
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide)
        return std::nullopt;
    PlainBmpLayout layout;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    layout.pixelOffset = U32(b + 10);
    if (layout.pixelOffset < kPlainBmpHeaderBytes) return std::nullopt;
    return layout;
}

TexturePtr LoadPageTexture(SDL_Renderer* renderer, const std::string& path) {
    std::unique_ptr<SDL_RWops, RwCloser> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) return nullptr;
    unsigned char header[kPlainBmpHeaderBytes];
    std::optional<PlainBmpLayout> layout;
    if (SDL_RWread(file.get(), header, 1, sizeof header) == sizeof header)
        layout = ReadPlainBmpLayout(header, sizeof header);
    // The file's bytes match ARGB8888 only on a little-endian machine. The handle is closed before
    // SDL_image opens the same path again.
    if (!layout || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        file.reset();
        return TexturePtr(IMG_LoadTexture(renderer, path.c_str()));
    }
    const int w = layout->width, h = layout->height;
    const std::size_t rowBytes = std::size_t(w) * 4;
    if (SDL_RWseek(file.get(), layout->pixelOffset, RW_SEEK_SET) < 0) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) return nullptr;
    // A page 2048 pixels wide has rows of 8192 bytes, so 32 rows make a chunk.
    const int chunkRows = static_cast<int>(std::max<std::size_t>(1, kChunkBytes / rowBytes));
    std::vector<unsigned char> rows(rowBytes * std::min(chunkRows, h));
    for (int done = 0; done < h;) {
        const int n = std::min(chunkRows, h - done);
        // The read counts whole rows, so a file cut short is caught here and the partly filled
        // texture is dropped.
        if (SDL_RWread(file.get(), rows.data(), rowBytes, n) != static_cast<std::size_t>(n)) {
            SDL_SetError("%s ends before its last row", path.c_str());
            return nullptr;
        }
        // Stored bottom row first: these are the picture's rows h-done-n .. h-done-1, last first.
        int top = done;
        // With 100 rows in chunks of 32, top is 68, 36, 4 and, for the last four rows, 0. Each
        // chunk is also reversed in place, because SDL_UpdateTexture expects the top row first.
        if (!layout->topDown) {
            top = h - done - n;
            for (int i = 0, j = n - 1; i < j; ++i, --j)
                std::swap_ranges(rows.begin() + i * rowBytes, rows.begin() + (i + 1) * rowBytes,
                                 rows.begin() + j * rowBytes);
        }
        SDL_Rect rect{0, top, w, n};
        if (SDL_UpdateTexture(texture.get(), &rect, rows.data(), static_cast<int>(rowBytes)) != 0) return nullptr;
        done += n;
    }
    return texture;
}

}  // namespace platform
