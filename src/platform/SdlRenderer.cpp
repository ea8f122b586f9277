/*
 * Draws pictures, rectangles and text through SDL, with shortcuts that exist only on the software
 * renderer. BeginFrame does the scene bookkeeping and starts the clear; DrawFrame gets its page
 * through Page, then tries a solid fill, the transform cache and at last a plain SDL copy.
 * Whatever draws directly must call Settle first, or the held-back layers would later be painted
 * over it. After SceneChanged, pages are marked as they are used, and once the settling frames
 * have passed the unmarked ones are freed before the waiting requests are readied.
 */
#include "platform/SdlRenderer.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Log.h"
#include "platform/SdlPageLoader.h"

namespace platform {
namespace {

// Out-of-range values are clamped and the rest rounded, not truncated: 0.5 becomes 127.5 and then
// 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, const std::vector<std::string>& fontPaths) : renderer(r), text(r, fontPaths) {
    // SDL reads this hint when a texture is created, so it is set before any page is loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // The cache takes raw pointers to the other two helpers, so they are made before it. All
        // three exist together or not at all, which lets FillSolid use direct without a null test.
        direct = std::make_unique<SdlDirectPixels>(renderer);
        layers = std::make_unique<SdlOpaqueLayers>(renderer);
        transforms = std::make_unique<SdlTransformCache>(renderer, SdlTransformCache::kDefaultBudget, direct.get(),
                                                         layers.get());
        text.DrawStraightWith(direct.get());
    }
}

bool SdlRenderer::LoadPages(const std::vector<std::string>& pagePaths) {
    // Held-back layers may still point at the old pages' textures, so they are drawn before those
    // are destroyed.
    Settle();
    if (transforms) transforms->Clear();
    pages.clear();
    pagePathList = pagePaths;
    pageTried.assign(pagePaths.size(), false);
    pageDrawnInScene.assign(pagePaths.size(), false);
    pageAhead.assign(pagePaths.size(), false);
    waitingAhead.clear();
    waitingAtFrame = 0;
    pages.resize(pagePaths.size());
    bool all = true;
    // Only readability is tested here. A file that can be read but not decoded still counts as
    // present, and its failure shows up at the first draw.
    for (size_t i = 0; i < pagePaths.size(); ++i)
        if (access(pagePaths[i].c_str(), R_OK) != 0) {
            engine::Log::Warning("Video: cannot load atlas page " + pagePaths[i] +
                                 " (missing); its pictures are not drawn");
            // Counts as tried, so Page returns null for it without a second attempt or warning.
            pageTried[i] = true;
            all = false;
        }
    return all;
}

// Pages are decoded the first time a picture on them is drawn, so a scene that needs few pages
// starts without waiting for all of them.
SDL_Texture* SdlRenderer::Page(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    // Marked for draws and for pictures readied ahead alike, since both come through here; the
    // mark is what saves a page from ReleaseUndrawnPages.
    pageDrawnInScene[index] = true;
    if (!pageTried[index]) {
        // Set before loading, so a page that fails is not read again for every picture on it.
        pageTried[index] = true;
        TexturePtr page = LoadPageTexture(renderer, pagePathList[index]);
        if (page) {
            SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
        } else {
            engine::Log::Warning("Video: cannot load atlas page " + pagePathList[index] + " (" + IMG_GetError() +
                                 "); its pictures are not drawn");
        }
        pages[index] = std::move(page);
    }
    return pages[index].get();
}

void SdlRenderer::SceneChanged() {
    // What was readied or asked for since the last frame is for the scene now coming.
    pageDrawnInScene = pageAhead;
    // Requests counted by waitingAtFrame belong to the scene that ended. With five waiting, three
    // of them from before the last frame began, the first three are erased and two stay.
    waitingAhead.erase(waitingAhead.begin(), waitingAhead.begin() + static_cast<std::ptrdiff_t>(waitingAtFrame));
    waitingAtFrame = 0;
    // A change that comes while the previous scene is still settling starts the count again.
    framesInScene = 0;
    settling = true;
}

void SdlRenderer::ReleaseUndrawnPages() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A page that failed to load is skipped too, so it keeps its tried mark and is not
        // attempted again.
        if (!pages[i] || pageDrawnInScene[i]) continue;
        // The cache must drop what it keeps for this page while the texture pointer is still
        // valid.
        if (transforms) transforms->ForgetPage(pages[i].get());
        pages[i].reset();
        // Lets Page decode it again if a later picture needs it.
        pageTried[i] = false;
    }
}

int SdlRenderer::PagesHeld() const {
    return static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [](const TexturePtr& p) { return p != nullptr; }));
}

int SdlRenderer::Width() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer, &w, nullptr);
    return w;
}

int SdlRenderer::Height() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &h);
    return h;
}

void SdlRenderer::BeginFrame(engine::Color clear) {
    // The count goes up before the test, so with a limit of 120 the pages go at the start of the
    // 121st frame, after 120 have been drawn.
    if (settling && ++framesInScene > kSceneSettleFrames) {
        settling = false;
        ReleaseUndrawnPages();
        // Runs after the release, so pages decoded for these requests do not add to the ones just
        // freed.
        for (const Ahead& ahead : waitingAhead) Ready(ahead);
        waitingAhead.clear();
    }
    // Cleared after the loop above, which sets these marks as well; from here they cover only
    // requests made after this frame began.
    std::fill(pageAhead.begin(), pageAhead.end(), false);
    waitingAtFrame = waitingAhead.size();
    if (transforms) transforms->NextFrame();
    if (direct) direct->NextFrame();
    // The clear waits with the opaque pictures over it (see SdlOpaqueLayers).
    if (layers) {
        layers->Clear({Channel(clear.r), Channel(clear.g), Channel(clear.b), 255});
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer);
}

