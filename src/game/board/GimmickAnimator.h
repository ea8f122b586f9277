#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// A small state machine of frame sequences for a board decoration, driven by named triggers:
// a trigger switches to its state, a state plays its frames at a fixed real-time step and then
// loops, holds nothing (shows no picture) or goes on to its next state.
class GimmickAnimator : public engine::Behaviour {
public:
    static constexpr double kStep = 0.1;

    struct State {
        std::string name;
        engine::FrameSequence frames;
        bool loop = false;
        std::string next;  // played after this one ends (unless it loops); empty: show nothing
    };

    void AddState(State state);
    void AddTrigger(std::string trigger, std::string state);
    // Switches to the state the trigger names; an unknown trigger changes nothing.
    void SetTrigger(std::string_view trigger);
    void Play(std::string_view state);
    const std::string& Current() const { return current; }

    void Update() override;

private:
    const State* Find(std::string_view state) const;
    void Show();

    std::vector<State> states;
    std::vector<std::pair<std::string, std::string>> triggers;
    std::string current;
    size_t frame = 0;
    double elapsed = 0;
};

}  // namespace game
