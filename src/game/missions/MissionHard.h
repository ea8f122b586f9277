/*
 * Declares the hard missions as a MissionCategory whose rules, texts and scores are chosen by
 * index.
 */
#pragma once

#include "game/missions/MissionCategory.h"

namespace game {

// The eight hard missions: large collections (0 to 6) and the lucky bonus mission (7).
class MissionHard : public MissionCategory {
public:
    static constexpr int kMax = 8;
    // The values double as bit positions in the saved flags and as name numbers (index + 1), so
    // reordering them changes what a stored game restores.
    enum Index { Bonus3, UpAndDown, Fanatic, Flush5, FullHouse6, Straight7, Elementalist5, BonusMission };
    static constexpr const char* hard_key = "Hard_mission_name_";

    MissionHard();

    bool Condition(int i, const MissionView& view) const override;
    MissionProgress Progress(int i, const MissionView& view) const override;
    std::string TypeKey(int i) const override;
    std::string NameTable(int i) const override;
    std::string NameKey(int i) const override;
    int Score(int i) const override;
    std::string ScoreType(int i) const override;
};

}  // namespace game
