/*
 * Drives one unit's combat as a two-state loop: a per-frame search picks a target in range, then a
 * timed routine fires and hands control back to the search. Awake gathers the shared services, and
 * Setup fixes the base damages and starts the first search, so no search runs before it. Displayed
 * damage is derived from those base values, the reinforcement level and a running buff, and is
 * recomputed rather than adjusted in place. Buffs, binds, silences and mana recovery run as
 * separate routines that share the unit's rate, mana and damage fields with the attack cycle.
 */
#include "game/towers/TowerWeapon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/towers/AnimatorModule.h"
#include "game/towers/MercenaryleaderAnimator.h"
#include "game/towers/TowerAdapter.h"
#include "game/towers/TowerManager.h"

namespace game {

namespace {
// Damage sums are made wide and held to the int range: no level or card number can wrap a
// unit's damage round to a negative one.
int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

namespace {

constexpr float kPriestBuffRadius = 0.8f;
// Seconds between attacks while bound, not attacks per second: it is written to attackRate, which
// the attack routine waits out.
constexpr float kBindRate = 6.0f;
constexpr double kBindSeconds = 6.0;
constexpr double kSilenceSeconds = 5.0;
// The bind and silence pictures stay this many seconds after the effect itself has ended.
constexpr double kMarkFade = 0.4;

// Health alone is not enough: a living enemy whose tag is not "Enemy" counts as hidden and is
// passed over.
bool IsTargetable(const engine::Node* enemy, float hp) {
    return enemy && hp > 0.0f && enemy->tag == "Enemy";
}

}  // namespace

// Copies the template's numbers unchanged. The card number and reinforcement are added later by
// Setup, and until then damageOrigin and skillOrigin are 0, so the Unbuffed functions give no
// useful result yet.
TowerWeapon::TowerWeapon(const UnitTemplate& t)
    : formChangeProjectileTemplates(t.formChangeProjectileTemplates),
      formChangeSpawnPoint(t.formChangeSpawnPoint),
      projectileTemplate(t.projectileTemplate),
      subProjectileTemplate(t.subProjectileTemplate),
      sklProjectileTemplate(t.sklProjectileTemplate),
      imageTower(t.imageTower),
      spawnPoint(t.spawnPoint),
      spawnPointSkill(t.spawnPointSkill),
      spawnPointBuff(t.spawnPointBuff),
      spawnPointPerk(t.spawnPointPerk),
      attackRate(t.attackRate),
      attackRange(t.attackRange),
      attackDamage(t.attackDamage),
      skillDamage(t.skillDamage),
      towerCurrentMP(t.towerCurrentMP),
      towerInitialMP(t.towerInitialMP),
      towerMaxMP(t.towerMaxMP),
      pattern(t.pattern),
      atkProjectile(t.atkProjectile),
      sklProjectile(t.sklProjectile),
      animationType(t.animationType),
      attackDelay(t.attackDelay),
      atkCast(t.atkCast),
      sklCast(t.sklCast),
      buffEfficient(t.buffEfficient),
      buffEfficientOrigin(t.buffEfficientOrigin),
      buffCountOrigin(t.buffCountOrigin),
      attackReinforceAmount(t.attackReinforceAmount),
      skillReinforceAmount(t.skillReinforceAmount),
      timings(t.timings) {}

// Everything taken from the manager is optional: without a "TowerManager" node the pointer stays
// null, the picture templates keep their defaults, and the later methods test for it.
void TowerWeapon::Awake() {
    if (engine::Node* n = GetScene().Find("TowerManager")) towerManager = n->GetBehaviour<TowerManager>();
    if (towerManager) {
        PriestBuffTemplate = towerManager->GetPriestBuffTemplate();
        BlessBuffTemplate = towerManager->GetBlessBuffTemplate();
        BerserkBuffTemplate = towerManager->GetBerserkBuffTemplate();
        ManaRecoveryBuffTemplate = towerManager->GetManaRecoveryTemplate();
        towerCCTemplates = towerManager->GetTowerCCTemplates();
    }
    perk.fill(false);
    audioSource.SetBackend(GetEngine().services.audio);
    animator = GetNode().GetBehaviour<AnimatorModule>();
    mercenaryAnimator = GetNode().GetBehaviour<MercenaryleaderAnimator>();
}

// Reads perks as they stand when the unit starts. The changes to buffCountOrigin and towerMaxMP
// are relative, so running this twice would apply them twice.
void TowerWeapon::Start() {
    std::string name = FrameSetName(animationType);
    if (atkProjectile == ProjectileType::Mercenaryleader && mercenaryAnimator)
        mercenaryAnimator->Setup(name);
    else if (animator)
        animator->Setup(name);
    if (!towerManager) return;
    // This perk lengthens buffs on units of any suit, while its mana part below is for Heart units
    // only. A buff count is spent at one per 0.1 s, so the default 80 becomes 90, or 9 seconds
    // instead of 8.
    if (towerManager->GetPerk(2) == 1) buffCountOrigin += 10;
    switch (pattern) {
        case PatternType::Spade:
            SetPerkSpade();
            break;
        case PatternType::Diamond:
            SetPerkDiamond();
            break;
        case PatternType::Heart:
            SetPerkHeart();
            break;
        case PatternType::Clover:
            SetPerkClover();
            break;
    }
}

void TowerWeapon::SetPerkSpade() {
    perkSpade = towerManager ? towerManager->GetPerk(0) : 0;
}
void TowerWeapon::SetPerkDiamond() {
    if (towerManager && towerManager->GetPerk(1) == 1) perk[1] = true;
}
void TowerWeapon::SetPerkHeart() {
    // With the default maximum of 30 this gives 20, so a unit starting from 0 and gaining 10 at a
    // time is full after two gains instead of three.
    if (towerManager && towerManager->GetPerk(2) == 1) towerMaxMP -= 10;
}
void TowerWeapon::SetPerkClover() {
    perkClover = towerManager ? towerManager->GetPerk(3) : 0;
}

// Adds the card number to the damages, so it must run once per unit. Card 6 changes nothing; card
// 10 turns the default 15 and 30 into 15 + 4 = 19 and 30 + 8 = 38.
void TowerWeapon::Setup(int num) {
    cardNum = num;
    attackDamage = ClampToInt(static_cast<long long>(attackDamage) + cardNum - 6);
    skillDamage = ClampToInt(static_cast<long long>(skillDamage) + 2LL * cardNum - 12);
    // The origins must be taken after the card bonus and before SetReinforceAmount, which rebuilds
    // both damages from them.
    damageOrigin = attackDamage;
    skillOrigin = skillDamage;
    ChangeState(WeaponState::SearchTarget);
    // The manager's level is shifted by one because SetReinforceAmount ignores 0: a stored level
    // of 0 is applied as 1.
    if (towerManager) SetReinforceAmount(towerManager->GetReinforceAmount(GetPatternIndex()) + 1);
    float volume = towerManager ? towerManager->GetCurrentVolume() : 0.3f;
    if (atkProjectile != ProjectileType::Machinegunner) {
        audioSource.SetVolume(volume);
    } else if (towerManager && towerManager->GetCheckMachinegunner()) {
        // A machinegunner is muted when the manager's check is already set. Otherwise it plays at
        // a twentieth of the volume and keeps checkMachinegunner, which SetSoundVolume uses later
        // to tell the audible one from the muted ones.
        audioSource.SetVolume(0.0f);
    } else {
        audioSource.SetVolume(volume / 20.0f);
        checkMachinegunner = true;
    }
}

// ---- reinforcement -------------------------------------------------------------------------

void TowerWeapon::SetReinforceAmount(int amount) {
    // Zero or a negative level leaves the current reinforcement as it is. A valid one overwrites
    // the damages without the buff factor; if a buff is running, its next tick puts the factor
    // back.
    if (amount <= 0) return;
    reinforceAmount = amount;
    attackDamage = UnbuffedDamage();
    skillDamage = UnbuffedSkillDamage();
    // Each level adds 1/32 to the strength of the buffs this unit hands out, so level 8 adds 0.25.
    buffEfficient = buffEfficientOrigin + static_cast<float>(amount) / 32.0f;
}

// The division a / 10 is a whole-number one, so the middle term is 0 below level 10 and then grows
// in steps. With dmg 5, level 1 gives 5 + 0 + 5 = 10, level 9 gives 5 + 0 + 45 = 50 and level 10
// gives 5 + 50 + 50 = 105. The Machinegunner gets a flat part of 1 per level instead of 5.
float TowerWeapon::CalculateReinforceAmount(int amount, int dmg) const {
    const long long a = amount;
    const long long flat = atkProjectile == ProjectileType::Machinegunner ? a : 5 * a;
    return static_cast<float>(dmg + a * dmg * (a / 10) + flat);
}

// Starts from the origin on each call, so neither rounding nor a buff can build up. An origin of
// 19 at level 1 with the default amount of 5 gives 19 + 10 = 29.
int TowerWeapon::UnbuffedDamage() const {
    if (reinforceAmount <= 0) return damageOrigin;
    return ClampToInt(damageOrigin +
                      static_cast<long long>(CalculateReinforceAmount(reinforceAmount, attackReinforceAmount)));
}

int TowerWeapon::UnbuffedSkillDamage() const {
    if (reinforceAmount <= 0) return skillOrigin;
    return ClampToInt(skillOrigin +
                      static_cast<long long>(CalculateReinforceAmount(reinforceAmount, skillReinforceAmount)));
}

// ---- the state machine ---------------------------------------------------------------------

// Searching is a look every frame from Update, the first one at once; attacking is a routine.
void TowerWeapon::ChangeState(WeaponState newState) {
    // While time is stopped the request is dropped, not queued: state, search flag and running
    // routine all stay as they are.
    if (timeStop) return;
    // The attack routine is stopped by its state name before weaponState changes, since the name
    // is taken from the old state.
    if (weaponState == WeaponState::AttackToTarget) StopRoutine(WeaponStateName(weaponState));
    weaponState = newState;
    // Must be set before SearchTarget runs: a target found there calls back into this method,
    // which clears the flag again, and a later write would undo that.
    searching = newState == WeaponState::SearchTarget;
    if (searching)
        SearchTarget();
    else
        StartRoutine(WeaponStateName(newState), AttackToTarget());
}

void TowerWeapon::Update() {
    if (searching) SearchTarget();  // not before the summon has set the unit up
}

inline const EnemyAdapter* TowerWeapon::Registry() {
    // Asks again on each call until the manager yields a list, then keeps that pointer.
    if (!registry && towerManager) registry = towerManager->EnemyRegistry();
    return registry;
}

inline bool TowerWeapon::StillQuiet(const EnemyAdapter& list, engine::Vec2 at) const {
    // The record holds only for the same list, the same list changes, and exactly the same
    // position and range, so moving the unit or altering attackRange forces a full look. An
    // infinite clearance outlasts any finite travel, leaving the other conditions to end it.
    const EnemyReach& reach = list.Reach();
    return quiet.registry == &list && quiet.changes == reach.Changes() && quiet.at == at &&
           quiet.range == attackRange && reach.Travel() - quiet.mark < quiet.clearance;
}

void TowerWeapon::SearchTarget() {
    if (towerManager && towerManager->holdFire) return;
    if (engine::Node* found = FindAttackToTarget()) {
        // The id has to be stored first, as both the turn and the attack routine look the target
        // up through it.
        attackTargetId = found->Id();
        RotateToTarget();
        ChangeState(WeaponState::AttackToTarget);
    }
}

engine::Node* TowerWeapon::FindAttackToTarget() {
    // Every searching unit asks this every frame: read the enemy list directly and compare squared
    // distances, and pass over the looks that cannot find anything since the last one found nothing.
    attackMultTarget.clear();
    const EnemyAdapter* registry = Registry();
    if (!registry) return nullptr;
    const engine::Vec2 at = GetNode().WorldPosition();
    if (StillQuiet(*registry, at)) return nullptr;
    const EnemyReach& reach = registry->Reach();
    // Drops the old record before looking, so a search that finds a target leaves no quiet record
    // behind.
    quiet.registry = nullptr;
    const float range2 = attackRange * attackRange;
    engine::Node* first = nullptr;
    // The nearest living enemy out of range (squared distance); a hidden one counts, since it may
    // show itself again at any time, a dead one does not until its health comes back.
    float nearest2 = std::numeric_limits<float>::infinity();
    // Nothing here changes the list: its size and place are read once.
    const std::vector<Enemy*>& list = registry->EnemyList();
    Enemy* const* enemies = list.data();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        const Enemy* e = enemies[i];
        engine::Node& enemy = e->GetNode();
        engine::Vec2 d = enemy.WorldPosition() - at;
        const float d2 = d.x * d.x + d.y * d.y;
        // An enemy exactly at the range is still inside. Squares are compared on both sides, which
        // avoids a root for each enemy.
        if (d2 > range2) {
            if (d2 < nearest2 && e->GetHP() && e->GetHP()->CurrentHP() > 0.0f) nearest2 = d2;
            continue;
        }
        const float hp = e->GetHP() ? e->GetHP()->CurrentHP() : 0.0f;
        if (!IsTargetable(&enemy, hp)) {
            if (hp > 0.0f) nearest2 = 0.0f;  // hidden in range: no quiet search
            continue;
        }
        // The list of multiple targets collects all targetable enemies in range, while the single
        // target is the first one in list order, not the nearest.
        attackMultTarget.push_back(enemy.Id());
        if (!first) {
            first = &enemy;
            targetIndex = static_cast<int>(i);
        }
    }
    if (!first && reach.Tracked()) {
        // A margin far wider than the rounding of the squared distances in float (none at all
        // when no enemy could be a target: nothing can come into range until something does).
        const double nearest = std::sqrt(static_cast<double>(nearest2));
        // With range 3 and the nearest living enemy at distance 5, the clearance is 5 - 3 - 0.0009
        // = 1.9991. A hidden enemy in range has set nearest to 0, which makes the clearance
        // negative, so StillQuiet fails and the next frame looks again.
        const double clearance =
            std::isinf(nearest) ? nearest : nearest - attackRange - 1e-4 * (1.0 + nearest + attackRange);
        quiet = {registry, reach.Changes(), reach.Mark(), clearance, at, attackRange};
    }
    return first;
}

// Returns false in two ways: a missing target leaves the state alone, while one out of range or no
// longer tagged "Enemy" is dropped and a new search starts from here.
bool TowerWeapon::IsPossibleToAttackTarget() {
    engine::Node* target = AttackTarget();
    if (!target) return false;
    float d = Distance(*target);
    // True in the outer half unit of the range and beyond: with range 3, at any distance over 2.5.
    mercenaryGunValue = d > attackRange - 0.5f;
    // A target that died or hid is dropped like one that walked out of range.
    bool alive = target->tag == "Enemy";
    if (d <= attackRange && alive) return true;
    // Cleared before the state change because that searches at once and may store a new id, which
    // a later clear would wipe out.
    attackTargetId = 0;
    ChangeState(WeaponState::SearchTarget);
    return false;
}

// Fires one attack per run. The target is forgotten after the wait, so the next pass finds none
// and goes back to searching, which may start a new run at once; targets are thus chosen afresh
// for each shot.
engine::Routine TowerWeapon::AttackToTarget() {
    while (true) {
        if (!IsPossibleToAttackTarget()) {
            // Needed for the missing target, where the check above returns false without leaving
            // the attack state.
            ChangeState(WeaponState::SearchTarget);
            co_return;
        }
        RotateToTarget();
        // The attack runs as its own routine, so its windups and gaps overlap the rate wait
        // instead of adding to it.
        StartAttackRoutine();
        // The rate is read when the wait begins, so a bind that lands during it slows the next
        // attack, not this one.
        co_await engine::WaitGame(attackRate);
        attackTargetId = 0;
        attackMultTarget.clear();
    }
}

// The lists are static because a reference is returned; the empty one serves kinds without named
// waits. Names here must match the keys in the unit's timings exactly.
const std::vector<std::string>& TowerWeapon::RoutineTimings(ProjectileType kind) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> priest{"skillWindup", "skillCast"};
    static const std::vector<std::string> monk{"skillWindup", "skillHold", "skillRecover"};
    static const std::vector<std::string> knightcommander{"skillWindup", "shotGap"};
    static const std::vector<std::string> swordmaster{"skillWindup", "skillHold"};
    static const std::vector<std::string> elementalist{"volleyGapOfDelay"};
    static const std::vector<std::string> emperor{"skillWindup", "pauseAfter", "pauseHold", "skillRecover",
                                                  "attackWindup"};
    static const std::vector<std::string> assassin{"skillWindup", "volleyGap", "skillRecover", "attackRecover"};
    static const std::vector<std::string> machinegunner{"overheat", "overheatRecover", "shotRecover", "restartRate"};
    static const std::vector<std::string> mercenaryleader{
        "gunWindup",        "gunRecover", "bladeWindup",       "bladeGap",          "swordSkillWindup",
        "spearSkillWindup", "recover",    "swordAttackWindup", "spearAttackWindup", "spearGap"};
    switch (kind) {
        case ProjectileType::Priest:
            return priest;
        case ProjectileType::Monk:
            return monk;
        case ProjectileType::Knightcommander:
            return knightcommander;
        case ProjectileType::Swordmaster:
            return swordmaster;
        case ProjectileType::Elementalist:
            return elementalist;
        case ProjectileType::Emperor:
            return emperor;
        case ProjectileType::Assassin:
            return assassin;
        case ProjectileType::Machinegunner:
            return machinegunner;
        case ProjectileType::Mercenaryleader:
            return mercenaryleader;
        default:
            return none;
    }
}

