/*
 * Checks that the hand is five real cards, sorts pointers to them and passes those to
 * HandEvaluator. Check is the shared path behind CheckDeck and TempCheckDeck: it stores rank and
 * card number, then calls the text callback if one is set. A hand that fails the check leaves the
 * stored values alone.
 */
#include "game/poker/CardChecker.h"

#include "game/poker/DeckResult.h"

namespace game {

CardChecker::CardChecker(const CardAdapter& adapter) : adapter(adapter) {}

bool CardChecker::SortDeck(HandEvaluator::Hand& sorted) {
    const std::vector<Card*>& myDeck = adapter.GetMyDeck();
    if (myDeck.size() != HandEvaluator::HANDFUL) {
        return false;
    }
    for (int i = 0; i < HandEvaluator::HANDFUL; ++i) {
        if (myDeck[i] == nullptr || !myDeck[i]->IsRealCard()) {
            return false;
        }
        sorted[i] = myDeck[i];
    }
    HandEvaluator::SortHand(sorted);
    // Replaced only after every card has passed; the copies stay as they are when the hand changes
    // later.
    sortedCard.clear();
    for (const Card* card : sorted) {
        sortedCard.push_back(*card);
    }
    return true;
}

bool CardChecker::Check(int handful) {
    HandEvaluator::Hand sorted{};
    if (handful != HandEvaluator::HANDFUL || !SortDeck(sorted)) {
        return false;
    }
    const HandEvaluation evaluation = HandEvaluator::Evaluate(sorted);
    result = evaluation.result;
    topNum = evaluation.cardNumber;
    if (showPokerText) {
        showPokerText(result);
    }
    return true;
}

int CardChecker::CheckDeck(int handful) {
    // The outcome is ignored on purpose of the return value: after a failure, result still holds
    // the last rank.
    Check(handful);
    return result;
}

void CardChecker::TempCheckDeck() {
    if (Check(HandEvaluator::HANDFUL) && setPreview) {
        setPreview(result, topNum);
    }
}

int CardChecker::ConvertDeckNum() {
    HandEvaluator::Hand sorted{};
    // This refreshes sortedCard as well, but not the stored rank and card number.
    if (!SortDeck(sorted)) {
        return 0;
    }
    return HandEvaluator::ConvertDeckNum(sorted);
}

int CardChecker::ConvertResultCardNum(int resultIndex, int resultNum) {
    return HandEvaluator::ConvertResultCardNum(resultIndex, resultNum);
}

int CardChecker::ComputeResult(const std::vector<Card>& cards, int handful) {
    if (handful != HandEvaluator::HANDFUL || cards.size() != HandEvaluator::HANDFUL) {
        return static_cast<int>(deckResult::Top);
    }
    HandEvaluator::Hand hand{};
    for (int i = 0; i < HandEvaluator::HANDFUL; ++i) {
        // The pointers refer to the caller's cards, in the order given; nothing is sorted here.
        hand[i] = &cards[i];
    }
    return HandEvaluator::ComputeResult(hand);
}

}  // namespace game
