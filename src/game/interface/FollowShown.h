#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// Keeps one interface node shown exactly while another is, and faded as much as it is (a backing
// plate under a text that the game shows, hides and blinks). Lives on a node that stays active,
// since the follower itself is hidden.
class FollowShown : public engine::Behaviour {
public:
    FollowShown(engine::Node* follower, const engine::Node* leader);

    void LateUpdate() override;

private:
    engine::Node* follower;
    const engine::Node* leader;
    float followerAlpha = 1.0f;  // the follower's own opacity when the leader is fully opaque
};

}  // namespace game
