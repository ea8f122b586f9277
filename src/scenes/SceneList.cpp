/*
 * Binds five scene names to their builder functions. Each lambda holds its own copy of the
 * context, so the caller's object may go away, but the engine, content and services it points to
 * must outlive every build.
 */
#include "engine/Scene.h"
#include "scenes/FrontScenes.h"
#include "scenes/MainGameScene.h"
#include "scenes/SceneContext.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const SceneContext& context) {
    engine.RegisterScene("opening", [context](engine::Scene& s) { BuildOpeningScene(s, context); });
    engine.RegisterScene("title", [context](engine::Scene& s) { BuildTitleScene(s, context); });
    engine.RegisterScene("mainGame", [context](engine::Scene& s) { BuildMainGameScene(s, context); });
    engine.RegisterScene("loading", [context](engine::Scene& s) { BuildLoadingScene(s, context); });
    engine.RegisterScene("tutorial", [context](engine::Scene& s) { BuildTutorialScene(s, context); });
}

}  // namespace scenes
