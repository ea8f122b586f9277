/*
 * Turns the state name written by others into one pass of frames on this node. Update does nothing
 * while `check` is up; otherwise it raises the flag and starts the matching coroutine, which
 * lowers it when done. Idle passes end early on a new state, the others play out and return to
 * idle. Setup has to load the sequences first.
 */
#include "game/towers/MercenaryleaderAnimator.h"

#include "engine/Engine.h"

namespace game {

void MercenaryleaderAnimator::Setup(const std::string& nameTower) {
    const engine::Resources& res = GetEngine().resources;
    // Extends `path` in place, so a second call would build on the first one's folder.
    path += nameTower + "/";
    std::string stem = path + nameTower;
    pathIdle = stem + "_idle";
    pathBladeAttack = stem + "_atk_blade";
    pathBladeSkill = stem + "_skl_blade";
    pathSwordAttack = stem + "_atk_sword";
    pathSwordSkill = stem + "_skl_sword";
    pathSpearAttack = stem + "_atk_spear";
    pathSpearSkill = stem + "_skl_spear";
    pathGunAttack = stem + "_atk_gun";
    spritesIdle = res.Frames(pathIdle);
    spritesBladeAttack = res.Frames(pathBladeAttack);
    spritesBladeSkill = res.Frames(pathBladeSkill);
    spritesSwordAttack = res.Frames(pathSwordAttack);
    spritesSwordSkill = res.Frames(pathSwordSkill);
    spritesSpearAttack = res.Frames(pathSpearAttack);
    spritesSpearSkill = res.Frames(pathSpearSkill);
    spritesGunAttack = res.Frames(pathGunAttack);
    if (!spritesIdle.empty()) GetNode().frame = spritesIdle.front();
}

void MercenaryleaderAnimator::Start() {
    check = false;
}

void MercenaryleaderAnimator::Update() {
    if (check) return;
    check = true;
    // Fixed when the pass starts, so SetSpeed reaches attacks and skills only on the next pass;
    // the blade skill runs at half this step, 1/30 s at speed 1.
    double step = speed / 15.0;
    if (state == "PlayIdle")
        StartRoutine(state, PlayIdle());
    else if (state == "PlayBladeAttack")
        StartRoutine(state, PlayWhole(&spritesBladeAttack, step));
    else if (state == "PlayBladeSkill")
        StartRoutine(state, PlayWhole(&spritesBladeSkill, speed / 30.0));
    else if (state == "PlaySwordAttack")
        StartRoutine(state, PlayWhole(&spritesSwordAttack, step));
    else if (state == "PlaySwordSkill")
        StartRoutine(state, PlayWhole(&spritesSwordSkill, step));
    else if (state == "PlaySpearAttack")
        StartRoutine(state, PlayWhole(&spritesSpearAttack, step));
    else if (state == "PlaySpearSkill")
        StartRoutine(state, PlayWhole(&spritesSpearSkill, step));
    else if (state == "PlayGunAttack")
        StartRoutine(state, PlayWhole(&spritesGunAttack, step));
    else {
        // An unknown name becomes idle, which the next Update starts.
        check = false;
        state = "PlayIdle";
    }
}

engine::Routine MercenaryleaderAnimator::PlayIdle() {
    const engine::FrameSequence frames = spritesIdle;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Checked before each frame, so a change waits for the current frame to run out.
        if (state != "PlayIdle") {
            check = false;
            co_return;
        }
        GetNode().frame = frames[i];
        co_await engine::WaitGame(speed / 15.0);
    }
    if (frames.empty()) co_await engine::NextFrame();
    check = false;
}

engine::Routine MercenaryleaderAnimator::PlayWhole(const engine::FrameSequence* list, double step) {
    const engine::FrameSequence frames = *list;
    for (const engine::Frame* f : frames) {
        GetNode().frame = f;
        co_await engine::WaitGame(step);
    }
    check = false;
    // A state written during the pass is lost, since idle is set regardless.
    state = "PlayIdle";
}

}  // namespace game
