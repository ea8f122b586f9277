#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/flow/HubFacades.h"
#include "title/AchieveBoard.h"
#include "title/Achievement.h"
#include "title/Achievement2.h"

namespace engine {
class Node;
}

namespace game {

class TitleState;

// The notices waiting to be shown, one at a time. A notice stays `seconds` when none waits behind
// it; while others wait, it stays `seconds` shared among them, but never less than `shortest`,
// and one arriving later shortens the one shown. A burst passes in a fraction of the time and
// every notice is still shown, in order.
class NoticeQueue {
public:
    struct Notice {
        std::string text;
        const engine::Frame* icon = nullptr;
        // Writes the text again in the language chosen now (none: the text stays as it is).
        std::function<std::string()> words = nullptr;
    };
    NoticeQueue(double seconds, double shortest) : seconds(seconds), shortest(shortest) {}

    // True when it is shown at once (nothing was).
    bool Push(Notice notice);
    // Moves on by `dt` real seconds; true when the one shown changed or none is left.
    bool Advance(double dt);
    const Notice* Shown() const { return queue.empty() ? nullptr : &queue.front(); }
    int Waiting() const { return queue.empty() ? 0 : static_cast<int>(queue.size()) - 1; }
    // How long the one shown stays, with what waits now.
    double Limit() const;

private:
    double seconds;
    double shortest;
    std::deque<Notice> queue;
    double shownFor = 0;
};

// The achievements' face to the game ("AchieveManager"): takes the events the hub reports
// ("killMonster", "summon", "S3", "failed", "easy", ...) into the history, reaches achievements
// and pays their shards, shows a notice for each, and on the title draws the records pages, the
// reward rows and the history board and pays the rewards due.
//
// Kills and summons come many to a game: they are kept in memory and written with the game's
// next save (`SavePoint`) or when the scene is left. Whatever pays is written at once, the
// shards together with the marks that they were paid, so a reward is never paid twice.
class AchievementManager : public engine::Behaviour, public AchievementFacade {
public:
    static constexpr int kHistoryLabels = 8;

    // What the title shows; the main game only has the notice.
    struct Links {
        engine::Node* notice = nullptr;
        engine::Node* noticeText = nullptr;
        engine::Node* noticeIcon = nullptr;
        std::array<engine::Node*, Achievement::MAX_ACHIEVE> achieveImage{};
        std::array<engine::Node*, Achievement::MAX_ACHIEVE> achieveCountText{};
        std::array<engine::Node*, Achievement2::MAX_ACHIEVE> achieveImage2{};
        std::array<engine::Node*, Achievement2::MAX_ACHIEVE> achieveCountText2{};
        // The number of the 25 reached, and of the 10.
        engine::Node* achieveProgressText = nullptr;
        engine::Node* achieveProgressText2 = nullptr;
        // One box per reward row, with its mark of being paid.
        std::array<engine::Node*, AchievementContent::kHistoryRewards> rewardBox{};
        std::array<engine::Node*, AchievementContent::kHistoryRewards> rewardMark{};
        std::array<engine::Node*, AchievementContent::kTrialRewards> rewardBox2{};
        std::array<engine::Node*, AchievementContent::kTrialRewards> rewardMark2{};
        std::array<engine::Node*, kHistoryLabels> textHistory{};
        // Notice pictures: the 25 achievements', the 10 trials', the reward kinds'.
        const engine::FrameSequence* icons = nullptr;
        const engine::FrameSequence* trialIcons = nullptr;
        const engine::FrameSequence* rewardIcons = nullptr;
    };

    AchievementManager();
    AchievementManager(TitleState* title, const AchievementContent* content, Links links);

    void Start() override;
    void Update() override;

    // ---- the history
    // One event (counters add 1, flags are set), then the achievements are checked. In the
    // tutorial nothing is recorded.
    void SetElement(const std::string& name) override;
    void SetAchieveElement(const std::string& name) { SetElement(name); }
    void SavePoint() override;
    void SetElement(const std::string& name, int count);
    void SetElement(const std::string& name, bool flag);
    bool GetElementB(const std::string& name) const { return board.GetElementB(name); }
    int GetElementI(const std::string& name) const { return board.GetElementI(name); }
    const std::array<bool, UserData::kRewards>& GetCheckReward() const { return board.GetCheckReward(); }

    // ---- the achievements
    // Reaches what the history has earned, pays the shards and saves.
    void CheckAchievement();
    const std::array<bool, UserData::kAchievements>& GetAchieveChecker() const { return achieve.GetAchieveChecker(); }
    const std::array<bool, UserData::kModeAchievements>& GetAchieveChecker2() const {
        return achieve2.GetAchieveChecker2();
    }
    const std::array<bool, UserData::kModeRewards>& GetRewardChecker2() const { return achieve2.GetRewardChecker2(); }
    int GetAchieveCount() const { return achieve.GetAchieveCount(); }
    int GetAchieveCount2() const { return achieve2.Reached(); }
    const std::array<int, UserData::kAchievements>& GetAchieveCountText() const {
        return achieve.GetAchieveCountText();
    }
    void SetAchieveCountText() { achieve.SetAchieveCountText(); }
    std::string CountText(int index) const { return achieve.CountText(index); }
    // Redraws the records pages, the reward rows and the history board (title only).
    void SetCountText();
    void SetHistoryBoard();
    // The history rewards due for the achievements reached (title start), then the trial
    // achievements and their rewards.
    void CheckHistoryRewards();
    void CheckTrialAchievements();

    // ---- the rest
    void SaveUserData();
    std::string GetCurrentScene() const;
    int GetGameModeChecker() const;
    // Every notice shown in this scene, in order (for tests and the driver).
    const std::vector<std::string>& Notices() const { return shownNotices; }
    bool Unsaved() const { return unsaved; }
    const Links& GetLinks() const { return links; }
    // How many times the event has been reported in this scene, recorded or not.
    int Count(const std::string& name) const;

private:
    bool Recording() const;
    void Reach(const std::vector<int>& reached);
    void Pay(int shards);
    void Payouts(const std::vector<AchievementPayout>& payouts, const char* rowKey);
    // Shows (or queues) a notice whose words are made again if the language changes meanwhile.
    void Notify(std::function<std::string()> words, const engine::Frame* icon);
    int Locale() const;
    void ShowNotices();
    void ShowNotice();
    std::string Text(const std::string& key) const;
    static bool WaitsForSave(const std::string& name);

    TitleState* title;
    const AchievementContent* content;
    Links links;
    AchieveBoard board;
    Achievement achieve;
    Achievement2 achieve2;
    bool unsaved = false;
    int shownProgress = -1;  // the count the title's progress text last showed
    // Reports by history element, in the order of HistoryRecord::Fields.
    std::array<int, HistoryRecord::kFields> reports{};
    NoticeQueue notices;
    std::vector<std::string> shownNotices;
    bool showing = false;
    int noticeLocale = -1;  // the language of the notice shown
};

}  // namespace game
