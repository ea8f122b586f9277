/*
 * Passes stored settings between the main game's objects and the title state, which saves them.
 * The load methods apply a stored value and do nothing outside the main game; the save methods
 * forward a value without that check. Only camera shake is held here; speed lives in the speed
 * button, and card turning is reached through the UI manager.
 */
#include "game/flow/SettingsBridge.h"

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeControllerScripts.h"

namespace game {

namespace {

const engine::Color kSettingOff{0.4f, 0.4f, 0.4f, 1.0f};

void ShowCameraShake(const engine::Scene& scene, bool on) {
    if (engine::Node* label = scene.Find("TextCameraShake"); label && label->label)
        label->label->color = on ? engine::Color::White() : kSettingOff;
}

}  // namespace

void SettingsBridge::CameraShake() {
    if (isCameraShake && hub.links.mainCamera) hub.links.mainCamera->CameraShake();
}

void SettingsBridge::ChangeCameraShake() {
    if (!hub.InMainGame()) return;
    isCameraShake = !isCameraShake;
    ShowCameraShake(hub.GetScene(), isCameraShake);
    engine::Log::Line(std::string("CameraShake On/Off: ") + (isCameraShake ? "True" : "False"));
    if (hub.links.titleState) hub.links.titleState->SaveCameraShake(isCameraShake);
}

// isCameraShake starts out true, so only a stored off needs loading.
void SettingsBridge::LoadCameraShake() {
    if (!hub.InMainGame()) return;
    isCameraShake = false;
    ShowCameraShake(hub.GetScene(), false);
}

// Takes no value because ApplyStoredSpeed picks at least double speed: a call means the setting is
// on.
void SettingsBridge::LoadSpeed() {
    if (!hub.InMainGame()) return;
    if (engine::Node* node = hub.GetScene().Find("ButtonGameSpeed"))
        if (auto* speed = node->GetBehaviour<TimeControllerScripts>()) speed->ApplyStoredSpeed();
}

void SettingsBridge::LoadAutoFlip(bool flipOn) {
    if (!hub.InMainGame()) return;
    if (hub.links.uiManager) hub.links.uiManager->SetCheckAutoFlipIsActive(flipOn);
}

void SettingsBridge::SaveSpeed(bool isSpeed) {
    if (hub.links.titleState) hub.links.titleState->SaveSpeed(isSpeed);
}

void SettingsBridge::SaveAutoFlip(bool flipOn) {
    if (hub.links.titleState) hub.links.titleState->SaveAutoFlip(flipOn);
}

}  // namespace game
