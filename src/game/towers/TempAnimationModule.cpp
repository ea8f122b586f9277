/*
 * Plays frame loops on a picture node and swaps two panels along with them. Awake derives every
 * frame path from the node's name, and afterwards a tap or a reappearance goes through Switch,
 * which replaces the running loop. The state string has three jobs at once: it is the current
 * mode, the routine's name and the condition that keeps the loop alive.
 */
#include "game/towers/TempAnimationModule.h"

#include "engine/Engine.h"

namespace game {

void TempAnimationModule::Awake() {
    state = "PlayIdle";
    if (!playObject) playObject = &GetNode();
    Setup(GetNode().name);
}

void TempAnimationModule::Setup(const std::string& nameTower) {
    const engine::Resources& res = GetEngine().resources;
    // Appends to the member, so Setup counts on running once per object. The name "archer" gives
    // the idle path unit/Tower/archer/archer_idle.
    path += nameTower + "/";
    std::string stem = path + nameTower;
    pathIdle = stem + "_idle";
    spritesIdle = res.Frames(pathIdle);
    if (nameTower == "mercenaryleader") {
        pathBladeAttack = stem + "_atk_blade";
        pathSwordAttack = stem + "_atk_sword";
        pathSpearAttack = stem + "_atk_spear";
        pathGunAttack = stem + "_atk_gun";
        spritesBladeAttack = res.Frames(pathBladeAttack);
        spritesSwordAttack = res.Frames(pathSwordAttack);
        spritesSpearAttack = res.Frames(pathSpearAttack);
        spritesGunAttack = res.Frames(pathGunAttack);
        // The general attack and skill lists stay empty for this unit; ChangeAnimation picks a
        // state that does not use them.
        return;
    }
    pathAttack = stem + "_atk";
    pathSkill = stem + "_skl";
    spritesAttack = res.Frames(pathAttack);
    spritesSkill = res.Frames(pathSkill);
    if (nameTower == "elementalist") {
        pathTranform = "unit/Tower/elementalistskill/" + nameTower + "skill_skl";
        spritesTranform = res.Frames(pathTranform);
    }
}

// Restarts at idle whenever the preview is shown again.
void TempAnimationModule::Update() {
    bool active = GetNode().ActiveInHierarchy();
    // Acts only on the change from hidden to shown; testing active alone would restart the idle
    // loop every frame.
    if (active && !wasActive) {
        if (frontBoard) frontBoard->SetActive(true);
        if (backBoard) backBoard->SetActive(false);
        Switch("PlayIdle");
    }
    wasActive = active;
}

void TempAnimationModule::ChangeAnimation() {
    if (state == "PlayIdle") {
        if (frontBoard) frontBoard->SetActive(false);
        if (backBoard) backBoard->SetActive(true);
        const std::string& n = GetNode().name;
        Switch(n == "mercenaryleader" ? "PlayMercenaryleaderAttack"
               : n == "elementalist"  ? "PlayElementalistAttack"
                                      : "PlayAttack");
    } else {
        if (frontBoard) frontBoard->SetActive(true);
        if (backBoard) backBoard->SetActive(false);
        Switch("PlayIdle");
    }
}

void TempAnimationModule::Switch(const std::string& newState) {
    // Routines are named after their state, so the old one has to be stopped before state is
    // overwritten.
    StopRoutine(state);
    state = newState;
    if (state == "PlayIdle")
        StartRoutine(state, Loop(state, {&spritesIdle}));
    else if (state == "PlayAttack")
        StartRoutine(state, Loop(state, {&spritesAttack, &spritesSkill}));
    else if (state == "PlayElementalistAttack")
        StartRoutine(state, Loop(state, {&spritesAttack, &spritesTranform, &spritesSkill}));
    else if (state == "PlayMercenaryleaderAttack")
        StartRoutine(state,
                     Loop(state, {&spritesBladeAttack, &spritesSwordAttack, &spritesSpearAttack, &spritesGunAttack}));
}

// The name and the vector are taken by value because the routine outlives the call that starts it.
// The vector's pointers refer to member lists, which live as long as this object.
engine::Routine TempAnimationModule::Loop(std::string name, std::vector<const engine::FrameSequence*> lists) {
    while (state == name) {
        bool shown = false;
        for (const engine::FrameSequence* list : lists)
            for (const engine::Frame* f : *list) {
                playObject->frame = f;
                shown = true;
                co_await engine::WaitReal(speed);
            }
        // With every list empty nothing above would suspend, and the while loop would never give
        // control back; waiting a frame prevents that.
        if (!shown) co_await engine::NextFrame();
    }
}

}  // namespace game
