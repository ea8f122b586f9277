#pragma once

#include "engine/Behaviour.h"

namespace game {

class TowerManager;

// The poison area of a spell: every frame, every living enemy inside it takes a slow with damage.
class PerkProjectile : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    float skillRange = 0.3f;

private:
    TowerManager* towerManager = nullptr;
};

}  // namespace game
