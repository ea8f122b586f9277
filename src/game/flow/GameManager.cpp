/*
 * Runs one main game, from the choice between a saved and a new game through its waves to the last
 * save, and passes calls between the scene's layers. Start fills the links and enters
 * StartMainGame, which may stop on the choice board; BeginMainGame then fixes the mode and starts
 * two routines, one that restores or opens the game and one that applies the perk levels. Saves go
 * through CanSave, which reads the flags for a pending choice, a restore in progress and an ended
 * game. A link may stay null, so calls test it first and queries fall back to values such as 0, -1
 * or an empty list.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameModes.h"
#include "game/flow/NumManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/flow/TimeControllerScripts.h"

namespace game {

namespace {

// Alpha is counted from 0 to 255 here; SetAlpha turns it into the 0 to 1 range.
constexpr int kGuideAlphaStep = 32;
// Seven steps of 32 take the guide from 255 down to 31 and back up to exactly 255. An eighth step
// would reach -1, so change both constants together.
constexpr int kGuideSteps = 7;
// LoadMainGame puts this value into perk button 4 in modes above 9.
constexpr int kSpellEmpty = 11;
// Total gold at which TakeGoldToPlayer reports "A3"; exactly 3000 already counts.
constexpr int kRichGold = 3000;

// Gives null both when the node is missing and when it has no behaviour of type T, so callers need
// only one test.
template <class T>
T* FindOn(const engine::Scene& scene, std::string_view nodeName) {
    engine::Node* node = scene.Find(nodeName);
    return node ? node->GetBehaviour<T>() : nullptr;
}

// Fills a link only while it is null. A link set beforehand is kept, and a second call retries
// just those that were not found.
template <class T>
void Resolve(T*& link, const engine::Scene& scene, std::string_view nodeName) {
    if (!link) link = FindOn<T>(scene, nodeName);
}

// Drawing multiplies a label's alpha by its node's, so the fade is given to one of them only.
void SetAlpha(engine::Node& node, int alpha) {
    // For example, 31, the dimmest step of the guide's fade, becomes about 0.12.
    float a = static_cast<float>(alpha) / 255.0f;
    if (node.label)
        node.label->color.a = a;
    else
        node.color.a = a;
}

}  // namespace

// ---- scene start ---------------------------------------------------------------------------

void GameManager::Awake() {
    // Every slot of a unit's row starts as the unit's own index, so row 2 holds only 2s. Slot 0 is
    // the skin in use; the other slots are what SwapUnitSkin can copy into it.
    for (size_t u = 0; u < unitSkinList.size(); ++u) unitSkinList[u].fill(static_cast<int>(u));
    for (auto& row : cardSkinList) row.fill(0);
    cardSkinList[1][2] = 1;
    mapSkinList.fill(0);
    clearHidden.fill(false);
    // The lookup by name comes first and the static instance is the fallback, so the record is
    // found even when this scene's search does not return it.
    if (!links.gameInfo) links.gameInfo = FindOn<GameInfo>(GetScene(), "GameInfo");
    if (!links.gameInfo) links.gameInfo = GameInfo::Instance();
    // The in-progress game lives in the data folder under this name.
    filePath = "SaveData.xml";
}

// Two nodes serve two links each: "PlayerStats" gives life and gold, "EnemyManager" gives the
// enemy layer and the wave system. The UI and card links are not looked up here, so they stay as
// they were assigned elsewhere.
void GameManager::ResolveLinks() {
    const engine::Scene& scene = GetScene();
    Resolve(links.gameInfo, scene, "GameInfo");
    Resolve(links.soundManager, scene, "SoundManager");
    Resolve(links.playerHP, scene, "PlayerStats");
    Resolve(links.playerGold, scene, "PlayerStats");
    Resolve(links.playerSaveLoad, scene, "PlayerSaveLoad");
    Resolve(links.enemyManager, scene, "EnemyManager");
    Resolve(links.waveSystem, scene, "EnemyManager");
    Resolve(links.towerManager, scene, "TowerManager");
    Resolve(links.tileManager, scene, "TileManager");
    Resolve(links.missionManager, scene, "MissionManager");
    Resolve(links.titleState, scene, "TitleState");
    Resolve(links.mainCamera, scene, "Main Camera");
    Resolve(links.achieveManager, scene, "AchieveManager");
    Resolve(links.mapManager, scene, "MapManager");
}

// Outside the main game scene this only resolves links, finds the mana display and resets the time
// scale.
void GameManager::Start() {
    ResolveLinks();
    if (engine::Node* mana = GetScene().Find("ImagePlayerMana")) manaDisplay = mana->GetBehaviour<NumManager>();
    // The frame rate is the engine's fixed 60 a second.
    GetEngine().SetTimeScale(1.0);
    // Must come after the time scale reset: StartMainGame may stop time for the choice board, and
    // a later reset would let the clock run again.
    if (InMainGame()) StartMainGame();
}

std::string GameManager::GetCurrentScene() const {
    return GetScene().Name();
}

// Decides whether to ask the player or to begin at once. A damaged file with a backup leads to a
// question if the player wants to continue or has not chosen yet; an intact one only if nothing
// has been chosen. All other cases go straight on to BeginMainGame.
void GameManager::StartMainGame() {
    if (engine::Node* cover = GetScene().Find("GameStartBackground")) cover->SetActive(true);
    SaveFacade* save = links.playerSaveLoad;
    SavedGameState found = save ? save->SavedState() : SavedGameState::None;
    // Without a GameInfo there is nowhere to keep an answer, so the choice counts as made. This
    // also means that `!chosen` implies links.gameInfo exists, which the ChooseLoad call below
    // relies on.
    bool chosen = !links.gameInfo || links.gameInfo->loadChosen;
    bool loading = links.gameInfo && links.gameInfo->loadState;
    // Nothing replaces a saved game before the player has said what to do with it.
    if (found == SavedGameState::DamagedWithBackup && (loading || !chosen)) return AskSavedGameChoice(true);
    if (!chosen && found == SavedGameState::Good) return AskSavedGameChoice(false);
    // A damaged file with nothing behind it: trying it tells the player and sets its bytes aside.
    if (!chosen && found == SavedGameState::Damaged) links.gameInfo->ChooseLoad(true);
    // Reached with no saved game, with a choice already made over an intact or plainly damaged
    // file, or with a new game chosen over a damaged one that has a backup.
    BeginMainGame();
}

// Stops the game and shows the board. The main game does not begin until ChooseSavedGame is
// called, because neither loading nor perks have been started yet.
void GameManager::AskSavedGameChoice(bool damaged) {
    awaitingChoice = true;
    choiceForDamaged = damaged;
    // A scale of 0 is replaced by 1.0; otherwise the game would still be stopped after the answer.
    heldTimeScale = GetEngine().TimeScale() > 0 ? GetEngine().TimeScale() : 1.0;
    GetEngine().SetTimeScale(0.0);
    if (engine::Node* board = GetScene().Find("SaveChoiceBoard")) board->SetActive(true);
    if (engine::Node* text = GetScene().Find("SaveChoiceText"); text && text->label) {
        text->label->key = damaged ? "SaveChoiceDamaged" : "SaveChoiceAsk";
        text->label->text = UpdateString(text->label->table, text->label->key);
    }
    engine::Log::Line(damaged ? "SaveChoice: the saved game is damaged; the previous save is offered"
                              : "SaveChoice: a saved game is offered");
}

// Takes the answer from the board and begins the game. The flag is cleared at once, so a second
// press does nothing and Update no longer forces time to stop.
void GameManager::ChooseSavedGame(bool continueIt) {
    if (!awaitingChoice) return;
    awaitingChoice = false;
    if (engine::Node* board = GetScene().Find("SaveChoiceBoard")) board->SetActive(false);
    SaveFacade* save = links.playerSaveLoad;
    // Continuing a damaged game works only if the backup can be put in place. If
    // ContinueFromBackup fails, the answer turns into a new game, and the next step then sets the
    // damaged file aside as if the player had chosen that.
    if (continueIt && choiceForDamaged && !(save && save->ContinueFromBackup())) continueIt = false;
    // A new game over a damaged file: its bytes are kept aside, and the previous save stays as
    // the backup until the new game has saved twice.
    if (!continueIt && choiceForDamaged && save) save->SetAside();
    // Has to happen before BeginMainGame, which reads loadState from GameInfo to tell a continued
    // game from a new one.
    if (links.gameInfo) links.gameInfo->ChooseLoad(continueIt);
    GetEngine().SetTimeScale(heldTimeScale);
    engine::Log::Line(continueIt ? "SaveChoice: continue" : "SaveChoice: new game");
    BeginMainGame();
}

// Settles mode and load flag for this game, then starts the two routines. Call it only after the
// saved-game question is settled, since from here on saving is possible.
void GameManager::BeginMainGame() {
    SaveFacade* save = links.playerSaveLoad;
    loadState = links.gameInfo && links.gameInfo->loadState;
    // A continued game takes its mode from its file, once the whole file is known to be good; a
    // new game (also one that replaces a file that cannot be continued) takes the chosen mode.
    if (loadState && save && save->HasSaveFile() && save->HasPlayableGame()) {
        // A negative result is not used as a mode; the one held in GameInfo stands instead.
        // links.gameInfo needs no test here, because loadState can be true only when it exists.
        int savedMode = save->LoadGameModeData();
        gameMode = savedMode >= 0 ? savedMode : links.gameInfo->GetGameMode();
        links.gameInfo->SetGameMode(gameMode);
    } else {
        // Clearing the flag sends LoadMainGame down its new-game branch even though the player
        // asked to continue.
        loadState = false;
        if (links.gameInfo) gameMode = links.gameInfo->GetGameMode();
    }
    // Once a game has begun, the choice holds for the rest of the run: entering the main game
    // again does not offer an intact save a second time.
    if (links.gameInfo) links.gameInfo->loadChosen = true;
    engine::Log::Line("MainGame Mode: " + std::to_string(gameMode));
    // Every way out of the main game keeps the game as it stands.
    GetScene().AddLeaveHook([this] { SaveData(); });
    // The two routines depend on each other: a restored reinforcement waits in
    // DeferReinforceAmount until SetPerkMainGame has applied perk 4, and FinishRestore waits for
    // that in turn.
    StartRoutine("LoadMainGame", LoadMainGame());
    StartRoutine("SetPerkMainGame", SetPerkMainGame());
}

// Restores the saved game or opens a new one, then does the setup common to both: skins, music,
// mode rules, texts and finally the cover. LoadWave, used to restart a wave, is set by
// LoadPlayerStat.
engine::Routine GameManager::LoadMainGame() {
    // A saved game that cannot be continued is set aside and a new game starts.
    SaveFacade* save = links.playerSaveLoad;
    // Until the whole game is back, the file on disk is the only complete copy of it.
    restoring = save && loadState && save->HasSaveFile();
    // `restoring` is already set at this point, so a SaveData call made during the load is refused
    // by CanSave. It also guards the pointer, since it is true only when save exists.
    if (restoring && save->LoadData()) {
        // Runs as its own routine, so the setup here goes on while units are still being summoned
        // and saving stays blocked until they stand.
        StartRoutine("FinishRestore", FinishRestore());
        co_await engine::WaitGame(0.01);
        // Leaves no tile selected from before or during the load, so the player starts without a
        // pending build.
        ClearSelection();
        co_await engine::WaitGame(0.05);
        // A game left between waves goes on between waves; one left in a wave (or with a hand
        // dealt, which the load has just played) replays that wave. Past the last regular wave
        // no hand can be played, so the closing wave starts in any case.
        if (links.waveSystem && (save->LoadedWaveRunning() || LoadWave >= maxWave))
            links.waveSystem->StartWaveForIndex(LoadWave);
        // Read after the possible wave start, so the guide follows whether a wave is running now.
        if (engine::Node* guide = GuideText()) guide->SetActive(!gamePlaying);
        co_await engine::WaitGame(0.01);
    } else {
        // Reached when there was nothing to restore or the load failed. Either way this is now a
        // new game, and leaving the flag set would block all its saves.
        restoring = false;
        co_await engine::WaitGame(0.01);
    }
    HandOutSkins();
    // The music starts once the map's skin has chosen it.
    if (links.soundManager) links.soundManager->SetStartSequence();
    // The limits are nested, so higher modes collect the rules of lower ones. Mode 5 gets only the
    // tile block, mode 10 also the value 11 in perk button 4, and mode 12 also a maxWave of 41.
    if (gameMode > 2) {
        engine::Log::Line("Map skin: " + std::to_string(mapSkinList[0]));
        SetTileBlock(mapSkinList[0]);
        if (gameMode > 9) {
            SetActivePerkButton(4, kSpellEmpty);
            if (gameMode > 11) maxWave = 41;
        }
    }
    if (links.missionManager) links.missionManager->UpdateAllText();
    // Lifted last, so the cover that StartMainGame put up hides the board while it is being built
    // and dressed.
    if (engine::Node* cover = GetScene().Find("GameStartBackground")) cover->SetActive(false);
}

// Sends out the current choices at game start. Slot 0 of a skin list is the one in use, which is
// why only mapSkinList[0] is passed on for the map and the portal.
void GameManager::HandOutSkins() {
    // The unit skins go to the tower layer and the card skins to the card layer when they take them.
    if (links.enemyManager) links.enemyManager->SwapPortalSkin(mapSkinList[0]);
    if (links.towerManager) links.towerManager->SetTowerSkinList(unitSkinList);
    // The map dresses the board and switches the music itself; without one the music still follows.
    if (links.mapManager)
        links.mapManager->SwapMapSkin(mapSkinList[0]);
    else
        SwapGameSound(mapSkinList[0]);
    if (links.cardManager) links.cardManager->SetCardSkinList(cardSkinList);
}

// Applies the levels held by the title layer, one perk at a time. Without them the routine ends
// and no perk is applied.
engine::Routine GameManager::SetPerkMainGame() {
    co_await engine::WaitGame(0.1);
    const TitleFacade::PerkLevels* levels = links.titleState ? links.titleState->GetPerkLevels() : nullptr;
    if (!levels) {
        co_await engine::NextFrame();
        co_return;
    }
    // Reset before the sum, so running the routine again does not count levels twice. Levels 1, 2
    // and 0 add 3 in total.
    checkPerkForAchieve = 0;
    for (int i = 0; i < TitleFacade::kPerkCount; ++i) {
        int level = (*levels)[static_cast<size_t>(i)];
        checkPerkForAchieve += level;
        ApplyPerk(i, level);
    }
}

// Hands one perk level to the layers that use it; an index outside 0 to 10 is ignored. Level 0 is
// passed on as well, so a layer is also told when a perk is not owned.
void GameManager::ApplyPerk(int perk, int level) {
    switch (perk) {
        case 0:
            redrawPerk = level;
            if (links.uiManager) links.uiManager->SetRedrawAvailable(level);
            break;
        case 1:
            // The UI and the card layer each receive the discount, so a change to how it is handed
            // out must reach both.
            rerollDiscountPerk = level;
            if (links.uiManager) links.uiManager->SetDiscountCost(level);
            if (links.cardManager) links.cardManager->SetDiscountCost(level);
            break;
        case 2:
            if (links.playerHP) links.playerHP->IncreaseMaxHP(level);
            // Adds to the running value, so applying this perk twice would count its life twice.
            // GetMostLife works out its figure from the level instead.
            MaxHPforAchieve += PlayerHP::kMaxHPPerLevel * level;
            break;
        case 3:
            if (links.playerGold) links.playerGold->IncreaseStartGold(level);
            break;
        case 4:
            // The discount is a plain switch: level 1 and level 3 have the same effect here.
            if (links.towerManager) links.towerManager->SetReinforceDiscount(level > 0);
            // Set at level 0 and without a tower layer too, because it means "perk 4 has been
            // handled". DeferReinforceAmount waits for it before it releases saved amounts.
            perkReinforceCheck = true;
            break;
        case 5:
            if (links.enemyManager) links.enemyManager->SetBossPerkAmount(level);
            break;
        case 6:
            if (links.missionManager) links.missionManager->SetMissionGoldLevel(level);
            break;
        case 7:
        case 8:
        case 9:
        case 10:
            // Perks 7 to 10 map to tower perks 0 to 3, so perk 9 becomes tower perk 2.
            if (links.towerManager) links.towerManager->SetTowerPerk(perk - 7, level);
            // Perk 9 also concerns the enemy layer, which gets the same level for its slow count.
            if (perk == 9 && links.enemyManager) links.enemyManager->SetSlowCountOrigin(level);
            break;
        default:
            break;
    }
}

// The pending flag is raised here and not inside the routine, so FinishRestore cannot take the
// restore for complete before the routine has run.
void GameManager::SetReinforceAmount(const std::array<int, 4>& amount) {
    reinforcePending = true;
    StartRoutine("SetReinforceAmount", DeferReinforceAmount(amount));
}

bool GameManager::GetReinforceDiscount() const {
    return links.towerManager && links.towerManager->GetReinforceDiscount();
}

void GameManager::ReinforceTower(int patternIndex, int amount) {
    if (links.towerManager) links.towerManager->ReinforceTower(patternIndex, amount);
}

// Without a tower layer this gives four zeros, while GetReinforceAmount gives four times -1
// without a UI.
std::array<int, 4> GameManager::GetTowerReinforceAmounts() const {
    return links.towerManager ? links.towerManager->GetReinforceAmounts() : std::array<int, 4>{};
}

// Takes the array by value on purpose: the routine outlives the call that started it, and a
// reference could point to an array that is gone after the first wait.
engine::Routine GameManager::DeferReinforceAmount(std::array<int, 4> amount) {
    while (!perkReinforceCheck) co_await engine::WaitGame(0.01);
    // The reinforcement layer takes the amounts from here.
    reinforceAmounts = amount;
    // The amounts are stored before this flag is raised, and the pending flag falls last, so
    // whoever sees either change finds the amounts ready.
    hasReinforceAmounts = true;
    reinforcePending = false;
}

// The continued game is whole once every saved unit stands and the saved reinforcement is in
// place; only then is it saved again.
engine::Routine GameManager::FinishRestore() {
    // With no tower layer nothing can be on its way, so only the pending reinforcement counts
    // then.
    auto whole = [this] {
        bool summoning = links.towerManager && !links.towerManager->GetSummoning().empty();
        return !summoning && !reinforcePending;
    };
    auto wait = engine::WaitUntil(whole);
    co_await wait;
    // The reinforcement layer takes the handed-over levels on its next frame.
    co_await engine::NextFrame();
    // Must be cleared before the save below, which CanSave would otherwise refuse.
    restoring = false;
    SaveData();
}

// ---- between waves -------------------------------------------------------------------------

engine::Node* GameManager::GuideText() const {
    return guideText.Get(GetScene());
}

// Holds the game stopped while the choice board is open; otherwise refreshes the mana display and
// runs the guide text between waves.
void GameManager::Update() {
    // The game waits, stopped, on the choice board; a speed set meanwhile is kept for after it.
    if (awaitingChoice) {
        // If something sets the scale to 2 while the board is open, 2 is remembered here, time is
        // stopped again, and ChooseSavedGame later resumes at 2.
        if (GetEngine().TimeScale() > 0) heldTimeScale = GetEngine().TimeScale();
        GetEngine().SetTimeScale(0.0);
        return;
    }
    // Comes before the early return below, so mana also updates during waves and after the game
    // has ended.
    if (manaDisplay) manaDisplay->setPrintingNum(GetCurrentMana());
    // Once the game has ended the guide stays hidden under the end board.
    if (!InMainGame() || gamePlaying || GetCurrentWave() >= maxWave || checkGameOver || checkGameClear) return;
    // The guide is shown only while no tile is selected.
    if (engine::Node* guide = GuideText()) guide->SetActive(currentTile == nullptr);
    // guideCheck is held by the routine for one whole fade, which keeps this per-frame call from
    // starting a second one on the same label.
    if (!guideCheck) StartRoutine("GuideTextAnimation", GuideTextAnimation());
}

// Fades the guide out and in once. Selecting a tile cuts either half short, but the waits after
// the loops still run, so the next fade starts only after them.
engine::Routine GameManager::GuideTextAnimation() {
    guideCheck = true;
    engine::Node* guide = GuideText();
    int alpha = 255;
    if (guide) SetAlpha(*guide, alpha);
    for (int i = 0; i < kGuideSteps; ++i) {
        if (currentTile) {
            alpha = 0;
            if (guide) SetAlpha(*guide, alpha);
            break;
        }
        alpha -= kGuideAlphaStep;
        if (guide) SetAlpha(*guide, alpha);
        co_await engine::WaitGame(0.1);
    }
    co_await engine::WaitGame(0.1);
    for (int i = 0; i < kGuideSteps; ++i) {
        if (currentTile) break;
        alpha += kGuideAlphaStep;
        if (guide) SetAlpha(*guide, alpha);
        co_await engine::WaitGame(0.1);
    }
    // Restores full alpha whatever happened before: after an early break the value may still be 0
    // or partway up.
    if (guide) SetAlpha(*guide, 255);
    co_await engine::WaitGame(0.3);
    guideCheck = false;
}

// Switches between wave and pause. The new state is stored first, so the guide and the save at the
// end of a wave already see it.
void GameManager::SetGamePlaying(bool playing) {
    gamePlaying = playing;
    if (playing) waveCleared = false;
    if (!playing && GetCurrentWave() < maxWave) SetGuideMsg(true);
    // Between waves: what the wave paid is kept.
    if (!playing) SaveData();
}

void GameManager::SetGuideMsg(bool show) {
    // Past the last wave or after the end this ignores hiding as well as showing, so the guide
    // keeps its present state.
    if (!InMainGame() || GetCurrentWave() >= maxWave || checkGameOver || checkGameClear) return;
    if (engine::Node* guide = GuideText()) guide->SetActive(show);
}

// ---- tiles ---------------------------------------------------------------------------------

void GameManager::ClearSelection() {
    if (currentTile) currentTile->OffSelect();
    currentTile = nullptr;
    readyToBuildTower = false;
}

// Selects a tile for building. During a wave a click only removes the highlight and selects
// nothing new.
void GameManager::SetCurrentTile(TileSlot* tile) {
    // An ended game shows its board (the end board folds away) but deals no more hands.
    if (GetCurrentWave() >= maxWave || checkGameOver || checkGameClear) return;
    if (gamePlaying) {
        if (currentTile) currentTile->OffSelect();
        return;
    }
    if (currentTile) currentTile->OffSelect();
    // A second click on the selected tile deselects it and withdraws the permission to build.
    if (tile == currentTile) {
        currentTile = nullptr;
        readyToBuildTower = false;
        return;
    }
    // Banned tiles, tiles with a tower and tiles that already carry a tower index of 0 or more
    // cannot be selected.
    if (!tile || tile->IsBanned() || tile->IsBuildTower() || tile->GetTowerIndex() >= 0) return;
    currentTile = tile;
    tile->OnSelect();
    readyToBuildTower = true;
}

// Not a plain getter: it also switches the tile's highlight off, while the tile stays selected.
// Use GetCurrentTileIndex to ask without that effect.
TileSlot* GameManager::GetCurrentTile() {
    if (currentTile) currentTile->OffSelect();
    return currentTile;
}

int GameManager::GetCurrentTileIndex() const {
    return currentTile ? currentTile->GetIndex() : -1;
}

// The result is a reference, so the empty list has to be static; a local one would be destroyed on
// return.
const std::vector<towerPair>& GameManager::GetTowerInfo() const {
    static const std::vector<towerPair> kNone;
    return links.tileManager ? links.tileManager->GetTowerInfo() : kNone;
}

TileSlot* GameManager::GetTileTransform(int tileNum) const {
    return links.tileManager ? links.tileManager->GetTileSlot(tileNum) : nullptr;
}

void GameManager::SetTileBlock(int mapValue) {
    if (links.tileManager) links.tileManager->SetTileBlock(mapValue);
}

// The state is also kept here, so it is recorded even when there is no UI to show it.
void GameManager::ActiveBuildTowerButton(bool active) {
    buildEnabled = active;
    if (links.uiManager) links.uiManager->ActiveBuildTowerButton(active);
}

bool GameManager::GetCheckPokerIsActive() const {
    return links.uiManager ? links.uiManager->GetCheckPokerIsActive() : checkPokerIsActive;
}

// ---- units ---------------------------------------------------------------------------------

void GameManager::SpawnTower(TileSlot* tileTransform, int resultIndex, int resultNum) {
    if (tileTransform) tileTransform->StopPicks();
    // Result 12 and above report "S3"; 11 does not.
    if (resultIndex > 11) SetElement("S3");
    isPokerPlaying = false;
    if (links.towerManager)
        links.towerManager->SpawnTowerOnTile(tileTransform ? tileTransform->GetIndex() : -1, resultIndex, resultNum);
    // Reported for units summoned in play only; the tutorial and load variants below do not report
    // it.
    SetElement("summon");
    currentTile = nullptr;
}

void GameManager::TutorialSpawnTower(int tileIndex, int resultIndex) {
    if (TileSlot* tile = GetTileTransform(tileIndex)) tile->StopPicks();
    isPokerPlaying = false;
    if (links.towerManager) links.towerManager->TutorialSpawnTowerOnTile(tileIndex, resultIndex);
    currentTile = nullptr;
}

// Used for saved units. Unlike SpawnTower it leaves the selection and isPokerPlaying alone and
// reports no achievement.
void GameManager::SpawnLoadTower(TileSlot* tileTransform, int resultIndex, int resultNum) {
    if (tileTransform) tileTransform->StopPicks();
    if (links.towerManager)
        links.towerManager->SpawnLoadTowerOnTile(tileTransform ? tileTransform->GetIndex() : -1, resultIndex,
                                                 resultNum);
}

void GameManager::AddTowerInfo(int pos, int index, int pattern, int num) {
    if (links.tileManager) links.tileManager->AddTowerInfo(pos, index, pattern, num);
    // The two layers take the values in different orders: position, index, pattern, num for the
    // tiles, but index, num, pattern for the missions. All are ints, so the compiler would not
    // notice a swap.
    if (links.missionManager) links.missionManager->AddTowerInfo(index, num, pattern);
}

// Each unit is placed by its saved position; if that gives no tile, SpawnLoadTower passes -1 as
// the tile index.
void GameManager::LoadPlayerTower(const std::vector<towerPair>& list) {
    for (const towerPair& p : list) SpawnLoadTower(GetTileTransform(p.pos), p.index, p.num);
}

void GameManager::ReadyToSpawnTower() {
    if (links.towerManager) links.towerManager->ReadyToSpawnTower();
}

int GameManager::CurrentNumOfTower() const {
    return links.towerManager ? links.towerManager->CurrentNumOfTower() : 0;
}

// The tile selection and the reinforce board are closed first, so the unit's panel does not open
// alongside either of them.
void GameManager::OnTowerPanel(engine::Node* tower) {
    ClearSelection();
    if (links.uiManager) links.uiManager->CloseReinforceBoard();
    if (links.towerManager) links.towerManager->OnTowerPanel(tower);
}

void GameManager::OffTowerPanel() {
    if (links.towerManager) links.towerManager->OffPanel();
}

void GameManager::BindRandomTower() {
    if (links.towerManager) links.towerManager->BindRandomTower();
}

void GameManager::BindRandomTowers() {
    if (links.towerManager) links.towerManager->BindRandomTowers();
}

void GameManager::SilenceRandomTowers() {
    if (links.towerManager) links.towerManager->SilenceRandomTowers();
}

// Also moves the wave index on, and does so before saving: when wave 4 is won, the file already
// holds 5.
void GameManager::ResetTowerMP() {
    if (links.waveSystem) links.waveSystem->SetCurrentWave(links.waveSystem->GetCurrentWave() + 1);
    if (links.towerManager) links.towerManager->ResetTowerMP();
    // The wave is won: a game left now goes on before the next one.
    waveCleared = true;
    SaveData();
}

// ---- life, gold, mana, waves ---------------------------------------------------------------

void GameManager::TakeDamageToPlayer(int damage) {
    if (links.playerHP) links.playerHP->StartTakeDamage(damage);
}

int GameManager::GetCurrentPlayerHP() const {
    return links.playerHP ? links.playerHP->CurrentHP() : 0;
}

// Derived from perk 2's level, with negative levels taken as 0, so it does not depend on whether
// ApplyPerk has run. Level 2 gives the base plus twice the gain per level.
int GameManager::GetMostLife() const {
    const TitleFacade::PerkLevels* levels = links.titleState ? links.titleState->GetPerkLevels() : nullptr;
    int level = levels ? std::max((*levels)[2], 0) : 0;
    return PlayerHP::kBaseMaxHP + PlayerHP::kMaxHPPerLevel * level;
}

int GameManager::GetCurrentGold() const {
    return links.playerGold ? links.playerGold->CurrentGold() : 0;
}

// Returns false without a gold layer, so callers treat the purchase as not paid.
bool GameManager::SpendGold(int gold) {
    return links.playerGold && links.playerGold->SpendGold(gold);
}

void GameManager::TakeGoldToPlayer(int gold) {
    if (!links.playerGold) return;
    links.playerGold->TakeGoldToPlayer(gold);
    // Tests the total after the gain, not the gain itself, so even a small payment reports "A3"
    // once 3000 is reached.
    if (links.playerGold->CurrentGold() >= kRichGold) SetElement("A3");
}

void GameManager::GainMana(int mana) {
    if (InMainGame() && links.towerManager) links.towerManager->GainMana(mana);
}

int GameManager::GetCurrentMana() const {
    return links.towerManager ? links.towerManager->GetCurrentMana() : 0;
}

// Called with the saved values during a load. LoadWave keeps the wave index for LoadMainGame,
// which decides later whether to start that wave at once.
void GameManager::LoadPlayerStat(int gold, int hp, int cwave) {
    if (links.playerGold) links.playerGold->CurrentGold(gold);
    if (links.playerHP) links.playerHP->CurrentHP(hp);
    if (links.waveSystem) links.waveSystem->SetCurrentWave(cwave);
    LoadWave = cwave;
}

int GameManager::GetCurrentWave() const {
    return links.waveSystem ? links.waveSystem->GetCurrentWave() : 0;
}

int GameManager::GetMaxWave() const {
    return links.waveSystem ? links.waveSystem->GetMaxWave() : maxWave;
}

void GameManager::StartWave() {
    if (links.waveSystem) links.waveSystem->StartWave();
}

// ---- saving --------------------------------------------------------------------------------

bool GameManager::CanSave() const {
    return InMainGame() && !awaitingChoice && !restoring && !checkGameOver && !checkGameClear;
}

// Achievements are saved at the same point as the game, so a refused save skips both.
void GameManager::SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana) {
    if (!CanSave()) return;
    if (links.playerSaveLoad) links.playerSaveLoad->SaveData(gold, hp, currentWave, pokerIsActive, mana);
    if (links.achieveManager) links.achieveManager->SavePoint();
}

std::vector<UnitRecord> GameManager::GetUnitRecords() const {
    return links.towerManager ? links.towerManager->GetUnitRecords() : std::vector<UnitRecord>{};
}

void GameManager::LoadUnitRecords(const std::vector<UnitRecord>& records) {
    if (links.towerManager) links.towerManager->LoadUnitRecords(records);
}

// Works on a copy of the board and adds units still being summoned, so a save made during a summon
// does not lose them.
std::vector<towerPair> GameManager::GetSavedTowerInfo() const {
    std::vector<towerPair> board = GetTowerInfo();
    if (links.towerManager) {
        const std::vector<towerPair>& coming = links.towerManager->GetSummoning();
        board.insert(board.end(), coming.begin(), coming.end());
    }
    return board;
}

void GameManager::SaveData() {
    // Between the closing wave's end and its repeat the index stands one past it for a moment.
    int wave = std::min(GetCurrentWave(), GetMaxWave());
    // The wave passed on is capped at the maximum: with a limit of 41, an index of 42 is stored as
    // 41.
    SaveData(GetCurrentGold(), GetCurrentPlayerHP(), wave, GetCheckPokerIsActive(), GetCurrentMana());
}

void GameManager::TempSaveData() {
    SaveData();
}

std::array<int, 4> GameManager::GetReinforceAmount() const {
    return links.uiManager ? links.uiManager->GetReinforceAmount() : std::array<int, 4>{-1, -1, -1, -1};
}

int GameManager::GetDeckResult() const {
    return links.cardManager ? links.cardManager->GetDeckResult() : 0;
}

int GameManager::GetConvertDeckNum() const {
    return links.cardManager ? links.cardManager->GetConvertDeckNum() : 0;
}

void GameManager::DeleteSaveGameFile() {
    if (links.playerSaveLoad) links.playerSaveLoad->DeleteSaveFile(filePath);
}

// ---- end of the game -----------------------------------------------------------------------

void GameManager::GameOver() {
    end.GameOver();
}

void GameManager::GameClear() {
    end.GameClear();
}

// ---- camera and settings -------------------------------------------------------------------

void GameManager::CameraShake() {
    settings.CameraShake();
}

void GameManager::ChangeCameraShake() {
    settings.ChangeCameraShake();
}

void GameManager::LoadCameraShake() {
    settings.LoadCameraShake();
}

void GameManager::LoadSpeed() {
    settings.LoadSpeed();
}

void GameManager::LoadAutoFlip(bool flipOn) {
    settings.LoadAutoFlip(flipOn);
}

void GameManager::SaveSpeed(bool isSpeed) {
    settings.SaveSpeed(isSpeed);
}

void GameManager::SaveAutoFlip(bool flipOn) {
    settings.SaveAutoFlip(flipOn);
}

void GameManager::SetGrayScale(float value) {
    if (links.mainCamera) links.mainCamera->SetGrayScale(value);
}

// ---- skins -------------------------------------------------------------------------------

namespace {
// Rejects negative indexes before callers cast to size_t, where -1 would turn into a huge number.
template <class Row>
bool InRange(const Row& row, int index) {
    return index >= 0 && index < static_cast<int>(row.size());
}
}  // namespace

void GameManager::PurchaseUnitSkin(int unitIndex, int skinIndex, int skinValue) {
    // Row 0 stands in for all rows in the second test, since they share one type and therefore one
    // length. Bad indexes are dropped without saving.
    if (!InRange(unitSkinList, unitIndex) || !InRange(unitSkinList[0], skinIndex)) return;
    unitSkinList[static_cast<size_t>(unitIndex)][static_cast<size_t>(skinIndex)] = skinValue;
    if (links.titleState) links.titleState->SaveShopData(*this);
}

void GameManager::PurchaseCardSkin(int cardIndex, int skinIndex, int cardValue) {
    engine::Log::Line("PurchseCard:" + std::to_string(cardIndex) + " " + std::to_string(skinIndex) + " " +
                      std::to_string(cardValue));
    if (!InRange(cardSkinList, cardIndex) || !InRange(cardSkinList[0], skinIndex)) return;
    cardSkinList[static_cast<size_t>(cardIndex)][static_cast<size_t>(skinIndex)] = cardValue;
    if (links.titleState) links.titleState->SaveShopData(*this);
}

void GameManager::PurchaseMapSkin(int mapIndex, int skinValue) {
    if (!InRange(mapSkinList, mapIndex)) return;
    mapSkinList[static_cast<size_t>(mapIndex)] = skinValue;
    if (links.titleState) links.titleState->SaveShopData(*this);
}

// Puts on a skin by copying its slot into slot 0. With skinIndex 2, row[0] takes the value of
// row[2] and the other slots stay, so it is possible to switch back later.
void GameManager::SwapUnitSkin(int unitIndex, int skinIndex) {
    if (!InRange(unitSkinList, unitIndex) || !InRange(unitSkinList[0], skinIndex)) return;
    auto& row = unitSkinList[static_cast<size_t>(unitIndex)];
    row[0] = row[static_cast<size_t>(skinIndex)];
    if (links.titleState) links.titleState->SaveShopData(*this);
}

void GameManager::SwapCardSkin(int cardIndex, int skinIndex) {
    if (!InRange(cardSkinList, cardIndex) || !InRange(cardSkinList[0], skinIndex)) return;
    auto& row = cardSkinList[static_cast<size_t>(cardIndex)];
    row[0] = row[static_cast<size_t>(skinIndex)];
    if (links.titleState) links.titleState->SaveShopData(*this);
}

// The map list has a single row, so slot 0 is the map in use and the rest are the choices.
// LoadMainGame reads slot 0 when a game starts.
void GameManager::SwapMapSkin(int mapIndex) {
    if (!InRange(mapSkinList, mapIndex)) return;
    mapSkinList[0] = mapSkinList[static_cast<size_t>(mapIndex)];
    if (links.titleState) links.titleState->SaveShopData(*this);
}

// Switches unit 2 between its slots 2 and 1. Unlike the other swaps it does not save the shop
// data.
void GameManager::SwapGoldArcher(bool check) {
    unitSkinList[2][0] = unitSkinList[2][check ? 2 : 1];
}

// ---- spells, missions, achievements, sound, text -------------------------------------------

void GameManager::SetActivePerkButton(int index, int value) {
    // An index outside the list is dropped here, so the tower layer does not see it either.
    if (index < 0 || index >= static_cast<int>(activePerks.size())) return;
    activePerks[static_cast<size_t>(index)] = value;
    if (links.towerManager) links.towerManager->SetActivePerkButton(index, value);
}

void GameManager::CheckAllMission() {
    if (links.missionManager) links.missionManager->CheckAllMission();
}

void GameManager::SetIsCampFireClear(bool check) {
    if (links.missionManager) links.missionManager->SetIsCampFireClear(check);
}

void GameManager::SetIsFxukClear(bool check) {
    if (links.missionManager) links.missionManager->SetIsFxukClear(check);
}

void GameManager::SetElement(const std::string& achieve) {
    if (links.achieveManager) links.achieveManager->SetElement(achieve);
}

// Marks the entry for this game and passes it to the title layer; an index out of range reaches
// neither.
void GameManager::SetClearHidden(int index) {
    if (index < 0 || index >= static_cast<int>(clearHidden.size())) return;
    clearHidden[static_cast<size_t>(index)] = true;
    // Kept for every later game.
    if (links.titleState) links.titleState->SetClearHidden(index);
}

// The score is filed under the current mode, so gameMode must be settled by BeginMainGame first.
void GameManager::SetHighScore(int score) {
    if (links.titleState) links.titleState->SetHighScore(gameMode, score);
}

bool GameManager::GetAddictionCheck() const {
    return links.cardManager && links.cardManager->GetAddictionCheck();
}

bool GameManager::IsMissionNoticeShown() const {
    return links.missionManager && links.missionManager->IsAlarmShown();
}

void GameManager::SkipAlarm() {
    if (links.missionManager) links.missionManager->SkipAlarm();
}

void GameManager::AddMissionScore(const std::string& type, int score) {
    end.AddMissionScore(type, score);
}

void GameManager::SetGameClearOverFold(int index) {
    end.SetGameClearOverFold(index);
}

// -1 means there is no mission layer to ask.
int GameManager::GetLucky() const {
    return links.missionManager ? links.missionManager->GetLucky() : -1;
}

void GameManager::SetLoadLucky(int n) {
    if (links.missionManager) links.missionManager->SetLoadLucky(n);
}

std::array<int, 3> GameManager::GetMissionChecker() {
    return links.missionManager ? links.missionManager->GetMissionChecker() : std::array<int, 3>{};
}

void GameManager::SetMissionChecker(const std::array<int, 3>& ints) {
    if (links.missionManager) links.missionManager->SetMissionChecker(ints);
}

void GameManager::UpdateAllText() {
    if (links.missionManager) links.missionManager->UpdateAllText();
}

void GameManager::PlaySound(const std::string& name) {
    if (links.soundManager) links.soundManager->PlaySound(name);
}

void GameManager::StopSound(const std::string& name) {
    if (links.soundManager) links.soundManager->StopSound(name);
}

// The sound layer takes the skin's sound set when it has them; until then the choice is only kept.
void GameManager::SwapGameSound(int skinValue) {
    gameSoundSkin = skinValue;
    if (links.soundManager) links.soundManager->SwapGameSound(skinValue);
}

// Stored even without a sound layer, in the same way as the game sound choice above.
void GameManager::SwapCardSound(int skinValue) {
    cardSoundSkin = skinValue;
    if (links.soundManager) links.soundManager->SwapCardSound(skinValue);
}

// Falls back to the static instance, so a choice is still recorded when this object's own link is
// empty.
void GameManager::ChooseLoad(bool load) {
    GameInfo* info = links.gameInfo ? links.gameInfo : GameInfo::Instance();
    if (info) info->ChooseLoad(load);
}

void GameManager::SaveUserData() {
    if (links.titleState) links.titleState->SaveUserData();
}

// Asks the title layer first, then the engine's string tables. With neither, the key itself is
// returned, so a label shows its key instead of staying blank.
std::string GameManager::UpdateString(const std::string& table, const std::string& key) const {
    if (links.titleState) return links.titleState->UpdateString(table, key);
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(table, key) : key;
}

}  // namespace game
