#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;

// The game-speed button ("ButtonGameSpeed"): steps through normal, double and triple speed, and
// holds the pause, which stops the field without a board over it. A pause keeps the chosen speed
// for when it is lifted; the speed button used while paused chooses that speed and stays paused.
// Triple speed lasts until the program ends: the stored setting only says double speed or not.
class TimeControllerScripts : public engine::Behaviour {
public:
    static constexpr int kMaxSpeed = 3;

    struct Pictures {
        const engine::Frame* speed1x = nullptr;
        const engine::Frame* speed2x = nullptr;
        const engine::Frame* speed3x = nullptr;
        const engine::Frame* pause = nullptr;   // the pause control while the game runs
        const engine::Frame* resume = nullptr;  // the pause control while paused
    };
    struct Controls {
        engine::Node* textSpeed = nullptr;
        engine::Node* pauseButton = nullptr;
        engine::Node* pausedMark = nullptr;  // shown over the field while paused
    };

    TimeControllerScripts(GameManager* gm, Pictures pictures, Controls controls)
        : GM(gm), pictures(pictures), controls(controls) {}

    void Awake() override;
    // The button's action: the next speed, from triple back to normal; also used by the hub when
    // the stored double-speed setting is on.
    void Speedx2();
    // The stored double-speed setting at a game's start: on gives the speed chosen last in this run
    // when that was above normal (so triple speed stays), else double.
    void ApplyStoredSpeed();
    bool GetIsSpeed() const { return speed > 1; }
    int GetSpeed() const { return speed; }

    // Space, P and the pause control. Nothing happens once the game has ended or while the field
    // is already stopped by a board (the settings, the saved-game choice).
    void TogglePause();
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }

private:
    void ShowSpeed();
    void ShowPause();
    bool GameEnded() const;

    GameManager* GM;
    Pictures pictures;
    Controls controls;
    engine::Node* button = nullptr;
    int speed = 1;
    bool paused = false;
    // The speed chosen last in this run, kept across games (a scene load builds a new button).
    static inline int runSpeed = 1;
};

}  // namespace game
