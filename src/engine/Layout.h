#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine {

class Node;
class Resources;
class Scene;
class StringTables;

// One interface element of a screen layout file.
struct LayoutElement {
    enum class Type { Group, Image, Button, Label, Slider };
    std::string name;
    std::string tag;
    std::string parent;
    Type type = Type::Group;
    Vec2 position;  // canvas units; children relative to their parent's centre
    Vec2 size;
    int sortOrder = 0;
    bool active = true;
    std::string picture;
    std::string offPicture;
    Color color = Color::White();
    // Labels.
    std::string text;
    std::string table;
    std::string key;
    float fontSize = 36.0f;
    Color textColor = Color::White();
    TextAlign align = TextAlign::Centre;
    // Sliders.
    float value = 0.0f;
};

// A screen layout (content/layout/<scene>.json): where each board, control and label of a scene
// sits and what it shows. Moving a control never means touching code.
class Layout {
public:
    // Reads and checks a layout document; throws ContentError naming the file and field.
    static Layout Parse(const nlohmann::json& doc, const std::string& fileName);
    static Layout Load(const std::string& path, const std::string& fileName);

    // Creates the nodes in the scene. Pictures missing from the atlas log a line and show nothing.
    void Build(Scene& scene, const Resources& resources, const StringTables* strings) const;

    const std::vector<LayoutElement>& Elements() const { return elements; }
    const LayoutElement* FindElement(const std::string& name) const;

private:
    std::vector<LayoutElement> elements;
};

// Refreshes every label that takes its text from a string table (after a language change).
void RelocaliseLabels(Scene& scene, const StringTables& strings);

}  // namespace engine
