#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/towers/TowerTypes.h"
#include "game/towers/UnitTemplate.h"

namespace engine {
class Node;
}

namespace game {

class AnimatorModule;
class EnemyAdapter;
class MercenaryleaderAnimator;
class TowerManager;

// One unit on the board: its combat numbers, the search for a target in range, the attack cycle
// at its rate, mana and the skill, reinforcement, suit perks, buffs, binds and silences. The
// fourteen attack routines live in the four suit files (TowerWeaponSpade.cpp ...).
class TowerWeapon : public engine::Behaviour {
public:
    explicit TowerWeapon(const UnitTemplate& unit);
    // Whether an attack kind names one of the fourteen routines (Archer2 runs the Archer's).
    static bool HasAttackRoutine(ProjectileType kind);
    // The named waits (in seconds, or a factor where the name says so) an attack kind's routine
    // takes from its unit's timings.
    static const std::vector<std::string>& RoutineTimings(ProjectileType kind);

    void Awake() override;
    void Start() override;
    // While searching, looks for a target every frame.
    void Update() override;

    // Called once by the summon right after the unit is made.
    void Setup(int cardNum);

    // The state machine.
    void ChangeState(WeaponState newState);
    WeaponState GetState() const { return weaponState; }
    // The front-most living enemy in range (or none); fills attackMultTarget.
    engine::Node* FindAttackToTarget();
    bool IsPossibleToAttackTarget();
    void RotateToTarget();

    // Buffs, crowd control, mana.
    void FindBuffToTower();
    void StartBuff(BuffSkill currentBuff, float buffEff);
    void BindTower(int type);
    void SilenceTower();
    void ManaRecovery();
    void ResetTowerMP();

    // Reinforcement.
    void SetReinforceAmount(int amount);
    float CalculateReinforceAmount(int amount, int dmg) const;
    // The damages the current reinforcement gives without any buff.
    int UnbuffedDamage() const;
    int UnbuffedSkillDamage() const;

    void SetSoundVolume(float volume);
    float SoundVolume() const { return audioSource.Volume(); }
    void SetPerkSpade();
    void SetPerkDiamond();
    void SetPerkHeart();
    void SetPerkClover();
    int GetPatternIndex() const { return PatternIndex(pattern); }
    int ChangeForm();

    // Read properties.
    const std::string& Image() const { return imageTower; }
    float Damage() const { return static_cast<float>(attackDamage); }
    float SkillDamage() const { return static_cast<float>(skillDamage); }
    float DamageOrigin() const { return static_cast<float>(damageOrigin); }
    float SkillOrigin() const { return static_cast<float>(skillOrigin); }
    float Range() const { return attackRange; }
    float Rate() const { return attackRate; }
    float CurrentMP() const { return static_cast<float>(towerCurrentMP); }
    float MaxMP() const { return static_cast<float>(towerMaxMP); }
    ProjectileType AtkProjectile() const { return atkProjectile; }
    int GetCardNum() const { return cardNum; }
    void SetCardNum(int num) { cardNum = num; }
    engine::Node* AttackTarget() const;
    std::vector<engine::Node*> AttackMultTarget() const;
    TowerManager* GetTowerManager() const { return towerManager; }
    // The last clip the unit played (empty when silent), for tests and the state.
    const std::string& LastClip() const { return lastClip; }
    int ClipsPlayed() const { return clipsPlayed; }

    // Authored fields.
    std::vector<ProjectileTemplate> formChangeProjectileTemplates;
    std::vector<engine::Vec2> formChangeSpawnPoint;
    ProjectileTemplate projectileTemplate, subProjectileTemplate, sklProjectileTemplate;
    std::string imageTower;
    engine::Vec2 spawnPoint, spawnPointSkill, spawnPointBuff, spawnPointPerk;
    float attackRate = 1.0f;
    float attackRange = 3.0f;
    int attackDamage = 15;
    int skillDamage = 30;
    int towerCurrentMP = 0;
    int towerInitialMP = 0;
    int towerMaxMP = 30;
    PatternType pattern = PatternType::Spade;
    ProjectileType atkProjectile = ProjectileType::Infantry;
    ProjectileType sklProjectile = ProjectileType::Infantry;
    ProjectileType animationType = ProjectileType::Infantry;
    float attackDelay = 0.5f;
    std::array<std::string, 4> atkCast{}, sklCast{};

