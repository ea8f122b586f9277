#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

// The frame player of an enemy, driven by named triggers and flags: "ondie" plays the death once
// and holds its last frame; "onskill" and the flag "skill" show the skill frames; "onrevive1"
// plays the revival once; "onrun" and the rest go back to walking. Frames step every 0.1 s of game
// time times speed.
class EnemyAnimator : public engine::Behaviour {
public:
    struct Sequences {
        engine::FrameSequence walk, die, skill, revive;
    };
    explicit EnemyAnimator(Sequences sequences) : seq(std::move(sequences)) {}

    void Update() override;
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }
    // An animator that is off leaves the picture alone (the merged golem's assembly draws itself).
    void SetOn(bool on) { animatorOn = on; }
    bool IsOn() const { return animatorOn; }
    std::string_view State() const;

private:
    enum class Clip { Walk, Die, Skill, Revive };
    void Play(Clip clip, bool once);
    const engine::FrameSequence& Current() const;

    Sequences seq;
    Clip clip = Clip::Walk;
    bool once = false;
    bool skillFlag = false;
    bool dead = false;
    bool animatorOn = true;
    float speed = 1.0f;
    double elapsed = 0.0;
    size_t index = 0;
};

}  // namespace game
