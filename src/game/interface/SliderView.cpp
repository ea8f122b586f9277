/*
 * Places a slider's handle and fill from its value, with positions measured from the track's
 * centre.
 */
#include "game/interface/SliderView.h"

#include <algorithm>

#include "engine/Node.h"

namespace game {

void SliderView::LateUpdate() {
    engine::Node& track = GetNode();
    const engine::Slider* s = track.slider.get();
    if (!s) return;
    const float span = s->maxValue - s->minValue;
    // An empty range gives 0 instead of dividing by zero. Range 0 to 2, value 0.5, width 200: t is
    // 0.25, handle at -50.
    const float t = span > 0 ? std::clamp((s->value - s->minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float width = track.size.x;
    if (s->handle) s->handle->position.x = -width / 2 + t * width;
    if (s->fill) {
        s->fill->size.x = t * width;
        s->fill->position.x = -width / 2 + t * width / 2;
    }
}

}  // namespace game
