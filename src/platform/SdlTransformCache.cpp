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

void SdlTransformCache::Clear() {
    index.clear();
    entries.clear();
    askedThisFrame.clear();
    askedLastFrame.clear();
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
        if (key.dstW <= 0 || key.dstH <= 0 || key.dstW > 4096 || key.dstH > 4096) return false;
    }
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
    SDL_SetTextureColorMod(entry->texture.get(), r, g, b);
    SDL_SetTextureAlphaMod(entry->texture.get(), a);
    SDL_FRect to = dst;
    if (turned) {
        float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
        to = {cx - entry->w * 0.5f, cy - entry->h * 0.5f, float(entry->w), float(entry->h)};
    }
    return SDL_RenderCopyF(renderer, entry->texture.get(), nullptr, &to) == 0;
}

const SdlTransformCache::Entry* SdlTransformCache::Make(const Key& key, SDL_Texture* page) {
    int w = key.w, h = key.h;
    double angle = key.quarterDegrees / 4.0;
    SDL_FRect inner{0, 0, float(w), float(h)};
    if (key.dstW > 0) {
        double rad = angle * std::numbers::pi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        w = static_cast<int>(std::ceil(key.dstW * c + key.dstH * s)) + 2;
        h = static_cast<int>(std::ceil(key.dstW * s + key.dstH * c)) + 2;
        inner = {(w - key.dstW) * 0.5f, (h - key.dstH) * 0.5f, float(key.dstW), float(key.dstH)};
    }
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    // The copy is made unmodulated and unblended, so its pixels are the page's own.
    Uint8 r, g, b, a, dr, dg, db, da;
    SDL_GetTextureColorMod(page, &r, &g, &b);
    SDL_GetTextureAlphaMod(page, &a);
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    SDL_SetTextureColorMod(page, 255, 255, 255);
    SDL_SetTextureAlphaMod(page, 255);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    bool made = SDL_SetRenderTarget(renderer, texture.get()) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_Rect src{key.x, key.y, key.w, key.h};
        made = SDL_RenderCopyExF(renderer, page, &src, &inner, angle, nullptr,
                                 static_cast<SDL_RendererFlip>(key.flip)) == 0;
    }
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(page, r, g, b);
    SDL_SetTextureAlphaMod(page, a);
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    if (!made) return nullptr;

    pixels += std::size_t(w) * h;
    while (pixels > budget && !entries.empty()) {
        pixels -= std::size_t(entries.back().w) * entries.back().h;
        index.erase(entries.back().key);
        entries.pop_back();
    }
    entries.push_front(Entry{key, std::move(texture), w, h});
    index[key] = entries.begin();
    return &entries.front();
}

}  // namespace platform
