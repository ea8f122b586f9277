/*
 * Setup must load the frames before StartAnimation, whose coroutine shows them one by one on the
 * chosen node.
 */
#include "game/towers/ImageAnimation.h"

#include "engine/Engine.h"

namespace game {

void ImageAnimation::Setup(const std::string& framesPath, bool check) {
    path = framesPath;
    imageSpriteChecker = check;
    Images = GetEngine().resources.Frames(path);
}

void ImageAnimation::StartAnimation() {
    StartRoutine("StartAnimation", Play());
}

engine::Routine ImageAnimation::Play() {
    // Falls back to its own node when `image` is not set.
    engine::Node* target = imageSpriteChecker || !image ? &GetNode() : image;
    for (const engine::Frame* f : Images) {
        target->frame = f;
        co_await engine::WaitGame(0.1);
    }
}

}  // namespace game
