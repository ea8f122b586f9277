#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"

namespace game {

// The marker drawn around the held unit, one picture per listed range (entry 0 for any other).
class TowerAttackRange : public engine::Behaviour {
public:
    static int MarkerEntry(float range);

    void OnAttackRange(engine::Vec2 position, float range);
    void OffAttackRange();
    int ShownEntry() const { return shownEntry; }

    std::array<const engine::Frame*, 7> towerAttackRange{};

private:
    int shownEntry = -1;
};

}  // namespace game
