#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/enemies/Wave.h"

namespace engine {
class Node;
}

namespace game {

class Enemy;
class EnemyManager;

// The enemy portal: opens, releases the wave's enemies in the pattern their count chooses, closes
// again, and counts the wave's enemies down to the clean-up.
class EnemySpawner : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void StartWave(const Wave& wave);
    void DestroyEnemy();
    void SummonEnemy(uint32_t originId, engine::Vec2 origin, int moveCount);
    void SplitEnemy(engine::Vec2 origin, int split, int moveCount);
    Enemy* MakeEnemy(int index);
    Enemy* MakeEnemy(int index, engine::Vec2 origin, int moveCount);
    Enemy* MakeEnemy(int index, engine::Vec2 origin, int moveCount, int listIdx);
    void SwapPortalSkin(int skin);

    int CurrentEnemyCount() const { return currentEnemyCount; }
    int GetCurrentEnemyCount() const { return currentEnemyCount; }
    int MaxEnemyCount() const { return currentWave.maxEnemyCount; }
    bool PortalCheck() const { return portalCheck; }
    bool IsReleasing() const { return IsRoutineRunning("Release"); }
    int Released() const { return released; }
    const std::string& PathOn() const { return pathOn; }

    // The offset of a split's second child for a dying slime of this level and waypoint count.
    static engine::Vec2 SplitOffset(int split, int moveCount);

    Wave currentWave;
    int currentEnemyCount = 0;
    int mCount = 0;
    int skinValue = 0;
    bool portalCheck = false;
    bool check = false;
    std::string path = "unit/Enemy/enemy_portal/";

private:
    const EnemyTemplate* TemplateAt(int index) const;
    Enemy* CreateEnemy(int index);
    void LoadPortal();
    void ShowPortal(const engine::FrameSequence& frames, size_t index);
    engine::Routine Release();
    engine::Routine PortalIngAnimation();
    engine::Routine Summon(uint32_t originId, engine::Vec2 origin);

    EnemyManager* enemyManager = nullptr;
    engine::Node* portal = nullptr;
    std::string pathOn, pathOff, pathIng;
    engine::FrameSequence PortalOn, PortalOff, PortalIng;
    int released = 0;
};

}  // namespace game
