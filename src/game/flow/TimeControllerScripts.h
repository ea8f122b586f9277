#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;

// The game-speed button ("ButtonGameSpeed"): toggles between normal and double speed.
class TimeControllerScripts : public engine::Behaviour {
public:
    TimeControllerScripts(GameManager* gm, const engine::Frame* speed2x, const engine::Frame* speed1x,
                          engine::Node* textSpeed)
        : GM(gm), Speed2x(speed2x), Speed1x(speed1x), textSpeed(textSpeed) {}

    void Awake() override;
    // The button's action; also used by the hub when the stored setting is on.
    void Speedx2();
    bool GetIsSpeed() const { return isSpeed; }

private:
    GameManager* GM;
    const engine::Frame* Speed2x;
    const engine::Frame* Speed1x;
    engine::Node* textSpeed;
    engine::Node* button = nullptr;
    bool isSpeed = false;
};

}  // namespace game
