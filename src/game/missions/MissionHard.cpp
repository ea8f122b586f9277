/*
 * Judges the hard missions from a MissionView snapshot and supplies their base gold, scores and
 * text keys. Condition decides whether a mission is met, while Progress passes the same counts and
 * targets to a MissionProgress. Neither stores a result, so the caller tracks what was cleared.
 * The targets are written out in both methods and must be changed together.
 */
#include "game/missions/MissionHard.h"

namespace game {

MissionHard::MissionHard() : MissionCategory(kMax) {
    for (int i = 0; i < kMax; ++i) SetBaseGold(i, 500);
}

bool MissionHard::Condition(int i, const MissionView& v) const {
    const auto& u = v.towerCol;
    switch (i) {
        case Bonus3:
            // One card number below 3 fails the mission, however high the others are: eight counts
            // of 5 and one of 2 give false.
            for (int n : v.numCol)
                if (n < 3) return false;
            return true;
        case UpAndDown:
            return u[5] >= 3 && u[7] >= 3 && u[8] >= 3;
        case Fanatic:
            return u[10] >= 4 && u[1] >= 1;
        case Flush5:
            return u[9] >= 5;
        case FullHouse6:
            return u[6] >= 6;
        case Straight7:
            return u[5] >= 7;
        case Elementalist5:
            return u[7] >= 5;
        case BonusMission:
            // The range test must stay first: && stops before the cast, which would turn -1 into a
            // huge index into the 14 counts.
            return v.bonusTower >= 0 && v.bonusTower < 14 && u[static_cast<size_t>(v.bonusTower)] >= 3;
        default:
            return false;
    }
}

MissionProgress MissionHard::Progress(int i, const MissionView& v) const {
    const auto& u = v.towerCol;
    MissionProgress p;
    switch (i) {
        case Bonus3:
            for (int n : v.numCol) p.Add(n, 3);
            break;
        case UpAndDown:
            for (int k : {5, 7, 8}) p.Add(u[static_cast<size_t>(k)], 3);
            break;
        case Fanatic:
            p.Add(u[10], 4);
            p.Add(u[1], 1);
            break;
        case Flush5:
            p.Add(u[9], 5);
            break;
        case FullHouse6:
            p.Add(u[6], 6);
            break;
        case Straight7:
            p.Add(u[5], 7);
            break;
        case Elementalist5:
            p.Add(u[7], 5);
            break;
        case BonusMission:
            if (v.bonusTower >= 0 && v.bonusTower < 14) p.Add(u[static_cast<size_t>(v.bonusTower)], 3);
            break;
        default:
            break;
    }
    return p;
}

std::string MissionHard::TypeKey(int i) const {
    return i == BonusMission ? "bonus" : "hard";
}

std::string MissionHard::NameTable(int i) const {
    return i == BonusMission ? "LuckyMission" : "HardMissionName";
}

std::string MissionHard::NameKey(int i) const {
    // The key is left open at the underscore. MissionManager::NoticeName appends the lucky unit
    // plus one, so unit 4 gives "Bonus_mission_5".
    if (i == BonusMission) return "Bonus_mission_";
    return hard_key + std::to_string(i + 1);
}

int MissionHard::Score(int i) const {
    return i == BonusMission ? 10000 : 5000;
}

std::string MissionHard::ScoreType(int i) const {
    return i == BonusMission ? "bonusMission" : "hardMission";
}

}  // namespace game
