#pragma once

#include <array>

namespace game {

// What the missions read when they are checked: the collection counters of the placed units and
// the few game values some missions test. Taken fresh at every check.
struct MissionView {
    std::array<int, 14> towerCol{};   // units by unit index
    std::array<int, 9> numCol{};      // units by card number - 6
    std::array<int, 4> patternCol{};  // units by suit pattern
    std::array<int, 3> topCol{};      // high-card units topped by queen, king, ace
    std::array<int, 9> tripleCol{};   // three-of-a-kind units by card number - 6
    int JStraight = 0;                // straights whose card number is jack
    int currentWave = 0;
    int playerHP = 0;
    std::array<int, 4> reinforce{};  // reinforcement amount per suit pattern
    bool addiction = false;          // every slot of the hand exchanged the most times
    bool isFxckClear = false;        // a top hand was turned into a weaker one
    bool isCampFireClear = false;    // two-pair units on the camp-fire tiles
    int bonusPattern = -1;           // the lucky suit pattern
    int bonusNum = -1;               // the lucky card number - 6
    int bonusTower = -1;             // the lucky unit index
};

}  // namespace game
