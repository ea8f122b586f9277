/*
 * Mirrors a polled condition onto the board's active flag, writing the flag only when the answer
 * changes.
 */
#include "game/interface/SaveFailNotice.h"

#include "engine/Node.h"

namespace game {

void SaveFailNotice::Awake() {
    if (board) board->SetActive(false);
}

void SaveFailNotice::LateUpdate() {
    if (!board || !failing) return;
    bool shown = failing();
    if (board->ActiveSelf() != shown) board->SetActive(shown);
}

}  // namespace game
