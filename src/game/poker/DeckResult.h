#pragma once

namespace game {

// Hand ranks, weakest first. A hand rank is also the index of the unit it summons.
enum class deckResult : int {
    Top = 0,   // no pair, no straight, no flush; queen, king or ace on top
    JTop = 1,  // the same with a jack on top
    OnePair = 2,
    TwoPair = 3,
    Triple = 4,
    Straight = 5,  // five in a row, not ace-high, not one suit
    FullHouse = 6,
    BackStraight = 7,  // A-9-8-7-6, not one suit
    Mountain = 8,      // A-K-Q-J-T, not one suit
    Flush = 9,
    FourCard = 10,
    StraightFlush = 11,      // five in a row of one suit, not ace-high
    BackStraightFlush = 12,  // A-9-8-7-6 of one suit
    RoyalFlush = 13,         // A-K-Q-J-T of one suit
    RANK_RESULT = 14,        // number of hand ranks
};

constexpr int kHandRankCount = static_cast<int>(deckResult::RANK_RESULT);

// The enumerator's name ("RoyalFlush"); "" for a value outside 0 to 13.
const char* DeckResultName(int result);
// The name the game shows for the hand ("Royal Straight Flush"); "" for a value outside 0 to 13.
const char* DeckResultLabel(int result);

}  // namespace game
