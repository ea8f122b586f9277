#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    bool continueGame = false;
    bool help = false;
    bool version = false;
    bool exitAfterFirstFrame = false;  // start-up measurements
    bool verbose = false;              // every log line on the terminal, not only warnings and errors
    int mode = 0;
    // The automatic player's career stage: 0 no perks yet, 1 half of them, 2 all.
    int career = 0;
    // The window's size in pixels (and the size a headless run draws its screenshots at).
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    std::string script;  // "-" for standard input
    std::string dataDir;
    std::string contentDir;
    std::string assetDir;
    std::string startScene = "opening";
};

// One command-line option: the parser, --help and the manual page all come from this table.
// An option either switches a flag on, stores its argument as text, or parses its argument.
struct OptionSpec {
    const char* name;      // "--seed"
    const char* alias;     // "-h", or nullptr
    const char* argument;  // "N", or nullptr for a switch
    const char* help;      // one line
    bool AppOptions::*flag = nullptr;
    std::string AppOptions::*text = nullptr;
    // Returns an error message, or "" when the argument was taken.
    std::string (*parse)(AppOptions& options, const std::string& argument) = nullptr;
};

std::span<const OptionSpec> Options();

// Parses the command line; returns an error message in `error` when it is not understood.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& error);
// The usage line and one line per option.
std::string UsageText();

}  // namespace app
