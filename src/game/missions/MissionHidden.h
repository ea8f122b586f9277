#pragma once

#include "game/missions/MissionCategory.h"

namespace game {

// The eight hidden missions: their lines show "???" until cleared or revealed in an earlier game.
class MissionHidden : public MissionCategory {
public:
    static constexpr int kMax = 8;
    enum Index { TheLastResistance, CapeAndDagger, Inevitable, MadCollector, Fxck, CampFire, HighLander, OneEyedJack };
    static constexpr const char* hidden_name_key = "Hidden_mission_name_";
    static constexpr const char* hidden_key = "MissionHidden";
    static constexpr int kHighLanderWave = 6;

    MissionHidden();

    bool Condition(int i, const MissionView& view) const override;
    std::string TypeKey(int i) const override;
    std::string NameTable(int i) const override;
    std::string NameKey(int i) const override;
    int Score(int i) const override;
    std::string ScoreType(int i) const override;

    // Gold lines show "???" until the mission's text is revealed.
    void RefreshGoldText() override;
    void SetRevealed(int i);
    bool IsRevealed(int i) const { return InRange(i) && revealed[static_cast<size_t>(i)]; }

    bool isFxckClear = false;
    bool isCampFireClear = false;

private:
    std::vector<bool> revealed;
};

}  // namespace game
