#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

class GameManager;
class SoundFacade;
class TitleState;

// Turns pointer presses on the board into tile selection and unit panels (main game), the logo
// and title-figure reactions (opening), and plays the click marker where the pointer went down.
// In the main game the pointer is ignored over interface elements and while a hand is played.
class ObjectDetector : public engine::Behaviour {
public:
    explicit ObjectDetector(GameManager* gm = nullptr) : GM(gm) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Node* GetHitTransform() const { return hitTransform; }
    bool GetCheckMouseClick() const { return checkMouseClick; }
    // Frame of the marker animation shown now, -1 when it is not running.
    int GetLoop() const { return checkMouseClick ? loop : -1; }
    engine::Node* GetMouseTransform() const { return mouseTransform; }

private:
    void Press();
    void PlayClick(const char* sound, bool play);
    engine::Routine MouseClickAnimation();

    GameManager* GM;
    SoundFacade* soundManager = nullptr;
    TitleState* titleState = nullptr;
    engine::Node* mouseTransform = nullptr;
    engine::FrameSequence spritesMouseClick;
    engine::Node* hitTransform = nullptr;
    bool checkMouseClick = false;
    int loop = 0;
};

}  // namespace game
