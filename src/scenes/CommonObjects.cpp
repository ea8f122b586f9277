#include "scenes/CommonObjects.h"

#include "engine/Scene.h"
#include "game/board/CameraManager.h"
#include "game/flow/GameInfo.h"
#include "game/interface/SoundManager.h"
#include "persistence/FirebaseManager.h"
#include "platform/AppUpdater.h"

namespace scenes {
namespace {

// Hands the cloud backup its answers on the main thread, once a frame, in every scene.
class CloudAnswers : public engine::Behaviour {
public:
    explicit CloudAnswers(game::FirebaseManager& manager) : firebase(manager) {}
    void Update() override { firebase.Poll(); }

private:
    game::FirebaseManager& firebase;
};

}  // namespace

CommonObjects BuildCommonObjects(engine::Scene& scene, const SceneContext& context) {
    engine::Engine& engine = *context.engine;
    CommonObjects common;
    // A second copy brought by a later scene removes itself; the first one lives on.
    scene.CreateNode("GameInfo").AddBehaviour<game::GameInfo>(engine.services.prefs);
    common.gameInfo = game::GameInfo::Instance();
    if (context.firebase) scene.CreateNode("FirebaseManager").AddBehaviour<CloudAnswers>(*context.firebase);
    scene.CreateNode("Main Camera").AddBehaviour<game::CameraManager>().SetCameraSize();
    common.soundManager =
        &scene.CreateNode("SoundManager").AddBehaviour<game::SoundManager>(engine.services.audio, common.gameInfo);
    // The store's update check runs where the program starts; the desktop build only logs.
    if (scene.Name() == "mainGame") scene.CreateNode("AppUpdater").AddBehaviour<platform::AppUpdater>();
    return common;
}

void BuildLayout(engine::Scene& scene, const SceneContext& context, const std::string& layoutScene) {
    for (const engine::Layout* layout : context.content->LayoutsFor(layoutScene.empty() ? scene.Name() : layoutScene))
        layout->Build(scene, context.engine->resources, context.engine->services.strings);
}

}  // namespace scenes