double TowerWeapon::Timing(std::string_view name) const {
    // The first entry with the name wins if the timings hold duplicates.
    for (const auto& [key, seconds] : timings)
        if (key == name) return seconds;
    return 0.0;
}

// Keep this in step with StartAttackRoutine: a kind listed here but absent there would wait out
// its rate without attacking.
bool TowerWeapon::HasAttackRoutine(ProjectileType kind) {
    switch (kind) {
        case ProjectileType::Infantry:
        case ProjectileType::Priest:
        case ProjectileType::Archer:
        case ProjectileType::Archer2:
        case ProjectileType::Mage:
        case ProjectileType::Assassin:
        case ProjectileType::Knight:
        case ProjectileType::Warlock:
        case ProjectileType::Elementalist:
        case ProjectileType::Machinegunner:
        case ProjectileType::Knightcommander:
        case ProjectileType::Monk:
        case ProjectileType::Mercenaryleader:
        case ProjectileType::Swordmaster:
        case ProjectileType::Emperor:
            return true;
        default:
            return false;
    }
}

void TowerWeapon::StartAttackRoutine() {
    // Archer2 is folded into Archer before the name is taken, so both run under the same routine
    // name.
    ProjectileType kind = atkProjectile == ProjectileType::Archer2 ? ProjectileType::Archer : atkProjectile;
    const char* name = ProjectileTypeName(kind);
    switch (kind) {
        case ProjectileType::Infantry:
            StartRoutine(name, Infantry());
            break;
        case ProjectileType::Priest:
            StartRoutine(name, Priest());
            break;
        case ProjectileType::Archer:
            StartRoutine(name, Archer());
            break;
        case ProjectileType::Mage:
            StartRoutine(name, Mage());
            break;
        case ProjectileType::Assassin:
            StartRoutine(name, Assassin());
            break;
        case ProjectileType::Knight:
            StartRoutine(name, Knight());
            break;
        case ProjectileType::Warlock:
            StartRoutine(name, Warlock());
            break;
        case ProjectileType::Elementalist:
            StartRoutine(name, Elementalist());
            break;
        case ProjectileType::Machinegunner:
            StartRoutine(name, Machinegunner());
            break;
        case ProjectileType::Knightcommander:
            StartRoutine(name, Knightcommander());
            break;
        case ProjectileType::Monk:
            StartRoutine(name, Monk());
            break;
        case ProjectileType::Mercenaryleader:
            StartRoutine(name, Mercenaryleader());
            break;
        case ProjectileType::Swordmaster:
            StartRoutine(name, Swordmaster());
            break;
        case ProjectileType::Emperor:
            StartRoutine(name, Emperor());
            break;
        default:
            break;
    }
}

