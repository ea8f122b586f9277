#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/HandEvaluator.h"
#include "game/poker/HandOdds.h"

namespace {

using game::Card;
using game::HandEvaluator;

// Evaluates every five-card hand of `deck` (376,992 for the 36-card deck) once per iteration;
// `evaluate` builds the hand from five deck entries and scores it.
template <typename Item, typename Evaluate>
void EvaluateAllHands(benchmark::State& state, const std::vector<Item>& deck, Evaluate evaluate) {
    const int n = static_cast<int>(deck.size());
    long hands = 0;
    for (auto _ : state) {
        int checksum = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            const game::HandEvaluation evaluation =
                                evaluate(deck[a], deck[b], deck[c], deck[d], deck[e]);
                            checksum += evaluation.result + evaluation.code + evaluation.cardNumber;
                            ++hands;
                        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(hands);
}

// By card id, as hot loops hold the cards.
void BM_EvaluateAllHands(benchmark::State& state) {
    const game::CardAdapter adapter;
    std::vector<game::CardId> deck;
    for (const Card& card : adapter.GetCardList()) deck.push_back(card.Id());
    EvaluateAllHands(state, deck, [](game::CardId a, game::CardId b, game::CardId c, game::CardId d, game::CardId e) {
        return HandEvaluator::Evaluate(HandEvaluator::Ids{a, b, c, d, e});
    });
}
BENCHMARK(BM_EvaluateAllHands)->Unit(benchmark::kMillisecond);

// The same from the deck's Card objects.
void BM_EvaluateAllHandsFromCards(benchmark::State& state) {
    const game::CardAdapter adapter;
    EvaluateAllHands(state, adapter.GetCardList(),
                     [](const Card& a, const Card& b, const Card& c, const Card& d, const Card& e) {
                         return HandEvaluator::Evaluate(HandEvaluator::Hand{&a, &b, &c, &d, &e});
                     });
}
BENCHMARK(BM_EvaluateAllHandsFromCards)->Unit(benchmark::kMillisecond);

// The same through the board's path, which also keeps the hand's cards in sorted order.
void BM_SortAndEvaluateAllHands(benchmark::State& state) {
    const game::CardAdapter adapter;
    EvaluateAllHands(state, adapter.GetCardList(),
                     [](const Card& a, const Card& b, const Card& c, const Card& d, const Card& e) {
                         HandEvaluator::Hand hand = {&a, &b, &c, &d, &e};
                         HandEvaluator::SortHand(hand);
                         return HandEvaluator::Evaluate(hand);
                     });
}
BENCHMARK(BM_SortAndEvaluateAllHands)->Unit(benchmark::kMillisecond);

// The hand-odds helper's count for one hand as the board makes it when a card has turned: every
// card left in the deck tried in every slot (155 evaluations). Items are hands counted; the cost
// per hand change is the time per item.
void BM_HandOddsPerHandChange(benchmark::State& state) {
    std::vector<std::array<game::CardId, 5>> hands;
    for (int h = 0; h < 1024; ++h) {
        std::array<game::CardId, 5> hand{};
        // Five distinct cards spread over the deck, different for every h.
        for (int i = 0; i < 5; ++i) hand[i] = static_cast<game::CardId>((h * 7 + i * 11 + (h / 36) * i) % 36);
        bool distinct = true;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < i; ++j) distinct = distinct && hand[i] != hand[j];
        if (distinct) hands.push_back(hand);
    }
    std::array<bool, game::kCardIdCount> deck{};
    deck.fill(true);
    long counted = 0;
    for (auto _ : state) {
        int checksum = 0;
        for (const auto& hand : hands) {
            const game::HandOdds odds = game::ComputeHandOdds(hand, deck);
            checksum += odds.best + odds.better[0];
            ++counted;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(counted);
}
BENCHMARK(BM_HandOddsPerHandChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
