/*
 * Runs the card turns, the shuffling backs and the thunder as named routines, one flip and one
 * shuffle name per slot, so a new turn can stop the old one by name. When a face shows, the card
 * manager evaluates the hand, and the tier of its result sets the borders, the sound and the
 * thunder. The controls are locked when a turn starts and unlocked when a flip reaches its end.
 * Awake has to run first, because the turns read the frames it loads.
 */
#include "game/poker/board/PokerEffectManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerBorderAnimator.h"

namespace game {
namespace {

struct CardSkin {
    const char* folder;
    const char* switchFolder;
    const char* flipFolder;
    const char* foldFolder;
    const char* unfoldFolder;
    int soundSet;
};

// The position in this table is the skin value. The other folders are appended to the first one,
// so skin 1 shuffles with the frames in "cards/cardsGold/back_switch_gold/".
constexpr std::array<CardSkin, 5> kCardSkins{{
    {"cards/cardsOrg/", "back_switch/", "card_flip/", "card_fold", "card_unfold", 0},
    {"cards/cardsGold/", "back_switch_gold/", "card_flip_gold/", "card_fold_gold", "card_unfold_gold", 0},
    {"cards/cardsDino/", "back_switch_dino/", "card_flip_dino/", "card_fold_dino", "card_unfold_dino", 0},
    {"cards/cardsSummer/", "back_switch_summer/", "card_flip_summer/", "card_fold_summer", "card_unfold_summer", 1},
    {"cards/cardsHalloween/", "back_switch_halloween/", "card_flip_halloween/", "card_fold_halloween",
     "card_unfold_halloween", 2},
}};

// Usable or not, leaving the picture alone: the exchange and fold controls keep their own on and
// off pictures, which say whether the slot can still be paid for, not whether a card is turning.
void SetUsable(engine::Node* control, bool usable) {
    if (control && control->button) control->button->interactable = usable;
}

}  // namespace

void PokerEffectManager::Awake() {
    const CardSkin& skin = kCardSkins[0];
    path = skin.folder;
    pathSwitch = path + skin.switchFolder;
    pathFlip = path + skin.flipFolder;
    pathFold = path + skin.foldFolder;
    pathUnfold = path + skin.unfoldFolder;
    LoadFrames();
    // The thunder frames do not depend on the skin, so they are loaded here once and LoadFrames
    // leaves them alone.
    const engine::Resources& res = GetEngine().resources;
    spritesEpicThunder = res.Frames(pathEpicThunder);
    spritesLegendaryThunder = res.Frames(pathLegendaryThunder);
}

void PokerEffectManager::LoadFrames() {
    const engine::Resources& res = GetEngine().resources;
    spritesSwitch = res.Frames(pathSwitch);
    spritesFlip = res.Frames(pathFlip);
    spritesFold = res.Frames(pathFold);
    spritesUnfold = res.Frames(pathUnfold);
}

void PokerEffectManager::PlaySound(const std::string& name) {
    if (links.cardManager) links.cardManager->PlaySound(name);
}

void PokerEffectManager::SetControlsUsable(bool usable) {
    for (engine::Node* b : links.rerollButtons) SetUsable(b, usable);
    SetUsable(links.PokerInfoButton, usable);
    SetUsable(links.PokerFoldButton, usable);
}

void PokerEffectManager::isBlockReroll(bool block) {
    for (engine::Node* b : links.rerollButtons) SetUsable(b, block);
    SetUsable(links.PokerInfoButton, false);
    SetUsable(links.PokerFoldButton, false);
}

// Plays the flip frames and then the unfold frames on the slot's effect node, while the back and
// the face are transparent. The face appears on the second unfold frame, which is also when the
// hand is evaluated. In a whole redraw each of the five turns does this, so the hand may be
// evaluated up to five times.
engine::Routine PokerEffectManager::FlipAnimation(int cardOrder) {
    engine::Node* flip = links.flipEffects[cardOrder];
    engine::Node* back = links.backCards[cardOrder];
    engine::Node* face = links.originCards[cardOrder];
    if (flip) flip->SetActive(true);
    tempColor.a = 0.0f;
    if (back) {
        // The back stays active but transparent and closed to touches, so it cannot be touched
        // during its own turn.
        back->color = tempColor;
        back->SetInteractable(false);
    }
    if (face) face->color = tempColor;
    PlaySound("Flip");
    for (const engine::Frame* f : spritesFlip) {
        if (flip) flip->frame = f;
        co_await engine::WaitGame(speed);
    }
    bool shown = false;
    auto showFace = [&] {
        shown = true;
        PlaySound("Fall");
        if (face) face->color = newColor;
        RevealHand();
    };
    for (size_t i = 0; i < spritesUnfold.size(); ++i) {
        if (flip) flip->frame = spritesUnfold[i];
        if (i == 1) showFace();
        co_await engine::WaitGame(speed);
    }
    // A skin with fewer than two unfold frames still shows the face and evaluates the hand.
    if (!shown) showFace();
    // The hidden back is left opaque and touchable for its next use. CardEffectSetActive restores
    // only the colour, so the touch has to be restored here.
    if (back) {
        back->color = newColor;
        back->SetInteractable(true);
        back->SetActive(false);
    }
    if (flip) flip->SetActive(false);
    SetControlsUsable(true);
}

// TempCheckDeck runs before the borders because PlayBorderAnimation reads the deck result, and the
// save comes last. Without a full hand nothing is evaluated, shown or saved.
void PokerEffectManager::RevealHand() {
    if (!links.cardManager || !links.cardManager->HasFullHand()) return;
    links.cardManager->TempCheckDeck();
    links.cardManager->PrintSymbol();
    PlayBorderAnimation();
    links.cardManager->TempSaveData();
}

// Shuffles once and then repeats the fold frames without end. It stops only when its routine is
// stopped by name, as OnCardBackTouched, PrepareCardTurn and StopCardAnimations do.
engine::Routine PokerEffectManager::SwitchAnimation(int cardOrder) {
    engine::Node* back = links.backCards[cardOrder];
    // The new face waits hidden under the shuffling back, whose frames are narrower than a card.
    if (engine::Node* face = links.originCards[cardOrder]) face->color = {1, 1, 1, 0};
    PlaySound("Switch");
    for (const engine::Frame* f : spritesSwitch) {
        if (back) back->frame = f;
        co_await engine::WaitGame(speed);
    }
    for (;;) {
        // With no fold frames the inner loop never waits, so this wait is what hands control back
        // to the engine on each pass.
        if (spritesFold.empty()) co_await engine::NextFrame();
        for (const engine::Frame* f : spritesFold) {
            if (back) back->frame = f;
            co_await engine::WaitGame(speed);
        }
    }
}

engine::Routine PokerEffectManager::ThunderAnimation(int tier) {
    const engine::FrameSequence* frames = tier == 5   ? &spritesEpicThunder
                                          : tier == 4 ? &spritesLegendaryThunder
                                                      : nullptr;
    // An empty sequence has to leave here, since the endless loop below waits only inside its
    // frame loop. The sound plays again at the start of each pass.
    if (!frames || frames->empty()) co_return;
    for (;;) {
        PlaySound("Thunder");
        for (const engine::Frame* f : *frames) {
            if (links.thunderEffect) links.thunderEffect->frame = f;
            co_await engine::WaitGame(speed);
        }
    }
}

// The slot is checked before anything is stopped, so a bad index changes nothing. Both routine
// names are stopped because the slot may be either flipping or shuffling.
bool PokerEffectManager::PrepareCardTurn(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= HANDFUL) return false;
    PlaySound("PokerMusic");
    StopRoutine("ThunderAnimation");
    // epicIsActive is deliberately not cleared with the tier: SetEpicThunderAnimation still needs
    // it when the changed hand is evaluated, to tell that a tier 5 hand was on the board before.
    thunderTier = 0;
    if (links.thunderEffect) links.thunderEffect->frame = nullptr;
    InitializeBordersAnim();
    StopRoutine(SwitchName(cardIndex));
    StopRoutine(FlipName(cardIndex));
    return true;
}

