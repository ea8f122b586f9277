/*
 * Passes requests about the enemies on to the adapter that holds their list, the spawner and the
 * wave system, and carries results to the GameManager hub. StartWave opens a wave, and
 * DestroyEnemy settles an enemy that leaves, paying gold and mana for a kill or hurting the player
 * for one that got through. Spells find the front living enemy through the adapter, slow or hit
 * it, then put a mark on it. A link may be absent, in which case calls do nothing or return
 * neutral values such as 0 or null.
 */
#include "game/enemies/EnemyManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// Dealt as true damage, so armor does not shrink it.
constexpr float kExecutionDamage = 999999999.0f;
constexpr double kRuneSwordMarkSeconds = 1.0;
constexpr double kExecutionMarkSeconds = 0.7;
// The boss version of a slow or bind mark sits one index higher, which the spells below reach by
// adding 1.
constexpr int kMarkSlow = 4;
constexpr int kMarkBind = 0;
constexpr int kMarkExecution = 6;
constexpr int kMarkRuneSword = 7;
constexpr int kBonusScoreFromWave = 40;

}  // namespace

void EnemyManager::Awake() {
    ResolveLinks();
}

void EnemyManager::Start() {
    ResolveLinks();
    if (!GM)
        if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
}

// Fills only links that are still null, so repeated calls keep those already set. It runs again
// before a wave or a portal change, so neither depends on Awake having run.
void EnemyManager::ResolveLinks() {
    engine::Node& node = GetNode();
    if (!enemyAdapter) enemyAdapter = node.GetBehaviour<EnemyAdapter>();
    if (!enemySpawner) enemySpawner = node.GetBehaviour<EnemySpawner>();
    if (!waveSystem) waveSystem = node.GetBehaviour<WaveSystem>();
}

// ---- the wave ------------------------------------------------------------------------------

void EnemyManager::StartWave(const Wave& wave) {
    ResolveLinks();
    // A wave already running ignores a second start, which leaves the spawner and the kill count
    // as they are.
    if (GetGamePlaying()) return;
    SetGamePlaying(true);
    if (enemySpawner) enemySpawner->StartWave(wave);
    EnemyKillCount = 0;
}

void EnemyManager::RemoveEnemyOfEnemyAdapter() {
    // The wave index advances first: the clean-up's wait depends on it.
    if (GM)
        GM->ResetTowerMP();
    else if (waveSystem)
        waveSystem->SetCurrentWave(waveSystem->GetCurrentWave() + 1);
    if (enemyAdapter) enemyAdapter->StartRemoveEnemy();
}

void EnemyManager::DestroyEnemy(EnemyDestroyType type, Enemy* enemy) {
    if (!enemy) return;
    // a is the wave counted from 1 and b the base reward, which grows by 1 every ten waves: waves
    // 1 to 9 give 1, wave 10 gives 2 and wave 35 gives 4.
    int a = GetCurrentWave() + 1;
    int b = a / 10 + 1;
    EnemyHP* hp = enemy->GetHP();
    if (type == EnemyDestroyType::Kill) {
        // A kind content does not list pays the wave's gold and mana and records no kind element.
        const EnemyKindRules* rules = GetKindRules(enemy->GetKindName());
        int mana = b;
        if (enemy->GetEnemyType() == EnemyType::Boss) {
            SetElement("killBoss");
            // A negative bossMana leaves the wave's mana in place.
            if (rules && rules->bossMana >= 0) mana = rules->bossMana;
            if (rules && !rules->bossElement.empty()) SetElement(rules->bossElement);
        } else {
            SetElement("killMonster");
            ++EnemyKillCount;
        }
        int gold = b;
        // Every tenth wave multiplies the gold by the kind's factor: on wave 20 b is 3, so a
        // tenthWaveGold of 2 pays 6.
        if (a % 10 == 0 && rules) gold = b * rules->tenthWaveGold;
        // A mana reward of 4 is raised to 5, so an ordinary kill on waves 30 to 39 gives 5 mana,
        // while its base gold stays 4.
        if (mana == 4) mana = 5;
        if (GM) {
            GM->GainMana(mana);
            GM->TakeGoldToPlayer(gold);
        }
    } else if (hp && hp->CurrentHP() > 0.0f) {
        // An enemy that leaves with health left costs the player 100 for a boss and 1 for any
        // other. One whose health is already 0 costs nothing and gives no score.
        if (GM) GM->TakeDamageToPlayer(enemy->GetEnemyType() == EnemyType::Boss ? 100 : 1);
        // From wave 40 on, the damage already done to it counts as score. GetBonusScore and
        // ArriveDamage both mark it dead and empty its health.
        if (a >= kBonusScoreFromWave)
            bonusScore += hp->GetBonusScore();
        else
            hp->ArriveDamage();
    }
    // The spawner hears of every departure, including those that neither paid nor hurt.
    if (enemySpawner) enemySpawner->DestroyEnemy();
}

