#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/missions/MissionView.h"

namespace engine {
class Node;
}

namespace game {

// How far a mission is: `have` of the `need` steps its condition asks for (each unit, card number
// or level it wants counts once, up to the number wanted). `need` 0: the mission has no steps to
// count (a single event).
struct MissionProgress {
    int have = 0;
    int need = 0;
    // Adds one requirement: `value` counted up to `wanted`.
    void Add(int value, int wanted) {
        have += value < 0 ? 0 : value < wanted ? value : wanted;
        need += wanted;
    }
};

// What the three mission categories share: the cleared flags, the gold of each mission, and the
// mission's line, gold line and check mark on the mission board.
class MissionCategory {
public:
    explicit MissionCategory(int maxMission);
    virtual ~MissionCategory() = default;

    // Whether mission i's condition holds for these counters and values.
    virtual bool Condition(int i, const MissionView& view) const = 0;
    // How far mission i is towards its condition, for the mission board.
    virtual MissionProgress Progress(int i, const MissionView& view) const;
    // Whether mission i may be evaluated at all at this check.
    virtual bool Evaluated(int i, const MissionView& view) const;
    // The "MissionType" key of its notice ("normal", "time", "hard", "bonus", "hidden").
    virtual std::string TypeKey(int i) const = 0;
    // The string table and key of the mission's name (its notice line).
    virtual std::string NameTable(int i) const = 0;
    virtual std::string NameKey(int i) const = 0;
    // The end-of-game score of a cleared mission and the board line it counts on.
    virtual int Score(int i) const = 0;
    virtual std::string ScoreType(int i) const = 0;

    int Max() const { return maxMission; }
    bool IsCleared(int i) const { return InRange(i) && missionChecker[static_cast<size_t>(i)]; }
    int Gold(int i) const { return InRange(i) ? missionGold[static_cast<size_t>(i)] : 0; }
    int ClearedCount() const;
    const std::vector<bool>& Checkers() const { return missionChecker; }

    // Marks mission i cleared: white text and its check mark. No effect on a cleared one.
    void SetCleared(int i);
    // Gold after the mission-gold perk: gold + percent x gold / 100 of each mission's own gold.
    void SetPerkMissionGold(int percent);
    // Writes each mission's gold on its gold line.
    virtual void RefreshGoldText();

    // Board nodes, placed with the scene; any may be missing.
    void SetNodes(std::vector<engine::Node*> texts, std::vector<engine::Node*> golds,
                  std::vector<engine::Node*> checks);
    // The labels that show each mission's progress ("1/3"); hidden for a cleared mission and one
    // without steps.
    void SetProgressNodes(std::vector<engine::Node*> labels) { textProgress = std::move(labels); }
    void RefreshProgress(const MissionView& view);
    // The progress as the board shows it, "" when it shows none.
    std::string ProgressText(int i, const MissionView& view) const;
    engine::Node* TextNode(int i) const;
    engine::Node* GoldNode(int i) const;

protected:
    bool InRange(int i) const { return i >= 0 && i < maxMission; }
    void SetBaseGold(int i, int gold);

    int maxMission;
    std::vector<bool> missionChecker;
    std::vector<int> baseGold;
    std::vector<int> missionGold;
    std::vector<engine::Node*> textMission, textGold, checkImage, textProgress;
};

}  // namespace game
