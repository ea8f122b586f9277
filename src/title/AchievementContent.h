#pragma once

#include <string>
#include <vector>

namespace game {

struct HistoryField;

// One of the records page's achievements: reached when the history counter `element` is at least
// `goal` (or, for the element "achieved", when that many of the others are reached), or when the
// history flag `element` is set. `goal` is also what the page shows as the target.
struct AchievementRule {
    std::string element;
    bool flag = false;
    int goal = 1;
    int shards = 0;
    // The history element it reads (nullptr for "achieved"), found once when loaded.
    const HistoryField* field = nullptr;
    // Reached by the number of the others reached ("achieved").
    bool countsOthers = false;
};

// A trial-clear achievement: reached once `mode` has been cleared.
struct TrialAchievementRule {
    int mode = 0;
    int shards = 0;
};

// Paid once when at least `reached` achievements of its page are reached: shards, or the gold
// look `goldReward` of the shop (0 card back, 1 archer, 2 second unit; -1 for none).
struct AchievementReward {
    int reached = 0;
    int shards = 0;
    int goldReward = -1;
};

// "achievements.json".
struct AchievementContent {
    static constexpr const char* kAchievedElement = "achieved";
    static constexpr int kAchievements = 25;
    static constexpr int kTrials = 10;
    static constexpr int kHistoryRewards = 9;
    static constexpr int kTrialRewards = 2;

    std::vector<AchievementRule> achievements;
    std::vector<TrialAchievementRule> trials;
    std::vector<AchievementReward> historyRewards;
    std::vector<AchievementReward> trialRewards;
    // How long a notice stays when no other waits (real seconds), and the least it stays while
    // others wait behind it.
    double noticeSeconds = 3.0;
    double noticeShortestSeconds = 1.0;

    // Throws engine::ContentError naming the field.
    static AchievementContent Load(const std::string& path);
};

}  // namespace game