void TowerWeapon::RotateToTarget() {
    // While skillAfter is set the unit keeps its facing, even if the target crosses to the other
    // side.
    if (skillAfter) return;
    engine::Node* target = AttackTarget();
    if (!target) return;
    engine::Vec2 d = target->WorldPosition() - GetNode().WorldPosition();
    // Only the side matters, as the unit is mirrored and not turned. A target at offset (-1, 1)
    // gives 135 degrees and a negative x scale; straight up or down counts as left, and fabs keeps
    // the scale's size.
    float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    float& sx = GetNode().scale.x;
    if (angle <= -90.0f || angle >= 90.0f)
        sx = -std::fabs(sx);
    else
        sx = std::fabs(sx);
}

// Targets are held as ids and looked up when needed, so an enemy that has left the scene gives
// null instead of a stale pointer. Id 0 means no target.
engine::Node* TowerWeapon::AttackTarget() const {
    return attackTargetId ? GetScene().FindById(attackTargetId) : nullptr;
}

// Ids that no longer resolve are left out, so the result can be shorter than the stored list.
std::vector<engine::Node*> TowerWeapon::AttackMultTarget() const {
    std::vector<engine::Node*> out;
    for (uint32_t id : attackMultTarget)
        if (engine::Node* n = GetScene().FindById(id)) out.push_back(n);
    return out;
}

