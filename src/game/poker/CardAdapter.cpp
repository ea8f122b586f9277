/*
 * Builds the deck once and lets the hand point into it. The hand starts empty: DeckInitialize
 * creates its slots, and only then can CardRemoveAndInsert aim them at deck cards. Because the
 * slots hold addresses, the card list must not grow, shrink or be reordered while a hand exists.
 */
#include "game/poker/CardAdapter.h"

#include <utility>

namespace game {

CardAdapter::CardAdapter() {
    cardList.reserve(DECK_SIZE);
    // This order has to match DeckIndexOf, where the eight of hearts is 1 x 9 + 2 = 11.
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = kLowestRank; rank <= kHighestRank; ++rank) {
            cardList.emplace_back(static_cast<game::cardType>(suit), static_cast<game::cardNum>(rank));
        }
    }
    myDeck.reserve(HANDFUL);
}

int CardAdapter::DeckIndexOf(int suit, int rank) {
    if (suit < 0 || suit >= kSuitCount || rank < kLowestRank || rank > kHighestRank) {
        return -1;
    }
    return suit * kRanksPerSuit + (rank - kLowestRank);
}

void CardAdapter::myDeckClear() {
    myDeck.clear();
}

void CardAdapter::DeckInitialize(int handfull) {
    for (int i = 0; i < handfull && static_cast<int>(myDeck.size()) < HANDFUL; ++i) {
        // Empty slots all share the one placeholder.
        myDeck.push_back(&initialValue);
    }
}

bool CardAdapter::CardRemoveAndInsert(int myCardOrder, int cardListOrder) {
    if (myCardOrder < 0 || myCardOrder >= static_cast<int>(myDeck.size()) || cardListOrder < 0 ||
        cardListOrder >= static_cast<int>(cardList.size())) {
        return false;
    }
    // Only the pointer changes; isChoice and the slot's image are left to the caller.
    myDeck[myCardOrder] = &cardList[cardListOrder];
    return true;
}

void CardAdapter::SetCardSkins(std::vector<std::string> simple, std::vector<std::string> origin,
                               std::vector<std::string> dino) {
    // Storing the lists changes no card until ChangeCardSkin picks one.
    card1 = std::move(simple);
    card2 = std::move(origin);
    card3 = std::move(dino);
}

void CardAdapter::ChangeCardSkin(int skinCase) {
    const std::vector<std::string>* faces = nullptr;
    const char* name = nullptr;
    switch (skinCase) {
        case 0:
            faces = &card1;
            name = "simple_skin";
            break;
        case 1:
            faces = &card2;
            name = "origin_skin";
            break;
        case 2:
            faces = &card3;
            name = "dino_skin";
            break;
        default:
            return;
    }
    if (log) {
        log(name);
    }
    // A list shorter than the deck re-faces only the cards it covers.
    for (size_t i = 0; i < cardList.size() && i < faces->size(); ++i) {
        cardList[i].cardImage = (*faces)[i];
    }
}

}  // namespace game
