#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/towers/TowerTypes.h"

namespace engine {
class Node;
class StringTables;
}  // namespace engine

namespace game {

class TowerManager;
class TowerWeapon;

// The panel of the unit the player holds: portrait, card number, suit, name, hand, damages with
// what reinforcement and buffs add, range level and rate; the range marker shows meanwhile.
class TowerDataViewer : public engine::Behaviour {
public:
    struct Parts {
        engine::Node* imageTower = nullptr;
        engine::Node* imageNum = nullptr;
        engine::Node* imagePattern = nullptr;
        engine::Node* textDamage = nullptr;
        engine::Node* textSkillDamage = nullptr;
        engine::Node* textRange = nullptr;
        engine::Node* textRate = nullptr;
        engine::Node* textTowerName = nullptr;
        engine::Node* textDeckName = nullptr;
        // The unit's record: damage dealt and kills.
        engine::Node* textRecord = nullptr;
    };
    // The range level shown for a range (10 for any unlisted range, shown as "Inf").
    static int RangeLevel(float attackRange);
    // "Dealt 12345  Kills 67" in the player's language.
    static std::string Record(const engine::StringTables* strings, double damageDealt, int kills);
    // A number as plain decimals without trailing zeros.
    static std::string Plain(float value);

    TowerDataViewer(TowerManager* manager, Parts parts) : towerManager(manager), parts(parts) {}

    void Update() override;

    void OnPanel(TowerWeapon* towerWeapon);
    void OffPanel();
    void SetTowerName();
    void UpdateTowerData();
    bool IsOpen() const { return currentState; }
    TowerWeapon* CurrentTower() const;

    std::array<const engine::Frame*, 4> spritesPattern{};
    std::array<const engine::Frame*, 9> spritesNum{};
    int numTowerRange = 0;
    bool currentState = false;

private:
    TowerManager* towerManager;
    Parts parts;
    uint32_t currentTowerId = 0;
};

}  // namespace game
