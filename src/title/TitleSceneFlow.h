#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

class TitleState;

// How the opening and the title come and go for TitleState: the maker's logo, the blinking title
// text, the black curtain between scenes and the way out of each scene.
class TitleSceneFlow : public engine::Behaviour {
public:
    static constexpr double kLogoStep = 0.08;
    static constexpr double kHoldStep = 0.05;
    static constexpr int kHoldSteps = 30;
    static constexpr double kLeaveWait = 2.0;
    static constexpr double kBlinkCycle = 0.1;
    static constexpr double kBlinkCycleLeaving = 0.01;

    struct Links {
        engine::Node* TextTitle = nullptr;            // the blinking "touch to start" text (opening)
        engine::Node* logo = nullptr;                 // the logo's root (opening)
        engine::Node* imageLoading = nullptr;         // the logo picture (opening)
        engine::Node* SceneSwapBackground = nullptr;  // the full-screen black curtain
        engine::FrameSequence spriteLogo;
    };

    TitleSceneFlow(TitleState* title, Links links);

    // Opening: the logo routine. Title: the curtain lifts.
    void Start() override;
    // Opening: the title text blinks, a round at a time.
    void Update() override;

    // Opening to title (the second touch on the title): does nothing during the logo or twice.
    void StartMainMenu();
    // The curtain: true fades to black, false from black to clear; never two at once.
    void StartSceneSwap(bool check);
    // Leaves the scene for `sceneName` as the scene it is in has it.
    void LoadNextScene(const std::string& sceneName);

    bool GetCheckMainMenu() const { return checkMainMenu; }
    bool GetCheckSceneSwap() const { return checkSceneSwap; }
    bool GetCheckTitleText() const { return checkTitleText; }
    double GetCycle() const { return cycle; }
    // What the opening shows: the logo frame (-1 when the logo is hidden) and the curtain's opacity.
    int LogoFrame() const { return logoFrame; }
    int CurtainAlpha() const { return curtainAlpha; }
    const std::string& NextScene() const { return nextScene; }
    // The user's data file is there (a player who has started before).
    bool UserFileExists() const;

private:
    engine::Routine LogoRoutine();
    engine::Routine TitleTextBlink();
    engine::Routine SceneSwap(bool check);
    engine::Routine MainMenuRoutine();
    engine::Routine Leaving();
    void ShowCurtain(int alpha);
    void SetTextAlpha(int alpha);
    void ShowLogoFrame(int index);

    TitleState* title;
    Links links;
    bool checkMainMenu = false;
    bool checkTitleText = false;
    bool checkSceneSwap = false;
    double cycle = kBlinkCycle;
    int logoFrame = -1;
    int curtainAlpha = 0;
    std::string nextScene;
};

}  // namespace game
