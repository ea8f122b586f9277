/*
 * Turns a wave into enemies coming out of an animated portal. StartWave sets the countdown and
 * starts the Release routine, which plays the opening frames, creates enemies in a pattern picked
 * by the wave's count, and plays the closing frames. While portalCheck is set, Update keeps the
 * open-portal loop running. Released, summoned and split enemies all pass through MakeEnemy, which
 * builds the node and hands it to the manager's list. DestroyEnemy counts down from the same total
 * and asks the manager to clean up when the last one goes.
 */
#include "game/enemies/EnemySpawner.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/common/ContactLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/Movement2D.h"
#include "game/enemies/WaveSystem.h"

namespace game {
namespace {

constexpr double kPortalFrameSeconds = 0.1;
// ShowPortal clamps this index, so a shorter closing sequence shows its last frame instead.
constexpr size_t kClosedFrame = 8;
constexpr int kSummonCount = 10;
constexpr int kLastRegularWave = 40;
constexpr int kEnemySortOrder = 10;

}  // namespace

void EnemySpawner::Awake() {
    pathOn = "unit/Enemy/enemy_portal/enemy_portal_on/org";
    pathOff = "unit/Enemy/enemy_portal/enemy_portal_off/org";
    pathIng = "unit/Enemy/enemy_portal/enemy_portal_ing/org";
}

void EnemySpawner::Start() {
    if (engine::Node* n = GetScene().Find("EnemyManager")) enemyManager = n->GetBehaviour<EnemyManager>();
    portal = GetScene().Find("EnemyPortal");
    LoadPortal();
    ShowPortal(PortalOff, kClosedFrame);
}

// Must run again after each change of the three paths, since the sequences are fetched here and
// not when they are shown.
void EnemySpawner::LoadPortal() {
    const engine::Resources& res = GetEngine().resources;
    PortalOn = res.Frames(pathOn);
    PortalOff = res.Frames(pathOff);
    PortalIng = res.Frames(pathIng);
}

void EnemySpawner::ShowPortal(const engine::FrameSequence& frames, size_t index) {
    if (!portal || frames.empty()) return;
    portal->frame = frames[index < frames.size() ? index : frames.size() - 1];
}

void EnemySpawner::SwapPortalSkin(int skin) {
    skinValue = skin;
    // Skins 0 and 2 share one look. Another value outside 0 to 2 is still stored in skinValue but
    // leaves the current paths and frames in place.
    const char* look = skin == 0 || skin == 2 ? "org" : skin == 1 ? "summer" : nullptr;
    if (!look) return;
    pathOn = path + "enemy_portal_on/" + look;
    pathOff = path + "enemy_portal_off/" + look;
    pathIng = path + "enemy_portal_ing/" + look;
    LoadPortal();
}

void EnemySpawner::StartWave(const Wave& wave) {
    currentWave = wave;
    int index = enemyManager ? enemyManager->GetCurrentWave() : 0;
    // Waves from 41 on swap to the bonus portal for skins 0 and 1 only; with skin 2 the portal
    // keeps its current look.
    if (index > kLastRegularWave && (skinValue == 0 || skinValue == 1)) {
        const char* look = skinValue == 0 ? "org" : "summer";
        std::string bonus = "unit/Enemy/bonus_portal/";
        pathOn = bonus + "bonus_portal_on/" + look;
        pathOff = bonus + "bonus_portal_off/" + look;
        pathIng = bonus + "bonus_portal_ing/" + look;
        LoadPortal();
    }
    // The countdown starts from the wave's full count, which can exceed what the portal releases:
    // a count of 7 releases one enemy, leaving room for one that splits in two twice (1 + 2 + 4).
    currentEnemyCount = currentWave.maxEnemyCount;
    released = 0;
    // Stops a release still in progress, so that two waves do not feed the portal at once.
    StopRoutine("Release");
    StartRoutine("Release", Release());
}

engine::Routine EnemySpawner::Release() {
    for (size_t i = 0; i < PortalOn.size(); ++i) {
        ShowPortal(PortalOn, i);
        co_await engine::WaitGame(kPortalFrameSeconds);
    }
    // Set only once the opening frames are done, otherwise Update's loop would draw over them.
    portalCheck = true;
    const double s = currentWave.spawnTime;
    const int n = currentWave.maxEnemyCount;
    const bool last = enemyManager && enemyManager->GetCurrentWave() > kLastRegularWave;
    // The count selects the pattern. 14 and 22 are twice 7 and 11, and 11 is one enemy plus the
    // ten of a summon. Past wave 40 these small counts lose their special meaning and fall to the
    // plain loop, which releases that many of the first template.
    if (n == 30 || n == 40 || n == 50) {
        // 20 + 10, 20 + 20 and 25 + 25 of the first and second template.
        const int first = n == 50 ? 25 : 20;
        const int second = n - first;
        for (int i = 0; i < first; ++i) {
            MakeEnemy(0);
            co_await engine::WaitGame(s);
        }
        for (int i = 0; i < second; ++i) {
            MakeEnemy(1);
            co_await engine::WaitGame(s);
        }
    } else if (!last && (n == 2 || n == 14 || n == 22)) {
        MakeEnemy(0);
        // A fixed gap, independent of the wave's spawnTime.
        co_await engine::WaitGame(5.0);
        MakeEnemy(0);
    } else if (!last && n == 3) {
        MakeEnemy(0);
        co_await engine::WaitGame(3.0);
        MakeEnemy(1);
    } else if (!last && (n == 7 || n == 11)) {
        MakeEnemy(0);
        co_await engine::WaitGame(s);
    } else {
        for (int i = 0; i < n; ++i) {
            MakeEnemy(0);
            co_await engine::WaitGame(s);
        }
        if (last && (n == 7 || n == 11)) co_await engine::WaitGame(s);
    }
    co_await engine::WaitGame(1.0);
    // Cleared before the closing frames, so the open loop ends at its next step and leaves the
    // picture to them.
    portalCheck = false;
    for (size_t i = 0; i < PortalOff.size(); ++i) {
        ShowPortal(PortalOff, i);
        co_await engine::WaitGame(kPortalFrameSeconds);
    }
}

void EnemySpawner::Update() {
    // The check flag keeps a second loop from starting while one runs; a finished loop clears it
    // and is started again by a later Update.
    if (portalCheck && !check) StartRoutine("PortalIng", PortalIngAnimation());
}

engine::Routine EnemySpawner::PortalIngAnimation() {
    check = true;
    for (size_t i = 0; i < PortalIng.size() && portalCheck; ++i) {
        ShowPortal(PortalIng, i);
        co_await engine::WaitGame(kPortalFrameSeconds);
    }
    // With no frames the loop waits a frame so it is not restarted within the same one.
    if (PortalIng.empty()) co_await engine::NextFrame();
    check = false;
}

void EnemySpawner::DestroyEnemy() {
    // The old count is tested so that the clean-up runs once, on the step from 1 to 0. Further
    // calls at zero do nothing.
    int before = currentEnemyCount;
    if (currentEnemyCount > 0) --currentEnemyCount;
    if (before == 1 && enemyManager) enemyManager->RemoveEnemyOfEnemyAdapter();
}

void EnemySpawner::SummonEnemy(uint32_t originId, engine::Vec2 origin, int moveCount) {
    mCount = moveCount;
    StartRoutine("Summon", Summon(originId, origin));
}

engine::Routine EnemySpawner::Summon(uint32_t originId, engine::Vec2 origin) {
    // Held for the whole summon, across the waits between its ten enemies, and released after the
    // last.
    if (enemyManager) enemyManager->SetCheckSwapSequence(true);
    for (int i = 0; i < kSummonCount; ++i) {
        // The summoner is followed while it exists.
        if (engine::Node* n = GetScene().FindById(originId); n && !n->Destroyed()) origin = n->position;
        // The loop index goes along as the list position, so the ten enemies are told apart from 0
        // to 9.
        MakeEnemy(1, origin, mCount, i);
        co_await engine::WaitGame(currentWave.spawnTime);
    }
    if (enemyManager) enemyManager->SetCheckSwapSequence(false);
}

// The remainder of the waypoint count by 4 picks the axis and sign, and the split level the
// distance. For example, split 0 with moveCount 6 gives remainder 2, so {0, -0.5}; split 1 with
// moveCount 4 gives {0, 0.2}.
engine::Vec2 EnemySpawner::SplitOffset(int split, int moveCount) {
    float d = split == 1 ? 0.2f : 0.5f;
    if (moveCount == 1) return {d, 0.0f};
    switch (moveCount % 4) {
        case 0:
            return {0.0f, d};
        case 1:
            return {d, 0.0f};
        case 2:
            return {0.0f, -d};
        default:
            return {-d, 0.0f};
    }
}

void EnemySpawner::SplitEnemy(engine::Vec2 origin, int split, int moveCount) {
    // Levels 0 and 1 yield two children each, from template 1 and then template 2; level 2 ends
    // the chain.
    if (split >= 2) return;
    if (enemyManager) enemyManager->SetCheckSwapSequence(true);
    MakeEnemy(split + 1, origin, moveCount);
    MakeEnemy(split + 1, origin + SplitOffset(split, moveCount), moveCount);
    if (enemyManager) enemyManager->SetCheckSwapSequence(false);
}

// Returns null only for a wave without templates; an index out of range, negative ones included,
// gets the last entry.
const EnemyTemplate* EnemySpawner::TemplateAt(int index) const {
    const auto& list = currentWave.enemyTemplates;
    if (list.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    // The content check makes every wave carry the templates its pattern uses; a table that does
    // not still releases its last template, so the wave can end.
    engine::Log::Warning("EnemySpawner: wave has no template " + std::to_string(index));
    return &list.back();
}

Enemy* EnemySpawner::CreateEnemy(int index) {
    const EnemyTemplate* t = TemplateAt(index);
    if (!t) return nullptr;
    const engine::Resources& res = GetEngine().resources;
    engine::Node& node = GetScene().CreateNode(t->name);
    // The picture keeps its shape: its longer side is the template's drawn size.
    const engine::Frame* look = res.First(t->sprites.walk);
    const float lookW = look ? static_cast<float>(look->FullW()) : 1.0f;
    const float lookH = look ? static_cast<float>(look->FullH()) : 1.0f;
    const float longer = lookW > lookH ? lookW : lookH;
    const float drawn = t->drawSize;
    // A 200 by 100 frame with drawSize 0.3 becomes 0.3 by 0.15. Without a frame both sides count
    // as 1, giving a square.
    node.size =
        longer > 0.0f ? engine::Vec2{drawn * lookW / longer, drawn * lookH / longer} : engine::Vec2{drawn, drawn};
    node.sortOrder = kEnemySortOrder;
    // The contact area follows size, not drawSize: a size of 0.3 gives a square of 0.21, whatever
    // the picture's scale.
    node.SetTrigger(engine::Rect{{0.0f, 0.0f}, {t->size * 0.7f, t->size * 0.7f}});
    node.triggerLayer = kEnemyContactLayer;
    node.triggerMask = 0;
    EnemyAnimator::Sequences seq;
    seq.walk = res.Frames(t->sprites.walk);
    seq.die = res.Frames(t->sprites.die);
    if (!t->sprites.skill.empty()) seq.skill = res.Frames(t->sprites.skill);
    if (!t->sprites.revive.empty()) seq.revive = res.Frames(t->sprites.revive);
    if (!seq.walk.empty()) node.frame = seq.walk.front();
    node.AddBehaviour<Movement2D>(t->speed);
    Enemy& enemy = node.AddBehaviour<Enemy>(t->type, t->kind);
    if (!t->kindName.empty()) enemy.SetKindName(t->kindName);
    if (!t->sprites.assemble.empty()) enemy.animSummation = res.Frames(t->sprites.assemble);
    if (!t->sprites.effect.empty()) enemy.bossSkillFrames = res.Frames(t->sprites.effect);
    node.AddBehaviour<EnemyHP>(t->maxHP, t->armor).SetManager(enemyManager);
    node.AddBehaviour<EnemyAnimator>(std::move(seq));
    ++released;
    return &enemy;
}

// The enemy is null when the wave has no templates. Without a manager it is still created and
// returned, but joins no list.
Enemy* EnemySpawner::MakeEnemy(int index) {
    Enemy* e = CreateEnemy(index);
    if (e && enemyManager) enemyManager->AddEnemyToEnemyAdapter(index, e);
    return e;
}

Enemy* EnemySpawner::MakeEnemy(int index, engine::Vec2 origin, int moveCount) {
    Enemy* e = CreateEnemy(index);
    if (e && enemyManager) enemyManager->AddEnemyToEnemyAdapter(index, e, origin, moveCount);
    return e;
}

Enemy* EnemySpawner::MakeEnemy(int index, engine::Vec2 origin, int moveCount, int listIdx) {
    Enemy* e = CreateEnemy(index);
    if (e && enemyManager) enemyManager->AddEnemyToEnemyAdapter(index, e, origin, moveCount, listIdx);
    return e;
}

}  // namespace game
