/*
 * Holds one perk's level and prices and decides whether the next level can be bought. It only
 * reports the shards charged or refunded; the caller has to book them and store the level. Each
 * change of level ends in ShowLevel, which redraws the marks and the price, while Present sets the
 * button's picture.
 */
#include "title/Perk.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "title/PerkManager.h"

namespace game {

namespace {
constexpr float kCostDimmed = 0.45f;
}

// The sizes are read before the vectors are moved from, because maxAmount is declared ahead of
// perkCost and links. Keep that order of the members.
Perk::Perk(int perkIndex, std::vector<int> perkCost, Links links, PerkManager* perkManager)
    : perkIndex(perkIndex),
      maxAmount(static_cast<int>(links.amounts.empty() ? perkCost.size() : links.amounts.size())),
      perkCost(std::move(perkCost)),
      links(std::move(links)),
      perkManager(perkManager) {
    // A level beyond the price list can never be bought.
    maxAmount = std::min(maxAmount, static_cast<int>(this->perkCost.size()));
    ShowLevel();
}

int Perk::NextCost() const {
    return perkAmount < maxAmount ? perkCost[static_cast<size_t>(perkAmount)] : 0;
}

int Perk::ShownCost() const {
    // Without prices maxAmount is 0, and the clamp below would get an upper bound of -1.
    if (perkCost.empty()) return 0;
    return perkCost[static_cast<size_t>(std::clamp(perkAmount, 0, maxAmount - 1))];
}

int Perk::SetPerk(int level) {
    perkAmount = std::clamp(level, 0, maxAmount);
    if (perkAmount >= maxAmount) {
        ShowLevel();
        return 0;
    }
    const int cost = NextCost();
    const int shards = perkManager ? perkManager->GetCurrentShard() : 0;
    engine::Log::Line("Perk " + std::to_string(perkIndex) + ": level " + std::to_string(perkAmount + 1) + " costs " +
                      std::to_string(cost) + ", shards " + std::to_string(shards));
    // Having exactly the price is enough.
    if (shards < cost) {
        ShowLevel();
        return 0;
    }
    ++perkAmount;
    ShowLevel();
    return cost;
}

void Perk::LoadPerk(int level) {
    perkAmount = std::clamp(level, 0, maxAmount);
    ShowLevel();
}

int Perk::ResetPerk() {
    // Adds the prices of the levels held: with prices 5, 10 and 20, level 2 gives back 15.
    const int refund = std::accumulate(perkCost.begin(), perkCost.begin() + perkAmount, 0);
    perkAmount = 0;
    ShowLevel();
    return refund;
}

int Perk::GetPerk() const {
    return perkAmount >= maxAmount ? -1 : perkAmount;
}

void Perk::ShowLevel() {
    for (size_t i = 0; i < links.amounts.size(); ++i)
        if (links.amounts[i]) links.amounts[i]->SetActive(static_cast<int>(i) < perkAmount);
    if (links.num && links.num->label) {
        links.num->label->text = std::to_string(ShownCost());
        links.num->label->color.a = perkAmount >= maxAmount ? kCostDimmed : 1.0f;
    }
}

void Perk::Present() {
    if (!links.imagePerk || maxAmount < 1) return;
    // Two levels give kind 1, so picture 1 when off and 4 when on. Perks with more than three
    // levels share the pictures for three.
    const size_t kind = static_cast<size_t>(std::min(maxAmount, 3) - 1);
    const engine::Frame* frame = links.spritePerkOnOff[perkAmount > 0 ? kind + 3 : kind];
    if (frame) links.imagePerk->frame = frame;
}

}  // namespace game
