/*
 * Turns UTF-8 strings into white images with optional black outlines, keeps them in a cache, and
 * places and tints them at draw time. Draw builds a key from size, outline, alignment and text,
 * looks it up, and has Rasterise lay out, render and store the text on a miss or when the wrap
 * changes. The image then goes out as a sprite blended into the window, or else as a texture. All
 * texts share the two font faces, which keep the last size set, so a face is asked for through
 * Font right before use. The entry list and its index must change together.
 */
#include "platform/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "platform/SdlTextLayout.h"

namespace platform {
namespace {

// Draw clamps to this before it builds the key, so sizes 400 and 500 share one cached text.
constexpr int kMaxPixelSize = 400;
// Texts kept as overflowing between two looks, so a screen full of them cannot grow without end.
constexpr size_t kMaxOverflows = 256;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::string> SdlText::DefaultFontPaths() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

SdlText::SdlText(SDL_Renderer* r, const std::vector<std::string>& fontPaths, std::size_t cacheCapacity)
    : renderer(r), capacity(std::max<std::size_t>(cacheCapacity, 1)) {
    // On failure fontPath stays empty, so Available() is false and Draw returns at once.
    if (TTF_Init() != 0) {
        engine::Log::Warning(std::string("Text: cannot start the font library (") + TTF_GetError() +
                             "); text is not drawn");
        return;
    }
    ttfReady = true;
    for (const std::string& path : fontPaths) {
        FontPtr probe(TTF_OpenFontIndex(path.c_str(), 16, 0));
        if (probe) {
            fontPath = path;
            // The probe becomes the fill face as it is, at size 16 without outline. Being marked
            // as tried, it is not opened a second time by Font.
            fill = {std::move(probe), 16, 0, true};
            return;
        }
    }
    std::string tried;
    for (const std::string& path : fontPaths) tried += (tried.empty() ? "" : ", ") + path;
    engine::Log::Warning("Text: no font found (tried " + tried + "); text is not drawn");
}

// Members would be destroyed only after this body, so the fonts are closed by hand: they must go
// before TTF_Quit. The library is shut down only if it was started here.
SdlText::~SdlText() {
    index.clear();
    entries.clear();
    fill.font.reset();
    outlined.font.reset();
    if (ttfReady) TTF_Quit();
}

// Two pixels per 36 of size, rounded, and at least one: 54 gives 3, 18 gives 1, and 8 rounds to 0
// but still gets 1.
int SdlText::OutlinePixels(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(2.0 * pixelSize / 36.0)));
}

TTF_Font* SdlText::Font(int pixelSize, int outline) {
    Face& face = outline > 0 ? outlined : fill;
    // A face is opened once, on first need. If that fails, the null font is remembered, so later
    // draws do not go back to the disk.
    if (!face.tried) {
        face.tried = true;
        face.font.reset(TTF_OpenFontIndex(fontPath.c_str(), pixelSize, 0));
        face.size = pixelSize;
        if (!face.font) engine::Log::WarningOnce("Text: cannot open " + fontPath + " (" + TTF_GetError() + ")");
    }
    if (!face.font) return nullptr;
    // Either change empties the face's glyph cache; the texts themselves stay cached as textures.
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            engine::Log::WarningOnce("Text: cannot set " + fontPath + " to size " + std::to_string(pixelSize) + " (" +
                                     TTF_GetError() + ")");
            // No text has size 0, so the next call sees a mismatch and sets the size again instead
            // of trusting a face in an unknown state.
            face.size = 0;
            return nullptr;
        }
        face.size = pixelSize;
    }
    // The fill face is only asked for with outline 0, so this changes the outline face alone, when
    // a new size needs another width.
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font.get(), outline);
        face.outline = outline;
    }
    return face.font.get();
}

SdlText::Entry* SdlText::Find(const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // Splicing moves the node to the front without copying it, so the iterators held in the index
    // stay valid.
    entries.splice(entries.begin(), entries, it->second);
    return &*it->second;
}

