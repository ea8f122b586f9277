/*
 * Runs the missions of a game: placed units feed the board's counters, TakeView joins these with
 * values from the hub, and CheckAllMission tests the three categories against that view. A newly
 * met mission goes through ClearMission, which announces it, marks it cleared and pays its gold.
 * Notices share one panel, so they run one at a time through a coroutine and wait in the board's
 * queue meanwhile. The lucky choice is drawn shortly after the start unless a saved one was loaded
 * first. Calls to the hub are guarded, and without it the readers return neutral values.
 */
#include "game/missions/MissionManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/common/SuitWords.h"
#include "game/flow/GameManager.h"
#include "game/towers/TowerManager.h"

namespace game {

namespace {

// The comparison is strict, so the tenth cleared mission across the three categories is the first
// to pass it.
constexpr int kManyCleared = 9;

// Writes table, key and text together, because UpdateAllText later compares the stored key to tell
// whether a label is up to date. A missing node or label is ignored.
void ShowText(engine::Node* node, const std::string& table, const std::string& key, const std::string& text) {
    if (!node || !node->label) return;
    node->label->table = table;
    node->label->key = key;
    node->label->text = text;
}

}  // namespace

// A hub passed to the constructor is kept. If the lookup finds no object, GM stays null and the
// guarded calls below do nothing or return defaults.
void MissionManager::ResolveHub() {
    if (GM) return;
    if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
}

void MissionManager::Start() {
    ResolveHub();
    // Masks the hidden missions not yet revealed. The IsRevealed test keeps a text that was
    // restored before Start from being covered again.
    for (int i = 0; i < MissionHidden::kMax; ++i)
        if (engine::Node* text = missionHidden.TextNode(i); text && text->label && !missionHidden.IsRevealed(i))
            ShowText(text, {}, {}, "???");
    missionHidden.RefreshGoldText();
    missionBoard.RefreshLabels();
    StartRoutine("LuckyMission", LuckyMission());
}

void MissionManager::Update() {
    UpdateAllText();
    // The progress is read only while the board is there to show it.
    if (engine::Node* board = progressBoard.Get(GetScene()); board && board->ActiveInHierarchy()) RefreshProgress();
}

void MissionManager::RefreshProgress() {
    // One snapshot serves both categories, so their progress lines agree within a frame. Hidden
    // missions are left out, which keeps their targets undisclosed.
    const MissionView view = TakeView();
    missionNormal.RefreshProgress(view);
    missionHard.RefreshProgress(view);
}

// ---- counters and the check cycle ------------------------------------------------------------

void MissionManager::AddTowerInfo(int index, int num, int pattern) {
    // Card numbers 6 to 14 become indices 0 to 8, so a card 10 is counted at index 4. placedCount
    // rises only when the board accepts the unit.
    if (missionBoard.AddTowerInfo(index, num - 6, pattern)) ++placedCount;
}

// Builds a fresh copy of what the conditions read. The two hidden flags pass through here because
// MissionHidden::Condition looks at the view, not at its own fields.
MissionView MissionManager::TakeView() const {
    MissionView view;
    missionBoard.FillView(view);
    view.currentWave = GetCurrentWave();
    view.playerHP = GetCurrentPlayerHP();
    view.reinforce = GetReinforceAmounts();
    view.addiction = GetAddictionCheck();
    view.isFxckClear = missionHidden.isFxckClear;
    view.isCampFireClear = missionHidden.isCampFireClear;
    return view;
}

void MissionManager::CheckAllMission() {
    ++checkCount;
    // Each category takes the counters fresh; a clear pays gold, which no condition reads.
    CheckCategory(missionNormal, TakeView());
    CheckCategory(missionHard, TakeView());
    CheckCategory(missionHidden, TakeView());
}

void MissionManager::CheckCategory(MissionCategory& category, const MissionView& view) {
    for (int i = 0; i < category.Max(); ++i) {
        // Cleared missions are skipped, which keeps their gold from being paid again on the next
        // check. Evaluated comes before Condition so that a timed mission past its last wave can't
        // be cleared, even with its counts met.
        if (category.IsCleared(i) || !category.Evaluated(i, view)) continue;
        if (category.Condition(i, view)) ClearMission(category, i);
    }
}

std::string MissionManager::NoticeName(const MissionCategory& category, int i) const {
    std::string key = category.NameKey(i);
    // Lucky names depend on the draw: lucky values {2, 4, 0} give "Time_mission_1_3",
    // "Time_mission_2_5" and "Bonus_mission_1". The category's address is compared as well as the
    // index, since index 7 also exists in the normal and hidden categories.
    const std::array<int, 3>& luck = missionBoard.lucky;
    if (&category == &missionNormal && i == MissionNormal::TimeMission1) key += std::to_string(luck[0] + 1);
    if (&category == &missionNormal && i == MissionNormal::TimeMission2) key += std::to_string(luck[1] + 1);
    if (&category == &missionHard && i == MissionHard::BonusMission) key += std::to_string(luck[2] + 1);
    return UpdateString(category.NameTable(i), key);
}

void MissionManager::ClearMission(MissionCategory& category, int i) {
    // The lines are written or queued first and the panel is started second. If a notice is
    // already running, the second call returns at once and the queued lines wait for
    // StartNextMissionAlarm.
    SetMissionAlarm(UpdateString("MissionType", category.TypeKey(i)), NoticeName(category, i));
    MissionAlarmMovement();
    if (&category == &missionHidden) {
        ShowHiddenText(i);
        // Reports the clear to the hub. UpdateAllText later reads the hub's record to reveal
        // hidden missions that were cleared before this game.
        SetClearHidden(i);
    }
    category.SetCleared(i);
    engine::Log::Line("Mission clear: " + category.TypeKey(i) + " " + std::to_string(i));
    ClearGold(category.Gold(i));
}

// ---- notices -----------------------------------------------------------------------------------

void MissionManager::SetMissionAlarm(const std::string& missionType, const std::string& missionName) {
    // While a notice is shown, or in the pause before the next waiting one, a new one waits its turn.
    if (missionAlarm.checkMissionMove || missionAlarm.pausing)
        missionBoard.Queue(missionType, missionName);
    else
        missionBoard.WriteLines(missionType, missionName);
}

// Uses the same test as SetMissionAlarm, so a notice that was queued there doesn't start a second
// movement here. The caller must have written the panel's lines already.
void MissionManager::MissionAlarmMovement() {
    if (missionAlarm.checkMissionMove || missionAlarm.pausing) return;
    StartRoutine("MissionAlarmMovement", AlarmMovement());
}

engine::Routine MissionManager::AlarmMovement() {
    MissionAlarm& a = missionAlarm;
    // Set before the first wait, so notices arriving during that second are queued instead of
    // overwriting the lines about to slide in.
    a.checkMissionMove = true;
    a.timeCount = MissionAlarm::kDisplayTenths;
    co_await engine::WaitGame(1.0);
    a.shown = true;
    // The slide runs as its own routine while this one counts down the display time, so the time
    // spent sliding in is part of the display time.
    StartRoutine("MissionAlarmSlide", a.Slide(a.UIOriginPoint, a.UITargetPoint, &GetTime()));
    // Each pass takes a tenth of a second of game time, so a count of 20 lasts about two seconds.
    // SkipAlarm sets the count to 0 during a wait and the decrement then makes it -1, which is why
    // the test is "greater than 0" and not "unequal to 0".
    while (a.timeCount > 0) {
        co_await engine::WaitGame(0.1);
        --a.timeCount;
    }
    // After a skip the panel has already been sent back by JumpToOrigin, so the slide out is left
    // out. Otherwise the incoming slide is stopped first, so that two slides don't move the panel
    // at once.
    if (!a.skip) {
        StopRoutine("MissionAlarmSlide");
        engine::Routine up = a.Slide(a.UITargetPoint, a.UIOriginPoint, &GetTime());
        co_await std::move(up);
    }
    a.checkMissionMove = false;
    a.skip = false;
    a.shown = false;
    // pausing takes over from checkMissionMove with no wait between them, so a notice arriving in
    // the gap is still queued. It must be cleared before StartNextMissionAlarm, which returns
    // while it is set.
    a.pausing = true;
    co_await engine::WaitGame(1.0);
    a.pausing = false;
    StartNextMissionAlarm();
}

void MissionManager::StartNextMissionAlarm() {
    // Called at the end of a movement, this shows one waiting notice and starts the next movement,
    // so the queue drains one by one until HasWaiting is false.
    if (missionAlarm.checkMissionMove || missionAlarm.pausing || !missionBoard.HasWaiting()) return;
    missionBoard.ShowNextWaiting();
    MissionAlarmMovement();
}

void MissionManager::SkipAlarm() {
    MissionAlarm& a = missionAlarm;
    // Only a notice on display can be skipped; never during a slide.
    if (a.move || !a.checkMissionMove || !a.shown || a.skip) return;
    // Ends the countdown in AlarmMovement at its next tick. skip stays set until that routine
    // resets it, so a second call in between is ignored.
    a.timeCount = 0;
    a.skip = true;
    a.JumpToOrigin();
}

// ---- the lucky choice ----------------------------------------------------------------------------

engine::Routine MissionManager::LuckyMission() {
    co_await engine::WaitGame(kLuckyDelay);
    // A choice loaded during the delay is kept: no values are drawn and no notice is shown.
    // SetLoadLucky therefore has to run before the delay ends to prevent a draw.
    if (missionBoard.HasLucky()) co_return;
    engine::Random& random = GetEngine().gameRandom;
    // The three draws share the game's generator, so their order affects which choice a given
    // generator state produces.
    int pattern = random.Range(0, 4);
    int num = random.Range(0, 9);
    int unit = random.Range(0, 9);
    missionBoard.SetLucky(pattern, num, unit);
    // Must run before the notice is set, because it writes the lucky texts that the notice then
    // reads.
    SetLuckyMission();
    SetMissionAlarm(UpdateString("MissionType", "lucky"), missionBoard.luckyText);
    MissionAlarmMovement();
}

// Needs a lucky choice to be set, since its first value indexes kPatternKeys without a check. Unit
// names are keyed by the raw index, so unit 3 reads "Unit3", unlike the mission keys, which add
// one.
void MissionManager::WriteLuckyTexts() {
    const auto& luck = missionBoard.lucky;
    missionBoard.SetLuckyTexts(UpdateString("etc", kPatternKeys[luck[0]]),
                               UpdateString("Poker", "Unit" + std::to_string(luck[2])));
}

void MissionManager::SetLuckyMission() {
    if (!missionBoard.HasLucky()) return;
    WriteLuckyTexts();
    SetBonus(missionBoard.lucky[0], missionBoard.lucky[1], missionBoard.lucky[2]);
}

void MissionManager::SetLoadLucky(int n) {
    std::array<int, 3> parts = MissionBoard::UnpackLucky(n);
    // If the board rejects the unpacked values, texts and notice stay as they were.
    if (!missionBoard.SetLucky(parts[0], parts[1], parts[2])) return;
    SetLuckyMission();
    // A restored game's notice text is set; the panel does not slide in.
    missionBoard.WriteLines(UpdateString("MissionType", "lucky"), missionBoard.luckyText);
}

void MissionManager::SetBonus(int bonusPattern, int bonusNum, int bonusTower) {
    if (!missionBoard.SetLucky(bonusPattern, bonusNum, bonusTower)) return;
    UpdateAllText();
}

// ---- saved flags ---------------------------------------------------------------------------------

int MissionManager::ConvertBtoIMissionCheck(const std::vector<bool>& flags) {
    // Flag i becomes bit i, so {true, false, true} packs to 1 + 4 = 5. Stopping at 31 flags keeps
    // the sign bit clear and the result non-negative.
    int n = 0;
    for (size_t i = 0; i < flags.size() && i < 31; ++i)
        if (flags[i]) n |= 1 << i;
    return n;
}

std::vector<bool> MissionManager::ConvertItoBMissionCheck(int n, int length) {
    // A negative length gives an empty list. Unpacking 5 with length 3 gives {true, false, true};
    // positions from 31 up stay false, which also avoids shifting by more than the int's width.
    std::vector<bool> flags(static_cast<size_t>(length < 0 ? 0 : length), false);
    for (int i = length - 1; i >= 0; --i)
        if (i < 31 && ((n >> i) & 1)) flags[static_cast<size_t>(i)] = true;
    return flags;
}

std::array<int, 3> MissionManager::GetMissionChecker() {
    // Besides packing the flags, this call has a side effect: with ten or more missions cleared it
    // sets an element on the hub.
    int cleared = missionNormal.ClearedCount() + missionHard.ClearedCount() + missionHidden.ClearedCount();
    if (cleared > kManyCleared && GM) GM->SetElement("B1");
    return {ConvertBtoIMissionCheck(missionNormal.Checkers()), ConvertBtoIMissionCheck(missionHard.Checkers()),
            ConvertBtoIMissionCheck(missionHidden.Checkers())};
}

// Restores state only: unlike ClearMission, it shows no notice and pays no gold. flags must hold
// at least Max() entries, which SetMissionChecker ensures by unpacking with each category's kMax.
void MissionManager::RestoreCleared(MissionCategory& category, const std::vector<bool>& flags) {
    for (int i = 0; i < category.Max(); ++i) {
        if (!flags[static_cast<size_t>(i)]) continue;
        if (&category == &missionHidden) ShowHiddenText(i);
        category.SetCleared(i);
    }
}

void MissionManager::SetMissionChecker(const std::array<int, 3>& ints) {
    RestoreCleared(missionNormal, ConvertItoBMissionCheck(ints[0], MissionNormal::kMax));
    RestoreCleared(missionHard, ConvertItoBMissionCheck(ints[1], MissionHard::kMax));
    RestoreCleared(missionHidden, ConvertItoBMissionCheck(ints[2], MissionHidden::kMax));
}

// ---- gold, hidden texts, flags ---------------------------------------------------------------------

int MissionManager::MissionGoldPercent(int level) {
    switch (level) {
        case 1:
            return 3;
        case 2:
            return 5;
        case 3:
            return 10;
        default:
            return 0;
    }
}

void MissionManager::SetPerkMissionGold(int level) {
    // The level is kept for GetMissionGoldLevel, while the categories receive the percentage. An
    // unknown level such as 4 is stored as given but yields 0 percent.
    missionGoldLevel = level;
    int percent = MissionGoldPercent(level);
    missionNormal.SetPerkMissionGold(percent);
    missionHard.SetPerkMissionGold(percent);
    missionHidden.SetPerkMissionGold(percent);
}

void MissionManager::SetClearHidden(int index) {
    if (GM) GM->SetClearHidden(index);
}

void MissionManager::ShowHiddenText(int i) {
    if (i < 0 || i >= MissionHidden::kMax) return;
    // Text keys count from one, so index 0 reads "MissionHidden1". Setting the revealed flag
    // afterwards also unmasks the gold line.
    const std::string key = std::string(MissionHidden::hidden_key) + std::to_string(i + 1);
    ShowText(missionHidden.TextNode(i), "MissionHidden", key, UpdateString("MissionHidden", key));
    missionHidden.SetRevealed(i);
}

void MissionManager::SetClearHiddenMissionText(int index) {
    ShowHiddenText(index);
}

void MissionManager::SetIsFxukClear(bool check) {
    // A latch: true sets the flag and false leaves it unchanged, so a later false report can't
    // undo it before the next check.
    if (check) missionHidden.isFxckClear = true;
}

void MissionManager::SetIsCampFireClear(bool check) {
    if (check) missionHidden.isCampFireClear = true;
}

void MissionManager::UpdateAllText() {
    if (GM) {
        const std::array<bool, 8>& everCleared = GM->GetClearHidden();
        // Reveals missions the hub records as cleared, even when they aren't cleared in this game.
        // The IsRevealed test limits the work to once per mission, although this runs every frame.
        for (int i = 0; i < MissionHidden::kMax; ++i)
            if (everCleared[static_cast<size_t>(i)] && !missionHidden.IsRevealed(i)) ShowHiddenText(i);
    }
    if (!missionBoard.HasLucky()) return;
    const auto& luck = missionBoard.lucky;
    // The lucky texts change only with the choice or the language.
    const engine::Services& services = GetEngine().services;
    const int locale = services.strings ? services.strings->Locale() : 0;
    // shownLuck and shownLocale start at -1, so the first pass with a valid choice gets through.
    // Later frames stop here until one of them changes.
    if (luck == shownLuck && locale == shownLocale) return;
    shownLuck = luck;
    shownLocale = locale;
    // Skips a label that already has the key. A locale change alone keeps the keys, so it leaves
    // these three labels alone and rewrites only the notice texts below.
    auto lucky = [this](engine::Node* node, const std::string& key) {
        if (node && node->label && node->label->key != key)
            ShowText(node, "LuckyMission", key, UpdateString("LuckyMission", key));
    };
    lucky(missionNormal.TextNode(MissionNormal::TimeMission1), "Time_mission_1_" + std::to_string(luck[0] + 1));
    lucky(missionNormal.TextNode(MissionNormal::TimeMission2), "Time_mission_2_" + std::to_string(luck[1] + 1));
    lucky(missionHard.TextNode(MissionHard::BonusMission), "Bonus_mission_" + std::to_string(luck[2] + 1));
    // Copied before WriteLuckyTexts replaces it, because the old wording is how the code
    // recognises that the panel still shows the lucky notice. Another mission's notice is left in
    // place.
    const std::string before = missionBoard.luckyText;
    WriteLuckyTexts();
    // The lucky notice on the panel reads in the new language too.
    if (!before.empty() && missionBoard.shownName == before && before != missionBoard.luckyText)
        missionBoard.WriteLines(UpdateString("MissionType", "lucky"), missionBoard.luckyText);
}

// ---- end of the game and the hub -----------------------------------------------------------------

void MissionManager::CheckMissionCheckers() {
    // Nothing records that scores were handed over, so each call passes those of all cleared
    // missions to the hub again.
    const MissionCategory* categories[] = {&missionNormal, &missionHard, &missionHidden};
    for (const MissionCategory* category : categories)
        for (int i = 0; i < category->Max(); ++i)
            if (category->IsCleared(i)) AddMissionScore(category->ScoreType(i), category->Score(i));
}

// Without a hub the wave reads 0, which counts as an early wave: timed missions are still
// evaluated and the wave missions aren't met.
int MissionManager::GetCurrentWave() const {
    return GM ? GM->GetCurrentWave() : 0;
}

int MissionManager::GetCurrentPlayerHP() const {
    return GM ? GM->GetCurrentPlayerHP() : 0;
}

// The units' reinforcement amounts per pattern, as the unit facade holds them.
std::array<int, 4> MissionManager::GetReinforceAmounts() const {
    return GM ? GM->GetTowerReinforceAmounts() : std::array<int, 4>{};
}

bool MissionManager::GetAddictionCheck() const {
    return GM && GM->GetAddictionCheck();
}

void MissionManager::ClearGold(int gold) {
    if (GM) GM->TakeGoldToPlayer(gold);
}

void MissionManager::AddMissionScore(const std::string& type, int score) {
    if (GM) GM->AddMissionScore(type, score);
}

std::string MissionManager::UpdateString(const std::string& table, const std::string& key) const {
    // Without a hub the key itself is returned, so labels and notices show the key in place of the
    // translated text.
    return GM ? GM->UpdateString(table, key) : key;
}

}  // namespace game
