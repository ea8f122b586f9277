/*
 * Registers the builders of five scenes by name. Four of them share one page whose single button
 * loads the next scene: opening leads to title, and title, loading and tutorial lead to mainGame.
 * The main game has its own builder. Nothing is built at registration; each builder works on the
 * scene it is handed.
 */
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "platform/AppUpdater.h"
#include "scenes/CommonObjects.h"
#include "scenes/MainGameScene.h"
#include "scenes/SaveObjects.h"
#include "scenes/SceneContext.h"

namespace scenes {
namespace {

// A simple page with the game's name and one button that loads the next scene.
void BuildPage(engine::Scene& scene, const SceneContext& context, const std::string& buttonKey,
               const std::string& next) {
    BuildCommonObjects(scene, context);
    BuildLayout(scene, context);
    const engine::Resources& res = context.engine->resources;
    engine::Node& logo = scene.CreateNode("Logo", nullptr, engine::Space::Canvas);
    logo.frame = res.First("ui/logo");
    logo.position = {960, 380};
    logo.size = {900, 260};
    engine::Node& button = scene.CreateNode("ButtonStart", nullptr, engine::Space::Canvas);
    button.frame = res.First("ui/button");
    button.position = {960, 760};
    button.size = {420, 120};
    engine::Button& b = button.MakeButton();
    b.onPicture = button.frame;
    engine::Engine* engine = context.engine;
    // The name is copied into the handler because the parameter refers to a string that is gone by
    // the time of the click.
    b.onClick = [engine, next](engine::Node&) { engine->LoadScene(next); };
    engine::Label& label = button.MakeLabel();
    label.table = "etc";
    label.key = buttonKey;
    // Without a string service the text is left unset here, while the table and key above are
    // still recorded.
    if (engine->services.strings) label.text = engine->services.strings->Get("etc", buttonKey);
    label.fontSize = 48;
    // The bridge to the player's lasting progress (not in the loading scene).
    if (scene.Name() != "loading") BuildTitleState(scene, context);
}

}  // namespace

void RegisterScenes(engine::Engine& engine, const SceneContext& context) {
    // Each builder keeps its own copy of the context, as it runs after this function has returned.
    // What the context points to must still be alive then.
    engine.RegisterScene("opening", [context](engine::Scene& s) {
        BuildPage(s, context, "TapToStart", "title");
        s.CreateNode("AppUpdater").AddBehaviour<platform::AppUpdater>();
    });
    engine.RegisterScene("title", [context](engine::Scene& s) { BuildPage(s, context, "Start", "mainGame"); });
    engine.RegisterScene("mainGame", [context](engine::Scene& s) { BuildMainGameScene(s, context); });
    engine.RegisterScene("loading", [context](engine::Scene& s) { BuildPage(s, context, "Loading", "mainGame"); });
    engine.RegisterScene("tutorial", [context](engine::Scene& s) { BuildPage(s, context, "BackToGame", "mainGame"); });
}

}  // namespace scenes
