/*
 * Polls the load error until it is first non-empty, then shows the board and counts unscaled frame
 * time until it closes.
 */
#include "game/interface/SaveWarning.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {

void SaveWarning::Awake() {
    if (board) board->SetActive(false);
}

void SaveWarning::Update() {
    if (!board) return;
    if (!shown) {
        if (!loadError || loadError().empty()) return;
        // Set once and never cleared here, so a closed board does not reopen.
        shown = true;
        shownFor = 0.0;
        board->SetActive(true);
        return;
    }
    if (!board->ActiveSelf()) return;
    shownFor += GetEngine().time.unscaledDeltaTime;
    if (shownFor >= kShownSeconds) Close();
}

void SaveWarning::Close() {
    if (board) board->SetActive(false);
}

bool SaveWarning::IsShown() const {
    return board && board->ActiveSelf();
}

}  // namespace game
