#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One picture in an atlas page.
struct Frame {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    // Pixels per world unit for board art; interface art uses 1 (canvas units).
    float ppu = 100.0f;
    // A frame whose transparent margins were trimmed away: its full size and where the stored
    // part sits inside it. Zero sizes mean the frame was stored whole.
    int fullW = 0, fullH = 0;
    int offsetX = 0, offsetY = 0;

    int FullW() const { return fullW > 0 ? fullW : w; }
    int FullH() const { return fullH > 0 ? fullH : h; }
};

// An ordered list of frames shown one after another; empty when its path has none.
using FrameSequence = std::vector<const Frame*>;

// The index of every frame sequence and sound the asset generator produced.
class Resources {
public:
    // Reads atlas.json in the given folder. Returns false (and logs one line) when it is missing
    // or malformed; the game then runs without pictures.
    bool LoadIndex(const std::string& folder);

    // The sequence at a resource path ("unit/Select"); a trailing "/" is ignored. An unknown path
    // gives an empty sequence and logs one line.
    const FrameSequence& Frames(std::string_view path) const;
    // The same for pictures that may not exist (an optional clip): no log line when missing.
    const FrameSequence& OptionalFrames(std::string_view path) const;
    // The first frame of a sequence, or nullptr.
    const Frame* First(std::string_view path) const;
    bool Has(std::string_view path) const;

    // File of a sound effect or music loop by name; empty when unknown.
    std::string SoundFile(std::string_view name) const;
    std::string MusicFile(std::string_view name) const;

    const std::vector<std::string>& PagePaths() const { return pages; }
    const std::string& Folder() const { return folder; }

    // Registers a sequence directly (tests and tools).
    void AddSequence(const std::string& path, std::vector<Frame> frames);

private:
    static std::string Normalise(std::string_view path);
    // Reads atlas.idx, the compact copy of atlas.json, when it was made from `json` (the text
    // of atlas.json); false leaves everything as it was.
    bool ReadCompactIndex(const std::string& folder, const std::string& json);

    std::string folder;
    std::vector<std::string> pages;
    std::map<std::string, std::vector<Frame>, std::less<>> storage;
    std::map<std::string, FrameSequence, std::less<>> sequences;
    std::map<std::string, std::string, std::less<>> sounds;
    std::map<std::string, std::string, std::less<>> music;
};

}  // namespace engine