float TowerWeapon::Distance(const engine::Node& other) const {
    return engine::Vec2::Distance(other.WorldPosition(), GetNode().WorldPosition());
}

// ---- buffs ---------------------------------------------------------------------------------

void TowerWeapon::FindBuffToTower() {
    if (!towerManager) return;
    for (int i = 0; i < towerManager->GetTowerListLength(); ++i) {
        TowerWeapon* t = towerManager->GetTower(i);
        // Applies this unit's own buffEfficient to the others. The unit is not excluded, so it
        // buffs itself too when it is in the manager's list.
        if (t && Distance(t->GetNode()) <= kPriestBuffRadius) t->StartBuff(BuffSkill::PriestBuff, buffEfficient);
    }
}

void TowerWeapon::StartBuff(BuffSkill currentBuff, float buffEff) {
    engine::Log::Line(BuffSkillName(currentBuff));
    if (currentBuff == BuffSkill::ElseBuff) return;
    // One buff runs at a time, whatever its kind. A second one only refills the count; its kind
    // and strength are ignored, and the factor of the first stays.
    if (checkBuff) {
        buffCount = buffCountOrigin;
        return;
    }
    checkBuff = true;
    StartRoutine(BuffSkillName(currentBuff), BuffRoutine(currentBuff, buffEff));
}

