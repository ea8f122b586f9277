#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/enemies/EnemyMark.h"
#include "game/enemies/EnemyTypes.h"

namespace game {

class EnemyAnimator;
class EnemyHP;
class EnemyManager;
class EnemyReach;
class Movement2D;

// One enemy: walks the path, reorders itself in the enemy list, takes the status effects and runs
// its kind's skills. Its node stays in the list as a corpse after death until the wave ends.
class Enemy : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Enemy";
    static constexpr const char* kHiddenTag = "EnemyInvisuable";

    Enemy(EnemyType type, EnemyKinds kinds) : enemyType(type), enemyKinds(kinds), kindName(EnemyKindsName(kinds)) {}

    // A release from the portal: starts on the first waypoint.
    void Setup(EnemyManager* manager, const std::vector<engine::Vec2>* points, int listIndex);
    // An enemy made on the path (summon, split child, merged golem).
    void Setup(EnemyManager* manager, const std::vector<engine::Vec2>* points, engine::Vec2 spawnPoint, int split,
               int moveCount, int listIndex);

    void Start() override;
    void Update() override;

    void TakeKnockback();
    void TakeSuperKnockback();
    void TakeGathering(float dirX, float dirY);
    void PauseEnemy();
    void ResumeEnemy();
    void FreezeEnemy();
    void FreezeResumeEnemy();
    void StartSlow(float reduce);
    int getSlowCount() const { return slowCount; }
    void setSlowCount(int n) { slowCount = n; }
    float GetReduceSpeed() const { return reduceSpeed; }
    void setReduceSpeed(float f) { reduceSpeed = f; }
    void TakeDotDamageAdapter(int damage, int count);

    void SpawnDebuffEffect(const EnemyMark* mark);
    void RemoveDebuffEffect();
    void SpawnPerkEffect(const EnemyMark* mark);
    void RemovePerkEffect();
    bool HasPerkMark() const { return perkMarkId != 0; }
    bool HasDebuffMark() const { return debuffMarkId != 0; }
    std::string PerkMarkName() const;

    void OnDie(EnemyDestroyType type);
    // Fades the corpse out (the golem halves wait for the merge).
    void FadeOut();
    void SetEnemySkillAnimTrigger();

    // Kind skills, started by health.
    void StartSwapAnimation(float seconds);
    void StartRichSkill();
    void StartOrcAngry();
    void StartReviveSkeleton(int count);
    // Its revivals used up, the enemy turns into its kind's zombie.
    void BecomeZombie();

    EnemyType GetEnemyType() const { return enemyType; }
    EnemyKinds GetEnemyKinds() const { return enemyKinds; }
    // The content kind (its rewards); a skeleton's becomes its zombie kind with its last revival.
    const std::string& GetKindName() const { return kindName; }
    void SetKindName(std::string name) { kindName = std::move(name); }
    const std::string& GetEnemyTag() const;
    int GetMoveCount() const { return moveCount; }
    int GetWayPointCount() const { return currentIndex; }
    int GetCurrentWave() const;
    int GetListIndex() const { return listIndex; }
    void SetListIndex(int index) { listIndex = index; }
    int GetSplit() const { return split; }
    bool IsWalking() const { return onMoveStop; }
    // Killed or arrived: its death has been declared.
    bool IsGone() const { return gone; }
    bool IsTimeStopped() const { return timeStop; }
    int GetDotDamageCount() const { return dotDamageCount; }
    int GetDotOverlabCount() const { return dotOverlabCount; }
    engine::Vec2 Position() const;

    // The list's reach, told of every step and of health given back.
    void SetReach(EnemyReach* enemyReach);

    Movement2D* GetMovement() const { return movement2D; }
    EnemyHP* GetHP() const { return enemyHP; }
    EnemyAnimator* GetAnimator() const { return animEnemy; }
    // Frames of the merged golem's assembly.
    engine::FrameSequence animSummation;
    // The goblin boss's skill effect frames; shown on a child object named "BossSkillEffect".
    engine::FrameSequence bossSkillFrames;

    // Where marks appear, relative to the enemy.
    engine::Vec2 spawnPointDebuff{0.0f, 0.28f};
    engine::Vec2 spawnPointPerk{0.0f, 0.36f};

private:
    void CommonSetup(EnemyManager* manager, const std::vector<engine::Vec2>* points, int index);
    void NextMoveTo();
    void Flip();
    float DistanceToTarget() const;
    void SetAnimatorSpeed(float speed);
    void SetAlpha(float alpha);
    engine::Node* MarkNode(uint32_t id) const;
    uint32_t SpawnMark(const EnemyMark* mark, engine::Vec2 offset);
    void DestroyMark(uint32_t& id);

    void BeginWalk();
    void Walk();
    engine::Routine SpawnAlpha(bool crease);
    engine::Routine SlowEnemy(float reduce);
    int dotSource = -1;
    engine::Routine DotDamage(int damage);
    engine::Routine Split();
    engine::Routine SwapAnimation(float seconds);
    engine::Routine RichSkill();
    engine::Routine OrcAngry();
    engine::Routine ReviveSkeleton(int count);
    engine::Routine SumGolem();

    const std::vector<engine::Vec2>* wayPoints = nullptr;
    int wayPointCount = 0;
    int currentIndex = 0;
    int moveCount = 0;
    float preDistanceOfEnemyFromWayPoint = -1.0f;
    engine::Vec2 currentDirection;

    Movement2D* movement2D = nullptr;
    EnemyManager* enemyManager = nullptr;
    EnemyHP* enemyHP = nullptr;
    EnemyAnimator* animEnemy = nullptr;
    EnemyAnimator* animEnemyBossSkill = nullptr;
    int listIndex = 0;

    EnemyType enemyType;
    EnemyKinds enemyKinds;
    std::string kindName;
    float originSpeed = 0.0f;
    float enemySpeed = 0.0f;
    bool checkEnemyState = false;
    bool onMoveStop = true;
    bool gone = false;
    uint32_t debuffMarkId = 0;
    uint32_t perkMarkId = 0;
    std::string perkMarkName;

    int dotDamageCount = 0;
    int dotOverlabCount = 0;
    int slowCount = 0;
    int slowCountOrigin = 25;
    float reduceSpeed = 1.0f;
    bool timeStop = false;
    int split = 0;
    float changeDirection = 0.625f;
    std::string tagEnemy = kTag;
};

}  // namespace game
