#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Log.h"

namespace platform {

// The log of a run in the data folder, "deckbound.log", kept to a bounded size: when a line would
// take it past the limit, it becomes "deckbound.log.1" (replacing the older one) and a new file
// begins, so the two never hold more than twice the limit. Each line carries the time and its
// level; bytes that are not UTF-8 are written as U+FFFD. Warnings and errors reach the disk at
// once, other lines when the buffer fills or the file closes.
class LogFile {
public:
    static constexpr const char* kFileName = "deckbound.log";
    static constexpr size_t kMaxBytes = 1 << 20;

    // Appends to FOLDER/deckbound.log; nullptr when the file cannot be opened.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& folder, size_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(engine::LogLevel level, std::string_view text);
    void Flush();
    const std::filesystem::path& Path() const { return path; }

    struct Key {};
    LogFile(Key, std::filesystem::path path, std::FILE* file, size_t maxBytes, size_t size);

private:
    void Rotate();

    std::filesystem::path path;
    std::FILE* file = nullptr;
    size_t maxBytes;
    size_t size;
};

}  // namespace platform
