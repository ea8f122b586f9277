#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/poker/CardChecker.h"
#include "game/poker/DeckResult.h"

namespace engine {
class Node;
}

namespace game {

class CardManager;

namespace pokerboard {

// Evaluates the hand on the poker board with the card rules and shows what it would summon: the
// rank text and the unit preview go through the card facade to the hub.
class CardChecker : public engine::Behaviour {
public:
    CardChecker(CardManager& cardManager, const CardAdapter& adapter);

    // The unit portraits by unit index and the image that shows one.
    void SetTowerPreview(engine::Node* preview, std::array<const engine::Frame*, kHandRankCount> faces);

    // Sorts the hand, records its rank and card number, shows the rank text, returns the rank.
    int CheckDeck(int handful);
    // CheckDeck(5), then shows the portrait and the preview of the rank and card number.
    void TempCheckDeck();
    int ConvertDeckNum() { return rules.ConvertDeckNum(); }
    static int ConvertResultCardNum(int resultIndex, int resultNum) {
        return game::CardChecker::ConvertResultCardNum(resultIndex, resultNum);
    }
    static int ComputeResult(const std::vector<Card>& cards, int handful) {
        return game::CardChecker::ComputeResult(cards, handful);
    }
    int GetDeckResult() const { return rules.GetDeckResult(); }
    int GetConvertDeckNum() const { return rules.GetConvertDeckNum(); }
    const std::vector<Card>& GetSortedCard() const { return rules.GetSortedCard(); }

private:
    CardManager& cardManager;
    game::CardChecker rules;
    engine::Node* towerPreview = nullptr;
    std::array<const engine::Frame*, kHandRankCount> towerFaces{};
};

}  // namespace pokerboard
}  // namespace game