std::string EnemyManager::getCurrentEnemyCount() const {
    return std::to_string(enemySpawner ? enemySpawner->GetCurrentEnemyCount() : 0);
}

std::string EnemyManager::getMaxEnemyCount() const {
    return std::to_string(enemySpawner ? enemySpawner->MaxEnemyCount() : 0);
}

// The pointer leads into kindRules and holds only while that vector is not changed. Callers must
// expect null for an unlisted kind.
const EnemyKindRules* EnemyManager::GetKindRules(const std::string& kindName) const {
    for (const EnemyKindRules& k : kindRules)
        if (k.name == kindName) return &k;
    return nullptr;
}

// Counted from 0; without a wave system it stays 0, which DestroyEnemy treats as wave 1.
int EnemyManager::GetCurrentWave() const {
    return waveSystem ? waveSystem->GetCurrentWave() : 0;
}

// ---- the list ------------------------------------------------------------------------------

int EnemyManager::GetEnemyListCount() const {
    return enemyAdapter ? enemyAdapter->GetEnemyListCount() : 0;
}

int EnemyManager::GetFrontEnemyWayPointCount() const {
    return enemyAdapter ? enemyAdapter->GetFrontEnemyWayPointCount() : 0;
}

float EnemyManager::getTargetHP(int i) const {
    return enemyAdapter ? enemyAdapter->getTargetHP(i) : 0.0f;
}

engine::Node* EnemyManager::getTarget(int i) const {
    if (!enemyAdapter || enemyAdapter->GetEnemyListCount() == 0) return nullptr;
    return enemyAdapter->GetEnemyObject(i);
}

void EnemyManager::SetCheckSwapSequence(bool block) {
    if (enemyAdapter) enemyAdapter->SetCheckSwapSequence(block);
}

void EnemyManager::SwapSequence(int index) {
    if (enemyAdapter) enemyAdapter->SwapSequence(index);
}

void EnemyManager::AddEnemyToEnemyAdapter(int index, Enemy* clone) {
    if (enemyAdapter) enemyAdapter->AddEnemy(index, clone);
}

void EnemyManager::AddEnemyToEnemyAdapter(int index, Enemy* clone, engine::Vec2 origin, int moveCount) {
    if (enemyAdapter) enemyAdapter->AddEnemy(index, clone, origin, moveCount);
}

void EnemyManager::AddEnemyToEnemyAdapter(int index, Enemy* clone, engine::Vec2 origin, int moveCount, int position) {
    if (enemyAdapter) enemyAdapter->AddEnemy(index, clone, origin, moveCount, position);
}

// ---- damage and statuses -------------------------------------------------------------------

void EnemyManager::TakeDamageEnemyIndex(int i, float damage) {
    if (enemyAdapter) enemyAdapter->TakeDamageEnemyIndex(i, damage);
}

void EnemyManager::TakeTrueDamageEnemyIndex(int i, float damage) {
    if (enemyAdapter) enemyAdapter->TakeTrueDamageEnemyIndex(i, damage);
}

void EnemyManager::TakeGatheringEnemyIndex(int i, float dirX, float dirY) {
    if (enemyAdapter) enemyAdapter->TakeGatheringEnemyIndex(i, dirX, dirY);
}

void EnemyManager::TakeSlowEnemyIndex(int i, float damage, float reduceSpeed, float damageDelay) {
    if (enemyAdapter) enemyAdapter->TakeSlowEnemyIndex(i, damage, reduceSpeed, damageDelay);
}

void EnemyManager::TakeDotDamageEnemyIndex(int i, int damage, int count) {
    if (!enemyAdapter) return;
    // The damage of a tick travels in the adapter's field and not as an argument, so it has to be
    // set before the call.
    enemyAdapter->dotDamage = damage;
    enemyAdapter->TakeDotDamageEnemyIndex(i, count);
}

void EnemyManager::TakeDamageAllEnemy(float damage) {
    if (enemyAdapter) enemyAdapter->TakeDamageAllEnemy(damage);
}

void EnemyManager::PauseAllEnemy() {
    if (enemyAdapter) enemyAdapter->PauseAllEnemy();
}