// Multiplies both damages by 1.5 plus the strength until the count runs out, then restores the
// unbuffed values. A strength of 0.25 gives 1.75, so 29 damage becomes 50 after truncation.
engine::Routine TowerWeapon::BuffRoutine(BuffSkill kind, float buffEff) {
    float f = 1.5f + buffEff;
    const TowerVisualTemplate& look = kind == BuffSkill::PriestBuff ? PriestBuffTemplate
                                      : kind == BuffSkill::Bless    ? BlessBuffTemplate
                                                                    : BerserkBuffTemplate;
    engine::Node* visual = MakeVisual(look, kind == BuffSkill::PriestBuff ? spawnPointBuff : spawnPointPerk);
    uint32_t visualId = visual ? visual->Id() : 0;
    buffCount = buffCountOrigin;
    // Applied before the first wait, so the buff counts at once and not a tick later.
    attackDamage = static_cast<int>(static_cast<float>(attackDamage) * f);
    skillDamage = static_cast<int>(static_cast<float>(skillDamage) * f);
    while (buffCount > 0) {
        co_await engine::WaitGame(0.1);
        // Rebuilt from the unbuffed value on each tick: the factor never compounds, and a
        // reinforcement made during the buff is picked up within 0.1 s.
        attackDamage = static_cast<int>(f * static_cast<float>(UnbuffedDamage()));
        skillDamage = static_cast<int>(f * static_cast<float>(UnbuffedSkillDamage()));
        --buffCount;
    }
    // The picture is found again by id because it may have been removed while the routine waited.
    if (engine::Node* v = GetScene().FindById(visualId)) GetScene().Destroy(v);
    attackDamage = UnbuffedDamage();
    skillDamage = UnbuffedSkillDamage();
    // Cleared last, so a new buff can start only after the damages are back to normal.
    checkBuff = false;
}

