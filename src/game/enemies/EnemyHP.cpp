/*
 * Turns hits into lost health and acts on what that loss leads to. Direct, true, periodic and
 * delayed damage take armor into account in different ways, then meet in Subtract, which reports
 * the amount dealt and runs AfterDamage for boss skills, skeleton revival and death. Shortly after
 * Start the game mode and then the boss perk rescale the health. The isDie flag is shared by kills
 * and arrivals, so that one enemy is settled once.
 */
#include "game/enemies/EnemyHP.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/common/DamageSource.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyReach.h"

namespace game {
namespace {

constexpr int kArmorBreakSeconds = 6;

}  // namespace

void EnemyHP::Awake() {
    enemy = GetNode().GetBehaviour<Enemy>();
}

void EnemyHP::Start() {
    if (!enemy) enemy = GetNode().GetBehaviour<Enemy>();
    if (enemyManager) whiteFlashMaterial = enemyManager->whiteFlashMaterial;
    StartRoutine("ReadGameMode", ReadGameMode());
}

// The mode's factors come first, because SetEnemyBossHP fills currentHP from the final maxHP. A
// boss of 1000 health with a factor of 2 and perk level 1 ends at 1900. ApplyGameMode multiplies
// in place, so a second run would compound the factors.
engine::Routine EnemyHP::ReadGameMode() {
    co_await engine::WaitGame(0.05);
    ApplyGameMode(enemyManager ? enemyManager->GetModeRules() : ModeRules{});
    SetEnemyBossHP();
}

void EnemyHP::ApplyGameMode(const ModeRules& rules) {
    bool boss = enemy && enemy->GetEnemyType() == EnemyType::Boss;
    bool golem =
        enemy && (enemy->GetEnemyKinds() == EnemyKinds::Golem1 || enemy->GetEnemyKinds() == EnemyKinds::Golem2 ||
                  enemy->GetEnemyKinds() == EnemyKinds::Golem3);
    armor *= rules.armor;
    skeletonReviveCount = rules.skeletonRevives;
    if (!rules.bossSkills) skillBoss = false;
    if (boss) {
        maxHP *= golem ? rules.golemBossHealth : rules.bossHealth;
        skeletonZombieHP = rules.zombieHealth;
    } else if (enemy && enemy->GetEnemyType() == EnemyType::Normal) {
        // Both values are scaled, so an enemy hit before this runs keeps its lost share: 80 of 100
        // at a factor of 1.5 becomes 120 of 150. A boss is refilled by SetEnemyBossHP instead.
        maxHP *= rules.health;
        currentHP *= rules.health;
    }
    HealthGivenBack();
}

void EnemyHP::SetEnemyBossHP() {
    if (!enemy || enemy->GetEnemyType() != EnemyType::Boss) return;
    int level = enemyManager ? enemyManager->bossPerkAmount : 0;
    if (level == 1)
        maxHP *= 0.95f;
    else if (level == 2)
        maxHP *= 0.9f;
    currentHP = maxHP;
    HealthGivenBack();
}

void EnemyHP::HealthGivenBack() {
    if (reach) reach->Changed();
}

// Armor of 100 halves a hit: 60 damage becomes 60 * 100 / 200 = 30. Negative armor leaves the
// damage as it is, and no result falls below 1.
float EnemyHP::ApplyArmorOnDamage(float damage) const {
    float d = armor >= 0.0f ? damage * 100.0f / (armor + 100.0f) : damage;
    return d < 1.0f ? 1.0f : d;
}

float EnemyHP::ApplyArmorOnDotDamage(float damage) const {
    // Zombie armor is far above this limit, so a tick on a zombie costs exactly 1.
    if (armorOrigin > kInvulnerableArmor) return 1.0f;
    // Half the armor counts for ticks: 60 damage against 100 armor becomes 40.
    float d = armor >= 0.0f ? damage * 100.0f / (armor * 0.5f + 100.0f) : damage;
    return d < 1.0f ? 1.0f : d;
}

void EnemyHP::TakeDamage(float damage) {
    if (isDie) return;
    HitFlash();
    Subtract(ApplyArmorOnDamage(damage));
}

void EnemyHP::TakeTrueDamage(float damage) {
    if (isDie) return;
    HitFlash();
    Subtract(damage);
}

void EnemyHP::TakeDotDamage(float damage) {
    if (isDie) return;
    Subtract(ApplyArmorOnDotDamage(damage));
}

void EnemyHP::StartDamageDelay(float damage) {
    if (isDie) return;
    // The source is captured at launch, since another one may be current when the delay ends.
    StartRoutine("TakeDamageDelay", TakeDamageDelay(damage, DamageSource::Current()));
}

engine::Routine EnemyHP::TakeDamageDelay(float damage, int source) {
    co_await engine::WaitGame(delay);
    DamageSource::Scope scope(source);
    // A delayed hit already on its way lands even on a body that died meanwhile; death itself is
    // declared once.
    HitFlash();
    Subtract(ApplyArmorOnDamage(damage));
}

void EnemyHP::Subtract(float amount) {
    const float before = currentHP;
    currentHP -= amount;
    if (amount < 0.0f) HealthGivenBack();
    const int source = DamageSource::Current();
    if (source != DamageSource::kNone) {
        // Overkill is not credited: a hit of 50 on 30 health reports 30.
        const float dealt = before - std::max(currentHP, 0.0f);
        if (enemyManager && dealt > 0.0f) enemyManager->ReportDamage(source, dealt, false);
    }
    AfterDamage();
}

void EnemyHP::GolemSkill() {
    if (!enemy) return;
    EnemyKinds kind = enemy->GetEnemyKinds();
    if (kind != EnemyKinds::Golem1 && kind != EnemyKinds::Golem2 && kind != EnemyKinds::Golem3) return;
    enemy->SetEnemySkillAnimTrigger();
    if (!enemyManager) return;
    if (kind == EnemyKinds::Golem1)
        enemyManager->BindRandomTower();
    else if (kind == EnemyKinds::Golem2)
        enemyManager->SilenceRandomTowers();
    else
        enemyManager->BindRandomTowers();
}

// Skills are checked before death, so an ork's rage can lift its health above 0 after a blow that
// would have killed it. Each flag lets its skill fire once, and one large hit may cross several
// thresholds in the same call.
void EnemyHP::AfterDamage() {
    bool boss = enemy && enemy->GetEnemyType() == EnemyType::Boss;
    auto fraction = [this] { return maxHP > 0.0f ? currentHP / maxHP : 0.0f; };
    static const BossRules kNoRules;
    const BossRules& rules = enemyManager ? enemyManager->bossRules : kNoRules;
    if (boss && skillBoss && fraction() < rules.skillBelow[0]) {
        switch (enemy->GetEnemyKinds()) {
            case EnemyKinds::Goblin:
                enemy->StartSwapAnimation(4.0f);
                break;
            case EnemyKinds::Skeleton:
                enemy->StartRichSkill();
                break;
            case EnemyKinds::Ork: {
                // armorOrigin is cleared along with armor, or a running armor break would bring
                // the old armor back when it ends.
                armor = 0.0f;
                armorOrigin = 0.0f;
                float rage = enemyManager ? enemyManager->GetModeRules().orkRageHealth : 0.0f;
                if (rage > 0.0f) {
                    currentHP = rage;
                    HealthGivenBack();
                }
                enemy->StartOrcAngry();
                break;
            }
            case EnemyKinds::Golem1:
            case EnemyKinds::Golem2:
            case EnemyKinds::Golem3:
                GolemSkill();
                break;
            default:
                break;
        }
        skillBoss = false;
    }
    if (boss && skillBoss2 && fraction() < rules.skillBelow[1]) {
        GolemSkill();
        skillBoss2 = false;
    }
    if (boss && skillBoss3 && fraction() < rules.skillBelow[2]) {
        GolemSkill();
        skillBoss3 = false;
    }
    if (currentHP > 0.0f) return;
    if (enemy && enemy->GetEnemyKinds() == EnemyKinds::Skeleton) {
        currentHP = 0.0f;
        if (boss) {
            // With 3 revivals, the first fall gives n = 2 and reviveTenths[1] tenths of maxHP, the
            // second gives n = 1 and reviveTenths[0] tenths, and the third gives n = 0 and the
            // zombie's own health and armor.
            int n = --skeletonReviveCount;
            enemy->StartReviveSkeleton(n);
            if (n == 0) {
                armor = armorOrigin = kZombieArmor;
                currentHP = skeletonZombieHP;
            } else if (n > 0 && n <= static_cast<int>(rules.reviveTenths.size())) {
                currentHP = maxHP / 10.0f * static_cast<float>(rules.reviveTenths[static_cast<size_t>(n - 1)]);
            }
            HealthGivenBack();
        } else {
            enemy->StartReviveSkeleton(0);
            armor = armorOrigin = kZombieArmor;
            currentHP = 10.0f;
            HealthGivenBack();
        }
        return;
    }
    if (!isDie) {
        isDie = true;
        // The kill counts for the unit whose hit finished it (none for a spell).
        if (enemyManager && DamageSource::Current() != DamageSource::kNone)
            enemyManager->ReportDamage(DamageSource::Current(), 0.0f, true);
        if (enemy) enemy->OnDie(EnemyDestroyType::Kill);
    }
}

void EnemyHP::HitFlash() {
    // A flash started during another would remember the tint as the enemy's own color and leave it
    // tinted.
    if (isHitting) return;
    StartRoutine("HitAnimation", HitAnimation());
}

engine::Routine EnemyHP::HitAnimation() {
    isHitting = true;
    engine::Node& node = GetNode();
    flashRemembered = node.color;
    node.color = {whiteFlashMaterial.r, whiteFlashMaterial.g, whiteFlashMaterial.b, node.color.a};
    co_await engine::WaitGame(0.1);
    node.color = {flashRemembered.r, flashRemembered.g, flashRemembered.b, node.color.a};
    isHitting = false;
}

void EnemyHP::StartArmorBreak(float armorBreak) {
    if (isArmorBreaking) {
        // Breaks do not add up, as each is worked out from armorOrigin and the lower armor wins.
        // With 100 armor, a break of 0.3 gives 70 and a later 0.5 gives 50, not 35. The countdown
        // starts over either way.
        float lowered = armorOrigin * (1.0f - armorBreak);
        if (armor > lowered) armor = lowered;
        count = kArmorBreakSeconds;
        return;
    }
    StartRoutine("TakeArmorBreak", TakeArmorBreak(armorBreak));
}

engine::Routine EnemyHP::TakeArmorBreak(float armorBreak) {
    count = kArmorBreakSeconds;
    isArmorBreaking = true;
    armorOrigin = armor;
    armor = armor * (1.0f - armorBreak);
    while (count > 0) {
        --count;
        co_await engine::WaitGame(1.0);
    }
    isArmorBreaking = false;
    armor = armorOrigin;
}

void EnemyHP::ArriveDamage() {
    if (isDie) return;
    isDie = true;
    currentHP = 0.0f;
}

// The score is the health taken off so far: maxHP 500 with 120 left gives 380. It pays once, since
// isDie is set here and a later call returns 0.
int EnemyHP::GetBonusScore() {
    if (isDie) return 0;
    isDie = true;
    int score = static_cast<int>(maxHP - currentHP);
    currentHP = 0.0f;
    return score;
}

}  // namespace game
