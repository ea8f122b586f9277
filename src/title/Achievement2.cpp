/*
 * Marks trial achievements from the player's unlock value and works out their count rewards.
 * CheckAchievement should run before CheckRewards, which counts the marks in the user record and
 * so sees those just made.
 */
#include "title/Achievement2.h"

#include <algorithm>

#include "game/flow/GameModes.h"

namespace game {

std::vector<int> Achievement2::CheckAchievement(int gameModeChecker) {
    std::vector<int> reached;
    const int count = std::min<int>(MAX_ACHIEVE, static_cast<int>(content.trials.size()));
    for (int i = 0; i < count; ++i) {
        bool& checker = user.achieveChecker2[static_cast<size_t>(i)];
        // The value is compared with a threshold for each mode, so one high value can mark several
        // trials in a single call. Trials already marked are skipped and therefore not returned
        // for payment twice.
        if (checker || gameModeChecker < UnlockValueForClear(Mode(i))) continue;
        checker = true;
        reached.push_back(i);
    }
    return reached;
}

std::vector<AchievementPayout> Achievement2::CheckRewards() {
    return AchieveBoard::PayDue(Reached(), content.trialRewards, user.rewardChecker2);
}

int Achievement2::Reached() const {
    return static_cast<int>(std::count(user.achieveChecker2.begin(), user.achieveChecker2.end(), true));
}

int Achievement2::Shards(int index) const {
    if (index < 0 || index >= static_cast<int>(content.trials.size())) return 0;
    return content.trials[static_cast<size_t>(index)].shards;
}

int Achievement2::Mode(int index) const {
    if (index < 0 || index >= static_cast<int>(content.trials.size())) return 0;
    return content.trials[static_cast<size_t>(index)].mode;
}

}  // namespace game
