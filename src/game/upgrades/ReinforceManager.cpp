/*
 * Links the reinforce buttons and panel to the GameManager, which holds the gold, game mode and
 * saved levels. Purchases pass down to the adapter, which calls back here for gold, discount and
 * tower updates. Without a GameManager, gold and mode read as 0 and spending fails.
 */
#include "game/upgrades/ReinforceManager.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/towers/TowerManager.h"
#include "game/upgrades/ReinforceAdapter.h"
#include "game/upgrades/ReinforceUI.h"

namespace game {

void ReinforceManager::Awake() {
    if (GM) return;
    if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
}

// Polls until the saved levels have been handed over, then stays idle. The discount must be known
// first, because each restored level is priced as it is applied.
void ReinforceManager::Update() {
    if (!GM || savedAmountTaken) return;
    if (!discountKnown && GM->GetPerkReinforceCheck()) {
        discountKnown = true;
        perkDiscount = GM->GetReinforceDiscount();
    }
    if (!discountKnown) return;
    if (const std::array<int, 4>* saved = GM->GetReinforceAmounts()) SetReinforceAmount(*saved);
}

void ReinforceManager::StatReinforce(engine::Node& button) {
    if (reinforceAdapter) reinforceAdapter->StatReinforce(button);
}

void ReinforceManager::SetReinforceAmount(const std::array<int, 4>& amount) {
    // A game is restored once: whichever hands the saved levels over first, the hub's deferral or
    // the interface, gives them; a second hand-over would add them again.
    if (!reinforceAdapter || savedAmountTaken) return;
    // Set only once an adapter exists, so an earlier call does not use up the single restore.
    savedAmountTaken = true;
    for (int i = 0; i < static_cast<int>(amount.size()); ++i)
        for (int k = 0; k <= amount[static_cast<size_t>(i)]; ++k) reinforceAdapter->StatReinforce(i);
}

int ReinforceManager::GetReinforceAmount(int index) const {
    // The answer is -1 because a stored 0 already means one level.
    if (index < 0 || index >= static_cast<int>(reinforceAmount.size())) return -1;
    return reinforceAmount[static_cast<size_t>(index)];
}

// Replaces the stored amount and does not add to it.
void ReinforceManager::IncreaseReinforceAmount(int index, int amount) {
    if (index < 0 || index >= static_cast<int>(reinforceAmount.size())) return;
    reinforceAmount[static_cast<size_t>(index)] = amount;
}

void ReinforceManager::SetReinforceCheck(bool check) {
    if (reinforceAdapter) reinforceAdapter->SetReinforceCheck(check);
}

bool ReinforceManager::GetReinforceCheck() const {
    return reinforceAdapter && reinforceAdapter->GetReinforceCheck();
}

int ReinforceManager::GetCurrentGold() const {
    return GM ? GM->GetCurrentGold() : 0;
}

bool ReinforceManager::SpendGold(int gold) {
    return GM && GM->SpendGold(gold);
}

int ReinforceManager::GetGameMode() const {
    return GM ? GM->GetGameMode() : 0;
}

std::string ReinforceManager::GetCurrentScene() const {
    return GetScene().Name();
}

void ReinforceManager::ReinforceTower(int patternIndex, int amount) {
    if (!GM) return;
    GM->ReinforceTower(patternIndex, amount);
}

void ReinforceManager::ReinforceMove(bool check) {
    if (reinforceUI) reinforceUI->ReinforceUIMovement(check);
}

void ReinforceManager::ButtonsBlock(bool check) {
    if (reinforceAdapter) reinforceAdapter->ButtonsSetActive(check);
}

void ReinforceManager::ButtonsCheckCost() {
    if (reinforceAdapter) reinforceAdapter->ButtonsCheckCost();
}

void ReinforceManager::SaveData() {
    if (GM) GM->SaveData();
}

// Passes the amount on with its sign turned: 50 reaches the GameManager as -50.
void ReinforceManager::SetCurrentGold(int gold) {
    if (GM) GM->TakeGoldToPlayer(-gold);
}

}  // namespace game
