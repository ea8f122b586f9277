/*
 * Builds a small tree of folders and stub files on disk and checks which content and asset folders
 * app::LocateGameData picks for a binary in it, or what its message says when it finds none.
 * Layout describes the binary and At spells the expected path. Each test gets a newly built tree,
 * so it may move or delete parts of it without disturbing the others.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DataLocation.h"

namespace {

namespace fs = std::filesystem;

// A folder with an installed tree, a bare binary without its data, and a build folder beside its
// source tree:
//   inst/bin/deckbound       inst/share/deckbound/{content,assets}
//   bare/bin/deckbound
//   src/content              build/app/deckbound       build/assets
//   other/content            a-file
class DataLocationTest : public testing::Test {
protected:
    // The process number keeps test processes running side by side apart, and the first removal
    // clears what an earlier run with the same number left. The folders come before the files
    // because opening a file for writing does not create its folder.
    void SetUp() override {
        root = fs::temp_directory_path() / ("deckbound-data-location-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* dir : {"inst/bin", "inst/share/deckbound/content", "inst/share/deckbound/assets", "bare/bin",
                                "src/content", "build/app", "build/assets", "other/content"})
            fs::create_directories(root / dir);
        for (const char* file : {"inst/bin/deckbound", "bare/bin/deckbound", "build/app/deckbound", "a-file"})
            std::ofstream(root / file) << "x";
    }
    void TearDown() override { fs::remove_all(root); }

    // Only the executable changes between cases. The build paths are given for installed and bare
    // binaries too, so a case fails if they are used where they should not be. The data path is
    // relative to the binary's folder: from inst/bin it leads to inst/share/deckbound.
    app::DataLayout Layout(const std::string& binary) const {
        app::DataLayout layout;
        layout.executable = root / binary;
        layout.dataFromBinary = "../share/deckbound";
        layout.buildBinaryDir = root / "build/app";
        layout.buildContentDir = root / "src/content";
        layout.buildAssetDir = root / "build/assets";
        return layout;
    }
    // The results are compared as text, so the located folders must come back in this normal form,
    // with "inst/bin/../share" reduced to "inst/share". The reduction does not look at the disk
    // and so works for paths that do not exist.
    std::string At(const std::string& relative) const { return (root / relative).lexically_normal().string(); }

    fs::path root;
};

// An empty override means that none was given, and each override replaces its own folder only. The
// bare binary's row expects an asset folder that SetUp never makes, and still no error: a default
// asset folder may be missing, while missing content is refused in a later test.
TEST_F(DataLocationTest, FindsTheDataOfEachKindOfBinary) {
    const struct {
        const char* what;
        const char* binary;
        const char* contentOverride;
        const char* assetOverride;
        const char* content;
        const char* assets;
    } cases[] = {
        {"installed", "inst/bin/deckbound", "", "", "inst/share/deckbound/content", "inst/share/deckbound/assets"},
        {"installed, content asked for", "inst/bin/deckbound", "other/content", "", "other/content",
         "inst/share/deckbound/assets"},
        {"installed, assets asked for", "inst/bin/deckbound", "", "build/assets", "inst/share/deckbound/content",
         "build/assets"},
        {"build folder", "build/app/deckbound", "", "", "src/content", "build/assets"},
        {"build folder, content asked for", "build/app/deckbound", "other/content", "", "other/content",
         "build/assets"},
        {"bare binary, content asked for", "bare/bin/deckbound", "other/content", "", "other/content",
         "bare/share/deckbound/assets"},
    };
    for (const auto& c : cases) {
        app::DataOverrides o;
        // The fields are the content folder, what asked for it, the asset folder and what asked
        // for that. This assignment resets all four, so the asset override has to be set after it.
        if (*c.contentOverride) o = {At(c.contentOverride), "--content-dir", "", ""};
        if (*c.assetOverride) o.assetDir = At(c.assetOverride), o.assetFrom = "--asset-dir";
        const app::DataLocation found = app::LocateGameData(Layout(c.binary), o);
        EXPECT_EQ(found.error, "") << c.what;
        EXPECT_EQ(found.contentDir, At(c.content)) << c.what;
        EXPECT_EQ(found.assetDir, At(c.assets)) << c.what;
    }
}

// A moved tree is found where it is now; the build folder's fallback never reaches an installed
// binary, even one that was installed from this very build.
TEST_F(DataLocationTest, AMovedInstallIsFoundWhereItIsNow) {
    // Nothing is left at the old place, while src/content and build/assets still exist. Falling
    // back to the build folders would therefore give wrong paths here, not an error.
    fs::rename(root / "inst", root / "moved");
    const app::DataLocation found = app::LocateGameData(Layout("moved/bin/deckbound"), {});
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.contentDir, At("moved/share/deckbound/content"));
    EXPECT_EQ(found.assetDir, At("moved/share/deckbound/assets"));
}

TEST_F(DataLocationTest, MissingDataIsOneMessageNamingWhereItLooked) {
    // The second text of an override is what asked for the folder. The message must repeat it, be
    // it an option or DECKBOUND_CONTENT, so that the player knows which setting to change.
    const struct {
        const char* what;
        const char* binary;
        app::DataOverrides overrides;
        std::vector<std::string> names;  // what the message must name
        std::vector<std::string> never;  // and must not
    } cases[] = {
        {"bare binary",
         "bare/bin/deckbound",
         {},
         {At("bare/share/deckbound/content"), "--content-dir"},
         {At("src/content")}},
        {"content asked for is missing",
         "inst/bin/deckbound",
         {At("nowhere"), "--content-dir", "", ""},
         {At("nowhere"), "--content-dir", "does not exist"},
         {}},
        {"content asked for is a file",
         "inst/bin/deckbound",
         {At("a-file"), "DECKBOUND_CONTENT", "", ""},
         {At("a-file"), "DECKBOUND_CONTENT", "is not a folder"},
         {}},
        {"assets asked for are missing",
         "inst/bin/deckbound",
         {"", "", At("gone"), "--asset-dir"},
         {At("gone"), "--asset-dir", "does not exist"},
         {}},
        {"no binary known", "", {}, {"cannot tell where its binary is"}, {}},
    };
    for (const auto& c : cases) {
        app::DataLayout layout = Layout(c.binary);
        // Joining an empty name to the root still gives the root's path, so the executable must be
        // cleared to stand for an unknown one.
        if (!*c.binary) layout.executable.clear();
        const app::DataLocation found = app::LocateGameData(layout, c.overrides);
        // Any error leaves the content folder empty, even when only the assets are missing and the
        // content is there.
        EXPECT_EQ(found.contentDir, "") << c.what;
        for (const std::string& name : c.names) EXPECT_NE(found.error.find(name), std::string::npos) << found.error;
        // For the bare binary src/content does exist, but it belongs to the build folder's binary
        // alone, so the message must not mention it.
        for (const std::string& name : c.never) EXPECT_EQ(found.error.find(name), std::string::npos) << found.error;
    }
}

// The build folder's binary looks at the source tree too, and says so when it is gone.
TEST_F(DataLocationTest, TheBuildFolderNamesTheSourceTreeWhenItIsGone) {
    // With the source tree gone, neither place has content: the folder beside the binary,
    // build/app/../share/deckbound, was never made. The message must name both.
    fs::remove_all(root / "src");
    const app::DataLocation found = app::LocateGameData(Layout("build/app/deckbound"), {});
    EXPECT_NE(found.error.find(At("src/content")), std::string::npos) << found.error;
    EXPECT_NE(found.error.find(At("build/share/deckbound/content")), std::string::npos) << found.error;
}

}  // namespace
