#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// The authored parts of the scripted first game, from "tutorial.json": where the unit is summoned
// and which, the prepared hand and its exchange, what each highlight points at, and the explanation
// pages of each page set.
struct TutorialContent {
    static constexpr int kHandful = 5;
    static constexpr int kHighlights = 11;
    static constexpr int kPageSets = 4;  // 0 poker, 1 reinforce, 2 mission, 3 main menu

    // A control of the main game's screen, by object name and (when not empty) tag.
    struct Target {
        std::string name;
        std::string tag;
    };

    int tile = 0;
    int unit = 7;
    // Deck indices (CardAdapter order) of the five dealt cards, the slot exchanged and its new card.
    std::array<int, kHandful> hand{};
    int exchangeSlot = 4;
    int exchangeCard = 0;
    // The hand rank the exchange makes; the script waits for it before going on.
    int betterRank = 0;
    int lineCount = 26;
    std::array<Target, kHighlights> highlights;
    // Main-game controls that answer whenever they can be seen, since they change nothing of the
    // lesson (the in-game menu's options page and its language choice).
    std::vector<Target> freeControls;
    // Object names of the pages of each set, in paging order.
    std::array<std::vector<std::string>, kPageSets> pages;

    // Throws engine::ContentError naming the field. tileCount and unitCount bound the indices.
    static TutorialContent Load(const std::string& path, int tileCount, int unitCount);
};

}  // namespace game
