#pragma once

#include <string>
#include <vector>

#include "persistence/LastingData.h"
#include "title/AchievementContent.h"

namespace game {

// The 25 achievements of the records page: reached from the history, each paying its shards once.
// The flags and the progress counts live in the user record.
class Achievement {
public:
    static constexpr int MAX_ACHIEVE = AchievementContent::kAchievements;

    Achievement(UserData& user, const AchievementContent& content) : user(user), content(content) {}

    // Marks every achievement whose condition now holds as reached (achievement 0, which counts
    // the others, after them in the same pass) and returns those newly reached. The caller pays
    // their shards (`Shards`) in the same save as the marks.
    std::vector<int> CheckAchievement();
    // Number of the 25 reached.
    int GetAchieveCount() const;
    const std::array<bool, UserData::kAchievements>& GetAchieveChecker() const { return user.achieveChecker; }
    // Recomputes the 25 progress counts from the history.
    void SetAchieveCountText();
    const std::array<int, UserData::kAchievements>& GetAchieveCountText() const { return user.achieveCount; }
    // "(value/goal)", the goal itself once reached.
    std::string CountText(int index) const;
    int Goal(int index) const;
    int Shards(int index) const;
    // The shards every reached achievement has paid (for a user file that lost its shard count).
    int SetInitShardData() const;

private:
    bool Holds(const AchievementRule& rule, int reachedOthers) const;
    int Progress(const AchievementRule& rule, int index) const;

    UserData& user;
    const AchievementContent& content;
};

}  // namespace game
