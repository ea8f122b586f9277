// assetgen: draws every picture and synthesises every sound the game loads.
//
//   assetgen --content <repo>/content --out <dir> [--threads N]
//   assetgen --content <repo>/content --sheet <file.png> [--only PREFIX]... [--scale S] [--width W]
//            [--max-frames N]
//   assetgen --content <repo>/content --board-preview SKIN <file.png>
//   assetgen --content <repo>/content --list
//   assetgen --icons <dir>             the program's icon for the desktop, in <dir>/hicolor/...

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "art/AppIcon.h"
#include "core/BoardPreview.h"
#include "core/ContactSheet.h"
#include "core/Generator.h"
#include "core/Rasteriser.h"

namespace {

// The defaults double as "not given": an empty string, a maxFrames of 0 for no limit, a thread
// count of 0 to be chosen later and a skin of -1 for no preview.
struct Options {
    std::string content, out, sheet, icons;
    std::vector<std::string> only;
    double scale = 1.0;
    int width = 2400;
    int maxFrames = 0;
    int threads = 0;
    int previewSkin = -1;
    bool list = false;
};

void Usage() {
    std::fprintf(
        stderr,
        "usage: assetgen --content DIR --out DIR [--threads N]\n"
        "       assetgen --content DIR --sheet FILE.png [--only PREFIX]... [--scale S] [--width W] [--max-frames N]\n"
        "       assetgen --content DIR --board-preview SKIN FILE.png\n"
        "       assetgen --content DIR --list\n"
        "       assetgen --icons DIR\n");
}

// Throws on an unknown argument, a missing value or a number that cannot be read. main turns each
// of these into the usage text and exit code 2.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value it returns, so the loop does not take that value for the next
        // option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--content")
            o.content = value();
        else if (a == "--out")
            o.out = value();
        else if (a == "--sheet")
            o.sheet = value();
        else if (a == "--only")
            o.only.push_back(value());
        else if (a == "--scale")
            o.scale = std::stod(value());
        else if (a == "--width")
            o.width = std::stoi(value());
        else if (a == "--threads")
            o.threads = std::stoi(value());
        else if (a == "--max-frames")
            o.maxFrames = std::stoi(value());
        else if (a == "--icons")
            o.icons = value();
        else if (a == "--list")
            o.list = true;
        else if (a == "--board-preview") {
            // Takes two values in order, the skin and then the file. The file lands in the same
            // field as --sheet, so main has to test for the preview before the sheet.
            o.previewSkin = std::stoi(value());
            o.sheet = value();
        } else
            throw std::invalid_argument("unknown argument " + a);
    }
    // The icons need neither content nor threads, so the checks below do not apply to them.
    if (!o.icons.empty()) return o;
    if (o.content.empty() || (o.out.empty() && o.sheet.empty() && !o.list))
        throw std::invalid_argument("missing --content and one of --out, --sheet, --list");
    // hardware_concurrency may return 0 when the number is unknown; the lower bound of 2 covers
    // that case.
    if (o.threads <= 0) o.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    return o;
}

// The icon theme's layout: hicolor/NxN/apps/deckbound.png for each size, and the scalable drawing.
void WriteIcons(const std::string& dir) {
    namespace fs = std::filesystem;
    // A size of 64, for example, goes to hicolor/64x64/apps. Folders that already exist are no
    // error. Each size is drawn anew and not scaled from another one.
    for (int size : assetgen::kAppIconSizes) {
        const fs::path apps = fs::path(dir) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(apps);
        assetgen::Rasteriser::Render(assetgen::DrawAppIcon(size)).SavePng((apps / "deckbound.png").string());
    }
    const fs::path scalable = fs::path(dir) / "hicolor" / "scalable" / "apps";
    fs::create_directories(scalable);
    std::ofstream(scalable / "deckbound.svg") << assetgen::DrawAppIcon(256).Svg();
}

// An empty list lets every path through. Otherwise one fitting prefix is enough: "title/achieve"
// picks "title/achieve/icon". A prefix longer than the path never fits.
bool Matches(const std::string& path, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& p) { return path.compare(0, p.size(), p) == 0; });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace assetgen;
    Options opt;
    // Arguments are read in a block of their own, so that bad usage ends with 2 and a failure
    // during the work with 1.
    try {
        opt = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        Usage();
        return 2;
    }
    try {
        auto start = std::chrono::steady_clock::now();
        // Loads the PNG writer once, before any worker thread needs it.
        IMG_Init(IMG_INIT_PNG);
        if (!opt.icons.empty()) {
            WriteIcons(opt.icons);
            IMG_Quit();
            return 0;
        }
        // The registry is filled before the generator is built on it. The board file is read in
        // every mode from here on, which is why even --list needs --content.
        Registry registry;
        BoardInfo board = BoardInfo::Load(opt.content + "/board.json");
        AddEverything(registry, board);
        Generator generator(registry, opt.threads);

        // The first mode that fits wins: list, preview, sheet, then the full run. With both
        // --sheet and --out given, only the sheet is written.
        if (opt.list) {
            for (const SequenceEntry& s : registry.Sequences()) std::printf("%s %d\n", s.path.c_str(), s.frames);
            for (const SoundEntry& s : registry.Sounds())
                std::printf("%s %s\n", s.music ? "music" : "sound", s.name.c_str());
        } else if (opt.previewSkin >= 0) {
            BoardPreview::Compose(generator, registry, board, opt.previewSkin).SavePng(opt.sheet);
        } else if (!opt.sheet.empty()) {
            std::vector<const SequenceEntry*> chosen;
            for (const SequenceEntry& s : registry.Sequences())
                if (Matches(s.path, opt.only)) chosen.push_back(&s);
            // Without this check a mistyped prefix would pass unnoticed; the exception ends the
            // program with code 1.
            if (chosen.empty()) throw std::runtime_error("no sequence matches --only");
            std::vector<RenderedFrame> frames = generator.RenderFrames(chosen);
            // Frames count from 0, so a limit of 3 keeps frames 0, 1 and 2. They are dropped after
            // rendering, so the limit shortens the sheet but not the drawing time.
            if (opt.maxFrames > 0)
                std::erase_if(frames, [&](const RenderedFrame& f) { return f.frame >= opt.maxFrames; });
            ContactSheet::Compose(frames, opt.width, opt.scale).SavePng(opt.sheet);
        } else {
            generator.Run(opt.out);
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Goes to the error stream, so the output of --list holds nothing but the listing.
        std::fprintf(stderr, "assetgen: done in %.2f s (%d threads)\n", seconds, opt.threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        IMG_Quit();
        return 1;
    }
    IMG_Quit();
    return 0;
}
