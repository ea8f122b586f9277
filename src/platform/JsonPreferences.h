#pragma once

#include <map>
#include <string>

#include "engine/Services.h"

namespace platform {

class AsyncFileWriter;

// The key-value preferences as a JSON object of strings in one file of the data folder, rewritten
// whole on every change. A file that does not read as such an object is moved aside (NAME.corrupt)
// and the preferences start empty; if it cannot be moved aside, changes are kept in memory only
// so the unreadable file is never overwritten.
class JsonPreferences : public engine::Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Loads at once. With a writer, saves go through it instead of blocking the caller.
    explicit JsonPreferences(engine::FileStore& files, AsyncFileWriter* writer = nullptr,
                             std::string fileName = kFileName);

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    // The file's contents for the current values.
    std::string Document() const;

private:
    void Load();
    void Save();

    engine::FileStore& files;
    AsyncFileWriter* writer;
    std::string fileName;
    std::map<std::string, std::string> values;
    bool saveBlocked = false;
};

}  // namespace platform
