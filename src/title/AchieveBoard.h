#pragma once

#include <string_view>
#include <vector>

#include "persistence/LastingData.h"
#include "title/AchievementContent.h"

namespace game {

// What a reward row pays when it comes due: shards, or a gold look of the shop.
struct AchievementPayout {
    int row = -1;
    int shards = 0;
    int goldReward = -1;
    // False for a gold look handed again (it was given before).
    bool first = true;
};

// The history: what the player has done, as flags and counters by element name ("killMonster",
// "S3", "Goblin"...), kept in the user record, and the rewards for the number of achievements
// reached.
class AchieveBoard {
public:
    explicit AchieveBoard(UserData& user) : user(user) {}

    // One event: a counter adds 1 (it stops at HistoryRecord::kMaxCount), a flag is set; "achieve"
    // and unknown names change nothing. True when the record changed.
    bool SetElement(std::string_view name);
    // A stored value (a file, the cloud); "achieve" and unknown names are ignored, counts below 0
    // read as 0 and above the most as the most.
    void SetElement(std::string_view name, int count);
    void SetElement(std::string_view name, bool flag);
    // False or -1 for an unknown name.
    bool GetElementB(std::string_view name) const;
    int GetElementI(std::string_view name) const;
    const HistoryRecord& History() const { return user.history; }

    // The history rewards for `reached` achievements: every due shard row not yet paid is marked
    // paid and returned; every due gold row is returned each time (the gift is kept only once)
    // and marked.
    std::vector<AchievementPayout> CheckRewards(int reached, const std::vector<AchievementReward>& rows);
    const std::array<bool, UserData::kRewards>& GetCheckReward() const { return user.rewardChecker; }

    // The same rule for any list of rows and their paid flags.
    template <size_t N>
    static std::vector<AchievementPayout> PayDue(int reached, const std::vector<AchievementReward>& rows,
                                                 std::array<bool, N>& paid) {
        return PayDue(reached, rows, paid.data(), N);
    }
    static std::vector<AchievementPayout> PayDue(int reached, const std::vector<AchievementReward>& rows, bool* paid,
                                                 size_t count);

private:
    UserData& user;
};

}  // namespace game
