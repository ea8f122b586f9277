/*
 * Steers a unit's shot at its target each frame and applies the hit on first contact. Setup has to
 * come first, since both callbacks work from the target, damage and kind it stores. Once a hit is
 * marked, Update stops approaching and the trigger handler ignores further contacts.
 */
#include "game/towers/SpadeProjectile.h"

#include "engine/Node.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"

namespace game {

void SpadeProjectile::Setup(engine::Node* target, int dmg, ProjectileType type, int perkSpade) {
    SetTarget(target);
    damage = dmg;
    projectileType = type;
    // Multiplies the field in place, so Setup counts on running once per shot: 0.05 with perkSpade
    // 3 gives 0.15, and with 0 it gives no break.
    armorBreak *= static_cast<float>(perkSpade);
}

void SpadeProjectile::Update() {
    if (Tick()) return;
    engine::Node* target = Target();
    if (target && Hidden(*target)) RemoveAfter(0.1);
    if (!target || HealthOf(*target) <= 0.0f) RemoveAfter(0.5);
    if (!target) {
        RemoveNow();
        return;
    }
    bool commander = projectileType == ProjectileType::KnightcommanderSkill;
    if (onHit) {
        if (commander)
            Halt();
        else
            PlaceOn(*target);
    } else if (commander) {
        PlaceOn(*target);
    } else if (projectileType == ProjectileType::Infantry) {
        FaceTowards(*target);
        PlaceOn(*target);
    } else {
        RotateTowards(*target);
        HomeOn(*target);
    }
}

void SpadeProjectile::OnTriggerEnter(engine::Node& other) {
    DamageSource::Scope scope(source);
    // Contacts with other nodes on the way must not use up the hit.
    if (onHit || !IsOwnTarget(other)) return;
    MarkHit();
    FaceTowards(other);
    PlaceOn(other);
    if (towerManager) {
        towerManager->TakeDamageToTarget(other, damage);
        if (projectileType == ProjectileType::KnightcommanderSkill) towerManager->TakeKnockbackToTarget(other);
        towerManager->TakeArmorBreak(other, armorBreak);
    }
    FireTrigger("atkTrigger");
    RemoveAfter(0.5);
}

}  // namespace game
