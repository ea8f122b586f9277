/*
 * Keeps the wave's enemies in one vector in which an enemy's place is also the number it is
 * addressed by, so each change of order is matched by SetListIndex on the enemies that moved.
 * Adding an enemy runs its Setup, stores it, connects it to the reach and, bonus releases aside,
 * gives it a health bar. Calls that take an index look the enemy up through At and pass the effect
 * on to the Enemy or its EnemyHP. RemoveEnemy ends the cycle: it destroys the nodes, empties the
 * list, and then either stops play or starts the closing wave.
 */
#include "game/enemies/EnemyAdapter.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/common/SliderPositionAutoSetter.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyHPViewer.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/WaveSystem.h"

namespace game {
namespace {

// Waits in game time, all used by RemoveEnemy: the first two run before the list is destroyed, the
// third between that and the closing wave.
constexpr double kCleanUpSeconds = 3.0;
constexpr double kLastWaveCleanUpSeconds = 10.0;
constexpr double kLastWaveDelay = 8.0;

}  // namespace

void EnemyAdapter::Awake() {
    // If no such node is found the pointer stays null: enemies are then set up without way points,
    // and RemoveEnemy ends once the list is empty.
    if (engine::Node* n = GetScene().Find("EnemyManager")) enemyManager = n->GetBehaviour<EnemyManager>();
}

// Gives null for a negative index as well as one past the end, which lets callers pass on an index
// without checking it first.
Enemy* EnemyAdapter::At(int i) const {
    return i >= 0 && i < static_cast<int>(enemyList.size()) ? enemyList[static_cast<size_t>(i)] : nullptr;
}

// Restores the rule that enemyList[i] has list index i, from the given place to the end; entries
// before it have not moved.
void EnemyAdapter::Renumber(size_t from) {
    for (size_t i = from; i < enemyList.size(); ++i) enemyList[i]->SetListIndex(static_cast<int>(i));
}

// Called once the clone is in the list, so the list already holds it when Changed is signalled.
void EnemyAdapter::Join(Enemy* clone) {
    clone->SetReach(&reach);
    if (clone->GetNode().Parent()) reach.Untrack();
    reach.Changed();
}

void EnemyAdapter::AddEnemy(int /*index*/, Enemy* clone) {
    if (!clone) return;
    // The count before push_back is the place the clone is about to take, so no renumbering is
    // needed.
    clone->Setup(enemyManager, enemyManager ? &enemyManager->GetWayPoints() : nullptr, GetEnemyListCount());
    enemyList.push_back(clone);
    Join(clone);
    if (clone->GetEnemyType() != EnemyType::Bonus) SpawnEnemyHPSlider(clone, clone->GetEnemyType());
}

void EnemyAdapter::AddEnemy(int index, Enemy* clone, engine::Vec2 origin, int moveCount) {
    if (!clone) return;
    // Here index is not a list place: it goes to Setup as the enemy's split value, and the list
    // place is the last argument.
    clone->Setup(enemyManager, enemyManager ? &enemyManager->GetWayPoints() : nullptr, origin, index, moveCount,
                 GetEnemyListCount());
    enemyList.push_back(clone);
    Join(clone);
    SpawnEnemyHPSlider(clone, clone->GetEnemyType());
}

void EnemyAdapter::AddEnemy(int index, Enemy* clone, engine::Vec2 origin, int moveCount, int position) {
    if (!clone) return;
    // Clamped before Setup, which is given the final place. In a list of 5, position 9 becomes 5
    // and appends, while -2 becomes 0 and puts the clone in front.
    if (position < 0) position = 0;
    if (position > GetEnemyListCount()) position = GetEnemyListCount();
    clone->Setup(enemyManager, enemyManager ? &enemyManager->GetWayPoints() : nullptr, origin, index, moveCount,
                 position);
    enemyList.insert(enemyList.begin() + position, clone);
    Renumber(static_cast<size_t>(position));
    Join(clone);
    SpawnEnemyHPSlider(clone, clone->GetEnemyType());
}

// Builds the bar as a canvas node with background, fill and text as children. The slider drives
// the fill, one behaviour keeps the bar over the enemy's node, and another is given the enemy's
// health to show.
void EnemyAdapter::SpawnEnemyHPSlider(Enemy* enemy, EnemyType type) {
    engine::Scene& scene = GetScene();
    bool boss = type == EnemyType::Boss;
    const engine::Resources& res = GetEngine().resources;
    engine::Node& bar = scene.CreateNode(boss ? "EnemyBossHPSlider" : "EnemyHPSlider", nullptr, engine::Space::Canvas);
    bar.size = boss ? engine::Vec2{110.0f, 14.0f} : engine::Vec2{70.0f, 9.0f};
    bar.sortOrder = -10;
    engine::Node& background = scene.CreateNode("Background", &bar, engine::Space::Canvas);
    background.size = bar.size;
    background.frame = res.Has("ui/white") ? res.First("ui/white") : nullptr;
    background.color = {0.08f, 0.06f, 0.08f, 0.85f};
    engine::Node& fill = scene.CreateNode("Fill", &bar, engine::Space::Canvas);
    fill.size = {bar.size.x, bar.size.y - 3.0f};
    fill.frame = background.frame;
    fill.color = boss ? engine::Color{0.72f, 0.25f, 0.95f, 1.0f} : engine::Color{0.9f, 0.18f, 0.16f, 1.0f};
    engine::Node& text = scene.CreateNode("TextRemainHP", &bar, engine::Space::Canvas);
    text.size = {60.0f, 24.0f};
    text.position = {bar.size.x * 0.5f + 24.0f, 0.0f};
    engine::Label& label = text.MakeLabel();
    label.fontSize = 20.0f;
    label.align = engine::TextAlign::Left;
    engine::Slider& slider = *(bar.slider = std::make_unique<engine::Slider>());
    slider.interactable = false;
    slider.fill = &fill;
    // The height of the enemy's node sets the offset: a height of 0.3 gives 8 + 0.3 * 63 = 26.9.
    auto& follow = bar.AddBehaviour<SliderPositionAutoSetter>();
    // Just above the head of frames centred on the enemy.
    follow.distance = {0.0f, 8.0f + enemy->GetNode().size.y * 63.0f};
    follow.Setup(&enemy->GetNode());
    bar.AddBehaviour<EnemyHPViewer>().Setup(enemy->GetHP());
}

int EnemyAdapter::GetFrontEnemyWayPointCount() const {
    return enemyList.empty() ? 0 : enemyList.front()->GetWayPointCount();
}

// A missing entry reads as 0 health, so FrontLiving and other callers see it as not living.
float EnemyAdapter::getTargetHP(int i) const {
    Enemy* e = At(i);
    return e && e->GetHP() ? e->GetHP()->CurrentHP() : 0.0f;
}

EnemyType EnemyAdapter::GetEnemyType(int i) const {
    Enemy* e = At(i);
    return e ? e->GetEnemyType() : EnemyType::Normal;
}

engine::Node* EnemyAdapter::GetEnemyObject(int i) const {
    Enemy* e = At(i);
    return e ? &e->GetNode() : nullptr;
}

int EnemyAdapter::FrontLiving(int from) const {
    for (int i = from < 0 ? 0 : from; i < GetEnemyListCount(); ++i)
        if (getTargetHP(i) >= 1.0f) return i;
    return -1;
}

// Moves an enemy forward by exchanging it with the first entry whose move count is not greater
// than its own. With move counts 9, 7, 8 and index 2, the search passes 9, stops at 7, and the
// list becomes 9, 8, 7. An equal count also stops the search, so the mover takes that place.
// Nothing happens while checkSequenceSwap is set, which callers can also do through
// SetCheckSwapSequence.
void EnemyAdapter::SwapSequence(int index) {
    if (checkSequenceSwap) return;
    Enemy* mover = At(index);
    if (!mover) return;
    int p = 0;
    while (p < index && enemyList[static_cast<size_t>(p)]->GetMoveCount() > mover->GetMoveCount()) ++p;
    if (p == index) return;
    checkSequenceSwap = true;
    std::swap(enemyList[static_cast<size_t>(p)], enemyList[static_cast<size_t>(index)]);
    enemyList[static_cast<size_t>(p)]->SetListIndex(p);
    enemyList[static_cast<size_t>(index)]->SetListIndex(index);
    checkSequenceSwap = false;
}

void EnemyAdapter::TakeDamageEnemyIndex(int i, float damage) {
    if (Enemy* e = At(i); e && e->GetHP()) e->GetHP()->TakeDamage(damage);
}

void EnemyAdapter::TakeTrueDamageEnemyIndex(int i, float damage) {
    if (Enemy* e = At(i); e && e->GetHP()) e->GetHP()->TakeTrueDamage(damage);
}

void EnemyAdapter::TakeGatheringEnemyIndex(int i, float dirX, float dirY) {
    if (Enemy* e = At(i)) e->TakeGathering(dirX, dirY);
}

// The damage part is applied on every hit, whatever becomes of the slow.
void EnemyAdapter::TakeSlowEnemyIndex(int i, float damage, float reduceSpeed, float damageDelay) {
    Enemy* e = At(i);
    if (!e) return;
    if (EnemyHP* hp = e->GetHP()) {
        hp->setDelay(damageDelay);
        hp->StartDamageDelay(damage);
    }
    // With no slow running, a new one starts. Otherwise only a reduceSpeed no larger than the
    // current one takes over and sets the count to 4: against a running 0.5, a 0.3 replaces it and
    // a 0.7 changes nothing.
    if (e->getSlowCount() <= 0) {
        e->StartSlow(reduceSpeed);
    } else if (reduceSpeed <= e->GetReduceSpeed()) {
        e->setReduceSpeed(reduceSpeed);
        e->setSlowCount(4);
    }
}

void EnemyAdapter::TakeDotDamageEnemyIndex(int i, int count) {
    if (Enemy* e = At(i)) e->TakeDotDamageAdapter(dotDamage, count);
}

void EnemyAdapter::TakeDamageAllEnemy(float damage) {
    // The blow reaches the enemies listed when it began, each once: a death may add an enemy to
    // the list (at its front, for a merged golem), and new entries are left for the next blow.
    // Entries are only destroyed by the wave's clean-up, so the pointers stay good meanwhile.
    const std::vector<Enemy*> targets = enemyList;
    for (Enemy* e : targets)
        if (EnemyHP* hp = e->GetHP()) hp->TakeDamage(damage);
}

void EnemyAdapter::PauseAllEnemy() {
    for (Enemy* e : enemyList) e->PauseEnemy();
}

void EnemyAdapter::ResumeAllEnemy() {
    for (Enemy* e : enemyList) e->ResumeEnemy();
}

// Entries with health of 1 or less are passed over, which leaves out the corpses still in the
// list.
void EnemyAdapter::FreezeAllEnemy() {
    for (Enemy* e : enemyList)
        if (e->GetHP() && e->GetHP()->CurrentHP() > 1.0f) e->FreezeEnemy();
}

// Has no health check, so an enemy that was frozen and has lost its health since is reached too.
void EnemyAdapter::FreezeResumeAllEnemy() {
    for (Enemy* e : enemyList) e->FreezeResumeEnemy();
}

void EnemyAdapter::StartRemoveEnemy() {
    // IsRemoving asks for the routine by this same name, so the two must stay equal.
    StartRoutine("RemoveEnemy", RemoveEnemy());
}

engine::Routine EnemyAdapter::RemoveEnemy() {
    WaveSystem* waves = enemyManager ? enemyManager->GetWaveSystem() : nullptr;
    int wave = waves ? waves->GetCurrentWave() : 0;
    co_await engine::WaitGame(wave > EnemyContent::kLastWave ? kLastWaveCleanUpSeconds : kCleanUpSeconds);
    // Runs over the list as it is after the wait, so enemies added meanwhile go too. The list is
    // emptied in the same step, before the next wait, so it never holds pointers to destroyed
    // enemies across a suspension.
    for (Enemy* e : enemyList) GetScene().Destroy(&e->GetNode());
    enemyList.clear();
    reach.Changed();
    if (!enemyManager) co_return;
    // Read again because the wave number may have changed during the wait.
    wave = waves ? waves->GetCurrentWave() : 0;
    if (waves && wave < waves->GetMaxWave()) {
        enemyManager->SetGamePlaying(false);
        co_return;
    }
    co_await engine::WaitGame(kLastWaveDelay);
    enemyManager->SetGamePlaying(false);
    int life = enemyManager->GetCurrentPlayerHP();
    // A spent life has ended the game; no further closing wave is sized by it.
    if (life <= 0 || !waves) co_return;
    // The closing wave is sized by the remaining life, so this has to come before
    // StartWaveForIndex.
    waves->SetLastWaveMaxEnemy(life);
    if (enemyManager->GetGameMode() > 1) {
        if (life == 1)
            enemyManager->SetElement("A1");
        else if (life == enemyManager->GetMaxHP())
            enemyManager->SetElement("A0");
    }
    waves->StartWaveForIndex(EnemyContent::kLastWave);
}

}  // namespace game
