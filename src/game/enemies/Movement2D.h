#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class EnemyReach;
class WaveSystem;

// A straight-line mover with three speed scales (pause, slow, freeze), shared by enemies and
// projectiles. Knockback and gathering moves ignore slow and freeze.
class Movement2D : public engine::Behaviour {
public:
    explicit Movement2D(float speed = 0.0f) : moveSpeed(speed), originSpeed(speed) {}

    void Start() override { originSpeed = moveSpeed; }
    void Update() override;

    void MoveTo(engine::Vec2 direction) { moveDirection = direction; }
    float MoveSpeed() const { return moveSpeed; }
    float GetSpeed() const { return moveSpeed; }
    bool GetCheckKnockback() const { return checkKnockback; }
    // Unless unstoppable: a negative speed restores the speed the object started with.
    void SetSpeed(float spd);
    void SetUnstoppableEnemy(bool state);
    // The speed a skill gives back when it ends (after a running knockback, if one runs).
    void SetWalkSpeed(float speed);
    bool GetUnstoppableEnemy() const { return unstoppableEnemy; }
    // A slow never lifts a full stop, and an unstoppable object takes none.
    void SetEnemySlowScale(float scale);
    void SetEnemyPerkScale(float scale) { enemyPerkScale = scale; }
    void SetEnemyTimeScale(float scale) { enemyTimeScale = scale; }

    // Knockback and gathering act only before the fortieth wave; the wave index comes from here.
    void SetWaveSystem(const WaveSystem* waves) { waveSystem = waves; }
    // An enemy's mover reports every step to its list's reach (the target searches use it).
    void SetReach(EnemyReach* enemyReach) { reach = enemyReach; }
    void Knockback();
    void GatheringEnemy(float dirX, float dirY);

    float moveSpeed;
    engine::Vec2 moveDirection;
    float originSpeed;
    bool checkKnockback = false;
    bool unstoppableEnemy = false;
    float enemyTimeScale = 1.0f;
    float enemySlowScale = 1.0f;
    float enemyPerkScale = 1.0f;

private:
    void BeginMove();
    void EndMove();
    engine::Routine EnemyKnockback();
    engine::Routine Gathering(engine::Vec2 pull);
    int CurrentWave() const;

    const WaveSystem* waveSystem = nullptr;
    EnemyReach* reach = nullptr;
    // What a knockback or gathering move hands back when it ends.
    float speedAfterMove = 0.0f;
    bool unstoppableAfterMove = false;
};

}  // namespace game