void EnemyManager::ResumeAllEnemy() {
    if (enemyAdapter) enemyAdapter->ResumeAllEnemy();
}

void EnemyManager::FreezeAllEnemy() {
    if (enemyAdapter) enemyAdapter->FreezeAllEnemy();
}

void EnemyManager::FreezeResumeAllEnemy() {
    if (enemyAdapter) enemyAdapter->FreezeResumeAllEnemy();
}

void EnemyManager::TakeCCEnemy(float reduceSpeed) {
    if (!enemyAdapter) return;
    int i = enemyAdapter->FrontLiving();
    if (i < 0) return;
    enemyAdapter->TakeSlowEnemyIndex(i, 0.0f, reduceSpeed, 0.0f);
    // The strength picks the mark: a reduceSpeed of 0.5 on a boss gives 4 + 1 = 5, and 0.1 or less
    // on a normal enemy gives the bind mark 0.
    int mark =
        (reduceSpeed > 0.1f ? kMarkSlow : kMarkBind) + (enemyAdapter->GetEnemyType(i) == EnemyType::Boss ? 1 : 0);
    if (Enemy* e = enemyAdapter->At(i)) e->SpawnPerkEffect(GetEnemyPerkTemplate(mark));
}

void EnemyManager::TakeCCAllEnemy(float reduceSpeed) {
    if (!enemyAdapter) return;
    // The walk resumes one place past the enemy just slowed and ends when FrontLiving returns a
    // negative index.
    for (int i = enemyAdapter->FrontLiving(); i >= 0; i = enemyAdapter->FrontLiving(i + 1)) {
        enemyAdapter->TakeSlowEnemyIndex(i, 0.0f, reduceSpeed, 0.0f);
        int mark =
            (reduceSpeed > 0.1f ? kMarkSlow : kMarkBind) + (enemyAdapter->GetEnemyType(i) == EnemyType::Boss ? 1 : 0);
        if (Enemy* e = enemyAdapter->At(i)) e->SpawnPerkEffect(GetEnemyPerkTemplate(mark));
    }
}

engine::Routine EnemyManager::RemovePerkMark(uint32_t enemyId, double seconds) {
    co_await engine::WaitGame(seconds);
    // The enemy may have been cleaned up with its wave meanwhile.
    engine::Node* node = GetScene().FindById(enemyId);
    if (!node || node->Destroyed()) co_return;
    if (Enemy* e = node->GetBehaviour<Enemy>()) e->RemovePerkEffect();
}

void EnemyManager::TakeDamageFrontEnemy(float damage) {
    if (!enemyAdapter) return;
    int i = enemyAdapter->FrontLiving();
    if (i < 0) return;
    Enemy* e = enemyAdapter->At(i);
    enemyAdapter->TakeDamageEnemyIndex(i, damage);
    // The hit may have reordered nothing, but the enemy is found again by itself, not its place.
    if (e) {
        e->SpawnPerkEffect(GetEnemyPerkTemplate(kMarkRuneSword));
        StartRoutine("RemovePerkMark", RemovePerkMark(e->GetNode().Id(), kRuneSwordMarkSeconds));
    }
}

bool EnemyManager::ExcecuteFrontEnemy() {
    if (!enemyAdapter) return false;
    if (enemySpawner && enemySpawner->GetCurrentEnemyCount() <= 1 && enemyAdapter->GetEnemyListCount() == 0)
        return false;
    int i = enemyAdapter->FrontLiving();
    if (i < 0) return false;
    // Both targets are picked before either is hit, so the first death cannot change who comes
    // second.
    int j = enemyAdapter->FrontLiving(i + 1);
    // A boss at the front blocks the spell, even when ordinary enemies follow it.
    if (enemyAdapter->GetEnemyType(i) == EnemyType::Boss) return false;
    Enemy* first = enemyAdapter->At(i);
    Enemy* second = j >= 0 ? enemyAdapter->At(j) : nullptr;
    for (Enemy* e : {first, second}) {
        if (!e) continue;
        // A skeleton hit here still goes through its revival in EnemyHP, so the blow does not
        // always end it.
        if (e->GetHP()) e->GetHP()->TakeTrueDamage(kExecutionDamage);
        e->SpawnPerkEffect(GetEnemyPerkTemplate(kMarkExecution));
        StartRoutine("RemovePerkMark", RemovePerkMark(e->GetNode().Id(), kExecutionMarkSeconds));
    }
    return true;
}

