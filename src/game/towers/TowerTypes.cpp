/*
 * Translates the unit enums to text and, for projectile kinds, back again. The projectile
 * functions share one name table whose positions are the enum's values, while the smaller enums
 * spell their names out in code. Values outside an enum's range mostly come back as an empty
 * string, -1 or nullopt, so callers can test the result; the weapon state is the exception, as it
 * always yields one of two names.
 */
#include "game/towers/TowerTypes.h"

#include <array>
#include <cctype>

namespace game {
namespace {

// Must stay in the exact order of ProjectileType, because an entry is found by the enum's value:
// Mage2 is value 6 and so the seventh name. A kind inserted in the middle of the enum needs its
// name at the same place here, and kProjectileTypeCount raised. Too many names fail to compile,
// but too few compile and leave null pointers at the end, which the lookup by name would then
// compare against.
constexpr std::array<const char*, kProjectileTypeCount> kNames{"Infantry",
                                                               "Archer",
                                                               "ArcherSkill",
                                                               "Archer2",
                                                               "Mage",
                                                               "MageSkill",
                                                               "Mage2",
                                                               "Priest",
                                                               "Assassin",
                                                               "AssassinSkill",
                                                               "Knight",
                                                               "KnightSkill",
                                                               "Emperor",
                                                               "Emperor_1",
                                                               "Emperor_2",
                                                               "EmperorSkill",
                                                               "Swordmaster",
                                                               "SwordmasterSkill",
                                                               "Monk",
                                                               "MonkSkill",
                                                               "Mercenaryleader",
                                                               "MercenaryleaderBladeSkill",
                                                               "MercenaryleaderGun",
                                                               "MercenaryleaderSword",
                                                               "MercenaryleaderSwordSkill",
                                                               "MercenaryleaderSpear",
                                                               "MercenaryleaderSpearSkill",
                                                               "Warlock",
                                                               "WarlockSkill",
                                                               "Elementalist",
                                                               "Elementalistskill",
                                                               "Machinegunner",
                                                               "MachinegunnerSkill",
                                                               "Knightcommander",
                                                               "KnightcommanderSkill",
                                                               "Infantry2",
                                                               "Priest2",
                                                               "Archer3",
                                                               "Archer4",
                                                               "Assassin2",
                                                               "Machinegunner2",
                                                               "Mercenaryleader2",
                                                               "Berserk",
                                                               "Bind",
                                                               "Bless",
                                                               "Execution",
                                                               "Freeze",
                                                               "Manarecovery",
                                                               "Meteor",
                                                               "Poisonarea",
                                                               "Runesword",
                                                               "Slow",
                                                               "Emperor2",
                                                               "EmperorSkill2",
                                                               "Elementalist2",
                                                               "Elementalist2skill",
                                                               "Mage3",
                                                               "Warlock2",
                                                               "WarlockSkill2",
                                                               "Knight2"};

}  // namespace

// The range check covers integers cast to the enum: 60 or -1 gives an empty string instead of a
// read past the table.
const char* ProjectileTypeName(ProjectileType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kProjectileTypeCount ? kNames[static_cast<size_t>(i)] : "";
}

// Scans the table from the front and compares whole text, case included: "Archer2" gives value 3,
// while "archer2" gives nullopt. No entry is empty, so the empty string that ProjectileTypeName
// returns for a bad value is not turned back into a kind.
std::optional<ProjectileType> ProjectileTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<ProjectileType>(i);
    return std::nullopt;
}

// Only letters change; digits and underscores stay, so Emperor_1 becomes "emperor_1" and remains
// distinct from its neighbours. The result cannot be passed to ProjectileTypeFromName, which
// expects the capitals. A value outside the enum gives an empty stem.
std::string FrameSetName(ProjectileType type) {
    std::string s = ProjectileTypeName(type);
    // The cast to unsigned char is required because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* PatternTypeName(PatternType pattern) {
    switch (pattern) {
        case PatternType::Spade:
            return "Spade";
        case PatternType::Diamond:
            return "Diamond";
        case PatternType::Heart:
            return "Heart";
        case PatternType::Clover:
            return "Clover";
    }
    // Reached only by a value outside the four suits, such as a cast integer. Without a default
    // case, compilers that check enum switches can point out a suit added later but not named
    // here.
    return "";
}

// Any value other than SearchTarget reads as AttackToTarget, so a third state would need its own
// branch here.
const char* WeaponStateName(WeaponState state) {
    return state == WeaponState::SearchTarget ? "SearchTarget" : "AttackToTarget";
}

const char* BuffSkillName(BuffSkill buff) {
    switch (buff) {
        case BuffSkill::PriestBuff:
            return "PriestBuff";
        case BuffSkill::Bless:
            return "Bless";
        case BuffSkill::Berserk:
            return "Berserk";
        case BuffSkill::ElseBuff:
            return "ElseBuff";
    }
    // Reached only for values outside the enum; ElseBuff has a name of its own above.
    return "";
}

// Callers can use a result of 0 to 3 directly as an index into four-entry per-suit arrays, but
// must test for -1 first: a cast value of 4 gives -1, Clover gives 3.
int PatternIndex(PatternType pattern) {
    int i = static_cast<int>(pattern);
    return i >= 0 && i <= 3 ? i : -1;
}

}  // namespace game
