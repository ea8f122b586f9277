/*
 * Checks a file store that replaces files whole. WriteAtomic runs through the steps of Step: it
 * fills a temporary file, syncs it, keeps the old file as NAME.bak, renames the temporary over
 * NAME and syncs the folder. The tests look at the folder itself after success, after a fault at
 * each step and after interrupted runs, to show that a complete file remains and no temporary
 * does. They also cover name checks, damaged files set aside and the read limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "PlatformTestSupport.h"
#include "platform/PosixFileStore.h"

using platform::PosixFileStore;
using platformtest::LogCapture;
using platformtest::ReadFile;
using platformtest::TempFolder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

using Step = PosixFileStore::Step;

TEST(PosixFileStore, EachWriteReplacesTheFileAndKeepsThePreviousOneAsBak) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "one"));
    // The first write has nothing to back up, so no .bak file appears.
    EXPECT_THAT(folder.Names(), ElementsAre("SaveData.xml"));

    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "two"));
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "three"));
    EXPECT_EQ(files.Read("SaveData.xml"), "three");
    // The backup goes back exactly one write: after one, two, three it holds two.
    EXPECT_EQ(ReadFile(folder.path / "SaveData.xml.bak"), "two");
    // No temporary file is left behind.
    EXPECT_THAT(folder.Names(), UnorderedElementsAre("SaveData.xml", "SaveData.xml.bak"));

    ASSERT_TRUE(files.WriteAtomic("empty", ""));
    // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
    // one.
    EXPECT_EQ(files.Read("empty"), "");
    EXPECT_EQ(files.Read("missing"), std::nullopt);
}

TEST(PosixFileStore, TemporariesOfProcessesThatAreGoneAreRemovedWhenTheFolderIsOpened) {
    TempFolder folder;
    auto make = [&](const std::string& name) { std::ofstream(folder.path / name) << "part"; };
    // The name holds the process id and a number. A temporary of a running process may still be in
    // use, so only those of ended processes may go.
    const std::string mine = "SaveData.xml.tmp-" + std::to_string(::getpid()) + "-1";
    make("SaveData.xml");
    make("SaveData.xml.tmp-4194999-3");  // above the largest process id: long gone
    make(mine);                          // this process: maybe writing right now
    make("notes.tmp-x-1");               // not one of ours
    LogCapture log;
    PosixFileStore files(folder.path);
    // Of the three names containing .tmp- only the one with the dead process id is removed;
    // notes.tmp-x-1 has no number where the process id belongs.
    EXPECT_THAT(folder.Names(), UnorderedElementsAre("SaveData.xml", mine, "notes.tmp-x-1"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("removed 1 unfinished temporary file")));
}

TEST(PosixFileStore, AFailedStepLeavesTheOldFileAndNoTemporary) {
    struct Case {
        Step failing;
        std::string nameAfter;  // contents of NAME after the failed write
        std::string bakAfter;
    };
    // Up to and including Backup, a failure changes neither file. A failing Replace comes after
    // the backup was renewed, so NAME and its .bak both hold "old". For SyncFolder the new
    // contents are already in place although the write reports failure.
    const Case cases[] = {
        {Step::CreateTemp, "old", "older"},
        {Step::WriteTemp, "old", "older"},
        {Step::SyncTemp, "old", "older"},
        {Step::Backup, "old", "older"},
        {Step::Replace, "old", "old"},
        // The rename has happened; only durability is unconfirmed, and the caller hears of it.
        {Step::SyncFolder, "new", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failing));
        TempFolder folder;
        PosixFileStore files(folder.path);
        // Two writes give NAME and its backup different contents, so each row can tell which of
        // the two was touched.
        ASSERT_TRUE(files.WriteAtomic("prefs.json", "older"));
        ASSERT_TRUE(files.WriteAtomic("prefs.json", "old"));
        // The hook is asked at each step and makes it fail by returning true.
        files.SetFaultHook([&](Step s) { return s == c.failing; });

        LogCapture log;
        EXPECT_FALSE(files.WriteAtomic("prefs.json", "new"));
        EXPECT_EQ(ReadFile(folder.path / "prefs.json"), c.nameAfter);
        EXPECT_EQ(ReadFile(folder.path / "prefs.json.bak"), c.bakAfter);
        EXPECT_THAT(folder.Names(), UnorderedElementsAre("prefs.json", "prefs.json.bak"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("prefs.json"));

        // With the fault gone the same store must work again, which shows that the failure left
        // nothing behind that blocks it.
        files.SetFaultHook(nullptr);
        EXPECT_TRUE(files.WriteAtomic("prefs.json", "later"));
        EXPECT_EQ(ReadFile(folder.path / "prefs.json"), "later");
    }
}

TEST(PosixFileStore, AReadOnlyFolderFailsTheWriteAndKeepsTheOldFile) {
    // Root may write to the folder whatever its mode is, so the write would succeed and the test
    // would fail for no reason.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder folder;
    PosixFileStore files(folder.path);
    ASSERT_TRUE(files.WriteAtomic("SaveUserData.xml", "old"));
    // Read and execute still allow the file to be opened and read, but no entry can be created or
    // renamed. TempFolder restores the permission before it removes the folder.
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(files.WriteAtomic("SaveUserData.xml", "new"));
    EXPECT_EQ(files.Read("SaveUserData.xml"), "old");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PosixFileStore, NamesThatAreNotPlainFileNamesAreRefused) {
    TempFolder root;
    std::filesystem::create_directory(root.path / "data");
    std::filesystem::create_directory(root.path / "data" / "sub");
    platformtest::WriteFile(root.path / "outside", "keep");
    PosixFileStore files(root.path / "data");

    // The explicit length of 3 keeps the zero byte in the name; built from the bare literal the
    // string would end at "a". Any name with ".." in it is refused, even the harmless x..y.
    const std::string names[] = {
        "",    ".", "..", "../outside", "../escape", "sub/x", (root.path / "absolute").string(), std::string("a\0b", 3),
        "x..y"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(files.WriteAtomic(name, "data"));
        EXPECT_EQ(files.Read(name), std::nullopt);
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.Delete(name));
        EXPECT_FALSE(files.MoveAside(name));
        EXPECT_EQ(log.lines.size(), 5u);  // one line per refused call
    }
    // The refused calls reached neither the file beside the data folder nor, as checked below,
    // created ../escape or sub/x.
    EXPECT_EQ(ReadFile(root.path / "outside"), "keep");
    EXPECT_THAT(root.Names(), UnorderedElementsAre("data", "outside"));
    EXPECT_TRUE(std::filesystem::is_empty(root.path / "data" / "sub"));
}

TEST(PosixFileStore, DeleteRemovesOnlyTheNamedFile) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "a"));
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "b"));
    ASSERT_TRUE(files.WriteAtomic("SaveOtherData.xml", "c"));
    EXPECT_TRUE(files.Exists("SaveData.xml"));

    LogCapture log;
    EXPECT_TRUE(files.Delete("SaveData.xml"));
    EXPECT_FALSE(files.Exists("SaveData.xml"));
    // The backup stays after a delete, and SaveOtherData.xml is untouched although its name begins
    // in a similar way.
    EXPECT_THAT(folder.Names(), UnorderedElementsAre("SaveData.xml.bak", "SaveOtherData.xml"));
    EXPECT_FALSE(files.Delete("SaveData.xml"));  // nothing left to delete, and nothing to report
    EXPECT_TRUE(log.lines.empty());
}

// Each damaged file is kept: the newest as NAME.corrupt, older ones numbered, the oldest beyond
// the few kept dropped.
TEST(PosixFileStore, MoveAsideKeepsEachDamagedFileUpToAFew) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    // Sets aside one file more than are kept, so the oldest has to drop out. The names below fix
    // kKeptAside at 3: of four files, "<broken 4" is the newest and "<broken 1" is gone.
    for (int i = 1; i <= PosixFileStore::kKeptAside + 1; ++i) {
        ASSERT_TRUE(files.WriteAtomic("SaveShopData.xml", "<broken " + std::to_string(i)));
        ASSERT_TRUE(files.MoveAside("SaveShopData.xml"));
    }
    EXPECT_FALSE(files.Exists("SaveShopData.xml"));
    EXPECT_EQ(ReadFile(folder.path / "SaveShopData.xml.corrupt"), "<broken 4");
    EXPECT_EQ(ReadFile(folder.path / "SaveShopData.xml.corrupt.1"), "<broken 3");
    EXPECT_EQ(ReadFile(folder.path / "SaveShopData.xml.corrupt.2"), "<broken 2");
    EXPECT_THAT(folder.Names(), UnorderedElementsAre("SaveShopData.xml.corrupt", "SaveShopData.xml.corrupt.1",
                                                     "SaveShopData.xml.corrupt.2"));

    LogCapture log;
    // Unlike Delete, moving aside a file that is not there is logged, and it must not shift the
    // files already kept.
    EXPECT_FALSE(files.MoveAside("SaveShopData.xml"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(ReadFile(folder.path / "SaveShopData.xml.corrupt"), "<broken 4");
}

// A write cut short between keeping the backup and the rename leaves NAME and NAME.bak as two
// links to one file; the next write keeps the right backup and leaves no temporary.
TEST(PosixFileStore, AFileLinkedToItsBackupIsMendedByTheNextWrite) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "old"));
    // Builds that state by hand: a hard link gives the one file both names.
    ASSERT_EQ(::link((folder.path / "SaveData.xml").c_str(), (folder.path / "SaveData.xml.bak").c_str()), 0);
    ASSERT_TRUE(files.WriteAtomic("SaveData.xml", "new"));
    EXPECT_EQ(files.Read("SaveData.xml"), "new");
    // Had the next write changed the shared file in place, the backup would now read "new" as
    // well.
    EXPECT_EQ(files.Read("SaveData.xml.bak"), "old");
    EXPECT_THAT(folder.Names(), UnorderedElementsAre("SaveData.xml", "SaveData.xml.bak"));
}

TEST(PosixFileStore, AReadRefusesAFileLargerThanTheLimit) {
    TempFolder folder;
    PosixFileStore files(folder.path, 16);
    // The limit is inclusive, so 16 bytes can be read and 17 cannot. It applies to reading alone:
    // the larger write succeeds.
    ASSERT_TRUE(files.WriteAtomic("small", std::string(16, 'x')));
    ASSERT_TRUE(files.WriteAtomic("large", std::string(17, 'x')));
    LogCapture log;
    EXPECT_EQ(files.Read("small"), std::string(16, 'x'));
    EXPECT_EQ(files.Read("large"), std::nullopt);
    // The refusal is logged with the limit, since nullopt alone would look like a missing file.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("larger than 16 bytes")));
}

}  // namespace
