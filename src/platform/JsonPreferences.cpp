/*
 * Keeps string preferences in a map that mirrors one JSON file. The constructor loads the file,
 * reads are served from the map, and a change that alters the map writes the whole document again
 * through Save. A failed load decides in Load whether saving stays allowed.
 */
#include "platform/JsonPreferences.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/AsyncFileWriter.h"

namespace platform {

JsonPreferences::JsonPreferences(engine::FileStore& store, AsyncFileWriter* asyncWriter, std::string name)
    : files(store), writer(asyncWriter), fileName(std::move(name)) {
    Load();
}

void JsonPreferences::Load() {
    // A missing file is normal, as on a first run: the map stays empty and saving is allowed.
    if (!files.Exists(fileName)) return;
    std::optional<std::string> text = files.Read(fileName);
    std::string problem;
    if (!text) {
        problem = "cannot be read";
    } else {
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            problem = "is not JSON";
        } else if (!doc.is_object()) {
            problem = "is not a JSON object";
        } else {
            for (auto& [key, value] : doc.items()) {
                // One value of another type rejects the whole file, not just that key.
                if (!value.is_string()) {
                    problem = "has a value that is not a string at \"" + key + "\"";
                    break;
                }
                values[key] = value.get<std::string>();
            }
        }
    }
    if (problem.empty()) return;
    // Entries read before the bad value are dropped too, so no half-loaded set is used or saved.
    values.clear();
    if (files.MoveAside(fileName)) {
        engine::Log::Warning("Preferences: " + fileName + " " + problem + "; moved aside as " + fileName +
                             ".corrupt, starting empty");
    } else {
        saveBlocked = true;
        engine::Log::Warning("Preferences: " + fileName + " " + problem +
                             " and could not be moved aside; changes will not be saved");
    }
}

bool JsonPreferences::HasKey(const std::string& key) const {
    return values.count(key) > 0;
}

std::string JsonPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

void JsonPreferences::SetString(const std::string& key, const std::string& value) {
    auto [it, inserted] = values.try_emplace(key, value);
    if (!inserted) {
        // Setting the same value again causes no write.
        if (it->second == value) return;
        it->second = value;
    }
    Save();
}

void JsonPreferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

std::string JsonPreferences::Document() const {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values) doc[key] = value;
    // By default dump throws on text that is not UTF-8; with replace, such bytes become U+FFFD and
    // the save goes on.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void JsonPreferences::Save() {
    // The unreadable file is still in place, and a save would overwrite it.
    if (saveBlocked) return;
    if (writer)
        writer->Submit(fileName, Document());
    else
        files.WriteAtomic(fileName, Document());
}

}  // namespace platform
