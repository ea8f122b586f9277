#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

class GameManager;
class NumManager;

// The player's life. Losing the last point ends the game once: a game over during the regular
// waves, a game clear in the closing wave.
class PlayerHP : public engine::Behaviour {
public:
    static constexpr int kBaseMaxHP = 20;
    static constexpr int kMaxHPPerLevel = 5;
    static constexpr int kLastRegularWave = 40;

    explicit PlayerHP(int startHP = kBaseMaxHP) : maxHP(startHP), currentHP(startHP) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    int CurrentHP() const { return currentHP; }
    void CurrentHP(int value) { currentHP = value < 0 ? 0 : value; }
    int MaxHP() const { return maxHP; }
    void MaxHP(int value) { maxHP = value < 0 ? 0 : value; }

    // A new game's life from the life perk: 20 + 5 x level; ignored once a wave was cleared or
    // in a continued game.
    void IncreaseMaxHP(int value);
    // Starts the life-loss sequence.
    void StartTakeDamage(int damage);
    engine::Routine TakeDamage(int damage);
    bool GameEnded() const { return check; }

private:
    int maxHP;
    int currentHP;
    bool check = false;
    GameManager* GM = nullptr;
    engine::Node* imagePlayerHP = nullptr;
    NumManager* display = nullptr;  // its digit display, found once it has one
    engine::Node* hpImage = nullptr;
    engine::FrameSequence hpEffect;
};

}  // namespace game
