/*
 * Gathers the scores of a finished game and counts them up on the board's labels, line by line.
 * The mission and bonus methods add to running sums, while SetRoundClearScore turns kills into a
 * weighted tally and derives the round score from it. SetScoreBoardText then starts CountUp, which
 * awaits one CountLine after another, sums the total and hands it to the game manager. Scores have
 * to be in before that start, because the mission scores are copied when the count-up begins.
 */
#include "game/missions/PlayerClearScore.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {

constexpr int kRoundShare = 270;
constexpr int kLastTrialMode = 12;

void SetText(engine::Node* node, const std::string& text) {
    if (node && node->label) node->label->text = text;
}

std::string Count(int n) {
    return "x" + std::to_string(n);
}

}  // namespace

// A wave index splits into a round (its tens) and a position within it, and later rounds weigh
// more. With score 14, 5 kills and t 0, round 1 has weight 2 and 90 + 20 + 5 = 115 kills, so the
// total is 270 + 2 x 115 = 500. The first two rows then read x270 and x115, and the last two are
// hidden.
PlayerClearScore::Tally PlayerClearScore::WeightedTally(int score, int killCount, int t) {
    Tally out;
    out.total = t;
    // A clear credits every round of its mode in full; the rows show those counts, not "x0".
    if (score == kClearScore || score == kClearScoreEasy) {
        const size_t rounds = score == kClearScore ? 4 : 2;
        // A clear replaces t instead of adding to it; 2700 is 270 x (1 + 2 + 3 + 4).
        out.total = score == kClearScore ? 2700 : 1080;
        for (size_t row = 0; row < 4; ++row) {
            if (row < rounds)
                out.counts[row] = Count(kRoundShare);
            else
                out.hide[row] = true;
        }
        return out;
    }
    // Any other score keeps the tally and leaves the rows untouched.
    if (score < 0 || score >= 40) return out;
    const int round = score / 10;  // 0 to 3
    const int weight = round + 1;
    const int r = score % 10;
    const int a = r / 3;
    const int m = r % 3;
    // Three waves make 90 kills in steps of 20, 30 and 40, so one finished wave gives 20 and two
    // give 50.
    const int extra = m == 1 ? 20 : m == 2 ? 50 : 0;
    // Every finished round before this one, then this round's finished waves and running kills.
    static constexpr int kBefore[] = {0, 270, 810, 1620};
    out.total = t + kBefore[round] + weight * (90 * a + extra + killCount);
    for (int row = 0; row < round; ++row) out.counts[static_cast<size_t>(row)] = Count(kRoundShare);
    // Dividing by the weight turns points back into kills; a nonzero t shows up in this row too.
    out.counts[static_cast<size_t>(round)] = Count((out.total - kBefore[round]) / weight);
    for (int row = round + 1; row < 4; ++row) out.hide[static_cast<size_t>(row)] = true;
    return out;
}

// Follows CountLine, overshoot included: target 2500 with step 1000 gives 0, 1000, 2000, 3000,
// 2500. The test on step keeps a step of 0 from looping forever.
std::vector<int> PlayerClearScore::CountUpSteps(int target, int step) {
    std::vector<int> shown{0};
    int v = 0;
    while (v < target && step > 0) {
        v += step;
        shown.push_back(v);
    }
    shown.push_back(target);
    return shown;
}

void PlayerClearScore::AddMissionScore(const std::string& type, int score) {
    if (type == "normalMission")
        normalScore += score;
    else if (type == "hardMission")
        hardScore += score;
    else if (type == "hiddenMission")
        hiddenScore += score;
    else if (type == "timeMission")
        timeScore += score;
    else if (type == "bonusMission")
        bonusScore += score;
}

