/*
 * Shows one unit's mana as a slider whose fill is resized by hand. Setup binds the node's slider
 * and the unit, and Present does nothing until both exist; after that it recomputes the bar from
 * the unit's current values on each call.
 */
#include "game/towers/TowerMPViewer.h"

#include "engine/Engine.h"
#include "game/towers/TowerWeapon.h"

namespace game {

void TowerMPViewer::Setup(TowerWeapon* tower, int mpBarNum) {
    static constexpr const char* kBars[] = {"ui/mpbar/spade", "ui/mpbar/diamond", "ui/mpbar/heart", "ui/mpbar/clover"};
    const engine::Resources& res = GetEngine().resources;
    for (size_t i = 0; i < spritesMPBar.size(); ++i)
        if (!spritesMPBar[i]) spritesMPBar[i] = res.First(kBars[i]);
    mpBarImage = GetNode().FindChild("Background");
    mpSlider = GetNode().slider.get();
    currentTower = tower;
    if (mpBarImage && mpBarNum >= 0 && mpBarNum < 4 && spritesMPBar[static_cast<size_t>(mpBarNum)])
        mpBarImage->frame = spritesMPBar[static_cast<size_t>(mpBarNum)];
}

void TowerMPViewer::Present() {
    TowerWeapon* t = currentTower;
    if (!t || !mpSlider) return;
    // A maximum of 0 shows an empty bar instead of dividing by it; 50 of 200 MP gives 2.5.
    float value = t->MaxMP() == 0.0f ? 0.0f : t->CurrentMP() / t->MaxMP() * 10.0f;
    mpSlider->value =
        value < mpSlider->minValue ? mpSlider->minValue : (value > mpSlider->maxValue ? mpSlider->maxValue : value);
    // The fill grows from the bar's left end.
    if (engine::Node* fill = mpSlider->fill) {
        float width = GetNode().size.x;
        float shown = width * (mpSlider->value - mpSlider->minValue) / (mpSlider->maxValue - mpSlider->minValue);
        fill->size.x = shown;
        // The position is that of the fill's centre, so it moves left by half the missing width:
        // width 40 with 10 shown gives -15, which keeps the left end at -20.
        fill->position.x = (shown - width) * 0.5f;
    }
}

}  // namespace game
