#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

// Keeps an interface bar (a health or mana bar) under a board object; the bar removes itself when
// the object is gone.
class SliderPositionAutoSetter : public engine::Behaviour {
public:
    void Setup(engine::Node* target);
    void Present() override;

    // Screen offset from the object, halved (the bar sits at twice this distance).
    engine::Vec2 distance{0.0f, -20.0f};

private:
    uint32_t targetId = 0;
    bool hasTarget = false;
    // What the bar was last placed for; nothing moved, nothing to do.
    struct Placement {
        engine::Vec2 target, camera, distance;
        float orthoSize = 0.0f;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement placed;
    bool isPlaced = false;
};

}  // namespace game