void PokerEffectManager::StartFlipAnimation(int cardIndex) {
    if (!PrepareCardTurn(cardIndex)) return;
    StartRoutine(FlipName(cardIndex), FlipAnimation(cardIndex));
    SetControlsUsable(false);
}

void PokerEffectManager::StartSwitchAnimation(int cardIndex) {
    if (!PrepareCardTurn(cardIndex)) return;
    StartRoutine(SwitchName(cardIndex), SwitchAnimation(cardIndex));
    // The shuffle does not unlock the controls itself. The info and fold controls come back when a
    // flip reaches its end, such as the one that a touch on this back starts.
    SetControlsUsable(false);
}

void PokerEffectManager::WholeFlipAnimation() {
    // A redraw during a turn starts every card again instead of running two turns on one slot.
    StopCardAnimations();
    InitializeBordersAnim();
    for (int i = 0; i < HANDFUL; ++i) {
        if (links.flipEffects[i]) links.flipEffects[i]->SetActive(true);
        StartRoutine(FlipName(i), FlipAnimation(i));
    }
    SetControlsUsable(false);
}

// Ends the shuffle of a touched back and turns the card. "CardBack3" gives '3' - '1' = slot 2,
// while a name ending in "0" gives -1 and is ignored. Touches on a slot that is not shuffling do
// nothing, so a turn is not started twice.
void PokerEffectManager::OnCardBackTouched(engine::Node& backCard) {
    if (backCard.name.empty()) return;
    const int slot = backCard.name.back() - '1';
    if (slot < 0 || slot >= HANDFUL || !IsRoutineRunning(SwitchName(slot))) return;
    StopRoutine(SwitchName(slot));
    StartRoutine(FlipName(slot), FlipAnimation(slot));
}

