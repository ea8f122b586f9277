#include "game/board/ObjectDetector.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void ObjectDetector::Update() {
    engine::Scene& scene = GetScene();
    const engine::Input& in = GetEngine().input;
    if (scene.PointerOverUi()) return;
    if (in.pointerPressed) {
        engine::Vec2 world = scene.camera.ScreenToWorld(in.pointer);
        hitTransform = scene.PickWorld(world);
        if (hitTransform && hitTransform->tag == "Tile") engine::Log::Line("Tile picked: " + hitTransform->name);
    }
    if (in.pointerReleased) hitTransform = nullptr;
}

}  // namespace game
