/*
 * Sells levels for the four reinforce buttons and keeps their prices and pictures current. A press
 * is matched to a pattern by the button's node name, paid through the ReinforceManager and
 * finished in ApplyLevel; restoring a saved level enters by pattern index and goes straight to
 * ApplyLevel. Both ways set index and reinforceButton first, because ApplyLevel works on those.
 */
#include "game/upgrades/ReinforceAdapter.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/upgrades/Reinforce.h"
#include "game/upgrades/ReinforceManager.h"

namespace game {
namespace {
constexpr double kEffectSeconds = 0.4;
constexpr const char* kFlashPath = "ui/reinforce_flash";
}  // namespace

int ReinforceAdapter::PatternOfButton(const std::string& name) {
    for (int i = 0; i < kPatterns; ++i)
        if (name == kButtonNames[static_cast<size_t>(i)]) return i;
    return -1;
}

// The step grows by 10 with every ten levels: level 9 gives 10, level 10 gives 20, level 25 gives
// 30. The discount takes 5 percent in whole numbers, rounding down, so 10 becomes 9 and 30 becomes
// 28.
int ReinforceAdapter::PriceStep(int level, bool discount) {
    int step = (level / 10) * 10 + 10;
    return discount ? step * 95 / 100 : step;
}

// Repeats the price rule of ApplyLevel, so the two must change together. From 100, ten levels
// without discount add nine tens and one 20, giving 210.
int ReinforceAdapter::PriceAfter(int startCost, int level, bool discount, int gameMode) {
    int cost = startCost;
    for (int n = 1; n <= level; ++n) {
        if (gameMode >= kCapFromMode && n >= kCappedLevel) cost += kCappedPrice;
        cost += PriceStep(n, discount);
    }
    return cost;
}

void ReinforceAdapter::Awake() {
    if (engine::Node* n = GetScene().Find("ReinforceManager")) reinforceManager = n->GetBehaviour<ReinforceManager>();
}

void ReinforceAdapter::Start() {
    for (Reinforce* b : reinforceButtons)
        if (b) b->ShowNumbers();
}

// While reinforceCheck is off, the pictures set by ButtonsSetActive or ButtonsCheckCost stay;
// while it is on, they are overwritten each frame. Gold equal to the price counts as enough.
void ReinforceAdapter::Update() {
    if (!reinforceCheck || !reinforceManager) return;
    const int gold = reinforceManager->GetCurrentGold();
    for (Reinforce* b : reinforceButtons)
        if (b) ShowPicture(b->GetNode(), gold >= b->ReinforceCost());
}

void ReinforceAdapter::SetButtons(const std::array<Reinforce*, kPatterns>& buttons,
                                  const std::array<engine::Node*, kPatterns>& effects) {
    reinforceButtons = buttons;
    reinforceType = effects;
}

Reinforce* ReinforceAdapter::GetButton(int patternIndex) const {
    if (patternIndex < 0 || patternIndex >= kPatterns) return nullptr;
    return reinforceButtons[static_cast<size_t>(patternIndex)];
}

int ReinforceAdapter::EffectCount(int patternIndex) const {
    if (patternIndex < 0 || patternIndex >= kPatterns) return 0;
    return effectCount[static_cast<size_t>(patternIndex)];
}

void ReinforceAdapter::StatReinforce(engine::Node& button) {
    const int pattern = PatternOfButton(button.name);
    Reinforce* target = GetButton(pattern);
    if (!target || !reinforceManager) return;
    index = pattern;
    reinforceButton = target;
    // A capped press takes no gold and gives no level; it only raises the shown price and skips
    // the effect.
    if (reinforceManager->GetGameMode() >= kCapFromMode && reinforceButton->reinforceCount >= kCappedLevel) {
        reinforceButton->reinforceCost += kCappedPress;
        reinforceButton->ShowNumbers();
        return;
    }
    // Runs before the payment, so the flash and its count also follow a press the player cannot
    // afford.
    PlayEffect(index);
    if (!reinforceManager->SpendGold(reinforceButton->reinforceCost)) return;
    ApplyLevel();
}

void ReinforceAdapter::StatReinforce(int patternIndex) {
    Reinforce* target = GetButton(patternIndex);
    if (!target || !reinforceManager) return;
    index = patternIndex;
    reinforceButton = target;
    ApplyLevel();
}

void ReinforceAdapter::ApplyLevel() {
    // Takes the count before it rises, so the stored amount is one below the level: the first
    // purchase stores 0. SetReinforceAmount in the manager relies on this when it restores levels.
    reinforceManager->IncreaseReinforceAmount(index, reinforceButton->reinforceCount);
    const int level = ++reinforceButton->reinforceCount;
    if (reinforceManager->GetGameMode() >= kCapFromMode && level >= kCappedLevel)
        reinforceButton->reinforceCost += kCappedPrice;
    reinforceButton->reinforceCost += PriceStep(level, reinforceManager->GetPerkDiscount());
    reinforceButton->ShowNumbers();
    reinforceManager->ReinforceTower(index, level);
}

void ReinforceAdapter::ButtonsSetActive(bool check) {
    for (Reinforce* b : reinforceButtons)
        if (b) ShowPicture(b->GetNode(), check);
}

// Only switches pictures off; a button that has become affordable is not switched back on here.
void ReinforceAdapter::ButtonsCheckCost() {
    if (!reinforceManager) return;
    const int gold = reinforceManager->GetCurrentGold();
    for (Reinforce* b : reinforceButtons)
        if (b && b->ReinforceCost() > gold) ShowPicture(b->GetNode(), false);
}

void ReinforceAdapter::ShowPicture(engine::Node& control, bool on) {
    if (!control.button) return;
    if (const engine::Frame* pic = on ? control.button->onPicture : control.button->offPicture) control.frame = pic;
}

void ReinforceAdapter::PlayEffect(int patternIndex) {
    ++effectCount[static_cast<size_t>(patternIndex)];
    engine::Node* effect = reinforceType[static_cast<size_t>(patternIndex)];
    if (!effect) return;
    // Restarts the effect from its first picture.
    StopRoutine(effect->name);
    effect->SetActive(true);
    // Started under the node's name so that the next press can stop it; an older run left alive
    // would hide the node in the middle of the new flash.
    StartRoutine(effect->name, HideEffect(effect));
}

engine::Routine ReinforceAdapter::HideEffect(engine::Node* effect) {
    // The purchase flash plays its pictures evenly over the effect's time, then hides.
    const engine::Resources& res = GetEngine().resources;
    const engine::FrameSequence* flash = res.Has(kFlashPath) ? &res.Frames(kFlashPath) : nullptr;
    // Without pictures there is one step, so the node still shows for the full 0.4; eight pictures
    // get 0.05 each.
    const size_t steps = flash && !flash->empty() ? flash->size() : 1;
    for (size_t i = 0; i < steps; ++i) {
        if (flash && !flash->empty()) effect->frame = (*flash)[i];
        co_await engine::WaitGame(kEffectSeconds / static_cast<double>(steps));
    }
    effect->SetActive(false);
}

}  // namespace game
