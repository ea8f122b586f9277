#pragma once

#include <utility>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// A small click animation where the pointer touches the interface: the click object moves to the
// pointer and plays the "mouse_click" frames once; a new click restarts it from the first frame.
class UIMouseClick : public engine::Behaviour {
public:
    static constexpr double kFrameStep = 0.05;

    UIMouseClick(engine::Node* mouseClickObject, engine::FrameSequence spritesMouseClick)
        : mouseClickObject(mouseClickObject), spritesMouseClick(std::move(spritesMouseClick)) {}

    void Awake() override;
    void Update() override;

    // A click at this canvas point.
    void Click(engine::Vec2 canvasPoint);
    bool IsPlaying() const { return checkMouseClick; }
    int Loop() const { return loop; }

private:
    engine::Routine MouseClickAnimation();

    engine::Node* mouseClickObject;
    engine::FrameSequence spritesMouseClick;
    bool checkMouseClick = false;
    int loop = 0;
};

}  // namespace game
