#include "game/interface/FollowShown.h"

#include "engine/Node.h"

namespace game {

void FollowShown::LateUpdate() {
    if (!follower) return;
    const bool shown = leader && leader->ActiveSelf() && !leader->Destroyed();
    if (follower->ActiveSelf() != shown) follower->SetActive(shown);
}

}  // namespace game
