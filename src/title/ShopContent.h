#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

// One look the shop shows: its control, the value its slot of the skin table holds once it is
// owned, its price in red shards and whether only an achievement gives it.
struct ShopItemContent {
    std::string control;
    int value = 0;
    int cost = 0;
    bool reward = false;
    // The frames the detail panel's preview plays.
    std::string frames;
};

// One row of the shop: the unit kind's name, suit pattern (0 Spade, 1 Diamond, 2 Heart, 3 Clover)
// and grade for the unit rows; the items in slot order (item i is slot i + 1).
struct ShopRowContent {
    std::string name;
    int pattern = 0;
    std::string grade;
    engine::Color gradeColour = engine::Color::White();
    // How far the detail panel's unit preview sits above its anchor (unit rows only).
    int previewRaise = 0;
    std::vector<ShopItemContent> items;
};

// A look given rather than bought: the row, slot and value written there.
struct ShopGift {
    int row = -1;
    int slot = 0;
    int value = 0;
};

// What the title's shop sells, from "shop.json".
struct ShopContent {
    static constexpr int kUnitRows = 14;
    static constexpr int kCardRows = 2;
    // A price is shown as its hundreds followed by "00".
    static constexpr int kPriceStep = 100;
    static constexpr int kMaxPrice = 900;
    // A preview raised further than this would leave the detail panel.
    static constexpr int kMaxPreviewRaise = 600;

    std::array<ShopRowContent, kUnitRows> units;
    std::array<ShopRowContent, kCardRows> cards;
    ShopRowContent maps;
    ShopGift goldArcher, goldUnit, goldCard;
    // The sound a purchase plays.
    std::string purchaseSound;

    // Throws engine::ContentError naming the field. `lookUnit` gives, for each unit look (the units
    // followed by their skins), the unit it dresses: a unit item's value must dress its row.
    // `cardLooks` and `mapLooks` are how many card backs, card faces and maps the game draws.
    static ShopContent Load(const std::string& path, const std::vector<int>& lookUnit, std::array<int, 2> cardLooks,
                            int mapLooks);
};

}  // namespace game
