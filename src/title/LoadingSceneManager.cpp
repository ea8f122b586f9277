#include "title/LoadingSceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

void LoadingSceneManager::LoadScene(engine::Engine& engine, const std::string& sceneName) {
    nextScene = engine.HasScene(sceneName) ? sceneName : std::string("title");
    engine.LoadScene("loading");
}

void LoadingSceneManager::Awake() {
    spriteLoading = GetEngine().resources.Frames("loading/goblins");
    ShowFrame(0);
    // The tip is there from the first picture of the scene: the next scene is often built before
    // a second one is drawn.
    tip = GetEngine().cosmeticRandom.Range(1, kTipCount + 1);
    engine::Node* tipText = tips ? tips->Child(0) : nullptr;
    if (tipText && tipText->label) {
        engine::Label& label = *tipText->label;
        label.table = "Tip";
        label.key = "tip_key" + std::to_string(tip);
        const engine::StringTables* strings = GetEngine().services.strings;
        label.text = strings ? strings->Get(label.table, label.key) : label.key;
    }
}

void LoadingSceneManager::Start() {
    StartRoutine("Loader", Loader());
    StartRoutine("Animation", Animation());
}

void LoadingSceneManager::ShowFrame(int index) {
    if (index < 0 || index >= static_cast<int>(spriteLoading.size())) return;
    shownFrame = index;
    if (imageLoading) imageLoading->frame = spriteLoading[static_cast<size_t>(index)];
}

engine::Routine LoadingSceneManager::Loader() {
    loadProgress = 0.0f;
    // The loading picture is on screen once before the work starts, so the wait is never blank.
    co_await engine::NextFrame();
    if (!GetEngine().PrepareScene(nextScene)) engine::Log::Line("Loading: cannot build " + nextScene);
    loadProgress = kReadyProgress;
}

void LoadingSceneManager::Activate() {
    if (activated) return;
    activated = true;
    engine::Engine& engine = GetEngine();
    if (!engine.LoadScene(nextScene)) engine.LoadScene("title");
}

engine::Routine LoadingSceneManager::Animation() {
    const int frames = static_cast<int>(spriteLoading.size());
    double due = 0.0;
    // Whether the next scene is ready is asked at every picture, not once a round of them: the
    // scene goes as soon as the work is done.
    auto readyOrDue = [this, &due] { return loadProgress >= kReadyProgress || GetTime().realTime + 1e-9 >= due; };
    for (;;) {
        if (loadProgress >= kReadyProgress) {
            Activate();
            ShowFrame(0);
            co_return;
        }
        for (int i = 1; i < frames && loadProgress < kReadyProgress; ++i) {
            ShowFrame(i);
            due = GetTime().realTime + kFrameStep;
            auto wait = engine::WaitUntil(readyOrDue);
            co_await wait;
        }
        if (frames <= 1) co_await engine::NextFrame();
    }
}

}  // namespace game
