/*
 * Judges the hidden missions and masks their gold until they are revealed. Condition reads only
 * the view it is given, including two clear flags that the manager copies there from this object's
 * fields. Revealed is kept apart from cleared, so a mission can be readable without having been
 * cleared in this game.
 */
#include "game/missions/MissionHidden.h"

#include "engine/Node.h"

namespace game {

MissionHidden::MissionHidden() : MissionCategory(kMax), revealed(kMax, false) {
    // Fxck is index 4, so missions 0 to 4 get 500 and 5 to 7 get 100.
    for (int i = 0; i < kMax; ++i) SetBaseGold(i, i < Fxck + 1 ? 500 : 100);
}

bool MissionHidden::Condition(int i, const MissionView& v) const {
    const auto& u = v.towerCol;
    switch (i) {
        case TheLastResistance:
            return v.playerHP == 1;
        case CapeAndDagger:
            return u[2] == 1 && u[4] == 2;
        case Inevitable:
            return u[12] >= 1 || u[13] >= 1;
        case MadCollector:
            for (int n : u)
                if (n <= 0) return false;
            return true;
        case Fxck:
            return v.isFxckClear;
        case CampFire:
            return v.isCampFireClear;
        case HighLander:
            // Only wave value 6 itself counts. At that wave, unit counts of 0 and 1 pass and a
            // single 2 fails.
            if (v.currentWave != kHighLanderWave) return false;
            for (int n : u)
                if (n > 1) return false;
            return true;
        case OneEyedJack:
            return u[1] >= 1 && v.JStraight >= 1;
        default:
            return false;
    }
}

std::string MissionHidden::TypeKey(int) const {
    return "hidden";
}

std::string MissionHidden::NameTable(int) const {
    return "HiddenMissionName";
}

std::string MissionHidden::NameKey(int i) const {
    return hidden_name_key + std::to_string(i + 1);
}

int MissionHidden::Score(int) const {
    return 10000;
}

std::string MissionHidden::ScoreType(int) const {
    return "hiddenMission";
}

void MissionHidden::RefreshGoldText() {
    for (int i = 0; i < maxMission; ++i)
        if (engine::Node* gold = GoldNode(i); gold && gold->label)
            gold->label->text = IsRevealed(i) ? std::to_string(Gold(i)) : "???";
}

void MissionHidden::SetRevealed(int i) {
    if (!InRange(i)) return;
    revealed[static_cast<size_t>(i)] = true;
    RefreshGoldText();
}

}  // namespace game
