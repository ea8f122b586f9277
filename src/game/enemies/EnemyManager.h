#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/enemies/EnemyMark.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/KindRules.h"
#include "game/enemies/ModeRules.h"
#include "game/flow/HubFacades.h"

namespace engine {
class Node;
}

namespace game {

class Enemy;
class EnemyAdapter;
class EnemySpawner;
class GameManager;
class WaveSystem;
struct Wave;

// The enemy side's facade: the hub, and through it units, projectiles and spells, reach the
// enemies only here. It pays for kills, charges arrivals and forwards to the list and the portal.
class EnemyManager : public engine::Behaviour, public EnemyFacade {
public:
    explicit EnemyManager(GameManager* gm = nullptr) : GM(gm) {}

    void Awake() override;
    void Start() override;

    // ---- the wave
    void StartWave(const Wave& wave);
    void RemoveEnemyOfEnemyAdapter();
    void DestroyEnemy(EnemyDestroyType type, Enemy* enemy);
    std::string getCurrentEnemyCount() const;
    std::string getMaxEnemyCount() const;
    int GetCurrentWave() const;

    // ---- the list
    int GetEnemyListCount() const;
    int GetFrontEnemyWayPointCount() const;
    float getTargetHP(int i) const;
    engine::Node* getTarget(int i) const;
    void SetCheckSwapSequence(bool block);
    void SwapSequence(int index);
    void AddEnemyToEnemyAdapter(int index, Enemy* clone);
    void AddEnemyToEnemyAdapter(int index, Enemy* clone, engine::Vec2 origin, int moveCount);
    void AddEnemyToEnemyAdapter(int index, Enemy* clone, engine::Vec2 origin, int moveCount, int position);

    // ---- damage and statuses
    void TakeDamageEnemyIndex(int i, float damage);
    void TakeTrueDamageEnemyIndex(int i, float damage);
    void TakeGatheringEnemyIndex(int i, float dirX, float dirY);
    void TakeSlowEnemyIndex(int i, float damage, float reduceSpeed, float damageDelay);
    void TakeDotDamageEnemyIndex(int i, int damage, int count);
    void TakeDamageAllEnemy(float damage);
    void PauseAllEnemy();
    void ResumeAllEnemy();
    void FreezeAllEnemy();
    void FreezeResumeAllEnemy();
    // Spells on the front-most living enemy (bind 0, slow 0.3), on every living one, the rune
    // sword and the execution of the first two living enemies (never a boss).
    void TakeCCEnemy(float reduceSpeed);
    void TakeCCAllEnemy(float reduceSpeed);
    void TakeDamageFrontEnemy(float damage);
    bool ExcecuteFrontEnemy();

    // ---- kinds' skills
    void SummonEnemy(uint32_t originId, engine::Vec2 origin, int moveCount);
    void SplitEnemy(engine::Vec2 origin, int split, int moveCount);
    void SwapPortalSkin(int skin) override;
    bool GetCheckGolemDie() const { return CheckGolemDie; }
    void SetCheckGolemDie(engine::Vec2 position, int moveCount);
    void SumGolem();
    void BindRandomTower();
    void BindRandomTowers();
    void SilenceRandomTowers();

    // ---- the hub
    bool GetGamePlaying() const;
    void SetGamePlaying(bool playing);
    int GetCurrentPlayerHP() const;
    int GetGameMode() const;
    // The rules of a mode (by default the game's) from modeRules; a mode without an entry
    // changes nothing.
    const ModeRules& GetModeRules(int mode) const;
    const ModeRules& GetModeRules() const { return GetModeRules(GetGameMode()); }
    // The rules of a kind by name (none for a kind content does not list).
    const EnemyKindRules* GetKindRules(const std::string& kindName) const;
    std::string GetCurrentScene() const;
    int GetMaxHP() const;
    void SetElement(const std::string& achieve);

    // ---- templates and settings
    const EnemyMark* GetEnemyDebuffTemplate(int i) const;
    const EnemyMark* GetEnemyPerkTemplate(int i) const;
    void SetSlowCountOrigin(int n) override { slowCountOrigin += n; }
    void SetBossPerkAmount(int amount) override { bossPerkAmount = amount; }
    int GetEnemyKillCount() const override { return EnemyKillCount; }
    int GetBonusScore() const override { return bonusScore; }
    int GetSlowCountOrigin() const { return slowCountOrigin; }
    const std::vector<engine::Vec2>& GetWayPoints() const { return wayPoints; }
    void SetWayPoints(std::vector<engine::Vec2> points) { wayPoints = std::move(points); }

    EnemyAdapter* GetAdapter() const { return enemyAdapter; }
    EnemySpawner* GetSpawner() const { return enemySpawner; }
    WaveSystem* GetWaveSystem() const { return waveSystem; }

    int bossPerkAmount = 0;
    int EnemyKillCount = 0;
    int slowCountOrigin = 2;
    engine::Color whiteFlashMaterial{1.0f, 0.45f, 0.45f, 1.0f};
    std::vector<EnemyMark> enemyDebuffTemplates;
    std::vector<EnemyMark> enemyPerkTemplates;
    // One entry per game mode, by mode number.
    std::vector<ModeRules> modeRules;
    // What each kind is worth and the bosses' skill thresholds and revivals (content/enemies.json).
    std::vector<EnemyKindRules> kindRules;
    BossRules bossRules;
    // A unit's hit took health (dealt) or made a kill; the unit side keeps the records.
    using DamageListener = std::function<void(int source, float dealt, bool kill)>;
    void SetDamageListener(DamageListener listener) { damageListener = std::move(listener); }
    void ReportDamage(int source, float dealt, bool kill) const {
        if (damageListener) damageListener(source, dealt, kill);
    }
    bool CheckGolemDie = false;
    engine::Vec2 transformGolem;
    int moveCountGolem = 0;
    // Damage taken by enemies that arrived from the fortieth wave on; kept for the clear score.
    int bonusScore = 0;
    // Unit binds and silences the golems asked for.
    int bindRequests = 0;
    int bindAllRequests = 0;
    int silenceRequests = 0;

private:
    void ResolveLinks();
    engine::Routine RemovePerkMark(uint32_t enemyId, double seconds);
    engine::Routine MergeGolem(engine::Vec2 at, int moveCount);

    GameManager* GM;
    DamageListener damageListener;
    EnemyAdapter* enemyAdapter = nullptr;
    EnemySpawner* enemySpawner = nullptr;
    WaveSystem* waveSystem = nullptr;
    std::vector<engine::Vec2> wayPoints;
    bool playingWithoutHub = false;
};

}  // namespace game
