#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"

namespace engine {
class Node;
}

namespace game {

class ShopManager;

// The one dispatcher of the shop's controls (tags "UnitSkin", "CardSkin", "MapSkin", "Warning",
// "ButtonShop"): selecting a look, the confirmation before a purchase and its result windows,
// equipping, the sections and the map preview.
class ShopButtonManager : public engine::Behaviour {
public:
    static constexpr int kSections = 4;
    static constexpr int kUnitRows = 14;

    struct Links {
        engine::Node* shopWarning = nullptr;
        // The price of the look asked about.
        engine::Node* warningPrice = nullptr;
        // [0] bought, [1] not enough red shards, [2] the look cannot be bought.
        std::array<engine::Node*, 3> buttonPurchase{};
        std::array<engine::Node*, kSections> objectShop{};
        std::array<engine::Node*, kSections> objectButton{};
        engine::Node* unitConfirmButton = nullptr;
        engine::Node* cardConfirmButton = nullptr;
        engine::Node* mapConfirmButton = nullptr;
        engine::Node* mapPreview = nullptr;
        engine::Node* imageMapPreview = nullptr;
        std::vector<const engine::Frame*> spriteMapPreview;
        // The items of each unit row (one row is shown at a time) and the row choosers.
        std::array<engine::Node*, kUnitRows> unitRows{};
        std::array<engine::Node*, kUnitRows> unitRowButtons{};
    };

    ShopButtonManager(ShopManager* shopManager, Links links);

    // Binds every shop control to ButtonEvent (after the title's dispatcher has bound its own).
    void BindControls();
    void Start() override;

    void ButtonEvent(engine::Node& control);
    void SetCurrentItems(int row, int slot);
    void SetCurrentCards(int row, int slot);
    void SetCurrentMaps(int slot);
    void ShopObjectOnOff(int section);
    void SuccessPurchase(int i);
    void FailPurchase();

    std::array<int, 2> GetCurrentItems() const { return currentItems; }
    std::array<int, 2> GetCurrentCards() const { return currentCards; }
    int GetCurrentMaps() const { return currentMaps; }
    int GetSection() const { return section; }

private:
    void UnitEvent(const std::string& name);
    void CardEvent(const std::string& name);
    void MapEvent(const std::string& name);
    void WarningEvent(const std::string& name);
    // Opens the confirmation with only the given section's confirm control.
    // The row and slot of the look shown in section `which`.
    std::pair<int, int> Shown(int which) const;
    void AskToBuy(int which);
    void Confirm(int which);
    void ShowUnitRow(int row);
    static void Show(engine::Node* node, bool on);

    ShopManager* shopManager;
    Links links;
    std::array<int, 2> currentItems{0, 1};
    std::array<int, 2> currentCards{0, 1};
    int currentMaps = 1;
    int section = 0;
};

}  // namespace game
