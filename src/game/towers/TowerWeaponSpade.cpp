// The Spade units' attack routines: Infantry, Knight, Knightcommander and Swordmaster.
#include "engine/Engine.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerWeapon.h"

namespace game {

// This routine neither checks nor gains MP, so it has no skill branch.
engine::Routine TowerWeapon::Infantry() {
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Spade(projectileTemplate, spawnPoint, atkProjectile, attackDamage, perkSpade, TargetId());
}

// The skill passes a fixed perk level of 10 in place of perkSpade, and clears the charge only once
// the shot has been made.
engine::Routine TowerWeapon::Knight() {
    if (MPFull()) {
        Animation("PlaySkill");
        co_await engine::WaitGame(attackDelay);
        // The skill's thrust breaks armour ten times as hard as a plain hit.
        Spade(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, 10, TargetId());
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Spade(projectileTemplate, spawnPoint, atkProjectile, attackDamage, perkSpade, TargetId());
    Gain();
}

// The skill spends its charge first, so it is used up even if the copied target list is empty. It
// then fires one shot per target with a gap between them.
engine::Routine TowerWeapon::Knightcommander() {
    if (MPFull()) {
        ResetMP();
        Animation("PlaySkill");
        // A copy is needed because the loop below suspends between shots, and a live list could
        // change under the iteration.
        std::vector<uint32_t> targets = CopyTargets();
        co_await engine::WaitGame(Timing("skillWindup"));
        for (uint32_t target : targets) {
            Spade(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, perkSpade, target);
            co_await engine::WaitGame(Timing("shotGap"));
        }
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Spade(projectileTemplate, spawnPoint, atkProjectile, attackDamage, perkSpade, TargetId());
    Gain();
}

// The facing is read before any wait, so SpacialRend() gets the direction held when the skill
// began, even if the unit turns during the wind-up. A scale of exactly zero counts as facing
// right.
engine::Routine TowerWeapon::Swordmaster() {
    bool facingRight = GetNode().scale.x >= 0.0f;
    if (skillAfter) co_return;
    if (MPFull()) {
        skillAfter = true;
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(Timing("skillWindup"));
        if (towerManager) towerManager->SpacialRend(facingRight);
        Play(sklCast[1]);
        co_await engine::WaitGame(Timing("skillHold"));
        if (towerManager) {
            // The scope opens after the last wait and closes with this block, so it covers just
            // the damage call.
            DamageSource::Scope scope(tileIndex);
            towerManager->TakeDamageAllEnemy(static_cast<float>(skillDamage));
        }
        // The charge is cleared before skillAfter is released, so the next call does not find the
        // old full charge.
        ResetMP();
        skillAfter = false;
        co_return;
    }
    Animation("PlayAttack");
    Play(atkCast[1]);
    co_await engine::WaitGame(attackDelay);
    Spade(projectileTemplate, spawnPoint, atkProjectile, attackDamage, perkSpade, TargetId());
    Gain();
}

}  // namespace game
