/*
 * Fills the detail panel from the selected look. Select records the position and frames and shows
 * the first picture; Update then looks the item up in ShopManager, rewrites the texts and starts
 * Preview whenever none is running, which is what makes the animation loop. Two flags link them:
 * checkAnimation says a preview is running, and checkStop asks it to end.
 */
#include "title/ShopInfoChanger.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "title/ShopManager.h"
#include "title/TitleState.h"

namespace game {

ShopInfoChanger::ShopInfoChanger(ShopManager* shopManager, TitleState* title, Links links)
    : shopManager(shopManager), title(title), links(links) {}

// An empty key means the plain text is shown as it is, as for unit names; without a title the key
// itself is shown.
void ShopInfoChanger::SetText(engine::Node* node, const std::string& table, const std::string& key,
                              const std::string& plain) const {
    if (!node || !node->label) return;
    engine::Label& l = *node->label;
    l.table = table;
    l.key = key;
    l.text = key.empty() ? plain : title ? title->UpdateString(table, key) : key;
}

void ShopInfoChanger::SetPattern(const engine::Frame* picture, engine::Color colour) {
    if (!links.imagePattern) return;
    links.imagePattern->frame = picture;
    links.imagePattern->color = colour;
}

void ShopInfoChanger::Select(int row, int slot, const std::string& frames) {
    index = row;
    skinIndex = slot;
    spriteUnitPath = frames;
    spriteUnit = frames.empty() ? nullptr : &GetEngine().resources.Frames(frames);
    if (links.imageUnit) links.imageUnit->frame = spriteUnit && !spriteUnit->empty() ? spriteUnit->front() : nullptr;
    // The running preview still holds the old frames; this makes it end after its current wait,
    // and Update then starts one with the new frames.
    StopPreview();
}

void ShopInfoChanger::ShowPrice(int price, bool priced) {
    if (links.TextPurchaseState) links.TextPurchaseState->SetActive(!priced);
    // Integer division drops anything under a hundred, so 250 would read 200.
    if (links.costItem && links.costItem->label)
        links.costItem->label->text = priced ? std::to_string(price / 100 * 100) : std::string();
    if (links.costItem) links.costItem->SetActive(priced);
}

void ShopInfoChanger::Update() {
    const std::string& name = GetNode().name;
    const int section = name == "ShopCardInfo"  ? ShopManager::kCard
                        : name == "ShopMapInfo" ? ShopManager::kMap
                                                : ShopManager::kUnit;
    // Nothing to show while the panel is off screen; its preview stops.
    engine::Node* shown = links.imageUnit;
    if (!shown || !shown->ActiveInHierarchy()) {
        if (checkAnimation) {
            // A routine stopped from outside does not reach the lines that clear its flags; left
            // set, checkAnimation would keep a new preview from starting when the panel returns.
            StopRoutine("Preview");
            checkAnimation = checkStop = false;
        }
        return;
    }
    const ShopItem* item = shopManager ? shopManager->Item(section, index, skinIndex) : nullptr;
    if (item) {
        SetText(links.TextEquipState, "ShopTable", item->check ? "mounting_key" : "mountable_key");
        const int price = item->costItems;
        // A map priced 0 still shows its price, while a unit or card look at 0 shows the purchase
        // text instead.
        ShowPrice(price, section == ShopManager::kMap ? price >= 0 : price > 0);
        SetText(links.TextPurchaseState, "ShopTable", item->reward ? "reward_key" : "notforsale_key");
        if (section == ShopManager::kUnit) {
            const ShopRank& rank = shopManager->Ranks(section)[static_cast<size_t>(index)];
            SetText(links.TextUnitName, "", "", rank.name);
            SetText(links.TextUnitRank, "Grade Tower", rank.grade);
            if (links.TextUnitRank && links.TextUnitRank->label) links.TextUnitRank->label->color = rank.gradeColour;
            SetText(links.TextSkinInfo, "SkinTable", item->ItemInfoKey);
        } else {
            const char* table = section == ShopManager::kCard ? "CardSkinTable" : "MapSkinTable";
            SetText(links.TextUnitName, table, item->ItemInfoKey);
            SetText(links.TextSkinInfo, table, item->ItemInfoKey + "_info");
        }
    }
    if (!checkAnimation) StartRoutine("Preview", Preview());
}

engine::Routine ShopInfoChanger::Preview() {
    checkAnimation = true;
    const engine::FrameSequence* frames = spriteUnit;
    // checkStop is tested after each wait and before the next picture, so a stopped preview cannot
    // draw over the first picture of a newly selected look. Ten frames take about 0.8 seconds.
    for (size_t i = 0; frames && i < frames->size() && !checkStop; ++i) {
        if (links.imageUnit) links.imageUnit->frame = (*frames)[i];
        shownFrame = static_cast<int>(i);
        co_await engine::WaitReal(kPreviewStep);
    }
    checkAnimation = false;
    checkStop = false;
}

}  // namespace game
