#pragma once

#include "game/missions/MissionCategory.h"

namespace game {

// The sixteen normal missions: unit collections (0 to 13) and the two timed lucky missions (14, 15),
// which are evaluated only up to wave index 9.
class MissionNormal : public MissionCategory {
public:
    static constexpr int kMax = 16;
    static constexpr int kLastTimedWave = 9;
    enum Index {
        Collector1,
        Collector2,
        Collector3,
        JackPot,
        MSLife,
        TripleTriple,
        ACE,
        InfantryDivision,
        WalkingMagician,
        FreeCompany,
        SlantedReligiosity,
        Training,
        Addiction,
        Survivor,
        TimeMission1,
        TimeMission2
    };
    static constexpr const char* normal_key = "Normal_mission_name_";

    MissionNormal();

    bool Condition(int i, const MissionView& view) const override;
    MissionProgress Progress(int i, const MissionView& view) const override;
    bool Evaluated(int i, const MissionView& view) const override;
    std::string TypeKey(int i) const override;
    std::string NameTable(int i) const override;
    std::string NameKey(int i) const override;
    int Score(int i) const override;
    std::string ScoreType(int i) const override;
};

}  // namespace game
