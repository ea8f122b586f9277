#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

class PokerGameViewer;
class UIManager;

// Dispatches the control activations of the main-game screen by the control's tag and name, and
// keeps the state of the boards. The poker board's controls carry the tag "Poker": "Check",
// "Redraw", "Fold", "AutoFlip" and the exchange buttons "1" to "5"; "ButtonBuildTower" deals a
// new hand for the selected tile.
class ButtonManager : public engine::Behaviour {
public:
    static constexpr int HANDFUL = 5;

    struct Links {
        UIManager* uiManager = nullptr;
        engine::Node* PokerBoard = nullptr;
        engine::Node* BackGround1 = nullptr;
        engine::Node* PokerFoldButton = nullptr;
        const engine::Frame* foldPicture = nullptr;    // the board is open: fold it
        const engine::Frame* unfoldPicture = nullptr;  // the board is folded: bring it back
        std::array<engine::Node*, HANDFUL> RerollButtons{};
        engine::Node* RedrawButton = nullptr;
        engine::Node* AutoFlipButton = nullptr;
        engine::Node* PokerText = nullptr;
        engine::Node* QuestionButton = nullptr;
        engine::Node* BuildTowerButton = nullptr;
        PokerGameViewer* pokerGameViewer = nullptr;
    };

    ButtonManager() = default;
    void SetLinks(const Links& newLinks);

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

private:
    void PokerEvent(const std::string& name);
    // On or off picture of a control, leaving whether it can be used alone.
    static void ShowImage(engine::Node* control, bool on);
    void ShowPriceDisplays(bool show);

    Links links;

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
};

}  // namespace game
