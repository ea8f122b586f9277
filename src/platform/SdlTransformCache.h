#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/Frames.h"
#include "platform/SdlHandles.h"

namespace platform {

// The software renderer makes a fresh flipped or turned copy of a picture on every draw, which
// costs many times a plain copy. This keeps those copies, one per frame, flip, size and angle
// (to a quarter degree), so a unit facing left or an arrow in flight costs a plain copy. A copy is
// made when it is asked for in two frames running, so the ever-changing angles of a spinning
// sprite cost no more than drawing them directly; the least recently used copies go when the
// pixel budget is spent. The accelerated
// renderers do not need it.
class SdlTransformCache {
public:
    explicit SdlTransformCache(SDL_Renderer* renderer, std::size_t pixelBudget = 8u << 20);

    // Draws the frame of the page into dst, flipped and turned clockwise about dst's centre, in
    // the page's current colour and alpha modulation. Returns false when no copy could be made;
    // the caller then draws the usual way.
    bool Draw(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
              SDL_RendererFlip flip);
    // Call at the start of each drawn frame.
    void NextFrame();
    // Forgets every copy; needed when the pages change.
    void Clear();
    std::size_t Size() const { return entries.size(); }
    std::size_t Pixels() const { return pixels; }

private:
    struct Key {
        SDL_Texture* page;
        int x, y, w, h;
        int dstW, dstH;  // 0 when not turned: a flipped copy is kept at the frame's own size
        int quarterDegrees;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
        int w, h;
    };
    const Entry* Make(const Key& key, SDL_Texture* page);

    SDL_Renderer* renderer;
    std::size_t budget;
    std::size_t pixels = 0;
    bool targets;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    std::unordered_set<Key, KeyHash> askedThisFrame, askedLastFrame;  // not yet kept
};

}  // namespace platform