void PokerEffectManager::CardEffectSetActive(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= HANDFUL) return;
    if (engine::Node* back = links.backCards[cardIndex]) {
        // A flip makes the back transparent and may be stopped before it restores it, so the
        // colour is set again before the back is shown.
        back->color = newColor;
        back->SetActive(true);
    }
}

// Shows or hides the thunder node, but stops the thunder routine in both cases. Clearing
// epicIsActive here does not raise the epic hand flag, so the next weaker hand does not count as a
// broken epic one.
void PokerEffectManager::ThunderEffectSetAactive(bool check) {
    if (links.thunderEffect) links.thunderEffect->SetActive(check);
    epicIsActive = false;
    StopRoutine("ThunderAnimation");
    thunderTier = 0;
}

// A stopped routine never reaches its closing lines, so the final look of a turn is set here for
// all five slots: back hidden but ready, effect hidden, face opaque. A turn stopped before its
// face showed does not evaluate the hand, and the controls keep their current state.
void PokerEffectManager::StopCardAnimations() {
    for (int i = 0; i < HANDFUL; ++i) {
        StopRoutine(FlipName(i));
        StopRoutine(SwitchName(i));
        if (engine::Node* back = links.backCards[i]) {
            back->color = newColor;
            back->SetInteractable(true);
            back->SetActive(false);
        }
        if (links.flipEffects[i]) links.flipEffects[i]->SetActive(false);
        if (links.originCards[i]) links.originCards[i]->color = newColor;
    }
}

bool PokerEffectManager::IsCardTurning() const {
    // Asked at every look and every drawn frame: the ten routine names are made once.
    static const std::array<std::string, 2 * HANDFUL> kTurnNames = [] {
        std::array<std::string, 2 * HANDFUL> names;
        for (int i = 0; i < HANDFUL; ++i) {
            // Each slot takes two neighbouring entries: slot 2 fills 4 with its flip name and 5
            // with its shuffle name.
            names[static_cast<size_t>(2 * i)] = FlipName(i);
            names[static_cast<size_t>(2 * i + 1)] = SwitchName(i);
        }
        return names;
    }();
    for (const std::string& name : kTurnNames)
        if (IsRoutineRunning(name)) return true;
    return false;
}

void PokerEffectManager::InitializeBordersAnim() {
    for (PokerBorderAnimator* b : links.pokerBordersAnimator) {
        if (!b) continue;
        b->Play("basic");
        b->SetInteger("cardLevel", 0);
    }
}

void PokerEffectManager::PlayBorderAnimation() {
    if (!links.cardManager || !links.cardManager->HasFullHand()) return;
    const int result = links.cardManager->GetDeckResult();
    PokerEffectPlay(DeckEffectOrderReturn(result), deckLevelReturn(result));
}

void PokerEffectManager::PokerEffectPlay(const std::vector<int>& cardOrder, int level) {
    // Level 0 first clears the slots that no longer belong to the hand. It also makes a repeated
    // level count as a change, since SetInteger ignores an equal value and the border would
    // otherwise stay as it was.
    for (PokerBorderAnimator* b : links.pokerBordersAnimator)
        if (b) b->SetInteger("cardLevel", 0);
    cardLevel = level;
    for (PokerBorderAnimator* b : links.pokerBordersAnimator)
        if (b) b->Play("basic");
    SetBorderAnimation(cardOrder, level);
    if (const char* sound = TierSound(level); *sound) PlaySound(sound);
    SetEpicThunderAnimation(level);
}

void PokerEffectManager::SetBorderAnimation(const std::vector<int>& cardOrder, int level) {
    changeCardOrder = cardOrder;
    // Slots that are not listed keep their level, so a caller that wants only these borders lit
    // clears the others first, as PokerEffectPlay does.
    for (int slot : cardOrder)
        if (slot >= 0 && slot < HANDFUL && links.pokerBordersAnimator[slot])
            links.pokerBordersAnimator[slot]->SetInteger("cardLevel", level);
}

