#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Resources;
}

namespace game {

// The border around one card slot. It sits in state "basic"; its integer "cardLevel" (the tier of
// the hand, 0 for none) chooses the border frames "cards/border/<level>", which loop.
class PokerBorderAnimator : public engine::Behaviour {
public:
    static constexpr float kFrameSeconds = 0.075f;

    explicit PokerBorderAnimator(const engine::Resources& resources) : resources(resources) {}

    void Play(const std::string& stateName);
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    const std::string& State() const { return state; }

    void Update() override;

private:
    void Show();

    const engine::Resources& resources;
    std::string state = "basic";
    int cardLevel = 0;
    const engine::FrameSequence* frames = nullptr;
    float clock = 0.0f;
    size_t frameIndex = 0;
};

}  // namespace game
