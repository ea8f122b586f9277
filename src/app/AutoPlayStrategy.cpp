/*
 * Holds the choices of the automatic player as const functions: what to do with a dealt hand, what
 * to reinforce, which perks and spells to take, when to cast and where to build. They keep no
 * state between calls, so the answer depends only on the arguments and the tunable fields.
 */
#include "app/AutoPlayStrategy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app {

std::array<bool, 5> AutoPlayStrategy::Keepers(const HandView& hand) const {
    std::array<bool, 5> keep{};
    std::array<int, 15> rankCount{};
    std::array<int, 4> suitCount{};
    for (int i = 0; i < 5; ++i) {
        ++rankCount[hand.ranks[i]];
        ++suitCount[hand.suits[i]];
    }
    bool any = false;
    // Each card whose rank occurs twice or more is kept, so two pairs keep four cards and a full
    // house all five.
    for (int i = 0; i < 5; ++i)
        if (rankCount[hand.ranks[i]] >= 2) keep[i] = any = true;
    if (any) return keep;
    // Four to a flush are worth chasing.
    for (int s = 0; s < 4; ++s)
        if (suitCount[s] == 4) {
            for (int i = 0; i < 5; ++i) keep[i] = hand.suits[i] == s;
            return keep;
        }
    // Otherwise keep the top card: it decides the card number of a high-card unit.
    int top = static_cast<int>(std::max_element(hand.ranks.begin(), hand.ranks.end()) - hand.ranks.begin());
    keep[top] = true;
    return keep;
}

// The order of the tests is the strategy: a good hand is played before anything is spent, a redraw
// is preferred for the weakest hands, and exchanges come last. When no unkept slot is affordable
// the hand is played, so a decision always comes out.
HandDecision AutoPlayStrategy::Decide(const HandView& hand) const {
    if (hand.handRank >= playAtOrAbove) return {HandDecision::Kind::Play, -1};
    if (hand.handRank <= 1 && hand.redrawsLeft > 0) return {HandDecision::Kind::Redraw, -1};
    if (hand.exchangesMade >= maxExchangesPerHand) return {HandDecision::Kind::Play, -1};
    std::array<bool, 5> keep = Keepers(hand);
    int best = -1;
    for (int i = 0; i < 5; ++i) {
        if (keep[i]) continue;
        int price = hand.prices[i];
        // A free exchange is taken even when gold is below the reserve. With 50 gold and a reserve
        // of 40, a price of 10 passes and 11 does not.
        bool affordable = price == 0 || price <= hand.gold - goldReserve;
        if (affordable && (best < 0 || price < hand.prices[best])) best = i;
    }
    if (best < 0) return {HandDecision::Kind::Play, -1};
    return {HandDecision::Kind::Exchange, best};
}

int AutoPlayStrategy::ReinforcePattern(const std::array<int, 4>& unitsByPattern, const std::array<int, 4>& prices,
                                       int gold) const {
    // The commonest pattern that can still rise; a pattern at its last level is left for the next.
    int best = -1;
    for (int p = 0; p < 4; ++p)
        if (unitsByPattern[p] > 0 && prices[p] < cappedPrice && (best < 0 || unitsByPattern[p] > unitsByPattern[best]))
            best = p;
    // Testing best first keeps prices from being read at -1. A price of 50 needs 70 gold, leaving
    // the 20 held back.
    if (best < 0 || gold - prices[best] < reinforceReserve) return -1;
    return best;
}

std::vector<int> AutoPlayStrategy::PerkOrder() const {
    return {3, 3, 3, 2, 2, 11, 0, 4, 6, 6, 6, 1, 10, 7, 9, 8, 5, 0, 1, 11, 5, 0, 1, 7, 8, 8, 9, 9, 10, 10, 4, 4};
}

std::array<int, 5> AutoPlayStrategy::Loadout(int access) const {
    if (access >= 2) return {4, 2, 5, 9, 1};
    if (access == 1) return {4, 2, 5, 1, 0};
    return {};
}

int AutoPlayStrategy::SpellToCast(const std::array<SpellView, 5>& spells, int mana, int enemiesLeft) const {
    if (enemiesLeft < spellCrowd) return -1;
    for (int i = 0; i < 5; ++i) {
        const SpellView& s = spells[i];
        if (s.value != 0 && s.value != 11 && s.ready && s.cost <= mana) return i;
    }
    return -1;
}

std::vector<int> AutoPlayStrategy::TileOrder(const std::vector<std::array<float, 2>>& tileCentres) const {
    std::vector<int> order(tileCentres.size());
    std::iota(order.begin(), order.end(), 0);
    // Height counts one and a half times: a tile at (0, 2) is as far as one at (3, 0), and the
    // stable sort leaves such ties in index order.
    auto distance = [&](int i) { return std::hypot(tileCentres[i][0], tileCentres[i][1] * 1.5f); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return distance(a) < distance(b); });
    return order;
}

}  // namespace app
