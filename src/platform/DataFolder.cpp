/*
 * Finds the folder for the game's files and makes sure it exists. Resolve turns the command line
 * into a list, Choose picks a path from it or from the environment, and Ensure creates that path.
 * Failures are thrown as exceptions, so a returned path from Resolve is an existing folder.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {
constexpr const char* kFolderName = "deckbound";

// The XDG rules ignore unset, empty and relative values.
std::optional<std::filesystem::path> AbsoluteFrom(const DataFolder::Environment& environment,
                                                  const std::string& variable) {
    std::optional<std::string> value = environment(variable);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

std::optional<std::string> DataFolder::ProcessEnvironment(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    if (!value) return std::nullopt;
    // Copied at once, because the buffer getenv points to may change when the environment does.
    return std::string(value);
}

std::filesystem::path DataFolder::Choose(const std::vector<std::string>& args, const Environment& environment) {
    // The first --data-dir decides, and the environment is then not consulted.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--data-dir") continue;
        if (i + 1 >= args.size() || args[i + 1].empty())
            throw std::runtime_error("Data folder: --data-dir needs a folder");
        // Taken as given: unlike the variables, it may be relative, and then depends on the
        // working directory.
        return std::filesystem::path(args[i + 1]);
    }
    if (auto xdg = AbsoluteFrom(environment, "XDG_DATA_HOME")) return *xdg / kFolderName;
    if (auto home = AbsoluteFrom(environment, "HOME")) return *home / ".local" / "share" / kFolderName;
    throw std::runtime_error("Data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR");
}

std::filesystem::path DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error("Data folder " + folder.string() + ": cannot create it: " + ec.message());
    // This follows symbolic links, so a link to a folder is accepted.
    if (!std::filesystem::is_directory(folder, ec))
        throw std::runtime_error("Data folder " + folder.string() + ": is not a folder");
    return folder;
}

std::filesystem::path DataFolder::Resolve(int argc, const char* const argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Ensure(Choose(args));
}

}  // namespace platform
