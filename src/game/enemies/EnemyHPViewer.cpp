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

void EnemyHPViewer::Setup(EnemyHP* watched) {
    enemyHP = watched;
    enemyId = watched ? watched->GetNode().Id() : 0;
    float health = watched ? watched->CurrentHP() : 0.0f;
    background = GetNode().FindChild("Background");
    text = GetNode().FindChild("TextRemainHP");
    shownThousands = -1;
    if (health > 1000.0f) {
        MaxHP = 1000.0f;
        remainHP = static_cast<int>(health) / 1000;
        if (text && text->label) text->label->text = "x" + std::to_string(remainHP);
    } else {
        MaxHP = health > 0.0f ? health : 1.0f;
        remainHP = 0;
        if (text && text->label) text->label->text.clear();
    }
    Present();
}

void EnemyHPViewer::Present() {
    if (!enemyHP) return;
    engine::Node* watched = GetScene().FindById(enemyId);
    if (!watched || watched->Destroyed()) {
        enemyHP = nullptr;
        return;
    }
    float health = enemyHP->CurrentHP();
    // Hidden at 0; a revived skeleton shows its bar again.
    if (background) background->SetActive(health > 0.0f);
    float value = std::fmod(health, 1001.0f) / MaxHP;
    if (GetNode().slider) {
        GetNode().slider->value = value;
        if (engine::Node* fill = GetNode().slider->fill) {
            float v = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
            float full = GetNode().size.x;
            fill->size.x = full * v;
            fill->position.x = -full * 0.5f + fill->size.x * 0.5f;
            fill->SetActive(v > 0.0f);
        }
    }
    int whole = static_cast<int>(health);
    remainHP = whole / 1000;
    int thousands = whole >= 1000 ? remainHP : 0;
    if (text && text->label && thousands != shownThousands) {
        shownThousands = thousands;
        if (thousands > 0)
            text->label->text = "x" + std::to_string(remainHP);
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
