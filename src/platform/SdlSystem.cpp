/*
 * Carries out the engine's requests for web pages, the clipboard and fullscreen through SDL,
 * logging what fails.
 */
#include "platform/SdlSystem.h"

#include <SDL.h>

#include "engine/Log.h"
#include "platform/SdlVideo.h"

namespace platform {

SdlSystem::SdlSystem(SdlVideo* v, bool open) : video(v), openUrls(open) {}

void SdlSystem::OpenUrl(const std::string& url) {
    engine::Log::Line("System: opening " + url);
    // With openUrls false the test stops here, after the log line and before SDL is called.
    if (openUrls && SDL_OpenURL(url.c_str()) != 0)
        engine::Log::WarningOnce(std::string("System: cannot open web pages here (") + SDL_GetError() + ")");
}

bool SdlSystem::CopyToClipboard(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so without that the copy is refused quietly.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    engine::Log::Once(std::string("System: no clipboard here (") + SDL_GetError() + ")");
    return false;
}

void SdlSystem::ToggleFullscreen() {
    if (video) video->ToggleFullscreen();
}

}  // namespace platform
