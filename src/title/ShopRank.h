#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// One look of the shop: its control, what it costs, the value its slot holds once it is owned,
// whether it is owned (`checkPurchase`) and in use (`check`, shown by its marker `objectCheck`),
// the frames its preview plays (`AnimTower`) and the string-table key of its name or description.
struct ShopItem {
    std::string control;
    engine::Node* node = nullptr;
    engine::Node* objectCheck = nullptr;
    // Shown while the look is not owned (its price tag).
    engine::Node* objectLocked = nullptr;
    bool check = false;
    bool checkPurchase = false;
    int costItems = 0;
    int skinValue = 0;
    // Only an achievement gives it: it cannot be bought.
    bool reward = false;
    std::string AnimTower;
    std::string ItemInfoKey;
};

// One row of the shop: its items in slot order (item i is slot i + 1).
class ShopRank {
public:
    std::vector<ShopItem> Items;
    // Unit rows: the name shown as written, the grade key of table "Grade Tower" and its colour.
    std::string name;
    std::string grade;
    engine::Color gradeColour = engine::Color::White();

    // Marks item `position` as the one in use and clears the others.
    void SetItems(int position) {
        for (size_t i = 0; i < Items.size(); ++i) Items[i].check = static_cast<int>(i) == position;
    }
};

}  // namespace game