void SdlRenderer::DrawFrame(const engine::Frame& frame, engine::ScreenRect dst, float angleDegrees, bool flipX,
                            bool flipY, engine::Color tint) {
    if (tint.a <= 0.0f) return;
    SDL_Texture* page = Page(frame.page);
    if (!page) return;
    // Colour and alpha modulation stay on a texture between draws, and pages are shared by many
    // pictures, so both are set each time.
    SDL_SetTextureColorMod(page, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(page, Channel(tint.a));
    SDL_Rect src{frame.x, frame.y, frame.w, frame.h};
    SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
    auto flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    if (transforms) {
        // A filled rectangle cannot be turned, so only upright pictures qualify; flipping makes no
        // difference to a single colour.
        if (angleDegrees == 0.0f && FillSolid(page, frame, dst, tint)) return;
        if (transforms->Draw(page, frame, to, angleDegrees, flip)) return;
    }
    Settle();
    // The plain copy is much cheaper than the turning one on the software renderer.
    if (flip == SDL_FLIP_NONE && angleDegrees == 0.0f)
        SDL_RenderCopyF(renderer, page, &src, &to);
    else
        SDL_RenderCopyExF(renderer, page, &src, &to, angleDegrees, nullptr, flip);
}

void SdlRenderer::DrawAhead(const engine::Frame& frame, engine::ScreenRect dst, float angleDegrees, bool flipX,
                            bool flipY, engine::Color tint) {
    // DrawFrame draws nothing at zero alpha, so there is nothing to prepare.
    if (tint.a <= 0.0f) return;
    const Ahead ahead{frame, dst, angleDegrees, flipX, flipY, tint};
    if (settling)
        waitingAhead.push_back(ahead);
    else
        Ready(ahead);
}

// Follows the steps of DrawFrame up to the drawing itself, with the same modulation and flip, so
// the preparation is for the picture as it will be asked for.
void SdlRenderer::Ready(const Ahead& ahead) {
    const engine::Frame& frame = ahead.frame;
    const engine::Color tint = ahead.tint;
    const float angleDegrees = ahead.angle;
    const engine::ScreenRect dst = ahead.dst;
    SDL_Texture* page = Page(frame.page);
    if (!page) return;
    // The index needs no check here, as Page returns null for one out of range.
    pageAhead[static_cast<std::size_t>(frame.page)] = true;
    // Without the cache, having the page decoded is all that can be done ahead.
    if (!transforms) return;
    SDL_SetTextureColorMod(page, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(page, Channel(tint.a));
    if (angleDegrees == 0.0f && transforms->Solid(page, frame)) return;  // drawn as a filled rectangle
    auto flip =
        static_cast<SDL_RendererFlip>((ahead.flipX ? SDL_FLIP_HORIZONTAL : 0) | (ahead.flipY ? SDL_FLIP_VERTICAL : 0));
    transforms->DrawAhead(page, frame, {dst.x, dst.y, dst.w, dst.h}, angleDegrees, flip);
}

// A one-colour swatch stretched over a bar or the screen costs the software renderer a stretch and
// a blend of every pixel; a filled rectangle of the modulated colour gives the same pixels for much
// less. Only white swatches take a tint (and any swatch the untinted colour), where modulating is
// exact; the rectangle is cut to whole pixels the way the renderer cuts a copy's.
bool SdlRenderer::FillSolid(SDL_Texture* page, const engine::Frame& frame, engine::ScreenRect dst, engine::Color tint) {
    std::optional<SDL_Color> solid = transforms->Solid(page, frame);
    if (!solid) return false;
    Settle();
    SDL_Color colour{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    bool white = solid->r == 255 && solid->g == 255 && solid->b == 255;
    if (!white) {
        // A coloured swatch under a coloured tint is left to the ordinary copy. A white one takes
        // the tint as its colour, so (1, 0.5, 0) fills with 255, 128, 0; a black one passes only
        // with full red, green and blue, and keeps just the tint's alpha.
        if (colour.r != 255 || colour.g != 255 || colour.b != 255) return false;
        colour.r = solid->r, colour.g = solid->g, colour.b = solid->b;
    }
    // The casts drop the fraction, so a bar 7.9 pixels wide fills 7, and one 0.6 wide fills none.
    SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    // SDL blends a filled rectangle at some 26 instructions a pixel; a dimmed screen is blended
    // straight into the window's pixels at a few.
    if (rect.w > 0 && rect.h > 0 && colour.a < 255 && rect.w * rect.h >= kDirectFillPixels &&
        direct->BlendFill(rect, colour))
        return true;
    if (rect.w > 0 && rect.h > 0) {
        SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer, &rect);
    }
    // True even for an empty rectangle, so that DrawFrame does not go on to copy the swatch.
    return true;
}

void SdlRenderer::FillRect(engine::ScreenRect dst, engine::Color color) {
    // Returning before Settle lets an invisible rectangle leave the opaque layers waiting, where
    // later ones can still cover them.
    if (color.a <= 0.0f) return;
    Settle();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer, &rect);
}

void SdlRenderer::DrawText(std::string_view utf8, float pixelSize, engine::ScreenRect box, engine::TextAlign align,
                           engine::Color color, bool outline) {
    Settle();
    text.Draw(utf8, pixelSize, box, align, color, outline);
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    // Pixels are read back from the target, so layers still held back would be absent from the
    // picture.
    Settle();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    // The surface's own pitch is passed because its rows may be padded beyond three bytes a pixel.
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        engine::Log::Warning("Video: cannot save the screenshot " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

void SdlRenderer::Present() {
    // Does nothing after EndFrame has settled; otherwise it draws what is still waiting before the
    // frame is shown.
    Settle();
    SDL_RenderPresent(renderer);
}

}  // namespace platform
