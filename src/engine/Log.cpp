/*
 * Sends each log line to as many as three places: standard error, the file callback and the sink.
 * Line, Warning, Error and Once go through Write, which picks the places from the flags and
 * callbacks kept here. One mutex guards that state and stays held while the callbacks run, so a
 * callback must not log or call a setter of this class.
 */
#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {
std::mutex mutex;
std::function<void(std::string_view)> sink;
std::function<void(LogLevel, std::string_view)> file;
// Holds texts without their level, so a text logged once as info is not logged again by
// WarningOnce.
std::set<std::string, std::less<>> seen;
bool quiet = false;
bool verbose = false;
// Lines from before the file was set, oldest first; a run that never sets one keeps only the last few.
constexpr size_t kEarlyLines = 256;
std::deque<std::pair<LogLevel, std::string>> early;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Info:
            break;
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    // Quiet wins over verbose, and neither affects the file or the sink.
    if (!quiet && (verbose || level != LogLevel::Info)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file) {
        file(level, text);
    } else {
        if (early.size() == kEarlyLines) early.pop_front();
        early.emplace_back(level, std::string(text));
    }
    if (sink) sink(text);
}

void Log::Line(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Once(std::string_view text, LogLevel level) {
    {
        // This lock must end before Write, which takes the same non-recursive mutex.
        std::lock_guard lock(mutex);
        if (seen.find(text) != seen.end()) return;
        seen.emplace(text);
    }
    Write(level, text);
}

void Log::SetSink(std::function<void(std::string_view)> s) {
    std::lock_guard lock(mutex);
    sink = std::move(s);
}

void Log::SetFile(std::function<void(LogLevel, std::string_view)> f) {
    std::lock_guard lock(mutex);
    file = std::move(f);
    if (!file) return;
    // Replayed under the lock, so no new line from another thread lands ahead of the early ones.
    for (const auto& [level, text] : early) file(level, text);
    early.clear();
}

void Log::SetQuiet(bool q) {
    std::lock_guard lock(mutex);
    quiet = q;
}

void Log::SetVerbose(bool v) {
    std::lock_guard lock(mutex);
    verbose = v;
}

}  // namespace engine
