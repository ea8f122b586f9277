/*
 * Switches the title's dictionary between tabs and, within a tab, between categories. SwapDict
 * turns the old tab and board off and the new ones on, then SwapCategory does the same for
 * categories and pages; both restyle their buttons through SwapContents. The current tab index
 * selects the lists SwapCategory works on, so it must be set first.
 */
#include "title/DictManager.h"

#include "engine/Node.h"

namespace game {

int DictManager::CategoryCount(int tab) const {
    if (tab < 0 || tab >= kTabs) return 0;
    return static_cast<int>(links.contents[static_cast<size_t>(tab)].size());
}

void DictManager::SwapContents(std::vector<Control>& list, int index, engine::Vec2 position, bool on) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    Control& c = list[static_cast<size_t>(index)];
    if (!c.button) return;
    if (engine::Node* highlight = c.button->Child(0)) highlight->SetActive(on);
    if (engine::Node* text = c.button->FindChild("Text")) text->position = position;
    // A control without a picture for this state keeps the frame it has.
    const engine::Frame* picture = on ? c.on : c.off;
    if (picture) c.button->frame = picture;
}

void DictManager::SwapDict(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    // SwapContents takes a vector, so the array is copied; the copies point to the same nodes, so
    // changes still show.
    std::vector<Control> tabs(links.tabButtons.begin(), links.tabButtons.end());
    SwapContents(tabs, currentDictButton, kTabTextOff, false);
    if (engine::Node* board = links.DictBoards[static_cast<size_t>(currentDictButton)]) board->SetActive(false);
    currentDictButton = tab;
    SwapContents(tabs, currentDictButton, kTabTextOn, true);
    if (engine::Node* board = links.DictBoards[static_cast<size_t>(tab)]) board->SetActive(true);
    // Tabs 0 to 2 open on their first category; tab 3 leaves the category index as it was.
    if (tab <= 2) SwapCategory(0);
}

void DictManager::SwapCategory(int index) {
    const size_t tab = static_cast<size_t>(currentDictButton);
    std::vector<Control>& usingContents = links.contents[tab];
    if (index < 0 || index >= static_cast<int>(usingContents.size())) return;
    for (int k = 0; k < static_cast<int>(usingContents.size()); ++k)
        SwapContents(usingContents, k, kCategoryTextOff, false);
    SwapContents(usingContents, index, kCategoryTextOn, true);
    currentCategoryButton = index;
    std::vector<engine::Node*>& pages = links.pages[tab];
    // Pages are matched by index, so a category without a page hides them all.
    for (size_t k = 0; k < pages.size(); ++k)
        if (pages[k]) pages[k]->SetActive(static_cast<int>(k) == index);
}

}  // namespace game
