/*
 * Checks a key and value store kept in prefs.json through a FileStore. The constructor reads the
 * file, and changes are saved without a separate save call, either directly or through an
 * AsyncFileWriter. Most cases write with one JsonPreferences and read with a fresh one, so that
 * they test the file and not the memory of the first. The remaining ones concern a damaged file,
 * which must be kept and not lost under the next save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "platform/AsyncFileWriter.h"
#include "platform/JsonPreferences.h"
#include "platform/PosixFileStore.h"

using platform::AsyncFileWriter;
using platform::JsonPreferences;
using platform::PosixFileStore;
using platformtest::LogCapture;
using platformtest::ReadFile;
using platformtest::TempFolder;
using platformtest::WriteFile;
using testing::HasSubstr;

namespace {

TEST(JsonPreferences, ValuesSurviveAReload) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    {
        JsonPreferences prefs(files);
        // HasKey and the default of GetString are both tried before anything is set, while the
        // folder is still empty.
        EXPECT_FALSE(prefs.HasKey("tutorial"));
        EXPECT_EQ(prefs.GetString("tutorial", "none"), "none");
        prefs.SetInt("Language", 2);
        prefs.SetString("tutorial", "True");
        prefs.SetString("note", "quote \" and 한국어");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
    }
    JsonPreferences again(files);
    EXPECT_EQ(again.GetInt("Language"), 2);
    EXPECT_EQ(again.GetString("tutorial"), "True");
    EXPECT_EQ(again.GetString("note"), "quote \" and 한국어");
    EXPECT_FALSE(again.HasKey("gone"));
    // Numbers are stored as strings, so SetInt with 2 gives "2" in the file. Comparing parsed JSON
    // leaves key order and spacing free.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folder.path / "prefs.json")),
              (nlohmann::json{{"Language", "2"}, {"tutorial", "True"}, {"note", "quote \" and 한국어"}}));
}

TEST(JsonPreferences, NoFileMeansEmptyAndNothingIsWrittenUntilAChange) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    LogCapture log;
    JsonPreferences prefs(files);
    // Deleting a key that is not there is no change, so it must not create the file.
    prefs.DeleteKey("tutorial");
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(log.lines.empty());
    prefs.SetString("tutorial", "False");
    EXPECT_TRUE(files.Exists("prefs.json"));
}

TEST(JsonPreferences, AMalformedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // In order: an object cut short, an array instead of an object, a value that is not a string,
    // an empty file, and bytes that are not UTF-8.
    const std::string documents[] = {"{\"Language\": \"1\"", "[\"Language\", \"1\"]", "{\"Language\": 1}", "",
                                     "\xff\xfe"};
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        TempFolder folder;
        WriteFile(folder.path / "prefs.json", document);
        PosixFileStore files(folder.path);
        LogCapture log;
        JsonPreferences prefs(files);
        EXPECT_FALSE(prefs.HasKey("Language"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("prefs.json"));
        // The bytes are kept exactly as found, so the damaged file can still be inspected or
        // mended by hand.
        EXPECT_EQ(ReadFile(folder.path / "prefs.json.corrupt"), document);

        prefs.SetString("Language", "3");
        EXPECT_EQ(JsonPreferences(files).GetString("Language"), "3");
        // Saving again must leave the kept copy alone.
        EXPECT_EQ(ReadFile(folder.path / "prefs.json.corrupt"), document);
    }
}

// A store that cannot move anything aside, and remembers whether anything was written.
class StuckStore : public engine::FileStore {
public:
    std::string DataDir() const override { return "stuck"; }
    bool Exists(const std::string&) const override { return true; }
    // Together with Exists this makes the constructor find a malformed file, and the failing
    // MoveAside then leaves it in place.
    std::optional<std::string> Read(const std::string&) const override { return "not json"; }
    // Counts the call before reporting success, so a save that should not happen shows up in
    // writes.
    bool WriteAtomic(const std::string&, std::string_view) override { return ++writes, true; }
    bool Delete(const std::string&) override { return false; }
    bool MoveAside(const std::string&) override { return false; }
    int writes = 0;
};

TEST(JsonPreferences, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    StuckStore store;
    LogCapture log;
    JsonPreferences prefs(store);
    prefs.SetString("tutorial", "True");
    EXPECT_EQ(prefs.GetString("tutorial"), "True");  // kept for this run
    EXPECT_EQ(store.writes, 0);
    // One line covers both the load and the skipped save.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(JsonPreferences, WithAWriterSavesAreWrittenInTheBackground) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    // Declared after the store and before the preferences: locals are destroyed in reverse order,
    // so the writer is gone before the store it writes to.
    AsyncFileWriter writer(files);
    JsonPreferences prefs(files, &writer);
    for (int i = 0; i < 20; ++i) prefs.SetInt("Language", i % 4);
    // Waits for the queued saves; without it the read below could come too early. The last value
    // set is 19 % 4 = 3, and the default of -1 shows up if nothing was written.
    writer.Flush();
    EXPECT_EQ(JsonPreferences(files).GetInt("Language", -1), 3);
}

}  // namespace
