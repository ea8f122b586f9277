// The card facade keeps the deck whole: whatever the board does, five distinct cards are out of
// the deck and the other 31 are in it.
#include <gtest/gtest.h>

#include <set>

#include "../engine/EngineTestSupport.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/interface/ButtonManager.h"
#include "game/interface/UIManager.h"
#include "game/poker/board/CardChecker.h"
#include "game/poker/board/CardManager.h"

namespace game {
namespace {

// A card manager wired to the button, interface and hub objects it talks to, without a full game
// scene. The pointers come before world because building the scene fills them.
struct CardTable {
    CardManager* cards = nullptr;
    ButtonManager* buttons = nullptr;
    enginetest::TestWorld world{[this](engine::Scene& scene) {
        buttons = &scene.CreateNode("ButtonManager").AddBehaviour<ButtonManager>();
        auto& ui = scene.CreateNode("UIManager").AddBehaviour<UIManager>();
        GameManager::Links hub;
        hub.uiManager = &ui;
        auto& gm = scene.CreateNode("GameManager").AddBehaviour<GameManager>(hub);
        // The manager draws from the engine's random source, so the engine has to exist by the
        // time this builder runs.
        cards = &scene.CreateNode("CardManager").AddBehaviour<CardManager>(world.engine->gameRandom);
        auto& checker =
            scene.CreateNode("CardChecker").AddBehaviour<pokerboard::CardChecker>(*cards, cards->GetCardAdapter());
        // The objects refer to each other in a circle, so they are all created first and linked
        // afterwards. Links with no part in these tests stay null.
        cards->SetLinks({&gm, &checker, nullptr, {}});
        cards->SetBoardView(&ui);
        ui.SetLinks({&gm, buttons, nullptr, cards});
        ButtonManager::Links bl;
        bl.uiManager = &ui;
        buttons->SetLinks(bl);
    }};

    // Five cards on the board, as the deal leaves them.
    void Deal() {
        cards->GetCardAdapter().DeckInitialize(5);
        cards->GetCardChanger().DeckChange(5, true);
    }

    // The deck's bookkeeping agrees with the hand: returns the hand's deck indices.
    std::set<int> CheckDeckIsWhole() const {
        std::set<int> held;
        const auto& list = cards->GetCardList();
        for (const Card* card : cards->GetMyDeck()) {
            EXPECT_TRUE(card && card->IsRealCard());
            held.insert(CardAdapter::DeckIndexOf(card->cardType, card->cardNum));
        }
        EXPECT_EQ(held.size(), 5u) << "a card is twice in the hand";
        int out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            out += list[i].isChoice ? 1 : 0;
            EXPECT_EQ(list[i].isChoice, held.count(static_cast<int>(i)) == 1) << "card " << i;
        }
        EXPECT_EQ(out, 5);
        return held;
    }
};

TEST(CardManager, ExchangesNeverLoseACardOrDrawTheOneTheyReplace) {
    CardTable t;
    t.Deal();
    t.CheckDeckIsWhole();
    for (int round = 0; round < 400; ++round) {
        // The slots come in the order 0, 2, 4, 1, 3 and repeat (round 3 gives 21 % 5 = 1), so 400
        // rounds exchange each slot 80 times.
        const int slot = round * 7 % 5;
        const Card* before = t.cards->GetMyDeck()[slot];
        t.cards->ChangeCard(slot);
        ASSERT_NE(t.cards->GetMyDeck()[slot], before) << "round " << round;
        t.CheckDeckIsWhole();
    }
}

TEST(CardManager, RedrawsAndPlacedHandsReturnTheCardsTheyReplace) {
    CardTable t;
    t.Deal();
    t.cards->RedrawDeck();
    t.CheckDeckIsWhole();
    // The second redraw starts from a hand that a redraw dealt, so it also shows that those cards
    // go back.
    t.cards->RedrawDeck();
    t.CheckDeckIsWhole();
    // A placed hand may keep some of the cards already held and take the others from the deck.
    const std::set<int> held = t.CheckDeckIsWhole();
    std::array<int, 5> orders{};
    int n = 0;
    orders[n++] = *held.begin();
    // Fills up with the lowest indices not held. A hand of 3, 8, 12, 20 and 30 gives the order 3,
    // 0, 1, 2, 4: one card kept and four from the deck.
    for (int i = 0; n < 5; ++i)
        if (!held.count(i)) orders[n++] = i;
    ASSERT_TRUE(t.cards->PlaceHand(orders));
    EXPECT_EQ(t.CheckDeckIsWhole(), std::set<int>(orders.begin(), orders.end()));
}

TEST(CardManager, PlayingTheHandPutsEveryCardBack) {
    CardTable t;
    t.Deal();
    // Playing the hand empties it and clears every mark in the list. After that PlaceHand returns
    // false, because it replaces a hand and does not deal one.
    t.cards->CheckDeck();
    EXPECT_TRUE(t.cards->GetMyDeck().empty());
    for (const Card& card : t.cards->GetCardList()) EXPECT_FALSE(card.isChoice);
    EXPECT_FALSE(t.cards->PlaceHand({0, 1, 2, 3, 4})) << "no hand on the board to replace";
}

struct RedrawCase {
    int perkLevel;
    int redraws;
};

class RedrawsPerPerkLevel : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawsPerPerkLevel, AreFreeUpToTheLevelAndRefusedAfterwards) {
    const RedrawCase& c = GetParam();
    CardTable t;
    t.buttons->SetRedrawAvailable(c.perkLevel);
    t.Deal();
    t.buttons->SetCheckPokerIsActive(true);
    int changed = 0;
    // Six presses go past the highest level tested, 3, so each level also meets refused presses.
    for (int press = 0; press < 6; ++press) {
        const std::set<int> before = t.CheckDeckIsWhole();
        const std::array<int, 5> prices = t.cards->GetRerollAmount();
        t.buttons->RedrawHand();
        const std::set<int> after = t.CheckDeckIsWhole();
        // A redraw counts as a change when the set of held cards differs. A refused press has to
        // leave the same five cards, so the total equals the level.
        changed += before != after ? 1 : 0;
        EXPECT_EQ(t.cards->GetRerollAmount(), prices) << "a redraw keeps the exchange prices";
    }
    EXPECT_EQ(t.buttons->GetRedrawCheckCount(), c.redraws);
    EXPECT_EQ(changed, c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Levels, RedrawsPerPerkLevel,
                         ::testing::Values(RedrawCase{0, 0}, RedrawCase{1, 1}, RedrawCase{2, 2}, RedrawCase{3, 3}));

}  // namespace
}  // namespace game
