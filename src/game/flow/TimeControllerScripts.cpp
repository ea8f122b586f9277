/*
 * Steps the game speed and holds the pause, both through the engine's one time scale. The scale is
 * 0 while paused and speed keeps the chosen value, so a speed picked during a pause takes effect
 * when SetPaused lifts it. Changes are drawn through ShowSpeed and ShowPause, which Awake also
 * calls for the first pictures.
 */
#include "game/flow/TimeControllerScripts.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {
constexpr engine::Color kGrey{0.3137f, 0.3137f, 0.3137f, 1.0f};
}

void TimeControllerScripts::Awake() {
    button = &GetNode();
    if (button->button) button->button->onClick = [this](engine::Node&) { Speedx2(); };
    if (controls.pauseButton && controls.pauseButton->button)
        controls.pauseButton->button->onClick = [this](engine::Node&) { TogglePause(); };
    // The mark is shown over the field and must not catch clicks.
    if (controls.pausedMark) controls.pausedMark->raycastTarget = false;
    ShowSpeed();
    ShowPause();
}

bool TimeControllerScripts::GameEnded() const {
    return GM && (GM->GetCheckGameOver() || GM->GetCheckGameClear());
}

void TimeControllerScripts::Speedx2() {
    if (GM && GM->GetCheckGameOver()) return;
    // From 1 the presses give 2, 3 and then 1 again; the step back to 1 plays the down sound.
    const int next = speed >= kMaxSpeed ? 1 : speed + 1;
    if (GM) GM->PlaySound(next > speed ? "SpeedUp" : "SpeedDown");
    speed = next;
    runSpeed = speed;
    ShowSpeed();
    if (!paused) GetEngine().SetTimeScale(speed);
    if (GM) GM->SaveSpeed(speed > 1);
}

void TimeControllerScripts::ApplyStoredSpeed() {
    // A run speed of 3 stays 3, while 1 becomes 2.
    const int wanted = runSpeed > 1 ? runSpeed : 2;
    speed = wanted;
    ShowSpeed();
    if (!paused) GetEngine().SetTimeScale(speed);
}

void TimeControllerScripts::ShowSpeed() {
    if (!button) return;
    const engine::Frame* pic = speed == 3 ? pictures.speed3x : speed == 2 ? pictures.speed2x : pictures.speed1x;
    if (pic) button->frame = pic;
    if (controls.textSpeed && controls.textSpeed->label)
        controls.textSpeed->label->color = speed > 1 ? engine::Color::White() : kGrey;
}

void TimeControllerScripts::TogglePause() {
    SetPaused(!paused);
}

void TimeControllerScripts::SetPaused(bool pause) {
    if (pause == paused) return;
    engine::Engine& engine = GetEngine();
    // A board that has stopped the field holds it; the pause neither takes nor gives it back.
    if (pause && (GameEnded() || engine.TimeScale() <= 0)) return;
    paused = pause;
    if (GM) GM->PlaySound(pause ? "SpeedDown" : "SpeedUp");
    // Once the game has ended a pause can still be lifted, but the time scale is left as it is.
    if (!GameEnded()) engine.SetTimeScale(paused ? 0.0 : speed);
    ShowPause();
}

void TimeControllerScripts::ShowPause() {
    if (controls.pausedMark) controls.pausedMark->SetActive(paused);
    if (controls.pauseButton)
        if (const engine::Frame* pic = paused ? pictures.resume : pictures.pause) controls.pauseButton->frame = pic;
}

}  // namespace game
