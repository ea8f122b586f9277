#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store ("Language", "tutorial").
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

// Localised texts looked up by table and key in the selected locale
// (0 English, 1 Korean, 2 Japanese, 3 Simplified Chinese).
class StringTables {
public:
    static constexpr int kLocaleCount = 4;
    virtual ~StringTables() = default;
    // The text, or the key itself when the table or key is missing (logged once).
    virtual std::string Get(std::string_view table, std::string_view key) const = 0;
    virtual bool Has(std::string_view table, std::string_view key) const = 0;
    virtual int Locale() const = 0;
    virtual void SetLocale(int locale) = 0;
};

// Files in the data folder. Writes are atomic: readers see the old or the new file, never a mix,
// and the previous good copy is kept as NAME.bak.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual std::string DataDir() const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual bool WriteAtomic(const std::string& name, std::string_view data) = 0;
    virtual bool Delete(const std::string& name) = 0;
    // Moves a file that failed to load aside as NAME.corrupt, keeping it for inspection.
    virtual bool MoveAside(const std::string& name) = 0;
};

// Leaving the program and the world outside it.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void ToggleFullscreen() = 0;
    // Puts text on the system clipboard; false where there is none (headless runs).
    virtual bool CopyToClipboard(const std::string& /*text*/) { return false; }
};

}  // namespace engine
