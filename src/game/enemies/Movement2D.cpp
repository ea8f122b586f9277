/*
 * Moves an object along its direction each frame and runs two short timed moves on top: a
 * knockback that reverses its path and a gathering that pulls it along a given direction. Both
 * routines sit between BeginMove and EndMove, which raise the knockback and unstoppable flags and
 * keep the speed and state to hand back. While a move runs, the setters change those kept values
 * and Update leaves out the slow and perk scales.
 */
#include "game/enemies/Movement2D.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/enemies/EnemyReach.h"
#include "game/enemies/WaveSystem.h"

namespace game {
namespace {

constexpr int kMoveSteps = 5;
constexpr double kMoveStepSeconds = 0.1;
constexpr int kLateWave = 40;
constexpr float kAxisDeadZone = 0.05f;

}  // namespace

void Movement2D::Update() {
    const engine::Time& time = GetTime();
    float scale = static_cast<float>(time.deltaTime) * moveSpeed * enemyTimeScale;
    if (!checkKnockback) scale *= enemySlowScale * enemyPerkScale;
    engine::Vec2& position = GetNode().position;
    const engine::Vec2 before = position;
    position += moveDirection * scale;
    // The step is reported as the sum of both axes, which is never shorter than the straight
    // distance: a step of (3, 4) reports 7, not 5.
    if (reach)
        reach->Moved(time.frameCount, std::fabs(static_cast<double>(position.x) - before.x) +
                                          std::fabs(static_cast<double>(position.y) - before.y));
}

// While a knockback or gathering move runs, a skill's speed and unstoppability wait for its end,
// so the move neither swallows them nor puts back a speed the skill has changed meanwhile.
void Movement2D::SetSpeed(float spd) {
    float speed = spd < 0.0f ? originSpeed : spd;
    // This test must come before the unstoppable one, because BeginMove makes every moving object
    // unstoppable and the speed would be dropped instead of kept for EndMove.
    if (checkKnockback) {
        if (!unstoppableAfterMove) speedAfterMove = speed;
        return;
    }
    if (unstoppableEnemy) return;
    moveSpeed = speed;
}

void Movement2D::SetWalkSpeed(float speed) {
    if (checkKnockback)
        speedAfterMove = speed;
    else
        moveSpeed = speed;
}

void Movement2D::SetUnstoppableEnemy(bool state) {
    // The slow is cleared here because SetEnemySlowScale refuses changes from now on; a frozen
    // object would otherwise stay at 0.
    if (state) enemySlowScale = 1.0f;
    if (checkKnockback) {
        unstoppableAfterMove = state;
        return;
    }
    unstoppableEnemy = state;
}

void Movement2D::BeginMove() {
    speedAfterMove = moveSpeed;
    unstoppableAfterMove = false;
    checkKnockback = true;
    unstoppableEnemy = true;
}

void Movement2D::EndMove() {
    checkKnockback = false;
    moveSpeed = speedAfterMove;
    unstoppableEnemy = unstoppableAfterMove;
    if (unstoppableEnemy) enemySlowScale = 1.0f;
}

void Movement2D::SetEnemySlowScale(float scale) {
    if (unstoppableEnemy) return;
    if (scale < 1.0f && enemySlowScale == 0.0f) return;
    enemySlowScale = scale;
}

int Movement2D::CurrentWave() const {
    return waveSystem ? waveSystem->GetCurrentWave() : 0;
}

void Movement2D::Knockback() {
    if (CurrentWave() >= kLateWave || checkKnockback || unstoppableEnemy) return;
    StartRoutine("EnemyKnockback", EnemyKnockback());
}

engine::Routine Movement2D::EnemyKnockback() {
    // The fifth is taken once from the starting speed and subtracted before each wait, so a speed
    // of 100 runs at 80, 60, 40, 20 and about 0.
    float step = moveSpeed * 0.2f;
    BeginMove();
    moveDirection = -moveDirection;
    for (int i = 0; i < kMoveSteps; ++i) {
        moveSpeed -= step;
        co_await engine::WaitGame(kMoveStepSeconds);
    }
    moveDirection = -moveDirection;
    EndMove();
}

void Movement2D::GatheringEnemy(float dirX, float dirY) {
    if (CurrentWave() >= kLateWave || unstoppableEnemy || checkKnockback) return;
    // An axis the enemy is not walking along is not pulled along.
    if (std::fabs(moveDirection.x) <= kAxisDeadZone) dirX = 0.0f;
    if (std::fabs(moveDirection.y) <= kAxisDeadZone) dirY = 0.0f;
    StartRoutine("Gathering", Gathering({dirX, dirY}));
}

engine::Routine Movement2D::Gathering(engine::Vec2 pull) {
    float step = moveSpeed * 0.2f;
    engine::Vec2 remembered = moveDirection;
    BeginMove();
    moveDirection = pull;
    for (int i = 0; i < kMoveSteps; ++i) {
        moveSpeed -= step;
        co_await engine::WaitGame(kMoveStepSeconds);
    }
    moveDirection = remembered;
    EndMove();
}

}  // namespace game
