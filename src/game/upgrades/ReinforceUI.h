#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class ReinforceManager;

// The reinforce panel's slide: in from the right when the board opens, out to the right when it
// closes, by critically damped smoothing; the buttons show off while the panel moves.
class ReinforceUI : public engine::Behaviour {
public:
    static constexpr float kSlideDistance = 880.0f;
    static constexpr float kArriveDistance = 2.0f;

    ReinforceUI(ReinforceManager* manager, engine::Node* panel) : reinforceManager(manager), wholeReinforceUI(panel) {}

    // Takes the panel's authored (open) place as the origin and puts the panel away, closed.
    void Start() override;

    // true slides the panel in, false slides it out.
    void ReinforceUIMovement(bool check);
    bool IsMoving() const { return IsRoutineRunning("ReinforceUIMovement"); }

    engine::Vec2 UIOriginPoint;
    engine::Vec2 UITargetPoint;
    float smoothTime = 0.3f;

private:
    engine::Routine Movement(bool check);

    ReinforceManager* reinforceManager;
    engine::Node* wholeReinforceUI;
    float velocity = 0.0f;
};

}  // namespace game
