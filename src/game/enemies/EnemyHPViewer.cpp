/*
 * Keeps a bar and its text in step with the health of one watched enemy. Setup binds the enemy,
 * finds the parts and fixes the bar's scale in MaxHP, so it must run before Present has anything
 * to show. Present then redraws from the current health until the enemy's node is gone.
 */
#include "game/enemies/EnemyHPViewer.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/enemies/EnemyHP.h"

namespace game {
namespace {
const std::string kEmpty;
}

// The bar holds up to a full thousand; the count is of the thousands beyond it, so 1000 is a full
// bar alone, 1001 one point of bar and "x1", 2500 half a bar and "x2".
int EnemyHPViewer::FurtherThousands(float health) {
    if (health <= 1000.0f) return 0;
    return static_cast<int>(std::ceil(health / 1000.0f)) - 1;
}

void EnemyHPViewer::Setup(EnemyHP* watched) {
    enemyHP = watched;
    enemyId = watched ? watched->GetNode().Id() : 0;
    float health = watched ? watched->CurrentHP() : 0.0f;
    background = GetNode().FindChild("Background");
    text = GetNode().FindChild("TextRemainHP");
    shownThousands = -1;
    if (health > 1000.0f) {
        MaxHP = 1000.0f;
        remainHP = FurtherThousands(health);
        if (text && text->label) text->label->text = "x" + std::to_string(remainHP);
    } else {
        // An enemy that starts at 1000 or less takes its starting health as the full bar, so 150
        // left of 300 shows half. The 1 avoids a division by zero in Present.
        MaxHP = health > 0.0f ? health : 1.0f;
        remainHP = 0;
        if (text && text->label) text->label->text.clear();
    }
    Present();
}

void EnemyHPViewer::Present() {
    if (!enemyHP) return;
    // The node is looked up by id before enemyHP is used, because the plain pointer cannot tell
    // that its enemy was destroyed.
    engine::Node* watched = GetScene().FindById(enemyId);
    if (!watched || watched->Destroyed()) {
        enemyHP = nullptr;
        return;
    }
    float health = enemyHP->CurrentHP();
    // Hidden at 0; a revived skeleton shows its bar again.
    if (background) background->SetActive(health > 0.0f);
    const int thousands = FurtherThousands(health);
    float value = (health - 1000.0f * static_cast<float>(thousands)) / MaxHP;
    if (GetNode().slider) {
        GetNode().slider->value = value;
        if (engine::Node* fill = GetNode().slider->fill) {
            float v = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
            float full = GetNode().size.x;
            fill->size.x = full * v;
            // Moving the center as the width shrinks pins the left edge: a bar 100 wide at 0.25
            // gets a fill of 25 at -37.5, so the edge stays at -50.
            fill->position.x = -full * 0.5f + fill->size.x * 0.5f;
            fill->SetActive(v > 0.0f);
        }
    }
    remainHP = thousands;
    if (text && text->label && thousands != shownThousands) {
        shownThousands = thousands;
        if (thousands > 0)
            text->label->text = "x" + std::to_string(thousands);
        else
            text->label->text.clear();
    }
}

float EnemyHPViewer::BarValue() const {
    return GetNode().slider ? GetNode().slider->value : 0.0f;
}

const std::string& EnemyHPViewer::Text() const {
    const engine::Node* t = text ? text : GetNode().FindChild("TextRemainHP");
    return t && t->label ? t->label->text : kEmpty;
}

}  // namespace game
