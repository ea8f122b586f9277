/*
 * Collects picture sequences and sounds in the order they are added, checking each entry first so
 * that a refused one leaves the lists unchanged. Bad input throws std::invalid_argument. Nothing
 * is drawn or synthesised here; the stored functions run when a caller invokes them.
 */
#include "core/Registry.h"

#include <stdexcept>

namespace assetgen {

void Registry::Add(const std::string& path, int frames, std::function<Canvas(int)> draw) {
    if (path.empty() || path.front() == '/' || path.back() == '/')
        throw std::invalid_argument("sequence path must not be empty or start or end with '/': \"" + path + "\"");
    if (frames < 1) throw std::invalid_argument("sequence " + path + " needs at least one frame");
    if (!draw) throw std::invalid_argument("sequence " + path + " has no drawing function");
    if (Find(path)) throw std::invalid_argument("sequence " + path + " added twice");
    sequences.push_back({path, frames, std::move(draw)});
}

void Registry::Add(const std::string& path, std::function<Canvas()> draw) {
    // Checked before wrapping: the lambda below always makes a non-empty function, so the other
    // overload could not notice an empty one.
    if (!draw) throw std::invalid_argument("sequence " + path + " has no drawing function");
    Add(path, 1, [draw = std::move(draw)](int) { return draw(); });
}

void Registry::AddSound(const std::string& name, std::function<Sound()> make) {
    AddSoundEntry(name, false, std::move(make));
}

void Registry::AddMusic(const std::string& name, std::function<Sound()> make) {
    AddSoundEntry(name, true, std::move(make));
}

// Sounds and music share one list, so a name used by either is taken for both.
void Registry::AddSoundEntry(const std::string& name, bool music, std::function<Sound()> make) {
    if (name.empty() || name.find_first_of("/\\. ") != std::string::npos)
        throw std::invalid_argument("sound name must be a plain word: \"" + name + "\"");
    if (!make) throw std::invalid_argument("sound " + name + " has no synthesis function");
    for (const SoundEntry& s : sounds)
        if (s.name == name) throw std::invalid_argument("sound " + name + " added twice");
    sounds.push_back({name, music, std::move(make)});
}

// The pointer leads into the vector, so a later Add may invalidate it.
const SequenceEntry* Registry::Find(const std::string& path) const {
    for (const SequenceEntry& s : sequences)
        if (s.path == path) return &s;
    return nullptr;
}

}  // namespace assetgen
