#pragma once

#include "engine/Behaviour.h"

namespace game {

class CardManager;

// Shows the poker board while the hub is ready to build, that is while a free tile is selected.
class PokerGameViewer : public engine::Behaviour {
public:
    explicit PokerGameViewer(CardManager* cardManager) : cardManager(cardManager) {}

    void OnGame();
    void OffGame();

private:
    CardManager* cardManager;
};

}  // namespace game
