#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    bool continueGame = false;
    bool help = false;
    bool exitAfterFirstFrame = false;  // start-up measurements
    int mode = 0;
    // The window's size in pixels (and the size a headless run draws its screenshots at).
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    std::string script;  // "-" for standard input
    std::string dataDir;
    std::string contentDir;
    std::string assetDir;
    std::string startScene = "mainGame";
};

// Parses the command line; returns an error message in `error` when it is not understood.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace app
