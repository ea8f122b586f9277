/*
 * Translates taps on the shop page into selections, purchases and equipping done by ShopManager.
 * BindControls gives the shop's buttons one handler, ButtonEvent, which sorts them by tag and then
 * by name. The last unit, card and map tapped are remembered here, and the purchase and equip
 * buttons act on them. Buying takes two taps: AskToBuy opens the warning window with the price,
 * then Confirm reads the same selection again and opens one of three result windows.
 */
#include "title/ShopButtonManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "title/ShopManager.h"

namespace game {

namespace {
// ButtonEvent has a branch for each of these tags; a new one needs both an entry here and a branch
// there.
constexpr const char* kTags[] = {"UnitSkin", "CardSkin", "MapSkin", "Warning", "ButtonShop"};
// The names WarningEvent answers to. A button missing from this list is never bound.
constexpr const char* kWarningNames[] = {"UnitButtonConfirm", "CardButtonConfirm", "MapButtonConfirm", "ButtonSucceed",
                                         "ButtonFailed",      "ButtonFailed2",     "ButtonCancel"};
// The order gives the section number, which also indexes the shop pages and their tabs.
constexpr const char* kSectionButtons[] = {"ButtonUnit", "ButtonCard", "ButtonMap", "ButtonPP"};
// Where the section tabs rest, and the chosen one (canvas units within the shop page).
constexpr float kTabX = -845, kTabChosenX = -745, kTabTopY = -245, kTabStep = 190;

// The slot a control's name ends in ("Archer3" is 3), or 0.
int TrailingNumber(const std::string& name, const std::string& prefix) {
    // The name must go on after the prefix: "Map12" with "Map" gives 12, while "Map" alone gives
    // 0. A result of 0 can therefore mean no match or a real 0.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // Stops a long run of digits before it can overflow: "1234" is refused at its fourth
        // digit, as 123 is already above 100.
        if (name[i] < '0' || name[i] > '9' || n > 100) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}
}  // namespace

ShopButtonManager::ShopButtonManager(ShopManager* shopManager, Links links) : shopManager(shopManager), links(links) {}

void ShopButtonManager::Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

void ShopButtonManager::BindControls() {
    for (const char* tag : kTags)
        for (engine::Node* n : GetScene().FindAllWithTag(tag)) {
            if (!n->button) continue;
            // The title's own window shares the tag "Warning"; only the shop's names are ours.
            if (std::string(tag) == "Warning") {
                // The name alone does not settle it. The button must also lie, at whatever depth,
                // under the shop's warning window or one of its three result windows. Without a
                // warning window no such button is bound.
                bool ours = false;
                for (const char* name : kWarningNames) ours = ours || n->name == name;
                if (!ours || !links.shopWarning || !n->Parent()) continue;
                bool inShop = false;
                for (engine::Node* p = n->Parent(); p; p = p->Parent())
                    for (engine::Node* w :
                         {links.shopWarning, links.buttonPurchase[0], links.buttonPurchase[1], links.buttonPurchase[2]})
                        inShop = inShop || p == w;
                if (!inShop) continue;
            }
            // The handler reads the tag and name from the tapped control, so one function serves
            // them all. It captures this object, which must outlive the bindings.
            n->button->onClick = [this](engine::Node& control) { ButtonEvent(control); };
        }
}

// Only opens the first section and the first unit row; no item is selected in ShopManager here.
void ShopButtonManager::Start() {
    ShopObjectOnOff(0);
    ShowUnitRow(0);
}

void ShopButtonManager::ButtonEvent(engine::Node& control) {
    const std::string& tag = control.tag;
    const std::string& name = control.name;
    if (tag == "UnitSkin") return UnitEvent(name);
    if (tag == "CardSkin") return CardEvent(name);
    if (tag == "MapSkin") return MapEvent(name);
    if (tag == "Warning") return WarningEvent(name);
    if (tag == "ButtonShop")
        for (int i = 0; i < kSections; ++i)
            if (name == kSectionButtons[i]) {
                ShopObjectOnOff(i);
                // Called after the chosen section has been switched on.
                if (shopManager) shopManager->SetAnimationCheck();
            }
}

void ShopButtonManager::UnitEvent(const std::string& name) {
    if (name == "ButtonPurchase") {
        const ShopItem* item =
            shopManager ? shopManager->Item(ShopManager::kUnit, currentItems[0], currentItems[1]) : nullptr;
        // A reward is given and not sold, so tapping purchase on one opens no window.
        if (item && !item->reward) AskToBuy(ShopManager::kUnit);
        return;
    }
    if (name == "ButtonEquip") {
        if (shopManager) shopManager->EquipItems(currentItems[0], currentItems[1]);
        return;
    }
    // Row 0 is compared by its full name because TrailingNumber also returns 0 for a name that
    // does not match.
    if (const int row = TrailingNumber(name, "UnitRow"); row > 0 || name == "UnitRow0") {
        if (row < kUnitRows) {
            engine::Log::Line(name);
            ShowUnitRow(row);
            // Opening a row selects the look equipped in it. If the slot returned is below 1, the
            // first slot is taken, as slots count from 1.
            SetCurrentItems(row, shopManager ? std::max(1, shopManager->EquippedSlot(ShopManager::kUnit, row)) : 1);
        }
        return;
    }
    if (!shopManager) return;
    const auto& ranks = shopManager->Ranks(ShopManager::kUnit);
    // What is left should be an item, found by the control name stored with it. Rank r is the row
    // and position i is slot i + 1, so the first item of rank 2 becomes row 2, slot 1.
    for (size_t r = 0; r < ranks.size(); ++r)
        for (size_t i = 0; i < ranks[r].Items.size(); ++i)
            if (ranks[r].Items[i].control == name) {
                engine::Log::Line(name);
                SetCurrentItems(static_cast<int>(r), static_cast<int>(i) + 1);
                return;
            }
}

void ShopButtonManager::CardEvent(const std::string& name) {
    if (name == "ButtonPurchaseCard") {
        const ShopItem* item =
            shopManager ? shopManager->Item(ShopManager::kCard, currentCards[0], currentCards[1]) : nullptr;
        if (item && !item->reward) AskToBuy(ShopManager::kCard);
        return;
    }
    if (name == "ButtonEquipCard") {
        if (shopManager) shopManager->EquipCards(currentCards[0], currentCards[1]);
        return;
    }
    // Backs are row 0 and fronts row 1: "CardFront3" selects row 1, slot 3.
    const int back = TrailingNumber(name, "CardBack"), front = TrailingNumber(name, "CardFront");
    if (back > 0 || front > 0) {
        engine::Log::Line(name);
        SetCurrentCards(back > 0 ? 0 : 1, back > 0 ? back : front);
    }
}

void ShopButtonManager::MapEvent(const std::string& name) {
    if (name == "ButtonPurchaseMap") {
        const ShopItem* item = shopManager ? shopManager->Item(ShopManager::kMap, 0, currentMaps) : nullptr;
        if (item && !item->reward) AskToBuy(ShopManager::kMap);
    } else if (name == "ButtonMapPreview") {
        // Slots count from 1 and pictures from 0, so map 3 shows picture 2. With no picture for
        // the slot the preview still opens, with the frame it had.
        const int k = currentMaps - 1;
        if (links.imageMapPreview && k >= 0 && k < static_cast<int>(links.spriteMapPreview.size()))
            links.imageMapPreview->frame = links.spriteMapPreview[static_cast<size_t>(k)];
        Show(links.mapPreview, true);
    } else if (name == "ButtonMapPreviewClose") {
        Show(links.mapPreview, false);
    } else if (name == "ButtonEquipMap") {
        // Equipping, like buying, uses the map selected last.
        if (shopManager) shopManager->EquipMaps(currentMaps);
    } else if (const int slot = TrailingNumber(name, "Map"); slot > 0) {
        engine::Log::Line(name);
        SetCurrentMaps(slot);
    }
}

void ShopButtonManager::WarningEvent(const std::string& name) {
    if (name == "UnitButtonConfirm") return Confirm(ShopManager::kUnit);
    if (name == "CardButtonConfirm") return Confirm(ShopManager::kCard);
    if (name == "MapButtonConfirm") return Confirm(ShopManager::kMap);
    if (name == "ButtonSucceed") return Show(links.buttonPurchase[0], false);
    if (name == "ButtonFailed") return Show(links.buttonPurchase[1], false);
    if (name == "ButtonFailed2") return Show(links.buttonPurchase[2], false);
    if (name == "ButtonCancel") Show(links.shopWarning, false);
}

// Gives the selection of one section as row and slot. Maps have a single row, so theirs is always
// 0.
std::pair<int, int> ShopButtonManager::Shown(int which) const {
    if (which == ShopManager::kUnit) return {currentItems[0], currentItems[1]};
    if (which == ShopManager::kCard) return {currentCards[0], currentCards[1]};
    return {0, currentMaps};
}

void ShopButtonManager::AskToBuy(int which) {
    const auto [row, slot] = Shown(which);
    if (links.warningPrice && links.warningPrice->label && shopManager)
        links.warningPrice->label->text = std::to_string(shopManager->GetCost(which, row, slot));
    // The three sections share this window, and just one confirm button is shown. That button's
    // name is how WarningEvent knows which section is being bought.
    Show(links.unitConfirmButton, which == ShopManager::kUnit);
    Show(links.cardConfirmButton, which == ShopManager::kCard);
    Show(links.mapConfirmButton, which == ShopManager::kMap);
    Show(links.shopWarning, true);
}

void ShopButtonManager::Confirm(int which) {
    if (!shopManager) return;
    const auto [row, slot] = Shown(which);
    Show(links.shopWarning, false);
    // Shards equal to the price are enough: 50 buys at 50, and 49 opens the window for too few.
    // This test comes first, so someone short of shards sees that window even for a look already
    // owned.
    if (shopManager->GetRedShard() < shopManager->GetCost(which, row, slot)) {
        Show(links.buttonPurchase[1], true);
        return;
    }
    // A look that is owned already, or only given, is refused and says so.
    if (!shopManager->Purchase(which, row, slot)) return FailPurchase();
    // Reached only once Purchase has accepted the look.
    SuccessPurchase(which);
}

// The selection is kept here for the purchase and equip buttons and passed on to ShopManager.
// Change it through these setters so that both stay in step.
void ShopButtonManager::SetCurrentItems(int row, int slot) {
    currentItems = {row, slot};
    if (shopManager) shopManager->SetItems(row, slot);
}

void ShopButtonManager::SetCurrentCards(int row, int slot) {
    currentCards = {row, slot};
    if (shopManager) shopManager->SetCards(row, slot);
}

void ShopButtonManager::SetCurrentMaps(int slot) {
    currentMaps = slot;
    if (shopManager) shopManager->SetMaps(slot);
}

void ShopButtonManager::ShowUnitRow(int row) {
    for (int r = 0; r < kUnitRows; ++r) {
        Show(links.unitRows[static_cast<size_t>(r)], r == row);
        // The first child of a row button is its mark, lit for the open row only.
        if (engine::Node* b = links.unitRowButtons[static_cast<size_t>(r)])
            if (engine::Node* mark = b->Child(0)) mark->SetActive(r == row);
    }
}

void ShopButtonManager::ShopObjectOnOff(int chosen) {
    section = chosen;
    for (int i = 0; i < kSections; ++i) {
        Show(links.objectShop[static_cast<size_t>(i)], i == chosen);
        // Tabs are placed from fixed numbers and not moved from where they are, so repeated calls
        // do not shift them. Section 2, when chosen, lies at x -745 and y -245 + 2 * 190 = 135.
        if (engine::Node* tab = links.objectButton[static_cast<size_t>(i)])
            tab->position = {i == chosen ? kTabChosenX : kTabX, kTabTopY + kTabStep * static_cast<float>(i)};
    }
}

// The section number goes to the log only; the success window is the same for all three.
void ShopButtonManager::SuccessPurchase(int i) {
    engine::Log::Line(std::to_string(i));
    Show(links.buttonPurchase[0], true);
}

// Shows the refusal that has nothing to do with the price; too few shards has its own window in
// Confirm.
void ShopButtonManager::FailPurchase() {
    Show(links.buttonPurchase[2], true);
}

}  // namespace game
