#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {
struct Frame;
class Node;
class Scene;
}  // namespace engine

namespace scenes {

// An interface label under `parent` (positions relative to its centre, drawn above it), its
// text from the string table entry when a key is given.
engine::Node& MakeCanvasLabel(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                              engine::Vec2 size, const std::string& table, const std::string& key, float fontSize,
                              engine::TextAlign align = engine::TextAlign::Centre,
                              engine::Color colour = engine::Color::White());

// An interface picture under `parent`, `size` wide and high.
engine::Node& MakeCanvasPicture(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                                engine::Vec2 size, const engine::Frame* frame);

}  // namespace scenes
