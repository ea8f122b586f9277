#include "platform/SdlVideo.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

// The OpenGL renderer string of an OpenGL renderer just made (its context is current then), or ""
// for any other kind of renderer.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return "";
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether the machine has a graphics device OpenGL could draw with. Without one, OpenGL is drawn
// by the processor, and even trying it (loading it, making a context) costs tens of megabytes.
bool GraphicsDevicePresent() {
#if defined(__linux__)
    if (const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE"); always && *always && std::strcmp(always, "0") != 0)
        return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

}  // namespace

RendererChoice RendererChoiceFrom(const char* value) {
    if (!value) return RendererChoice::Automatic;
    if (std::strcmp(value, "software") == 0) return RendererChoice::Software;
    if (std::strcmp(value, "accelerated") == 0) return RendererChoice::Accelerated;
    return RendererChoice::Automatic;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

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
    const RendererChoice choice = RendererChoiceFrom(std::getenv("DECKBOUND_RENDERER"));
    bool software =
        options.headless || (driver && std::strcmp(driver, "dummy") == 0) || choice == RendererChoice::Software;
    // Keeps the software path on the plain window surface instead of a GL texture under X.
    if (!software && choice == RendererChoice::Automatic && !GraphicsDevicePresent()) {
        engine::Log::Line("Video: no graphics device, using the software renderer");
        software = true;
    }
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    auto openWindow = [&] {
        video->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             options.width, options.height, SDL_WINDOW_RESIZABLE));
        if (!video->window) LogNoDisplay(SDL_GetError());
        return video->window.get();
    };
    SDL_Window* w = openWindow();
    if (!w) return nullptr;
    if (!software) {
        video->sdlRenderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!video->sdlRenderer) video->sdlRenderer.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
        if (!video->sdlRenderer) {
            engine::Log::Line("Video: using the software renderer");
            software = true;
        } else if (std::string gl = GlRendererName(video->sdlRenderer.get());
                   choice == RendererChoice::Automatic && IsSoftwareRasteriser(gl)) {
            // OpenGL drawn by the processor costs many times the memory and time of the software
            // renderer. The window is made anew so that it is a plain one again, not an OpenGL one.
            engine::Log::Line("Video: OpenGL is drawn by the processor (" + gl + "), using the software renderer");
            video->sdlRenderer.reset();
            w = openWindow();
            if (!w) return nullptr;
            software = true;
        }
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
