#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace game {

// Turns pointer presses on the board into picks of tiles and units.
class ObjectDetector : public engine::Behaviour {
public:
    void Update() override;

private:
    engine::Node* hitTransform = nullptr;
};

}  // namespace game
