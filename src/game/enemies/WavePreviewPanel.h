#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "game/enemies/WavePreview.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;
class WaveSystem;

// The preview of the next wave, shown between waves while the game goes on: its number, the enemy
// looks with their counts, and a warning when a boss comes. Texts are the string tables' ("etc"
// WavePreviewTitle and WavePreviewBoss, "Dict" enemy_<kind>), in the player's language.
class WavePreviewPanel : public engine::Behaviour {
public:
    static constexpr size_t kRows = 2;
    struct Nodes {
        engine::Node* panel = nullptr;
        engine::Node* title = nullptr;
        engine::Node* boss = nullptr;
        std::array<engine::Node*, kRows> faces{};
        std::array<engine::Node*, kRows> counts{};
    };

    WavePreviewPanel(GameManager* gm, WaveSystem* waves, Nodes nodes) : GM(gm), waves(waves), nodes(nodes) {}

    void Start() override;
    void Update() override;

    // The wave the panel would show now, or nothing between games and during a wave.
    bool HasPreview() const { return showing; }
    const WavePreview& Preview() const { return preview; }

private:
    bool ShouldShow() const;
    void Fill();

    GameManager* GM;
    WaveSystem* waves;
    Nodes nodes;
    WavePreview preview;
    bool showing = false;
    int shownIndex = -1;
    int shownLocale = -1;
};

}  // namespace game
