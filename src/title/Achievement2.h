#pragma once

#include <string>
#include <vector>

#include "persistence/LastingData.h"
#include "title/AchieveBoard.h"
#include "title/AchievementContent.h"

namespace game {

// The 10 trial-clear achievements and their two count rewards, checked on the title from the
// stored unlock progress.
class Achievement2 {
public:
    static constexpr int MAX_ACHIEVE = AchievementContent::kTrials;

    Achievement2(UserData& user, const AchievementContent& content) : user(user), content(content) {}

    // Marks the trial achievements the unlock value `gameModeChecker` has earned; returns those
    // newly reached (the caller pays `Shards` of each in the same save).
    std::vector<int> CheckAchievement(int gameModeChecker);
    // The count rewards now due: shards once, the gold look every time (the gift is kept once).
    std::vector<AchievementPayout> CheckRewards();
    int Reached() const;
    int Shards(int index) const;
    int Mode(int index) const;
    const std::array<bool, UserData::kModeAchievements>& GetAchieveChecker2() const { return user.achieveChecker2; }
    const std::array<bool, UserData::kModeRewards>& GetRewardChecker2() const { return user.rewardChecker2; }

private:
    UserData& user;
    const AchievementContent& content;
};

}  // namespace game
