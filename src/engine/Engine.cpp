/*
 * Drives the program frame by frame and swaps one scene for another. RunFrame advances the clocks,
 * runs the current scene, clears the input edges and last of all performs a load asked for
 * meanwhile. LoadScene swaps at once only outside frames and callbacks; otherwise the name waits
 * in pendingScene until RunFrame or EndCallback hands it to DoLoad. A scene must be registered
 * before it can be loaded or prepared.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace engine {

// The second generator's seed is the first one's with some bits flipped, so the two start
// differently while both follow from `seed` alone. `resources` is kept by reference and must
// outlive the engine.
Engine::Engine(Services s, const Resources& r, uint64_t seed)
    : services(s), resources(r), gameRandom(seed), cosmeticRandom(seed ^ 0x9e3779b97f4a7c15ull) {
    if (services.renderer) SetScreenSize(services.renderer->Width(), services.renderer->Height());
}

Engine::~Engine() {
    prepared.reset();
    Leave();
    scene.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder but keeps its list position, so numbered loads
    // do not shift.
    if (!builders.count(name)) sceneOrder.push_back(name);
    builders[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return builders.count(name) > 0;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Warning("Scene: no scene named " + name);
        return false;
    }
    if (inFrame || callbackDepth > 0) {
        // A later request overwrites an earlier one, so the last name asked for is the scene that
        // loads.
        pendingScene = name;
        return true;
    }
    DoLoad(name);
    return true;
}

bool Engine::LoadScene(int listPosition) {
    if (listPosition < 0 || listPosition >= static_cast<int>(sceneOrder.size())) return false;
    return LoadScene(sceneOrder[listPosition]);
}

bool Engine::PrepareScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Line("Scene: no scene named " + name);
        return false;
    }
    if (IsPrepared(name)) return true;
    prepared = std::make_unique<Scene>(*this, name);
    builders[name](*prepared);
    return true;
}

void Engine::DoLoad(const std::string& name) {
    // Nodes kept across loads move into the new scene before it is built, so that a second copy
    // made by the new scene can find the first one.
    std::vector<std::unique_ptr<Node>> kept;
    ++sceneSerial;
    if (scene) scene->Leave();
    if (scene) {
        std::vector<Node*> keep;
        for (auto& n : scene->Nodes()) {
            Node* root = n.get();
            while (root->Parent()) root = root->Parent();
            if (!n->Destroyed() && std::find(scene->persistentRoots.begin(), scene->persistentRoots.end(),
                                             root->Id()) != scene->persistentRoots.end())
                keep.push_back(n.get());
        }
        // Nodes are gathered first and released afterwards, since Release takes them out of the
        // list the loop above walks.
        for (Node* n : keep) {
            std::erase_if(scene->behaviours, [n](Behaviour* b) { return &b->GetNode() == n; });
            kept.push_back(scene->Release(n));
        }
    }
    scene.reset();
    if (IsPrepared(name)) {
        // Built ahead: the kept objects join it now, first in every order as in a fresh build.
        scene = std::move(prepared);
        // SetScreenSize reaches only the current scene, and the clocks may have run on since this
        // one was prepared, so both are brought up to date here.
        scene->camera.screenWidth = screenWidth;
        scene->camera.screenHeight = screenHeight;
        scene->routineGameClock = time.time;
        scene->routineRealClock = time.realTime;
        scene->Adopt(std::move(kept));
        return;
    }
    prepared.reset();
    scene = std::make_unique<Scene>(*this, name);
    scene->Adopt(std::move(kept));
    builders[name](*scene);
}

void Engine::Leave() {
    if (scene) scene->Leave();
}

void Engine::EndCallback() {
    // With two nested callbacks the first end takes the depth from 2 to 1 and returns; the second
    // reaches 0 and loads. Inside a frame the request is left for RunFrame.
    if (--callbackDepth > 0 || inFrame || pendingScene.empty()) return;
    std::string next = std::move(pendingScene);
    pendingScene.clear();
    DoLoad(next);
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    if (scene) {
        scene->camera.screenWidth = width;
        scene->camera.screenHeight = height;
    }
}

void Engine::RunFrame() {
    time.unscaledDeltaTime = Time::kFrameSeconds;
    time.deltaTime = Time::kFrameSeconds * time.timeScale;
    time.realTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;
    if (scene) {
        scene->camera.screenWidth = screenWidth;
        scene->camera.screenHeight = screenHeight;
        inFrame = true;
        scene->RunFrame();
        if (presentEveryFrame) scene->Present();
        inFrame = false;
    }
    // The edges are cleared after the scene has read them and before a pending load, so the press
    // that asked for a new scene is not seen again by that scene.
    input.EndFrame();
    if (!pendingScene.empty()) {
        std::string next = std::move(pendingScene);
        pendingScene.clear();
        DoLoad(next);
    }
}

void Engine::Present() {
    if (scene) scene->Present();
}

void Engine::Draw() const {
    if (services.renderer) Draw(*services.renderer);
}

void Engine::Draw(Renderer& renderer) const {
    if (!scene) return;
    // Two loads between draws raise the serial by 2 but give a single SceneChanged. Both counters
    // start at 0 and DoLoad raises one, so the first scene drawn is reported too.
    if (drawnSceneSerial != sceneSerial) {
        drawnSceneSerial = sceneSerial;
        renderer.SceneChanged();
    }
    scene->Draw(renderer);
}

}  // namespace engine