// ---- crowd control and mana recovery ---------------------------------------------------------

engine::Node* TowerWeapon::MakeVisual(const TowerVisualTemplate& t, engine::Vec2 point) {
    // The picture belongs to the unit's node and sorts one step after it. Without a picture name
    // the node is still made, so callers get a valid id to clean up.
    engine::Node& v = GetScene().CreateNode(t.name.empty() ? "TowerVisual" : t.name, &GetNode());
    v.position = point;
    v.sortOrder = GetNode().sortOrder + 1;
    if (!t.picture.empty()) v.frame = GetEngine().resources.First(t.picture);
    return &v;
}

void TowerWeapon::BindTower(int type) {
    StartRoutine("BindTower", BindRoutine(type));
}

engine::Routine TowerWeapon::BindRoutine(int type) {
    // Overlapping binds: the first one remembers the unit's own rate and the last one to end
    // puts it back, so a second bind never restores the bound rate.
    if (bindCount == 0) rateBeforeBind = attackRate;
    ++bindCount;
    // A type outside 0 to 2 falls back to entry 1, which keeps the array index in bounds.
    size_t entry = type >= 0 && type < 3 ? static_cast<size_t>(type) : 1;
    engine::Node* visual = MakeVisual(towerCCTemplates[entry], spawnPointPerk);
    uint32_t visualId = visual->Id();
    attackRate = kBindRate;
    co_await engine::WaitGame(kBindSeconds);
    // With binds at 0 s and 4 s, the first ends at 6 s and leaves the count at 1; the second ends
    // at 10 s and restores the rate.
    if (--bindCount == 0) attackRate = rateBeforeBind;
    co_await engine::WaitGame(kMarkFade);
    if (engine::Node* v = GetScene().FindById(visualId)) GetScene().Destroy(v);
}

