#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class TitleState;

// The title's dictionary: four tabs (notice, in-game, out-of-game, questions), each with its
// category buttons and a page per category.
class DictManager : public engine::Behaviour {
public:
    static constexpr int kTabs = 4;
    static constexpr engine::Vec2 kTabTextOff{0, -27.5f};
    static constexpr engine::Vec2 kTabTextOn{-40, -27.5f};
    static constexpr engine::Vec2 kCategoryTextOff{0, 15};
    static constexpr engine::Vec2 kCategoryTextOn{0, -35};

    // One control of a tab bar or category list, with the pictures it shows on and off.
    struct Control {
        engine::Node* button = nullptr;
        const engine::Frame* on = nullptr;
        const engine::Frame* off = nullptr;
    };
    struct Links {
        std::array<Control, kTabs> tabButtons{};
        std::array<engine::Node*, kTabs> DictBoards{};
        // The category controls of each tab, and the page each one opens.
        std::array<std::vector<Control>, kTabs> contents{};
        std::array<std::vector<engine::Node*>, kTabs> pages{};
    };

    DictManager(TitleState* title, Links links) : Title(title), links(std::move(links)) {}

    void SwapDict(int tab);
    void SwapCategory(int index);
    // Control `index` of the list: its highlight (first child) shown or hidden, its "Text" child
    // moved to `position`, its picture on or off.
    static void SwapContents(std::vector<Control>& list, int index, engine::Vec2 position, bool on);

    int GetCurrentDictButton() const { return currentDictButton; }
    int GetCurrentCategoryButton() const { return currentCategoryButton; }
    int CategoryCount(int tab) const;

private:
    TitleState* Title;
    Links links;
    int currentDictButton = 0;
    int currentCategoryButton = 0;
};

}  // namespace game
