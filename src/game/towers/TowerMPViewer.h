#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
struct Slider;
}

namespace game {

class TowerWeapon;

// The mana bar over a unit: its picture by suit, filled by MP against the maximum (0..10).
class TowerMPViewer : public engine::Behaviour {
public:
    void Setup(TowerWeapon* currentTower, int mpBarNum);
    void Present() override;

    std::array<const engine::Frame*, 4> spritesMPBar{};
    engine::Node* mpBarImage = nullptr;
    engine::Slider* mpSlider = nullptr;

private:
    // Units stay for the whole game, so the bar may keep its unit.
    TowerWeapon* currentTower = nullptr;
};

}  // namespace game
