/*
 * Builds the loading screen from the common objects and its layout, then adds the behaviour that
 * runs it and a "loading" state section that reads its progress, tip and frame back.
 */
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "scenes/CommonObjects.h"
#include "scenes/FrontScenes.h"
#include "title/LoadingSceneManager.h"

namespace scenes {

void BuildLoadingScene(engine::Scene& scene, const SceneContext& context) {
    BuildCommonObjects(scene, context);
    BuildLayout(scene, context);
    // Looked up once the layout is built; a null is allowed here, and the state then reports an
    // empty tipText.
    engine::Node* tips = scene.Find("Tips");
    auto& loading = scene.CreateNode("LoadingSceneManager")
                        .AddBehaviour<game::LoadingSceneManager>(scene.Find("ImageLoading"), tips);
    scene.AddStateSection("loading", [&loading, tips](nlohmann::json& s) {
        s["next"] = game::LoadingSceneManager::NextScene();
        s["progress"] = loading.LoadProgress();
        s["tip"] = loading.Tip();
        engine::Node* text = tips ? tips->Child(0) : nullptr;
        s["tipText"] = text && text->label ? text->label->text : std::string();
        s["frame"] = loading.ShownFrame();
    });
}

}  // namespace scenes
