#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// A one-shot banner: plays its frames once, 0.1 s each, and keeps the last one.
class ImageAnimation : public engine::Behaviour {
public:
    void Setup(const std::string& framesPath, bool check);
    void StartAnimation();
    bool IsPlaying() const { return IsRoutineRunning("StartAnimation"); }

    engine::FrameSequence Images;
    std::string path;
    // True: the frames go on the object's own picture; false: on `image`.
    bool imageSpriteChecker = true;
    engine::Node* image = nullptr;

private:
    engine::Routine Play();
};

}  // namespace game
