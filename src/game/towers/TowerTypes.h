#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The four suits a unit belongs to; its pattern index is the value (other values count as -1).
enum class PatternType { Spade = 0, Diamond = 1, Heart = 2, Clover = 3 };

// A unit's two states; each is also the name of the routine that runs while the unit is in it.
enum class WeaponState { SearchTarget = 0, AttackToTarget = 1 };

// The three damage buffs (each names its routine); ElseBuff is never started.
enum class BuffSkill { PriestBuff = 0, Bless = 1, Berserk = 2, ElseBuff = 3 };

// Kinds of unit attacks, skills, projectiles, frame sets and spells.
enum class ProjectileType {
    Infantry,
    Archer,
    ArcherSkill,
    Archer2,
    Mage,
    MageSkill,
    Mage2,
    Priest,
    Assassin,
    AssassinSkill,
    Knight,
    KnightSkill,
    Emperor,
    Emperor_1,
    Emperor_2,
    EmperorSkill,
    Swordmaster,
    SwordmasterSkill,
    Monk,
    MonkSkill,
    Mercenaryleader,
    MercenaryleaderBladeSkill,
    MercenaryleaderGun,
    MercenaryleaderSword,
    MercenaryleaderSwordSkill,
    MercenaryleaderSpear,
    MercenaryleaderSpearSkill,
    Warlock,
    WarlockSkill,
    Elementalist,
    Elementalistskill,
    Machinegunner,
    MachinegunnerSkill,
    Knightcommander,
    KnightcommanderSkill,
    Infantry2,
    Priest2,
    Archer3,
    Archer4,
    Assassin2,
    Machinegunner2,
    Mercenaryleader2,
    Berserk,
    Bind,
    Bless,
    Execution,
    Freeze,
    Manarecovery,
    Meteor,
    Poisonarea,
    Runesword,
    Slow,
    Emperor2,
    EmperorSkill2,
    Elementalist2,
    Elementalist2skill,
    Mage3,
    Warlock2,
    WarlockSkill2,
    Knight2
};
inline constexpr int kProjectileTypeCount = 60;

const char* ProjectileTypeName(ProjectileType type);
std::optional<ProjectileType> ProjectileTypeFromName(std::string_view name);
// The folder and file stem of a frame set: the kind's name in lower case ("Infantry2" -> "infantry2").
std::string FrameSetName(ProjectileType type);
const char* PatternTypeName(PatternType pattern);
const char* WeaponStateName(WeaponState state);
const char* BuffSkillName(BuffSkill buff);
// The pattern index of a pattern: 0..3, or -1 for a value outside the four.
int PatternIndex(PatternType pattern);

}  // namespace game
