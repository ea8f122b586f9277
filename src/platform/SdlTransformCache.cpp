#include "platform/SdlTransformCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace platform {

SdlTransformCache::SdlTransformCache(SDL_Renderer* r, std::size_t pixelBudget)
    : renderer(r), budget(pixelBudget), targets(SDL_RenderTargetSupported(r) == SDL_TRUE) {}

std::size_t SdlTransformCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.page);
    for (int v : {k.x, k.y, k.w, k.h, k.dstW, k.dstH, k.quarterDegrees, k.flip}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

std::size_t SdlTransformCache::SourceHash::operator()(const Source& s) const {
    std::size_t h = std::hash<const void*>()(s.page);
    for (int v : {s.x, s.y, s.w, s.h}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

void SdlTransformCache::Clear() {
    index.clear();
    entries.clear();
    askedThisFrame.clear();
    askedLastFrame.clear();
    solids.clear();
    pixels = 0;
}

void SdlTransformCache::NextFrame() {
    std::swap(askedThisFrame, askedLastFrame);
    askedThisFrame.clear();
}

bool SdlTransformCache::Draw(SDL_Texture* page, const engine::Frame& frame, const SDL_FRect& dst, float angleDegrees,
                             SDL_RendererFlip flip) {
    if (!targets || frame.w <= 0 || frame.h <= 0) return false;
    int quarters = static_cast<int>(std::lround(std::remainder(angleDegrees, 360.0f) * 4.0f));
    bool turned = quarters != 0;
    Key key{page, frame.x, frame.y, frame.w, frame.h, 0, 0, quarters, static_cast<int>(flip)};
    if (turned) {
        key.dstW = static_cast<int>(std::lround(dst.w));
        key.dstH = static_cast<int>(std::lround(dst.h));
    } else {
        // The size the renderer itself would stretch to: it cuts the rectangle to whole pixels.
        key.dstW = static_cast<int>(dst.w);
        key.dstH = static_cast<int>(dst.h);
        if (key.dstW == frame.w && key.dstH == frame.h && flip == SDL_FLIP_NONE) return false;  // already plain
    }
    if (key.dstW <= 0 || key.dstH <= 0 || key.dstW > 4096 || key.dstH > 4096) return false;
    const Entry* entry = nullptr;
    if (auto it = index.find(key); it != index.end()) {
        entries.splice(entries.begin(), entries, it->second);
        entry = &*it->second;
    } else {
        if (!askedLastFrame.count(key) && !askedThisFrame.count(key)) {
            askedThisFrame.insert(key);
            return false;
        }
        entry = Make(key, page);
        if (!entry) return false;
    }

    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(page, &r, &g, &b);
    SDL_GetTextureAlphaMod(page, &a);
    SDL_Texture* copy = entry->texture.get();
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    SDL_SetTextureBlendMode(copy, entry->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect to{dst.x, dst.y, float(entry->w), float(entry->h)};
    if (turned) {
        float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
        to = {cx - entry->w * 0.5f, cy - entry->h * 0.5f, float(entry->w), float(entry->h)};
    }
    return SDL_RenderCopyF(renderer, copy, nullptr, &to) == 0;
}

std::optional<SDL_Color> SdlTransformCache::Solid(SDL_Texture* page, const engine::Frame& frame) {
    Source source{page, frame.x, frame.y, frame.w, frame.h};
    if (auto it = solids.find(source); it != solids.end()) return it->second;
    std::optional<SDL_Color> colour;
    std::vector<Uint32> texels;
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
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        if (angle == 0.0 && flip == SDL_FLIP_NONE)
            made = SDL_RenderCopyF(renderer, page, &src, &inner) == 0;
        else
            made = SDL_RenderCopyExF(renderer, page, &src, &inner, angle, nullptr, flip) == 0;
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

const SdlTransformCache::Entry* SdlTransformCache::Make(const Key& key, SDL_Texture* page) {
    int w = key.dstW, h = key.dstH;
    double angle = key.quarterDegrees / 4.0;
    SDL_FRect inner{0, 0, float(w), float(h)};
    if (key.quarterDegrees != 0) {
        double rad = angle * std::numbers::pi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        w = static_cast<int>(std::ceil(key.dstW * c + key.dstH * s)) + 2;
        h = static_cast<int>(std::ceil(key.dstW * s + key.dstH * c)) + 2;
        inner = {(w - key.dstW) * 0.5f, (h - key.dstH) * 0.5f, float(key.dstW), float(key.dstH)};
    }
    std::size_t size = std::size_t(w) * h;
    if (size > budget) return nullptr;
    // A turned copy always has clear corners; any other is looked at for translucency.
    std::vector<Uint32> texels;
    bool turned = key.quarterDegrees != 0;
    TexturePtr texture = Render(page, {key.x, key.y, key.w, key.h}, w, h, inner, angle,
                                static_cast<SDL_RendererFlip>(key.flip), turned ? nullptr : &texels);
    if (!texture) return nullptr;
    bool opaque = !turned && std::all_of(texels.begin(), texels.end(), [](Uint32 t) { return (t >> 24) == 255; });

    pixels += size;
    ++copiesMade;
    while (pixels > budget && !entries.empty()) {
        pixels -= std::size_t(entries.back().w) * entries.back().h;
        index.erase(entries.back().key);
        entries.pop_back();
    }
    entries.push_front(Entry{key, std::move(texture), w, h, opaque});
    index[key] = entries.begin();
    return &entries.front();
}

}  // namespace platform
