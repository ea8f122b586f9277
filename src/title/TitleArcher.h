#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// The archer standing on the title: idle, and one shot when touched.
class TitleArcher : public engine::Behaviour {
public:
    static constexpr double kStep = 0.1;
    // `pixelScale`: canvas units per pixel of the frames.
    TitleArcher(engine::FrameSequence idle, engine::FrameSequence shot, float pixelScale)
        : idle(std::move(idle)), shot(std::move(shot)), pixelScale(pixelScale) {}

    void Start() override { StartRoutine("Idle", Idle()); }
    // The animator's "click" trigger: one shot, then idle again.
    void Click();
    int Clicks() const { return clicks; }

private:
    engine::Routine Idle();
    engine::Routine Shot();
    void Show(const engine::Frame* frame);
    engine::FrameSequence idle, shot;
    float pixelScale;
    int clicks = 0;
};

}  // namespace game
