#pragma once

// What the tests of the data files share: preferences and a data folder kept in memory
// (MemoryData.h), and a real data folder of the running test's own under the temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MemoryData.h"
#include "engine/Log.h"

namespace testsupport {

// A test with an empty data folder of its own ("deckbound-PURPOSE-PID-TEST" in the temporary
// folder), removed afterwards, and a quiet log meanwhile.
class DataFolderTest : public ::testing::Test {
protected:
    explicit DataFolderTest(const std::string& purpose) {
        engine::Log::SetQuiet(true);
        dir =
            std::filesystem::temp_directory_path() / ("deckbound-" + purpose + "-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~DataFolderTest() override {
        std::filesystem::remove_all(dir);
        engine::Log::SetQuiet(false);
    }
    void Put(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    std::string Get(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Has(const std::string& name) { return std::filesystem::exists(dir / name); }

    std::filesystem::path dir;
};

}  // namespace testsupport
