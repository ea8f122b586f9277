#include "platform/SdlVideo.h"

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace platform {
namespace {

void LogNoDisplay(const std::string& reason) {
    engine::Log::Warning("Video: no display available (" + reason +
                         "). Run with --headless for a run without a window.");
}

// Drivers that show nothing. With no display SDL falls back to one of them, and a window there is
// invisible while the game runs on unseen; only a run that asked for one by name gets it.
bool DrawsNowhere(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Create(const VideoOptions& options) {
    auto video = std::make_unique<SdlVideo>(Key{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogNoDisplay(SDL_GetError());
        return nullptr;
    }
    video->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.headless && DrawsNowhere(driver) && !std::getenv("SDL_VIDEODRIVER")) {
        LogNoDisplay(std::string("only the \"") + driver + "\" video driver, which shows nothing");
        return nullptr;
    }
    bool software = options.headless || (driver && std::strcmp(driver, "dummy") == 0);
    // Keeps the software path on the plain window surface instead of a GL texture under X.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    video->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!video->window) {
        LogNoDisplay(SDL_GetError());
        return nullptr;
    }
    SDL_Window* w = video->window.get();
    if (!software) {
        video->sdlRenderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!video->sdlRenderer) video->sdlRenderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
        if (!video->sdlRenderer) {
            engine::Log::Line("Video: using the software renderer");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            software = true;
        }
    }
    if (software) video->sdlRenderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE));
    if (!video->sdlRenderer) {
        engine::Log::Warning(std::string("Video: cannot create a renderer (") + SDL_GetError() + ")");
        return nullptr;
    }
    video->software = software;
    video->drawer = std::make_unique<SdlRenderer>(video->sdlRenderer.get());
    return video;
}

SdlVideo::~SdlVideo() {
    drawer.reset();
    sdlRenderer.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlVideo::Fullscreen() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlVideo::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::WarningOnce(std::string("Video: cannot change fullscreen (") + SDL_GetError() + ")");
}

}  // namespace platform
