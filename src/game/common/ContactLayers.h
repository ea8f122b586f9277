#pragma once

#include <cstdint>

namespace game {

// Trigger layers of the board. Only projectiles listen: an enemy's area reports nothing by itself,
// so the crowd walking the road costs no contact work.
constexpr uint32_t kEnemyContactLayer = 1u << 1;
constexpr uint32_t kProjectileContactLayer = 1u << 2;

}  // namespace game
