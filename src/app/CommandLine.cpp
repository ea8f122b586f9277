#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace app {

const char* UsageText() {
    return "usage: deckbound [--headless] [--data-dir DIR] [--seed N] [--script FILE|-]\n"
           "                 [--autoplay --mode M] [--continue] [--scene NAME] [--check-content]\n"
           "                 [--content-dir DIR] [--asset-dir DIR] [--size WIDTHxHEIGHT]\n"
           "                 [--exit-after-first-frame]\n";
}

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        auto number = [&](const std::string& s, auto& out) {
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            if (ec != std::errc() || p != s.data() + s.size()) {
                error = a + " needs a number, not \"" + s + "\"";
                return false;
            }
            return true;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--check-content")
            o.checkContent = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--continue")
            o.continueGame = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--exit-after-first-frame")
            o.exitAfterFirstFrame = true;
        else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--content-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.contentDir = *v;
        } else if (a == "--asset-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.assetDir = *v;
        } else if (a == "--script") {
            auto v = value("a file or -");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            o.startScene = *v;
        } else if (a == "--seed") {
            auto v = value("a number");
            uint64_t s = 0;
            if (!v || !number(*v, s)) return std::nullopt;
            o.seed = s;
        } else if (a == "--size") {
            auto v = value("a size such as 1920x1080");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            int w = 0, h = 0;
            auto whole = [](const std::string& s, int& out) {
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
                return !s.empty() && ec == std::errc() && p == s.data() + s.size();
            };
            if (x == std::string::npos || !whole(v->substr(0, x), w) || !whole(v->substr(x + 1), h) || w < 320 ||
                h < 180 || w > 7680 || h > 4320) {
                error = "--size needs WIDTHxHEIGHT between 320x180 and 7680x4320, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--mode") {
            auto v = value("a number");
            if (!v || !number(*v, o.mode)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (o.autoplay && !o.headless) o.headless = true;
    return o;
}

}  // namespace app