// ---- kinds' skills -------------------------------------------------------------------------

void EnemyManager::SummonEnemy(uint32_t originId, engine::Vec2 origin, int moveCount) {
    if (enemySpawner) enemySpawner->SummonEnemy(originId, origin, moveCount);
}

void EnemyManager::SplitEnemy(engine::Vec2 origin, int split, int moveCount) {
    if (enemySpawner) enemySpawner->SplitEnemy(origin, split, moveCount);
}

void EnemyManager::SwapPortalSkin(int skin) {
    ResolveLinks();
    if (enemySpawner) enemySpawner->SwapPortalSkin(skin);
}

// Stores the spot and move count that SumGolem later hands to the merged golem, so this has to be
// called first.
void EnemyManager::SetCheckGolemDie(engine::Vec2 position, int moveCount) {
    CheckGolemDie = true;
    transformGolem = position;
    moveCountGolem = moveCount;
}

void EnemyManager::SumGolem() {
    if (enemyAdapter)
        for (Enemy* e : enemyAdapter->EnemyList()) {
            // Only halves that are already gone fade out, so a golem still in play is left alone.
            EnemyKinds k = e->GetEnemyKinds();
            if ((k == EnemyKinds::Golem1 || k == EnemyKinds::Golem2) && e->IsGone()) e->FadeOut();
        }
    CheckGolemDie = false;
    // Position and count are passed by value, so a call to SetCheckGolemDie before the next frame
    // cannot alter this merge.
    StartRoutine("MergeGolem", MergeGolem(transformGolem, moveCountGolem));
}

// The merged golem joins the front of the list a frame after the second half died, so that a blow
// walking the list by position, which that death happened in, does not see it shift.
engine::Routine EnemyManager::MergeGolem(engine::Vec2 at, int moveCount) {
    co_await engine::NextFrame();
    if (enemySpawner) enemySpawner->MakeEnemy(2, at, moveCount, 0);
}

// The golems' skills reach the units through the hub; each request is also counted.
void EnemyManager::BindRandomTower() {
    ++bindRequests;
    if (GM) GM->BindRandomTower();
}

void EnemyManager::BindRandomTowers() {
    ++bindAllRequests;
    if (GM) GM->BindRandomTowers();
}

void EnemyManager::SilenceRandomTowers() {
    ++silenceRequests;
    if (GM) GM->SilenceRandomTowers();
}

// ---- the hub -------------------------------------------------------------------------------

bool EnemyManager::GetGamePlaying() const {
    // With a hub its flag decides; the local one serves only without it.
    return GM ? GM->GetGamePlaying() : playingWithoutHub;
}

void EnemyManager::SetGamePlaying(bool playing) {
    playingWithoutHub = playing;
    if (!GM) return;
    GM->SetGamePlaying(playing);
    // The guide message is put away on stopping as well as on starting.
    GM->SetGuideMsg(false);
}

int EnemyManager::GetCurrentPlayerHP() const {
    return GM ? GM->GetCurrentPlayerHP() : 0;
}

int EnemyManager::GetGameMode() const {
    return GM ? GM->GetGameMode() : 0;
}

const ModeRules& EnemyManager::GetModeRules(int mode) const {
    // The static object lets the method return a reference for a mode with no entry, which is
    // every mode when modeRules is empty.
    static const ModeRules unchanged;
    return mode >= 0 && mode < static_cast<int>(modeRules.size()) ? modeRules[static_cast<size_t>(mode)] : unchanged;
}

std::string EnemyManager::GetCurrentScene() const {
    return GetScene().Name();
}

int EnemyManager::GetMaxHP() const {
    return GM ? GM->GetMaxHP() : 0;
}

void EnemyManager::SetElement(const std::string& achieve) {
    if (GM) GM->SetElement(achieve);
}

// ---- templates -----------------------------------------------------------------------------

const EnemyMark* EnemyManager::GetEnemyDebuffTemplate(int i) const {
    // An index outside the loaded marks gives null, so content with fewer marks than asked for
    // does not lead to a read past the end.
    return i >= 0 && i < static_cast<int>(enemyDebuffTemplates.size()) ? &enemyDebuffTemplates[static_cast<size_t>(i)]
                                                                       : nullptr;
}

const EnemyMark* EnemyManager::GetEnemyPerkTemplate(int i) const {
    return i >= 0 && i < static_cast<int>(enemyPerkTemplates.size()) ? &enemyPerkTemplates[static_cast<size_t>(i)]
                                                                     : nullptr;
}

}  // namespace game
