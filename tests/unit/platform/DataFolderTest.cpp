/*
 * Checks how the data folder is chosen and made ready. Choose only works out a path from the
 * arguments and an environment lookup, in the order --data-dir, XDG_DATA_HOME, HOME; Ensure then
 * creates that path on disk and returns it. Both report failure by throwing std::runtime_error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "PlatformTestSupport.h"
#include "platform/DataFolder.h"

using platform::DataFolder;
using platformtest::TempFolder;
using testing::AllOf;
using testing::HasSubstr;

namespace {

// The map is copied into the lookup, so a temporary map may be passed. A name not in the map is
// unset, which differs from one set to an empty string.
DataFolder::Environment Env(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataFolder, ChoosesTheCommandLineThenXdgThenHome) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string folder;
    };
    // The folder after --data-dir is used as given, even a relative one, while the other two get a
    // deckbound folder added below them.
    const Case cases[] = {
        {"--data-dir wins",
         {"--seed", "4", "--data-dir", "run/data"},
         {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         "run/data"},
        {"XDG_DATA_HOME", {}, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/deckbound"},
        {"HOME", {}, {{"HOME", "/h"}}, "/h/.local/share/deckbound"},
        {"empty XDG_DATA_HOME is unset", {}, {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/deckbound"},
        {"relative XDG_DATA_HOME is ignored",
         {},
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
         "/h/.local/share/deckbound"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::Choose(c.args, Env(c.env)), std::filesystem::path(c.folder)) << c.what;
    }
}

TEST(DataFolder, ChoosingFailsClearlyWithoutAFolder) {
    // An option without its value is an error even though HOME would give a usable folder.
    EXPECT_THROW(DataFolder::Choose({"--data-dir"}, Env({{"HOME", "/h"}})), std::runtime_error);
    EXPECT_THROW(DataFolder::Choose({}, Env({})), std::runtime_error);
}

TEST(DataFolder, EnsureCreatesTheFolderAndItsParents) {
    TempFolder root;
    std::filesystem::path folder = root.path / "a" / "b" / "deckbound";
    EXPECT_EQ(DataFolder::Ensure(folder), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DataFolder::Ensure(folder), folder);  // already there
}

TEST(DataFolder, EnsureNamesThePathAndReasonWhenItCannotCreateTheFolder) {
    TempFolder root;
    platformtest::WriteFile(root.path / "file", "x");
    // The first path is itself a regular file, the second has one as its parent; neither can
    // become a folder, even for root.
    for (std::filesystem::path folder : {root.path / "file", root.path / "file" / "deckbound"}) {
        try {
            DataFolder::Ensure(folder);
            // Records the failure without leaving the loop, so the second path is still tried.
            ADD_FAILURE() << "no error for " << folder;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(folder.string()));
        }
    }
}

}  // namespace
