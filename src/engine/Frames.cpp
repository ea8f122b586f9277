#include "engine/Frames.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

std::string Resources::Normalise(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

bool Resources::LoadIndex(const std::string& dir) {
    folder = dir;
    std::ifstream in(dir + "/atlas.json");
    if (!in) {
        Log::Warning("Assets: no atlas index at " + dir + "/atlas.json; running without pictures");
        return false;
    }
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        pages.clear();
        for (auto& p : doc.at("pages")) pages.push_back(dir + "/" + p.get<std::string>());
        for (auto& [path, list] : doc.at("sequences").items()) {
            std::vector<Frame> frames;
            for (auto& f : list) {
                Frame fr;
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
    stored = std::move(frames);
    FrameSequence seq;
    seq.reserve(stored.size());
    for (const Frame& f : stored) seq.push_back(&f);
    sequences[key] = std::move(seq);
}

const FrameSequence& Resources::Frames(std::string_view path) const {
    const FrameSequence& found = OptionalFrames(path);
    if (found.empty() && !sequences.contains(Normalise(path)))
        Log::WarningOnce("Assets: no frames for resource path \"" + std::string(path) + "\"");
    return found;
}

const FrameSequence& Resources::OptionalFrames(std::string_view path) const {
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
