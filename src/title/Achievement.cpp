/*
 * Decides from the history which achievements are reached, marks them in the user record and
 * derives the progress shown for them. CheckAchievement tests the rules through Holds and then has
 * Progress refill the stored counts, which CountText later reads. Shards are only looked up or
 * summed here, not paid.
 */
#include "title/Achievement.h"

#include <algorithm>

namespace game {

// A rule that counts others is settled before any field lookup, since it has no history field. The
// name lookup serves rules built without a stored field pointer.
bool Achievement::Holds(const AchievementRule& rule, int reachedOthers) const {
    if (rule.countsOthers) return reachedOthers >= rule.goal;
    const HistoryField* f = rule.field ? rule.field : HistoryRecord::Find(rule.element);
    if (!f) return false;
    if (rule.flag) return f->flag && user.history.*f->flag;
    return f->count && user.history.*f->count >= rule.goal;
}

int Achievement::Progress(const AchievementRule& rule, int index) const {
    if (rule.countsOthers) return GetAchieveCount();
    // A flag's progress comes from the reached mark and not from the history, so it turns to 1
    // only after CheckAchievement has marked it.
    if (rule.flag) return user.achieveChecker[static_cast<size_t>(index)] ? 1 : 0;
    const HistoryField* f = rule.field ? rule.field : HistoryRecord::Find(rule.element);
    return f && f->count ? user.history.*f->count : 0;
}

std::vector<int> Achievement::CheckAchievement() {
    std::vector<int> reached;
    const int count = std::min<int>(MAX_ACHIEVE, static_cast<int>(content.achievements.size()));
    // The achievements that count the others come last, so that they see this pass's.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const AchievementRule& rule = content.achievements[static_cast<size_t>(i)];
            const bool countsOthers = rule.countsOthers;
            if (countsOthers != (pass == 1)) continue;
            bool& checker = user.achieveChecker[static_cast<size_t>(i)];
            if (checker) continue;
            int others = 0;
            // Leaves out the achievement itself and includes marks set in the first pass. With a
            // goal of 24, 23 old marks and one new one reach it in the same call.
            if (countsOthers)
                for (int k = 0; k < count; ++k) others += k != i && user.achieveChecker[static_cast<size_t>(k)];
            if (!Holds(rule, others)) continue;
            checker = true;
            reached.push_back(i);
        }
    }
    // Has to follow the marking, because the progress of flags and of the counting achievement is
    // read from the marks.
    SetAchieveCountText();
    return reached;
}

int Achievement::GetAchieveCount() const {
    return static_cast<int>(std::count(user.achieveChecker.begin(), user.achieveChecker.end(), true));
}

void Achievement::SetAchieveCountText() {
    const int count = std::min<int>(MAX_ACHIEVE, static_cast<int>(content.achievements.size()));
    for (int i = 0; i < count; ++i)
        user.achieveCount[static_cast<size_t>(i)] = Progress(content.achievements[static_cast<size_t>(i)], i);
}

int Achievement::Goal(int index) const {
    if (index < 0 || index >= static_cast<int>(content.achievements.size())) return 0;
    return content.achievements[static_cast<size_t>(index)].goal;
}

int Achievement::Shards(int index) const {
    if (index < 0 || index >= static_cast<int>(content.achievements.size())) return 0;
    return content.achievements[static_cast<size_t>(index)].shards;
}

std::string Achievement::CountText(int index) const {
    if (index < 0 || index >= MAX_ACHIEVE) return {};
    const int goal = Goal(index);
    // A count above the goal is cut to it: 37 of 100 reads "(37/100)", and 250 reads "(100/100)".
    const int value = user.achieveChecker[static_cast<size_t>(index)]
                          ? goal
                          : std::min(goal, user.achieveCount[static_cast<size_t>(index)]);
    return "(" + std::to_string(value) + "/" + std::to_string(goal) + ")";
}

int Achievement::SetInitShardData() const {
    int shards = 0;
    for (int i = 0; i < MAX_ACHIEVE; ++i)
        if (user.achieveChecker[static_cast<size_t>(i)]) shards += Shards(i);
    return shards;
}

}  // namespace game
