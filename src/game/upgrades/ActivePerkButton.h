#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace game {

class GameManager;
class NumManager;
struct SpellContent;
class TowerManager;

// One of the five spell slots on the spell board: the spell value it holds, that spell's routine
// name and mana cost, its icon and cost digits.
class ActivePerkButton : public engine::Behaviour {
public:
    static constexpr int kSpellValues = 12;

    ActivePerkButton(TowerManager* towerManager, const SpellContent* content)
        : towerManager(towerManager), content(content) {}

    // Set up when the button first shows: icon, name, cost.
    void Start() override;

    // Casts the slot's spell, only while a wave runs.
    void StartAcitvePerk();
    void SetActivePerkValue(int value);
    // Takes the name, cost and icon of the current value.
    void Setup();

    // The name label (table "SpellName") and the shade shown while the spell cannot be cast.
    void SetNameLabel(engine::Node* label, engine::Node* shade, GameManager* gm) {
        nameLabel = label;
        lockedShade = shade;
        GM = gm;
    }
    // The on picture and no shade when the spell can be cast now, the off picture and the shade
    // otherwise.
    void ShowReady(bool ready);
    void SetPictures(const std::array<const engine::Frame*, kSpellValues>& icons, engine::Node* icon,
                     NumManager* cost) {
        spritePerk = icons;
        imageActivePerk = icon;
        costDisplay = cost;
    }

    int perkValue = 0;
    std::string perkName = "Blank";
    int perkCost = 0;

private:
    TowerManager* towerManager;
    const SpellContent* content;
    std::array<const engine::Frame*, kSpellValues> spritePerk{};
    engine::Node* imageActivePerk = nullptr;
    NumManager* costDisplay = nullptr;
    engine::Node* nameLabel = nullptr;
    engine::Node* lockedShade = nullptr;
    GameManager* GM = nullptr;
};

}  // namespace game
