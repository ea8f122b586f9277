/*
 * Builds the opening scene. The common objects and the layout come first, and the title's parts
 * are then looked up by name in the scene. Pictures lie on the canvas but touches are picked on
 * the board, so canvas rects are converted to board rects. The title state and the flow share one
 * node; the flow is handed the state and the nodes found, and a state section reads both back.
 */
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/board/ObjectDetector.h"
#include "platform/AppUpdater.h"
#include "scenes/CommonObjects.h"
#include "scenes/FrontScenes.h"
#include "scenes/SaveObjects.h"
#include "title/TitleArcher.h"
#include "title/TitleSceneFlow.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

constexpr float kCanvasHeight = 1080.0f;
constexpr engine::Vec2 kCanvasCentre{960.0f, 540.0f};
constexpr float kArcherPixelScale = 2.4f;

// The board rect that lies under a canvas rect (the opening's touches are picked on the board).
engine::Rect BoardRectUnder(const engine::Scene& scene, engine::Vec2 canvasPos, engine::Vec2 canvasSize) {
    // Board units per canvas pixel, as orthoSize is half the visible height: an orthoSize of 5.4
    // gives 0.01. It is read once, so a rect made here does not follow a later change of the
    // camera's size.
    const float k = 2.0f * scene.camera.orthoSize / kCanvasHeight;
    // Canvas y grows downwards and board y upwards, hence the swapped subtraction: at k = 0.01 the
    // canvas point 1540, 760 becomes 5.8, -2.2. The camera's position is not added, so the result
    // fits a camera at the board's origin.
    return engine::Rect{{(canvasPos.x - kCanvasCentre.x) * k, (kCanvasCentre.y - canvasPos.y) * k},
                        {canvasSize.x * k, canvasSize.y * k}};
}

}  // namespace

void BuildOpeningScene(engine::Scene& scene, const SceneContext& context) {
    BuildCommonObjects(scene, context);
    BuildLayout(scene, context);
    const engine::Resources& res = context.engine->resources;

    // The archer on the title, and the two touch areas: the archer, and the whole title behind it.
    engine::Node& archer = scene.CreateNode("TitleArcher", nullptr, engine::Space::Canvas);
    archer.position = {1540, 760};
    archer.sortOrder = 4;
    archer.AddBehaviour<game::TitleArcher>(res.Frames("unit/Tower/archer/archer_idle"),
                                           res.Frames("unit/Tower/archer/archer_atk"), kArcherPixelScale);
    engine::Node& titleArea = scene.CreateNode("TitleArea");
    titleArea.tag = "Title";
    titleArea.pickArea = BoardRectUnder(scene, kCanvasCentre, {1920, 1080});
    engine::Node& archerArea = scene.CreateNode("TitleArcherArea");
    archerArea.tag = "TitleArcher";
    archerArea.sortOrder = 10;
    // Taken from the archer's own position, so moving the picture above moves its touch area too.
    // It covers canvas x 1410 to 1670 and y 600 to 920, inside the title's area.
    archerArea.pickArea = BoardRectUnder(scene, archer.position, {260, 320});

    game::TitleState& title = BuildTitleState(scene, context);
    engine::Node& titleNode = title.GetNode();
    game::TitleSceneFlow::Links links;
    links.TextTitle = scene.Find("TextTitle");
    links.logo = scene.Find("Logo");
    links.imageLoading = scene.Find("ImageLoading");
    links.SceneSwapBackground = scene.Find("SceneSwapBackground");
    links.spriteLogo = res.Frames("title/maker_logo");
    auto& flow = titleNode.AddBehaviour<game::TitleSceneFlow>(&title, links);
    scene.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>();
    // The store's update check runs where the program starts.
    scene.CreateNode("AppUpdater").AddBehaviour<platform::AppUpdater>();

    // The flow and the title are held by reference, so this may run only while their nodes live.
    scene.AddStateSection("opening", [&flow, &title, text = links.TextTitle](nlohmann::json& s) {
        s["logoFrame"] = flow.LogoFrame();
        s["checkLogo"] = title.GetCheckLogo();
        s["checkMainMenu"] = flow.GetCheckMainMenu();
        s["checkSceneSwap"] = flow.GetCheckSceneSwap();
        s["blinking"] = flow.GetCheckTitleText();
        s["cycle"] = flow.GetCycle();
        s["curtain"] = flow.CurtainAlpha();
        s["titleTextAlpha"] = text && text->label ? text->label->color.a : 0.0f;
        // Stays 0 when the node or its behaviour is not found, so the field is present either way.
        s["archerClicks"] = 0;
        if (engine::Node* a = flow.GetScene().Find("TitleArcher"))
            if (auto* b = a->GetBehaviour<game::TitleArcher>()) s["archerClicks"] = b->Clicks();
    });
}

}  // namespace scenes
