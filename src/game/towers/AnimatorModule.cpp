/*
 * Plays a board unit's frame sequences as coroutines, one pass at a time, picked by the name held
 * in `state`. While `check` is false, Update goes to StartState, which raises the flag and starts
 * the pass; the pass lowers it at its end, so the next Update starts whatever `state` then names.
 * Setup fills the sequences and must come before any frames can show; ChangeForm swaps them later.
 */
#include "game/towers/AnimatorModule.h"

#include "engine/Engine.h"

namespace game {

const engine::FrameSequence& AnimatorModule::Load(const std::string& file) {
    return GetEngine().resources.Frames(file);
}

// Appends to `path`, so it needs the bare root: a second call would nest one unit folder in the
// other, where ChangeForm starts again from kRoot.
void AnimatorModule::Setup(const std::string& nameTower) {
    path += nameTower + "/";
    pathIdle = path + nameTower + "_idle";
    pathAttack = path + nameTower + "_atk";
    pathAttackSub = path + nameTower + "_atksub";
    pathSkill = path + nameTower + "_skl";
    pathSkillAfter = path + nameTower + "_sklafter";
    idleSource = &Load(pathIdle);
    spritesAttack = Load(pathAttack);
    spritesAttackSub = GetEngine().resources.OptionalFrames(pathAttackSub);  // only some units have one
    spritesSkill = Load(pathSkill);
    spritesSkillAfter = GetEngine().resources.OptionalFrames(pathSkillAfter);
    if (!idleSource->empty()) GetNode().frame = idleSource->front();
}

void AnimatorModule::ChangeForm(const std::string& nameTower, int form) {
    formNum = form;
    path = std::string(kRoot) + nameTower + "/";
    pathIdle = path + nameTower + "_idle";
    pathAttack = path + nameTower + "_atk";
    pathAttackSub = path + nameTower + "_atksub";
    pathSkill = path + nameTower + "_skl";
    idleSource = &Load(pathIdle);
    spritesAttack = Load(pathAttack);
    spritesAttackSub = GetEngine().resources.OptionalFrames(pathAttackSub);  // only some units have one
    spritesSkill = Load(pathSkill);
}

void AnimatorModule::Start() {
    check = false;
    state = "PlayIdle";
}

void AnimatorModule::StartState() {
    // An empty state passes Update's test even while a pass runs; it is only renamed here, and
    // `check` stays as it was.
    if (state.empty()) {
        state = "PlayIdle";
        return;
    }
    if (check) return;
    check = true;
    if (state == "PlayIdle")
        StartRoutine(state, PlayIdle());
    else if (state == "PlayAttack")
        StartRoutine(state, PlayAttack());
    else if (state == "PlayAttackSub")
        StartRoutine(state, PlayWhole(&spritesAttackSub));
    else if (state == "PlaySkill")
        StartRoutine(state, PlayWhole(&spritesSkill));
    else if (state == "PlaySkillAfter")
        StartRoutine(state, PlayWhole(&spritesSkillAfter));
    else {
        check = false;
        state = "PlayIdle";
    }
}

void AnimatorModule::Show(const engine::FrameSequence& frames, size_t i) {
    if (i < frames.size()) GetNode().frame = frames[i];
}

engine::Routine AnimatorModule::PlayIdle() {
    // The frames as they were when the pass began (a change of form may come meanwhile): the
    // store's sequence itself, which never changes; none before the unit is set up.
    static const engine::FrameSequence kNone;
    const engine::FrameSequence& frames = idleSource ? *idleSource : kNone;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Idle yields between frames, so a new state waits at most one frame, about 0.067 s at
        // speed 1.
        if (state != "PlayIdle") {
            check = false;
            co_return;
        }
        Show(frames, i);
        co_await engine::WaitGame(speed / 15.0);
    }
    // Without frames the loop never suspends; this makes an empty pass still last a frame.
    if (frames.empty()) co_await engine::NextFrame();
    check = false;
}

// Only form -1 follows `speed`; the other times are fixed and ignore SetSpeed.
double AnimatorModule::AttackFrameTime() const {
    switch (formNum) {
        case -1:
            return speed / 15.0;
        case 0:
            return 0.075;
        case 1:
        case 2:
            return 0.1;
        case 3:
            return 0.0625;
        case 4:
            return 0.0125;
        case 5:
            return 0.0025;
        default:
            return 0.1;
    }
}

engine::Routine AnimatorModule::PlayAttack() {
    // A copy, because ChangeForm may replace spritesAttack while this routine is suspended.
    const engine::FrameSequence frames = spritesAttack;
    double step = AttackFrameTime();
    for (size_t i = 0; i < frames.size(); ++i) {
        Show(frames, i);
        co_await engine::WaitGame(step);
        if (state != "PlayAttack") break;
    }
    check = false;
    // A skill asked for during the attack is kept; any other state falls back to idle.
    if (state != "PlaySkill") state = "PlayIdle";
}

// Doesn't look at `state`, so ChangeAnimation can't cut the pass short, and a name written
// meanwhile is overwritten with idle at the end.
engine::Routine AnimatorModule::PlayWhole(const engine::FrameSequence* list) {
    const engine::FrameSequence frames = *list;
    for (size_t i = 0; i < frames.size(); ++i) {
        Show(frames, i);
        co_await engine::WaitGame(speed / 15.0);
    }
    check = false;
    state = "PlayIdle";
}

}  // namespace game