void TowerWeapon::SilenceTower() {
    StartRoutine("SilenceTower", SilenceRoutine());
}

engine::Routine TowerWeapon::SilenceRoutine() {
    engine::Node* visual = MakeVisual(towerCCTemplates[0], spawnPointPerk);
    uint32_t visualId = visual->Id();
    ++silenceCount;
    // Makes Gain add nothing. Mana already held stays, and ManaRecovery still works because it
    // adds to the mana directly.
    increasedMana = 0;
    co_await engine::WaitGame(kSilenceSeconds);
    // Likewise an earlier silence ending does not lift a later one.
    if (--silenceCount == 0) increasedMana = 10;
    co_await engine::WaitGame(kMarkFade);
    if (engine::Node* v = GetScene().FindById(visualId)) GetScene().Destroy(v);
}

void TowerWeapon::ManaRecovery() {
    StartRoutine("ManaRecovery", ManaRecoveryRoutine());
}

engine::Routine TowerWeapon::ManaRecoveryRoutine() {
    engine::Node* visual = MakeVisual(ManaRecoveryBuffTemplate, spawnPointBuff);
    uint32_t visualId = visual->Id();
    co_await engine::WaitGame(0.2);
    // These two kinds get the picture but no mana. The 30 is not capped at the maximum, which
    // MPFull allows for by testing with >=.
    if (atkProjectile != ProjectileType::Machinegunner && atkProjectile != ProjectileType::Elementalistskill)
        towerCurrentMP += 30;
    co_await engine::WaitGame(0.5);
    if (engine::Node* v = GetScene().FindById(visualId)) GetScene().Destroy(v);
}

