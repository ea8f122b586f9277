#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/poker/Card.h"
#include "game/poker/CardAdapter.h"

namespace game {

// Cards as text, as the automation driver and the tests write them: a rank character from
// "6789TJQKA" followed by a suit character from "SHDC", for example "AS" or "TD".

// The card the text names (without a face image); nothing when the text is not a card.
std::optional<Card> ParseCard(std::string_view text);
// "AS" for the ace of spades; "??" for a card that is not one of the 36.
std::string CardToString(const Card& card);

// A five-card hand evaluated from its text. ok is false, with error saying why, when a card is
// not valid or a card appears twice.
struct TextEvaluation {
    bool ok = false;
    std::string error;
    int rank = 0;  // game::deckResult value
    int code = 0;
    int cardNumber = 0;
};

TextEvaluation EvaluateText(const std::array<std::string, CardAdapter::HANDFUL>& cards);

}  // namespace game
