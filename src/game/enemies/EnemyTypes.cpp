/*
 * Converts the enemy enums to text and back through two name tables indexed by enum value.
 */
#include "game/enemies/EnemyTypes.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kTypeNames{"Normal", "Boss", "Bonus"};
// The order must follow EnemyKinds, because the position is the value: "Ork" sits at index 4. A
// new kind needs its name at the matching place.
constexpr std::array<std::string_view, 9> kKindNames{"Goblin", "Slime",  "Skeleton", "SkeletonZombie", "Ork", "Golem1",
                                                     "Golem2", "Golem3", "None"};

}  // namespace

std::string_view EnemyTypeName(EnemyType type) {
    // The value indexes the table unchecked, so it must be a declared enumerator.
    return kTypeNames[static_cast<size_t>(type)];
}

std::string_view EnemyKindsName(EnemyKinds kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

std::optional<EnemyType> EnemyTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == name) return static_cast<EnemyType>(i);
    return std::nullopt;
}

std::optional<EnemyKinds> EnemyKindsFromName(std::string_view name) {
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == name) return static_cast<EnemyKinds>(i);
    // Matching is exact, case included, so "golem1" ends here with no value.
    return std::nullopt;
}

}  // namespace game
