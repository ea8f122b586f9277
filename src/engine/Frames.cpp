/*
 * Builds the picture and sound index from a folder and answers lookups by path or name. LoadIndex
 * reads atlas.json whole, then lets ReadCompactIndex try atlas.idx, whose header must match that
 * text in size and hash; failing that, the JSON is parsed instead. Both ways end in AddSequence,
 * which keeps the frames in `storage` and fills `sequences` with pointers to them. Sequence paths
 * pass through Normalise when stored and when looked up, so both sides agree on the key.
 */
#include "engine/Frames.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

// "unit/Select//" becomes "unit/Select", and a path of slashes alone becomes empty.
std::string Resources::Normalise(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

namespace {

std::optional<std::string> ReadWhole(const std::string& path) {
    // Binary mode keeps line ends as they are on disk; the size and hash in atlas.idx are compared
    // with these exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// Going through unsigned char keeps bytes above 127 from being sign-extended. The writer of
// atlas.idx has to use the same start value and multiplier, or its index is passed over.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Reads the words of the compact index one by one; any fault makes the whole read fail.
class Words {
public:
    // Only a view is kept, so the text must outlive this object and the words taken from it.
    explicit Words(std::string_view text) : rest(text) {}
    std::string_view Next() {
        size_t at = rest.find_first_not_of(" \t\r\n");
        if (at == std::string_view::npos) {
            ok = false;
            return {};
        }
        rest.remove_prefix(at);
        size_t end = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end);
        return word;
    }
    template <class T>
    T Number(int base = 10) {
        std::string_view w = Next();
        T value{};
        std::from_chars_result r;
        if constexpr (std::is_floating_point_v<T>)
            r = std::from_chars(w.data(), w.data() + w.size(), value);
        else
            r = std::from_chars(w.data(), w.data() + w.size(), value, base);
        // The whole word must be consumed: "12x" stops at the x and fails, and so does the empty
        // word Next gives at the end of the text.
        if (r.ec != std::errc() || r.ptr != w.data() + w.size()) ok = false;
        return value;
    }
    void Expect(std::string_view word) {
        if (Next() != word) ok = false;
    }
    // A count of entries that must each take at least one more word.
    size_t Count() {
        size_t n = Number<size_t>();
        // A count of 5000 with 40 characters left cannot be true. Refusing it here keeps a damaged
        // file from making the caller allocate a huge vector, and the 0 returned after a fault
        // ends the caller's loop.
        if (n > rest.size()) ok = false;
        return ok ? n : 0;
    }
    bool ok = true;

private:
    std::string_view rest;
};

}  // namespace

bool Resources::ReadCompactIndex(const std::string& dir, const std::string& json) {
    std::optional<std::string> text = ReadWhole(dir + "/atlas.idx");
    if (!text) return false;
    Words in(*text);
    in.Expect("deckbound-atlas-index");
    in.Expect("1");
    in.Expect("json");
    const size_t bytes = in.Number<size_t>();
    const uint64_t hash = in.Number<uint64_t>(16);
    if (!in.ok || bytes != json.size() || hash != Fnv1a(json)) return false;  // made from another atlas.json
    std::vector<std::string> pageList;
    std::map<std::string, std::string, std::less<>> soundList, musicList;
    std::vector<std::pair<std::string, std::vector<Frame>>> sequenceList;
    in.Expect("pages");
    for (size_t n = in.Count(); n > 0 && in.ok; --n) pageList.push_back(dir + "/" + std::string(in.Next()));
    for (auto* list : {&soundList, &musicList}) {
        in.Expect(list == &soundList ? "sounds" : "music");
        for (size_t n = in.Count(); n > 0 && in.ok; --n) {
            // The name needs its own statement, so that it is read before the file that follows
            // it.
            std::string name(in.Next());
            (*list)[name] = dir + "/" + std::string(in.Next());
        }
    }
    in.Expect("sequences");
    for (size_t n = in.Count(); n > 0 && in.ok; --n) {
        std::string path(in.Next());
        std::vector<Frame> frames(in.Count());
        // Values carry no names here, so their order is the format: "0 10 20 64 32 0.5 0.5 100 0 0
        // 0 0" is a 64 by 32 picture at (10, 20) on page 0, pivot in the middle, 100 pixels per
        // unit, stored whole.
        for (Frame& fr : frames) {
            fr.page = in.Number<int>();
            fr.x = in.Number<int>();
            fr.y = in.Number<int>();
            fr.w = in.Number<int>();
            fr.h = in.Number<int>();
            fr.pivotX = in.Number<float>();
            fr.pivotY = in.Number<float>();
            fr.ppu = in.Number<float>();
            fr.fullW = in.Number<int>();
            fr.fullH = in.Number<int>();
            fr.offsetX = in.Number<int>();
            fr.offsetY = in.Number<int>();
        }
        sequenceList.emplace_back(std::move(path), std::move(frames));
    }
    // Up to here everything went into locals. A fault leaves the members untouched, so LoadIndex
    // can read the JSON as if this had not been tried.
    if (!in.ok) return false;
    pages = std::move(pageList);
    for (auto& [name, file] : soundList) sounds[name] = std::move(file);
    for (auto& [name, file] : musicList) music[name] = std::move(file);
    for (auto& [path, frames] : sequenceList) AddSequence(path, std::move(frames));
    return true;
}

bool Resources::LoadIndex(const std::string& dir) {
    folder = dir;
    std::optional<std::string> json = ReadWhole(dir + "/atlas.json");
    if (!json) {
        Log::Warning("Assets: no atlas index at " + dir + "/atlas.json; running without pictures");
        return false;
    }
    // The compact copy the asset generator writes beside it reads far faster; it is used only
    // while it was made from this very atlas.json.
    if (ReadCompactIndex(dir, *json)) return true;
    try {
        nlohmann::json doc = nlohmann::json::parse(*json);
        pages.clear();
        for (auto& p : doc.at("pages")) pages.push_back(dir + "/" + p.get<std::string>());
        for (auto& [path, list] : doc.at("sequences").items()) {
            std::vector<Frame> frames;
            for (auto& f : list) {
                Frame fr;
                // Page and rectangle are required: at() throws when one is missing, which ends in
                // the catch below. The fields read with value() fall back to the same defaults as
                // Frame.
                fr.page = f.at("page").get<int>();
                fr.x = f.at("x").get<int>();
                fr.y = f.at("y").get<int>();
                fr.w = f.at("w").get<int>();
                fr.h = f.at("h").get<int>();
                fr.pivotX = f.value("pivotX", 0.5f);
                fr.pivotY = f.value("pivotY", 0.5f);
                fr.ppu = f.value("ppu", 100.0f);
                fr.fullW = f.value("fw", 0);
                fr.fullH = f.value("fh", 0);
                fr.offsetX = f.value("ox", 0);
                fr.offsetY = f.value("oy", 0);
                frames.push_back(fr);
            }
            AddSequence(path, std::move(frames));
        }
        if (doc.contains("sounds"))
            for (auto& [name, file] : doc["sounds"].items()) sounds[name] = dir + "/" + file.get<std::string>();
        if (doc.contains("music"))
            for (auto& [name, file] : doc["music"].items()) music[name] = dir + "/" + file.get<std::string>();
    } catch (const std::exception& e) {
        Log::Warning("Assets: atlas index " + dir + "/atlas.json is malformed (" + e.what() + ")");
        return false;
    }
    return true;
}

void Resources::AddSequence(const std::string& path, std::vector<Frame> frames) {
    std::string key = Normalise(path);
    auto& stored = storage[key];
    // The addresses taken below must be those of the frames in `storage`. A map does not move its
    // values when other keys are added, so the pointers last until this same path is registered
    // again.
    stored = std::move(frames);
    FrameSequence seq;
    seq.reserve(stored.size());
    for (const Frame& f : stored) seq.push_back(&f);
    sequences[key] = std::move(seq);
}

const FrameSequence& Resources::Frames(std::string_view path) const {
    const FrameSequence& found = OptionalFrames(path);
    // A path registered with no frames also gives an empty sequence, but it is known and so is not
    // logged.
    if (found.empty() && !sequences.contains(Normalise(path)))
        Log::WarningOnce("Assets: no frames for resource path \"" + std::string(path) + "\"");
    return found;
}

const FrameSequence& Resources::OptionalFrames(std::string_view path) const {
    // Returned by reference, so the empty sequence must be static to outlive the call.
    static const FrameSequence empty;
    auto it = sequences.find(Normalise(path));
    return it == sequences.end() ? empty : it->second;
}

const Frame* Resources::First(std::string_view path) const {
    const FrameSequence& seq = Frames(path);
    return seq.empty() ? nullptr : seq.front();
}

bool Resources::Has(std::string_view path) const {
    return sequences.count(Normalise(path)) > 0;
}

std::string Resources::SoundFile(std::string_view name) const {
    auto it = sounds.find(name);
    return it == sounds.end() ? std::string() : it->second;
}

std::string Resources::MusicFile(std::string_view name) const {
    auto it = music.find(name);
    return it == music.end() ? std::string() : it->second;
}

}  // namespace engine
