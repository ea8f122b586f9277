#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// What a thing on the screen does, as its explanation shows it.
struct HelpText {
    std::string title;
    std::string body;
};

// The explanation panel: resting the mouse on a unit, an enemy, a card, the hand's unit preview, a
// reinforce button, a spell, a mission or a control (or holding a finger on it) shows a short panel
// of what it does beside the pointer; moving, pressing or releasing closes it. A finger lifted
// after its explanation showed does not press the control under it. The sources, handed
// in by the scene builder, say what each thing is; the panel asks them once each time the pointer
// comes to rest, so a frame without movement costs a comparison.
class HelpPanel : public engine::Behaviour {
public:
    // A source answers for the interface element under the pointer (null over the field) and the
    // pointer's position in window pixels; true when it filled the text.
    using Source = std::function<bool(engine::Node* element, engine::Vec2 screen, HelpText& out)>;
    struct Nodes {
        engine::Node* panel = nullptr;
        engine::Node* title = nullptr;
        engine::Node* body = nullptr;
    };
    // Seconds the mouse rests, or a finger holds, before the panel shows.
    static constexpr double kHoverSeconds = 0.4;
    static constexpr double kHoldSeconds = 0.5;

    explicit HelpPanel(Nodes nodes) : nodes(nodes) {}

    // `kind` names what the source explains ("field", "hand" ...), for the driver's state.
    void AddSource(std::string kind, Source source) { sources.push_back({std::move(kind), std::move(source)}); }
    void Start() override;
    void Update() override;

    // Asks the sources what lies at the point (window pixels) and shows their answer: what a rest
    // of the pointer costs, once.
    bool LookUp(engine::Vec2 screen);
    bool Shown() const { return shown; }
    const HelpText& Text() const { return text; }
    const std::string& Kind() const { return kind; }
    // How many times the sources were asked (the cost the panel adds is one lookup per rest).
    int Lookups() const { return lookups; }

private:
    void Hide();
    void Show(engine::Vec2 screen);

    Nodes nodes;
    std::vector<std::pair<std::string, Source>> sources;
    HelpText text;
    std::string kind;
    engine::Vec2 restAt{-1.0f, -1.0f};
    double rested = 0.0;
    bool asked = false;
    bool shown = false;
    int lookups = 0;
};

}  // namespace game
