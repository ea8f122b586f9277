// The Heart units' attack routines: Priest and Monk.
#include "engine/Engine.h"
#include "game/towers/TowerWeapon.h"

namespace game {

// The skill fires no projectile: after its two waits it calls FindBuffToTower() and only then
// clears the charge. The Heart() shot belongs to the plain attack alone.
engine::Routine TowerWeapon::Priest() {
    if (MPFull()) {
        co_await engine::WaitGame(Timing("skillWindup"));
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(Timing("skillCast"));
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

// skillAfter turns away further calls from the start of the skill until its recovery wait is over.
// The charge is cleared earlier, after the hold, so by the time the guard opens the next attack
// starts from a reset charge.
engine::Routine TowerWeapon::Monk() {
    if (skillAfter) co_return;
    if (MPFull()) {
        skillAfter = true;
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(Timing("skillWindup"));
        Heart(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, TargetId());
        co_await engine::WaitGame(Timing("skillHold"));
        ResetMP();
        co_await engine::WaitGame(Timing("skillRecover"));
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
