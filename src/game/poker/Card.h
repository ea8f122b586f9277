#pragma once

#include <cstdint>
#include <string>

namespace game {

// Suits. The values are stored in save files and compared as integers.
enum class cardType : int {
    CLUB = 0,
    HEART = 1,
    DIAMOND = 2,
    SPADE = 3,
    RANK_TYPE = 4,  // number of suits
};

// Ranks. There are no ranks below six; RANK_NUM is one past the highest rank.
enum class cardNum : int {
    SIX = 6,
    SEVEN = 7,
    EIGHT = 8,
    NINE = 9,
    TEN = 10,
    JACK = 11,
    QUEEN = 12,
    KING = 13,
    ACE = 14,
    RANK_NUM = 15,
};

constexpr int kSuitCount = static_cast<int>(cardType::RANK_TYPE);
constexpr int kLowestRank = static_cast<int>(cardNum::SIX);
constexpr int kHighestRank = static_cast<int>(cardNum::ACE);
constexpr int kRanksPerSuit = kHighestRank - kLowestRank + 1;
constexpr int kCardIdCount = kSuitCount * kRanksPerSuit;

// A real card in one byte, 0 to 35: suit times nine plus rank minus six. Hot loops over hands
// work on these rather than on Card objects.
using CardId = std::uint8_t;

constexpr CardId CardIdOf(int suit, int rank) {
    return static_cast<CardId>(suit * kRanksPerSuit + rank - kLowestRank);
}
constexpr int SuitOfId(CardId id) {
    return id / kRanksPerSuit;
}
constexpr int RankOfId(CardId id) {
    return id % kRanksPerSuit + kLowestRank;
}

// One card. The deck's cards are made once and only move between deck and hand; a hand refers
// to them, so a card is known by its identity as well as by its suit and rank.
class Card {
public:
    Card() = default;
    Card(game::cardType suit, game::cardNum rank, std::string image = {});

    // True for the 36 real cards; false for the placeholder that fills a slot before a deal.
    bool IsRealCard() const;
    // The card's id; only real cards have one.
    CardId Id() const { return CardIdOf(cardType, cardNum); }

    std::string cardImage;  // resource path of the face shown for the card
    int cardType = 0;       // suit, a game::cardType value
    int cardNum = 0;        // rank, a game::cardNum value
    bool isChoice = false;  // out of the deck, that is in the hand
};

}  // namespace game
