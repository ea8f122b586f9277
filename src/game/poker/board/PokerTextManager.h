#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/poker/DeckResult.h"

namespace engine {
class Node;
class StringTables;
}  // namespace engine

namespace game {

// The words and small pictures of the poker board: the rank's name above the hand, the suit and
// rank under each card, and the preview of the unit the hand would summon.
class PokerTextManager : public engine::Behaviour {
public:
    static constexpr int HANDFUL = 5;
    // The string table of the rank names; the keys are the rank names ("Top" ... "RoyalFlush").
    static constexpr const char* kTable = "Poker";

    PokerTextManager() = default;

    void SetNodes(engine::Node* pokerText, const std::array<engine::Node*, HANDFUL>& symbols,
                  engine::Node* towerPreview, engine::Node* symbolPreview, engine::Node* numPreview);
    void Awake() override;

    // The rank text shows the name of hand rank deckLevel in the current language; a value that is
    // not a hand rank leaves it empty.
    void ShowText(int deckLevel);
    // Suit and rank under each card of the hand; suits and ranks are given slot by slot.
    void PrintSymbol(const std::array<int, HANDFUL>& suits, const std::array<int, HANDFUL>& ranks);
    // That slot's symbol goes blank: its card is being exchanged.
    void PrintSymbolBlink(int cardOrder);
    void PokerTextSetActive(bool check);
    // The preview's suit pattern in its colour and the card number.
    void SetPreview(int result, int topNum);
    void SetPreviewBlank();

    // The suit of the unit each hand rank summons (0 club, 1 heart, 2 diamond, 3 spade, as the suit
    // images are indexed; -1 for none), handed over from the unit roster by the scene builder.
    void SetPreviewSuits(const std::array<int, kHandRankCount>& suits) { previewSuits = suits; }
    int PreviewSuit(int result) const;
    engine::Color PreviewColor(int result) const;

private:
    engine::Node* pokerText = nullptr;
    std::array<engine::Node*, HANDFUL> symbols{};
    engine::Node* towerPreview = nullptr;
    engine::Node* symbolPreview = nullptr;
    engine::Node* numPreview = nullptr;
    // Rank images by card number 6 to 14, suit images by suit.
    std::array<const engine::Frame*, 15> numList{};
    std::array<const engine::Frame*, 4> symbolList{};
    const engine::Frame* blank = nullptr;
    std::array<int, kHandRankCount> previewSuits = [] {
        std::array<int, kHandRankCount> none{};
        none.fill(-1);
        return none;
    }();
};

}  // namespace game
