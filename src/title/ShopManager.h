#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "title/ShopContent.h"
#include "title/ShopRank.h"
#include "title/TitleState.h"

namespace game {

class ShopInfoChanger;

// The title's shop: which looks are owned and in use (read from the skin tables of TitleState),
// buying with red shards, putting an owned look in use, the gifts, and the detail panels of the
// three sections (units, cards, maps).
class ShopManager : public engine::Behaviour {
public:
    static constexpr int kSections = 3;
    enum Section { kUnit = 0, kCard = 1, kMap = 2 };

    struct Links {
        std::array<ShopInfoChanger*, kSections> infoChangers{};
        // Per section: [0] the purchase control, [1] the equip control.
        std::array<std::array<engine::Node*, 2>, kSections> buttons{};
    };

    // Builds the rows from the content; the scene builder then links each item's nodes.
    ShopManager(TitleState* titleState, const ShopContent& content, Links links);
    void SetLinks(const Links& l) { links = l; }
    // Told the unit row of each selection (the panel's pattern follows it).
    std::function<void(int row)> onUnitRow;
    // Shows what else the shop's page shows (the red shards).
    std::function<void()> onPresent;
    // Told of each look bought (after it is paid and saved): the purchase sound.
    std::function<void()> onPurchased;

    void Start() override;
    // Follows the skin tables whenever they change (a purchase, a gift, a cloud restore).
    void Update() override;
    // Shows each item's marker exactly while it is in use, its price tag while it is not owned.
    void Present() override;

    // The rows of a section (14 unit rows, 2 card rows, 1 map row).
    std::vector<ShopRank>& Ranks(int section);
    const std::vector<ShopRank>& Ranks(int section) const;
    // The item of a slot (from 1), or nullptr.
    const ShopItem* Item(int section, int row, int slot) const;

    // Buys a look: pays its price and records it as owned in one save, uploads the cloud copy and
    // shows the equip control. False, with nothing changed, when the look is a reward, already
    // owned, outside the shop or dearer than the red shards.
    bool Purchase(int section, int row, int slot);
    bool PurchaseItems(int row, int slot) { return Purchase(kUnit, row, slot); }
    bool PurchaseCards(int row, int slot) { return Purchase(kCard, row, slot); }
    bool PurchaseMaps(int slot) { return Purchase(kMap, 0, slot); }
    // Puts an owned look in use; false for a look not owned.
    bool Equip(int section, int row, int slot);
    bool EquipItems(int row, int slot) { return Equip(kUnit, row, slot); }
    bool EquipCards(int row, int slot) { return Equip(kCard, row, slot); }
    bool EquipMaps(int slot) { return Equip(kMap, 0, slot); }
    // Selects a look for the section's detail panel and shows its purchase or equip control.
    void Select(int section, int row, int slot);
    void SetItems(int row, int slot) { Select(kUnit, row, slot); }
    void SetCards(int row, int slot) { Select(kCard, row, slot); }
    void SetMaps(int slot) { Select(kMap, 0, slot); }
    int GetCost(int section, int row, int slot) const;
    int GetCostItem(int row, int slot) const { return GetCost(kUnit, row, slot); }
    int GetCostCard(int row, int slot) const { return GetCost(kCard, row, slot); }
    int GetCostMap(int slot) const { return GetCost(kMap, 0, slot); }
    bool GetCheck(int section, int row, int slot) const;
    bool GetItemsCheck(int row, int slot) const { return GetCheck(kUnit, row, slot); }
    bool GetCardsCheck(int row, int slot) const { return GetCheck(kCard, row, slot); }
    bool GetMapsCheck(int slot) const { return GetCheck(kMap, 0, slot); }
    bool Owned(int section, int row, int slot) const;
    // The slot of a row whose look is in use (the first that holds column 0's value).
    int EquippedSlot(int section, int row) const;

    // The gifts: the event unit skin of the first start and the achievements' gold looks.
    void SetEventUnitSkin();
    void GetGoldRewardUnitSkin() { titleState->SetGoldReward(1); }
    void GetGoldRewardUnitSkin2() { titleState->SetGoldReward(2); }
    void GetGoldRewardCardSkin() { titleState->SetGoldReward(0); }

    int GetRedShard() const { return titleState->GetRedShard(); }
    void SetRedShard(int n) { titleState->SetRedShard(n); }
    void GainRedShard(int n) { titleState->GainRedShard(n); }
    void SaveShopData() { titleState->SaveShopData(); }
    // Stops every preview (the shop's menu left or a section changed).
    void SetAnimationCheck();

    ShopInfoChanger* InfoChanger(int section) const { return links.infoChangers[static_cast<size_t>(section)]; }
    int Uploads() const { return uploads; }

private:
    // Marks owned and in-use looks from the skin tables.
    void ReadTables();
    // The table values of a row (the map list as row 0).
    int TableValue(int section, int row, int slot) const;
    void ShowButtons(int section, bool owned, bool buyable);

    TitleState* titleState;
    Links links;
    std::vector<ShopRank> UnitSkin, CardSkin, MapSkin;
    int tablesSeen = -1;
    int uploads = 0;
};

}  // namespace game
