#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Node;
struct Frame;
}  // namespace engine

namespace game {

class PerkManager;

// One permanent perk's button on the perk board: its level, its level marks, the price of the
// next level and the on/off look of its kind (one, two or three marks).
class Perk : public engine::Behaviour {
public:
    struct Links {
        // The button's own picture, whose frame shows the perk on (a level above 0) or off.
        engine::Node* imagePerk = nullptr;
        // The level marks, lowest first; their count is the highest level.
        std::vector<engine::Node*> amounts;
        // The price of the next level, in shards.
        engine::Node* num = nullptr;
        // Off for one, two and three marks, then on for one, two and three marks.
        std::array<const engine::Frame*, 6> spritePerkOnOff{};
    };

    // `perkCost`: the shards each level costs (and a reset refunds), level 1 first.
    Perk(int perkIndex, std::vector<int> perkCost, Links links, PerkManager* perkManager);

    // Buys the level after `level` when the shards allow and the perk has one: returns the shards
    // charged, 0 when nothing was bought (the level then stays `level`).
    int SetPerk(int level);
    // Shows a stored level (clamped to 0..the highest level) without charging.
    void LoadPerk(int level);
    // Back to level 0: returns the shards the levels it had cost.
    int ResetPerk();
    // The level, or -1 when it is the highest.
    int GetPerk() const;

    int Index() const { return perkIndex; }
    int Level() const { return perkAmount; }
    int MaxAmount() const { return maxAmount; }
    // The price of the next level; 0 at the highest level.
    int NextCost() const;
    // What the price display shows: the next level's price, or the last one's at the highest.
    int ShownCost() const;

    // The on/off picture of the button.
    void Present() override;

private:
    void ShowLevel();

    int perkIndex;
    int perkAmount = 0;
    int maxAmount;
    std::vector<int> perkCost;
    Links links;
    PerkManager* perkManager;
};

}  // namespace game
