#pragma once

#include <array>
#include <deque>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/poker/CardText.h"
#include "game/poker/HandEvaluator.h"
#include "game/poker/RandomSource.h"

namespace game::test {

// Five cards from text such as "AS KH TD 9C 6S".
inline std::array<Card, 5> Cards(const std::string& text) {
    std::istringstream in(text);
    std::array<Card, 5> cards;
    for (Card& card : cards) {
        std::string word;
        in >> word;
        const std::optional<Card> parsed = ParseCard(word);
        if (!parsed) {
            throw std::invalid_argument("bad card in test: " + word);
        }
        card = *parsed;
    }
    return cards;
}

inline HandEvaluator::Hand HandOf(const std::array<Card, 5>& cards) {
    HandEvaluator::Hand hand{};
    for (size_t i = 0; i < cards.size(); ++i) {
        hand[i] = &cards[i];
    }
    return hand;
}

// A reproducible generator, standing in for the game's seeded one.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen(seed) {}
    int Range(int minInclusive, int maxExclusive) override {
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen);
    }

private:
    std::mt19937 gen;
};

// Answers with the values it is given, then with `rest`; remembers every range asked for.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values, int rest = 0) : values(values.begin(), values.end()), rest(rest) {}
    int Range(int minInclusive, int maxExclusive) override {
        calls.emplace_back(minInclusive, maxExclusive);
        if (values.empty()) {
            return rest;
        }
        const int value = values.front();
        values.pop_front();
        return value;
    }

    std::vector<std::pair<int, int>> calls;

private:
    std::deque<int> values;
    int rest;
};

}  // namespace game::test
