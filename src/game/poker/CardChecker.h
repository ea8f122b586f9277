#pragma once

#include <functional>
#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/HandEvaluator.h"

namespace game {

// Evaluates the hand on the board and remembers the last result, which is what a pending hand
// saves. The rank text and the unit preview are the scene's: it hands in the two callbacks.
class CardChecker {
public:
    explicit CardChecker(const CardAdapter& adapter);

    // Sorts the hand, records its rank and card number, asks for the rank text and returns the
    // rank. A hand that is not five real cards changes nothing and returns the last rank.
    int CheckDeck(int handful);
    // CheckDeck(5), then asks for the unit preview of the rank and card number (not when the hand
    // could not be evaluated).
    void TempCheckDeck();
    // Sorts the hand and returns its rank code; 0 when the hand is not five real cards.
    int ConvertDeckNum();
    static int ConvertResultCardNum(int resultIndex, int resultNum);
    // Rank of a sorted hand of handful cards; only five-card hands have a rank, others give Top.
    static int ComputeResult(const std::vector<Card>& cards, int handful);

    int GetDeckResult() const { return result; }
    int GetConvertDeckNum() const { return topNum; }
    const std::vector<Card>& GetSortedCard() const { return sortedCard; }

    void SetShowPokerText(std::function<void(int result)> show) { showPokerText = std::move(show); }
    void SetPreview(std::function<void(int result, int topNum)> show) { setPreview = std::move(show); }

private:
    bool Check(int handful);
    // Copies the hand into sortedCard, highest rank first; false when it is not five real cards.
    bool SortDeck(HandEvaluator::Hand& sorted);

    const CardAdapter& adapter;
    std::vector<Card> sortedCard;
    int result = 0;
    int topNum = 0;
    std::function<void(int)> showPokerText;
    std::function<void(int, int)> setPreview;
};

}  // namespace game
