#pragma once

#include "engine/Behaviour.h"

namespace game {

// The enemy facade. For now it holds the values the hub hands it at game start and the kill count;
// the enemy list comes later.
class EnemyManager : public engine::Behaviour {
public:
    int GetEnemyListCount() const { return 0; }
    void SetSlowCountOrigin(int level) { slowCountOrigin = level; }
    int GetSlowCountOrigin() const { return slowCountOrigin; }
    void SwapPortalSkin(int skin) { portalSkin = skin; }

    int bossPerkAmount = 0;
    int EnemyKillCount = 0;

private:
    int slowCountOrigin = 0;
    int portalSkin = 0;
};

}  // namespace game
