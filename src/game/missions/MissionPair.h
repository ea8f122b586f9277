#pragma once

#include <string>

namespace game {

// One mission notice waiting to be shown: its category line and its mission line, both localized.
struct MissionPair {
    std::string type;
    std::string name;
};

}  // namespace game
