/*
 * Decides which content and asset folders a run reads. ThisBuild supplies the paths fixed at build
 * time plus the running binary's path, OverridesFrom the folders asked for, and LocateGameData
 * combines them. Defaults are worked out first, as a pair from the installed tree or the source
 * tree; then each override replaces its own half. An unusable override is an error and never falls
 * back to a default.
 */
#include "app/DataLocation.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// A folder needs read permission to be listed and execute permission for the files in it to be
// opened.
bool ReadableFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec) && ::access(dir.c_str(), R_OK | X_OK) == 0;
}

// Compares the folders themselves, not their spelling, so a symbolic link or a ".." in one path
// still matches. An empty path or a failed lookup counts as different.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

std::string Why(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return "does not exist";
    if (!fs::is_directory(dir, ec)) return "is not a folder";
    return "cannot be read";
}

}  // namespace

DataLayout ThisBuild() {
    DataLayout layout;
    std::error_code ec;
    layout.executable = fs::read_symlink("/proc/self/exe", ec);
    // An empty path means the binary is unknown, which rules out both default places later on.
    if (ec) layout.executable.clear();
    layout.dataFromBinary = DECKBOUND_DATA_FROM_BINARY;
    layout.buildBinaryDir = DECKBOUND_BUILD_BINARY_DIR;
    layout.buildContentDir = DECKBOUND_BUILD_CONTENT_DIR;
    layout.buildAssetDir = DECKBOUND_BUILD_ASSET_DIR;
    return layout;
}

// Each folder is decided separately, the command line before the environment. A variable that is
// set but empty counts as not set.
DataOverrides OverridesFrom(const std::string& contentDir, const std::string& assetDir) {
    DataOverrides o;
    if (!contentDir.empty()) {
        o.contentDir = contentDir;
        o.contentFrom = "--content-dir";
    } else if (const char* env = std::getenv("DECKBOUND_CONTENT"); env && *env) {
        o.contentDir = env;
        o.contentFrom = "DECKBOUND_CONTENT";
    }
    if (!assetDir.empty()) {
        o.assetDir = assetDir;
        o.assetFrom = "--asset-dir";
    } else if (const char* env = std::getenv("DECKBOUND_ASSETS"); env && *env) {
        o.assetDir = env;
        o.assetFrom = "DECKBOUND_ASSETS";
    }
    return o;
}

DataLocation LocateGameData(const DataLayout& layout, const DataOverrides& overrides) {
    DataLocation found;
    const fs::path binaryDir = layout.executable.parent_path();
    // For /usr/bin/deckbound and "../share/deckbound" this gives /usr/share/deckbound. The ".." is
    // resolved on the text alone, without touching the disk.
    const fs::path installed = binaryDir.empty() ? fs::path() : (binaryDir / layout.dataFromBinary).lexically_normal();
    const bool inBuildFolder = SameFolder(binaryDir, layout.buildBinaryDir);

    // The installed data beside the binary wins over the source tree, even for a build folder.
    fs::path content, assets;
    std::string looked;
    if (!installed.empty()) {
        looked = (installed / "content").string() + " (beside " + layout.executable.string() + ")";
        if (ReadableFolder(installed / "content")) {
            content = installed / "content";
            assets = installed / "assets";
        }
    }
    if (content.empty() && inBuildFolder) {
        // Both places go into the message, since this one is tried only after the installed folder
        // failed.
        looked += (looked.empty() ? "" : " and ") + layout.buildContentDir.string() + " (the source tree)";
        if (ReadableFolder(layout.buildContentDir)) {
            content = layout.buildContentDir;
            assets = layout.buildAssetDir;
        }
    }
    // Reached without assets when neither default content folder was readable; an overridden
    // content folder still needs an asset folder to go with it.
    if (assets.empty()) assets = inBuildFolder ? layout.buildAssetDir : installed / "assets";

    if (!overrides.contentDir.empty()) {
        if (!ReadableFolder(overrides.contentDir)) {
            found.error = "the content folder " + overrides.contentDir + " (from " + overrides.contentFrom + ") " +
                          Why(overrides.contentDir);
            return found;
        }
        // Only the content changes here: the assets stay those of the default place unless they
        // are overridden too.
        content = overrides.contentDir;
    } else if (content.empty()) {
        // Nothing was tried only if the binary's folder is unknown, as SameFolder is then false as
        // well.
        if (looked.empty()) looked = "nowhere: the game cannot tell where its binary is";
        found.error = "cannot find the game's data: looked in " + looked +
                      "; reinstall the game, or give --content-dir DIR or DECKBOUND_CONTENT";
        return found;
    }
    if (!overrides.assetDir.empty()) {
        if (!ReadableFolder(overrides.assetDir)) {
            found.error = "the picture and sound folder " + overrides.assetDir + " (from " + overrides.assetFrom +
                          ") " + Why(overrides.assetDir);
            return found;
        }
        assets = overrides.assetDir;
    }
    found.contentDir = content.string();
    found.assetDir = assets.string();
    return found;
}

}  // namespace app
