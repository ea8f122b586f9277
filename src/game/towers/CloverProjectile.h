#pragma once

#include "game/towers/Projectile.h"

namespace game {

// Clover shots: plain hits, the Mage's blast (double on a lone enemy) and the Warlock's curse (a
// poison over time on everything near); the Emperor's and the Elementalist's strikes appear on the
// target instead of flying.
class CloverProjectile : public Projectile {
public:
    using Projectile::Projectile;
    void Setup(engine::Node* target, int damage, ProjectileType projectileType);
    void Setup(engine::Node* target, int damage, ProjectileType projectileType, int perkClover);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Node& other) override;

    float skillRange = 0.6f;
    float hitTime = 0.5f;
    int perkClover = 0;
    int dotHitCount = 20;

private:
    bool AppearsOnTarget() const;
    void AttackToTargetInProjRange(int damage);
};

}  // namespace game