// epicIsActive remembers that the last hand shown was tier 5. Going from tier 5 to tier 3 raises
// the flag once, clears the memory, hides the thunder node and plays "PokerMusic". A second
// evaluation at tier 3 no longer raises it.
void PokerEffectManager::SetEpicThunderAnimation(int level) {
    if (level == 5) {
        epicIsActive = true;
        if (links.thunderEffect) links.thunderEffect->SetActive(true);
        PlaySound("EpicMusic");
    } else if (level == 4) {
        if (epicIsActive) RaiseEpicHandFlag();
        epicIsActive = false;
        if (links.thunderEffect) links.thunderEffect->SetActive(true);
    } else {
        if (epicIsActive) RaiseEpicHandFlag();
        epicIsActive = false;
        if (links.thunderEffect) links.thunderEffect->SetActive(false);
        PlaySound("PokerMusic");
    }
    // The old routine is stopped even when the tier is the same, so the thunder starts again from
    // its first frame.
    StopRoutine("ThunderAnimation");
    thunderTier = level >= 4 ? level : 0;
    if (thunderTier) StartRoutine("ThunderAnimation", ThunderAnimation(thunderTier));
}

void PokerEffectManager::RaiseEpicHandFlag() {
    engine::Log::Line("PokerEffect: an epic hand was broken");
    if (links.cardManager) links.cardManager->SetIsFxukClear(true);
}

std::vector<int> PokerEffectManager::DeckEffectOrderReturn(int result, const std::array<int, HANDFUL>& slotRanks) {
    std::array<int, HANDFUL> sameRank{};
    // Each slot counts itself too, so a lone card has 1 and a paired card 2. Ranks 9, 9, 12, 12,
    // 14 give 2, 2, 2, 2, 1, and result 3 then picks slots 0 to 3.
    for (int i = 0; i < HANDFUL; ++i)
        for (int j = 0; j < HANDFUL; ++j) sameRank[i] += slotRanks[i] == slotRanks[j] ? 1 : 0;
    const int top = *std::max_element(slotRanks.begin(), slotRanks.end());
    std::vector<int> slots;
    for (int i = 0; i < HANDFUL; ++i) {
        bool chosen = true;
        switch (result) {
            case 0:
            case 1:
                chosen = slotRanks[i] == top;
                break;
            case 2:
            case 3:
                chosen = sameRank[i] == 2;
                break;
            case 4:
                chosen = sameRank[i] == 3;
                break;
            case 10:
                chosen = sameRank[i] == 4;
                break;
            // Results without a case of their own, such as 5 to 9, keep chosen true and light all
            // five slots.
            default:
                break;
        }
        if (chosen) slots.push_back(i);
    }
    return slots;
}

std::vector<int> PokerEffectManager::DeckEffectOrderReturn(int result) const {
    std::array<int, HANDFUL> ranks{};
    if (links.cardManager) {
        const auto& hand = links.cardManager->GetMyDeck();
        // A missing card counts as rank 0, and several missing cards would match each other.
        // PlayBorderAnimation therefore asks for a full hand before it comes here.
        for (int i = 0; i < HANDFUL && i < static_cast<int>(hand.size()); ++i)
            ranks[i] = hand[i] ? hand[i]->cardNum : 0;
    }
    return DeckEffectOrderReturn(result, ranks);
}

int PokerEffectManager::deckLevelReturn(int result) {
    if (result >= 0 && result <= 2) return 1;
    if (result == 3 || result == 4) return 2;
    if (result >= 5 && result <= 8) return 3;
    if (result >= 9 && result <= 11) return 4;
    if (result == 12 || result == 13) return 5;
    // Tier 0 reaches the borders as level 0, which hides them, and it starts no thunder.
    return 0;
}

const char* PokerEffectManager::TierSound(int tier) {
    switch (tier) {
        case 2:
            return "Rare";
        case 3:
            return "Unique";
        case 4:
            return "Legendary";
        case 5:
            return "Epic";
        default:
            // The empty string, not null, stands for no sound, because PokerEffectPlay reads its
            // first character.
            return "";
    }
}

void PokerEffectManager::SwapCardSkin(int skinValue) {
    if (skinValue >= 0 && skinValue < static_cast<int>(kCardSkins.size())) {
        const CardSkin& skin = kCardSkins[skinValue];
        path = skin.folder;
        pathSwitch = path + skin.switchFolder;
        pathFlip = path + skin.flipFolder;
        pathFold = path + skin.foldFolder;
        pathUnfold = path + skin.unfoldFolder;
        cardSoundSet = skin.soundSet;
        if (links.cardManager) links.cardManager->SwapCardSound(skin.soundSet);
    }
    LoadFrames();
}

std::array<int, PokerEffectManager::HANDFUL> PokerEffectManager::GetBorderLevels() const {
    std::array<int, HANDFUL> levels{};
    for (int i = 0; i < HANDFUL; ++i)
        levels[i] = links.pokerBordersAnimator[i] ? links.pokerBordersAnimator[i]->GetInteger("cardLevel") : 0;
    return levels;
}

}  // namespace game