void SdlText::Draw(std::string_view utf8, float pixelSize, engine::ScreenRect box, engine::TextAlign align,
                   engine::Color color, bool outline) {
    // Text that is fully transparent is neither rasterised nor reported as overflowing.
    if (!Available() || utf8.empty() || color.a <= 0.0f) return;
    int size = static_cast<int>(std::lround(pixelSize));
    if (size < 1) return;
    size = std::min(size, kMaxPixelSize);

    // Size 36 with outline and alignment value 1 gives "36o1|" and then the text. Colour and box
    // are left out, so one text drawn in several colours or boxes shares a single entry, and the
    // wrap check below decides whether that entry suits this box.
    std::string key = std::to_string(size) + (outline ? "o" : "-") + static_cast<char>('0' + static_cast<int>(align)) +
                      '|' + std::string(utf8);
    Entry* entry = Find(key);
    // A cached text is laid out again only when the box width changes whether or where it wraps.
    if (!entry || WrapWidth(entry->naturalWidth, box.w) != entry->wrap)
        entry = Rasterise(std::move(key), size, box.w, align, outline);
    if (!entry) return;
    // The outline border is taken off both sides, so an image 104 wide with outline 2 counts as
    // 100 of ink.
    const int inkWidth = entry->width - 2 * entry->outline, inkHeight = entry->height - 2 * entry->outline;
    if (Overflows(inkWidth, inkHeight, size, box) && overflows.size() < kMaxOverflows)
        overflows.push_back({std::string(utf8), box, inkWidth, inkHeight});

    // Left and right alignment put the edge of the fill, not of the outline, on the box edge. With
    // a box from 10 to 210, outline 2 and an image 104 wide, left starts at 8 and right at 108,
    // where the fill ends at 210.
    float x = box.x + (box.w - static_cast<float>(entry->width)) * 0.5f;
    if (align == engine::TextAlign::Left) x = box.x - static_cast<float>(entry->outline);
    if (align == engine::TextAlign::Right) x = box.x + box.w - static_cast<float>(entry->width - entry->outline);
    float y = box.y + (box.h - static_cast<float>(entry->height)) * 0.5f;
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), entry->width, entry->height};
    const SDL_Color mod{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // When the sprite cannot be blended, the same entry is drawn by SDL below.
    if (!entry->sprite.pixels.empty() && direct && direct->BlendSprite(entry->sprite, dst.x, dst.y, mod)) return;
    SDL_Texture* texture = Texture(*entry);
    if (!texture) return;
    // The texture is shared by every draw of this text, so the colour and alpha left by the
    // previous one must be overwritten each time.
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
}

SDL_Texture* SdlText::Texture(Entry& entry) {
    if (!entry.texture && !entry.sprite.pixels.empty()) {
        TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             entry.sprite.w, entry.sprite.h));
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, entry.sprite.pixels.data(), entry.sprite.w * 4) != 0)
            return nullptr;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Stored only after the upload has worked. After a failure the entry keeps just its
        // sprite, and the next draw tries again.
        entry.texture = std::move(texture);
    }
    return entry.texture.get();
}

bool SdlText::Overflows(int inkWidth, int inkHeight, int pixelSize, engine::ScreenRect box) {
    // A box with no size is a free text; a pixel's rounding is no overflow.
    if (box.w < 1.0f || box.h < 1.0f) return false;
    // For size 36 in a box of 200 by 40, ink wider than 201.5 or taller than 48.7 (40 + 7.2 + 1.5)
    // overflows.
    if (static_cast<float>(inkWidth) > box.w + 1.5f) return true;
    return static_cast<float>(inkHeight) > box.h + 0.2f * static_cast<float>(pixelSize) + 1.5f;
}

// Zero means no wrapping. A text 250 wide wraps to 200 in a box of 200.7 and stays whole in a box
// of 250; a box narrower than one pixel does not wrap it.
int SdlText::WrapWidth(int naturalWidth, float boxWidth) {
    return boxWidth >= 1.0f && naturalWidth > boxWidth ? static_cast<int>(boxWidth) : 0;
}

