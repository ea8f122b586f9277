#include "game/common/SliderPositionAutoSetter.h"

#include "engine/Engine.h"

namespace game {

void SliderPositionAutoSetter::Setup(engine::Node* target) {
    targetId = target ? target->Id() : 0;
    hasTarget = true;
    isPlaced = false;
}

void SliderPositionAutoSetter::Present() {
    if (!hasTarget) return;
    engine::Scene& scene = GetScene();
    engine::Node* target = scene.FindById(targetId);
    if (!target || target->Destroyed()) {
        scene.Destroy(&GetNode());
        hasTarget = false;
        return;
    }
    const engine::Camera& cam = scene.camera;
    Placement now{target->WorldPosition(), cam.position, distance, cam.orthoSize, cam.screenWidth, cam.screenHeight};
    if (isPlaced && now == placed) return;
    placed = now;
    isPlaced = true;
    // Screen pixels to canvas units; screen y grows downwards, as the canvas does, while the
    // offset is given with y up.
    engine::Vec2 screen = cam.WorldToScreen(now.target);
    engine::CanvasFit fit = scene.Canvas();
    engine::Vec2 offset{distance.x * 2.0f, -distance.y * 2.0f};
    engine::Vec2 canvas = fit.ScreenToCanvas(screen + offset * fit.Scale());
    GetNode().SetWorldPosition(canvas);
}

}  // namespace game
