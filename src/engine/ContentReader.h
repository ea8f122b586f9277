#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/Math.h"

namespace engine {

// A content file that cannot be used: names the file and the field.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? std::string() : field + ": ") + problem),
          file(std::move(file)),
          field(std::move(field)) {}
    std::string file;
    std::string field;
};

// Reads a JSON content file and its fields, turning every problem into a ContentError that names
// the file and the dotted path of the field ("tiles[3].x").
class ContentReader {
public:
    // Parses the file; throws ContentError when it is missing or not valid JSON.
    static nlohmann::json ParseFile(const std::string& path, const std::string& displayName);

    ContentReader(std::string file) : file(std::move(file)) {}

    const nlohmann::json& Need(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    const nlohmann::json& NeedArray(const nlohmann::json& obj, const std::string& key, const std::string& where,
                                    size_t minSize = 0) const;
    double Number(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    double Number(const nlohmann::json& obj, const std::string& key, const std::string& where, double fallback) const;
    int Int(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    int Int(const nlohmann::json& obj, const std::string& key, const std::string& where, int fallback) const;
    std::string String(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    std::string String(const nlohmann::json& obj, const std::string& key, const std::string& where,
                       const std::string& fallback) const;
    bool Bool(const nlohmann::json& obj, const std::string& key, const std::string& where, bool fallback) const;
    Vec2 Point(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    Vec2 Point(const nlohmann::json& value, const std::string& where) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const std::string& File() const { return file; }

    static std::string Join(const std::string& where, const std::string& key);
    static std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

private:
    std::string file;
};

}  // namespace engine
