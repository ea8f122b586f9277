#pragma once

#include <optional>
#include <string_view>

namespace game {

// What an enemy is worth and how it behaves at the end of its life.
enum class EnemyType { Normal = 0, Boss = 1, Bonus = 2 };

// The eight behaviours of the enemy kinds; a skeleton turns into SkeletonZombie once its revivals
// are used up. None is a kind that only walks (a kind added by content alone).
enum class EnemyKinds {
    Goblin = 0,
    Slime = 1,
    Skeleton = 2,
    SkeletonZombie = 3,
    Ork = 4,
    Golem1 = 5,
    Golem2 = 6,
    Golem3 = 7,
    None = 8
};

// How an enemy left the board: killed by damage or arrived at the end of the path.
enum class EnemyDestroyType { Kill = 0, Arrive = 1 };

std::string_view EnemyTypeName(EnemyType type);
std::string_view EnemyKindsName(EnemyKinds kind);
std::optional<EnemyType> EnemyTypeFromName(std::string_view name);
std::optional<EnemyKinds> EnemyKindsFromName(std::string_view name);

}  // namespace game
