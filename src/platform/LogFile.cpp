/*
 * Appends time-stamped lines to a log file and tracks its size to keep it bounded. Open starts the
 * count from the existing file, Write adds to it and calls Rotate before a line that would pass
 * the limit.
 */
#include "platform/LogFile.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/Utf8.h"

namespace platform {
namespace {

std::FILE* Append(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "a");
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, n);
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& folder, size_t maxBytes) {
    std::filesystem::path path = folder / kFileName;
    std::error_code ec;
    // A missing file sets ec, and the count then starts at 0.
    const auto existing = std::filesystem::file_size(path, ec);
    std::FILE* file = Append(path);
    if (!file) return nullptr;
    return std::make_unique<LogFile>(Key{}, std::move(path), file, maxBytes, ec ? 0 : static_cast<size_t>(existing));
}

LogFile::LogFile(Key, std::filesystem::path p, std::FILE* f, size_t max, size_t existing)
    : path(std::move(p)), file(f), maxBytes(max), size(existing) {}

LogFile::~LogFile() {
    if (file) std::fclose(file);
}

void LogFile::Write(engine::LogLevel level, std::string_view text) {
    std::string line = Stamp() + " " + engine::Log::LevelName(level) + " " + engine::ToValidUtf8(text) + "\n";
    // With a limit of 100 and 90 bytes used, a 20-byte line rotates first. An empty file is not
    // rotated, so a single line longer than the limit is still written whole.
    if (size + line.size() > maxBytes && size > 0) Rotate();
    // Rotate may have failed to open a new file; lines are then dropped.
    if (!file) return;
    if (std::fwrite(line.data(), 1, line.size(), file) == line.size()) size += line.size();
    if (level != engine::LogLevel::Info) std::fflush(file);
}

void LogFile::Flush() {
    if (file) std::fflush(file);
}

void LogFile::Rotate() {
    // Closing writes out buffered lines, so they end up in the older file.
    if (file) std::fclose(file);
    std::filesystem::path older = path;
    older += ".1";
    std::error_code ec;
    std::filesystem::rename(path, older, ec);
    // When the rename fails the file starts over rather than growing past its bound.
    file = ec ? std::fopen(path.c_str(), "w") : Append(path);
    size = 0;
}

}  // namespace platform
