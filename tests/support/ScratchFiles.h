#pragma once

// Files a test process writes for itself: each name is made in one folder of the process's own in
// the temporary folder ("deckbound-scratch-PID"), and the folder goes when the process ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

inline std::filesystem::path ScratchPath(const std::string& name) {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("deckbound-scratch-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return folder.path / name;
}

}  // namespace testsupport
