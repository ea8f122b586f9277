#pragma once

#include "game/towers/Projectile.h"

namespace game {

// Heart shots: plain hits, and the Monk's palm that slows (or, as its skill, stops) every enemy
// around the hit with a delayed blow.
class HeartProjectile : public Projectile {
public:
    using Projectile::Projectile;
    void Setup(engine::Node* target, int damage, ProjectileType projectileType);
    void Update() override;
    void OnTriggerEnter(engine::Node& other) override;

    float skillRange = 0.75f;

private:
    void SlowAround(float reduceSpeed, float damageDelay);
};

}  // namespace game
