#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/enemies/EnemyReach.h"
#include "game/enemies/EnemyTypes.h"

namespace engine {
class Node;
}

namespace game {

class Enemy;
class EnemyManager;

// The list of the running wave's enemies, alive and dead, front to back. Every index operation
// does nothing for an index past the end; dead entries stay until the wave is cleaned up.
class EnemyAdapter : public engine::Behaviour {
public:
    void Awake() override;

    // A release from the portal; a bonus enemy gets no health bar.
    void AddEnemy(int index, Enemy* clone);
    // An enemy made on the path, appended.
    void AddEnemy(int index, Enemy* clone, engine::Vec2 origin, int moveCount);
    // An enemy made on the path, inserted at a list position (those behind move back one).
    void AddEnemy(int index, Enemy* clone, engine::Vec2 origin, int moveCount, int position);

    const std::vector<Enemy*>& EnemyList() const { return enemyList; }
    // How far the listed enemies can have walked, and whether one may have become a target.
    const EnemyReach& Reach() const { return reach; }
    int GetEnemyListCount() const { return static_cast<int>(enemyList.size()); }
    int GetFrontEnemyWayPointCount() const;
    float getTargetHP(int i) const;
    EnemyType GetEnemyType(int i) const;
    engine::Node* GetEnemyObject(int i) const;
    Enemy* At(int i) const;
    // Position of the first entry from `from` on with health of at least 1, or -1.
    int FrontLiving(int from = 0) const;

    void SetCheckSwapSequence(bool block) { checkSequenceSwap = block; }
    bool GetCheckSwapSequence() const { return checkSequenceSwap; }
    void SwapSequence(int index);

    void TakeDamageEnemyIndex(int i, float damage);
    void TakeTrueDamageEnemyIndex(int i, float damage);
    void TakeGatheringEnemyIndex(int i, float dirX, float dirY);
    void TakeSlowEnemyIndex(int i, float damage, float reduceSpeed, float damageDelay);
    void TakeDotDamageEnemyIndex(int i, int count);
    void TakeDamageAllEnemy(float damage);
    void PauseAllEnemy();
    void ResumeAllEnemy();
    void FreezeAllEnemy();
    void FreezeResumeAllEnemy();

    // The clean-up after the wave's last enemy: waits, destroys every entry, then hands the turn
    // back or goes on to the closing wave.
    void StartRemoveEnemy();
    bool IsRemoving() const { return IsRoutineRunning("RemoveEnemy"); }

    int dotDamage = 0;
    bool checkSequenceSwap = false;

private:
    void Renumber(size_t from);
    // A new entry: it reports to the reach, and every search looks again.
    void Join(Enemy* clone);
    void SpawnEnemyHPSlider(Enemy* enemy, EnemyType type);
    engine::Routine RemoveEnemy();

    EnemyManager* enemyManager = nullptr;
    std::vector<Enemy*> enemyList;
    EnemyReach reach;
};

}  // namespace game
