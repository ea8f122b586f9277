#pragma once

#include <string>

namespace game {

class GameManager;
class ScoreBoard;

// The end of a game and its score: the game-over and clear boards with the score the missions and
// bonuses add on the way, the red shards, the unlock of the next mode and the clear achievements.
// At most one of the two ends runs, once per game; the hub keeps the flags others read.
class GameEnd {
public:
    explicit GameEnd(GameManager& hub) : hub(hub) {}

    void GameOver();
    void GameClear();
    // Passed to the score boards of both end boards, the game-over board first.
    void AddBonusScore(int score);
    void AddMissionScore(const std::string& type, int score);
    // Shows the fold control and the ways on of the clear board (1) or of the game-over board (0).
    void SetGameClearOverFold(int index);
    // Red shards shown on the end board of the game just ended.
    int GetRedShardShown() const { return redShardShown; }

    static int GameOverRedShards(int mode, int wave);
    static int GameClearRedShards(int mode, bool firstClear);

private:
    ScoreBoard* Board(const char* name) const;
    // What every end runs after its board has its round score: the bonus, the missions' score
    // and the shards.
    void FinishBoard(ScoreBoard* score, int shards);
    void ClearAchievement();

    GameManager& hub;
    int redShardShown = 0;
};

}  // namespace game
