/*
 * Shows the board only when the card manager reports ready to build, and hides it without any
 * condition.
 */
#include "game/poker/board/PokerGameViewer.h"

#include "engine/Node.h"
#include "game/poker/board/CardManager.h"

namespace game {

void PokerGameViewer::OnGame() {
    if (cardManager && cardManager->GetReadyToBuildTowerStatus()) GetNode().SetActive(true);
}

void PokerGameViewer::OffGame() {
    GetNode().SetActive(false);
}

}  // namespace game
