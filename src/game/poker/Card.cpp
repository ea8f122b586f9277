/*
 * Keeps suit and rank as plain integers; a default card fails the real-card test through its rank
 * of 0.
 */
#include "game/poker/Card.h"

#include <utility>

namespace game {

Card::Card(game::cardType suit, game::cardNum rank, std::string image)
    : cardImage(std::move(image)), cardType(static_cast<int>(suit)), cardNum(static_cast<int>(rank)) {}

bool Card::IsRealCard() const {
    return cardType >= 0 && cardType < kSuitCount && cardNum >= kLowestRank && cardNum <= kHighestRank;
}

}  // namespace game
