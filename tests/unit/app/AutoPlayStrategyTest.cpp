/*
 * Pins down the choices of the automatic player (cards, patterns, spells, perks and tiles) and the
 * way automation looks up and compares values in the game's JSON state. The strategy tests hand a
 * fresh AutoPlayStrategy small views or lists built here and check the answer, so no game has to
 * run. Slots, patterns and tiles are answered as indices into what was passed in, with -1 where
 * nothing is chosen.
 */
#include <gtest/gtest.h>

#include "app/AutoPlayStrategy.h"
#include "app/AutomationDriver.h"

using namespace app;

namespace {

// The defaults mean no gold, free exchanges and no redraw, so a case names only what its outcome
// depends on.
HandView Hand(std::array<int, 5> ranks, std::array<int, 5> suits, int handRank, int gold = 0,
              std::array<int, 5> prices = {0, 0, 0, 0, 0}, int redrawsLeft = 0) {
    HandView h;
    h.ranks = ranks;
    h.suits = suits;
    h.handRank = handRank;
    h.gold = gold;
    h.prices = prices;
    h.redrawsLeft = redrawsLeft;
    return h;
}

TEST(AutoPlayStrategy, KeepsWhatMakesTheHandAndExchangesTheRest) {
    AutoPlayStrategy s;
    struct Case {
        const char* what;
        HandView hand;
        HandDecision::Kind kind;
        int slot;
    };
    // Each slot follows from the cards and prices. In the flush case only slot 2 has another suit
    // than 3. In the cheapest case the pair holds slots 0 and 1, and of the prices 20, 10 and 30
    // the lowest is in slot 3. In the last case 45 gold would cover a price of 10, yet the hand is
    // played, because the strategy holds gold back.
    const Case cases[] = {
        {"a straight is played", Hand({10, 9, 8, 7, 6}, {0, 1, 2, 3, 0}, 5), HandDecision::Kind::Play, -1},
        {"nothing, with a redraw left: redraw", Hand({14, 12, 10, 8, 6}, {0, 1, 2, 3, 0}, 0, 0, {}, 1),
         HandDecision::Kind::Redraw, -1},
        {"a pair keeps the pair, free exchange of the first other card", Hand({13, 13, 10, 8, 6}, {0, 1, 2, 3, 0}, 2),
         HandDecision::Kind::Exchange, 2},
        {"four to a flush keeps the four", Hand({14, 12, 10, 8, 6}, {3, 3, 1, 3, 3}, 0), HandDecision::Kind::Exchange,
         2},
        {"the cheapest other slot is exchanged", Hand({13, 13, 10, 8, 6}, {0, 1, 2, 3, 0}, 2, 100, {0, 0, 20, 10, 30}),
         HandDecision::Kind::Exchange, 3},
        {"paid exchanges only out of spare gold", Hand({13, 13, 10, 8, 6}, {0, 1, 2, 3, 0}, 2, 45, {0, 0, 10, 10, 10}),
         HandDecision::Kind::Play, -1},
    };
    for (const Case& c : cases) {
        HandDecision d = s.Decide(c.hand);
        EXPECT_EQ(d.kind, c.kind) << c.what;
        EXPECT_EQ(d.slot, c.slot) << c.what;
    }
    // The same cards led to an exchange in the table above, so only the count of exchanges made
    // can turn the answer into Play.
    HandView tired = Hand({13, 13, 10, 8, 6}, {0, 1, 2, 3, 0}, 2);
    tired.exchangesMade = s.maxExchangesPerHand;
    EXPECT_EQ(s.Decide(tired).kind, HandDecision::Kind::Play);
}

TEST(AutoPlayStrategy, ReinforcesTheCommonestPatternAndCastsIntoCrowds) {
    AutoPlayStrategy s;
    EXPECT_EQ(s.ReinforcePattern({1, 3, 0, 2}, {100, 100, 100, 100}, 500), 1);
    EXPECT_EQ(s.ReinforcePattern({1, 3, 0, 2}, {100, 110, 100, 100}, 125), -1);      // keeps its reserve
    EXPECT_EQ(s.ReinforcePattern({0, 0, 0, 0}, {100, 100, 100, 100}, 9999), -1);     // nothing to strengthen
    // The huge price marks a pattern that can go no higher. Pattern 3, with the next highest count
    // of 2, is taken instead. The line after shows that it is a cap and not a matter of money:
    // 99999999 gold does not buy it either.
    EXPECT_EQ(s.ReinforcePattern({1, 3, 0, 2}, {100, 10000100, 100, 100}, 500), 3);  // the commonest is capped
    EXPECT_EQ(s.ReinforcePattern({0, 3, 0, 0}, {100, 10000100, 100, 100}, 99999999), -1);
    std::array<SpellView, 5> spells{{{4, 300, false}, {2, 200, true}, {5, 200, true}, {11, 0, true}, {1, 100, true}}};
    // The answer is the slot, not the spell's number. With 250 gold, slot 0 is not ready and slot
    // 1 costs 200. With 150, slots 1 and 2 are too dear and slot 3, ready at a price of 0, is
    // passed over for slot 4 at 100. With 50 gold the answer is -1, so slot 3 is not a last resort
    // either.
    EXPECT_EQ(s.SpellToCast(spells, 250, 10), 1);  // the first ready spell it can pay
    EXPECT_EQ(s.SpellToCast(spells, 150, 10), 4);
    EXPECT_EQ(s.SpellToCast(spells, 2000, 2), -1);  // not worth it for a few enemies
    EXPECT_EQ(s.SpellToCast(spells, 50, 10), -1);
}

TEST(AutoPlayStrategy, BuysPerksAsACareerGoesOnAndTakesOnlyOpenSpells) {
    AutoPlayStrategy s;
    // The prices of the perk levels as the content sets them.
    const std::vector<std::vector<int>> costs{{900, 900, 900}, {900, 900, 900}, {300, 500},      {100, 200, 500},
                                              {500, 500, 500}, {500, 900},      {100, 300, 500}, {600, 900},
                                              {900, 900, 900}, {500, 500, 500}, {300, 500, 700}, {1500, 2500}};
    // Taps the order with a stage's shards as the perk board would answer them.
    auto buy = [&](int shards) {
        std::array<int, 12> levels{};
        for (int perk : s.PerkOrder()) {
            const auto& c = costs[static_cast<size_t>(perk)];
            int& level = levels[static_cast<size_t>(perk)];
            if (level < static_cast<int>(c.size()) && shards >= c[static_cast<size_t>(level)])
                shards -= c[static_cast<size_t>(level)], ++level;
        }
        return levels;
    };
    const std::array<int, 12> none = buy(s.careerShards[0]), half = buy(s.careerShards[1]),
                              all = buy(s.careerShards[2]);
    EXPECT_EQ(none, (std::array<int, 12>{}));
    int halfLevels = 0, allLevels = 0, levelCount = 0;
    for (size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(all[i], static_cast<int>(costs[i].size())) << "perk " << i << " is not bought whole";
        halfLevels += half[i];
        allLevels += all[i];
        levelCount += static_cast<int>(costs[i].size());
    }
    // The price table has 32 levels. Multiplying instead of dividing keeps the bounds exact in
    // whole numbers: half a career must buy from 11 to 21 of them, between a third and two thirds.
    EXPECT_EQ(allLevels, levelCount);
    EXPECT_GE(halfLevels * 3, levelCount) << "half a career buys too little";
    EXPECT_LE(halfLevels * 3, levelCount * 2) << "half a career buys too much";
    EXPECT_EQ(half[11], 1) << "half a career opens the first spells";
    // The loadout holds only spells the access level opens, none twice, and never Execution.
    for (int access = 0; access <= 2; ++access) {
        std::array<int, 5> loadout = s.Loadout(access);
        // Access 0 opens no spell, so every slot must be 0. Zero stands for an empty slot and is
        // the one value that may repeat.
        const int highest = access == 0 ? 0 : access == 1 ? 5 : 10;
        for (size_t i = 0; i < loadout.size(); ++i) {
            EXPECT_LE(loadout[i], highest) << "access " << access;
            if (loadout[i] == 0) continue;
            EXPECT_NE(loadout[i], 3) << "access " << access;
            for (size_t j = 0; j < i; ++j) EXPECT_NE(loadout[i], loadout[j]) << "access " << access;
        }
    }
}

TEST(AutoPlayStrategy, FillsTheMiddleOfTheBoardFirst) {
    AutoPlayStrategy s;
    // The tiles come back by distance from the origin: 0.1, 0.54, 1.41 and 3.16 for indices 1, 3,
    // 2 and 0.
    std::vector<int> order = s.TileOrder({{3.0f, 1.0f}, {0.1f, 0.0f}, {-1.0f, -1.0f}, {0.5f, 0.2f}});
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
}

TEST(AutomationDriver, LooksUpAndComparesStateValues) {
    // The hand is an array holding one object, so "hand.0" finds it and "hand.1" is past its end.
    // Both a bad index and an unknown key give nullptr.
    nlohmann::json state = {{"main", {{"gold", 30}, {"hand", {{{"suit", 3}}}}, {"gameOver", false}, {"scene", "x"}}}};
    ASSERT_NE(LookUpState(state, "main.hand.0.suit"), nullptr);
    EXPECT_EQ(*LookUpState(state, "main.hand.0.suit"), 3);
    EXPECT_EQ(LookUpState(state, "main.hand.1.suit"), nullptr);
    EXPECT_EQ(LookUpState(state, "main.nothing"), nullptr);
    struct Case {
        const char* path;
        const char* op;
        const char* operand;
        std::optional<bool> expected;
    };
    // An empty expected value means that the comparison makes no sense for that type, which
    // differs from false. Numbers compare by value, so "3e1" equals 30.
    const Case cases[] = {
        {"main.gold", ">=", "30", true}, {"main.gold", "<", "30", false},        {"main.gold", "==", "3e1", true},
        {"main.gold", "==", "lots", {}}, {"main.gameOver", "==", "false", true}, {"main.gameOver", "!=", "true", true},
        {"main.gameOver", "<", "1", {}}, {"main.hand", ">=", "1", true},         {"main.scene", "==", "x", true},
        {"main.gold", "~", "1", {}},     {"main.scene", "has", "x", true},       {"main.scene", "has", "y", false},
        {"main.gold", "has", "3", {}},
    };
    // The looked-up value is used without a null check, so every path in the table must exist in
    // the state above.
    for (const Case& c : cases)
        EXPECT_EQ(CompareState(*LookUpState(state, c.path), c.op, c.operand), c.expected)
            << c.path << " " << c.op << " " << c.operand;
}

}  // namespace
