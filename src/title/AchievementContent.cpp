/*
 * Reads the achievements, trials, reward rows and notice times from a JSON file and checks them
 * while reading. List lengths, ranges and history names are settled here, so the classes that use
 * the content can index and compare without checking the rules again. A failed check names the
 * place in the file.
 */
#include "title/AchievementContent.h"

#include "engine/ContentReader.h"
#include "game/flow/GameModes.h"
#include "persistence/LastingData.h"

namespace game {

namespace {

constexpr int kGoldRewards = 3;
constexpr int kFirstTrialMode = 3;

// Reads one reward list of exactly `count` rows. `most` is the number of achievements on that
// page, so a row can't ask for more than can be reached.
std::vector<AchievementReward> ReadRewards(const engine::ContentReader& r, const nlohmann::json& doc, const char* key,
                                           size_t count, int most) {
    const nlohmann::json& list = r.NeedArray(doc, key, "", count);
    if (list.size() != count) r.Fail(key, "must list " + std::to_string(count) + " rewards");
    std::vector<AchievementReward> out;
    int previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = engine::ContentReader::Index(key, i);
        AchievementReward reward;
        reward.reached = r.Int(list[i], "reached", where);
        // Starting from 0 makes the first row at least 1, and each later row must be strictly
        // higher: 5, 10, 15 passes, while 5, 10, 10 fails at the third row.
        if (reward.reached <= previous || reward.reached > most)
            r.Fail(engine::ContentReader::Join(where, "reached"),
                   "must rise from row to row, within 1.." + std::to_string(most));
        previous = reward.reached;
        // Both kinds of pay have a default, so a row needs to name only the one it gives.
        reward.shards = r.Int(list[i], "shards", where, 0);
        reward.goldReward = r.Int(list[i], "goldReward", where, -1);
        if (reward.shards < 0) r.Fail(engine::ContentReader::Join(where, "shards"), "must be 0 or more");
        if (reward.goldReward < -1 || reward.goldReward >= kGoldRewards)
            r.Fail(engine::ContentReader::Join(where, "goldReward"), "must be 0, 1 or 2");
        // Exactly one of the two must hold. 50 shards with gold -1 passes; 50 shards with gold 1
        // fails, and so does 0 shards with gold -1.
        if ((reward.shards > 0) == (reward.goldReward >= 0)) r.Fail(where, "must pay either shards or a gold look");
        out.push_back(reward);
    }
    return out;
}

}  // namespace

AchievementContent AchievementContent::Load(const std::string& path) {
    using engine::ContentReader;
    ContentReader r("achievements.json");
    const nlohmann::json doc = ContentReader::ParseFile(path, "achievements.json");
    AchievementContent c;

    const nlohmann::json& list = r.NeedArray(doc, "achievements", "", kAchievements);
    if (list.size() != kAchievements) r.Fail("achievements", "must list the 25 achievements");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = ContentReader::Index("achievements", i);
        AchievementRule rule;
        const bool isFlag = list[i].contains("flag");
        // Equal answers mean that the entry has both keys or neither, and either case is refused.
        if (isFlag == list[i].contains("count")) r.Fail(where, "needs either a count or a flag");
        rule.flag = isFlag;
        rule.element = r.String(list[i], isFlag ? "flag" : "count", where);
        const HistoryField* field = HistoryRecord::Find(rule.element);
        if (rule.element == kAchievedElement) {
            // "achieved" isn't looked up in the history but counted from the other achievements,
            // so it is let through without a field, though only as a count.
            if (isFlag) r.Fail(where, "\"achieved\" is a count");
        } else if (!field || (isFlag ? field->flag == nullptr : field->count == nullptr)) {
            r.Fail(ContentReader::Join(where, isFlag ? "flag" : "count"),
                   "\"" + rule.element + "\" is no history " + (isFlag ? "flag" : "counter"));
        }
        // Keeps a pointer to the field description, so that checks made during play need no search
        // by name.
        rule.field = field;
        rule.countsOthers = rule.element == kAchievedElement;
        rule.goal = r.Int(list[i], "goal", where, 1);
        if (rule.goal < 1) r.Fail(ContentReader::Join(where, "goal"), "must be 1 or more");
        // An achievement doesn't count itself, so with 25 in all a goal of 25 could not be
        // reached.
        if (rule.element == kAchievedElement && rule.goal >= kAchievements)
            r.Fail(ContentReader::Join(where, "goal"), "counts the other achievements: at most 24");
        rule.shards = r.Int(list[i], "shards", where);
        if (rule.shards < 0) r.Fail(ContentReader::Join(where, "shards"), "must be 0 or more");
        c.achievements.push_back(rule);
    }

    const nlohmann::json& trials = r.NeedArray(doc, "trials", "", kTrials);
    if (trials.size() != kTrials) r.Fail("trials", "must list the 10 trial levels");
    for (size_t i = 0; i < trials.size(); ++i) {
        const std::string where = ContentReader::Index("trials", i);
        TrialAchievementRule rule;
        rule.mode = r.Int(trials[i], "mode", where);
        if (rule.mode < kFirstTrialMode || rule.mode >= kModeCount)
            r.Fail(ContentReader::Join(where, "mode"), "must be a trial mode (3..12)");
        rule.shards = r.Int(trials[i], "shards", where);
        if (rule.shards < 0) r.Fail(ContentReader::Join(where, "shards"), "must be 0 or more");
        c.trials.push_back(rule);
    }

    // The limits differ: history rows may ask for up to 25 achievements, trial rows for up to 10.
    c.historyRewards = ReadRewards(r, doc, "historyRewards", kHistoryRewards, kAchievements);
    c.trialRewards = ReadRewards(r, doc, "trialRewards", kTrialRewards, kTrials);
    const nlohmann::json& notice = r.Need(doc, "notice", "");
    c.noticeSeconds = r.Number(notice, "seconds", "notice");
    c.noticeShortestSeconds = r.Number(notice, "shortestSeconds", "notice");
    // The first two tests together also keep `seconds` above 0. A pair of 1 and 3 passes; 4 and 3
    // fails, because the shortest time would exceed the full one.
    if (!(c.noticeShortestSeconds > 0) || c.noticeShortestSeconds > c.noticeSeconds || c.noticeSeconds > 30)
        r.Fail("notice", "needs 0 < shortestSeconds <= seconds <= 30");
    return c;
}

}  // namespace game
