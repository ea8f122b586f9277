/*
 * Connects the card rules to the board: the rules report through two callbacks set in the
 * constructor, which pass the results on to CardManager.
 */
#include "game/poker/board/CardChecker.h"

#include "engine/Node.h"
#include "game/poker/board/CardManager.h"

namespace game::pokerboard {

CardChecker::CardChecker(CardManager& cardManager, const CardAdapter& adapter)
    : cardManager(cardManager), rules(adapter) {
    // Both callbacks hold this object's address, so they work only while it stays in place.
    rules.SetShowPokerText([this](int result) { this->cardManager.ShowPokerText(result); });
    rules.SetPreview([this](int result, int topNum) {
        // The rank indexes towerFaces, so one out of range leaves the portrait alone but is still
        // passed on.
        if (towerPreview && result >= 0 && result < kHandRankCount) towerPreview->frame = towerFaces[result];
        this->cardManager.SetPreview(result, topNum);
    });
}

void CardChecker::SetTowerPreview(engine::Node* preview, std::array<const engine::Frame*, kHandRankCount> faces) {
    towerPreview = preview;
    towerFaces = faces;
}

int CardChecker::CheckDeck(int handful) {
    return rules.CheckDeck(handful);
}

void CardChecker::TempCheckDeck() {
    rules.TempCheckDeck();
}

}  // namespace game::pokerboard
