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
    if (Speed1x) button->frame = Speed1x;
    if (textSpeed && textSpeed->label) textSpeed->label->color = kGrey;
}

void TimeControllerScripts::Speedx2() {
    if (GM && GM->GetCheckGameOver()) return;
    if (isSpeed) {
        if (GM) GM->PlaySound("SpeedDown");
        if (Speed1x) button->frame = Speed1x;
        if (textSpeed && textSpeed->label) textSpeed->label->color = kGrey;
        GetEngine().SetTimeScale(1.0);
        isSpeed = false;
    } else {
        if (GM) GM->PlaySound("SpeedUp");
        if (Speed2x) button->frame = Speed2x;
        if (textSpeed && textSpeed->label) textSpeed->label->color = engine::Color::White();
        GetEngine().SetTimeScale(2.0);
        isSpeed = true;
    }
    if (GM) GM->SaveSpeed(isSpeed);
}

}  // namespace game
