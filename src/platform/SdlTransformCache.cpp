/*
 * Keeps ready-made stretched, flipped or turned copies of page regions, so that a picture drawn
 * again costs a simple copy. Draw turns a request into a key, makes the copy once the picture is
 * asked for again in the same or the next frame, and returns false when the picture is left for
 * the caller to draw. Make renders the copy, crops it and stores it as a texture or a sprite
 * within a pixel budget. The entry list, its index and the pixel total must change together, and
 * the opaque layers are settled before a copy is removed or something is drawn past them.
 */
#include "platform/SdlTransformCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

namespace platform {

// Without render targets no copy can be made: KeyOf then refuses every picture and Solid reports
// no colour.
SdlTransformCache::SdlTransformCache(SDL_Renderer* r, std::size_t pixelBudget, SdlDirectPixels* directPixels,
                                     SdlOpaqueLayers* opaqueLayers)
    : renderer(r),
      direct(directPixels),
      layers(opaqueLayers),
      budget(pixelBudget),
      targets(SDL_RenderTargetSupported(r) == SDL_TRUE) {
    if (SDL_Window* window = SDL_RenderGetWindow(r)) screenFormat = SDL_GetWindowPixelFormat(window);
}

std::size_t SdlTransformCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.page);
    // Multiplying before each field makes the order count, so keys with width and height swapped
    // do not simply hash alike.
    for (int v : {k.x, k.y, k.w, k.h, k.dstW, k.dstH, k.quarterDegrees, k.flip, int(k.faded)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

std::size_t SdlTransformCache::SourceHash::operator()(const Source& s) const {
    std::size_t h = std::hash<const void*>()(s.page);
    for (int v : {s.x, s.y, s.w, s.h}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

void SdlTransformCache::Clear() {
    // The layers may still hold copies that were offered but not drawn, so they are settled while
    // those textures exist.
    if (layers) layers->Settle();
    index.clear();
    entries.clear();
    askedThisFrame.clear();
    askedLastFrame.clear();
    solids.clear();
    pixels = 0;
}

// Keys hold the page's address, and a later texture may be given the same one. Any copy, request
// or colour left behind would then be taken for the new page's.
void SdlTransformCache::ForgetPage(SDL_Texture* page) {
    if (layers) layers->Settle();
    for (auto it = entries.begin(); it != entries.end();) {
        // Forget erases the node, so the step to the next one is taken beforehand.
        auto next = std::next(it);
        if (it->key.page == page) Forget(it);
        it = next;
    }
    std::erase_if(askedThisFrame, [page](const Key& k) { return k.page == page; });
    std::erase_if(askedLastFrame, [page](const Key& k) { return k.page == page; });
    std::erase_if(solids, [page](const auto& s) { return s.first.page == page; });
}

// Meant to run once per frame: it moves the clock that eviction goes by, refreshes the screen size
// used for cropping, and turns this frame's requests into last frame's.
void SdlTransformCache::NextFrame() {
    ++frameCount;
    SDL_GetRendererOutputSize(renderer, &screenW, &screenH);
    std::swap(askedThisFrame, askedLastFrame);
    askedThisFrame.clear();
}

bool SdlTransformCache::KeyOf(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
                              SDL_RendererFlip flip, Key& key, SDL_Rect& visible) const {
    if (!targets || frame.w <= 0 || frame.h <= 0) return false;
    // The angle is brought to within half a turn and rounded to quarter degrees, so close angles
    // share a copy: 370 and -350 both give 40, and 359.95 gives 0, which counts as unturned.
    int quarters = static_cast<int>(std::lround(std::remainder(angleDegrees, 360.0f) * 4.0f));
    bool turned = quarters != 0;
    Uint8 a = 255;
    SDL_GetTextureAlphaMod(page, &a);
    // Whether the page is faded is part of the key because Make stores faded copies differently.
    // The exact alpha is not, so a fade does not need a new copy at each step.
    key = Key{page, frame.x, frame.y, frame.w, frame.h, 0, 0, quarters, static_cast<int>(flip), a < 255};
    if (turned) {
        key.dstW = static_cast<int>(std::lround(dst.w));
        key.dstH = static_cast<int>(std::lround(dst.h));
    } else {
        // The size the renderer itself would stretch to: it cuts the rectangle to whole pixels.
        key.dstW = static_cast<int>(dst.w);
        key.dstH = static_cast<int>(dst.h);
        if (key.dstW == frame.w && key.dstH == frame.h && flip == SDL_FLIP_NONE) return false;  // already plain
    }
    // The limit is on the size before turning. A 4096 square turned by 45 degrees still gets a
    // copy 5795 wide.
    if (key.dstW <= 0 || key.dstH <= 0 || key.dstW > 4096 || key.dstH > 4096) return false;
    // Where the renderer puts an unturned copy (it cuts the corner toward zero), and the part of it
    // on the screen.
    const int ix = static_cast<int>(dst.x), iy = static_cast<int>(dst.y);
    visible = SDL_Rect{};
    if (!turned) {
        // The screen is expressed in the copy's own coordinates. A copy 1000 wide drawn at x -300
        // on a screen 800 wide has its visible part at x 300, 700 wide. While the screen size is
        // unknown, the whole copy counts as visible.
        const SDL_Rect whole{0, 0, key.dstW, key.dstH}, screen{-ix, -iy, screenW, screenH};
        if (screenW > 0 && screenH > 0 && !SDL_IntersectRect(&whole, &screen, &visible)) visible = SDL_Rect{};
        if (screenW <= 0 || screenH <= 0) visible = whole;
    }
    return true;
}

// Makes the copy without waiting for a second request, and draws nothing. A failure is silent, as
// Draw can still try later. An existing copy is left alone even if its kept part no longer covers
// the screen; Draw sees to that.
void SdlTransformCache::DrawAhead(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst,
                                  float angleDegrees, SDL_RendererFlip flip) {
    Key key{};
    SDL_Rect visible{};
    if (!KeyOf(page, frame, dst, angleDegrees, flip, key, visible) || index.count(key)) return;
    if (key.quarterDegrees == 0 && SDL_RectEmpty(&visible)) return;  // off the screen
    if (layers) layers->Settle();                                    // before any copy goes
    Make(key, page, visible);
}

bool SdlTransformCache::Draw(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
                             SDL_RendererFlip flip) {
    Key key{};
    SDL_Rect visible{};
    if (!KeyOf(page, frame, dst, angleDegrees, flip, key, visible)) return false;
    const bool turned = key.quarterDegrees != 0;
    // Nothing would show, so the picture counts as drawn and the caller need not draw it either.
    if (!turned && SDL_RectEmpty(&visible)) return true;  // off the screen
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // Colour and alpha are read from the page, so the caller sets them there before this call.
    // They are applied to the copy when it is drawn and are not baked into it.
    SDL_GetTextureColorMod(page, &r, &g, &b);
    SDL_GetTextureAlphaMod(page, &a);
    const int ix = static_cast<int>(dst.x), iy = static_cast<int>(dst.y);
    Entry* entry = nullptr;
    auto it = index.find(key);
    if (it != index.end() && !turned && !Contains(it->second->kept, visible)) {
        // A part of a large copy, and the picture has moved past it: it is made again round the
        // new place (the picture was asked for in two frames running, as it has been kept).
        if (layers) layers->Settle();  // before any copy goes
        Forget(it->second);
        entry = Make(key, page, visible);
        if (!entry) return false;
    } else if (it != index.end()) {
        entries.splice(entries.begin(), entries, it->second);
        // This stamp keeps the copy from being evicted in this frame and the next.
        it->second->usedAt = frameCount;
        entry = &*it->second;
    } else {
        // A picture first asked for in frame 10 is only noted. If it comes back in frame 11 it
        // gets a copy; if it comes back in frame 12 the note is gone and it starts over. Pictures
        // that change size or angle in every frame thus do not fill the cache.
        if (!askedLastFrame.count(key) && !askedThisFrame.count(key)) {
            askedThisFrame.insert(key);
            return false;
        }
        if (layers) layers->Settle();  // before any copy goes
        entry = Make(key, page, visible);
        if (!entry) return false;
    }

    SDL_FRect to{dst.x, dst.y, float(entry->w), float(entry->h)};
    if (turned) {
        // A turned copy is larger than dst, so the two are matched by their centres. With the
        // centre at (60, 45), a copy of 60 by 110 goes to (30, -10).
        float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
        to = {cx - entry->w * 0.5f, cy - entry->h * 0.5f, float(entry->w), float(entry->h)};
    }
    // Null for an entry held as a sprite, which keeps it from being offered to the layers below.
    SDL_Texture* copy = entry->sprite.pixels.empty() ? entry->texture.get() : nullptr;
    const bool cropped = entry->kept.w != entry->w || entry->kept.h != entry->h;
    // Only an opaque copy without tint or fade hides what lies under it, so no other is offered.
    if (layers && !turned && copy && entry->opaque && entry->sprite.pixels.empty() && r == 255 && g == 255 &&
        b == 255 && a == 255) {
        // The part on the screen, unblended; it may yet be covered.
        SDL_Rect at{ix + visible.x, iy + visible.y, visible.w, visible.h};
        // Visible is measured in the whole copy and the texture may start further in: with visible
        // from 300 and kept from 250, reading starts at 50.
        SDL_Rect from{visible.x - entry->kept.x, visible.y - entry->kept.y, visible.w, visible.h};
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
        if (layers->Offer(copy, from, at)) return true;
    }
    // This picture is drawn right away, so those offered earlier must be out first or the stacking
    // order would change.
    if (layers) layers->Settle();
    // Where the renderer would put the copy (cutting toward zero), and its kept part there.
    if (!entry->sprite.pixels.empty() && direct &&
        direct->BlendSprite(entry->sprite, static_cast<int>(to.x) + entry->kept.x,
                            static_cast<int>(to.y) + entry->kept.y, SDL_Color{r, g, b, a}))
        return true;
    if (!copy) copy = Texture(*entry);
    if (!copy) return false;
    // One copy serves every draw of the picture, so tint, alpha and blend mode are set each time
    // and not relied on from before.
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    // With all pixels opaque and no fade, blending would give the same result, so it is left out.
    SDL_SetTextureBlendMode(copy, entry->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (cropped) {
        // Only a part is kept: its part on the screen goes where it sits in the whole copy.
        const SDL_Rect from{visible.x - entry->kept.x, visible.y - entry->kept.y, visible.w, visible.h};
        const SDL_Rect at{ix + visible.x, iy + visible.y, visible.w, visible.h};
        return SDL_RenderCopy(renderer, copy, &from, &at) == 0;
    }
    // Drawn at the fractional position given. The entry's size is used, not that of dst, so the
    // copy is not stretched again.
    return SDL_RenderCopyF(renderer, copy, nullptr, &to) == 0;
}

// Filled from the sprite the first time SDL must draw it, then kept beside it. On failure nothing
// is stored and Draw returns false. The blend mode is left to Draw, which sets it before each
// copy.
SDL_Texture* SdlTransformCache::Texture(Entry& entry) {
    if (!entry.texture && !entry.sprite.pixels.empty()) {
        TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             entry.sprite.w, entry.sprite.h));
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, entry.sprite.pixels.data(), entry.sprite.w * 4) != 0)
            return nullptr;
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        entry.texture = std::move(texture);
    }
    return entry.texture.get();
}

// Gives the colour of a region whose pixels are all equal and opaque: 0xFF204060 gives 32, 64, 96.
// The answer is remembered even when there is none, since reading pixels back is slow, and it
// holds until the page is forgotten or the cache cleared.
std::optional<SDL_Color> SdlTransformCache::Solid(SDL_Texture* page, const engine::Frame& frame) {
    Source source{page, frame.x, frame.y, frame.w, frame.h};
    if (auto it = solids.find(source); it != solids.end()) return it->second;
    std::optional<SDL_Color> colour;
    std::vector<Uint32> texels;
    // The size checks come first, so texels[0] exists whenever Render succeeds.
    if (targets && frame.w > 0 && frame.h > 0 && frame.w * frame.h <= kSolidMaxPixels &&
        Render(page, {frame.x, frame.y, frame.w, frame.h}, frame.w, frame.h, {0, 0, float(frame.w), float(frame.h)}, 0,
               SDL_FLIP_NONE, &texels) &&
        (texels[0] >> 24) == 255 && std::all_of(texels.begin(), texels.end(), [&](Uint32 t) { return t == texels[0]; }))
        colour = SDL_Color{Uint8(texels[0] >> 16), Uint8(texels[0] >> 8), Uint8(texels[0]), 255};
    solids.emplace(source, colour);
    return colour;
}

TexturePtr SdlTransformCache::Render(SDL_Texture* page, const SDL_Rect& src, int w, int h, const SDL_FRect& inner,
                                     double angle, SDL_RendererFlip flip, std::vector<Uint32>* readBack) {
    // A plain stretch is made in the page's format, as the renderer makes it; a flip or turn in the
    // format the renderer flips and turns in.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (angle == 0.0 && flip == SDL_FLIP_NONE) SDL_QueryTexture(page, &format, nullptr, nullptr, nullptr);
    TexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    // The copy is made unmodulated and unblended, so its pixels are the page's own.
    Uint8 r, g, b, a, dr, dg, db, da;
    SDL_BlendMode pageBlend = SDL_BLENDMODE_BLEND;
    // The page and the renderer are borrowed: their modulation, blend mode, draw colour and target
    // are saved here and put back below, before the result is checked, so a failure leaves no
    // trace in them either.
    SDL_GetTextureColorMod(page, &r, &g, &b);
    SDL_GetTextureAlphaMod(page, &a);
    SDL_GetTextureBlendMode(page, &pageBlend);
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    SDL_SetTextureColorMod(page, 255, 255, 255);
    SDL_SetTextureAlphaMod(page, 255);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    bool made = SDL_SetRenderTarget(renderer, texture.get()) == 0;
    if (made) {
        // Cleared to transparent, so whatever inner does not cover, such as the corners round a
        // turned picture, stays clear.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        if (angle == 0.0 && flip == SDL_FLIP_NONE)
            made = SDL_RenderCopyF(renderer, page, &src, &inner) == 0;
        else
            made = SDL_RenderCopyExF(renderer, page, &src, &inner, angle, nullptr, flip) == 0;
        // Pixels are read from the current target, so this must happen before the previous one is
        // restored.
        if (made && readBack) {
            readBack->resize(std::size_t(w) * h);
            made = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->data(), w * 4) == 0;
        }
    }
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_SetTextureBlendMode(page, pageBlend);
    SDL_SetTextureColorMod(page, r, g, b);
    SDL_SetTextureAlphaMod(page, a);
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    if (!made) return nullptr;
    return texture;
}

