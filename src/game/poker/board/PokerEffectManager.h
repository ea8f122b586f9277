#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CardManager;
class PokerBorderAnimator;

// How the hand moves on the poker board: cards turning face up, the shuffling back of an exchanged
// card, the borders by tier around the cards that make the hand, and the thunder of the two
// strongest tiers. The card-effect skin chooses the frames and the card sounds.
class PokerEffectManager : public engine::Behaviour {
public:
    static constexpr int HANDFUL = 5;
    static constexpr float kSpeed = 0.075f;

    struct Links {
        CardManager* cardManager = nullptr;
        std::array<PokerBorderAnimator*, HANDFUL> pokerBordersAnimator{};
        std::array<engine::Node*, HANDFUL> backCards{};
        std::array<engine::Node*, HANDFUL> flipEffects{};
        std::array<engine::Node*, HANDFUL> originCards{};
        std::array<engine::Node*, HANDFUL> rerollButtons{};
        engine::Node* PokerInfoButton = nullptr;
        engine::Node* PokerFoldButton = nullptr;
        engine::Node* pokerText = nullptr;
        engine::Node* thunderEffect = nullptr;
    };

    PokerEffectManager() = default;
    explicit PokerEffectManager(const Links& links) : links(links) {}
    void SetLinks(const Links& newLinks) { links = newLinks; }

    // Takes the paths of the first skin and loads the card and thunder frames.
    void Awake() override;

    // An exchanged card turns at once, or shuffles until its back is touched.
    void StartFlipAnimation(int cardIndex);
    void StartSwitchAnimation(int cardIndex);
    // The deal and a redraw: all five cards turn together.
    void WholeFlipAnimation();
    // The touch action of the card backs "CardBack1" to "CardBack5": the last character of the
    // name is the slot.
    void OnCardBackTouched(engine::Node& backCard);
    // Shows that slot's card back.
    void CardEffectSetActive(int cardIndex);
    void ThunderEffectSetAactive(bool check);
    // Ends every card turn and shuffle at once (the hand is played or taken away).
    void StopCardAnimations();
    bool IsCardTurning() const;

    // The border effect of the hand on the board.
    void PlayBorderAnimation();
    void PokerEffectPlay(const std::vector<int>& cardOrder, int cardLevel);
    void SetBorderAnimation(const std::vector<int>& cardOrder, int cardLevel);
    void SetEpicThunderAnimation(int cardLevel);
    void InitializeBordersAnim();
    // What a card turn does when the face shows: evaluate, symbols, borders, save.
    void RevealHand();

    // The slots that get the border for hand rank result, given the ranks in the five slots: the
    // top card for high-card hands, the paired cards, the three or four of a kind, else all five.
    static std::vector<int> DeckEffectOrderReturn(int result, const std::array<int, HANDFUL>& slotRanks);
    std::vector<int> DeckEffectOrderReturn(int result) const;
    // Tier of a hand rank: 0-2 give 1, 3-4 give 2, 5-8 give 3, 9-11 give 4, 12-13 give 5, else 0.
    static int deckLevelReturn(int result);
    // The sound of a tier's border: "Rare", "Unique", "Legendary", "Epic"; none below tier 2.
    static const char* TierSound(int tier);

    // Card-effect skins 0 to 4 choose the frame folders and the card sound set; other values
    // only reload the current frames.
    void SwapCardSkin(int skinValue);
    void SetEffectRank(int level) { cardLevel = level; }
    int GetEffectRank() const { return cardLevel; }
    // The exchange buttons become usable (true) or not; the info and fold controls become unusable.
    void isBlockReroll(bool block);

    const std::string& GetPathSwitch() const { return pathSwitch; }
    const std::string& GetPathFlip() const { return pathFlip; }
    const std::string& GetPathFold() const { return pathFold; }
    const std::string& GetPathUnfold() const { return pathUnfold; }
    int GetCardSoundSet() const { return cardSoundSet; }
    bool GetEpicIsActive() const { return epicIsActive; }
    // The tier whose thunder plays, 0 when none.
    int GetThunderTier() const { return thunderTier; }
    std::array<int, HANDFUL> GetBorderLevels() const;

private:
    engine::Routine FlipAnimation(int cardOrder);
    engine::Routine SwitchAnimation(int cardOrder);
    engine::Routine ThunderAnimation(int tier);
    void LoadFrames();
    // A hand shown at tier 5 was changed into a weaker one before it was played.
    void RaiseEpicHandFlag();
    void SetControlsUsable(bool usable);
    // Stops the thunder and whatever turn the slot was running; false for a slot outside the hand.
    bool PrepareCardTurn(int cardIndex);
    void PlaySound(const std::string& name);
    static std::string FlipName(int slot) { return "FlipAnimation" + std::to_string(slot); }
    static std::string SwitchName(int slot) { return "SwitchAnimation" + std::to_string(slot); }

    Links links;
    std::string path = "cards/";
    std::string pathSwitch, pathFlip, pathFold, pathUnfold;
    std::string pathEpicThunder = "cards/epic_thunder";
    std::string pathLegendaryThunder = "cards/legendary_thunder";
    engine::FrameSequence spritesSwitch, spritesFlip, spritesFold, spritesUnfold;
    engine::FrameSequence spritesEpicThunder, spritesLegendaryThunder;
    float speed = kSpeed;
    engine::Color tempColor = engine::Color::White();
    engine::Color newColor{1, 1, 1, 1};
    bool epicIsActive = false;
    int cardLevel = 0;
    int thunderTier = 0;
    int cardSoundSet = 0;
    std::vector<int> changeCardOrder;
};

}  // namespace game
