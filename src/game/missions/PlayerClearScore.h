#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/flow/HubFacades.h"

namespace engine {
class Node;
}

namespace game {

class GameManager;

// The score board of an end board ("GameOver" or "GameClear"): the weighted monster tally, the
// mission and bonus-round scores, their count-up in real time, the high score and the fold control.
class PlayerClearScore : public engine::Behaviour, public ScoreBoard {
public:
    static constexpr int kRoundWeight = 40;
    static constexpr int kRoundStep = 2000;
    static constexpr int kMissionStep = 1000;
    static constexpr int kBonusRoundStep = 10000;
    static constexpr int kTotalStep = 2000;
    static constexpr double kStepSeconds = 0.01;

    struct Labels {
        engine::Node* TextGameMode = nullptr;
        engine::Node* TextRoundClearScore = nullptr;
        engine::Node* TextNormalScore = nullptr;
        engine::Node* TextHardScore = nullptr;
        engine::Node* TextHiddenScore = nullptr;
        engine::Node* TextTimeScore = nullptr;
        engine::Node* TextBonusScore = nullptr;
        engine::Node* TextBonusRoundScore = nullptr;
        engine::Node* TextTotalScore = nullptr;
        engine::Node* TextRedshardAmount = nullptr;
        std::array<engine::Node*, 4> Round{};
        std::array<engine::Node*, 4> TextMonsterCount{};
    };

    // The weighted tally for an end of the game: the new total, the count labels that change
    // (empty ones keep their text) and the round rows to hide.
    struct Tally {
        int total = 0;
        std::array<std::optional<std::string>, 4> counts;
        std::array<bool, 4> hide{};
    };
    // score: the wave index of a game over, or 40000 / 80000 for a clear; t: the tally so far.
    static Tally WeightedTally(int score, int killCount, int t);
    // The values a count-up line shows on its way to target, the exact target last.
    static std::vector<int> CountUpSteps(int target, int step);

    PlayerClearScore(GameManager* gm, Labels labels) : GM(gm), labels(labels) {}

    void AddMissionScore(const std::string& type, int score) override;
    void AddBonusScore(int score) override { bonusRoundScore += score / 10; }
    void SetRoundClearScore(int score, int killCount) override;
    void SetGameModeText(int mode) override;
    void SetRedshardText(int amount) override;
    void TotalScore();
    int GetTotalScore() const { return totalScore; }
    // Starts the count-up of every line; it ends by storing the high score and showing the fold.
    void SetScoreBoardText() override;
    bool IsCounting() const { return IsRoutineRunning("SetScoreBoardText"); }
    bool IsCountDone() const { return countDone; }

    int totalMonsterCount = 0;
    int roundScore = 0;
    int normalScore = 0;
    int hardScore = 0;
    int hiddenScore = 0;
    int timeScore = 0;
    int bonusScore = 0;
    int bonusRoundScore = 0;
    int totalScore = 0;
    int gameMode = 0;

private:
    engine::Routine CountUp();
    engine::Routine CountLine(engine::Node* label, int target, int step);

    GameManager* GM;
    Labels labels;
    bool countDone = false;
};

}  // namespace game
