#include "game/upgrades/Reinforce.h"

#include "game/flow/NumManager.h"

namespace game {

void Reinforce::ShowNumbers() const {
    if (countDisplay) countDisplay->setPrintingNum(reinforceCount);
    // A capped price is far beyond the five digits; the display shows its largest number.
    if (costDisplay) costDisplay->setPrintingNum(reinforceCost > kLargestShown ? kLargestShown : reinforceCost);
}

}  // namespace game
