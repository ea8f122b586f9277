#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the game keeps its files: "--data-dir DIR" when given, else $XDG_DATA_HOME/deckbound,
// else $HOME/.local/share/deckbound.
class DataFolder {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& variable)>;
    // Reads the process environment.
    static std::optional<std::string> ProcessEnvironment(const std::string& variable);

    // Chooses the folder without touching the disk. Throws std::runtime_error when "--data-dir"
    // has no value or neither variable gives an absolute path.
    static std::filesystem::path Choose(const std::vector<std::string>& args,
                                        const Environment& environment = ProcessEnvironment);
    // Creates the folder and its parents when missing. Throws std::runtime_error naming the path
    // and the reason when it cannot be created or is not a folder.
    static std::filesystem::path Ensure(const std::filesystem::path& folder);
    // Choose and Ensure for a command line (argv[0] is skipped).
    static std::filesystem::path Resolve(int argc, const char* const argv[]);
};

}  // namespace platform
