/*
 * Checks that the names written in content JSON files resolve to generated assets. CheckAssetNames
 * lists the files in order and gives each to one NameCheck, which parses it and walks the whole
 * tree. On the way down it carries the field path for messages, and the key and parent key by
 * which Name tells a sound, a music track or a picture from other text. Errors collect in one
 * shared vector, so a wrong name never ends the check.
 */
#include "app/ContentNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ContentReader.h"
#include "engine/Frames.h"

namespace app {
namespace {

using nlohmann::json;

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class NameCheck {
public:
    NameCheck(const engine::Resources& resources, std::vector<std::string>& errors)
        : resources(resources), errors(errors) {}

    void File(const std::string& path, const std::string& name) {
        json doc;
        try {
            doc = engine::ContentReader::ParseFile(path, name);
        } catch (const engine::ContentError&) {
            return;  // the loader has said what is wrong with it
        }
        // Set before the walk, because every error begins with it.
        file = name;
        Walk(doc, "", "", "");
    }

private:
    void Walk(const json& value, const std::string& where, const std::string& key, const std::string& parentKey) {
        if (value.is_object()) {
            for (const auto& [k, v] : value.items()) Walk(v, engine::ContentReader::Join(where, k), k, key);
        } else if (value.is_array()) {
            // Elements of a list ending in "Clips" keep the list's key, so each string in
            // "hitClips" is tested as a sound. Elements of other lists get an empty key and the
            // list's name as parent key, which is how strings directly inside a "sprites" list
            // still count as pictures.
            for (size_t i = 0; i < value.size(); ++i)
                Walk(value[i], engine::ContentReader::Index(where, i), EndsWith(key, "Clips") ? key : "", key);
        } else if (value.is_string()) {
            Name(value.get<std::string>(), where, key, parentKey);
        }
    }

    void Name(const std::string& name, const std::string& where, const std::string& key, const std::string& parentKey) {
        if (EndsWith(key, "Clips") || EndsWith(key, "Sound")) {
            if (!name.empty() && resources.SoundFile(name).empty())
                errors.push_back(file + ": " + where + ": no sound named \"" + name + "\" among the generated sounds");
            return;
        }
        if (key == "music") {
            // Unlike a sound, an empty music name is looked up too.
            if (resources.MusicFile(name).empty())
                errors.push_back(file + ": " + where + ": no music named \"" + name + "\" among the generated music");
            return;
        }
        if (key == "animation") {
            // "Goblin" is looked up as unit/Tower/goblin/goblin_idle, while the error also shows
            // the spelling used in the file.
            const std::string stem = Lower(name);
            Picture("unit/Tower/" + stem + "/" + stem + "_idle", where, name);
            return;
        }
        const bool picture = key == "picture" || key == "off" || key == "portrait" || key == "frames" ||
                             parentKey == "sprites" || parentKey == "visuals";
        if (picture && !name.empty()) Picture(name, where, name);
    }

    void Picture(const std::string& path, const std::string& where, const std::string& shown) {
        if (resources.Has(path)) return;
        std::string problem = "no picture \"" + path + "\" among the generated pictures";
        if (shown != path) problem += " (for \"" + shown + "\")";
        errors.push_back(file + ": " + where + ": " + problem);
    }

    const engine::Resources& resources;
    std::vector<std::string>& errors;
    std::string file;
};

}  // namespace

std::vector<std::string> CheckAssetNames(const std::string& contentDir, const engine::Resources& resources) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    NameCheck check(resources, errors);
    std::vector<std::pair<fs::path, std::string>> files;
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code ec;
    for (const char* folder : {"", "layout"}) {
        const fs::path dir = fs::path(contentDir) / folder;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json")
                files.emplace_back(entry.path(), (*folder ? std::string(folder) + "/" : std::string()) +
                                                     entry.path().filename().string());
    }
    // Directory order is unspecified; sorting by path keeps the order of the errors the same from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const auto& [path, name] : files) check.File(path.string(), name);
    return errors;
}

}  // namespace app
