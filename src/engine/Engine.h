#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Frames.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Time.h"

namespace engine {

// The backends a run has; any may be missing in tests.
struct Services {
    Renderer* renderer = nullptr;
    AudioBackend* audio = nullptr;
    Preferences* prefs = nullptr;
    StringTables* strings = nullptr;
    FileStore* files = nullptr;
    SystemServices* system = nullptr;
};

// The runtime: the current scene, the clock, input, the two random generators and the services.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(Services services, const Resources& resources, uint64_t seed);
    ~Engine();

    // Scenes are registered in list order (positions used by direct loads).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    const std::vector<std::string>& SceneNames() const { return sceneOrder; }
    // Loads a scene: at once between frames, at the end of the frame when asked during one.
    bool LoadScene(const std::string& name);
    bool LoadScene(int listPosition);
    // Builds a scene ahead of its load (the loading scene's work) without running it; the next
    // LoadScene of that name activates it instead of building it again. Any other load drops it.
    bool PrepareScene(const std::string& name);
    bool IsPrepared(const std::string& name) const { return prepared && prepared->Name() == name; }

    // Game actions run between frames (a control activated by the automation driver) bracket
    // themselves with these, so a scene load they ask for waits until they have returned.
    void BeginCallback() { ++callbackDepth; }
    void EndCallback();

    // The program is about to end: the current scene is left (its leave hooks run) while the
    // services are still there. Also done by the destructor; a second call does nothing.
    void Leave();

    // Runs one logical frame (1/60 s of real time, scaled game time).
    void RunFrame();
    // Brings what the scene shows up to date with the game (health bars, digit displays...). It
    // happens after every frame unless presentEveryFrame is off (a headless simulation nobody
    // watches); then whoever looks at the scene asks for it first.
    void Present();
    bool presentEveryFrame = true;
    void Draw() const;
    void Draw(Renderer& renderer) const;

    Scene* CurrentScene() const { return scene.get(); }
    void SetTimeScale(double scale) { time.timeScale = scale < 0 ? 0 : scale; }
    double TimeScale() const { return time.timeScale; }
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    Services services;
    const Resources& resources;
    Input input;
    Time time;
    Random gameRandom;
    Random cosmeticRandom;

private:
    void DoLoad(const std::string& name);

    std::map<std::string, SceneBuilder> builders;
    std::vector<std::string> sceneOrder;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Scene> prepared;
    std::string pendingScene;
    bool inFrame = false;
    int callbackDepth = 0;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Counts scene loads, so that drawing can tell its renderer when a new scene is first drawn.
    uint64_t sceneSerial = 0;
    mutable uint64_t drawnSceneSerial = 0;
};

}  // namespace engine
