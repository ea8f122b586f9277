#pragma once

#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"

namespace game {

// Fits the fixed orthographic camera to the screen's shape every frame and plays the shake that
// signals a life loss.
class CameraManager : public engine::Behaviour, public CameraFacade {
public:
    void Update() override { SetCameraSize(); }
    void SetCameraSize();
    // Starts the shake: five one-frame jolts 0.05 s apart.
    void CameraShake() override;
    void SetGrayScale(float value) override { grayScale = value; }

    // The orthographic size for a scene and a screen height/width ratio; 0 when the scene keeps
    // its camera as it is.
    static float FitSize(const std::string& scene, float ratio);

private:
    engine::Routine ShakeRoutine();
    float grayScale = 0.0f;
};

}  // namespace game