// Shared edges count as inside. Draw uses this to see whether the kept part of a copy still covers
// what is on the screen.
bool SdlTransformCache::Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void SdlTransformCache::Forget(std::list<Entry>::iterator entry) {
    // Subtracts the kept area, just as Make added it, not the full size of the copy. The entry is
    // erased last, because its size and key are read here.
    pixels -= std::size_t(entry->kept.w) * entry->kept.h;
    index.erase(entry->key);
    entries.erase(entry);
}

// Copies one part into a smaller texture of the same format. The larger texture is left set to
// unblended, which is harmless only because the callers replace it with the result. A null result
// makes Make give up.
TexturePtr SdlTransformCache::Cut(SDL_Texture* whole, const SDL_Rect& part) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(whole, &format, nullptr, nullptr, nullptr);
    TexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    bool cut =
        SDL_SetRenderTarget(renderer, texture.get()) == 0 && SDL_RenderCopy(renderer, whole, &part, nullptr) == 0;
    SDL_SetRenderTarget(renderer, previousTarget);
    if (!cut) return nullptr;
    return texture;
}

SdlTransformCache::Entry* SdlTransformCache::Make(const Key& key, SDL_Texture* page, const SDL_Rect& visible) {
    int w = key.dstW, h = key.dstH;
    double angle = key.quarterDegrees / 4.0;
    SDL_FRect inner{0, 0, float(w), float(h)};
    const bool turned = key.quarterDegrees != 0;
    if (turned) {
        // The box round the turned picture, plus two pixels so the smoothed edges have room. At 30
        // degrees, 100 by 50 needs 111.6 by 93.3, so the copy is 114 by 96 and the picture sits at
        // (7, 23) in it.
        double rad = angle * std::numbers::pi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        w = static_cast<int>(std::ceil(key.dstW * c + key.dstH * s)) + 2;
        h = static_cast<int>(std::ceil(key.dstW * s + key.dstH * c)) + 2;
        inner = {(w - key.dstW) * 0.5f, (h - key.dstH) * 0.5f, float(key.dstW), float(key.dstH)};
    }
    // Of a copy far larger than the screen (a backdrop), only the part on it and round it is kept.
    SDL_Rect kept{0, 0, w, h};
    if (!turned) {
        const SDL_Rect whole = kept, round{visible.x - kCropMargin, visible.y - kCropMargin,
                                           visible.w + 2 * kCropMargin, visible.h + 2 * kCropMargin};
        SDL_Rect part{};
        // Cropping needs the full copy to have more than twice the pixels of the part: 2000 by
        // 1000 is cut only to a part below a million. Otherwise the saving would not outweigh
        // making the copy again when the picture moves.
        if (SDL_IntersectRect(&whole, &round, &part) && std::size_t(w) * h > 2 * std::size_t(part.w) * part.h)
            kept = part;
    }
    std::size_t size = std::size_t(kept.w) * kept.h;
    // Copies drawn in this frame or the last stay: with more pictures on the screen than the budget
    // holds, the rest are drawn directly rather than every copy made anew in turn.
    std::size_t room = budget - std::min(budget, pixels);
    // This only counts what could be freed, from the least recently used end, so a request that
    // cannot fit evicts nothing. In frame 10, entries last used in frame 8 or before may go. A
    // copy larger than the whole budget is refused here too.
    for (auto it = entries.rbegin(); room < size && it != entries.rend() && it->usedAt + 1 < frameCount; ++it)
        room += std::size_t(it->kept.w) * it->kept.h;
    if (room < size) return nullptr;
    while (budget - std::min(budget, pixels) < size) Forget(std::prev(entries.end()));
    // A turned copy always has clear corners; any other is looked at for translucency.
    std::vector<Uint32> texels;
    // The full copy is rendered even when only a part is kept, so texels has rows of w pixels and
    // kept is an offset into them.
    TexturePtr texture = Render(page, {key.x, key.y, key.w, key.h}, w, h, inner, angle,
                                static_cast<SDL_RendererFlip>(key.flip), &texels);
    if (!texture) return nullptr;
    DirectSprite sprite;
    bool opaque = !turned;
    // Only the kept part is examined, and the scan ends at the first pixel that is not fully
    // opaque.
    for (int y = kept.y; opaque && y < kept.y + kept.h; ++y)
        for (int x = kept.x; opaque && x < kept.x + kept.w; ++x) opaque = (texels[std::size_t(y) * w + x] >> 24) == 255;
    // An opaque copy in the screen's own format is drawn unblended as a plain copy of its rows.
    // SDL fades a picture without an alpha channel differently, so a faded copy keeps its own.
    if (opaque && !key.faded && screenFormat == SDL_PIXELFORMAT_RGB888) {
        // Each row is packed to the kept width, and the alpha byte, which this format does not
        // use, is cleared.
        std::vector<Uint32> rows(size);
        for (int y = 0; y < kept.h; ++y)
            for (int x = 0; x < kept.w; ++x)
                rows[std::size_t(y) * kept.w + x] = texels[std::size_t(y + kept.y) * w + x + kept.x] & 0x00FFFFFF;
        TexturePtr plain(SDL_CreateTexture(renderer, screenFormat, SDL_TEXTUREACCESS_STATIC, kept.w, kept.h));
        if (plain && SDL_UpdateTexture(plain.get(), nullptr, rows.data(), kept.w * 4) == 0) {
            SDL_SetTextureScaleMode(plain.get(), SDL_ScaleModeLinear);
            texture = std::move(plain);
        } else if (kept.w != w || kept.h != h) {
            // Without the plain texture the rendered one still serves, but it must shrink to the
            // kept part, since Draw and the pixel total both go by that size.
            texture = Cut(texture.get(), kept);
        }
    } else if (Uint32 format = 0; (!opaque || key.faded) && direct && direct->SpritesAvailable() &&
                                  SDL_QueryTexture(texture.get(), &format, nullptr, nullptr, nullptr) == 0 &&
                                  format == SDL_PIXELFORMAT_ARGB8888) {
        // Blended straight into the window's pixels; the texture is made again only if SDL must
        // draw it (into another target).
        std::vector<Uint32> part(size);
        for (int y = 0; y < kept.h; ++y)
            std::copy_n(texels.begin() + std::ptrdiff_t(y + kept.y) * w + kept.x, kept.w,
                        part.begin() + std::ptrdiff_t(y) * kept.w);
        sprite = DirectSprite::Of(std::move(part), kept.w, kept.h);
        texture.reset();
    } else if (kept.w != w || kept.h != h) {
        texture = Cut(texture.get(), kept);
    }
    // Reached with neither form when the cut failed. Nothing has been recorded yet, so the cache
    // stays consistent.
    if (!texture && sprite.pixels.empty()) return nullptr;

    // The size is the kept area, the same amount Forget takes off again.
    pixels += size;
    ++copiesMade;
    // Stamped with the current frame, so a copy made ahead survives at least until the next frame.
    // The full size is kept beside the kept part because Draw places the copy by the whole.
    entries.push_front(Entry{key, std::move(texture), std::move(sprite), w, h, kept, opaque, frameCount});
    index[key] = entries.begin();
    return &entries.front();
}

}  // namespace platform
