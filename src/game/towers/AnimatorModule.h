#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// The frame player of a board unit: the unit writes a state name ("PlayIdle", "PlayAttack",
// "PlayAttackSub", "PlaySkill", "PlaySkillAfter") and the player runs the routine of that name.
class AnimatorModule : public engine::Behaviour {
public:
    static constexpr const char* kRoot = "unit/Tower/";

    void Start() override;
    // Once a routine of the state runs, nothing to do until it ends.
    void Update() override {
        if (check && !state.empty()) return;
        StartState();
    }

    void Setup(const std::string& nameTower);
    void ChangeForm(const std::string& nameTower, int form);
    void SetSpeed(float s) { speed = s; }
    void ChangeAnimation(const std::string& newState) { state = newState; }
    void StopAnimation() { check = false; }
    // Seconds per attack frame for a form.
    double AttackFrameTime() const;

    std::string path = kRoot;
    std::string pathIdle, pathAttack, pathAttackSub, pathSkill, pathSkillAfter;
    engine::FrameSequence spritesAttack, spritesAttackSub, spritesSkill, spritesSkillAfter;
    std::string state = "PlayIdle";
    float speed = 1.0f;
    bool check = false;
    int formNum = -1;

private:
    void StartState();
    engine::Routine PlayIdle();
    engine::Routine PlayAttack();
    engine::Routine PlayWhole(const engine::FrameSequence* frames);
    void Show(const engine::FrameSequence& frames, size_t i);
    const engine::FrameSequence& Load(const std::string& file);
    // The picture store's own idle sequence (it never changes); null before Setup.
    const engine::FrameSequence* idleSource = nullptr;
};

}  // namespace game
