/*
 * Ends a game as lost or won and settles its score, red shards, unlocks and achievements. GameOver
 * and GameClear both test the hub's two end flags first, so whichever comes first shuts out the
 * other. Each fills its board with the round score and mode, lets FinishBoard add the rest and
 * then deletes the save. Bonus and mission scores go to both boards, so the one that is finally
 * shown has them.
 */
#include "game/flow/GameEnd.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"

namespace game {

// Both conditions must hold: mode 7 at wave 20 pays 20, while mode 6 at wave 20 or mode 7 at wave
// 19 pays nothing.
int GameEnd::GameOverRedShards(int mode, int wave) {
    return mode >= 7 && wave >= 20 ? 20 : 0;
}

int GameEnd::GameClearRedShards(int mode, bool firstClear) {
    int shards = mode <= 1 ? 0 : mode <= 6 ? 20 : 40;
    // The first-clear bonus starts above mode 2, so a first clear of mode 2 pays just its 20. Mode
    // 12 has a bonus of 460 in place of 50.
    if (firstClear && mode > 2 && mode < kModeCount) shards += mode == 12 ? 50 + 410 : 50;
    return shards;
}

ScoreBoard* GameEnd::Board(const char* name) const {
    engine::Node* node = hub.GetScene().Find(name);
    return node ? node->GetBehaviour<ScoreBoard>() : nullptr;
}

// Bonus and mission scores are added before the board's text is set, so they are in place by then.
// The board may be null: the shards are still remembered and credited to the title state.
void GameEnd::FinishBoard(ScoreBoard* score, int shards) {
    const GameManager::Links& links = hub.links;
    // Until the enemy side reports each arrival of the final waves, its sum is reported once here.
    if (links.enemyManager) AddBonusScore(links.enemyManager->GetBonusScore());
    if (links.missionManager) links.missionManager->CheckMissionCheckers();
    if (score) score->SetScoreBoardText();
    redShardShown = shards;
    if (redShardShown > 0 && links.titleState) links.titleState->GainRedShard(redShardShown);
    if (score) score->SetRedshardText(redShardShown);
}

void GameEnd::GameOver() {
    if (hub.checkGameOver || hub.checkGameClear) return;
    const int mode = hub.gameMode;
    hub.SetElement("failed");
    int wave = hub.GetCurrentWave();
    // With a maxWave of 40 this is reached from wave index 39 on, in modes above 1.
    if (mode > 1 && wave >= hub.maxWave - 1) hub.SetElement("B5");
    if (engine::Node* guide = hub.GuideText()) guide->SetActive(false);
    hub.ClearSelection();
    if (engine::Node* board = hub.GetScene().Find("GameOver")) board->SetActive(true);
    engine::Log::Line("GameOver: wave " + std::to_string(wave));
    ScoreBoard* score = Board("GameOver");
    if (score) {
        score->SetRoundClearScore(wave, hub.links.enemyManager ? hub.links.enemyManager->GetEnemyKillCount() : 0);
        score->SetGameModeText(mode);
    }
    FinishBoard(score, GameOverRedShards(mode, wave));
    hub.DeleteSaveGameFile();
    hub.checkGameOver = true;
    // Only a lost game sets the time scale to 0; GameClear leaves it as it is.
    hub.GetEngine().SetTimeScale(0.0);
}

void GameEnd::GameClear() {
    if (hub.checkGameOver || hub.checkGameClear) return;
    const int mode = hub.gameMode;
    hub.checkGameClear = true;
    if (engine::Node* guide = hub.GuideText()) guide->SetActive(false);
    hub.ClearSelection();
    if (engine::Node* board = hub.GetScene().Find("GameClear")) board->SetActive(true);
    engine::Log::Line("GameClear: mode " + std::to_string(mode));
    ScoreBoard* score = Board("GameClear");
    if (score) {
        score->SetRoundClearScore(mode == 0 ? ScoreBoard::kClearScoreEasy : ScoreBoard::kClearScore, 0);
        score->SetGameModeText(mode);
    }
    // A clear counts as the first while the title flag of the following mode is unset, and also
    // when there is no title state to ask. ClearAchievement sets the unlock later, so it has to
    // stay after this check.
    TitleFacade* title = hub.links.titleState;
    // The shards are counted before this clear unlocks the next mode.
    bool firstClear = !title || !title->GetCheckGameModeTitle(mode + 1);
    FinishBoard(score, GameClearRedShards(mode, firstClear));
    ClearAchievement();
    hub.DeleteSaveGameFile();
}

void GameEnd::ClearAchievement() {
    const int mode = hub.gameMode;
    if (hub.checkPerkForAchieve == 0 && mode > 1) hub.SetElement("S1");
    if (hub.links.tileManager && hub.links.tileManager->CheckUnderRare() && mode > 0) {
        hub.SetElement("A5");
        hub.SetElement("Skeleton");
    }
    // The elements above are recorded even for a mode that is not playable; the unlock and the
    // difficulty element are not. Every playable mode above 1 records "hell".
    if (!IsPlayableMode(mode)) return;
    if (hub.links.titleState) hub.links.titleState->SetCheckGameModeTitle(UnlockValueForClear(mode));
    hub.SetElement(mode == 0 ? "easy" : mode == 1 ? "hard" : "hell");
}

void GameEnd::AddBonusScore(int score) {
    for (const char* board : {"GameOver", "GameClear"})
        if (ScoreBoard* s = Board(board)) s->AddBonusScore(score);
}

void GameEnd::AddMissionScore(const std::string& type, int score) {
    for (const char* board : {"GameOver", "GameClear"})
        if (ScoreBoard* s = Board(board)) s->AddMissionScore(type, score);
}

void GameEnd::SetGameClearOverFold(int index) {
    // Any index other than 1 selects the game-over board.
    if (engine::Node* fold = hub.GetScene().Find(index == 1 ? "ButtonClearFold" : "ButtonOverFold"))
        fold->SetActive(true);
    // With the score counted and stored, the board offers the ways on.
    if (engine::Node* ways = hub.GetScene().Find(index == 1 ? "GameClearWays" : "GameOverWays")) ways->SetActive(true);
}

}  // namespace game
