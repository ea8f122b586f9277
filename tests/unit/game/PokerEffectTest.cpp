// The card effects on a small board: the border and thunder a hand gets when its cards turn, the
// epic-hand flag, and the card-effect skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "../engine/EngineTestSupport.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/interface/SoundManager.h"
#include "game/poker/CardText.h"
#include "game/poker/board/CardChecker.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerBorderAnimator.h"
#include "game/poker/board/PokerEffectManager.h"

namespace game {
namespace {

// A board with the card facade, the card effects and five borders, a hub that only plays sounds.
struct PokerTable {
    // Constructing the world runs Build, which uses the audio and fills the three pointers. These
    // members must therefore stay above the world: declared below it, the pointers would be set
    // back to null by their own initialisers after Build had filled them.
    engine::NullAudio audio;
    GameManager* gm = nullptr;
    CardManager* cards = nullptr;
    PokerEffectManager* effects = nullptr;
    enginetest::TestWorld world{[this](engine::Scene& scene) { Build(scene); }};

    void Build(engine::Scene& scene) {
        // The sequences are registered before the borders and effects are made. Three blank frames
        // each are enough for an animation to run and start over, as the pictures themselves are
        // not looked at.
        for (const char* path : {"cards/epic_thunder", "cards/legendary_thunder", "cards/border/1", "cards/border/2",
                                 "cards/border/3", "cards/border/4", "cards/border/5"})
            world.resources.AddSequence(path, std::vector<engine::Frame>(3));
        auto& sound = scene.CreateNode("SoundManager").AddBehaviour<SoundManager>(&audio);
        GameManager::Links hub;
        hub.soundManager = &sound;
        gm = &scene.CreateNode("GameManager").AddBehaviour<GameManager>(hub);
        cards = &scene.CreateNode("CardManager").AddBehaviour<CardManager>(world.engine->gameRandom);
        auto& checker =
            scene.CreateNode("CardChecker").AddBehaviour<pokerboard::CardChecker>(*cards, cards->GetCardAdapter());
        effects = &scene.CreateNode("PokerEffectManager").AddBehaviour<PokerEffectManager>();
        // The card manager and the effects refer to each other, so both are created first and
        // linked afterwards, the effects before the cards.
        PokerEffectManager::Links links;
        links.cardManager = cards;
        for (int i = 0; i < 5; ++i)
            links.pokerBordersAnimator[i] =
                &scene.CreateNode("Border" + std::to_string(i + 1)).AddBehaviour<PokerBorderAnimator>(world.resources);
        links.thunderEffect = &scene.CreateNode("ThunderEffect");
        effects->SetLinks(links);
        cards->SetLinks({gm, &checker, effects, {}});
        // A hand on the board, as a deal leaves it.
        cards->GetCardAdapter().DeckInitialize(5);
        cards->GetCardChanger().DeckChange(5, true);
    }

    // Puts the cards into the slots and lets them turn face up as a card turn would.
    void Show(const std::string& text) {
        // A hand is placed by deck index rather than by suit and number, so each word is parsed
        // and then turned into its index in the deck.
        std::array<int, 5> orders{};
        std::istringstream in(text);
        for (int& order : orders) {
            std::string word;
            in >> word;
            const Card card = *ParseCard(word);
            order = CardAdapter::DeckIndexOf(card.cardType, card.cardNum);
        }
        // Sounds from the previous hand are dropped here, so Played counts what was heard since
        // the latest Show, including frames run after it.
        audio.played.clear();
        // A failed ASSERT leaves only this helper. The calling test goes on with its own checks
        // after a hand that could not be placed.
        ASSERT_TRUE(cards->PlaceHand(orders)) << text;
    }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), clip));
    }
};

TEST(PokerEffects, AFullHouseBordersAllFiveCardsAtTierThreeWithUnique) {
    PokerTable t;
    t.Show("QS 8H QD 8C QC");
    EXPECT_EQ(t.effects->GetBorderLevels(), (std::array<int, 5>{3, 3, 3, 3, 3}));
    EXPECT_EQ(t.Played("Unique"), 1);
    // Tier 3 has a border and a sound but no thunder; a thunder tier of 0 means that none is
    // running.
    EXPECT_EQ(t.effects->GetThunderTier(), 0);
}

TEST(PokerEffects, APairBordersOnlyThePairAndIsSilent) {
    PokerTable t;
    // The jacks stand in slots 0 and 3, apart from each other, so the levels come out as 1, 0, 0,
    // 1, 0 and a border on neighbouring slots would show up as an error.
    t.Show("JS 9H 6D JC 8S");
    EXPECT_EQ(t.effects->GetBorderLevels(), (std::array<int, 5>{1, 0, 0, 1, 0}));
    for (const char* clip : {"Rare", "Unique", "Legendary", "Epic"}) EXPECT_EQ(t.Played(clip), 0) << clip;
}

