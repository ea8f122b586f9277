#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace game {

// The "loading" scene: builds the next scene while it shows the goblins running and a random tip,
// and switches to it as soon as it is ready.
class LoadingSceneManager : public engine::Behaviour {
public:
    static constexpr int kTipCount = 10;
    static constexpr double kFrameStep = 0.1;
    // The background load holds here until the scene may be shown.
    static constexpr float kReadyProgress = 0.9f;

    // `imageLoading` shows the frames; the first child of `tips` shows the tip.
    LoadingSceneManager(engine::Node* imageLoading, engine::Node* tips) : imageLoading(imageLoading), tips(tips) {}

    // Goes to `sceneName` through the loading scene: remembers it and switches to "loading" at once.
    static void LoadScene(engine::Engine& engine, const std::string& sceneName);
    // The scene the next loading scene goes to ("title" when none was asked for).
    static const std::string& NextScene() { return nextScene; }

    void Awake() override;
    void Start() override;

    float LoadProgress() const { return loadProgress; }
    int Tip() const { return tip; }
    int ShownFrame() const { return shownFrame; }

private:
    engine::Routine Loader();
    engine::Routine Animation();
    void ShowFrame(int index);
    void Activate();

    static inline std::string nextScene = "title";
    engine::Node* imageLoading;
    engine::Node* tips;
    engine::FrameSequence spriteLoading;
    float loadProgress = 0.0f;
    int tip = 0;
    int shownFrame = -1;
    bool activated = false;
};

}  // namespace game
