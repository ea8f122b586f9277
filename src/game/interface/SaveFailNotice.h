#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// Shows a small board for as long as the game cannot be saved (the data folder cannot be written
// or the disk is full), so the player knows their progress is not being kept; the save is tried
// again meanwhile and the board goes when it succeeds.
class SaveFailNotice : public engine::Behaviour {
public:
    SaveFailNotice(engine::Node* board, std::function<bool()> failing) : board(board), failing(std::move(failing)) {}

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Node* board;
    std::function<bool()> failing;
};

}  // namespace game
