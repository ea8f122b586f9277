/*
 * Checks that Resources gives the same answers from the compact atlas.idx as from atlas.json, and
 * that it turns to atlas.json when the compact one cannot be used. One test compares the generated
 * assets, loading the JSON from a folder that lacks the index; the other writes small fixtures for
 * eight cases. The helpers read and write files byte for byte, because the index records the size
 * and a hash of the JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Frames.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
// The temporary stream closes at the end of the statement, so the text is written out before
// LoadIndex reads it.
void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}
std::string Hex(uint64_t v) {
    std::ostringstream s;
    s << std::hex << v;
    return s.str();
}
// Must give the same hash that Resources works out, or the matching case would fall back and read
// 5. The unsigned char keeps bytes above 0x7f from being sign-extended; the product wraps at 64
// bits.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The name varies only with the process id, so two test processes stay apart but two Folders in
// one process share a directory; keep one alive at a time.
struct Folder {
    fs::path dir = fs::temp_directory_path() / ("deckbound_atlas_" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void ExpectSameFrame(const Frame& a, const Frame& b, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.h, b.h);
    EXPECT_EQ(a.pivotX, b.pivotX);
    EXPECT_EQ(a.pivotY, b.pivotY);
    EXPECT_EQ(a.ppu, b.ppu);
    EXPECT_EQ(a.fullW, b.fullW);
    EXPECT_EQ(a.fullH, b.fullH);
    EXPECT_EQ(a.offsetX, b.offsetX);
    EXPECT_EQ(a.offsetY, b.offsetY);
}

}  // namespace

#ifdef DECKBOUND_ASSET_DIR
// The generated compact index holds every frame, page, sound and music file of atlas.json, to the
// last bit of every number.
TEST(AtlasIndex, TheGeneratedCompactIndexReadsAsTheJsonDoes) {
    const fs::path assets = DECKBOUND_ASSET_DIR;
    // Without the index both loads would read JSON, and the comparison would prove nothing.
    ASSERT_TRUE(fs::exists(assets / "atlas.idx"));
    Folder jsonOnly;
    fs::copy_file(assets / "atlas.json", jsonOnly.dir / "atlas.json");
    Resources compact, json;
    ASSERT_TRUE(compact.LoadIndex(assets.string()));
    ASSERT_TRUE(json.LoadIndex(jsonOnly.dir.string()));
    const nlohmann::json doc = nlohmann::json::parse(Read(assets / "atlas.json"));
    ASSERT_EQ(compact.PagePaths().size(), json.PagePaths().size());
    // Only file names are compared, because the two were loaded from different folders.
    for (size_t p = 0; p < json.PagePaths().size(); ++p)
        EXPECT_EQ(fs::path(compact.PagePaths()[p]).filename(), fs::path(json.PagePaths()[p]).filename());
    for (const auto& [path, list] : doc.at("sequences").items()) {
        const FrameSequence& a = compact.OptionalFrames(path);
        const FrameSequence& b = json.OptionalFrames(path);
        ASSERT_EQ(a.size(), b.size()) << path;
        // Measured against the document too, since two empty lists would otherwise agree with each
        // other.
        ASSERT_EQ(a.size(), list.size()) << path;
        for (size_t i = 0; i < a.size(); ++i) ExpectSameFrame(*a[i], *b[i], path + " " + std::to_string(i));
    }
    for (const char* kind : {"sounds", "music"})
        for (const auto& [name, file] : doc.at(kind).items()) {
            const bool sound = std::string(kind) == "sounds";
            EXPECT_EQ(fs::path(sound ? compact.SoundFile(name) : compact.MusicFile(name)),
                      assets / file.get<std::string>());
        }
}
#endif

// A compact index is used only when it was made from the atlas.json beside it and reads whole;
// anything else falls back to atlas.json. The fixture's compact index says x 7 where the json
// says x 5, so the answer shows which one was read.
TEST(AtlasIndex, ACompactIndexThatDoesNotMatchOrDoesNotReadFallsBackToTheJson) {
    const std::string json =
        R"({"pages":["atlas0.bmp"],"sequences":{"unit/Idle":[{"page":0,"x":5,"y":1,"w":2,"h":3,"pivotX":0.25,)"
        R"("pivotY":0.5,"ppu":100.0}]},"sounds":{"hit":"sounds/hit.wav"},"music":{}})"
        "\n";
    const std::string body =
        "pages 1\natlas0.bmp\nsounds 1\nhit sounds/hit.wav\nmusic 0\nsequences 1\nunit/Idle 1\n"
        "0 7 1 2 3 0.25 0.5 100 0 0 0 0\n";
    const std::string header =
        "deckbound-atlas-index 1\njson " + std::to_string(json.size()) + " " + Hex(Fnv1a(json)) + "\n";
    struct Case {
        const char* name;
        std::string index;  // empty: no compact index at all
        int x;
    };
    // The last eight characters of the body are "0 0 0 0" and the newline, so the cut leaves 8 of
    // the frame's 12 numbers. The next case puts an x in place of the last 0.
    const std::vector<Case> cases = {
        {"matching", header + body, 7},
        {"none", "", 5},
        {"made from another json", "deckbound-atlas-index 1\njson " + std::to_string(json.size()) + " 1234\n" + body,
         5},
        {"another size", "deckbound-atlas-index 1\njson 3 " + Hex(Fnv1a(json)) + "\n" + body, 5},
        {"another version", "deckbound-atlas-index 2" + header.substr(header.find('\n')) + body, 5},
        {"cut short", header + body.substr(0, body.size() - 8), 5},
        {"a word for a number", header + body.substr(0, body.size() - 2) + "x\n", 5},
        {"a count past the end", header + "pages 99999999\n" + body.substr(body.find('\n') + 1), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        Write(folder.dir / "atlas.json", json);
        if (!c.index.empty()) Write(folder.dir / "atlas.idx", c.index);
        Resources res;
        // Falling back is not a failure: LoadIndex still returns true when the compact index is
        // unusable.
        ASSERT_TRUE(res.LoadIndex(folder.dir.string()));
        const Frame* f = res.First("unit/Idle");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, c.x);
        EXPECT_EQ(f->pivotX, 0.25f);
        EXPECT_EQ(res.Frames("unit/Idle").size(), 1u);
        EXPECT_EQ(fs::path(res.SoundFile("hit")), folder.dir / "sounds/hit.wav");
        ASSERT_EQ(res.PagePaths().size(), 1u);
    }
}
