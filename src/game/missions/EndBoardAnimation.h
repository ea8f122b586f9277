#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// Plays a frame sequence once on its node while the node is shown, 0.1 s a frame in real time
// (an ended game stops the game clock), and then holds the last frame.
class EndBoardAnimation : public engine::Behaviour {
public:
    static constexpr double kFrameSeconds = 0.1;

    explicit EndBoardAnimation(const engine::FrameSequence& frames) : frames(frames) {}

    void Update() override;
    int FrameIndex() const { return index; }
    bool Finished() const { return index + 1 >= static_cast<int>(frames.size()); }

private:
    const engine::FrameSequence& frames;
    double elapsed = 0.0;
    int index = -1;
};

}  // namespace game
