#include "engine/Services.h"

#include <charconv>

namespace engine {

int Preferences::GetInt(const std::string& key, int fallback) const {
    std::string s = GetString(key, "");
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return fallback;
    return v;
}

}  // namespace engine
