/*
 * Copies the leader's own active flag to the follower and scales the follower's original opacity
 * by the leader's.
 */
#include "game/interface/FollowShown.h"

#include "engine/Node.h"

namespace game {

FollowShown::FollowShown(engine::Node* follower, const engine::Node* leader)
    : follower(follower), leader(leader), followerAlpha(follower ? follower->color.a : 1.0f) {}

void FollowShown::LateUpdate() {
    if (!follower) return;
    // A null or destroyed leader counts as hidden.
    const bool shown = leader && leader->ActiveSelf() && !leader->Destroyed();
    if (follower->ActiveSelf() != shown) follower->SetActive(shown);
    if (shown) follower->color.a = followerAlpha * leader->color.a;
}

}  // namespace game
