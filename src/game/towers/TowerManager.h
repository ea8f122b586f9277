#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/common/TowerPair.h"
#include "game/flow/HubFacades.h"
#include "game/flow/SkinLists.h"
#include "game/towers/TowerTypes.h"
#include "game/towers/UnitContent.h"

namespace engine {
class Node;
}

namespace game {

class ManaPool;
class Enemy;
class EnemyAdapter;
class EnemyManager;
class GameManager;
class Tile;
class TileManager;
class TowerAdapter;
class TowerAttackRange;
class TowerDataViewer;
class TowerSpawner;
class TowerWeapon;

// The unit side's facade: the hub reaches the units here, and units, projectiles and panels reach
// the rest of the game through it. It holds the unit templates and visuals, the suit perks, the
// reinforcement levels, the unit volume and, for the spells, the mana pool.
class TowerManager : public engine::Behaviour, public TowerFacade {
public:
    static constexpr int kMaxMana = 2000;
    // The suit pattern index (0 Spade, 1 Diamond, 2 Heart, 3 Clover) of a unit of the roster, or -1
    // for an index the roster does not have.
    int PatternOf(int unitIndex) const;

    explicit TowerManager(GameManager* gm = nullptr, const UnitContent* content = nullptr);

    void Awake() override;
    void Start() override;
    // A hit of the unit on that tile took health, or finished an enemy: its record grows.
    std::vector<UnitRecord> GetUnitRecords() const override;
    void LoadUnitRecords(const std::vector<UnitRecord>& records) override;
    void RecordDamage(int tile, float dealt, bool kill);

    // ---- summoning (the spawner does the work)
    void SpawnTower(Tile* tileTransform, int resultIndex, int resultNum);
    void SpawnLoadTower(Tile* tileTransform, int resultIndex, int resultNum);
    // The same on the tile of that index (none when there is no such tile).
    void SpawnTowerOnTile(int tileIndex, int resultIndex, int resultNum) override;
    void SpawnLoadTowerOnTile(int tileIndex, int resultIndex, int resultNum) override;
    void TutorialSpawnTower(Tile* tileTransform, int resultIndex);
    void TutorialSpawnTowerOnTile(int tileIndex, int resultIndex) override;
    void ReadyToSpawnTower() override;
    bool IsArmed() const;
    int GetConvertResultCardNum(int resultIndex, int resultNum) const;
    int CurrentNumOfTower() const override;
    bool GetCheckMachinegunner() const { return checkMachinegunner; }

    // ---- templates and settings
    const UnitTemplate& GetTowerTemplate(int index) const { return towerTemplates.at(static_cast<size_t>(index)); }
    int GetTowerTemplateCount() const { return static_cast<int>(towerTemplates.size()); }
    void SetTowerSkinList(const UnitSkinList& skinList) override;
    const UnitSkinList& GetTowerSkinList() const { return towerSkinList; }
    void SetTowerPerk(int pattern, int amount) override;
    int GetPerk(int pattern) const;
    const std::array<int, 4>& GetTowerPerks() const { return perks; }
    void SetSoundVolume(float volume);
    float GetCurrentVolume() const { return currentVolume; }
    void ReinforceTower(int patternIndex, int amount) override;
    const std::array<int, 4>& GetReinforceAmounts() const override { return reinforceAmounts; }
    // The reinforcement store's value for a pattern: the level minus one (-1 when never reinforced).
    int GetReinforceAmount(int index) const;
    void SetReinforceDiscount(bool on) override { reinforceDiscount = on; }
    bool GetReinforceDiscount() const override { return reinforceDiscount; }
    const TowerVisualTemplate& GetPriestBuffTemplate() const { return visuals.priestBuff; }
    const TowerVisualTemplate& GetBlessBuffTemplate() const { return visuals.blessBuff; }
    const TowerVisualTemplate& GetBerserkBuffTemplate() const { return visuals.berserkBuff; }
    const TowerVisualTemplate& GetManaRecoveryTemplate() const { return visuals.manaRecovery; }
    const std::array<TowerVisualTemplate, 3>& GetTowerCCTemplates() const { return visuals.cc; }
    engine::Node* getCanvas() const { return canvasTransform; }
    void SetCanvas(engine::Node* canvas) { canvasTransform = canvas; }

    // ---- the unit list
    TowerWeapon* GetTower(int index) const;
    int GetTowerListLength() const;
    void addTowerInAdapter(TowerWeapon* clone);
    TowerAdapter* GetAdapter() const { return towerAdapter; }
    TowerSpawner* GetSpawner() const { return towerSpawner; }

    // ---- panels
    void OnTowerPanel(engine::Node* tower) override;
    void OnPanel(TowerWeapon* towerWeapon);
    void OffPanel() override;
    engine::Node* OpenPanel() const;
    void OnAttackRange(engine::Vec2 position, float range);
    void OffAttackRange();
    void SetPanels(TowerDataViewer* viewer, TowerAttackRange* range) {
        towerDataViewer = viewer;
        towerAttackRange = range;
    }

