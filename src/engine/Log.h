#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Plain diagnostic lines without levels. They go to standard error, and to a sink when one is set.
class Log {
public:
    static void Line(std::string_view text);
    // Logs text only the first time this exact text is seen in the run.
    static void Once(std::string_view text);
    static void SetSink(std::function<void(std::string_view)> sink);
    static void SetQuiet(bool quiet);
};

}  // namespace engine
