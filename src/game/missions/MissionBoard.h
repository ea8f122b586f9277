#pragma once

#include <array>
#include <deque>
#include <string>

#include "game/missions/MissionPair.h"
#include "game/missions/MissionView.h"

namespace engine {
class Node;
}

namespace game {

// The collection counters the missions read, their "x" labels on the mission board, the lucky
// choice of the game and the notices waiting to be shown. Counters only ever grow.
class MissionBoard {
public:
    static constexpr int kUnits = 14;
    static constexpr int kNums = 9;
    static constexpr int kPatterns = 4;

    // Counts a placed unit (n = card number - 6). A unit outside the roster, a card number outside
    // six to ace or a unit without a suit pattern is not counted; returns whether it was.
    bool AddTowerInfo(int unit, int n, int pattern);

    // The lucky choice: pattern 0..3, number index 0..8, unit 0..8; false (nothing changed) when
    // a value is outside its range.
    bool SetLucky(int pattern, int num, int unit);
    bool HasLucky() const { return lucky[0] >= 0; }
    // 100 x pattern + 10 x number index + unit; -1 before the choice is made.
    int GetLucky() const;
    // The three parts of a packed lucky value, whether in range or not.
    static std::array<int, 3> UnpackLucky(int n);
    // The lucky notice's parts for the chosen values; the pattern and unit words are given
    // localized.
    void SetLuckyTexts(const std::string& patternWord, const std::string& unitWord);

    // Posting a notice: written to the panel's lines at once when free, else queued in order.
    void WriteLines(const std::string& type, const std::string& name);
    void Queue(const std::string& type, const std::string& name) { textMissionPair.push_back({type, name}); }
    bool HasWaiting() const { return !textMissionPair.empty(); }
    // Writes the oldest waiting notice into the panel's lines and drops it from the queue.
    void ShowNextWaiting();

    void FillView(MissionView& view) const;
    void RefreshLabels() const;

    // Labels, placed with the scene; any may be missing.
    std::array<engine::Node*, kUnits> textTower{};
    std::array<engine::Node*, kNums> textBonusNum{};
    std::array<engine::Node*, kPatterns> textPattern{};
    engine::Node* textMissionType = nullptr;
    engine::Node* textMissionName = nullptr;

    std::array<int, kUnits> tower{};
    std::array<int, kNums> bonusNum{};
    std::array<int, kPatterns> numOfPattern{};
    std::array<int, 3> top{};
    std::array<int, kNums> triple{};
    int JStraight = 0;
    std::array<int, 3> lucky{-1, -1, -1};
    std::string luckyPattern, luckyNum, luckyTower, luckyText;
    std::deque<MissionPair> textMissionPair;
    // The panel's two lines as last written (also when the scene has no panel).
    std::string shownType, shownName;
};

}  // namespace game
