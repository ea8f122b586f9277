/*
 * Creates ready-made canvas nodes for interface text and pictures, each placed under a given
 * parent and drawn one sort step above it.
 */
#include "scenes/CanvasNodes.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace scenes {

engine::Node& MakeCanvasLabel(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                              engine::Vec2 size, const std::string& table, const std::string& key, float fontSize,
                              engine::TextAlign align, engine::Color colour) {
    engine::Node& n = scene.CreateNode(name, parent, engine::Space::Canvas);
    n.position = pos;
    n.size = size;
    // One step above the parent, so a parent at 19 gives 20; a node without a parent starts at 0.
    n.sortOrder = parent ? parent->sortOrder + 1 : 0;
    engine::Label& l = n.MakeLabel();
    l.table = table;
    l.key = key;
    const engine::StringTables* strings = scene.GetEngine().services.strings;
    // An empty key leaves the label blank, and without string tables the key itself becomes the
    // text.
    l.text = key.empty() ? std::string() : strings ? strings->Get(table, key) : key;
    l.fontSize = fontSize;
    l.align = align;
    l.color = colour;
    return n;
}

engine::Node& MakeCanvasPicture(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                                engine::Vec2 size, const engine::Frame* frame) {
    engine::Node& n = scene.CreateNode(name, parent, engine::Space::Canvas);
    n.position = pos;
    n.size = size;
    n.frame = frame;
    n.sortOrder = parent ? parent->sortOrder + 1 : 0;
    return n;
}

}  // namespace scenes
