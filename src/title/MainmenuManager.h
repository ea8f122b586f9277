#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/flow/GameModes.h"

namespace engine {
class Node;
}

namespace game {

class GameInfo;
class TitleState;

// The title's main menu: its four pages, the choice of easy, hard or hell and of the trial level
// within hell, the locks of the modes not yet unlocked, and the history and update boards.
class MainmenuManager : public engine::Behaviour {
public:
    static constexpr int kPages = 4;
    static constexpr int kTrialLevels = 10;
    static constexpr float kTabTextShift = 36.0f;

    struct Links {
        std::array<engine::Node*, 2> imageModeButtonLock{};          // locks over the hard and hell buttons
        std::array<engine::Node*, 3> modeButtons{};                  // easy, hard, hell
        std::array<const engine::Frame*, 2> spriteModeButtonLock{};  // hard and hell unlocked
        std::array<engine::Node*, kPages> menuButtons{};             // pages: combat, shop, unit, achievement
        engine::Node* imageGameMode = nullptr;
        std::array<const engine::Frame*, 3> spriteGameMode{};
        std::array<engine::Node*, kPages> TextTransform{};  // the tab texts
        engine::Node* textInfo = nullptr;
        engine::Node* HistoryBoard = nullptr;
        engine::Node* UpdateBoard = nullptr;
        engine::Node* imageUpdateBoardIcon = nullptr;
        std::array<const engine::Frame*, 2> spriteUpdateIcon{};  // 1: seen
        engine::Node* buttonTrialUpDown = nullptr;
        engine::Node* textTrialMode = nullptr;
        engine::Node* textTrialInfo = nullptr;
    };

    MainmenuManager(TitleState* title, Links links) : Title(title), links(links) {}

    // Page 0 and the unlock flags of GameInfo.
    void Start() override;

    void SwapMenu(int i);
    void SwapGameMode(int i);
    void TrialModeUpDown(bool up);
    void SetTrialMode(int level);
    // At the title start: the unlocked pictures of hard and hell, and the highest trial level.
    void SetModeButtonImage();
    void HistoryBoardOnOff(bool on);
    void UpdateBoardOnOff(bool on);
    void UpdateBoardIconOff();
    void SwapTextPosition(int i);

    int GetButtonCurrent() const { return buttonCurrent; }
    int GetTrialModeCurrent() const { return trialModeCurrent; }
    int GetTrialModeMax() const { return trialModeMax; }
    bool IsUnlocked(int mode) const;
    // Which difficulty picture is shown (0 easy, 1 hard, 2 hell).
    int ShownDifficulty() const { return shownDifficulty; }

private:
    void SetText(engine::Node* node, const char* table, const std::string& key);
    void SetGameModeEverywhere(int mode);
    void ShowDifficulty(int i);

    TitleState* Title;
    Links links;
    std::array<bool, kMaxGameMode> checkGameMode{true};
    int buttonCurrent = 0;
    int trialModeCurrent = 0;
    int trialModeMax = 0;
    int shownDifficulty = 0;
    float textPos = -100.0f;
};

}  // namespace game
