#pragma once

#include "engine/Behaviour.h"

namespace game {

// Shows a slider's value: its handle sits along the track at the value and its fill reaches it.
class SliderView : public engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace game
