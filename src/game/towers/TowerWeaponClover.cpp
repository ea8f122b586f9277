// The Clover units' attack routines: Mage, Warlock, Elementalist and Emperor.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/common/DamageSource.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerWeapon.h"

namespace game {

// Both branches hold the shot back by attackDelay and ask for TargetId() only after that wait, so
// the projectile goes to the target held when it is made, not the one held when the animation
// began. The charge is cleared after the skill shot, and a plain attack adds to it through Gain().
engine::Routine TowerWeapon::Mage() {
    if (MPFull()) {
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(attackDelay);
        Clover(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, TargetId(), perkClover);
        Play(sklCast[1]);
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Clover(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Gain();
}

// The skill branch has no wait: animation, sound, shot and ResetMP() run in one go, so nothing
// else can run between the full charge being seen and being spent. Only the plain attack waits
// attackDelay.
engine::Routine TowerWeapon::Warlock() {
    if (MPFull()) {
        Animation("PlaySkill");
        Play(sklCast[0]);
        Clover(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, TargetId(), perkClover);
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Clover(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Gain();
}

// A full charge fires nothing here; it switches a second form on or off. While the form is on,
// attacks become volleys of skill projectiles, limited by elementalistSkillCount, and the next
// full charge switches back to the plain shot.
engine::Routine TowerWeapon::Elementalist() {
    std::string name = FrameSetName(animationType);
    if (MPFull()) {
        if (!elementalistSkillOn) {
            elementalistSkillOn = true;
            // The doubling here and the halving in the other branch must stay paired, or the range
            // drifts with each switch. Both factors are powers of two, so the float comes back
            // exactly: 2.25 becomes 4.5, then 2.25 again.
            attackRange *= 2.0f;
            Animation("PlaySkill");
            Play(sklCast[0]);
            engine::Log::Line(std::string(ProjectileTypeName(animationType)) + "skill is elementalist animation type");
            ChangeFrames(name + "skill", 0);
            elementalistSkillCount = 5;
        } else {
            elementalistSkillOn = false;
            attackRange *= 0.5f;
            Animation("PlaySkill");
            ChangeFrames(name, 0);
        }
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    if (!elementalistSkillOn) {
        co_await engine::WaitGame(attackDelay);
        Play(atkCast[0]);
        Clover(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
        Gain();
        co_return;
    }
    std::vector<uint32_t> targets = CopyTargets();
    if (elementalistSkillCount <= 0) co_return;
    int n = static_cast<int>(targets.size());
    // With no target or just one in the copied list, all three shots keep the current target.
    uint32_t aim[3] = {TargetId(), TargetId(), TargetId()};
    if (n > 1) {
        // The first two aims are different entries, while the third may repeat either. The redraw
        // loop can end only because n is at least 2 here; with n of 1 it would draw index 0
        // forever.
        int a = DrawIndex(n);
        int b = DrawIndex(n);
        while (b == a) b = DrawIndex(n);
        int c = DrawIndex(n);
        aim[0] = targets[static_cast<size_t>(a)];
        aim[1] = targets[static_cast<size_t>(b)];
        aim[2] = targets[static_cast<size_t>(c)];
    }
    Clover(sklProjectileTemplate, spawnPoint, sklProjectile, skillDamage, aim[0]);
    Play(sklCast[1]);
    co_await engine::WaitGame(attackDelay * Timing("volleyGapOfDelay"));
    Clover(sklProjectileTemplate, spawnPoint, sklProjectile, skillDamage, aim[1]);
    // The third shot is fired at exactly perk level 3. All three aims were fixed before the first
    // wait, so the volley does not retarget between shots.
    if (perkClover == 3) {
        co_await engine::WaitGame(attackDelay * Timing("volleyGapOfDelay"));
        Clover(sklProjectileTemplate, spawnPoint, sklProjectile, skillDamage, aim[2]);
    }
    // A fixed gain per volley, silenced or not.
    towerCurrentMP += 10;
    --elementalistSkillCount;
}

// While timeStop is set, further calls return at once. The skill sets it after the wind-up and
// clears it after the recovery wait, just before the weapon goes back to searching for a target.
engine::Routine TowerWeapon::Emperor() {
    size_t n = attackMultTarget.size();
    if (timeStop) co_return;
    if (MPFull()) {
        ResetMP();
        co_await engine::WaitGame(Timing("skillWindup"));
        timeStop = true;
        Animation("PlaySkill");
        Play(sklCast[0]);
        co_await engine::WaitGame(Timing("pauseAfter"));
        if (towerManager) towerManager->PauseAllEnemy();
        co_await engine::WaitGame(Timing("pauseHold"));
        Play(sklCast[1]);
        if (towerManager) {
            // The scope object lives to the end of this block, so it covers the damage and the
            // resume and is gone before the next wait. Keep co_await out of the block, or it would
            // stay open while other routines run.
            DamageSource::Scope scope(tileIndex);
            towerManager->TakeDamageAllEnemy(static_cast<float>(skillDamage));
            towerManager->ResumeAllEnemy();
        }
        co_await engine::WaitGame(Timing("skillRecover"));
        timeStop = false;
        ChangeState(WeaponState::SearchTarget);
        co_return;
    }
    std::vector<uint32_t> targets = CopyTargets();
    // Fewer than two targets get one heavier shot, for example 75 with an attackDamage of 15. Two
    // or more get a plain 15 each, fired at the ids copied before the wind-up.
    if (n < 2) {
        Animation("PlayAttackSub");
        Play(atkCast[0]);
        co_await engine::WaitGame(Timing("attackWindup"));
        Play(atkCast[2]);
        Clover(subProjectileTemplate, spawnPoint, ProjectileType::Emperor_2, attackDamage * 5, TargetId());
        Gain();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(Timing("attackWindup"));
    Play(atkCast[1]);
    for (uint32_t target : targets)
        Clover(projectileTemplate, spawnPoint, ProjectileType::Emperor_1, attackDamage, target);
    Gain();
}

}  // namespace game
