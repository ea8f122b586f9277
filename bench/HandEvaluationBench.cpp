#include <benchmark/benchmark.h>

#include <vector>

#include "game/poker/CardAdapter.h"
#include "game/poker/HandEvaluator.h"

namespace {

using game::Card;
using game::HandEvaluator;

// Evaluates every five-card hand of the 36-card deck, 376,992 in all, once per iteration, by card
// id as hot loops hold the cards.
void BM_EvaluateAllHands(benchmark::State& state) {
    const game::CardAdapter adapter;
    std::vector<game::CardId> deck;
    for (const Card& card : adapter.GetCardList()) deck.push_back(card.Id());
    const int n = static_cast<int>(deck.size());
    long hands = 0;
    for (auto _ : state) {
        int checksum = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            const HandEvaluator::Ids hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                            const game::HandEvaluation evaluation = HandEvaluator::Evaluate(hand);
                            checksum += evaluation.result + evaluation.code + evaluation.cardNumber;
                            ++hands;
                        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_EvaluateAllHands)->Unit(benchmark::kMillisecond);

// The same from the deck's Card objects.
void BM_EvaluateAllHandsFromCards(benchmark::State& state) {
    const game::CardAdapter adapter;
    const std::vector<Card>& deck = adapter.GetCardList();
    const int n = static_cast<int>(deck.size());
    long hands = 0;
    for (auto _ : state) {
        int checksum = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            const HandEvaluator::Hand hand = {&deck[a], &deck[b], &deck[c], &deck[d], &deck[e]};
                            const game::HandEvaluation evaluation = HandEvaluator::Evaluate(hand);
                            checksum += evaluation.result + evaluation.code + evaluation.cardNumber;
                            ++hands;
                        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_EvaluateAllHandsFromCards)->Unit(benchmark::kMillisecond);

// The same through the board's path, which also keeps the hand's cards in sorted order.
void BM_SortAndEvaluateAllHands(benchmark::State& state) {
    const game::CardAdapter adapter;
    const std::vector<Card>& deck = adapter.GetCardList();
    const int n = static_cast<int>(deck.size());
    long hands = 0;
    for (auto _ : state) {
        int checksum = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            HandEvaluator::Hand hand = {&deck[a], &deck[b], &deck[c], &deck[d], &deck[e]};
                            HandEvaluator::SortHand(hand);
                            const game::HandEvaluation evaluation = HandEvaluator::Evaluate(hand);
                            checksum += evaluation.result + evaluation.code + evaluation.cardNumber;
                            ++hands;
                        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_SortAndEvaluateAllHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
