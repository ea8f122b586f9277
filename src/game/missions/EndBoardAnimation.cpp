/*
 * Steps its node through a frame list on unscaled time; index -1 marks that the first update is
 * still to come.
 */
#include "game/missions/EndBoardAnimation.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void EndBoardAnimation::Update() {
    if (frames.empty()) return;
    if (index < 0) {
        index = 0;
        GetNode().frame = frames[0];
        return;
    }
    if (Finished()) return;
    elapsed += GetTime().unscaledDeltaTime;
    // One long update may pass several frames: 0.25 s advances two and carries 0.05 s over.
    while (elapsed >= kFrameSeconds && !Finished()) {
        elapsed -= kFrameSeconds;
        ++index;
    }
    GetNode().frame = frames[static_cast<size_t>(index)];
}

}  // namespace game