    // Code fields.
    int damageOrigin = 0;
    int skillOrigin = 0;
    WeaponState weaponState = WeaponState::SearchTarget;
    bool searching = false;  // in the search state since the summon set the unit up
    TowerVisualTemplate PriestBuffTemplate, BlessBuffTemplate, BerserkBuffTemplate, ManaRecoveryBuffTemplate;
    std::array<TowerVisualTemplate, 3> towerCCTemplates{};
    bool timeStop = false;
    bool skillAfter = false;
    int mercenaryValue = 1;
    bool mercenaryGunValue = true;
    int targetIndex = 0;
    bool elementalistSkillOn = false;
    int elementalistSkillCount = 10;
    float buffEfficient = 0.0f;
    float buffEfficientOrigin = 0.0f;
    bool checkBuff = false;
    int buffCount = 0;
    int buffCountOrigin = 80;
    int attackReinforceAmount = 5;
    int skillReinforceAmount = 10;
    int reinforceAmount = 0;
    int cardNum = 0;
    // The tile the unit stands on (-1 when made without one) and its place in the roster.
    int tileIndex = -1;
    int unitIndex = -1;
    // The unit's record: health its hits took from enemies, and the enemies it finished.
    double damageDealt = 0.0;
    int kills = 0;
    std::array<bool, 4> perk{};
    int perkSpade = 0;
    int perkClover = 0;
    bool checkMachinegunner = false;
    int increasedMana = 10;
    // Binds running on this unit and the rate they put back when the last one ends.
    int bindCount = 0;
    float rateBeforeBind = 1.0f;
    // Silences running on this unit.
    int silenceCount = 0;

private:
    // The routines of the state machine and of the crowd control.
    // One look for a target (held fire looks for none); a target found starts the attack.
    void SearchTarget();
    engine::Routine AttackToTarget();
    engine::Routine BuffRoutine(BuffSkill kind, float buffEff);
    engine::Routine BindRoutine(int type);
    engine::Routine SilenceRoutine();
    engine::Routine ManaRecoveryRoutine();
    void StartAttackRoutine();

    // The fourteen attack routines.
    engine::Routine Infantry();
    engine::Routine Knight();
    engine::Routine Knightcommander();
    engine::Routine Swordmaster();
    engine::Routine Archer();
    engine::Routine Assassin();
    engine::Routine Machinegunner();
    engine::Routine Mercenaryleader();
    engine::Routine Priest();
    engine::Routine Monk();
    engine::Routine Mage();
    engine::Routine Warlock();
    engine::Routine Elementalist();
    engine::Routine Emperor();

    // Helpers of the attack routines. A timing the unit does not have is 0.
    double Timing(std::string_view name) const;
    bool MPFull() const { return towerMaxMP != 0 && towerCurrentMP >= towerMaxMP; }
    void Gain() { towerCurrentMP += increasedMana; }
    void ResetMP() { towerCurrentMP = 0; }
    void Animation(const std::string& state);
    void ChangeFrames(const std::string& name, int form);
    void Play(const std::string& clip);
    engine::Vec2 At(engine::Vec2 point) const;
    engine::Node& MakeProjectile(const ProjectileTemplate& t, engine::Vec2 point);
    void Spade(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage, int perkLevel,
               uint32_t target);
    void Diamond(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage, uint32_t target,
                 bool checkKnockback = false, float volume = -1.0f);
    void Heart(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage, uint32_t target);
    void Clover(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage, uint32_t target,
                int perkLevel = -1);
    uint32_t TargetId() const { return attackTargetId; }
    std::vector<uint32_t> CopyTargets() const { return attackMultTarget; }
    int DrawIndex(int n);
    engine::Node* MakeVisual(const TowerVisualTemplate& t, engine::Vec2 point);
    float Distance(const engine::Node& other) const;

    std::vector<std::pair<std::string, double>> timings;
    // After a search that found nothing: how far the nearest enemy that could be a target stood
    // outside the range, from where, and the list's state then. While no enemy can have walked
    // that far and nothing has become a target, the next searches cannot find one either.
    struct QuietSearch {
        const EnemyAdapter* registry = nullptr;  // null: no quiet search to go on from
        uint64_t changes = 0;
        double mark = 0.0;
        double clearance = 0.0;
        engine::Vec2 at;
        float range = 0.0f;
    };
    QuietSearch quiet;
    // Whether the last quiet search still holds: no search can find a target now.
    bool StillQuiet(const EnemyAdapter& registry, engine::Vec2 at) const;
    // The enemy list, found through the unit side's facade on first use.
    const EnemyAdapter* Registry();
    const EnemyAdapter* registry = nullptr;
    TowerManager* towerManager = nullptr;
    AnimatorModule* animator = nullptr;
    MercenaryleaderAnimator* mercenaryAnimator = nullptr;
    engine::AudioSource audioSource;
    uint32_t attackTargetId = 0;
    std::vector<uint32_t> attackMultTarget;
    std::string lastClip;
    int clipsPlayed = 0;
};

}  // namespace game
