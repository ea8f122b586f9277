#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

// A unit preview on an interface picture. Tapping it switches between the idle loop (front panel)
// and the attack preview (back panel); its object's name is the unit's frame set name.
class TempAnimationModule : public engine::Behaviour {
public:
    TempAnimationModule(engine::Node* playObject, engine::Node* frontBoard, engine::Node* backBoard)
        : playObject(playObject), frontBoard(frontBoard), backBoard(backBoard) {}

    void Awake() override;
    void Update() override;

    void Setup(const std::string& nameTower);
    void ChangeAnimation();

    std::string path = "unit/Tower/";
    std::string pathIdle, pathAttack, pathSkill, pathBladeAttack, pathSwordAttack, pathSpearAttack, pathGunAttack,
        pathTranform;
    engine::FrameSequence spritesIdle, spritesAttack, spritesSkill, spritesBladeAttack, spritesSwordAttack,
        spritesSpearAttack, spritesGunAttack, spritesTranform;
    std::string state = "PlayIdle";
    float speed = 0.12f;
    engine::Node* playObject;
    engine::Node* frontBoard;
    engine::Node* backBoard;

private:
    void Switch(const std::string& newState);
    engine::Routine Loop(std::string name, std::vector<const engine::FrameSequence*> lists);
    bool wasActive = false;
};

}  // namespace game
