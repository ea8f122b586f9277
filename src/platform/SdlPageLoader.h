#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/SdlHandles.h"

namespace platform {

// Where the pixels of an uncompressed 32-bit BMP with an alpha channel, stored in the byte order
// of SDL_PIXELFORMAT_ARGB8888, are in its file (the form the asset generator writes pages in).
struct PlainBmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;  // rows are stored top first (else bottom first)
    std::uint32_t pixelOffset = 0;
};

// The layout read from a file's first bytes (at least kPlainBmpHeaderBytes of them), or nothing
// for any other kind of file or BMP.
std::optional<PlainBmpLayout> ReadPlainBmpLayout(const unsigned char* bytes, std::size_t size);
inline constexpr std::size_t kPlainBmpHeaderBytes = 70;

// Loads an atlas page as a texture. A plain BMP is read a few rows at a time straight into the
// texture, so the page's pixels are never held twice (a decoded picture beside its texture);
// any other picture goes through SDL_image. Null, with SDL's error set, when it cannot be read.
TexturePtr LoadPageTexture(SDL_Renderer* renderer, const std::string& path);

}  // namespace platform
