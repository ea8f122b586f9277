#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "core/Canvas.h"

namespace assetgen {

struct SequenceEntry {
    std::string path;
    int frames = 1;
    std::function<Canvas(int frame)> draw;
};

struct SoundEntry {
    std::string name;
    bool music = false;
    std::function<Sound()> make;
};

// Everything the generator makes, in the order it was added. One line adds a picture
// sequence or a sound:
//   art.Add("unit/Select", 9, DrawTileSelect);
//   art.AddSound("Click", MakeClick);
class Registry {
public:
    // Throws std::invalid_argument for an empty path, a leading or trailing '/', a frame count
    // below 1 or a path added twice.
    void Add(const std::string& path, int frames, std::function<Canvas(int)> draw);
    void Add(const std::string& path, std::function<Canvas()> draw);
    void AddSound(const std::string& name, std::function<Sound()> make);
    void AddMusic(const std::string& name, std::function<Sound()> make);

    const std::vector<SequenceEntry>& Sequences() const { return sequences; }
    const std::vector<SoundEntry>& Sounds() const { return sounds; }
    const SequenceEntry* Find(const std::string& path) const;

private:
    void AddSoundEntry(const std::string& name, bool music, std::function<Sound()> make);

    std::vector<SequenceEntry> sequences;
    std::vector<SoundEntry> sounds;
};

}  // namespace assetgen
