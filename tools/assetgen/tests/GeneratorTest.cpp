/*
 * Runs the generator on a small catalogue in a temporary folder and inspects the files it leaves.
 * Each frame is one flat colour derived from its sequence and frame numbers, which lets the first
 * test follow atlas.json to a page and prove the right pixels are there. The other tests compare
 * runs with different thread counts and check the clearing of old pages.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Generator.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A frame whose colour says which sequence and frame it is, so a misplaced copy shows.
Canvas Marked(int seq, int frame, int w, int h) {
    // Odd sequences get a scale of 200 and even ones 1, so a mixed-up scale shows as well. The
    // rectangle fills the canvas, leaving no transparent border and making the corners testable.
    Canvas c(w, h, seq % 2 ? 200 : 1);
    c.Pivot(0.25 * (seq % 3), 0.5);
    c.Rect(0, 0, w, h, Fill(Colour::Rgb(40 + seq * 20, 10 + frame * 30, 200)));
    return c;
}

// Six sequences with 1, 2, 3, 1, 2 and 3 frames, twelve in all, in very different shapes. The
// index test repeats these formulas, so change both together.
Registry SmallCatalogue() {
    Registry r;
    const int sizes[][2] = {{300, 40}, {64, 64}, {1900, 90}, {160, 224}, {33, 17}, {700, 700}};
    for (int s = 0; s < 6; ++s) {
        int w = sizes[s][0], h = sizes[s][1];
        r.Add("seq/" + std::to_string(s), 1 + s % 3, [s, w, h](int f) { return Marked(s, f, w, h); });
    }
    r.AddSound("Beep", [] {
        Sound snd(0.05);
        // A square wave: 25 samples high, then 25 low.
        for (size_t i = 0; i < snd.samples.size(); ++i) snd.samples[i] = (i % 50 < 25) ? 0.5f : -0.5f;
        return snd;
    });
    r.AddMusic("Loop", [] { return Sound(0.1); });
    return r;
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        IMG_Init(IMG_INIT_PNG);
        // The process id keeps test processes running at the same time out of each other's
        // folders; SetUp also clears leftovers from an earlier process with the same id.
        root = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Every frame in atlas.json must point at its own pixels on a page, with its pivot and scale.
TEST_F(GeneratorTest, IndexPointsAtEachFramesPixels) {
    Registry r = SmallCatalogue();
    Generator(r, 3).Run((root / "a").string());
    nlohmann::json doc = nlohmann::json::parse(ReadFile(root / "a" / "atlas.json"));
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["sounds"]["Beep"], "sounds/Beep.wav");
    EXPECT_EQ(doc["music"]["Loop"], "music/Loop.wav");
    EXPECT_TRUE(fs::exists(root / "a" / "sounds" / "Beep.wav"));
    // The temporary index must be gone once the run has finished.
    EXPECT_FALSE(fs::exists(root / "a" / "atlas.json.tmp"));

    std::vector<SDL_Surface*> pages;
    for (const auto& name : doc["pages"]) {
        SDL_Surface* raw = IMG_Load((root / "a" / name.get<std::string>()).string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which
        // the p[0] to p[3] checks below depend on.
        pages.push_back(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(raw);
        EXPECT_LE(pages.back()->w, Generator::kPageSize);
        EXPECT_LE(pages.back()->h, Generator::kPageSize);
    }
    ASSERT_EQ(doc["sequences"].size(), 6u);
    for (int s = 0; s < 6; ++s) {
        const auto& frames = doc["sequences"]["seq/" + std::to_string(s)];
        ASSERT_EQ(frames.size(), static_cast<size_t>(1 + s % 3));
        for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
            const auto& fr = frames[f];
            SDL_Surface* page = pages.at(fr["page"].get<int>());
            int x = fr["x"], y = fr["y"], w = fr["w"], h = fr["h"];
            ASSERT_LE(x + w, page->w);
            ASSERT_LE(y + h, page->h);
            EXPECT_DOUBLE_EQ(fr["ppu"].get<double>(), s % 2 ? 200.0 : 1.0);
            // Quarters are exact in binary, so the pivot should survive the trip through JSON
            // unchanged.
            EXPECT_DOUBLE_EQ(fr["pivotX"].get<double>(), 0.25 * (s % 3));
            // Centre and corners carry this frame's colour.
            for (auto [px, py] : {std::pair{x + w / 2, y + h / 2}, {x, y}, {x + w - 1, y + h - 1}}) {
                // Rows are pitch bytes apart, which may be more than width * 4. For sequence 4,
                // frame 1 the pixel should read red 120 and green 40.
                const uint8_t* p = static_cast<const uint8_t*>(page->pixels) + py * page->pitch + px * 4;
                EXPECT_EQ(p[0], 40 + s * 20) << "seq " << s << " frame " << f;
                EXPECT_EQ(p[1], 10 + f * 30) << "seq " << s << " frame " << f;
                EXPECT_EQ(p[3], 255);
            }
        }
    }
    for (SDL_Surface* p : pages) SDL_FreeSurface(p);
}

// Thread scheduling must never change a byte of the output.
TEST_F(GeneratorTest, SameCatalogueSameBytesWhateverTheThreads) {
    Registry r = SmallCatalogue();
    Generator(r, 1).Run((root / "one").string());
    Generator(r, 5).Run((root / "many").string());
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "one")) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), root / "one");
        // A file missing from the second run reads as empty and so differs from any file with
        // content.
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(root / "many" / rel)) << rel;
        ++compared;
    }
    // Guards against passing on an empty folder: the index, at least one page and two sound files
    // are expected.
    EXPECT_GE(compared, 4u);
}

// A later run that needs fewer pages removes the pages it no longer writes.
TEST_F(GeneratorTest, StalePagesAreRemoved) {
    // The folder must exist first, as ofstream does not create directories. Each temporary stream
    // closes at the end of its statement, so the old files are on disk before the run.
    fs::create_directories(root / "a");
    // A page past the new count, and a page in a format no longer written.
    std::ofstream(root / "a" / "atlas7.bmp") << "old";
    std::ofstream(root / "a" / "atlas0.png") << "old";
    Registry r = SmallCatalogue();
    Generator(r, 2).Run((root / "a").string());
    EXPECT_FALSE(fs::exists(root / "a" / "atlas7.bmp"));
    EXPECT_FALSE(fs::exists(root / "a" / "atlas0.png"));
    // Clearing must spare the page just written, although it shares its stem with the removed
    // atlas0.png.
    EXPECT_TRUE(fs::exists(root / "a" / "atlas0.bmp"));
}

}  // namespace
}  // namespace assetgen
