/*
 * Converts between cards and two-character text, rank first and then suit, and evaluates a hand
 * given as text. EvaluateText parses all five cards, stops with an error at the first bad or
 * repeated one, and otherwise passes the hand to HandEvaluator.
 */
#include "game/poker/CardText.h"

#include "game/poker/HandEvaluator.h"

namespace game {

namespace {

constexpr std::string_view kRankChars = "6789TJQKA";  // index = rank - 6
// Indexed by suit value: club 0, heart 1, diamond 2, spade 3.
constexpr std::string_view kSuitChars = "CHDS";

}  // namespace

std::optional<Card> ParseCard(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    // The position in each string is the value: "8H" gives rank index 2, so 6 + 2 = 8, and suit 1.
    // Lower-case letters are not found and are refused.
    const size_t rank = kRankChars.find(text[0]);
    const size_t suit = kSuitChars.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return Card(static_cast<game::cardType>(suit), static_cast<game::cardNum>(kLowestRank + static_cast<int>(rank)));
}

std::string CardToString(const Card& card) {
    // Without this test the placeholder's rank 0 would index the rank characters at -6.
    if (!card.IsRealCard()) {
        return "??";
    }
    return {kRankChars[card.cardNum - kLowestRank], kSuitChars[card.cardType]};
}

TextEvaluation EvaluateText(const std::array<std::string, CardAdapter::HANDFUL>& cards) {
    TextEvaluation out;
    std::array<Card, CardAdapter::HANDFUL> parsed;
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::optional<Card> card = ParseCard(cards[i]);
        if (!card) {
            out.error = "not a card: \"" + cards[i] + "\"";
            return out;
        }
        // Each card is compared with those parsed before it, by suit and rank.
        for (size_t j = 0; j < i; ++j) {
            if (parsed[j].cardType == card->cardType && parsed[j].cardNum == card->cardNum) {
                out.error = "card given twice: " + cards[i];
                return out;
            }
        }
        parsed[i] = *card;
    }

    HandEvaluator::Hand hand{};
    for (size_t i = 0; i < parsed.size(); ++i) {
        // The hand points into parsed, which therefore has to live until the evaluation is done.
        hand[i] = &parsed[i];
    }
    const HandEvaluation evaluation = HandEvaluator::Evaluate(hand);
    out.ok = true;
    out.rank = evaluation.result;
    out.code = evaluation.code;
    out.cardNumber = evaluation.cardNumber;
    return out;
}

}  // namespace game
