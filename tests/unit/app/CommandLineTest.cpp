#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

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
    for (const char* bad :
         {"1920", "1920x", "x1080", "1920x1080x", "19a0x1080", "-1280x720", "100x100", "1280*720", "99999x1080"}) {
        std::string error;
        EXPECT_FALSE(Parse({"--size", bad}, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Parse({"--size"}, error));
    EXPECT_NE(error.find("--size"), std::string::npos) << error;
}

}  // namespace
