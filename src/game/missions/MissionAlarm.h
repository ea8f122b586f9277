#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Node;
struct Time;
}  // namespace engine

namespace game {

// The mission notice panel's movement: it rests out of sight above the screen and slides down
// into view while a notice is shown.
class MissionAlarm {
public:
    // The canvas is y-down, so the shown position lies below the resting one.
    static constexpr float kSlideDistance = 230.0f;
    static constexpr float kArriveDistance = 2.0f;
    static constexpr int kDisplayTenths = 50;

    // Takes the panel and its resting position (where it was placed).
    void SetPanel(engine::Node* panel);
    engine::Node* Panel() const { return missionAlarm; }

    // A slide from a to b: placed at a with zero speed, then smoothed towards b each frame until
    // within 2 units of b's height, then placed exactly at b.
    engine::Routine Slide(engine::Vec2 a, engine::Vec2 b, const engine::Time* time);
    // Puts the panel back at its resting position at once.
    void JumpToOrigin();

    engine::Node* missionAlarm = nullptr;
    engine::Vec2 UIOriginPoint;
    engine::Vec2 UITargetPoint;
    float smoothTime = 0.3f;
    bool checkMissionMove = false;
    int timeCount = kDisplayTenths;
    bool skip = false;
    bool move = false;
    // The panel has begun to slide in for the current notice (a skip only acts from then on).
    bool shown = false;
    // The pause after a notice, before the next waiting one is taken.
    bool pausing = false;

private:
    void Place(engine::Vec2 p);
    engine::Vec2 position;
};

}  // namespace game
