/*
 * Connects the units with the rest of the game: callers reach the spawner, unit list, panels,
 * mana, enemies and game manager through this one object. It owns the settings that outlast a
 * single unit, such as templates, skins, perks, reinforcement and saved records. Awake has to run
 * before anything is summoned, because it finds or adds the spawner and the list. Most other
 * partners are optional, and a call without its partner does nothing or returns a neutral value.
 * Enemies and tiles are looked up by object name when first needed and then kept.
 */
#include "game/towers/TowerManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/TileManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/towers/ManaPool.h"
#include "game/towers/TowerAdapter.h"
#include "game/towers/TowerAttackRange.h"
#include "game/towers/TowerDataViewer.h"
#include "game/towers/TowerSpawner.h"
#include "game/towers/TowerWeapon.h"

namespace game {

int TowerManager::PatternOf(int unitIndex) const {
    // An index outside the roster gives -1, which is also the answer for every index when the
    // roster is empty.
    if (unitIndex < 0 || unitIndex >= GetTowerTemplateCount()) return -1;
    return PatternIndex(towerTemplates[static_cast<size_t>(unitIndex)].pattern);
}

// Without content (scenes about the enemies alone) there is no roster and nothing to summon.
TowerManager::TowerManager(GameManager* gm, const UnitContent* content) : GM(gm) {
    if (content) {
        visuals = *content;
        towerTemplates = content->units;
        towerSkinTemplates = content->skins;
    }
    // The units and skins now live in the two template lists, so the copies in visuals are dropped
    // and only the remaining content stays there.
    visuals.units.clear();
    visuals.skins.clear();
    // Every slot of row i starts as i, so unit 3 refers to skin 3 until a saved list replaces it.
    for (size_t i = 0; i < towerSkinList.size(); ++i) towerSkinList[i].fill(static_cast<int>(i));
}

void TowerManager::Awake() {
    engine::Node& node = GetNode();
    towerSpawner = node.GetBehaviour<TowerSpawner>();
    // An existing behaviour on the node is reused; adding a second one would split the unit list
    // or the spawner's state.
    if (!towerSpawner) towerSpawner = &node.AddBehaviour<TowerSpawner>(this);
    towerAdapter = node.GetBehaviour<TowerAdapter>();
    if (!towerAdapter) towerAdapter = &node.AddBehaviour<TowerAdapter>(this);
    spriteSR = GetEngine().resources.Frames("unit/Tower/swordmaster/swordmaster_skl_proj");
}

void TowerManager::Start() {
    // Damage is reported by tile, and RecordDamage turns the tile into a unit. The lambda captures
    // this, so the manager has to outlive its use as listener.
    if (EnemyManager* m = Enemies())
        m->SetDamageListener([this](int tile, float dealt, bool kill) { RecordDamage(tile, dealt, kill); });
}

void TowerManager::RecordDamage(int tile, float dealt, bool kill) {
    for (int i = 0; i < GetTowerListLength(); ++i) {
        TowerWeapon* t = GetTower(i);
        // The first unit on the tile gets the credit and the search ends there; damage from a tile
        // without a unit is not recorded.
        if (!t || t->tileIndex != tile) continue;
        t->damageDealt += dealt;
        if (kill) ++t->kills;
        return;
    }
}

// ---- summoning -----------------------------------------------------------------------------

void TowerManager::SpawnTower(Tile* tileTransform, int resultIndex, int resultNum) {
    // The spawner is used unchecked, here and in the other summoning calls, so Awake must have
    // run.
    towerSpawner->SpawnTower(tileTransform, resultIndex, resultNum);
    NoteMachinegunner(resultIndex);
}

Tile* TowerManager::BoardTile(int tileIndex) const {
    // Only a successful lookup is kept; until the tile manager exists, each call searches again
    // and the result is null.
    if (!tiles)
        if (engine::Node* node = GetScene().Find("TileManager")) tiles = node->GetBehaviour<TileManager>();
    return tiles ? tiles->GetTileTransform(tileIndex) : nullptr;
}

void TowerManager::SpawnTowerOnTile(int tileIndex, int resultIndex, int resultNum) {
    SpawnTower(BoardTile(tileIndex), resultIndex, resultNum);
}

void TowerManager::TutorialSpawnTowerOnTile(int tileIndex, int resultIndex) {
    // Unlike the other two ways to summon, the tutorial one does not pass through
    // NoteMachinegunner, so it never starts the 2 s timer.
    TutorialSpawnTower(BoardTile(tileIndex), resultIndex);
}

void TowerManager::SpawnLoadTowerOnTile(int tileIndex, int resultIndex, int resultNum) {
    SpawnLoadTower(BoardTile(tileIndex), resultIndex, resultNum);
}

void TowerManager::SpawnLoadTower(Tile* tileTransform, int resultIndex, int resultNum) {
    towerSpawner->SpawnLoadTower(tileTransform, resultIndex, resultNum);
    NoteMachinegunner(resultIndex);
}

// Only the first Machinegunners are heard: the flag is set 2 s after the first is asked for.
void TowerManager::NoteMachinegunner(int resultIndex) {
    if (resultIndex < 0 || resultIndex >= GetTowerTemplateCount()) return;
    // Reads the template rather than the index, so a skin put into the roster decides by its own
    // projectile kind.
    if (towerTemplates[static_cast<size_t>(resultIndex)].atkProjectile != ProjectileType::Machinegunner) return;
    // The flag is still false during the wait, so the running routine has to be checked too;
    // otherwise a second Machinegunner within the 2 s would start the wait again.
    if (!checkMachinegunner && !IsRoutineRunning("SetCheckMachinegunner"))
        StartRoutine("SetCheckMachinegunner", SetCheckMachinegunner());
}

void TowerManager::TutorialSpawnTower(Tile* tileTransform, int resultIndex) {
    towerSpawner->TutorialSpawnTower(tileTransform, resultIndex);
}

engine::Routine TowerManager::SetCheckMachinegunner() {
    co_await engine::WaitGame(2.0);
    checkMachinegunner = true;
}

void TowerManager::ReadyToSpawnTower() {
    // Arms the spawner; IsArmed reads the same flag back.
    towerSpawner->isOnTowerButton = true;
}

bool TowerManager::IsArmed() const {
    return towerSpawner && towerSpawner->isOnTowerButton;
}

int TowerManager::GetConvertResultCardNum(int resultIndex, int resultNum) const {
    return TowerSpawner::ConvertResultCardNum(resultIndex, resultNum);
}

int TowerManager::CurrentNumOfTower() const {
    return GetTowerListLength();
}

// ---- templates and settings ----------------------------------------------------------------

void TowerManager::SetTowerSkinList(const UnitSkinList& skinList) {
    towerSkinList = skinList;
    // Stops at the shorter of the two lists, so a skin list longer than the roster is harmless to
    // index.
    for (size_t i = 0; i < towerTemplates.size() && i < skinList.size(); ++i) {
        // Only slot 0 of a row selects the skin; the other slots are merely stored.
        int skin = skinList[i][0];
        // An unknown skin number keeps the template the unit already has. A valid one replaces the
        // whole template, so the unit's pattern and projectile kind come from the skin from then
        // on.
        if (skin >= 0 && skin < static_cast<int>(towerSkinTemplates.size()))
            towerTemplates[i] = towerSkinTemplates[static_cast<size_t>(skin)];
    }
}

void TowerManager::SetTowerPerk(int pattern, int amount) {
    // Suits outside the array are ignored here and read as 0 in GetPerk.
    if (pattern < 0 || pattern >= static_cast<int>(perks.size())) return;
    perks[static_cast<size_t>(pattern)] = amount;
}

int TowerManager::GetPerk(int pattern) const {
    return pattern >= 0 && pattern < static_cast<int>(perks.size()) ? perks[static_cast<size_t>(pattern)] : 0;
}

void TowerManager::SetSoundVolume(float volume) {
    // Kept even without a unit list, so the setting is not lost when it arrives before Awake.
    currentVolume = volume;
    if (towerAdapter) towerAdapter->SetSoundVolume(volume);
}

void TowerManager::ReinforceTower(int patternIndex, int amount) {
    if (patternIndex < 0 || patternIndex >= static_cast<int>(reinforceAmounts.size())) return;
    // The amount is stored per suit and also handed to the units already placed, because those are
    // changed only by the call below.
    reinforceAmounts[static_cast<size_t>(patternIndex)] = amount;
    if (towerAdapter) towerAdapter->ReinforceTower(patternIndex, amount);
}

int TowerManager::GetReinforceAmount(int index) const {
    if (index < 0 || index >= static_cast<int>(reinforceAmounts.size())) return -1;
    // Reads one less than was stored: an amount of 4 comes back as 3, and 1 as 0. An index outside
    // the array gives -1.
    return reinforceAmounts[static_cast<size_t>(index)] - 1;
}

// ---- the unit list -------------------------------------------------------------------------

TowerWeapon* TowerManager::GetTower(int index) const {
    return towerAdapter ? towerAdapter->GetTower(index) : nullptr;
}

int TowerManager::GetTowerListLength() const {
    return towerAdapter ? towerAdapter->GetTowerListLength() : 0;
}

void TowerManager::addTowerInAdapter(TowerWeapon* clone) {
    if (!towerAdapter) return;
    // The unit's tileIndex must be set before this call, since a waiting record is matched by
    // tile.
    towerAdapter->AddTower(clone);
    // A unit of a restored game takes its record back.
    for (auto it = pendingRecords.begin(); clone && it != pendingRecords.end(); ++it)
        if (it->tile == clone->tileIndex) {
            clone->damageDealt = static_cast<double>(it->damageDealt);
            clone->kills = it->kills;
            // A record is used up by the first unit on its tile. Erasing invalidates the iterator,
            // so the loop has to be left at once.
            pendingRecords.erase(it);
            break;
        }
}

// Damage is cut to a whole number, so 1234.9 is recorded as 1234. Taking the waiting records along
// means that a save made halfway through restoring loses none of them.
std::vector<UnitRecord> TowerManager::GetUnitRecords() const {
    std::vector<UnitRecord> records;
    for (int i = 0; i < GetTowerListLength(); ++i)
        if (const TowerWeapon* t = GetTower(i))
            records.push_back({t->tileIndex, static_cast<long long>(t->damageDealt), t->kills});
    // Records of a restored game whose units are still being summoned stay until they stand.
    records.insert(records.end(), pendingRecords.begin(), pendingRecords.end());
    return records;
}

void TowerManager::LoadUnitRecords(const std::vector<UnitRecord>& records) {
    // Replaces any records still waiting. They are given out only as units join the list, so this
    // has to happen before the restored units are added.
    pendingRecords = records;
}

// ---- panels --------------------------------------------------------------------------------

void TowerManager::OnTowerPanel(engine::Node* tower) {
    // A node without a weapon is only remembered by id, and the viewer stays as it was.
    if (!tower) return;
    if (TowerWeapon* weapon = tower->GetBehaviour<TowerWeapon>())
        OnPanel(weapon);
    else
        openPanelId = tower->Id();
}

void TowerManager::OnPanel(TowerWeapon* towerWeapon) {
    if (!towerWeapon) return;
    // The viewer's OnPanel calls back into OnAttackRange for the marker, so opening a panel runs
    // from here to the viewer and back.
    openPanelId = towerWeapon->GetNode().Id();
    if (towerDataViewer) towerDataViewer->OnPanel(towerWeapon);
}

void TowerManager::OffPanel() {
    // An id of 0 stands for no open panel.
    openPanelId = 0;
    if (towerDataViewer) towerDataViewer->OffPanel();
}

engine::Node* TowerManager::OpenPanel() const {
    // The viewer can close itself on Escape without clearing openPanelId, so its own state is
    // asked first. Without a viewer the id alone decides.
    if (towerDataViewer && !towerDataViewer->IsOpen()) return nullptr;
    return openPanelId ? GetScene().FindById(openPanelId) : nullptr;
}

void TowerManager::OnAttackRange(engine::Vec2 position, float range) {
    if (towerAttackRange) towerAttackRange->OnAttackRange(position, range);
}

void TowerManager::OffAttackRange() {
    if (towerAttackRange) towerAttackRange->OffAttackRange();
}

// ---- unit-wide actions ---------------------------------------------------------------------

void TowerManager::ResetTowerMP() {
    // The result needs no null check: the index stays below the length, and the list refuses null
    // units.
    for (int i = 0; i < GetTowerListLength(); ++i) GetTower(i)->ResetTowerMP();
}

void TowerManager::ManaRecovery() {
    for (int i = 0; i < GetTowerListLength(); ++i) GetTower(i)->ManaRecovery();
}

void TowerManager::BindRandomTower() {
    if (towerAdapter) towerAdapter->BindRandomTower();
}

void TowerManager::BindRandomTowers() {
    if (towerAdapter) towerAdapter->BindRandomTowers();
}

void TowerManager::SilenceRandomTowers() {
    if (towerAdapter) towerAdapter->SilenceRandomTowers();
}

void TowerManager::SetSpacialRend(engine::Node* picture) {
    spacialRend = picture;
    if (!picture) return;
    // The picture's own placement is saved so that a right-facing cast can restore it after a
    // mirrored one. A null picture leaves the last saved values untouched.
    spacialRendScale = picture->scale;
    spacialRendPosition = picture->position;
}

void TowerManager::SpacialRend(bool direction) {
    StartRoutine("SpacialRend", SpacialRendRoutine(direction));
}

engine::Routine TowerManager::SpacialRendRoutine(bool direction) {
    // A left-facing cast mirrors the picture; a right-facing one puts back its own placement, so
    // one left cast does not leave every later one mirrored.
    if (spriteSR.size() > 1 && spacialRend) {
        spacialRend->scale = direction ? spacialRendScale : engine::Vec2{-1.0f, 1.0f};
        spacialRend->position = direction ? spacialRendPosition : engine::Vec2{0.34f, 0.0f};
    }
    // Frame 0 is the resting picture, so the animation starts at 1 and returns to 0 afterwards: 6
    // frames give 5 steps of 0.1, about 0.5 in total.
    for (size_t i = 1; i < spriteSR.size(); ++i) {
        // Checked again at every step because SetSpacialRend can replace or clear the picture
        // during a wait.
        if (spacialRend) spacialRend->frame = spriteSR[i];
        co_await engine::WaitGame(0.1);
    }
    if (spacialRend && !spriteSR.empty()) spacialRend->frame = spriteSR[0];
}

// ---- mana pool and spells ------------------------------------------------------------------

void TowerManager::GainMana(int mana) {
    // With a mana pool attached, its count is the one that matters and currentMana is left alone.
    // Without one, the sum goes through SetCurrentMana to be limited there, so a negative gain
    // stops at 0.
    if (activePerkWeapon)
        activePerkWeapon->GainMana(mana);
    else
        SetCurrentMana(currentMana + mana);
}

int TowerManager::GetCurrentMana() const {
    return activePerkWeapon ? activePerkWeapon->GetCurrentMana() : currentMana;
}

// The limits 0 and kMaxMana are applied here only to the manager's own count; an attached pool
// receives the value as given.
void TowerManager::SetCurrentMana(int mana) {
    if (activePerkWeapon)
        activePerkWeapon->SetCurrentMana(mana);
    else
        currentMana = mana < 0 ? 0 : (mana > kMaxMana ? kMaxMana : mana);
}

void TowerManager::StartActivePerk(const std::string& perkName) {
    // Logged before the check, so the request shows in the log even when no pool is there to carry
    // it out.
    engine::Log::Line("TM: " + perkName);
    if (activePerkWeapon) activePerkWeapon->StartActivePerk(perkName);
}

void TowerManager::SetActivePerkButton(int index, int value) {
    if (index < 0 || index >= static_cast<int>(activePerks.size())) return;
    // Stored here whether or not a pool exists; an index outside the array reaches neither.
    activePerks[static_cast<size_t>(index)] = value;
    if (activePerkWeapon) activePerkWeapon->SetActivePerkButton(index, value);
}

// ---- effects on the touched enemy ----------------------------------------------------------

void TowerManager::StealGold(bool check) {
    int r = GetEngine().gameRandom.Range(0, 100);
    // Only draws ending in 7 pay. With check set, that is ten values, 7 to 97, or 10 in 100;
    // without it, only 7, 17, 27, 37 and 47, or 5 in 100.
    if ((check || r < 50) && r % 10 == 7 && GM) GM->TakeGoldToPlayer(1);
}

void TowerManager::TakeKnockbackToTarget(engine::Node& collision) {
    // A node without the enemy behaviour is passed over, so callers may hand in whatever node was
    // touched.
    if (Enemy* e = collision.GetBehaviour<Enemy>()) e->TakeKnockback();
}

void TowerManager::TakeSuperKnockbackToTarget(engine::Node& collision) {
    if (Enemy* e = collision.GetBehaviour<Enemy>()) e->TakeSuperKnockback();
}

void TowerManager::TakeArmorBreak(engine::Node& collision, float armorBreak) {
    // Armour break and damage look for EnemyHP, while the knockbacks look for Enemy, so a node
    // carrying just one of the two takes just part of a hit.
    if (EnemyHP* hp = collision.GetBehaviour<EnemyHP>()) hp->StartArmorBreak(armorBreak);
}

void TowerManager::TakeDamageToTarget(engine::Node& collision, int damage) {
    if (EnemyHP* hp = collision.GetBehaviour<EnemyHP>()) hp->TakeDamage(static_cast<float>(damage));
}

// ---- relays --------------------------------------------------------------------------------

// The enemy facade, found by its object name on first use.
EnemyManager* TowerManager::Enemies() const {
    // A failed search is not remembered, so relays used before the enemy manager exists do nothing
    // and start working once it can be found.
    if (!enemies)
        if (engine::Node* node = GetScene().Find("EnemyManager")) enemies = node->GetBehaviour<EnemyManager>();
    return enemies;
}

void TowerManager::TakeDamageEnemyIndex(int index, float damage) {
    if (EnemyManager* m = Enemies()) m->TakeDamageEnemyIndex(index, damage);
}
void TowerManager::TakeGatheringEnemyIndex(int index, float dirX, float dirY) {
    if (EnemyManager* m = Enemies()) m->TakeGatheringEnemyIndex(index, dirX, dirY);
}
void TowerManager::TakeDotDamageEnemyIndex(int index, int damage, int count) {
    if (EnemyManager* m = Enemies()) m->TakeDotDamageEnemyIndex(index, damage, count);
}
void TowerManager::TakeSlowEnemyIndex(int index, float damage, float reduceSpeed, float damageDelay) {
    if (EnemyManager* m = Enemies()) m->TakeSlowEnemyIndex(index, damage, reduceSpeed, damageDelay);
}
void TowerManager::TakeDamageAllEnemy(float damage) {
    if (EnemyManager* m = Enemies()) m->TakeDamageAllEnemy(damage);
}
void TowerManager::TakeDamageFrontEnemy(float damage) {
    if (EnemyManager* m = Enemies()) m->TakeDamageFrontEnemy(damage);
}
bool TowerManager::ExcecuteFrontEnemy() {
    EnemyManager* m = Enemies();
    // False also covers the case of no enemy manager, so callers cannot tell it from a refused
    // execution.
    return m && m->ExcecuteFrontEnemy();
}
void TowerManager::TakeCCEnemy(float reduceSpeed) {
    if (EnemyManager* m = Enemies()) m->TakeCCEnemy(reduceSpeed);
}
void TowerManager::TakeCCAllEnemy(float reduceSpeed) {
    if (EnemyManager* m = Enemies()) m->TakeCCAllEnemy(reduceSpeed);
}
void TowerManager::PauseAllEnemy() {
    if (EnemyManager* m = Enemies()) m->PauseAllEnemy();
}
void TowerManager::ResumeAllEnemy() {
    if (EnemyManager* m = Enemies()) m->ResumeAllEnemy();
}
void TowerManager::FreezeAllEnemy() {
    if (EnemyManager* m = Enemies()) m->FreezeAllEnemy();
}
void TowerManager::FreezeResumeAllEnemy() {
    if (EnemyManager* m = Enemies()) m->FreezeResumeAllEnemy();
}
int TowerManager::GetEnemyListCount() const {
    EnemyManager* m = Enemies();
    return m ? m->GetEnemyListCount() : 0;
}
const std::vector<Enemy*>* TowerManager::EnemyList() const {
    const EnemyAdapter* a = EnemyRegistry();
    // Null means there is no registry, which differs from a pointer to an empty list. The pointer
    // refers to the registry's own list, not a copy, so it follows later changes.
    return a ? &a->EnemyList() : nullptr;
}
const EnemyAdapter* TowerManager::EnemyRegistry() const {
    EnemyManager* m = Enemies();
    return m ? m->GetAdapter() : nullptr;
}
int TowerManager::GetFrontEnemyWayPointCount() const {
    EnemyManager* m = Enemies();
    return m ? m->GetFrontEnemyWayPointCount() : 0;
}
engine::Node* TowerManager::getTargetFromEnemyManager(int index) const {
    EnemyManager* m = Enemies();
    // Without an enemy manager the target is null and getTargetHP gives 0, so a caller sees the
    // same as for no living target.
    return m ? m->getTarget(index) : nullptr;
}
float TowerManager::getTargetHP(int index) const {
    EnemyManager* m = Enemies();
    return m ? m->getTargetHP(index) : 0.0f;
}
void TowerManager::TakeDamageToPlayer(int damage) {
    if (GM) GM->TakeDamageToPlayer(damage);
}
int TowerManager::GetCurrentPlayerHP() const {
    // Without a game manager, health and gold read as 0 and GetGamePlaying as false.
    return GM ? GM->GetCurrentPlayerHP() : 0;
}
int TowerManager::GetCurrentGold() const {
    return GM ? GM->GetCurrentGold() : 0;
}
bool TowerManager::GetGamePlaying() const {
    return GM && GM->GetGamePlaying();
}
void TowerManager::SetGrayScale(float value) {
    if (GM) GM->SetGrayScale(value);
}
void TowerManager::AddTowerInfo(int pos, int index, int pattern, int num) {
    if (GM) GM->AddTowerInfo(pos, index, pattern, num);
}
void TowerManager::EndSummoning(int tileIndex) {
    // Removes the first entry for the tile and leaves any further one; a tile that is not listed
    // changes nothing.
    auto it = std::find_if(summoning.begin(), summoning.end(),
                           [tileIndex](const towerPair& p) { return p.pos == tileIndex; });
    if (it != summoning.end()) summoning.erase(it);
}

void TowerManager::SaveData() {
    if (GM) GM->SaveData();
}
void TowerManager::CheckAllMission() {
    if (GM) GM->CheckAllMission();
}

}  // namespace game
