/*
 * Keeps the shop's view of which looks are owned and in use. The rows come from ShopContent once,
 * in the constructor; ownership is then read back from the skin tables behind TitleState. Purchase
 * and Equip change those tables first and call ReadTables afterwards, and Update calls it when the
 * tables' change count moves, so the flags on the items follow the tables. Present copies the
 * flags onto the item nodes, and Select passes a chosen look to its section's detail panel.
 */
#include "title/ShopManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "title/ShopInfoChanger.h"

namespace game {

namespace {

SkinTable TableOf(int section) {
    return section == ShopManager::kUnit   ? SkinTable::Unit
           : section == ShopManager::kCard ? SkinTable::Card
                                           : SkinTable::Map;
}

ShopRank RankFrom(const ShopRowContent& row) {
    ShopRank rank;
    rank.name = row.name;
    rank.grade = row.grade;
    rank.gradeColour = row.gradeColour;
    for (const ShopItemContent& c : row.items) {
        ShopItem item;
        item.control = c.control;
        item.costItems = c.cost;
        item.skinValue = c.value;
        item.reward = c.reward;
        // The first slot of a row is its own look, owned from the start.
        item.checkPurchase = rank.Items.empty();
        rank.Items.push_back(std::move(item));
    }
    return rank;
}

}  // namespace

ShopManager::ShopManager(TitleState* titleState, const ShopContent& content, Links links)
    : titleState(titleState), links(links) {
    // Row r of a section is row r of its table, also when the content leaves one empty.
    for (const ShopRowContent& row : content.units) UnitSkin.push_back(RankFrom(row));
    for (const ShopRowContent& row : content.cards) CardSkin.push_back(RankFrom(row));
    MapSkin.push_back(RankFrom(content.maps));
}

std::vector<ShopRank>& ShopManager::Ranks(int section) {
    return section == kUnit ? UnitSkin : section == kCard ? CardSkin : MapSkin;
}

const std::vector<ShopRank>& ShopManager::Ranks(int section) const {
    return section == kUnit ? UnitSkin : section == kCard ? CardSkin : MapSkin;
}

// Slots count from 1 because slot 0 of a table row holds the look in use, so slot 1 is Items[0].
// An unknown section, row or slot gives null, which the callers below use as their range check.
const ShopItem* ShopManager::Item(int section, int row, int slot) const {
    if (section < 0 || section >= kSections) return nullptr;
    const std::vector<ShopRank>& ranks = Ranks(section);
    if (row < 0 || row >= static_cast<int>(ranks.size())) return nullptr;
    const auto& items = ranks[static_cast<size_t>(row)].Items;
    if (slot < 1 || slot > static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(slot - 1)];
}

void ShopManager::Start() {
    // The tables come first because Select picks the buttons from checkPurchase.
    ReadTables();
    for (int s = 0; s < kSections; ++s) Select(s, 0, 1);
}

void ShopManager::Update() {
    if (titleState && titleState->Data().skinChanges != tablesSeen) ReadTables();
}

void ShopManager::Present() {
    if (onPresent) onPresent();
    for (int s = 0; s < kSections; ++s)
        for (const ShopRank& rank : Ranks(s))
            for (const ShopItem& item : rank.Items) {
                if (item.objectCheck) item.objectCheck->SetActive(item.check);
                if (item.objectLocked) item.objectLocked->SetActive(!item.checkPurchase);
            }
}

// Maps have a single row, so the row given is ignored for them. Without a title the answer is -1,
// which is above no base and so never counts as owned.
int ShopManager::TableValue(int section, int row, int slot) const {
    return titleState ? titleState->GetSkin(TableOf(section), section == kMap ? 0 : row, slot) : -1;
}

void ShopManager::ReadTables() {
    if (!titleState) return;
    tablesSeen = titleState->Data().skinChanges;
    for (int s = 0; s < kSections; ++s) {
        std::vector<ShopRank>& ranks = Ranks(s);
        for (size_t r = 0; r < ranks.size(); ++r) {
            const int row = static_cast<int>(r);
            // A unit slot is owned when it holds a look above the row's own; a card or map slot
            // when it holds one above 0.
            const int base = s == kUnit ? row : 0;
            auto& items = ranks[r].Items;
            // The row's own look equals base and would fail the comparison, hence the i == 0 case.
            // In unit row 3 a later slot holding 0 is not owned, while one holding 17 is.
            for (size_t i = 0; i < items.size(); ++i)
                items[i].checkPurchase = i == 0 || TableValue(s, row, static_cast<int>(i) + 1) > base;
            const int slot = EquippedSlot(s, row);
            ranks[r].SetItems(slot - 1);
        }
    }
    // The panels show whether the selected looks are owned now.
    for (int s = 0; s < kSections; ++s)
        if (ShopInfoChanger* info = InfoChanger(s)) {
            const ShopItem* item = Item(s, info->GetIndex(), info->GetSkinIndex());
            if (item) ShowButtons(s, item->checkPurchase, !item->reward);
        }
}

// Finds the slot by value: slot 0 holds the look in use, and the first later slot with the same
// value wins. With 17 in slot 0, 3 in slot 1 and 17 in slot 2 the result is 2. 0 means no slot
// matches, and ReadTables then passes -1 to SetItems.
int ShopManager::EquippedSlot(int section, int row) const {
    const int inUse = TableValue(section, row, 0);
    const int slots = section == kUnit ? 19 : section == kCard ? 9 : 19;
    for (int s = 1; s <= slots; ++s)
        if (TableValue(section, row, s) == inUse) return s;
    return 0;
}

bool ShopManager::Owned(int section, int row, int slot) const {
    const ShopItem* item = Item(section, row, slot);
    return item && item->checkPurchase;
}

bool ShopManager::GetCheck(int section, int row, int slot) const {
    const ShopItem* item = Item(section, row, slot);
    return item && item->check;
}

int ShopManager::GetCost(int section, int row, int slot) const {
    const ShopItem* item = Item(section, row, slot);
    return item ? item->costItems : 0;
}

bool ShopManager::Purchase(int section, int row, int slot) {
    const ShopItem* item = Item(section, row, slot);
    if (!item || !titleState || item->reward || item->checkPurchase) return false;
    if (!titleState->BuySkin(TableOf(section), section == kMap ? 0 : row, slot, item->skinValue, item->costItems))
        return false;
    // The flags are refreshed before the save and the callback, so onPurchased already finds the
    // look owned.
    ReadTables();
    titleState->SaveFirebase();
    ++uploads;
    ShowButtons(section, true, true);
    if (onPurchased) onPurchased();
    return true;
}

bool ShopManager::Equip(int section, int row, int slot) {
    // Owned is false for a position outside the rows, so row can index ranks below without another
    // check.
    if (!Owned(section, row, slot) || !titleState) return false;
    if (!titleState->EquipSkin(TableOf(section), section == kMap ? 0 : row, slot)) return false;
    ReadTables();
    std::vector<ShopRank>& ranks = Ranks(section);
    ranks[static_cast<size_t>(row)].SetItems(slot - 1);
    return true;
}

void ShopManager::Select(int section, int row, int slot) {
    const ShopItem* item = Item(section, row, slot);
    // An invalid position leaves the buttons and the panel on the previous selection.
    if (!item) return;
    ShowButtons(section, item->checkPurchase, !item->reward);
    if (ShopInfoChanger* info = InfoChanger(section)) info->Select(row, slot, item->AnimTower);
    if (section == kUnit && onUnitRow) onUnitRow(row);
}

// An owned look shows only the second button, an unowned one that can be bought only the first,
// and an unowned reward look neither.
void ShopManager::ShowButtons(int section, bool owned, bool buyable) {
    const auto& b = links.buttons[static_cast<size_t>(section)];
    if (b[0]) b[0]->SetActive(!owned && buyable);
    if (b[1]) b[1]->SetActive(owned);
}

void ShopManager::SetEventUnitSkin() {
    if (titleState) titleState->SetEventUnitSkin();
}

// This only asks: each running preview ends at its next step, and the Update of a panel still on
// screen starts it again from the first frame.
void ShopManager::SetAnimationCheck() {
    for (ShopInfoChanger* info : links.infoChangers)
        if (info) info->StopPreview();
}

}  // namespace game
