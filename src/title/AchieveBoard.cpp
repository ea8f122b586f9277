/*
 * Reads and changes history elements by name and decides which reward rows are due.
 * HistoryRecord::Find turns a name into a field whose member pointers lead into the user record,
 * so nothing is copied and changes show there at once. Saving is left to the caller.
 */
#include "title/AchieveBoard.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kNeverRecorded = "achieve";

}  // namespace

bool AchieveBoard::SetElement(std::string_view name) {
    const HistoryField* f = name == kNeverRecorded ? nullptr : HistoryRecord::Find(name);
    if (!f) return false;
    if (f->flag) {
        bool& flag = user.history.*f->flag;
        if (flag) return false;
        flag = true;
        return true;
    }
    // A field without a flag pointer is taken for a counter and its count pointer is used
    // untested, so a field must have one of the two.
    int& count = user.history.*f->count;
    if (count >= HistoryRecord::kMaxCount) return false;
    ++count;
    return true;
}

void AchieveBoard::SetElement(std::string_view name, int count) {
    const HistoryField* f = name == kNeverRecorded ? nullptr : HistoryRecord::Find(name);
    if (f && f->count) user.history.*f->count = std::clamp(count, 0, HistoryRecord::kMaxCount);
}

void AchieveBoard::SetElement(std::string_view name, bool flag) {
    const HistoryField* f = HistoryRecord::Find(name);
    if (f && f->flag) user.history.*f->flag = flag;
}

bool AchieveBoard::GetElementB(std::string_view name) const {
    const HistoryField* f = HistoryRecord::Find(name);
    return f && f->flag && user.history.*f->flag;
}

// A flag's name gives -1 too, so 0 means a real counter that stands at zero.
int AchieveBoard::GetElementI(std::string_view name) const {
    const HistoryField* f = HistoryRecord::Find(name);
    return f && f->count ? user.history.*f->count : -1;
}

std::vector<AchievementPayout> AchieveBoard::CheckRewards(int reached, const std::vector<AchievementReward>& rows) {
    return PayDue(reached, rows, user.rewardChecker);
}

std::vector<AchievementPayout> AchieveBoard::PayDue(int reached, const std::vector<AchievementReward>& rows, bool* paid,
                                                    size_t count) {
    std::vector<AchievementPayout> out;
    for (size_t i = 0; i < rows.size() && i < count; ++i) {
        const AchievementReward& row = rows[i];
        if (reached < row.reached) continue;
        if (row.goldReward >= 0) {
            // The last value is read before the row is marked, so it is true only the first time
            // this gold look is handed out.
            out.push_back({static_cast<int>(i), 0, row.goldReward, !paid[i]});
            paid[i] = true;
        } else if (!paid[i]) {
            paid[i] = true;
            out.push_back({static_cast<int>(i), row.shards, -1, true});
        }
    }
    return out;
}

}  // namespace game
