#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/enemies/ModeRules.h"

namespace game {

class Enemy;
class EnemyManager;
class EnemyReach;

// The health of one enemy: the armor model, boss health by game mode and perk, the kinds' health
// skills, skeleton revival and death.
class EnemyHP : public engine::Behaviour {
public:
    static constexpr float kZombieArmor = 210000000.0f;
    static constexpr float kInvulnerableArmor = 1000000.0f;

    EnemyHP(float maxHP, float armor) : maxHP(maxHP), armor(armor), currentHP(maxHP) {}

    void Awake() override;
    void Start() override;

    void SetManager(EnemyManager* manager) { enemyManager = manager; }
    // The list's reach, told when health comes back (the enemy may be a target once more).
    void SetReach(EnemyReach* enemyReach) { reach = enemyReach; }

    void TakeDamage(float damage);
    void TakeTrueDamage(float damage);
    void TakeDotDamage(float damage);
    float ApplyArmorOnDamage(float damage) const;
    float ApplyArmorOnDotDamage(float damage) const;
    void StartArmorBreak(float armorBreak);
    void setDelay(float seconds) { delay = seconds; }
    void StartDamageDelay(float damage);
    void ArriveDamage();
    int GetBonusScore();
    void SetEnemyBossHP();
    // The mode's rules of health, boss health, revivals, boss skills and armor; run 0.05 s after
    // the enemy starts.
    void ApplyGameMode(const ModeRules& rules);

    float MaxHP() const { return maxHP; }
    float CurrentHP() const { return currentHP; }
    float Armor() const { return armor; }
    bool IsDie() const { return isDie; }
    bool IsArmorBreaking() const { return isArmorBreaking; }
    int SkeletonReviveCount() const { return skeletonReviveCount; }
    float SkeletonZombieHP() const { return skeletonZombieHP; }

    float maxHP;
    float armor;
    float currentHP;
    bool isDie = false;
    bool skillBoss = true;
    bool skillBoss2 = true;
    bool skillBoss3 = true;
    bool isHitting = false;
    bool isArmorBreaking = false;
    int count = 0;
    float delay = 0.0f;
    int skeletonReviveCount = 3;
    float armorOrigin = 0.0f;
    float skeletonZombieHP = 150.0f;
    // The tint shown for a tenth of a second on a hit.
    engine::Color whiteFlashMaterial{1.0f, 0.45f, 0.45f, 1.0f};

private:
    void Subtract(float amount);
    void HealthGivenBack();
    void AfterDamage();
    void GolemSkill();
    void HitFlash();
    engine::Routine HitAnimation();
    engine::Routine TakeArmorBreak(float armorBreak);
    engine::Routine TakeDamageDelay(float damage, int source);
    engine::Routine ReadGameMode();

    Enemy* enemy = nullptr;
    EnemyManager* enemyManager = nullptr;
    EnemyReach* reach = nullptr;
    engine::Color flashRemembered;
};

}  // namespace game
