#pragma once

namespace game {

// The "etc" keys of the suit patterns' names, by pattern index: spade, diamond, heart, clover.
inline constexpr const char* kPatternKeys[4] = {"spade_key", "diamond_key", "heart_key", "clover_key"};

}  // namespace game
