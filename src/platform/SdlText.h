#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Ui.h"
#include "platform/SdlDirectPixels.h"
#include "platform/SdlHandles.h"

namespace platform {

// Text drawing with SDL2_ttf. One font covers all four locales and the suit symbols. It is opened
// twice, once for fills and once for outlines, and each is set to the pixel size of the text being
// rasterised (a face per size would hold some 200 KB of font tables each). Rasterised texts are
// kept in a bounded most-recently-used cache, so a label that does not change costs one texture
// copy a frame.
class SdlText {
public:
    // WenQuanYi Micro Hei first (Latin, Hangul, kana, kanji, suits), then DejaVu Sans.
    static std::vector<std::string> DefaultFontPaths();

    // Uses the first font file that opens. Without one, logs one line and draws no text.
    SdlText(SDL_Renderer* renderer, const std::vector<std::string>& fontPaths = DefaultFontPaths(),
            std::size_t cacheCapacity = 512);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool Available() const { return !fontPath.empty(); }
    const std::string& FontPath() const { return fontPath; }

    // Draws the text inside the box: aligned horizontally, centred vertically, broken at its
    // newlines and wrapped to the box width when wider (see SdlTextLayout). The colour and alpha are applied when
    // drawing, so fading a label does not rasterise it again. The outline is dark and 2 px at 36 px, scaled with the
    // size.
    void Draw(std::string_view utf8, float pixelSize, engine::ScreenRect box, engine::TextAlign align,
              engine::Color color, bool outline);

    // The texts drawn since the last call whose laid-out lines did not fit their box: wider than
    // it, or taller than it by more than a fifth of a line (the font's line gap).
    std::vector<engine::TextOverflow> TakeOverflows() { return std::move(overflows); }
    static bool Overflows(int inkWidth, int inkHeight, int pixelSize, engine::ScreenRect box);

    std::size_t CachedCount() const { return entries.size(); }
    // How many texts were rasterised since construction (cache misses).
    int RasterisedCount() const { return rasterised; }
    // Texts rasterised from now on are blended straight into the window's pixels where direct can.
    void DrawStraightWith(SdlDirectPixels* directPixels) { direct = directPixels; }
    static int OutlinePixels(int pixelSize);

private:
    struct Entry {
        std::string key;
        TexturePtr texture;   // null while only the sprite is needed
        DirectSprite sprite;  // the text blended straight into the window's pixels, when it can be
        int width = 0;
        int height = 0;
        int outline = 0;
        int naturalWidth = 0;  // widest paragraph unwrapped
        int wrap = 0;          // the width it was wrapped to, 0 when not wrapped
    };

    // The fill face (outline 0) or the outline face, set to the size and outline width.
    TTF_Font* Font(int pixelSize, int outline);
    Entry* Find(const std::string& key);
    // The entry's texture, made from its sprite the first time SDL must draw it.
    SDL_Texture* Texture(Entry& entry);
    // Lays out and renders the text at the end of the key, replacing any entry with that key.
    Entry* Rasterise(std::string key, int pixelSize, float boxWidth, engine::TextAlign align, bool outline);
    static int WrapWidth(int naturalWidth, float boxWidth);
    static int Measure(TTF_Font* font, const std::string& line);
    // The lines in white over their black outlines (when outlineFont is given), aligned to each other.
    static SurfacePtr Compose(TTF_Font* font, TTF_Font* outlineFont, int outlinePx,
                              const std::vector<std::string>& lines, engine::TextAlign align);

    std::vector<engine::TextOverflow> overflows;
    SDL_Renderer* renderer;
    SdlDirectPixels* direct = nullptr;
    std::string fontPath;
    std::size_t capacity;
    bool ttfReady = false;
    struct Face {
        FontPtr font;
        int size = 0, outline = 0;
        bool tried = false;
    };
    Face fill, outlined;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    int rasterised = 0;
};

}  // namespace platform
