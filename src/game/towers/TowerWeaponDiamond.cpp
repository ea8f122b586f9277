// The Diamond units' attack routines: Archer, Assassin, Machinegunner and Mercenaryleader.
#include "engine/Engine.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

// The Machinegunner's firing stages: the shot count that starts a stage, its frame set suffix and
// form, and the rate it sets (0 keeps the rate).
struct GunStage {
    int reachedAt;
    const char* suffix;
    int form;
    float rate;
};
// Stages are matched by equality with a count that rises by one per shot, so each is entered once
// on the way up. The first stage changes only the look, since its rate is 0.
constexpr GunStage kGunStages[] = {{10, "_2", 2, 0.0f}, {20, "_3", 3, 0.4f}, {40, "_4", 4, 0.25f}, {70, "_5", 5, 0.1f}};

}  // namespace

// Skill and plain shot share the same attackDelay, but the skill starts from spawnPointSkill and
// clears the charge after firing instead of adding to it.
engine::Routine TowerWeapon::Archer() {
    if (MPFull()) {
        Animation("PlaySkill");
        co_await engine::WaitGame(attackDelay);
        Play(sklCast[0]);
        Diamond(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, TargetId());
        ResetMP();
        co_return;
    }
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Play(atkCast[0]);
    Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Gain();
}

// skillAfter keeps a new attack from starting while the volleys are in flight. It is released
// before the last recovery wait, so another call can get through during that wait.
engine::Routine TowerWeapon::Assassin() {
    if (skillAfter) co_return;
    if (MPFull()) {
        skillAfter = true;
        std::vector<uint32_t> targets = CopyTargets();
        // The fallback to the current target keeps n at 1 or more, so the draws below have a valid
        // index to return.
        if (targets.empty()) targets.push_back(TargetId());
        int n = static_cast<int>(targets.size());
        // Three separate draws, so one target may be hit by several volleys. The ids are settled
        // before the wind-up and do not change afterwards.
        uint32_t volley[3] = {targets[static_cast<size_t>(DrawIndex(n))], targets[static_cast<size_t>(DrawIndex(n))],
                              targets[static_cast<size_t>(DrawIndex(n))]};
        Animation("PlaySkill");
        co_await engine::WaitGame(Timing("skillWindup"));
        // Each volley fires two projectiles at the same target, one from each spawn point: six in
        // all, so a skillDamage of 30 sends out 180. The charge is cleared with the third volley,
        // while skillAfter is still set.
        for (int v = 0; v < 3; ++v) {
            Play(sklCast[0]);
            Diamond(sklProjectileTemplate, spawnPoint, sklProjectile, skillDamage, volley[v]);
            Diamond(sklProjectileTemplate, spawnPointSkill, sklProjectile, skillDamage, volley[v]);
            if (v == 2) ResetMP();
            co_await engine::WaitGame(Timing("volleyGap"));
        }
        skillAfter = false;
        co_await engine::WaitGame(Timing("skillRecover"));
        co_return;
    }
    // The charge is gained before the shots and once for the pair, so a two-shot attack counts as
    // one.
    Gain();
    Animation("PlayAttack");
    co_await engine::WaitGame(attackDelay);
    Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Play(atkCast[0]);
    co_await engine::WaitGame(attackDelay);
    Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    Play(atkCast[0]);
    co_await engine::WaitGame(Timing("attackRecover"));
}

// The MP value serves as a shot counter here: each shot adds one directly instead of through
// Gain(), and the stages in kGunStages speed up the fire as it climbs. Near the maximum the gun
// overheats and starts over from its first form.
engine::Routine TowerWeapon::Machinegunner() {
    if (skillAfter) co_return;
    int c = towerCurrentMP;
    std::string name = FrameSetName(animationType);
    // The overheat comes one short of the maximum: with a towerMaxMP of 100, the call that finds
    // 99 overheats instead of firing.
    if (c >= towerMaxMP - 1) {
        skillAfter = true;
        Animation("PlaySkill");
        Play(sklCast[1]);
        co_await engine::WaitGame(Timing("overheat"));
        ChangeFrames(name, 1);
        ResetMP();
        // The stages overwrite attackRate, so it has to be put back here, or the gun would restart
        // at its fastest rate.
        attackRate = static_cast<float>(Timing("restartRate"));
        skillAfter = false;
        co_await engine::WaitGame(Timing("overheatRecover"));
        co_return;
    }
    Animation("PlayAttack");
    // Sound and damage follow c, the count before this shot, while the stage below follows the
    // count after it. The shot that raises 69 to 70 still deals attackDamage but switches to the
    // last stage; the next one deals skillDamage.
    Play(c < 20 ? atkCast[0] : c < 70 ? atkCast[1] : sklCast[0]);
    Diamond(projectileTemplate, spawnPoint, atkProjectile, c < 70 ? attackDamage : skillDamage, TargetId());
    ++towerCurrentMP;
    for (const GunStage& stage : kGunStages)
        if (towerCurrentMP == stage.reachedAt) {
            ChangeFrames(name + stage.suffix, stage.form);
            if (stage.rate > 0.0f) attackRate = stage.rate;
        }
    co_await engine::WaitGame(Timing("shotRecover"));
}

