#include "game/board/CameraManager.h"

#include <array>
#include <string>

#include "engine/Scene.h"

namespace game {

namespace {

// Half the board's width in world units with the portal and the castle whole (they stand at 3.75
// either side; the portal's picture reaches 0.31 further, the map 0.25): no screen shape may cut
// them off.
constexpr float kBoardHalfWidth = 4.06f;

float BoardSize(float ratio) {
    if (ratio <= 0.5f) return 1.837505f;
    if (ratio <= 0.6f) return 2.137505f;
    if (ratio <= 0.8f) return 2.937505f;
    return 3.006862f;
}

}  // namespace

float CameraManager::FitSize(const std::string& scene, float ratio) {
    if (scene == "mainGame" || scene == "tutorial") {
        const float wide = kBoardHalfWidth * ratio;
        const float size = BoardSize(ratio);
        return size > wide ? size : wide;
    }
    if (scene == "opening") {
        if (ratio <= 0.6f) return 0.937505f;
        if (ratio <= 0.7f) return 1.237505f;
        return 1.337505f;
    }
    return 0.0f;
}

void CameraManager::SetCameraSize() {
    engine::Camera& cam = GetScene().camera;
    if (cam.screenWidth <= 0) return;
    float size = FitSize(GetScene().Name(), static_cast<float>(cam.screenHeight) / cam.screenWidth);
    if (size <= 0.0f) return;
    cam.orthoSize = size;
    cam.position = {0.0f, 0.0f};
}

void CameraManager::CameraShake() {
    StartRoutine("CameraShake", ShakeRoutine());
}

engine::Routine CameraManager::ShakeRoutine() {
    static constexpr std::array<engine::Vec2, 5> kJolts{
        {{0.239f, 0.177f}, {0.229f, 0.107f}, {0.179f, 0.117f}, {0.189f, 0.147f}, {0.199f, 0.137f}}};
    GetScene().camera.position = kJolts[0];
    for (size_t i = 1; i < kJolts.size(); ++i) {
        co_await engine::WaitGame(0.05);
        GetScene().camera.position = kJolts[i];
    }
}

}  // namespace game
