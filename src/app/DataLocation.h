#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where a build of the game finds what it reads. An installed game keeps its data in a folder at
// a fixed place relative to its binary (bin/deckbound and share/deckbound), so the whole tree can
// be moved; only the binary in its build folder reads the source tree and the build's assets.
struct DataLayout {
    std::filesystem::path executable;       // the running binary; empty when unknown
    std::filesystem::path dataFromBinary;   // "../share/deckbound", from the binary's folder
    std::filesystem::path buildBinaryDir;   // where the build folder's binary is
    std::filesystem::path buildContentDir;  // the source tree's content, for that binary only
    std::filesystem::path buildAssetDir;    // the build's generated pictures and sounds
};

// Folders asked for by the command line or the environment ("" for none).
struct DataOverrides {
    std::string contentDir, contentFrom;  // the folder and what asked for it ("--content-dir")
    std::string assetDir, assetFrom;
};

struct DataLocation {
    std::string contentDir;
    std::string assetDir;
    std::string error;  // one message naming every place looked at; the rest is empty then
};

// This build's layout, with the binary that is running.
DataLayout ThisBuild();
// The command line's folders, else DECKBOUND_CONTENT and DECKBOUND_ASSETS.
DataOverrides OverridesFrom(const std::string& contentDir, const std::string& assetDir);
// The content folder must exist and be readable; the asset folder may be missing (the game then
// runs without pictures and says so), unless it was asked for.
DataLocation LocateGameData(const DataLayout& layout, const DataOverrides& overrides);

}  // namespace app