// mercenaryValue picks the weapon form, 1 to 3, for both skill and plain attack, and a finished
// skill moves on to the form ChangeForm() returns. mercenaryGunValue overrides all of this.
engine::Routine TowerWeapon::Mercenaryleader() {
    // The written return type makes this hand back a reference to the stored template rather than
    // a copy. An index beyond the authored list falls back to the main projectile.
    auto formTemplate = [this](size_t i) -> const ProjectileTemplate& {
        return i < formChangeProjectileTemplates.size() ? formChangeProjectileTemplates[i] : projectileTemplate;
    };
    auto formPoint = [this](size_t i) {
        return i < formChangeSpawnPoint.size() ? formChangeSpawnPoint[i] : spawnPoint;
    };
    // The gun attack is tested before the charge and returns early, so it neither gains nor spends
    // MP. It fires two projectiles at five times attackDamage: 75 each for 15.
    if (mercenaryGunValue) {
        Animation("PlayGunAttack");
        co_await engine::WaitGame(Timing("gunWindup"));
        Play(atkCast[3]);
        Diamond(subProjectileTemplate, formPoint(0), ProjectileType::MercenaryleaderGun, attackDamage * 5, TargetId());
        Diamond(formTemplate(1), spawnPoint, atkProjectile, attackDamage * 5, TargetId());
        co_await engine::WaitGame(Timing("gunRecover"));
        Play(sklCast[3]);
        co_return;
    }
    if (MPFull()) {
        if (mercenaryValue == 1) {
            Animation("PlayBladeSkill");
            co_await engine::WaitGame(Timing("bladeWindup"));
            // Eight shots alternate between the two spawn points, each at double attackDamage: 30
            // for 15, 240 over the run. TargetId() is asked again per shot, so the run can follow
            // a change of target.
            for (int k = 0; k < 8; ++k) {
                Play(atkCast[0]);
                Diamond(projectileTemplate, k % 2 == 0 ? spawnPoint : spawnPointSkill, atkProjectile, attackDamage * 2,
                        TargetId());
                co_await engine::WaitGame(Timing("bladeGap"));
            }
        } else if (mercenaryValue == 2) {
            Animation("PlaySwordSkill");
            co_await engine::WaitGame(Timing("swordSkillWindup"));
            // A volume of zero or more makes Diamond() choose the Setup that takes a volume; the
            // checkKnockback argument is then not passed on.
            Diamond(formTemplate(0), spawnPoint, sklProjectile, skillDamage, TargetId(), false, SoundVolume());
        } else if (mercenaryValue == 3) {
            Animation("PlaySpearSkill");
            Play(sklCast[0]);
            co_await engine::WaitGame(Timing("spearSkillWindup"));
            Play(sklCast[1]);
            Diamond(formTemplate(2), formPoint(1), ProjectileType::MercenaryleaderSpearSkill, attackDamage, TargetId());
            // The closing true is checkKnockback, which Diamond() hands on only when its volume is
            // negative.
            Diamond(sklProjectileTemplate, spawnPoint, atkProjectile, skillDamage * 5, TargetId(), true);
        }
        // The form changes after the skill's shots, because the branches above read mercenaryValue
        // to choose them. A value outside 1 to 3 is left as it is, though the charge is still
        // cleared.
        if (mercenaryValue >= 1 && mercenaryValue <= 3) mercenaryValue = ChangeForm();
        ResetMP();
        co_await engine::WaitGame(Timing("recover"));
        co_return;
    }
    if (mercenaryValue == 1) {
        Animation("PlayBladeAttack");
        co_await engine::WaitGame(Timing("bladeWindup"));
        Play(atkCast[0]);
        Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    } else if (mercenaryValue == 2) {
        Animation("PlaySwordAttack");
        Play(atkCast[2]);
        co_await engine::WaitGame(Timing("swordAttackWindup"));
        Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage, TargetId());
    } else if (mercenaryValue == 3) {
        Animation("PlaySpearAttack");
        co_await engine::WaitGame(Timing("spearAttackWindup"));
        Play(atkCast[0]);
        // Integer division rounds down, so an attackDamage of 15 gives two hits of 7, 14 in total.
        // The pair earns one Gain() below.
        Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage / 2, TargetId());
        co_await engine::WaitGame(Timing("spearGap"));
        Play(atkCast[0]);
        Diamond(projectileTemplate, spawnPoint, atkProjectile, attackDamage / 2, TargetId());
    }
    Gain();
    co_await engine::WaitGame(Timing("recover"));
}

}  // namespace game
