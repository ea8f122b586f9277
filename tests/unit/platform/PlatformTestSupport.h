/*
 * Gives the platform tests their surroundings: a throwaway folder, plain file access that bypasses
 * the code under test, a recorder for log lines and a small engine world. The helpers tie their
 * effect to their lifetime, so a test that stops at a failed assertion still cleans up.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace platformtest {

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deckbound-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place with a unique ending, so pattern holds the
        // real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken away write permission, without which the entries could not be
        // removed. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the same folder when it is destroyed.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The names in the folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        // Lists the top level only, with folders as well as files; the set gives a sorted order.
        for (auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename().string());
        return names;
    }
};

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Records log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::SetQuiet(true);
        // The sink points at this object, and the destructor clears it instead of restoring an
        // earlier one, so two captures must not overlap.
        engine::Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
};

// A headless engine with no backends and one scene made by the given builder.
struct TestWorld {
    // Declared before the engine, so it is built first and destroyed last.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;

    explicit TestWorld(std::function<void(engine::Scene&)> build) {
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene("test", std::move(build));
        engine->RegisterScene("empty", [](engine::Scene&) {});
        engine->LoadScene("test");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
};

}  // namespace platformtest
