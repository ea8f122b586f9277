#pragma once

namespace game {

// What the card facade asks of the in-game interface: whether the hand is the board's first
// deal, and what the board shows about the hand. The interface implements it and the scene
// builder hands it to the card facade, so the hand on the board needs no interface header.
class PokerBoardView {
public:
    virtual bool GetCheckPokerIsFirst() const = 0;
    virtual void RefreshRerollButtons() = 0;
    virtual void PrintSymbol() = 0;
    virtual void ShowPokerText(int result) = 0;
    virtual void SetPreview(int result, int topNum) = 0;

protected:
    ~PokerBoardView() = default;
};

}  // namespace game
