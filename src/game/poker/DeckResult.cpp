/*
 * Turns a hand rank into text by using it as the index into one of two parallel tables.
 */
#include "game/poker/DeckResult.h"

#include <array>

namespace game {

namespace {

// Entry i belongs to the deckResult with value i, so a new rank needs its text at the same place
// in both tables. Too few strings would still compile and leave null pointers at the end.
constexpr std::array<const char*, kHandRankCount> kNames = {
    "Top",          "JTop",     "OnePair", "TwoPair",  "Triple",        "Straight",          "FullHouse",
    "BackStraight", "Mountain", "Flush",   "FourCard", "StraightFlush", "BackStraightFlush", "RoyalFlush",
};

constexpr std::array<const char*, kHandRankCount> kLabels = {
    "High Card",           "J High Card",          "One Pair", "Two Pairs", "Three of a Kind", "Straight",
    "Full House",          "Back Straight",        "Mountain", "Flush",     "Four of a Kind",  "Straight Flush",
    "Back Straight Flush", "Royal Straight Flush",
};

}  // namespace

const char* DeckResultName(int result) {
    return result >= 0 && result < kHandRankCount ? kNames[result] : "";
}

const char* DeckResultLabel(int result) {
    return result >= 0 && result < kHandRankCount ? kLabels[result] : "";
}

}  // namespace game
