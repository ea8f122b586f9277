/*
 * Keeps the player's life, writes it to the digit display each frame, and ends the game when it
 * runs out. Start finds the hub and the two image nodes by name, and later methods skip what was
 * not found. TakeDamage runs as a routine, but life and game end are settled before its first
 * wait, so only the hit pictures take time.
 */
#include "game/flow/PlayerHP.h"

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"

namespace game {

void PlayerHP::Awake() {
    hpEffect = GetEngine().resources.Frames("ui_animation/ui_hp");
}

void PlayerHP::Start() {
    engine::Scene& scene = GetScene();
    if (engine::Node* hub = scene.Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    imagePlayerHP = scene.Find("ImagePlayerHP");
    hpImage = scene.Find("ImageHPEffect");
    if (hpImage) hpImage->frame = nullptr;
}

void PlayerHP::Update() {
    if (!imagePlayerHP) return;
    if (!display) display = imagePlayerHP->GetBehaviour<NumManager>();
    if (display) display->setPrintingNum(currentHP);
}

void PlayerHP::IncreaseMaxHP(int value) {
    if (GM && (GM->GetCurrentWave() > 0 || GM->GetLoadState())) return;
    maxHP = kBaseMaxHP + kMaxHPPerLevel * value;
    currentHP = maxHP;
}

void PlayerHP::StartTakeDamage(int damage) {
    StartRoutine("TakeDamage", TakeDamage(damage));
}

engine::Routine PlayerHP::TakeDamage(int damage) {
    currentHP -= damage;
    if (currentHP <= 0) {
        currentHP = 0;
        if (!check) {
            check = true;
            if (GM) {
                // A hit that empties life in wave 40 is a game over, in wave 41 a game clear.
                if (GM->GetCurrentWave() <= kLastRegularWave)
                    GM->GameOver();
                else
                    GM->GameClear();
            }
        }
    }
    if (GM) GM->CameraShake();
    if (!hpImage) co_return;
    for (const engine::Frame* f : hpEffect) {
        hpImage->frame = f;
        co_await engine::WaitGame(0.1);
    }
    hpImage->frame = nullptr;
}

}  // namespace game
