/*
 * Moves a panel between two canvas points in a coroutine, keeping its own copy of the position so
 * that a slide also runs with no panel set.
 */
#include "game/missions/MissionAlarm.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void MissionAlarm::SetPanel(engine::Node* panel) {
    missionAlarm = panel;
    UIOriginPoint = panel ? panel->position : engine::Vec2{};
    UITargetPoint = {UIOriginPoint.x, UIOriginPoint.y + kSlideDistance};
    position = UIOriginPoint;
}

void MissionAlarm::Place(engine::Vec2 p) {
    position = p;
    if (missionAlarm) missionAlarm->position = p;
}

void MissionAlarm::JumpToOrigin() {
    Place(UIOriginPoint);
}

engine::Routine MissionAlarm::Slide(engine::Vec2 a, engine::Vec2 b, const engine::Time* time) {
    move = true;
    engine::Vec2 velocity{};
    Place(a);
    // Only the height is tested, so a slide between points of equal height ends without waiting a
    // frame.
    while (std::fabs(position.y - b.y) > kArriveDistance) {
        co_await engine::NextFrame();
        float dt = time ? static_cast<float>(time->deltaTime) : 1.0f / 60.0f;
        Place(engine::SmoothDamp(position, b, velocity, smoothTime, dt));
    }
    Place(b);
    move = false;
}

}  // namespace game
