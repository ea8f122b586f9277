/*
 * Flies a shot to its target, or holds a sword storm on it, and deals the damage on contact.
 * Update handles movement and removal; OnTriggerEnter takes the first contact with the chosen
 * target, settles gold and damage, then schedules removal and, for the storm, starts the
 * SwordStorm coroutine, whose pulses reuse the same `damage`. Visual-only kinds never hit.
 */
#include "game/towers/DiamondProjectile.h"

#include "engine/Engine.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"

namespace game {

void DiamondProjectile::Setup(engine::Node* target, int index, int dmg, ProjectileType type, bool perk) {
    SetTarget(target);
    targetIndex = index;
    damage = dmg;
    projectileType = type;
    perkDiamond = perk;
    if (target) RotateTowards(*target);
}

void DiamondProjectile::Setup(engine::Node* target, int index, int dmg, ProjectileType type, bool perk,
                              bool knockback) {
    Setup(target, index, dmg, type, perk);
    checkKnockback = knockback;
}

void DiamondProjectile::Setup(engine::Node* target, int index, int dmg, ProjectileType type, bool perk, float vol) {
    Setup(target, index, dmg, type, perk);
    volume = vol;
}

void DiamondProjectile::Update() {
    if (Tick()) return;
    engine::Node* target = Target();
    bool storm = projectileType == ProjectileType::MercenaryleaderSwordSkill;
    // The storm stops checking its target once it has struck; before that it goes, like every
    // other kind, when its target hides or dies instead of waiting on it for the rest of the wave.
    if (!(storm && onHit) && !IsVisualOnly()) {
        // These tests repeat every frame while the target is hidden or dead, but RemoveAfter keeps
        // the earliest time, so the repeats don't put the removal off.
        if (target && Hidden(*target)) RemoveAfter(0.1);
        if (!target || HealthOf(*target) <= 0.0f) RemoveAfter(0.5);
    }
    if (stop) return;
    if (IsVisualOnly()) {
        // The first Update with a target clears it, so the 0.4 s are scheduled once.
        if (TargetId() != 0) {
            DropTarget();
            RemoveAfter(0.4);
        }
        return;
    }
    if (!target) {
        RemoveNow();
        return;
    }
    if (onHit) {
        PlaceOn(*target);
        if (storm) stop = true;
    } else if (storm) {
        // Undoes the turn towards the target that Setup gave it.
        GetNode().rotation = 0.0f;
        PlaceOn(*target);
    } else {
        RotateTowards(*target);
        HomeOn(*target);
    }
}

void DiamondProjectile::OnTriggerEnter(engine::Node& other) {
    DamageSource::Scope scope(source);
    if (onHit || IsVisualOnly() || !IsOwnTarget(other) || !towerManager) return;
    MarkHit();
    towerManager->StealGold(perkDiamond);
    // Integer steps: each full 100 gold adds one percent. With 250 gold, 200 damage becomes 200 *
    // 102 / 100 = 204, and the storm's pulses use the raised value too.
    if (perkDiamond) damage = damage * (towerManager->GetCurrentGold() / 100 + 100) / 100;
    towerManager->TakeDamageToTarget(other, damage);
    if (checkKnockback) towerManager->TakeSuperKnockbackToTarget(other);
    if (projectileType == ProjectileType::MercenaryleaderSwordSkill) {
        FireTrigger("sklTrigger");
        StartRoutine("SwordStorm", SwordStorm());
        // Outlasts the last pulse, which comes 1.6 s after the hit.
        RemoveAfter(2.7);
    } else {
        FireTrigger(projectileType == ProjectileType::ArcherSkill ? "sklTrigger" : "atkTrigger");
        RemoveAfter(0.5);
    }
}

engine::Routine DiamondProjectile::SwordStorm() {
    StormPulse();
    co_await engine::WaitGame(0.8);
    StormPulse();
    co_await engine::WaitGame(0.8);
    StormPulse();
}

void DiamondProjectile::StormPulse() {
    // Opened again here because the later pulses run after OnTriggerEnter's scope has ended.
    DamageSource::Scope scope(source);
    engine::Vec2 at = GetNode().WorldPosition();
    int n = towerManager->GetEnemyListCount();
    for (int i = 0; i < n; ++i) {
        engine::Node* enemy = towerManager->getTargetFromEnemyManager(i);
        if (!enemy || engine::Vec2::Distance(enemy->WorldPosition(), at) > skillRange) continue;
        if (towerManager->getTargetHP(i) <= 0.0f) continue;
        engine::Vec2 e = enemy->WorldPosition();
        towerManager->TakeDamageEnemyIndex(i, static_cast<float>(damage));
        // The signs point from the enemy to the storm: with the storm at x 2 and the enemy at 3, x
        // gives -1.
        towerManager->TakeGatheringEnemyIndex(i, at.x >= e.x ? 1.0f : -1.0f, at.y >= e.y ? 1.0f : -1.0f);
    }
}

}  // namespace game