void PlayerClearScore::SetRoundClearScore(int score, int killCount) {
    engine::Log::Line("RoundClearScore: " + std::to_string(score));
    // The old tally goes in and the result replaces it, so repeating the call for a wave index
    // adds its kills again.
    Tally tally = WeightedTally(score, killCount, totalMonsterCount);
    totalMonsterCount = tally.total;
    for (size_t row = 0; row < 4; ++row) {
        if (tally.counts[row]) SetText(labels.TextMonsterCount[row], *tally.counts[row]);
        if (tally.hide[row] && labels.Round[row]) labels.Round[row]->SetActive(false);
    }
    roundScore = kRoundWeight * totalMonsterCount;
    SetText(labels.TextRoundClearScore, std::to_string(totalMonsterCount));
}

// Modes 3 to 12 become trials 1 to 10; a mode outside 0 to 12 leaves the label alone.
void PlayerClearScore::SetGameModeText(int mode) {
    // The mode line comes from the string table and follows a change of language.
    std::string key;
    if (mode == 0)
        key = "ScoreModeEasy";
    else if (mode == 1)
        key = "ScoreModeHard";
    else if (mode == 2)
        key = "ScoreModeHell";
    else if (mode >= 3 && mode <= kLastTrialMode)
        key = "ScoreModeTrial" + std::to_string(mode - 2);
    if (!key.empty() && labels.TextGameMode && labels.TextGameMode->label) {
        engine::Label& label = *labels.TextGameMode->label;
        const engine::StringTables* strings = GetEngine().services.strings;
        label.table = "etc";
        label.key = key;
        label.text = strings ? strings->Get(label.table, key) : key;
    }
    if (mode == 0)
        for (size_t row = 2; row < 4; ++row)
            if (labels.Round[row]) labels.Round[row]->SetActive(false);
}

void PlayerClearScore::SetRedshardText(int amount) {
    SetText(labels.TextRedshardAmount, std::to_string(amount));
}

void PlayerClearScore::TotalScore() {
    totalScore = normalScore + hardScore + hiddenScore + timeScore + bonusScore + bonusRoundScore + roundScore;
}

void PlayerClearScore::SetScoreBoardText() {
    if (IsCounting()) return;
    StartRoutine("SetScoreBoardText", CountUp());
}

engine::Routine PlayerClearScore::CountLine(engine::Node* label, int target, int step) {
    SetText(label, "0");
    int v = 0;
    while (v < target) {
        v += step;
        SetText(label, std::to_string(v));
        co_await engine::WaitReal(kStepSeconds);
    }
    // The last step can pass the target, so the exact value is written at the end; a target of 0
    // or less gets here without a wait.
    SetText(label, std::to_string(target));
}

engine::Routine PlayerClearScore::CountUp() {
    // Points added after this copy miss their own line but still enter the total, which is summed
    // later.
    const std::pair<engine::Node*, int> lines[] = {
        {labels.TextNormalScore, normalScore}, {labels.TextHardScore, hardScore},
        {labels.TextHiddenScore, hiddenScore}, {labels.TextTimeScore, timeScore},
        {labels.TextBonusScore, bonusScore},
    };
    {
        engine::Routine line = CountLine(labels.TextRoundClearScore, roundScore, kRoundStep);
        co_await std::move(line);
    }
    for (const auto& [label, target] : lines) {
        engine::Routine line = CountLine(label, target, kMissionStep);
        co_await std::move(line);
    }
    {
        engine::Routine line = CountLine(labels.TextBonusRoundScore, bonusRoundScore, kBonusRoundStep);
        co_await std::move(line);
    }
    TotalScore();
    {
        engine::Routine line = CountLine(labels.TextTotalScore, totalScore, kTotalStep);
        co_await std::move(line);
    }
    if (GM) GM->SetHighScore(totalScore);
    const std::string& name = GetNode().name;
    // The name of the board's node picks the fold: 0 for a game over, 1 for a clear.
    if (GM && name == "GameOver") GM->SetGameClearOverFold(0);
    if (GM && name == "GameClear") GM->SetGameClearOverFold(1);
    countDone = true;
}

}  // namespace game
