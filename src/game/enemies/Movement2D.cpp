#include "game/enemies/Movement2D.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/enemies/WaveSystem.h"

namespace game {
namespace {

constexpr int kMoveSteps = 5;
constexpr double kMoveStepSeconds = 0.1;
constexpr int kLateWave = 40;
constexpr float kAxisDeadZone = 0.05f;

}  // namespace

void Movement2D::Update() {
    float scale = static_cast<float>(GetTime().deltaTime) * moveSpeed * enemyTimeScale;
    if (!checkKnockback) scale *= enemySlowScale * enemyPerkScale;
    GetNode().position += moveDirection * scale;
}

void Movement2D::SetSpeed(float spd) {
    if (unstoppableEnemy) return;
    moveSpeed = spd < 0.0f ? originSpeed : spd;
}

void Movement2D::SetUnstoppableEnemy(bool state) {
    unstoppableEnemy = state;
    if (state) enemySlowScale = 1.0f;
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
    float step = moveSpeed * 0.2f;
    checkKnockback = true;
    unstoppableEnemy = true;
    moveDirection = -moveDirection;
    for (int i = 0; i < kMoveSteps; ++i) {
        moveSpeed -= step;
        co_await engine::WaitGame(kMoveStepSeconds);
    }
    moveSpeed = originSpeed;
    moveDirection = -moveDirection;
    checkKnockback = false;
    unstoppableEnemy = false;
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
    checkKnockback = true;
    unstoppableEnemy = true;
    moveDirection = pull;
    for (int i = 0; i < kMoveSteps; ++i) {
        moveSpeed -= step;
        co_await engine::WaitGame(kMoveStepSeconds);
    }
    moveSpeed = originSpeed;
    moveDirection = remembered;
    checkKnockback = false;
    unstoppableEnemy = false;
}

}  // namespace game
