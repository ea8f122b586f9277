#pragma once

namespace game {

class GameManager;

// The main game's side of the stored settings: camera shake, game speed and automatic card turning
// as the user data hands them in when a scene begins, and as the settings board changes them and
// hands them back to be stored.
class SettingsBridge {
public:
    explicit SettingsBridge(GameManager& hub) : hub(hub) {}

    // Shakes the camera when the setting is on.
    void CameraShake();
    void ChangeCameraShake();
    // Called when the stored value is off.
    void LoadCameraShake();
    bool GetCameraShake() const { return isCameraShake; }
    void LoadSpeed();
    void LoadAutoFlip(bool flipOn);
    void SaveSpeed(bool isSpeed);
    void SaveAutoFlip(bool flipOn);

private:
    GameManager& hub;
    bool isCameraShake = true;
};

}  // namespace game
