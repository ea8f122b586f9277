#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "game/towers/TowerTypes.h"

namespace game {

// How one projectile looks and flies: its picture, its mover's speed and its trigger area.
struct ProjectileTemplate {
    std::string picture;
    float speed = 6.0f;
    float size = 0.25f;
};

// A visual shown over a unit (a buff, mana recovery, a crowd-control mark).
struct TowerVisualTemplate {
    std::string name;
    std::string picture;
};

// One authored unit: the fields a unit's template sets, with the defaults the unit has when the
// template leaves them alone.
struct UnitTemplate {
    std::string name;  // the template's object name ("Infantry", "Archer4" ...)
    ProjectileType atkProjectile = ProjectileType::Infantry;
    ProjectileType sklProjectile = ProjectileType::Infantry;
    ProjectileType animationType = ProjectileType::Infantry;
    PatternType pattern = PatternType::Spade;
    float attackRate = 1.0f;
    float attackRange = 3.0f;
    int attackDamage = 15;
    int skillDamage = 30;
    int towerCurrentMP = 0;
    int towerInitialMP = 0;
    int towerMaxMP = 30;
    float attackDelay = 0.5f;
    float buffEfficient = 0.0f;
    float buffEfficientOrigin = 0.0f;
    int buffCountOrigin = 80;
    // Damage one reinforcement step adds to the attack and the skill.
    int attackReinforceAmount = 5;
    int skillReinforceAmount = 10;
    // The waits of the unit's attack routine by name (units.json "timings").
    std::vector<std::pair<std::string, double>> timings;
    std::array<std::string, 4> atkCast{};
    std::array<std::string, 4> sklCast{};
    engine::Vec2 spawnPoint{0.12f, 0.15f};
    engine::Vec2 spawnPointSkill{0.12f, 0.25f};
    engine::Vec2 spawnPointBuff{0.0f, 0.0f};
    engine::Vec2 spawnPointPerk{0.0f, 0.35f};
    std::vector<engine::Vec2> formChangeSpawnPoint;
    ProjectileTemplate projectileTemplate;
    ProjectileTemplate subProjectileTemplate;
    ProjectileTemplate sklProjectileTemplate;
    std::vector<ProjectileTemplate> formChangeProjectileTemplates;
    std::string imageTower;  // portrait picture
    float size = 0.5f;       // pick area and drawn size on the board
};

}  // namespace game
