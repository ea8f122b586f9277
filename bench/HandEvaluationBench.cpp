#include <benchmark/benchmark.h>

#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/HandEvaluator.h"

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

}  // namespace

BENCHMARK_MAIN();
