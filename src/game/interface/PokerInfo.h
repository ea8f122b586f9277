#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// The hand board's "?" control: opens and closes the table of hand ranks and the unit each one
// summons. The table closes by itself when the hand board goes away (played or folded), so the
// next hand starts without it.
class PokerInfo : public engine::Behaviour {
public:
    PokerInfo(engine::Node* table, const engine::Node* handBoard) : table(table), handBoard(handBoard) {}

    void Awake() override;
    void LateUpdate() override;

    void Toggle();
    void Close();
    bool IsOpen() const;

private:
    engine::Node* table;
    const engine::Node* handBoard;
};

}  // namespace game
