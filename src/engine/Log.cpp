#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
std::mutex mutex;
std::function<void(std::string_view)> sink;
std::set<std::string, std::less<>> seen;
bool quiet = false;
}  // namespace

void Log::Line(std::string_view text) {
    std::lock_guard lock(mutex);
    if (!quiet) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (sink) sink(text);
}

void Log::Once(std::string_view text) {
    {
        std::lock_guard lock(mutex);
        if (seen.find(text) != seen.end()) return;
        seen.emplace(text);
    }
    Line(text);
}

void Log::SetSink(std::function<void(std::string_view)> s) {
    std::lock_guard lock(mutex);
    sink = std::move(s);
}

void Log::SetQuiet(bool q) {
    std::lock_guard lock(mutex);
    quiet = q;
}

}  // namespace engine
