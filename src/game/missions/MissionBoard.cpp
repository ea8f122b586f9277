/*
 * Tallies placed units by unit, card number and suit, along with a few combined tallies, and
 * mirrors the first three on labels. FillView copies the counters and the lucky choice into the
 * view that missions are judged by. Notices are either written straight to the panel's lines or
 * queued and taken oldest first.
 */
#include "game/missions/MissionBoard.h"

#include "engine/Node.h"

namespace game {

namespace {

constexpr int kJackIndex = 5;  // card number eleven
constexpr int kStraight = 5;
constexpr int kTriple = 4;
constexpr int kTopFrom = 6;  // queen, king, ace
constexpr const char* kLuckyNums[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};

void SetText(engine::Node* node, const std::string& text) {
    if (node && node->label) node->label->text = text;
}

template <size_t N>
void ShowCounts(const std::array<engine::Node*, N>& labels, const std::array<int, N>& counts) {
    for (size_t i = 0; i < N; ++i) SetText(labels[i], "x" + std::to_string(counts[i]));
}

}  // namespace

bool MissionBoard::AddTowerInfo(int unit, int n, int pattern) {
    // All three values are checked before any counter moves, so a rejected unit is never partly
    // counted.
    if (unit < 0 || unit >= kUnits || n < 0 || n >= kNums || pattern < 0 || pattern >= kPatterns) return false;
    ++tower[unit];
    ++bonusNum[n];
    ++numOfPattern[pattern];
    if (unit == kStraight && n == kJackIndex) ++JStraight;
    if (unit == kTriple) ++triple[n];
    // Number indices 6 to 8 map to slots 0 to 2, so an ace (n = 8) lands in top[2].
    if (unit == 0 && n >= kTopFrom) ++top[n - kTopFrom];
    SetText(textTower[unit], "x" + std::to_string(tower[unit]));
    SetText(textBonusNum[n], "x" + std::to_string(bonusNum[n]));
    SetText(textPattern[pattern], "x" + std::to_string(numOfPattern[pattern]));
    return true;
}

bool MissionBoard::SetLucky(int pattern, int num, int unit) {
    if (pattern < 0 || pattern >= kPatterns || num < 0 || num >= kNums || unit < 0 || unit >= kNums) return false;
    lucky = {pattern, num, unit};
    return true;
}

int MissionBoard::GetLucky() const {
    if (!HasLucky()) return -1;
    // {2, 5, 3} packs to 253. SetLucky keeps the number and unit below ten, so each fits one
    // decimal digit and UnpackLucky can recover it.
    return 100 * lucky[0] + 10 * lucky[1] + lucky[2];
}

std::array<int, 3> MissionBoard::UnpackLucky(int n) {
    // For 253 this gives 2, 25 - 20 = 5 and 3. The unset value -1 gives {0, 0, -1}, which SetLucky
    // rejects.
    return {n / 100, n / 10 - (n / 100) * 10, n % 10};
}

void MissionBoard::SetLuckyTexts(const std::string& patternWord, const std::string& unitWord) {
    // Before a choice lucky[1] is -1 and must not index the table below.
    if (!HasLucky()) return;
    luckyPattern = patternWord;
    luckyNum = kLuckyNums[lucky[1]];
    luckyTower = unitWord;
    luckyText = luckyPattern + ", " + luckyNum + ", " + luckyTower;
}

void MissionBoard::WriteLines(const std::string& type, const std::string& name) {
    shownType = type;
    shownName = name;
    SetText(textMissionType, type);
    SetText(textMissionName, name);
}

void MissionBoard::ShowNextWaiting() {
    if (textMissionPair.empty()) return;
    MissionPair next = textMissionPair.front();
    textMissionPair.pop_front();
    WriteLines(next.type, next.name);
}

void MissionBoard::FillView(MissionView& view) const {
    view.towerCol = tower;
    view.numCol = bonusNum;
    view.patternCol = numOfPattern;
    view.topCol = top;
    view.tripleCol = triple;
    view.JStraight = JStraight;
    view.bonusPattern = lucky[0];
    view.bonusNum = lucky[1];
    view.bonusTower = lucky[2];
}

// AddTowerInfo rewrites just the labels it touched; this rewrites them all, as is needed after the
// public counters are assigned directly.
void MissionBoard::RefreshLabels() const {
    ShowCounts(textTower, tower);
    ShowCounts(textBonusNum, bonusNum);
    ShowCounts(textPattern, numOfPattern);
}

}  // namespace game
