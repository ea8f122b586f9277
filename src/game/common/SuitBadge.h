#pragma once

namespace game {

// The suit shape beside each unit's feet on the field (a child node of the unit by this name), so
// a unit's suit never rests on its ring's colour alone; high contrast makes it this much larger.
inline constexpr const char* kSuitBadgeName = "SuitBadge";
inline constexpr float kSuitBadgeShare = 0.28f;  // of the unit's size
inline constexpr float kSuitBadgeContrastGrowth = 1.4f;

}  // namespace game
