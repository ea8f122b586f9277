#pragma once

#include "game/towers/Projectile.h"

namespace game {

// Spade shots: every hit lowers the enemy's armour for a while (more with the Spade perk); the
// Infantry cut and the Knightcommander's skill appear on the target instead of flying.
class SpadeProjectile : public Projectile {
public:
    using Projectile::Projectile;
    void Setup(engine::Node* target, int damage, ProjectileType projectileType, int perkSpade);
    void Update() override;
    void OnTriggerEnter(engine::Node& other) override;

    float armorBreak = 0.05f;
};

}  // namespace game
