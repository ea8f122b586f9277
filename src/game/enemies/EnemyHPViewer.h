#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class EnemyHP;

// The health bar over an enemy, on the interface canvas. Above 1000 health the bar shows the
// health within the current thousand and "x" with the number of thousands beyond it.
class EnemyHPViewer : public engine::Behaviour {
public:
    void Setup(EnemyHP* watched);
    void Present() override;

    int remainHP = 0;
    float MaxHP = 100.0f;
    float BarValue() const;
    const std::string& Text() const;
    // How many thousands of health lie beyond the one the bar shows.
    static int FurtherThousands(float health);

private:
    EnemyHP* enemyHP = nullptr;
    uint32_t enemyId = 0;
    // The bar's own parts, looked up once.
    engine::Node* background = nullptr;
    engine::Node* text = nullptr;
    int shownThousands = -1;
};

}  // namespace game
