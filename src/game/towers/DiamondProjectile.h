#pragma once

#include "game/towers/Projectile.h"

namespace game {

// Diamond shots: every hit may steal a gold coin; with the Diamond perk the damage grows with the
// player's gold. The Mercenaryleader's sword storm pulls and hurts everything near it three
// times; its gun and spear flashes are pictures only.
class DiamondProjectile : public Projectile {
public:
    using Projectile::Projectile;
    void Setup(engine::Node* target, int targetIndex, int damage, ProjectileType projectileType, bool perkDiamond);
    void Setup(engine::Node* target, int targetIndex, int damage, ProjectileType projectileType, bool perkDiamond,
               bool checkKnockback);
    void Setup(engine::Node* target, int targetIndex, int damage, ProjectileType projectileType, bool perkDiamond,
               float volume);
    void Update() override;
    void OnTriggerEnter(engine::Node& other) override;

    int targetIndex = 0;
    bool perkDiamond = false;
    bool checkKnockback = false;
    float skillRange = 0.75f;
    float volume = 0.0f;

private:
    bool IsVisualOnly() const {
        return projectileType == ProjectileType::MercenaryleaderGun ||
               projectileType == ProjectileType::MercenaryleaderSpearSkill;
    }
    engine::Routine SwordStorm();
    void StormPulse();
};

}  // namespace game
