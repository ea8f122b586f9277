#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace game {

class PokerGameViewer;
class PokerInfo;
class TimeControllerScripts;
class TitleState;
class UIManager;

// Dispatches the control activations of the main-game screen by the control's tag and name, reads
// the hot keys and keeps the state of the boards.
//   "Poker"           the hand board: "Check", "Redraw", "Fold", "AutoFlip", exchanges "1" to "5"
//   "ReinforceButton" "Reinforce" opens and "Fold" closes the reinforce board; any other name is a
//                     pattern button and buys a level
//   "Setting"         the settings board and its detail page: "LanguageLeft", "LanguageRight",
//                     "CameraShake", "Restart", "Main", "Exit" (each asks for confirmation),
//                     "Check" and "DetailSetting" (switch page), "Setting" and "Continue" (close)
//   "Warning"         the confirmation window: "ButtonConfirm", "ButtonCancel"
//   "Mission"         "Mission" and "Fold" open and close the board, "ButtonSkip" skips the
//                     notice, "1" to "3" choose a tab
//   "GameEnd"         the end boards: "ButtonClearFold" and "ButtonOverFold" fold their windows;
//                     "...NewGame", "...ToTitle" and "...Quit" are the ways on once a game has ended
//   "Access"          the interface settings page (InterfaceSettingsBoard)
//   any other tag     "ButtonBuildTower" deals a new hand, "ButtonSetting" opens the settings board
class ButtonManager : public engine::Behaviour {
public:
    static constexpr int HANDFUL = 5;
    static constexpr int MISSION_TABS = 3;
    static constexpr int PATTERNS = 4;

    struct Links {
        UIManager* uiManager = nullptr;
        engine::Node* PokerBoard = nullptr;
        engine::Node* BackGround1 = nullptr;
        engine::Node* PokerFoldButton = nullptr;
        const engine::Frame* foldPicture = nullptr;    // the board is open: fold it
        const engine::Frame* unfoldPicture = nullptr;  // the board is folded: bring it back
        std::array<engine::Node*, HANDFUL> RerollButtons{};
        engine::Node* RedrawButton = nullptr;
        // How many redraws this hand has left, shown on the redraw control.
        engine::Node* RedrawCount = nullptr;
        engine::Node* AutoFlipButton = nullptr;
        engine::Node* PokerText = nullptr;
        engine::Node* QuestionButton = nullptr;
        engine::Node* BuildTowerButton = nullptr;
        PokerGameViewer* pokerGameViewer = nullptr;
    };

    // The boards other than the hand board, and the controls on them.
    struct BoardLinks {
        TitleState* Title = nullptr;
        engine::Node* SettingBoard = nullptr;
        engine::Node* DetailSettingBoard = nullptr;
        engine::Node* BackGround2 = nullptr;
        engine::Node* window = nullptr;
        engine::Node* textWarning = nullptr;
        engine::Node* FadeOut = nullptr;
        engine::Node* imageCameraShakeCheck = nullptr;
        std::array<const engine::Frame*, 2> spriteShakeCheckOnOFf{};  // 0 shake on, 1 off
        engine::Node* MissionBoard = nullptr;
        std::array<engine::Node*, MISSION_TABS> MissionButtons{};
        // The page of each tab when its control has no child named "Board".
        std::array<engine::Node*, MISSION_TABS> MissionTabBoards{};
        engine::Node* ReinforceOpenButton = nullptr;
        engine::Node* ReinforceFoldButton = nullptr;
        engine::Node* ReinforceBoard = nullptr;
        std::array<engine::Node*, PATTERNS> ReinforceButtons{};
        engine::Node* windowGameClear = nullptr;
        engine::Node* windowGameOver = nullptr;
        engine::Node* ImageGameClearFold = nullptr;
        engine::Node* ImageGameOverFold = nullptr;
        std::array<const engine::Frame*, 2> spriteFold{};  // 0 window shown, 1 folded
        // The speed button, which also holds the pause (Space, P).
        TimeControllerScripts* gameSpeed = nullptr;
    };

    ButtonManager() = default;
    void SetLinks(const Links& newLinks);
    // The "?" table, which Escape closes before anything else.
    void SetPokerInfo(PokerInfo* info) { pokerInfo = info; }
    // Binds every control of those boards to ButtonEvent.
    void SetBoardLinks(const BoardLinks& newLinks);
    const BoardLinks& GetBoardLinks() const { return boards; }

    // The hot keys, only in the main game.
    void Update() override;

    // Every control of the screen is bound here; it reads the tag and name of the control just
    // activated.
    void ButtonEvent();

    // A restored game: the poker board shown or hidden with its background.
    void LoadPokerIsActive(bool active);
    // "ButtonBuildTower" becomes usable or not and shows its on or off picture.
    void BuildTowerButtonIsActive(bool active);
    void FoldButtonSetActive(bool active);
    // The fold control shows what pressing it will do.
    void ShowFoldPicture(bool folded);
    // The fold control cannot be used while blocked.
    void SetFoldButtonBlock(bool block);
    // Shows the poker board and its fold control when the hub has a tile selected for a summon.
    void OnGame();