void TowerWeapon::ResetTowerMP() {
    std::string name = FrameSetName(animationType);
    if (atkProjectile == ProjectileType::Elementalist && elementalistSkillOn) {
        // Clearing the flag along with halving the range keeps a second reset from halving it
        // again.
        elementalistSkillOn = false;
        attackRange *= 0.5f;
        Animation("PlaySkill");
        ChangeFrames(name, 0);
    }
    if (atkProjectile == ProjectileType::Machinegunner && towerCurrentMP > 0) {
        ChangeFrames(name, 1);
        attackRate = static_cast<float>(Timing("restartRate"));
    }
    // Ends a running buff by its count: BuffRoutine wakes within 0.1 s, leaves its loop and
    // restores the damages itself.
    buffCount = 0;
    skillAfter = false;
    // Goes back to the unit's starting mana, unlike ResetMP, which empties it.
    towerCurrentMP = towerInitialMP;
}

// ---- sound and the rest ----------------------------------------------------------------------

void TowerWeapon::SetSoundVolume(float volume) {
    // Applies the choice made in Setup: at volume 0.5 the audible machinegunner gets 0.025 and the
    // others stay at 0.
    if (atkProjectile == ProjectileType::Machinegunner)
        audioSource.SetVolume(checkMachinegunner ? volume / 20.0f : 0.0f);
    else
        audioSource.SetVolume(volume);
}

void TowerWeapon::Play(const std::string& clip) {
    // A muted unit returns before the bookkeeping, so lastClip and clipsPlayed record only clips
    // handed to the audio source.
    if (clip.empty() || audioSource.Volume() <= 0.0f) return;
    lastClip = clip;
    ++clipsPlayed;
    audioSource.clip = clip;
    audioSource.Play();
}

int TowerWeapon::ChangeForm() {
    return GetEngine().gameRandom.Range(1, 4);
}

// Draws from the engine's shared gameRandom, as ChangeForm does, so adding or dropping a call
// shifts the values later draws receive.
int TowerWeapon::DrawIndex(int n) {
    return GetEngine().gameRandom.Range(0, n);
}

void TowerWeapon::Animation(const std::string& state) {
    // The mercenary animator takes precedence when the node has both, and with neither the call
    // does nothing.
    if (mercenaryAnimator)
        mercenaryAnimator->ChangeAnimation(state);
    else if (animator)
        animator->ChangeAnimation(state);
}

void TowerWeapon::ChangeFrames(const std::string& name, int form) {
    if (animator) animator->ChangeForm(name, form);
}

// Turns an offset authored for a right-facing unit into a world position. Facing left, an offset
// of (0.5, 0.2) lands 0.5 to the left; only the sign of the scale is used, not its size.
engine::Vec2 TowerWeapon::At(engine::Vec2 point) const {
    const engine::Node& n = GetNode();
    float side = n.scale.x < 0.0f ? -1.0f : 1.0f;
    return n.WorldPosition() + engine::Vec2{point.x * side, point.y};
}

}  // namespace game
