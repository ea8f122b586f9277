#pragma once

#include <array>
#include <vector>

namespace app {

// What the automatic player sees of a dealt hand.
struct HandView {
    std::array<int, 5> ranks{};   // 6..14
    std::array<int, 5> suits{};   // 0 club, 1 heart, 2 diamond, 3 spade
    std::array<int, 5> prices{};  // the next exchange of each slot
    int handRank = 0;             // 0 high card .. 13 royal straight flush
    int gold = 0;
    int redrawsLeft = 0;
    int exchangesMade = 0;  // in this hand so far
};

// One equipped spell as the player sees it.
struct SpellView {
    int value = 0;  // 0 and 11 are empty slots
    int cost = 0;
    bool ready = false;
};

// What to do next with the hand.
struct HandDecision {
    enum class Kind { Play, Exchange, Redraw } kind = Kind::Play;
    int slot = -1;
};

// The automatic player's rules of thumb: a small, readable strategy that plays like a careful
// beginner. It keeps the cards that make the hand (pairs and better, four to a flush, or the top
// card), spends free exchanges on the rest, pays for exchanges only out of gold it can spare, and
// redraws a hand with nothing in it.
class AutoPlayStrategy {
public:
    // Gold kept back from exchanges (for reinforcement later in the game).
    int goldReserve = 40;
    // Never more exchanges than this in one hand.
    int maxExchangesPerHand = 6;
    // Hands at least this good are played at once.
    int playAtOrAbove = 5;  // a straight

    // Gold kept after a reinforcement purchase (for exchanges).
    int reinforceReserve = 20;
    // A reinforcement at least this dear is a pattern at its last level (the hardest modes cap them).
    int cappedPrice = 1000000;
    // Spells wait until the wave has at least this many enemies left.
    int spellCrowd = 4;

    HandDecision Decide(const HandView& hand) const;
    // The pattern to reinforce next (0 Spade .. 3 Clover), the one most units on the board share
    // among those not at their last level, or -1 when its next level is not worth the gold yet.
    int ReinforcePattern(const std::array<int, 4>& unitsByPattern, const std::array<int, 4>& prices, int gold) const;
    // The shards a player has spent on perks by each stage of a career: none yet, about half
    // of the perk levels, every one of them.
    std::array<int, 3> careerShards{0, 11000, 1000000};
    // The perk levels in the order the player buys them, one perk number per purchase: the
    // cheap lasting help first (starting gold, life), then the first spells, the hand perks,
    // one level of reinforcement (more levels change nothing), mission gold, the unit drills,
    // and the dear levels last.
    std::vector<int> PerkOrder() const;
    // The spells the player takes into a game from those the access level opens (0 none, 1
    // spells 1 to 5, 2 all): crowd control first, then damage; never Execution, which costs life.
    std::array<int, 5> Loadout(int access) const;
    // The slot to cast now, or -1.
    int SpellToCast(const std::array<SpellView, 5>& spells, int mana, int enemiesLeft) const;
    // Which slots are worth keeping.
    std::array<bool, 5> Keepers(const HandView& hand) const;
    // Free tiles in the order the player would fill them: the middle of the board first.
    std::vector<int> TileOrder(const std::vector<std::array<float, 2>>& tileCentres) const;
};

}  // namespace app
