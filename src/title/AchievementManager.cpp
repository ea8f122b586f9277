/*
 * Takes reports of what the player did, records them, marks the achievements they complete, pays
 * shards and gold looks, and draws the title's pages and the notices. A report goes through the
 * board, then the achievement check, then Reach and Pay, which bring marks and shards to the file
 * together. Changes that can wait set `unsaved`, and a save point or the scene's end writes them.
 * Notices pass through a queue that one routine works off in real time, and their words are made
 * anew when the language changes.
 */
#include "title/AchievementManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "title/TitleState.h"

namespace game {

namespace {

// When the title pays the history rewards and checks the trial clears, after it starts.
constexpr double kHistoryRewardDelay = 0.1;
constexpr double kTrialCheckDelay = 0.2;
// A picture of something not yet reached is drawn dim.
constexpr engine::Color kNotReached{0.2f, 0.2f, 0.2f, 1.0f};

// History labels 0..7, in board order.
constexpr const char* kHistoryElements[AchievementManager::kHistoryLabels] = {
    "killMonster", "killBoss", "easy", "hard", "hell", "summon", "S3", "failed"};

// Stands in when no content is given. It is static because the manager keeps a pointer to it, and
// its empty lists make the loops over achievements and rewards do nothing.
const AchievementContent& NoContent() {
    static const AchievementContent none;
    return none;
}

void Tint(engine::Node* node, bool reached) {
    if (node) node->color = reached ? engine::Color::White() : kNotReached;
}

void SetText(engine::Node* node, const std::string& text) {
    if (node && node->label) node->label->text = text;
}

// Null for a missing sequence or an index outside it; a notice with a null icon hides its picture.
const engine::Frame* At(const engine::FrameSequence* frames, int i) {
    return frames && i >= 0 && i < static_cast<int>(frames->size()) ? (*frames)[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

AchievementManager::AchievementManager() : AchievementManager(nullptr, nullptr, Links{}) {}

// The parameter `content` hides the member and may be null, hence `this->content` for the later
// members. The member must be declared ahead of them, since members are initialised in the order
// of their declaration.
AchievementManager::AchievementManager(TitleState* title, const AchievementContent* content, Links links)
    : title(title),
      content(content ? content : &NoContent()),
      links(links),
      board(TitleState::Data().user),
      achieve(TitleState::Data().user, *this->content),
      achieve2(TitleState::Data().user, *this->content),
      notices(this->content->noticeSeconds, this->content->noticeShortestSeconds) {}

void AchievementManager::Start() {
    if (links.notice) links.notice->SetActive(false);
    achieve.SetAchieveCountText();
    // Whatever the game recorded and did not yet write goes with the scene.
    GetScene().AddLeaveHook([this] {
        if (unsaved) SaveUserData();
    });
    // The pages and the delayed payments belong to the title. In other scenes the setup ends here,
    // and only reports and notices go on.
    if (GetCurrentScene() != "title") return;
    SetCountText();
    SetHistoryBoard();
    // The manager comes in as a parameter and not as a capture: captures live in the lambda
    // object, which is gone once this statement ends, while parameters are kept in the coroutine's
    // own frame. The other routines here follow the same rule.
    StartRoutine("HistoryRewards", [](AchievementManager& self) -> engine::Routine {
        co_await engine::WaitGame(kHistoryRewardDelay);
        self.CheckHistoryRewards();
    }(*this));
    StartRoutine("TrialAchievements", [](AchievementManager& self) -> engine::Routine {
        co_await engine::WaitGame(kTrialCheckDelay);
        self.CheckTrialAchievements();
    }(*this));
}

void AchievementManager::Update() {
    // Only the title shows the count each frame; elsewhere the frame loop stops calling this.
    if (!links.achieveProgressText) {
        Behaviour::Update();
        return;
    }
    // The count moves seldom: its text is made again only when it does.
    const int count = GetAchieveCount();
    // Nothing else is compared, so the text is rebuilt only when the number of reached
    // achievements differs from the one last written here.
    if (count == shownProgress) return;
    shownProgress = count;
    SetText(links.achieveProgressText, std::to_string(count) + "/" + std::to_string(Achievement::MAX_ACHIEVE));
}

bool AchievementManager::Recording() const {
    return GetCurrentScene() != "tutorial";
}

// Kills and summons come often in the middle of play; the game's save points carry them.
bool AchievementManager::WaitsForSave(const std::string& name) {
    return name == "killMonster" || name == "killBoss" || name == "summon" || name == "S3";
}

// The position of the field in the history table is the index into `reports`, found by subtracting
// the table's start: the third field gives 2. Unknown names give 0.
int AchievementManager::Count(const std::string& name) const {
    const HistoryField* f = HistoryRecord::Find(name);
    return f ? reports[static_cast<size_t>(f - HistoryRecord::Fields().data())] : 0;
}

void AchievementManager::SetElement(const std::string& name) {
    if (const HistoryField* f = HistoryRecord::Find(name))
        ++reports[static_cast<size_t>(f - HistoryRecord::Fields().data())];
    // The report above is counted even in the tutorial or when the record can't change. The rest
    // is skipped then, so a flag already set or a full counter costs neither a check nor a save.
    if (!Recording() || !board.SetElement(name)) return;
    unsaved = true;
    const std::vector<int> reached = achieve.CheckAchievement();
    // Only the title shows the counters; the main game's kills draw nothing.
    if (links.textHistory[0]) {
        SetHistoryBoard();
        SetCountText();
    }
    // Reach ends in a save of its own, so a kill that completes an achievement is written at once.
    // Any other kill leaves `unsaved` set for SavePoint or the leave hook.
    if (!reached.empty())
        Reach(reached);
    else if (!WaitsForSave(name))
        SaveUserData();
}

void AchievementManager::SavePoint() {
    if (unsaved) SaveUserData();
}

// Puts a stored value in place and refreshes the progress and the page, but neither checks
// achievements nor saves; CheckAchievement does both.
void AchievementManager::SetElement(const std::string& name, int count) {
    board.SetElement(name, count);
    achieve.SetAchieveCountText();
    SetHistoryBoard();
    SetCountText();
}

void AchievementManager::SetElement(const std::string& name, bool flag) {
    board.SetElement(name, flag);
}

// Saves even when nothing new was reached, so values set just before by the stored-value overloads
// get written.
void AchievementManager::CheckAchievement() {
    const std::vector<int> reached = achieve.CheckAchievement();
    if (!reached.empty())
        Reach(reached);
    else
        SaveUserData();
}

// Expects achievements that are already marked. It adds up their shards and pays once at the end:
// two worth 10 and 20 lead to one payment of 30 and one save.
void AchievementManager::Reach(const std::vector<int>& reached) {
    int shards = 0;
    for (int i : reached) {
        shards += achieve.Shards(i);
        engine::Log::Line("Achieve: reached " + std::to_string(i));
        // The index and the shards are captured by value, because the words may be made again long
        // after this loop has ended.
        Notify(
            [this, i, paid = achieve.Shards(i)] {
                return Text("reached_key") + " " + Text("name" + std::to_string(i)) + "  +" + std::to_string(paid) +
                       " " + Text("shards_key");
            },
            At(links.icons, i));
    }
    Pay(shards);
    SetCountText();
}

void AchievementManager::Pay(int shards) {
    // The marks of what is paid are in the record already: they go to the file with the shards.
    if (shards > 0 && title) {
        // Cleared before the shards are gained, so that the leave hook doesn't write the same
        // marks a second time.
        unsaved = false;
        title->GainShard(shards);
    } else {
        SaveUserData();
    }
}

void AchievementManager::Payouts(const std::vector<AchievementPayout>& payouts, const char* rowKey) {
    int shards = 0;
    for (const AchievementPayout& p : payouts) {
        // Gold looks are handed to the title on every call, also when given before; the test of
        // `first` below keeps the log line and the notice to the first time.
        if (p.goldReward >= 0 && title) title->SetGoldReward(p.goldReward);
        shards += p.shards;
        if (!p.first) continue;
        engine::Log::Line(std::string("Achieve: reward ") + rowKey + " " + std::to_string(p.row));
        // Reward icon 0 stands for shards and the gold looks follow it, so gold look 2 takes icon
        // 3.
        Notify(
            [this, rowKey, gold = p.goldReward, paid = p.shards] {
                const std::string what = gold >= 0 ? Text("goldreward" + std::to_string(gold) + "_key")
                                                   : "+" + std::to_string(paid) + " " + Text("shards_key");
                return Text(rowKey) + "  " + what;
            },
            At(links.rewardIcons, p.goldReward >= 0 ? 1 + p.goldReward : 0));
    }
    // Runs even when the sum is 0, since a payout of gold looks alone has set marks that must be
    // saved.
    Pay(shards);
}

void AchievementManager::CheckHistoryRewards() {
    const std::vector<AchievementPayout> due = board.CheckRewards(GetAchieveCount(), content->historyRewards);
    if (!due.empty()) Payouts(due, "historyreward_key");
    SetCountText();
}

void AchievementManager::CheckTrialAchievements() {
    const std::vector<int> reached = achieve2.CheckAchievement(GetGameModeChecker());
    int shards = 0;
    for (int i : reached) {
        shards += achieve2.Shards(i);
        engine::Log::Line("Achieve: trial " + std::to_string(i));
        Notify(
            [this, i, paid = achieve2.Shards(i)] {
                return Text("reached_key") + " " + Text("trialname" + std::to_string(i)) + "  +" +
                       std::to_string(paid) + " " + Text("shards_key");
            },
            At(links.trialIcons, i));
    }
    // Guarded because Pay would save even with nothing to pay, and this check runs each time the
    // title starts.
    if (!reached.empty()) Pay(shards);
    // Comes after the new trials are marked, so that a trial marked just now already counts
    // towards the rewards.
    const std::vector<AchievementPayout> due = achieve2.CheckRewards();
    if (!due.empty()) Payouts(due, "trialreward_key");
    SetCountText();
}

// ---- drawing ------------------------------------------------------------------------------

void AchievementManager::SetCountText() {
    const UserData& u = TitleState::Data().user;
    for (int i = 0; i < Achievement::MAX_ACHIEVE; ++i) {
        Tint(links.achieveImage[static_cast<size_t>(i)], u.achieveChecker[static_cast<size_t>(i)]);
        SetText(links.achieveCountText[static_cast<size_t>(i)], achieve.CountText(i));
    }
    for (int i = 0; i < Achievement2::MAX_ACHIEVE; ++i) {
        const bool reached = u.achieveChecker2[static_cast<size_t>(i)];
        Tint(links.achieveImage2[static_cast<size_t>(i)], reached);
        SetText(links.achieveCountText2[static_cast<size_t>(i)], reached ? "(1/1)" : "(0/1)");
    }
    SetText(links.achieveProgressText,
            std::to_string(GetAchieveCount()) + "/" + std::to_string(Achievement::MAX_ACHIEVE));
    SetText(links.achieveProgressText2,
            std::to_string(GetAchieveCount2()) + "/" + std::to_string(Achievement2::MAX_ACHIEVE));
    const int reached = GetAchieveCount(), reached2 = GetAchieveCount2();
    // The box is lit by the number reached and the mark by the paid flag. The two can differ for a
    // while, because rewards are paid by a routine shortly after the title starts and not at the
    // moment of reaching.
    for (size_t r = 0; r < links.rewardBox.size() && r < content->historyRewards.size(); ++r) {
        Tint(links.rewardBox[r], reached >= content->historyRewards[r].reached);
        if (links.rewardMark[r]) links.rewardMark[r]->SetActive(u.rewardChecker[r]);
    }
    for (size_t r = 0; r < links.rewardBox2.size() && r < content->trialRewards.size(); ++r) {
        Tint(links.rewardBox2[r], reached2 >= content->trialRewards[r].reached);
        if (links.rewardMark2[r]) links.rewardMark2[r]->SetActive(u.rewardChecker2[r]);
    }
}

void AchievementManager::SetHistoryBoard() {
    for (int i = 0; i < kHistoryLabels; ++i)
        SetText(links.textHistory[static_cast<size_t>(i)], std::to_string(board.GetElementI(kHistoryElements[i])));
}

// ---- notices ------------------------------------------------------------------------------

bool NoticeQueue::Push(Notice notice) {
    // True only when the queue was empty, which tells the caller to draw this notice now;
    // otherwise it waits for Advance to bring it to the front.
    queue.push_back(std::move(notice));
    if (queue.size() > 1) return false;
    shownFor = 0;
    return true;
}

// Shares the full time among the notices but keeps to the shortest. With 3 and 1 seconds, one
// waiting gives 3 / 2 = 1.5; five waiting would give 0.5, so 1 is used.
double NoticeQueue::Limit() const {
    return std::max(shortest, seconds / (1 + Waiting()));
}

bool NoticeQueue::Advance(double dt) {
    if (queue.empty()) return false;
    shownFor += dt;
    // The limit is worked out afresh on each step, so a notice arriving now can cut short the one
    // on display.
    if (shownFor < Limit()) return false;
    queue.pop_front();
    shownFor = 0;
    // Also true when the last notice has just left, so that the caller redraws and thereby hides
    // the panel.
    return true;
}

void AchievementManager::Notify(std::function<std::string()> words, const engine::Frame* icon) {
    std::string text = words();
    // Kept even in a scene without a notice panel, where the function ends on the next line.
    shownNotices.push_back(text);
    if (!links.notice) return;
    if (notices.Push({std::move(text), icon, std::move(words)})) ShowNotice();
    // A single routine serves the whole queue. A second one would advance the time twice per frame
    // and shorten every notice.
    if (!showing) ShowNotices();
}

int AchievementManager::Locale() const {
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Locale() : -1;
}

// Needs the notice node, which Notify has tested before anything can enter the queue. An empty
// queue hides the panel.
void AchievementManager::ShowNotice() {
    const NoticeQueue::Notice* n = notices.Shown();
    links.notice->SetActive(n != nullptr);
    if (!n) return;
    // Noted with each drawing, so that the routine can tell when the words on display are in
    // another language than the current one.
    noticeLocale = Locale();
    SetText(links.noticeText, n->words ? n->words() : n->text);
    if (links.noticeIcon) {
        links.noticeIcon->frame = n->icon;
        links.noticeIcon->SetActive(n->icon != nullptr);
    }
}

void AchievementManager::ShowNotices() {
    showing = true;
    StartRoutine("Notice", [](AchievementManager& self) -> engine::Routine {
        while (self.notices.Shown()) {
            // The first notice was drawn by Notify already, so the loop waits a frame before it
            // counts any time.
            co_await engine::NextFrame();
            // Unscaled time keeps notices moving when the game's time is slowed or stopped.
            // Advance stands first so that it runs every frame; a change of language redraws the
            // same notice without restarting its time.
            if (self.notices.Advance(self.GetEngine().time.unscaledDeltaTime) || self.Locale() != self.noticeLocale)
                self.ShowNotice();
        }
        // Reached once the queue is empty; the next Notify then starts a new routine.
        self.showing = false;
    }(*this));
}

// Without a title the key itself is shown in place of its translation.
std::string AchievementManager::Text(const std::string& key) const {
    return title ? title->UpdateString("Achieve", key) : key;
}

void AchievementManager::SaveUserData() {
    unsaved = false;
    if (title) title->SaveUserData();
}

std::string AchievementManager::GetCurrentScene() const {
    return GetScene().Name();
}

int AchievementManager::GetGameModeChecker() const {
    return title ? title->GetGameModeChecker() : 1;
}

}  // namespace game
