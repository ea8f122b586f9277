/*
 * Turns the program's arguments into AppOptions by way of one table, kOptions. The parser and the
 * help text both read that table, so an option added there is accepted and listed at once. An
 * entry says where its value goes: a flag to set, a text member to fill, or a function that checks
 * and stores it. Such functions return an error message, or an empty text on success, and parsing
 * stops at the first error.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Parse.h"
#include "game/flow/GameModes.h"

namespace app {
namespace {

// A missing x or an unreadable side counts as 0, which is below the minimum, so the one range
// check also catches malformed text. "1280x720" splits into 1280 and 720. The options change only
// once both sides are good.
std::string SetSize(AppOptions& o, const std::string& v) {
    const size_t x = v.find('x');
    const int w = x == std::string::npos ? 0 : engine::ParseInt(v.substr(0, x)).value_or(0);
    const int h = x == std::string::npos ? 0 : engine::ParseInt(v.substr(x + 1)).value_or(0);
    if (w < 320 || h < 180 || w > 7680 || h > 4320)
        return "--size needs WIDTHxHEIGHT between 320x180 and 7680x4320, not \"" + v + "\"";
    o.width = w;
    o.height = h;
    return "";
}

std::string SetSeed(AppOptions& o, const std::string& v) {
    std::optional<unsigned long long> s = engine::ParseUnsigned(v);
    if (!s) return "--seed needs a number, not \"" + v + "\"";
    o.seed = *s;
    return "";
}

// A mode the game does not have would be played as another one.
std::string SetMode(AppOptions& o, const std::string& v) {
    // The limit in the message follows kModeCount, but the help text in kOptions spells the modes
    // out and has to be changed by hand when modes are added.
    std::optional<int> mode = engine::ParseInt(v);
    if (!mode || !game::IsPlayableMode(*mode))
        return "--mode needs a game mode from 0 to " + std::to_string(game::kModeCount - 1) + ", not \"" + v + "\"";
    o.mode = *mode;
    return "";
}

std::string SetCareer(AppOptions& o, const std::string& v) {
    std::optional<int> stage = engine::ParseInt(v);
    // The stages are the ones AutoPlayer::Play takes; a new one needs this limit, the message and
    // the help text changed together.
    if (!stage || *stage < 0 || *stage > 2)
        return "--career needs a stage from 0 to 2 (no perks, half, all), not \"" + v + "\"";
    o.career = *stage;
    return "";
}

// The helpers fill OptionSpec by position, so they depend on the order of its members: name,
// alias, argument, help, flag, text, parse. The null argument tells the parser not to take the
// following word.
constexpr OptionSpec Switch(const char* name, bool AppOptions::*flag, const char* help) {
    return {name, nullptr, nullptr, help, flag};
}
constexpr OptionSpec Text(const char* name, const char* argument, std::string AppOptions::*text, const char* help) {
    return {name, nullptr, argument, help, nullptr, text};
}
// For values that need checking; unlike Text, which stores the word as it is, the function can
// refuse it with a message.
constexpr OptionSpec Parsed(const char* name, const char* argument,
                            std::string (*parse)(AppOptions&, const std::string&), const char* help) {
    return {name, nullptr, argument, help, nullptr, nullptr, parse};
}

// The order --help and the manual page list them in.
constexpr std::array kOptions{
    Switch("--headless", &AppOptions::headless, "run without a window (tests, bots, benchmarks)"),
    Text("--script", "FILE", &AppOptions::script, "run automation commands from FILE, or from standard input for -"),
    Parsed("--seed", "N", SetSeed, "seed the game's random draws with N, for a reproducible run"),
    Switch("--autoplay", &AppOptions::autoplay, "play one whole game headless with the automatic player"),
    Parsed("--mode", "M", SetMode, "the mode the automatic player plays (0 easy, 1 hard, 2 hell, 3-12 trials)"),
    Parsed("--career", "STAGE", SetCareer,
           "the automatic player's perks and spells: 0 none yet, 1 half of them, 2 all"),
    Switch("--continue", &AppOptions::continueGame, "start the main game continuing the saved game"),
    Text("--scene", "NAME", &AppOptions::startScene, "start in scene NAME (opening, title, mainGame, tutorial)"),
    Parsed("--size", "WIDTHxHEIGHT", SetSize, "the window's size in pixels (default 1280x720)"),
    Text("--data-dir", "DIR", &AppOptions::dataDir, "keep saved games and settings in DIR"),
    Text("--content-dir", "DIR", &AppOptions::contentDir, "read the game's content from DIR"),
    Text("--asset-dir", "DIR", &AppOptions::assetDir, "read the pictures and sounds from DIR"),
    Switch("--check-content", &AppOptions::checkContent, "check the content files, list every problem and exit"),
    Switch("--verbose", &AppOptions::verbose, "print every log line, not only warnings and errors"),
    Switch("--exit-after-first-frame", &AppOptions::exitAfterFirstFrame,
           "print when the first frame was shown and exit (start-up timing)"),
    Switch("--version", &AppOptions::version, "print the version and exit"),
    OptionSpec{"--help", "-h", nullptr, "print this help and exit", &AppOptions::help},
};

// Names must match in full, so shortened options and the form --size=800x600 are unknown. The
// alias is tested for null first because a std::string must not be compared with a null pointer.
// The result points into the constant table and stays valid.
const OptionSpec* Find(const std::string& name) {
    for (const OptionSpec& spec : kOptions)
        if (name == spec.name || (spec.alias && name == spec.alias)) return &spec;
    return nullptr;
}

}  // namespace

std::span<const OptionSpec> Options() {
    return kOptions;
}

// The first pass builds the left column and finds its widest entry, the second pads to it. "
// --exit-after-first-frame" is widest with 26 characters, so "  -h, --help" with 12 gets 26 + 2 -
// 12 = 16 blanks. As width is the maximum, the subtraction cannot go below 2.
std::string UsageText() {
    std::string text = "usage: deckbound [OPTION]...\n";
    std::vector<std::string> left;
    size_t width = 0;
    for (const OptionSpec& spec : kOptions) {
        std::string l = std::string("  ") + (spec.alias ? std::string(spec.alias) + ", " : "") + spec.name;
        if (spec.argument) l += std::string(" ") + spec.argument;
        width = std::max(width, l.size());
        left.push_back(std::move(l));
    }
    for (size_t i = 0; i < kOptions.size(); ++i)
        text += left[i] + std::string(width + 2 - left[i].size(), ' ') + kOptions[i].help + "\n";
    return text;
}

// Starts at 1 because argv[0] is the program's name. An empty result means that error holds the
// reason. When an option is repeated, the later value wins.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const OptionSpec* spec = Find(a);
        if (!spec) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        std::string argument;
        if (spec->argument) {
            if (i + 1 >= argc) {
                error = a + " needs an argument: " + spec->argument;
                return std::nullopt;
            }
            // The next word is taken whatever it looks like, which is what lets "--script -" name
            // standard input. Advancing i here keeps the loop from reading the value as an option.
            argument = argv[++i];
            // An empty value ("--data-dir ''") is a mistake, not a wish for the default.
            if (argument.empty()) {
                error = a + " needs an argument: " + spec->argument + ", not an empty text";
                return std::nullopt;
            }
        }
        if (spec->flag) o.*spec->flag = true;
        if (spec->text) o.*spec->text = argument;
        if (spec->parse) {
            error = spec->parse(o, argument);
            if (!error.empty()) return std::nullopt;
        }
    }
    // Done after the loop, so it holds wherever --autoplay stands among the options.
    if (o.autoplay) o.headless = true;
    return o;
}

}  // namespace app
