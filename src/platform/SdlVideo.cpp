#include "platform/SdlVideo.h"

#include <cstring>

#include "engine/Log.h"

namespace platform {
namespace {

void LogNoDisplay() {
    engine::Log::Line(std::string("Video: no display available (") + SDL_GetError() +
                      "). Run with --headless for a run without a window.");
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Create(const VideoOptions& options) {
    auto video = std::make_unique<SdlVideo>(Key{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogNoDisplay();
        return nullptr;
    }
    video->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool software = options.headless || (driver && std::strcmp(driver, "dummy") == 0);
    // Keeps the software path on the plain window surface instead of a GL texture under X.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    video->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!video->window) {
        LogNoDisplay();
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
        engine::Log::Line(std::string("Video: cannot create a renderer (") + SDL_GetError() + ")");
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
        engine::Log::Once(std::string("Video: cannot change fullscreen (") + SDL_GetError() + ")");
}

}  // namespace platform
