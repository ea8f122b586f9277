/*
 * Implements two engine services over plain maps, so code under test can load and save without
 * touching the disk. The maps are public: a test can fill them beforehand, or read and damage them
 * afterwards, without going through the interface.
 */
#pragma once

// Preferences and a data folder kept in memory, for tests and fuzz targets.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Services.h"

namespace testsupport {

// The key-value preferences in memory.
class MemoryPrefs : public engine::Preferences {
public:
    bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    std::map<std::string, std::string> values;
};

// The data folder in memory (single-threaded: writes go straight in).
class MemoryStore : public engine::FileStore {
public:
    std::string DataDir() const override { return "memory"; }
    bool Exists(const std::string& name) const override { return files.count(name) > 0; }
    // An absent file gives nullopt, while a file that exists but is empty gives an empty string.
    std::optional<std::string> Read(const std::string& name) const override {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Replaces the whole content and always reports success, so a failed write cannot be tried
    // with this class.
    bool WriteAtomic(const std::string& name, std::string_view data) override {
        files[name] = data;
        return true;
    }
    bool Delete(const std::string& name) override { return files.erase(name) > 0; }
    // The copy comes before the erase, which ends the iterator's life. An earlier ".corrupt" copy
    // of the same name is overwritten.
    bool MoveAside(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return false;
        files[name + ".corrupt"] = it->second;
        files.erase(it);
        return true;
    }
    std::map<std::string, std::string> files;
};

}  // namespace testsupport