SdlText::Entry* SdlText::Rasterise(std::string key, int pixelSize, float boxWidth, engine::TextAlign align,
                                   bool outline) {
    TTF_Font* font = Font(pixelSize, 0);
    if (!font) return nullptr;
    // Only the first bar ends the prefix, as the text may hold bars of its own. The view points
    // into key, so key may be moved away only after the text has been split.
    std::string_view text = std::string_view(key).substr(key.find('|') + 1);
    std::vector<std::string> paragraphs = SdlTextLayout::Paragraphs(text);
    // Kept in the entry, this width lets Draw find the wrap for another box without measuring
    // again.
    int naturalWidth = 0;
    for (const std::string& line : paragraphs) naturalWidth = std::max(naturalWidth, Measure(font, line));
    int wrap = WrapWidth(naturalWidth, boxWidth);
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        if (wrap == 0) {
            lines.push_back(paragraph);
            continue;
        }
        // Widths come from the fill face, so the outline may reach past the wrap width.
        auto fits = [&](std::string_view candidate) { return Measure(font, std::string(candidate)) <= wrap; };
        for (std::string& line : SdlTextLayout::Wrap(paragraph, fits)) lines.push_back(std::move(line));
    }

    int outlinePx = outline ? OutlinePixels(pixelSize) : 0;
    // The outline has its own face, so setting it up leaves the fill font above untouched. If it
    // cannot be had, the text is drawn without an outline and the border becomes 0 to match.
    TTF_Font* outlineFont = outline ? Font(pixelSize, outlinePx) : nullptr;
    if (!outlineFont) outlinePx = 0;
    // Rendered white: the draw colour is applied as texture modulation, which keeps the outline black.
    SurfacePtr surface = Compose(font, outlineFont, outlinePx, lines, align);
    // A failure stores nothing, so the next draw of this text starts over.
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        engine::Log::WarningOnce(std::string("Text: cannot make a texture (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++rasterised;
    // Where SDL keeps the text as the surface's own pixels, it can be blended straight into the
    // window's pixels instead, and the texture is made again only if SDL must draw it.
    DirectSprite sprite;
    if (Uint32 format = 0; direct && direct->SpritesAvailable() &&
                           SDL_QueryTexture(texture.get(), &format, nullptr, nullptr, nullptr) == 0 &&
                           format == SDL_PIXELFORMAT_ARGB8888 && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                           !SDL_MUSTLOCK(surface.get())) {
        std::vector<Uint32> pixels(std::size_t(surface->w) * surface->h);
        // Rows are copied one by one because the surface's pitch may be longer than its width
        // times 4, while the sprite's rows are packed.
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * surface->w,
                        static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch,
                        std::size_t(surface->w) * 4);
        sprite = DirectSprite::Of(std::move(pixels), surface->w, surface->h);
        texture.reset();
    }

    Entry entry{std::move(key), std::move(texture), std::move(sprite), surface->w,
                surface->h,     outlinePx,          naturalWidth,      wrap};
    // The key is already present when the text is wrapped anew for another box width. The old node
    // goes first, so the index never points at a stale one.
    if (auto old = index.find(entry.key); old != index.end()) {
        entries.erase(old->second);
        index.erase(old);
    }
    // The last entry is the one unused for longest. Its index record is erased first, because the
    // key is read from the node. Capacity is at least 1, so there is a node to remove.
    if (entries.size() >= capacity) {
        index.erase(entries.back().key);
        entries.pop_back();
    }
    entries.push_front(std::move(entry));
    index[entries.front().key] = entries.begin();
    return &entries.front();
}

int SdlText::Measure(TTF_Font* font, const std::string& line) {
    int w = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, nullptr);
    return w;
}

SurfacePtr SdlText::Compose(TTF_Font* font, TTF_Font* outlineFont, int outlinePx, const std::vector<std::string>& lines,
                            engine::TextAlign align) {
    std::vector<SurfacePtr> fills, outlines;
    int width = 1;
    for (const std::string& line : lines) {
        // Empty lines get a null surface, which keeps fills and outlines in step with lines.
        fills.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
        if (!line.empty() && !fills.back()) {
            engine::Log::WarningOnce(std::string("Text: cannot render text (") + TTF_GetError() + ")");
            return nullptr;
        }
        if (fills.back()) width = std::max(width, fills.back()->w);
        outlines.emplace_back(
            outlineFont && !line.empty() ? TTF_RenderUTF8_Blended(outlineFont, line.c_str(), {0, 0, 0, 255}) : nullptr);
    }
    // A single plain line needs no canvas and is handed over as rendered.
    if (lines.size() == 1 && !outlineFont) return std::move(fills.front());

    int lineSkip = TTF_FontLineSkip(font);
    // With a font height of 42 and a line skip of 40, three lines take 122 pixels.
    int height = TTF_FontHeight(font) + lineSkip * static_cast<int>(lines.size() - 1);
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outlinePx, height + 2 * outlinePx, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    // Outlines blend under the fills; without outlines the lines, which do not overlap, are copied as they are.
    for (int pass = outlineFont ? 0 : 1; pass < 2; ++pass) {
        for (size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* part = (pass == 0 ? outlines[i] : fills[i]).get();
            if (!part || !fills[i]) continue;
            // Both passes place a line by its fill width, so fill and outline stay together. A
            // fill of 100 centred in 200 gives x 50: with outline 2, the outline image goes to 50
            // and the fill to 52.
            int x = fills[i]->w;
            x = align == engine::TextAlign::Left ? 0 : align == engine::TextAlign::Right ? width - x : (width - x) / 2;
            int y = lineSkip * static_cast<int>(i);
            int inset = pass == 0 ? 0 : outlinePx;
            SDL_Rect at{x + inset, y + inset, part->w, part->h};
            // Copying unblended keeps the glyphs' own alpha on the clear canvas. With outlines,
            // blending lets the black show through the soft edges of the fill.
            SDL_SetSurfaceBlendMode(part, outlineFont ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_BlitSurface(part, nullptr, canvas.get(), &at);
        }
    }
    return canvas;
}

}  // namespace platform
