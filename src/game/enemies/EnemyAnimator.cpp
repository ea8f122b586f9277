#include "game/enemies/EnemyAnimator.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {
namespace {
constexpr double kFrameSeconds = 0.1;
}

const engine::FrameSequence& EnemyAnimator::Current() const {
    switch (clip) {
        case Clip::Die:
            return seq.die;
        case Clip::Skill:
            return seq.skill.empty() ? seq.walk : seq.skill;
        case Clip::Revive:
            return seq.revive.empty() ? seq.walk : seq.revive;
        default:
            return seq.walk;
    }
}

std::string_view EnemyAnimator::State() const {
    switch (clip) {
        case Clip::Die:
            return "die";
        case Clip::Skill:
            return "skill";
        case Clip::Revive:
            return "revive";
        default:
            return "walk";
    }
}

void EnemyAnimator::Play(Clip next, bool playOnce) {
    clip = next;
    once = playOnce;
    elapsed = 0.0;
    index = 0;
}

void EnemyAnimator::SetTrigger(std::string_view name) {
    if (name == "ondie") {
        dead = true;
        Play(Clip::Die, true);
    } else if (dead) {
        return;
    } else if (name == "onskill" || name == "isSkillOn") {
        Play(Clip::Skill, !skillFlag);
    } else if (name == "onrevive1") {
        Play(Clip::Revive, true);
    } else if (name == "onrun") {
        Play(skillFlag ? Clip::Skill : Clip::Walk, false);
    }
}

void EnemyAnimator::SetBool(std::string_view name, bool value) {
    if (name == "ondie" && value) {
        SetTrigger("ondie");
        return;
    }
    if (dead) return;
    if (name == "skill" || name == "onskill") {
        skillFlag = value;
        if (value)
            Play(Clip::Skill, false);
        else if (clip == Clip::Skill)
            Play(Clip::Walk, false);
    } else if (name == "onrun" && value) {
        Play(Clip::Walk, false);
    }
}

void EnemyAnimator::Update() {
    if (!animatorOn) return;
    const engine::FrameSequence& frames = Current();
    if (frames.empty()) return;
    if (clip == Clip::Die && once && index + 1 >= frames.size()) {
        // The death has reached its last frame and holds it: only a new trigger moves it on (and
        // starts its own count), so the time that passes changes nothing.
        GetNode().frame = frames[index < frames.size() ? index : frames.size() - 1];
        return;
    }
    elapsed += GetTime().deltaTime * speed;
    while (elapsed >= kFrameSeconds) {
        elapsed -= kFrameSeconds;
        if (index + 1 < frames.size()) {
            ++index;
        } else if (!once) {
            index = 0;
        } else if (clip != Clip::Die) {
            // A one-shot clip hands back to walking (or the held skill pose); an effect with no
            // walk of its own shows nothing until its next trigger.
            Play(skillFlag ? Clip::Skill : Clip::Walk, false);
            if (seq.walk.empty() && !skillFlag) {
                GetNode().frame = nullptr;
                return;
            }
            break;
        }
    }
    const engine::FrameSequence& shown = Current();
    if (!shown.empty()) GetNode().frame = shown[index < shown.size() ? index : shown.size() - 1];
}

}  // namespace game
