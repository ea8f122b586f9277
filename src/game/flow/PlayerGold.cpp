/*
 * Holds the player's gold and copies it to two displays every frame. Gains and purchases change
 * currentGold directly, so the displays follow it and are never read back. Start finds the hub and
 * the display nodes that the other methods use.
 */
#include "game/flow/PlayerGold.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"
#include "game/flow/PlayerGainGold.h"

namespace game {

void PlayerGold::Start() {
    engine::Scene& scene = GetScene();
    if (engine::Node* hub = scene.Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    imagePlayerGold = scene.Find("ImagePlayerGold");
    imagePokerGold = scene.Find("ImagePokerGold");
}

void PlayerGold::Update() {
    ShowGold();
}

void PlayerGold::ShowGold() {
    const std::array<engine::Node*, 2> nodes{imagePlayerGold, imagePokerGold};
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The lookup repeats each frame until the node has its display, then the pointer is kept.
        if (!displays[i] && nodes[i]) displays[i] = nodes[i]->GetBehaviour<NumManager>();
        if (displays[i]) displays[i]->setPrintingNum(currentGold);
    }
}

void PlayerGold::TakeGoldToPlayer(int gold) {
    // Held to the int range: no gain wraps the gold round to a negative sum.
    currentGold = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(currentGold) + gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    engine::Node& effect = GetScene().CreateNode("PlayerGainGold", imagePlayerGold, engine::Space::Canvas);
    effect.position = playerGoldPos;
    effect.size =
        imagePlayerGold ? engine::Vec2{imagePlayerGold->size.y, imagePlayerGold->size.y} : engine::Vec2{64, 64};
    effect.sortOrder = imagePlayerGold ? imagePlayerGold->sortOrder + 2 : 10;
    effect.AddBehaviour<PlayerGainGold>().StartTakeGoldToPlayer();
}

bool PlayerGold::SpendGold(int gold) {
    // A negative price would add gold, so it is refused; a price equal to the gold held passes and
    // leaves 0.
    if (gold < 0 || currentGold < gold) return false;
    currentGold -= gold;
    if (NumManager* num = imagePlayerGold ? imagePlayerGold->GetBehaviour<NumManager>() : nullptr) {
        num->setPrintingNum(currentGold);
        num->printNum(currentGold);
    }
    return true;
}

// Replaces the gold instead of adding to it, hence the guard: past wave 0 or in a loaded game it
// would overwrite the player's sum. Values other than 1 to 3 leave the gold as it is.
void PlayerGold::IncreaseStartGold(int value) {
    if (GM && (GM->GetCurrentWave() > 0 || GM->GetLoadState())) return;
    switch (value) {
        case 1:
            currentGold = 30;
            break;
        case 2:
            currentGold = 50;
            break;
        case 3:
            currentGold = 150;
            break;
        default:
            break;
    }
}

}  // namespace game
