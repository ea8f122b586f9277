#pragma once

#include <functional>
#include <string>

#include "engine/Frames.h"
#include "engine/Math.h"

namespace engine {

class Node;

enum class TextAlign { Left, Centre, Right };

// A text label drawn inside its node's rect (canvas units).
struct Label {
    std::string text;
    float fontSize = 36.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Centre;
    bool outline = true;
    // When set, the text comes from this string table entry and follows the locale.
    std::string table;
    std::string key;
};

// A button: activated by a press and release on it while usable. When pictures are given, the
// node shows the "on" picture while usable and the "off" picture while not.
struct Button {
    bool interactable = true;
    const Frame* onPicture = nullptr;
    const Frame* offPicture = nullptr;
    std::function<void(Node&)> onClick;
};

// A horizontal slider whose value follows the pointer while held on it.
struct Slider {
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    Node* fill = nullptr;    // optional node stretched to show the value
    Node* handle = nullptr;  // optional node moved along the track
};

}  // namespace engine
