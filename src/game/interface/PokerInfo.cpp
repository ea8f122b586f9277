/*
 * Switches one table node on and off; the node's own active flag is the only record of whether it
 * is open.
 */
#include "game/interface/PokerInfo.h"

#include "engine/Node.h"

namespace game {

void PokerInfo::Awake() {
    Close();
}

void PokerInfo::LateUpdate() {
    // A null hand board counts as gone.
    if (IsOpen() && !(handBoard && handBoard->ActiveInHierarchy())) Close();
}

void PokerInfo::Toggle() {
    if (!table) return;
    table->SetActive(!table->ActiveSelf());
}

void PokerInfo::Close() {
    if (table && table->ActiveSelf()) table->SetActive(false);
}

bool PokerInfo::IsOpen() const {
    return table && table->ActiveSelf();
}

}  // namespace game
