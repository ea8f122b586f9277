#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// The Mercenaryleader's frame player: idle, the attack and skill of each of its three forms, and
// the gun attack.
class MercenaryleaderAnimator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    void Setup(const std::string& nameTower);
    void SetSpeed(float s) { speed = s; }
    void ChangeAnimation(const std::string& newState) { state = newState; }
    void StopAnimation() { check = false; }

    std::string path = "unit/Tower/";
    std::string pathIdle, pathBladeAttack, pathBladeSkill, pathSwordAttack, pathSwordSkill, pathSpearAttack,
        pathSpearSkill, pathGunAttack;
    engine::FrameSequence spritesIdle, spritesBladeAttack, spritesSwordAttack, spritesSpearAttack, spritesGunAttack,
        spritesBladeSkill, spritesSwordSkill, spritesSpearSkill;
    std::string state = "PlayIdle";
    float speed = 1.0f;
    bool check = false;

private:
    engine::Routine PlayIdle();
    engine::Routine PlayWhole(const engine::FrameSequence* frames, double step);
};

}  // namespace game
