/*
 * Runs argument lists through app::ParseCommandLine and checks the options that come back, or the
 * exact complaint when none do. The table from app::Options() is held against both the parser and
 * the help text, so a new option has to be known to all three. A new kind of argument also needs a
 * sample value here.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts the program's name first, as a real argv has it. The pointers are taken only after that
// insertion, since it can move the strings, and they stay valid during the call because args is
// this function's own copy.
std::optional<app::AppOptions> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "deckbound");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLine, WindowSizeDefaultsTo1280x720AndTakesWidthByHeight) {
    std::string error;
    auto plain = Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 1280);
    EXPECT_EQ(plain->height, 720);

    auto big = Parse({"--headless", "--size", "1920x1080"}, error);
    ASSERT_TRUE(big) << error;
    EXPECT_EQ(big->width, 1920);
    EXPECT_EQ(big->height, 1080);
    EXPECT_TRUE(big->headless);
}

TEST(CommandLine, ABadWindowSizeIsRefusedWithItsText) {
    // Each text breaks the form in its own way: a missing side, a third number, a stray letter, a
    // minus sign, another separator. 100x100 and 99999x1080 are well formed and refused for their
    // size alone.
    for (const char* bad :
         {"1920", "1920x", "x1080", "1920x1080x", "19a0x1080", "-1280x720", "100x100", "1280*720", "99999x1080"}) {
        std::string error;
        EXPECT_FALSE(Parse({"--size", bad}, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    std::string error;
    // With no value there is no text to quote, so the error must name the option instead.
    EXPECT_FALSE(Parse({"--size"}, error));
    EXPECT_NE(error.find("--size"), std::string::npos) << error;
}

// Every option the help lists is one the parser takes, with its argument; without the argument
// the error names the option.
TEST(CommandLine, EveryListedOptionIsUnderstood) {
    // Keyed by the argument's name in the option table. Options that share a name share the
    // sample, so it must be valid for each of them.
    const std::map<std::string, std::string> sample = {{"FILE", "-"},  {"N", "7"},        {"M", "2"},
                                                       {"STAGE", "1"}, {"NAME", "title"}, {"WIDTHxHEIGHT", "800x600"},
                                                       {"DIR", "/tmp"}};
    for (const app::OptionSpec& spec : app::Options()) {
        std::vector<std::string> args{spec.name};
        if (spec.argument) {
            // Stops with a clear message when an option brings a new argument name; otherwise at()
            // below would throw.
            ASSERT_TRUE(sample.count(spec.argument)) << spec.name << " takes an argument this test does not know";
            args.push_back(sample.at(spec.argument));
        }
        std::string error;
        EXPECT_TRUE(Parse(args, error)) << spec.name << ": " << error;
        if (spec.argument) {
            EXPECT_FALSE(Parse({spec.name}, error)) << spec.name;
            EXPECT_NE(error.find(spec.name), std::string::npos) << error;
        }
    }
}

TEST(CommandLine, OptionsSetWhatTheySay) {
    std::string error;
    // Asking for the version or the help does not end the parsing: the options after --version
    // still take effect. There is no --headless here, so the headless check below can only pass
    // through --autoplay.
    auto o = Parse({"--version", "--seed", "42", "--content-dir", "c", "--asset-dir", "a", "--data-dir", "d",
                    "--autoplay", "--mode", "2", "-h"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->version);
    EXPECT_TRUE(o->help);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->contentDir, "c");
    EXPECT_EQ(o->assetDir, "a");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->mode, 2);
    EXPECT_TRUE(o->autoplay);
    EXPECT_TRUE(o->headless) << "the automatic player always runs headless";
    // Both ends of the range are valid; the table below refuses -1 and 13, the values just outside
    // it.
    for (int mode = 0; mode <= 12; ++mode) {
        auto m = Parse({"--mode", std::to_string(mode)}, error);
        ASSERT_TRUE(m) << error;
        EXPECT_EQ(m->mode, mode);
    }

    // The whole text must be plain digits. Common number parsers would accept "2x", " 3" or "+5"
    // in part or in full, so each has its own row. Option names are matched with their case, and
    // an unknown one is refused even after a valid one.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--seed", "seven"}, "--seed needs a number, not \"seven\""},
        {{"--mode", "2x"}, "--mode needs a game mode from 0 to 12, not \"2x\""},
        // A mode the game does not have would be played as mode 0 and reported as itself.
        {{"--autoplay", "--mode", "99"}, "--mode needs a game mode from 0 to 12, not \"99\""},
        {{"--mode", "13"}, "--mode needs a game mode from 0 to 12, not \"13\""},
        {{"--mode", "-1"}, "--mode needs a game mode from 0 to 12, not \"-1\""},
        {{"--mode", " 3"}, "--mode needs a game mode from 0 to 12, not \" 3\""},
        {{"--career", "3"}, "--career needs a stage from 0 to 2 (no perks, half, all), not \"3\""},
        {{"--career", "all"}, "--career needs a stage from 0 to 2 (no perks, half, all), not \"all\""},
        {{"--seed", "-1"}, "--seed needs a number, not \"-1\""},
        {{"--seed", "+5"}, "--seed needs a number, not \"+5\""},
        // An empty folder name would silently mean the default folder.
        {{"--data-dir", ""}, "--data-dir needs an argument: DIR, not an empty text"},
        {{"--script", ""}, "--script needs an argument: FILE, not an empty text"},
        {{"--sede", "1"}, "unknown option --sede"},
        {{"--Headless"}, "unknown option --Headless"},
        {{"--headless", "-v"}, "unknown option -v"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        // The same string serves every row, so the parser must replace the old message and not
        // append to it.
        EXPECT_EQ(error, c.error);
    }
}

// One line per option after the usage line, each with the option, its argument and its text.
TEST(CommandLine, HelpHasOneLinePerOption) {
    std::istringstream help(app::UsageText());
    std::string line;
    std::getline(help, line);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(line.rfind("usage: deckbound", 0), 0u) << line;
    for (const app::OptionSpec& spec : app::Options()) {
        // The help lines are read in step with the option table, so they must come in the same
        // order.
        ASSERT_TRUE(std::getline(help, line)) << "no line for " << spec.name;
        EXPECT_NE(line.find(spec.name), std::string::npos) << line;
        if (spec.argument) {
            // The argument must follow its option directly, after a single space.
            EXPECT_NE(line.find(std::string(spec.name) + " " + spec.argument), std::string::npos) << line;
        }
        EXPECT_NE(line.find(spec.help), std::string::npos) << line;
    }
    // The text must end here; a further line would belong to no option.
    EXPECT_FALSE(std::getline(help, line)) << "an extra line: " << line;
}

}  // namespace