TEST(PokerEffects, TheTwoStrongestTiersLoopThunderUntilAWeakerHandShows) {
    PokerTable t;
    t.Show("AH 9H 8H 7H 6H");
    EXPECT_EQ(t.effects->GetThunderTier(), 5);
    EXPECT_EQ(t.Played("EpicMusic"), 1);
    // One play would already come from showing the hand. Sixty frames let the three-frame sequence
    // run out and restart, which is what brings the count above one.
    t.world.Frames(60);
    EXPECT_GT(t.Played("Thunder"), 1) << "the thunder sounds at every restart of its frames";
    // The thunder has to change over from tier 5 to tier 4 here without a weaker hand in between,
    // and then stop for the two pairs.
    t.Show("KC QC JC TC 9C");
    EXPECT_EQ(t.effects->GetThunderTier(), 4);
    t.Show("KS 7H AD 7C KD");
    EXPECT_EQ(t.effects->GetThunderTier(), 0);
    EXPECT_EQ(t.Played("Rare"), 1);
}

TEST(EpicHandFlag, IsRaisedWhenARoyalFlushIsBrokenIntoAFlush) {
    enginetest::LogCapture log;
    PokerTable t;
    t.Show("AS KS QS JS TS");
    EXPECT_TRUE(t.effects->GetEpicIsActive());
    EXPECT_EQ(log.Count("epic hand was broken"), 0);
    // A flush is itself a tier 4 hand, yet the flag still drops and the message is logged. What
    // counts is losing the epic hand, not how strong the new one is.
    t.Show("AS QS 9S 8S 6S");
    EXPECT_EQ(log.Count("epic hand was broken"), 1);
    EXPECT_FALSE(t.effects->GetEpicIsActive());
}

TEST(EpicHandFlag, IsNotRaisedWhenTheRoyalFlushIsPlayedUnchanged) {
    enginetest::LogCapture log;
    PokerTable t;
    t.Show("AS KS QS JS TS");
    // Showing the same five cards again must not count as breaking the hand, even though the cards
    // are placed a second time.
    t.Show("AS KS QS JS TS");
    t.effects->ThunderEffectSetAactive(false);  // the hand is played
    EXPECT_FALSE(t.effects->GetEpicIsActive());
    // The next hand starts without the epic mark, so even a weak one raises nothing.
    t.Show("9C 9D 7H 8S 6S");
    EXPECT_EQ(log.Count("epic hand was broken"), 0);
}

// Skins 0 to 2 differ in their frames but share sound set 0, while skins 3 and 4 bring sets 1 and
// 2.
struct SkinCase {
    int value;
    const char* flipPath;
    int soundSet;
};

class CardEffectSkins : public ::testing::TestWithParam<SkinCase> {};

TEST_P(CardEffectSkins, ChooseFramesAndSounds) {
    const SkinCase& c = GetParam();
    PokerTable t;
    t.effects->SwapCardSkin(c.value);
    EXPECT_EQ(t.effects->GetPathFlip(), c.flipPath);
    EXPECT_EQ(t.effects->GetCardSoundSet(), c.soundSet);
}

INSTANTIATE_TEST_SUITE_P(FiveSkins, CardEffectSkins,
                         ::testing::Values(SkinCase{0, "cards/cardsOrg/card_flip/", 0},
                                           SkinCase{1, "cards/cardsGold/card_flip_gold/", 0},
                                           SkinCase{2, "cards/cardsDino/card_flip_dino/", 0},
                                           SkinCase{3, "cards/cardsSummer/card_flip_summer/", 1},
                                           SkinCase{4, "cards/cardsHalloween/card_flip_halloween/", 2}));

TEST(CardEffectSkins, AnUnknownValueKeepsTheCurrentFramesAndSounds) {
    PokerTable t;
    // Starting from skin 4 makes a silent return to skin 0 visible: the sound set would fall from
    // 2 to 0 and the paths would change. The value 5 is the first one past the five skins.
    t.effects->SwapCardSkin(4);
    for (int value : {7, -1, 5}) {
        t.effects->SwapCardSkin(value);
        EXPECT_EQ(t.effects->GetPathSwitch(), "cards/cardsHalloween/back_switch_halloween/") << value;
        EXPECT_EQ(t.effects->GetPathUnfold(), "cards/cardsHalloween/card_unfold_halloween") << value;
        EXPECT_EQ(t.effects->GetCardSoundSet(), 2) << value;
    }
}

}  // namespace
}  // namespace game
