/*
 * Homes a shot in on its target and resolves it on first contact. OnTriggerEnter either damages
 * the target alone or, for the two Monk kinds, passes a slow to the living enemies in skillRange
 * through SlowAround, then schedules removal.
 */
#include "game/towers/HeartProjectile.h"

#include "engine/Engine.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"

namespace game {

void HeartProjectile::Setup(engine::Node* target, int dmg, ProjectileType type) {
    SetTarget(target);
    damage = dmg;
    projectileType = type;
}

void HeartProjectile::Update() {
    if (Tick()) return;
    engine::Node* target = Target();
    // A hidden or vanished target removes the shot at once, even after the hit.
    if (!target || Hidden(*target)) {
        RemoveNow();
        return;
    }
    if (onHit)
        PlaceOn(*target);
    else
        HomeOn(*target);
}

void HeartProjectile::OnTriggerEnter(engine::Node& other) {
    DamageSource::Scope scope(source);
    if (onHit || !IsOwnTarget(other) || !towerManager) return;
    MarkHit();
    FireTrigger("atkTrigger");
    if (projectileType == ProjectileType::MonkSkill) {
        SlowAround(0.0f, 1.4f);
        RemoveAfter(1.8);
    } else if (projectileType == ProjectileType::Monk) {
        SlowAround(0.7f, 0.4f);
        RemoveAfter(1.2);
    } else {
        towerManager->TakeDamageToTarget(other, damage);
        RemoveAfter(0.7);
    }
}

// Needs towerManager, which OnTriggerEnter has checked; the centre is the shot's own position at
// contact, not the target's.
void HeartProjectile::SlowAround(float reduceSpeed, float damageDelay) {
    DamageSource::Scope scope(source);
    engine::Vec2 at = GetNode().WorldPosition();
    int n = towerManager->GetEnemyListCount();
    for (int i = 0; i < n; ++i) {
        engine::Node* enemy = towerManager->getTargetFromEnemyManager(i);
        // The tag test also leaves out hidden enemies, which carry a different tag.
        if (!enemy || enemy->tag != "Enemy" || towerManager->getTargetHP(i) <= 0.0f) continue;
        if (engine::Vec2::Distance(enemy->WorldPosition(), at) > skillRange) continue;
        towerManager->TakeSlowEnemyIndex(i, static_cast<float>(damage), reduceSpeed, damageDelay);
    }
}

}  // namespace game
