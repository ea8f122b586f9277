#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One frame of input: the primary pointer (window pixels) and the keys pressed this frame,
// by SDL key name ("Escape", "F1", "Q", "Tab", "1", ...).
struct Input {
    Vec2 pointer;
    bool pointerPressed = false;   // went down this frame
    bool pointerHeld = false;      // is down
    bool pointerReleased = false;  // went up this frame
    std::vector<std::string> keysDown;
    // Text typed this frame (UTF-8), for the few fields that take it.
    std::string text;

    bool KeyDown(std::string_view key) const {
        return !keysDown.empty() && std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
    }
    // Clears the per-frame edges; the held state and position stay.
    void EndFrame() {
        pointerPressed = false;
        pointerReleased = false;
        keysDown.clear();
        text.clear();
    }
};

}  // namespace engine
