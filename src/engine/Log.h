#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Diagnostic lines. Every line goes to the log file once one is set (and to a sink when one is
// set, for tests); the terminal (standard error) shows only warnings and errors unless the run is
// verbose. Until a file is set the first lines are kept and handed to it, so that what happened
// while the program started is in the file too.
class Log {
public:
    // Something worth knowing while looking into a run: "StartWave: 3", "Seed: 7".
    static void Line(std::string_view text);
    // Something went wrong and the program goes on: a missing picture, no sound device.
    static void Warning(std::string_view text);
    // Something failed that should never fail: a routine threw.
    static void Error(std::string_view text);
    // Logs text only the first time this exact text is seen in the run.
    static void Once(std::string_view text, LogLevel level = LogLevel::Info);
    static void WarningOnce(std::string_view text) { Once(text, LogLevel::Warning); }
    static void Write(LogLevel level, std::string_view text);

    // Receives every line (tests read what was logged).
    static void SetSink(std::function<void(std::string_view)> sink);
    // Receives every line with its level (the log file); nullptr to stop.
    static void SetFile(std::function<void(LogLevel, std::string_view)> file);
    // Nothing on the terminal.
    static void SetQuiet(bool quiet);
    // Every line on the terminal, not only warnings and errors.
    static void SetVerbose(bool verbose);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
