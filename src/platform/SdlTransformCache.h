#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Frames.h"
#include "platform/SdlDirectPixels.h"
#include "platform/SdlHandles.h"
#include "platform/SdlOpaqueLayers.h"

namespace platform {

// The software renderer remakes a scaled, flipped or turned picture on every draw: it stretches
// the picture into a fresh surface of the drawn size and blends that, which costs many times a
// plain copy. Nearly every picture is drawn scaled (the art is made for 1920x1080). This keeps
// those copies, one per frame, drawn size, flip and angle (to a quarter degree), so drawing one
// costs a plain copy. A copy is made when it is asked for in two frames running, so the
// ever-changing sizes and angles of a growing or spinning sprite cost no more than drawing them
// directly; the least recently used copies go when the pixel budget is spent. A copy without a
// single translucent pixel is copied without blending unless it is faded.
//
// A plain scaled copy holds exactly the pixels the renderer would have stretched for that draw,
// so keeping it changes nothing on screen. The accelerated renderers do not need any of this.
class SdlTransformCache {
public:
    // With direct, copies with translucent pixels (and faded ones) are kept as sprites and blended
    // straight into the window's pixels.
    static constexpr std::size_t kDefaultBudget = 6u << 20;  // pixels
    // With layers, unmodulated opaque copies are handed to it, to be drawn only where nothing
    // opaque drawn later covers them; anything else settles it before drawing.
    explicit SdlTransformCache(SDL_Renderer* renderer, std::size_t pixelBudget = kDefaultBudget,
                               SdlDirectPixels* direct = nullptr, SdlOpaqueLayers* layers = nullptr);

    // Draws the frame of the page into dst, flipped and turned clockwise about dst's centre, in
    // the page's current colour and alpha modulation. Returns false when no copy is kept (yet);
    // the caller then draws the usual way.
    bool Draw(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
              SDL_RendererFlip flip);
    // Makes the copy Draw would draw from (with the page's current modulation) now, when it is not
    // kept yet and fits, drawing nothing.
    void DrawAhead(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
                   SDL_RendererFlip flip);
    // The colour of a small frame that is one opaque colour throughout (a swatch stretched into
    // bars and overlays), which can be drawn as a filled rectangle instead; nothing otherwise.
    std::optional<SDL_Color> Solid(SDL_Texture* page, const engine::Frame& frame);
    // Call at the start of each drawn frame.
    void NextFrame();
    // Forgets every copy; needed when the pages change.
    void Clear();
    // Forgets the copies made from one page, before that page is destroyed.
    void ForgetPage(SDL_Texture* page);
    std::size_t Size() const { return entries.size(); }
    std::size_t Pixels() const { return pixels; }
    // Copies made since the cache was created.
    std::size_t Made() const { return copiesMade; }

    // Frames up to this many pixels are looked at for Solid.
    static constexpr int kSolidMaxPixels = 32 * 32;
    // Of a copy more than twice the size of its part on the screen and this far round it, only that
    // part is kept; it is made again when the picture moves further (the camera shakes less).
    static constexpr int kCropMargin = 64;

private:
    struct Key {
        SDL_Texture* page;
        int x, y, w, h;
        int dstW, dstH;  // the drawn size; for a turned copy the size before turning
        int quarterDegrees;
        int flip;
        bool faded;  // drawn with an alpha modulation
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;   // null while only the sprite is needed
        DirectSprite sprite;  // empty but for a translucent copy drawn straight into the window
        int w, h;             // the whole copy
        SDL_Rect kept;        // the part of it held (all of it but for a copy far larger than the screen)
        bool opaque;
        std::uint64_t usedAt;  // the frame it was last drawn in
    };
    struct Source {
        SDL_Texture* page;
        int x, y, w, h;
        bool operator==(const Source&) const = default;
    };
    struct SourceHash {
        std::size_t operator()(const Source& s) const;
    };
    // The copy a draw asks for and, for an unturned one, its part on the screen (empty when none
    // of it is); false when the draw needs no copy.
    bool KeyOf(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
               SDL_RendererFlip flip, Key& key, SDL_Rect& visible) const;
    // visible: the part of an unturned copy on the screen.
    Entry* Make(const Key& key, SDL_Texture* page, const SDL_Rect& visible);
    // The entry's texture, made from its sprite the first time SDL must draw it.
    SDL_Texture* Texture(Entry& entry);
    void Forget(std::list<Entry>::iterator entry);
    // A new texture of that part of the copy, in its format.
    TexturePtr Cut(SDL_Texture* whole, const SDL_Rect& part);
    static bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
    // Renders the picture into a new target texture, unmodulated and unblended, and reads its
    // pixels back when asked.
    TexturePtr Render(SDL_Texture* page, const SDL_Rect& src, int w, int h, const SDL_FRect& inner, double angle,
                      SDL_RendererFlip flip, std::vector<Uint32>* readBack);

    SDL_Renderer* renderer;
    SdlDirectPixels* direct;
    SdlOpaqueLayers* layers;
    std::size_t budget;
    std::size_t pixels = 0;
    std::size_t copiesMade = 0;
    std::uint64_t frameCount = 0;  // frames begun
    Uint32 screenFormat = SDL_PIXELFORMAT_UNKNOWN;
    int screenW = 0, screenH = 0;  // at the start of the frame
    bool targets;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    std::unordered_set<Key, KeyHash> askedThisFrame, askedLastFrame;  // not yet kept
    std::unordered_map<Source, std::optional<SDL_Color>, SourceHash> solids;
};

}  // namespace platform
