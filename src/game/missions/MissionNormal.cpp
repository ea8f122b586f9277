/*
 * Judges the normal missions, most of them by comparing unit or card counts in a MissionView with
 * fixed targets. The manager asks Evaluated first, which closes the two lucky missions after their
 * last wave, and then Condition for the verdict. Progress gives the matching count and target
 * pairs for display, so a target changed in one method must be changed in the other. The lucky
 * missions come last in the index order, and several methods rely on that to tell them apart.
 */
#include "game/missions/MissionNormal.h"

#include <initializer_list>

namespace game {

namespace {

// The pattern index with the lower target in TimeMission1; Condition and Progress both use it.
constexpr int kHeart = 2;
constexpr int kTrainingLevel = 20;
constexpr int kSurvivorWave = 20;

// True when each listed unit was counted at least once, and also for an empty list. Indices aren't
// checked, so they must lie between 0 and 13.
bool AllOf(const std::array<int, 14>& units, std::initializer_list<int> indices) {
    for (int i : indices)
        if (units[static_cast<size_t>(i)] <= 0) return false;
    return true;
}

// An index outside 0 to 8 reads as a count of 0, so a lucky number out of range leaves its mission
// unmet instead of reading past the array.
int At(const std::array<int, 9>& counts, int i) {
    return i >= 0 && i < 9 ? counts[static_cast<size_t>(i)] : 0;
}

}  // namespace

MissionNormal::MissionNormal() : MissionCategory(kMax) {
    // Gold rises with the index, from 100 for mission 0 to 230 for mission 13. The two lucky
    // missions have a flat amount instead.
    for (int i = 0; i < TimeMission1; ++i) SetBaseGold(i, 100 + 10 * i);
    SetBaseGold(TimeMission1, 200);
    SetBaseGold(TimeMission2, 200);
}

bool MissionNormal::Evaluated(int i, const MissionView& view) const {
    // The limit is inclusive: wave value 9 still counts and 10 doesn't. Other missions pass at any
    // wave.
    return i < TimeMission1 || view.currentWave <= kLastTimedWave;
}

bool MissionNormal::Condition(int i, const MissionView& v) const {
    const auto& u = v.towerCol;
    const auto& c = v.numCol;  // card number n at c[n - 6]
    switch (i) {
        case Collector1:
            return AllOf(u, {0, 2, 3, 4, 5, 6});
        case Collector2:
            for (int n : c)
                if (n <= 0) return false;
            return true;
        case Collector3:
            return AllOf(u, {0, 2, 3, 4, 5, 6, 9, 10});
        case JackPot:
            return c[7 - 6] >= 3;
        case MSLife:
            return u[1] >= 1 && v.topCol[0] >= 1 && v.topCol[1] >= 1 && v.topCol[2] >= 1;
        case TripleTriple:
            return u[4] >= 3;
        case ACE:
            // Card 14 sits at index 8, the last of the nine counts.
            return c[14 - 6] >= 10;
        case InfantryDivision:
            return u[0] >= 5;
        case WalkingMagician:
            return u[3] >= 2 && u[6] >= 2 && u[7] >= 2;
        case FreeCompany:
            return u[2] >= 2 && u[4] >= 2 && u[8] >= 2;
        case SlantedReligiosity:
            return u[1] >= 2 && u[10] >= 1;
        case Training:
            // A single pattern at 20 is enough and the amounts aren't added up: {19, 19, 19, 19}
            // fails, while {20, 0, 0, 0} passes.
            for (int amount : v.reinforce)
                if (amount >= kTrainingLevel) return true;
            return false;
        case Addiction:
            return v.addiction;
        case Survivor:
            return v.currentWave >= kSurvivorWave;
        case TimeMission1: {
            // An unset or invalid pattern must be refused before it indexes the four pattern
            // counts. With pattern 2 two units are enough; with pattern 0, 1 or 3 it takes three.
            if (v.bonusPattern < 0 || v.bonusPattern > 3) return false;
            int need = v.bonusPattern == kHeart ? 2 : 3;
            return v.patternCol[static_cast<size_t>(v.bonusPattern)] >= need;
        }
        case TimeMission2:
            // bonusNum is already an index, not a card number: a value of 4 means card 10 and
            // reads c[4].
            return v.bonusNum >= 0 && At(c, v.bonusNum) >= 3;
        default:
            return false;
    }
}

MissionProgress MissionNormal::Progress(int i, const MissionView& v) const {
    const auto& u = v.towerCol;
    const auto& c = v.numCol;
    MissionProgress p;
    // Adds a separate count and target pair for each listed unit, so a surplus of one unit stays
    // distinct from a lack of another.
    auto units = [&](std::initializer_list<int> indices, int wanted) {
        for (int k : indices) p.Add(u[static_cast<size_t>(k)], wanted);
    };
    switch (i) {
        case Collector1:
            units({0, 2, 3, 4, 5, 6}, 1);
            break;
        case Collector2:
            for (int n : c) p.Add(n, 1);
            break;
        case Collector3:
            units({0, 2, 3, 4, 5, 6, 9, 10}, 1);
            break;
        case JackPot:
            p.Add(c[7 - 6], 3);
            break;
        case MSLife:
            p.Add(u[1], 1);
            for (int top : v.topCol) p.Add(top, 1);
            break;
        case TripleTriple:
            p.Add(u[4], 3);
            break;
        case ACE:
            p.Add(c[14 - 6], 10);
            break;
        case InfantryDivision:
            p.Add(u[0], 5);
            break;
        case WalkingMagician:
            units({3, 6, 7}, 2);
            break;
        case FreeCompany:
            units({2, 4, 8}, 2);
            break;
        case SlantedReligiosity:
            p.Add(u[1], 2);
            p.Add(u[10], 1);
            break;
        case Training: {
            // Only the highest amount is reported, because Condition is met by one pattern alone.
            // Adding all four would ask for 20 in each.
            int best = 0;
            for (int amount : v.reinforce) best = amount > best ? amount : best;
            p.Add(best, kTrainingLevel);
            break;
        }
        case Survivor:
            p.Add(v.currentWave, kSurvivorWave);
            break;
        // The wave limit isn't tested here; it is held by Evaluated alone.
        case TimeMission1:
            if (v.bonusPattern >= 0 && v.bonusPattern <= 3)
                p.Add(v.patternCol[static_cast<size_t>(v.bonusPattern)], v.bonusPattern == kHeart ? 2 : 3);
            break;
        case TimeMission2:
            if (v.bonusNum >= 0) p.Add(At(c, v.bonusNum), 3);
            break;
        // Addiction ends up here: its condition is a plain yes or no, so there is no count to add
        // and p is returned as constructed.
        default:
            break;
    }
    return p;
}

std::string MissionNormal::TypeKey(int i) const {
    // Relies on the two lucky missions being the last indices. A mission added after them would
    // take the "time" type, and the lucky table, score and score type with it.
    return i >= TimeMission1 ? "time" : "normal";
}

std::string MissionNormal::NameTable(int i) const {
    return i >= TimeMission1 ? "LuckyMission" : "NormalMissionName";
}

// The lucky missions are named by the lucky choice; NameKey of those is completed by the manager.
std::string MissionNormal::NameKey(int i) const {
    // Both lucky keys end in an underscore and aren't complete until a number is added. For the
    // others index 0 gives "Normal_mission_name_1".
    if (i == TimeMission1) return "Time_mission_1_";
    if (i == TimeMission2) return "Time_mission_2_";
    return normal_key + std::to_string(i + 1);
}

int MissionNormal::Score(int i) const {
    return i >= TimeMission1 ? 3000 : 1000;
}

std::string MissionNormal::ScoreType(int i) const {
    return i >= TimeMission1 ? "timeMission" : "normalMission";
}

}  // namespace game
