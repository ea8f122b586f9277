#pragma once

#include <string>

#include "engine/Services.h"

namespace platform {

class SdlVideo;

// Leaving the program, fullscreen and opening web pages through SDL.
class SdlSystem final : public engine::SystemServices {
public:
    // video may be null (no fullscreen). With openUrls false, as in headless runs, a URL is only
    // logged, so tests and bots never start a browser.
    explicit SdlSystem(SdlVideo* video = nullptr, bool openUrls = true);

    void OpenUrl(const std::string& url) override;
    void RequestQuit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    void ToggleFullscreen() override;
    bool CopyToClipboard(const std::string& text) override;

private:
    SdlVideo* video;
    bool openUrls;
    bool quit = false;
};

}  // namespace platform
