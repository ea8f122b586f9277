/*
 * Carries a shot to its target and strikes once, on contact. Setup must come before Start, which
 * picks from the kind how long the shot lingers after hitting. Update then flies it or sets it on
 * the target until OnTriggerEnter deals the damage, to the target alone or to the living enemies
 * in skillRange, and schedules removal.
 */
#include "game/towers/CloverProjectile.h"

#include "engine/Engine.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"

namespace game {

void CloverProjectile::Setup(engine::Node* target, int dmg, ProjectileType type) {
    SetTarget(target);
    damage = dmg;
    projectileType = type;
    if (type == ProjectileType::WarlockSkill) {
        dotHitCount = 20;
        skillRange = 0.75f;
    }
}

void CloverProjectile::Setup(engine::Node* target, int dmg, ProjectileType type, int perk) {
    SetTarget(target);
    damage = dmg;
    projectileType = type;
    perkClover = perk;
    if (perk > 0) skillRange = 0.8f;
    if (type == ProjectileType::WarlockSkill) {
        // Set after the perk's 0.8, so the Warlock's skill keeps 0.75 with any perk; what it gains
        // is 30 poison hits from perk 2 up.
        skillRange = 0.75f;
        dotHitCount = perk >= 2 ? 30 : 20;
    }
}

void CloverProjectile::Start() {
    switch (projectileType) {
        case ProjectileType::MageSkill:
            hitTime = 1.0f;
            break;
        case ProjectileType::Emperor_2:
            hitTime = 1.5f;
            break;
        default:
            hitTime = 0.5f;
            break;
    }
}

bool CloverProjectile::AppearsOnTarget() const {
    switch (projectileType) {
        case ProjectileType::MageSkill:
        case ProjectileType::Emperor_1:
        case ProjectileType::Emperor_2:
        case ProjectileType::EmperorSkill:
        case ProjectileType::WarlockSkill:
        case ProjectileType::Elementalistskill:
            return true;
        default:
            return false;
    }
}

void CloverProjectile::Update() {
    if (Tick()) return;
    engine::Node* target = Target();
    // Tested before `stop`, so even a halted blast goes when its target hides, while the target's
    // disappearance no longer matters to it.
    if (target && Hidden(*target)) {
        RemoveNow();
        return;
    }
    if (stop) return;
    if (!target) {
        RemoveNow();
        return;
    }
    if (onHit) {
        // Area kinds stay where they struck; the others keep following the target until removal.
        if (projectileType == ProjectileType::WarlockSkill || projectileType == ProjectileType::MageSkill) {
            Halt();
            stop = true;
        } else {
            PlaceOn(*target);
        }
    } else if (AppearsOnTarget()) {
        PlaceOn(*target);
    } else {
        RotateTowards(*target);
        HomeOn(*target);
    }
}

void CloverProjectile::OnTriggerEnter(engine::Node& other) {
    DamageSource::Scope scope(source);
    // Enemies crossed in flight are ignored; only the chosen target sets off the hit.
    if (onHit || !IsOwnTarget(other) || !towerManager) return;
    MarkHit();
    PlaceOn(other);
    if (projectileType == ProjectileType::WarlockSkill) {
        AttackToTargetInProjRange(damage);
    } else if (projectileType == ProjectileType::MageSkill) {
        GetNode().rotation = 0.0f;
        AttackToTargetInProjRange(damage);
    } else {
        towerManager->TakeDamageToTarget(other, damage);
    }
    FireTrigger("atkTrigger");
    RemoveAfter(hitTime);
}

void CloverProjectile::AttackToTargetInProjRange(int dmg) {
    DamageSource::Scope scope(source);
    // Counts the whole enemy list, not those in range, so the doubled damage below needs a single
    // entry in total.
    int n = towerManager->GetEnemyListCount();
    if (engine::Node* target = Target()) PlaceOn(*target);
    engine::Vec2 at = GetNode().WorldPosition();
    for (int i = 0; i < n; ++i) {
        engine::Node* enemy = towerManager->getTargetFromEnemyManager(i);
        if (!enemy || engine::Vec2::Distance(enemy->WorldPosition(), at) > skillRange) continue;
        if (towerManager->getTargetHP(i) <= 0.0f) continue;
        // Integer division by a fixed 20: damage 130 gives 6 a hit, so 120 over 20 hits or 180
        // over 30.
        if (projectileType == ProjectileType::WarlockSkill)
            towerManager->TakeDotDamageEnemyIndex(i, dmg / 20, dotHitCount);
        else
            towerManager->TakeDamageEnemyIndex(i, static_cast<float>(n == 1 ? dmg * 2 : dmg));
    }
}

}  // namespace game
