// The Heart units' attack routines: Priest and Monk.
#include "engine/Engine.h"
#include "game/towers/TowerWeapon.h"

namespace game {

engine::Routine TowerWeapon::Priest() {
    if (MPFull()) {
        co_await engine::WaitGame(0.3);
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(0.7);
        FindBuffToTower();
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Heart(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Gain();
}

engine::Routine TowerWeapon::Monk() {
    if (skillAfter) co_return;
    if (MPFull()) {
        skillAfter = true;
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(0.8);
        Heart(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, TargetId());
        co_await engine::WaitGame(1.6);
        ResetMP();
        co_await engine::WaitGame(0.8);
        skillAfter = false;
        co_return;
    }
    Animation("PlayAttack");
    Play(atkCast[0]);
    co_await engine::WaitGame(attackDelay);
    Heart(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Gain();
}

}  // namespace game