    void SetCheckPokerIsActive(bool active) { checkPokerIsActive = active; }
    void SetCheckBuildTowerIsActive(bool active) { checkBuildTowerIsActive = active; }
    void SetCheckReinforceIsActive(bool active) { checkReinforce = active; }
    void SetRedrawAvailable(int count);
    void SetDiscountCost(int cost) { rerollDiscount = cost; }
    void SetCheckAutoFlipIsActive(bool active);
    bool GetCheckPokerIsActive() const { return checkPokerIsActive; }
    bool GetCheckPokerIsFirst() const { return checkPokerIsFirst; }
    bool GetCheckPokerUIIsFold() const { return checkPokerUIIsFold; }
    bool GetCheckAutoFlipIsActive() const { return checkAutoFlipIsActive; }
    bool GetCheckBuildTowerIsActive() const { return checkBuildTowerIsActive; }
    int GetRedrawAvailableCount() const { return redrawAvailableCount; }
    int GetRedrawCheckCount() const { return redrawCheckCount; }
    int GetMaxRerollCount() const { return maxRerollCount; }

    // The hand flow, as the poker controls run it.
    void StartHand();
    void RerollCard(int slot);
    void RedrawHand();
    void FoldBoard();
    void ToggleAutoFlip();
    void PlayHand();
    // The price displays and on or off pictures of the exchange buttons, from the prices, the
    // player's gold and the slot limit.
    void RefreshRerollButtons();

    // Confirmed: the way out the confirmation window asked about (CheckWarningState).
    void EventConfirm();
    // The ways out of a game, confirmed in the settings or chosen on an end board: the user data is
    // saved, then a new game starts, the title loads after a fade, or the program quits.
    static constexpr int kNewGame = 1;
    static constexpr int kToTitle = 2;
    static constexpr int kQuit = 3;
    void LeaveGame(int way);
    // Opens the settings board and pauses the game, or closes it and restores the earlier speed.
    void KeyDownEscape();
    // Only while the settings board is open: a new game at once, without confirmation.
    void HotKeyRestart();
    // Switches between the settings board and its detail page.
    void keyOption();
    void keyMission();
    // Shows the next mission tab.
    void keyTab();
    void keyReinforce();
    void CloseReinforceBoard() {
        if (checkReinforce) SetReinforceBoard(false);
    }
    // A purchase with reinforce button j (0 Spade, 1 Diamond, 2 Heart, 3 Clover).
    void keyReinforcePat(int j);
    // The confirmation window with the localised text of the table and key.
    void ShowWarning(const std::string& table, const std::string& key, int state);
    // Fades to black on real time, then loads the title.
    void StartMainGameFadeOut();
    // The camera-shake toggle shows the hub's setting.
    void ShowCameraShake();

    // While it answers true (a key is being bound on the settings board) no hot key acts.
    void SetKeyCapture(std::function<bool()> capturing) { keyCapture = std::move(capturing); }
    // The controls tagged "Access" (the interface settings page) are handed on by name.
    void SetAccessEvents(std::function<void(const std::string&)> handler) { accessEvent = std::move(handler); }

    bool GetCheckOption() const { return checkOption; }
    bool GetCheckSetting() const { return checkSetting; }
    bool GetCheckMission() const { return checkMission; }
    int GetCheckMissionTab() const { return checkMissionTab; }
    bool GetCheckReinforce() const { return checkReinforce; }
    bool GetCheckFold() const { return checkFold; }
    int GetCheckWarningState() const { return CheckWarningState; }
    float GetTScale() const { return tScale; }

    // Scene positions of the direct loads.
    static constexpr int kTitleScene = 1;
    static constexpr int kMainGameScene = 2;

private:
    void PokerEvent(const std::string& name);
    void ReinforceEvent(engine::Node& control);
    void SettingEvent(const std::string& name);
    void WarningEvent(const std::string& name);
    void MissionEvent(const std::string& name);
    void EndBoardEvent(const std::string& name);
    void EndWindowFold(const std::string& name);
    void ShowMissionTab(int tab);
    void SetReinforceBoard(bool open);
    void ReinforcePurchase(engine::Node* button);
    void HotKeys();
    engine::Routine MainGameFadeOut();
    void Bind(engine::Node* control);
    // On or off picture of a control, leaving whether it can be used alone.
    static void ShowImage(engine::Node* control, bool on);
    void ShowPriceDisplays(bool show);

    void ShowRedrawCount();

    Links links;
    BoardLinks boards;
    PokerInfo* pokerInfo = nullptr;

    bool checkPokerUIIsFold = false;
    bool checkPokerIsActive = false;
    bool checkPokerIsFirst = false;
    bool checkBuildTowerIsActive = false;
    bool checkAutoFlipIsActive = false;
    int redrawAvailableCount = 0;
    int redrawCheckCount = 0;
    int rerollCost = 10;
    int rerollDiscount = 0;
    int maxRerollCount = 5;

    bool checkOption = false;
    bool checkSetting = false;
    bool checkMission = false;
    int checkMissionTab = 1;
    bool checkReinforce = false;
    bool checkFold = true;
    int CheckWarningState = 0;
    float tScale = 1.0f;
    // The settings board paused the game (the clock was running when it opened).
    bool pausedBySettings = false;
    engine::Color tempColor{0, 0, 0, 0};
    std::function<bool()> keyCapture;
    std::function<void(const std::string&)> accessEvent;
};

}  // namespace game
