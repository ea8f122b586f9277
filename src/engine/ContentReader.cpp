/*
 * Loads a JSON document and hands out its fields one at a time, checked for presence and type.
 * Required fields are found through Need, then tested and converted by the getter that asked. A
 * failed check goes to Fail, which throws with the file's name and the path that Join built, so a
 * caller gets either a usable value or an exception. The reader holds nothing but the file name;
 * the document stays with the caller.
 */
#include "engine/ContentReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

nlohmann::json ContentReader::ParseFile(const std::string& path, const std::string& displayName) {
    std::ifstream in(path);
    if (!in) throw ContentError(displayName, "", "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number too large to hold
        throw ContentError(displayName, "", std::string("is not valid JSON (") + e.what() + ")");
    }
}

// With an empty `where` the key stands alone, so a top-level field reads "elements" and not
// ".elements"; below "elements[3]" the key "x" gives "elements[3].x".
std::string ContentReader::Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

void ContentReader::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file, field, problem);
}

// The result is a reference into `obj`, so it is good only while the caller keeps that document
// alive and unchanged.
const nlohmann::json& ContentReader::Need(const nlohmann::json& obj, const std::string& key,
                                          const std::string& where) const {
    if (!obj.is_object()) Fail(where, "must be an object");
    auto it = obj.find(key);
    if (it == obj.end()) Fail(Join(where, key), "is missing");
    return *it;
}

const nlohmann::json& ContentReader::NeedArray(const nlohmann::json& obj, const std::string& key,
                                               const std::string& where, size_t minSize) const {
    const auto& v = Need(obj, key, where);
    if (!v.is_array()) Fail(Join(where, key), "must be a list");
    if (v.size() < minSize)
        Fail(Join(where, key),
             "must have at least " + std::to_string(minSize) + " entries, has " + std::to_string(v.size()));
    return v;
}

double ContentReader::Number(const nlohmann::json& obj, const std::string& key, const std::string& where) const {
    const auto& v = Need(obj, key, where);
    // is_number also accepts an infinity or NaN held as a double; isfinite keeps those out of
    // later arithmetic.
    if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(Join(where, key), "must be a number");
    return v.get<double>();
}

double ContentReader::Number(const nlohmann::json& obj, const std::string& key, const std::string& where,
                             double fallback) const {
    // The fallback stands in for an absent key or a parent that is no object. A key present with
    // the wrong type, null included, still throws in the strict overload.
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    return Number(obj, key, where);
}

int ContentReader::Int(const nlohmann::json& obj, const std::string& key, const std::string& where) const {
    const auto& v = Need(obj, key, where);
    // A number written as 3.0 is stored as floating point and refused here, even though its value
    // is whole.
    if (!v.is_number_integer()) Fail(Join(where, key), "must be a whole number");
    return v.get<int>();
}

int ContentReader::Int(const nlohmann::json& obj, const std::string& key, const std::string& where,
                       int fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    return Int(obj, key, where);
}

std::string ContentReader::String(const nlohmann::json& obj, const std::string& key, const std::string& where) const {
    const auto& v = Need(obj, key, where);
    if (!v.is_string()) Fail(Join(where, key), "must be a text");
    return v.get<std::string>();
}

std::string ContentReader::String(const nlohmann::json& obj, const std::string& key, const std::string& where,
                                  const std::string& fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    return String(obj, key, where);
}

bool ContentReader::Bool(const nlohmann::json& obj, const std::string& key, const std::string& where,
                         bool fallback) const {
    if (!obj.is_object() || !obj.contains(key)) return fallback;
    const auto& v = obj.at(key);
    if (!v.is_boolean()) Fail(Join(where, key), "must be true or false");
    return v.get<bool>();
}

// Takes either [3, 4] or {"x": 3, "y": 4}. A value that is not a list goes to the object form,
// where Need rejects what is not an object.
Vec2 ContentReader::Point(const nlohmann::json& value, const std::string& where) const {
    if (value.is_array()) {
        if (value.size() != 2 || !value[0].is_number() || !value[1].is_number()) Fail(where, "must be [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }
    return {static_cast<float>(Number(value, "x", where)), static_cast<float>(Number(value, "y", where))};
}

Vec2 ContentReader::Point(const nlohmann::json& obj, const std::string& key, const std::string& where) const {
    return Point(Need(obj, key, where), Join(where, key));
}

}  // namespace engine
