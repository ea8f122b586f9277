#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// Keeps one interface node shown exactly while another is (a backing plate under a text that the
// game shows and hides). Lives on a node that stays active, since the follower itself is hidden.
class FollowShown : public engine::Behaviour {
public:
    FollowShown(engine::Node* follower, const engine::Node* leader) : follower(follower), leader(leader) {}

    void LateUpdate() override;

private:
    engine::Node* follower;
    const engine::Node* leader;
};

}  // namespace game
