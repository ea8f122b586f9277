#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/poker/Card.h"

namespace game {

// The deck and the hand. The 36 cards live here for the adapter's whole life; the hand refers to
// them (or to the placeholder) by address, so the adapter is neither copied nor moved.
class CardAdapter {
public:
    static constexpr int HANDFUL = 5;
    static constexpr int DECK_SIZE = kSuitCount * kRanksPerSuit;

    // The 36 cards in their fixed order: clubs, hearts, diamonds, spades, each from six to ace.
    CardAdapter();
    CardAdapter(const CardAdapter&) = delete;
    CardAdapter& operator=(const CardAdapter&) = delete;

    // Position of a card in the fixed deck order, -1 for a suit or rank that does not exist.
    static int DeckIndexOf(int suit, int rank);

    std::vector<Card>& GetCardList() { return cardList; }
    const std::vector<Card>& GetCardList() const { return cardList; }
    // The face each hand slot shows; the scene draws these.
    std::array<std::string, HANDFUL>& GetCardImages() { return cardImages; }
    const std::array<std::string, HANDFUL>& GetCardImages() const { return cardImages; }
    std::vector<Card*>& GetMyDeck() { return myDeck; }
    const std::vector<Card*>& GetMyDeck() const { return myDeck; }
    const Card& GetInitialValue() const { return initialValue; }

    void myDeckClear();
    // Appends placeholders to the hand, which never grows past HANDFUL.
    void DeckInitialize(int handfull);
    // Puts deck card cardListOrder into hand slot myCardOrder; refuses an index out of range.
    bool CardRemoveAndInsert(int myCardOrder, int cardListOrder);

    // The face images of the three card-face skins, in deck order.
    void SetCardSkins(std::vector<std::string> simple, std::vector<std::string> origin, std::vector<std::string> dino);
    // 0 simple, 1 origin, 2 dino; other values change nothing. Faces already shown in the hand
    // slots stay as they are.
    void ChangeCardSkin(int skinCase);
    void SetLog(std::function<void(std::string_view)> sink) { log = std::move(sink); }

private:
    std::vector<Card> cardList;
    std::vector<Card*> myDeck;
    std::array<std::string, HANDFUL> cardImages;
    Card initialValue;
    std::vector<std::string> card1;
    std::vector<std::string> card2;
    std::vector<std::string> card3;
    std::function<void(std::string_view)> log;
};

}  // namespace game