    // ---- unit-wide actions
    void ResetTowerMP() override;
    void ManaRecovery();
    void BindRandomTower() override;
    void BindRandomTowers() override;
    void SilenceRandomTowers() override;
    void SpacialRend(bool direction);
    void SetSpacialRend(engine::Node* picture);

    // ---- mana pool and spells
    void GainMana(int mana) override;
    int GetCurrentMana() const override;
    void SetCurrentMana(int mana);
    // The spell object owns the pool and the spells once the scene has one.
    void SetActivePerkWeapon(ManaPool* weapon) { activePerkWeapon = weapon; }
    void StartActivePerk(const std::string& perkName);
    void SetActivePerkButton(int index, int value) override;
    const std::array<int, 5>& GetActivePerks() const { return activePerks; }

    // ---- effects on the enemy a projectile touched
    void StealGold(bool check);
    void TakeKnockbackToTarget(engine::Node& collision);
    void TakeSuperKnockbackToTarget(engine::Node& collision);
    void TakeArmorBreak(engine::Node& collision, float armorBreak);
    void TakeDamageToTarget(engine::Node& collision, int damage);

    // ---- relays to the enemy side and the hub
    void TakeDamageEnemyIndex(int index, float damage);
    void TakeGatheringEnemyIndex(int index, float dirX, float dirY);
    void TakeDotDamageEnemyIndex(int index, int damage, int count);
    void TakeSlowEnemyIndex(int index, float damage, float reduceSpeed, float damageDelay);
    void TakeDamageAllEnemy(float damage);
    void TakeDamageFrontEnemy(float damage);
    bool ExcecuteFrontEnemy();
    void TakeCCEnemy(float reduceSpeed);
    void TakeCCAllEnemy(float reduceSpeed);
    void PauseAllEnemy();
    void ResumeAllEnemy();
    void FreezeAllEnemy();
    void FreezeResumeAllEnemy();
    int GetEnemyListCount() const;
    // The enemies on the road in list order (front first), or null before the wave side exists.
    const std::vector<Enemy*>* EnemyList() const;
    // The ordered list itself (its reach included), or null before the wave side exists.
    const EnemyAdapter* EnemyRegistry() const;
    int GetFrontEnemyWayPointCount() const;
    engine::Node* getTargetFromEnemyManager(int index) const;
    float getTargetHP(int index) const;
    void TakeDamageToPlayer(int damage);
    int GetCurrentPlayerHP() const;
    int GetCurrentGold() const;
    bool GetGamePlaying() const;
    void SetGrayScale(float value);
    void AddTowerInfo(int pos, int index, int pattern, int num);
    void SaveData();
    void CheckAllMission();
    GameManager* GetGM() const { return GM; }

    // The stand-in record of summons, kept for older callers and tests.
    struct SpawnRequest {
        int tileIndex = -1;
        int resultIndex = 0;
        int resultNum = 0;
        int cardNum = 0;
    };
    const std::vector<SpawnRequest>& Requests() const { return requests; }
    void RecordRequest(const SpawnRequest& r) { requests.push_back(r); }
    // Units whose summon has begun (the tile is lit) but who do not stand yet, in request order:
    // a save in that short wait keeps them, so the saved board is the one the player will see.
    const std::vector<towerPair>& GetSummoning() const override { return summoning; }
    void BeginSummoning(const towerPair& unit) { summoning.push_back(unit); }
    void EndSummoning(int tileIndex);

    std::vector<UnitTemplate> towerTemplates;
    std::vector<UnitTemplate> towerSkinTemplates;
    float currentVolume = 0.3f;
    std::array<int, 4> perks{};
    std::array<int, 4> reinforceAmounts{};
    bool checkMachinegunner = false;
    // Automation: while set, no unit looks for targets (scenarios about enemies alone).
    bool holdFire = false;
    // Frames of the Swordmaster's skill picture.
    engine::FrameSequence spriteSR;

private:
    EnemyManager* Enemies() const;
    // The board's tile of that index, found through the board's object name on first use.
    Tile* BoardTile(int tileIndex) const;
    void NoteMachinegunner(int resultIndex);
    engine::Routine SetCheckMachinegunner();
    engine::Routine SpacialRendRoutine(bool direction);

    GameManager* GM;
    mutable EnemyManager* enemies = nullptr;
    mutable TileManager* tiles = nullptr;
    UnitContent visuals;
    TowerAdapter* towerAdapter = nullptr;
    TowerSpawner* towerSpawner = nullptr;
    TowerDataViewer* towerDataViewer = nullptr;
    TowerAttackRange* towerAttackRange = nullptr;
    engine::Node* canvasTransform = nullptr;
    engine::Node* spacialRend = nullptr;
    // The picture's own placement, for the right-facing casts.
    engine::Vec2 spacialRendScale{1.0f, 1.0f};
    engine::Vec2 spacialRendPosition{};
    uint32_t openPanelId = 0;
    UnitSkinList towerSkinList{};
    std::vector<SpawnRequest> requests;
    std::vector<towerPair> summoning;
    std::array<int, 5> activePerks{};
    bool reinforceDiscount = false;
    int currentMana = 0;
    ManaPool* activePerkWeapon = nullptr;
    std::vector<UnitRecord> pendingRecords;
};

}  // namespace game
