#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/SdlHandles.h"
#include "platform/SdlRenderer.h"

namespace platform {

struct VideoOptions {
    int width = 1280;
    int height = 720;
    // A run without a visible window (the caller sets SDL_VIDEODRIVER=dummy): always the software
    // renderer, whose pixels are the same from run to run.
    bool headless = false;
    std::string title = "Deckbound";
};

// Which renderer a window asks for: DECKBOUND_RENDERER=software or =accelerated overrides the
// choice; unset or any other value lets the window choose.
enum class RendererChoice { Automatic, Software, Accelerated };
RendererChoice RendererChoiceFrom(const char* value);

// Whether an OpenGL renderer string names a rasteriser that draws on the processor (Mesa's
// llvmpipe, softpipe and swrast, and the like). SDL's own software renderer is far cheaper there.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The window and its renderer. A windowed run tries the accelerated renderer with vsync and falls
// back to the software one. A machine without a graphics device gets the software one from the
// start, and an accelerated renderer that turns out to be OpenGL drawn by the processor is replaced
// by it too.
class SdlVideo {
public:
    // Returns nullptr, after one log line, when no display can be opened.
    static std::unique_ptr<SdlVideo> Create(const VideoOptions& options);

    // Only Create can make the key.
    class Key {
        friend class SdlVideo;
        Key() = default;
    };
    explicit SdlVideo(Key) {}
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SdlRenderer& Renderer() { return *drawer; }
    SDL_Window* Window() const { return window.get(); }
    bool Software() const { return software; }

    // Desktop-resolution fullscreen and back.
    void ToggleFullscreen();
    bool Fullscreen() const;

private:
    bool videoStarted = false;
    WindowPtr window;
    SdlRendererPtr sdlRenderer;
    std::unique_ptr<SdlRenderer> drawer;
    bool software = false;
};

}  // namespace platform
