/*
 * Checks the log from both ends: LogFile, which appends levelled lines to deckbound.log and
 * rotates it by size, and engine::Log, which passes lines on to the terminal and to a file
 * callback. LogFile objects are closed by destroying them before their file is read. engine::Log
 * is state shared by the whole process, so its test has to put back what it sets.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlatformTestSupport.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "platform/LogFile.h"

namespace {

using platformtest::ReadFile;
using platformtest::TempFolder;

TEST(LogFile, EveryLineGoesToTheFileWithItsLevelAndValidText) {
    TempFolder folder;
    {
        auto log = platform::LogFile::Open(folder.path);
        ASSERT_TRUE(log);
        log->Write(engine::LogLevel::Info, "StartWave: 3");
        log->Write(engine::LogLevel::Warning, "Audio: no sound device");
        log->Write(engine::LogLevel::Error, "Routine Attack failed");
        log->Write(engine::LogLevel::Info, "Files: cannot read \xff\xfe.xml");
    }
    // The log went out of scope above, so what it wrote can be read from disk here.
    const std::string text = ReadFile(folder.path / platform::LogFile::kFileName);
    // The search starts at the space before the level, which leaves whatever precedes it on the
    // line open.
    EXPECT_NE(text.find(" info StartWave: 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning Audio: no sound device\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error Routine Attack failed\n"), std::string::npos) << text;
    EXPECT_TRUE(engine::IsValidUtf8(text)) << "bytes from outside are written as U+FFFD";
    // Each of the two invalid bytes becomes its own U+FFFD, which is the three bytes EF BF BD in
    // UTF-8.
    EXPECT_NE(text.find("cannot read \xef\xbf\xbd\xef\xbf\xbd.xml"), std::string::npos);

    // The next run appends.
    platform::LogFile::Open(folder.path)->Write(engine::LogLevel::Info, "second run");
    const std::string again = ReadFile(folder.path / platform::LogFile::kFileName);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // earlier text is still the beginning of the file.
    EXPECT_EQ(again.rfind(text, 0), 0u);
    EXPECT_NE(again.find("second run"), std::string::npos);
}

// However long a run logs, the two files together stay within twice the limit and the newest line
// is in the current file.
TEST(LogFile, ALongRunRotatesIntoOneOlderFile) {
    TempFolder folder;
    constexpr size_t kLimit = 4096;
    {
        auto log = platform::LogFile::Open(folder.path, kLimit);
        ASSERT_TRUE(log);
        // 2000 lines of over 20 bytes each are more than 40000 bytes, so a limit of 4096 forces
        // many rotations, not just one.
        for (int i = 0; i < 2000; ++i) log->Write(engine::LogLevel::Info, "Achieve: killMonster " + std::to_string(i));
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"deckbound.log", "deckbound.log.1"}));
    const std::string current = ReadFile(folder.path / "deckbound.log");
    const std::string older = ReadFile(folder.path / "deckbound.log.1");
    EXPECT_LE(current.size(), kLimit);
    EXPECT_LE(older.size(), kLimit);
    // Rotation must wait until the file is reasonably full; rotating too early would throw away
    // history for nothing.
    EXPECT_GT(older.size(), kLimit / 2);
    EXPECT_NE(current.find("killMonster 1999\n"), std::string::npos);
    // The first line was in a file that later rotations have replaced.
    EXPECT_EQ(current.find("killMonster 0\n"), std::string::npos);

    // A run that starts with a full file rotates before its first line.
    platform::LogFile::Open(folder.path, current.size())->Write(engine::LogLevel::Info, "new run");
    // The limit passed above equals the size of the existing file, so there was no room for
    // another line and the whole file became the older one.
    EXPECT_EQ(ReadFile(folder.path / "deckbound.log.1"), current);
}

TEST(LogFile, AFolderThatCannotBeWrittenGivesNoFile) {
    TempFolder folder;
    // Open does not create missing folders; the result tests false and nothing is thrown.
    EXPECT_FALSE(platform::LogFile::Open(folder.path / "missing" / "deeper"));
}

// The terminal shows warnings and errors; --verbose shows everything; the file gets every line,
// also those logged before it was opened.
TEST(Log, TheTerminalShowsOnlyWarningsAndErrorsUnlessVerbose) {
    std::vector<std::string> file;
    auto toFile = [&file](engine::LogLevel level, std::string_view text) {
        file.push_back(std::string(engine::Log::LevelName(level)) + " " + std::string(text));
    };
    // Logged while no file is set, so it has to be held back until SetFile hands it over.
    engine::Log::Line("before the file");
    engine::Log::SetFile(toFile);
    for (bool verbose : {false, true}) {
        engine::Log::SetVerbose(verbose);
        testing::internal::CaptureStderr();
        engine::Log::Line("Seed: 1");
        engine::Log::Warning("Audio: no sound device");
        engine::Log::Error("Routine failed");
        const std::string terminal = testing::internal::GetCapturedStderr();
        // The plain line appears exactly when verbose is on, while the two checks below hold in
        // both rounds.
        EXPECT_EQ(terminal.find("Seed: 1") != std::string::npos, verbose) << terminal;
        EXPECT_NE(terminal.find("Audio: no sound device\n"), std::string::npos) << terminal;
        EXPECT_NE(terminal.find("Routine failed\n"), std::string::npos) << terminal;
    }
    engine::Log::SetVerbose(false);
    // The callback refers to the local vector, so it must be removed before this test ends.
    engine::Log::SetFile(nullptr);
    // One early line and two rounds of three make 7. Earlier tests in the same process may have
    // left held lines in front, so the entries are counted from the end: -7 is the early line and
    // -6 to -4 are the quiet round.
    ASSERT_GE(file.size(), 7u);
    EXPECT_EQ(file.end()[-7], "info before the file");
    EXPECT_EQ(file.end()[-6], "info Seed: 1");
    EXPECT_EQ(file.end()[-5], "warning Audio: no sound device");
    EXPECT_EQ(file.end()[-4], "error Routine failed");
}

}  // namespace
