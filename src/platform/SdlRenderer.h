#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "platform/SdlDirectPixels.h"
#include "platform/SdlHandles.h"
#include "platform/SdlOpaqueLayers.h"
#include "platform/SdlText.h"
#include "platform/SdlTransformCache.h"

namespace platform {

// engine::Renderer on an SDL_Renderer owned by someone else (SdlVideo).
//
// EndFrame does not present: a frame is shown by Present(). This lets a screenshot read the
// finished back buffer after drawing and before it is shown, which is the only order in which its
// contents are defined. Per display frame: engine.Draw(), then SaveScreenshot if wanted, then
// Present().
class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer,
                         const std::vector<std::string>& fontPaths = SdlText::DefaultFontPaths());

    // Replaces the atlas pages. A page that fails to load is logged, and its frames draw nothing.
    // Returns false when any page is missing.
    bool LoadPages(const std::vector<std::string>& pagePaths) override;
    // The current output size in pixels.
    int Width() const override;
    int Height() const override;
    void BeginFrame(engine::Color clear) override;
    // angleDegrees turns clockwise on screen about the centre of dst.
    void DrawFrame(const engine::Frame& frame, engine::ScreenRect dst, float angleDegrees, bool flipX, bool flipY,
                   engine::Color tint) override;
    void FillRect(engine::ScreenRect dst, engine::Color color) override;
    void DrawText(std::string_view utf8, float pixelSize, engine::ScreenRect box, engine::TextAlign align,
                  engine::Color color, bool outline) override;
    void EndFrame() override { Settle(); }
    // Reads the picture's page and makes its scaled copy for that size (a copy is otherwise made
    // when a picture is drawn in two frames running): at once, or while a new scene settles once
    // the pages it has not drawn are let go, so that the last scene's pages and these are not held
    // together.
    void DrawAhead(const engine::Frame& frame, engine::ScreenRect dst, float angleDegrees, bool flipX, bool flipY,
                   engine::Color tint) override;
    // Pages the new scene has not drawn by the time it has been drawn kSceneSettleFrames times
    // are let go (and decoded again should it draw from them later).
    void SceneChanged() override;
    static constexpr int kSceneSettleFrames = 120;
    // How many pages are decoded now.
    int PagesHeld() const;
    // Writes the back buffer as drawn so far to a PNG; call it before Present().
    bool SaveScreenshot(const std::string& path) override;

    void Present();
    SdlText& Text() { return text; }
    std::vector<engine::TextOverflow> TakeTextOverflows() override { return text.TakeOverflows(); }
    // The software renderer's kept copies of scaled, flipped and turned pictures; null otherwise.
    const SdlTransformCache* Transforms() const { return transforms.get(); }
    // The software renderer's drawing straight into the window's pixels; null otherwise.
    const SdlDirectPixels* Direct() const { return direct.get(); }

private:
    SDL_Renderer* renderer;
    SDL_Texture* Page(int index);
    bool FillSolid(SDL_Texture* page, const engine::Frame& frame, engine::ScreenRect dst, engine::Color tint);

    void ReleaseUndrawnPages();
    struct Ahead {
        engine::Frame frame;
        engine::ScreenRect dst;
        float angle;
        bool flipX, flipY;
        engine::Color tint;
    };
    void Ready(const Ahead& ahead);
    std::vector<Ahead> waitingAhead;  // asked for while a scene settles
    std::size_t waitingAtFrame = 0;   // how many of them were asked for before the last frame began

    std::vector<TexturePtr> pages;
    std::vector<std::string> pagePathList;
    std::vector<bool> pageTried;
    std::vector<bool> pageDrawnInScene;
    std::vector<bool> pageAhead;  // readied ahead since the last frame was begun
    int framesInScene = 0;
    bool settling = false;  // a scene began and its unused pages have not been let go yet
    SdlText text;
    std::unique_ptr<SdlTransformCache> transforms;  // on the software renderer only
    std::unique_ptr<SdlDirectPixels> direct;        // on the software renderer only
    std::unique_ptr<SdlOpaqueLayers> layers;        // on the software renderer only
    void Settle() {
        if (layers) layers->Settle();
    }
    // Filled rectangles from this many pixels on are blended straight into the window's pixels.
    static constexpr int kDirectFillPixels = 64 * 64;
};

}  // namespace platform
