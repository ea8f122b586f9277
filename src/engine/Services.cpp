/*
 * Integer preferences are parsed from their stored text; unparsable text yields the fallback.
 */
#include "engine/Services.h"

#include "engine/Parse.h"

namespace engine {

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ParseInt(GetString(key, "")).value_or(fallback);
}

}  // namespace engine
