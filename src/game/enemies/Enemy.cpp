/*
 * Runs one enemy from its spawn to its death. A Setup puts it on the path and begins the walk, and
 * Update then checks each frame whether it has passed its waypoint and moves its marks along.
 * Slows, lingering damage, fades and kind skills are routines that share the speed scales in
 * Movement2D, the animator speed, the node's tag and the tick counters. Death and arrival both end
 * in OnDie, which acts once and then tells the manager.
 */
#include "game/enemies/Enemy.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/common/DamageSource.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/Movement2D.h"

namespace game {
namespace {

// The legs that start at these waypoints face the other way.
constexpr int kFlipWaypoints[] = {22, 40, 47, 60, 78, 85};
constexpr int kFadeSteps = 10;
constexpr double kFadeStepSeconds = 0.03;
constexpr double kFadeOutDelay = 0.8;
constexpr int kSlowBlockTicks = 10;
constexpr double kSlowTickSeconds = 0.1;
constexpr double kDotTickSeconds = 0.25;
constexpr int kLateModeSlowCount = 15;
constexpr double kAssemblyFrameSeconds = 0.2;

bool IsFlipWaypoint(int index) {
    for (int w : kFlipWaypoints)
        if (w == index) return true;
    return false;
}

// An enemy made on the path with this current index faces the way a walker from the portal would
// face there: flipped after an odd number of flip points behind it.
bool StartsFlipped(int index) {
    // Only flip points below index count, because NextMoveTo itself flips when it leaves one.
    // Index 30 has 22 behind it and starts flipped; index 45 has 22 and 40 behind it and does not;
    // index 22 starts unflipped and is turned by BeginWalk.
    int flips = 0;
    for (int w : kFlipWaypoints)
        if (w < index) ++flips;
    return flips % 2 == 1;
}

}  // namespace

void Enemy::CommonSetup(EnemyManager* manager, const std::vector<engine::Vec2>* points, int index) {
    enemyManager = manager;
    movement2D = GetNode().GetBehaviour<Movement2D>();
    enemyHP = GetNode().GetBehaviour<EnemyHP>();
    animEnemy = GetNode().GetBehaviour<EnemyAnimator>();
    if (movement2D && manager) movement2D->SetWaveSystem(manager->GetWaveSystem());
    listIndex = index;
    // The path is borrowed, not copied, and its length is taken once here, so the vector must
    // outlive the enemy and keep its points.
    wayPoints = points;
    wayPointCount = points ? static_cast<int>(points->size()) : 0;
    GetNode().tag = kTag;
}

void Enemy::Setup(EnemyManager* manager, const std::vector<engine::Vec2>* points, int index) {
    CommonSetup(manager, points, index);
    if (manager) slowCountOrigin = manager->GetSlowCountOrigin();
    currentIndex = 0;
    if (wayPointCount > 0) GetNode().position = (*wayPoints)[0];
    BeginWalk();
    StartRoutine("SpawnAlpha", SpawnAlpha(true));
}

void Enemy::Setup(EnemyManager* manager, const std::vector<engine::Vec2>* points, engine::Vec2 spawnPoint,
                  int splitLevel, int count, int index) {
    CommonSetup(manager, points, index);
    split = splitLevel;
    // BeginWalk adds one to both numbers again, so a count of 12 sets 11 here and the enemy heads
    // for waypoint 12, walking from spawnPoint instead of from a waypoint.
    moveCount = count - 1;
    currentIndex = count - 1;
    if (currentIndex < 0) currentIndex = 0;
    GetNode().position = spawnPoint;
    if (StartsFlipped(currentIndex)) Flip();
    BeginWalk();
    StartRoutine("SpawnAlpha", SpawnAlpha(true));
}

void Enemy::Start() {
    // Read before any skill changes the speed, since SumGolem, RichSkill and ReviveSkeleton all go
    // back to this value.
    if (movement2D) originSpeed = movement2D->GetSpeed();
    if (enemyType == EnemyType::Boss && enemyKinds == EnemyKinds::Goblin) {
        engine::Node& effect = GetScene().CreateNode("BossSkillEffect", &GetNode());
        effect.sortOrder = GetNode().sortOrder + 1;
        EnemyAnimator::Sequences frames;
        frames.skill = bossSkillFrames;
        animEnemyBossSkill = &effect.AddBehaviour<EnemyAnimator>(std::move(frames));
    }
    if (enemyType == EnemyType::Boss && enemyKinds == EnemyKinds::Golem3) StartRoutine("SumGolem", SumGolem());
    // Modes above 10 replace whatever origin was set before. With blocks of ten ticks, 15 makes a
    // slow last 20 ticks.
    if (enemyManager && enemyManager->GetGameMode() > 10) slowCountOrigin = kLateModeSlowCount;
}

void Enemy::SetReach(EnemyReach* enemyReach) {
    if (movement2D) movement2D->SetReach(enemyReach);
    if (enemyHP) enemyHP->SetReach(enemyReach);
}

engine::Vec2 Enemy::Position() const {
    return GetNode().position;
}

int Enemy::GetCurrentWave() const {
    return enemyManager ? enemyManager->GetCurrentWave() : 0;
}

const std::string& Enemy::GetEnemyTag() const {
    return GetNode().tag;
}

// ---- walking -----------------------------------------------------------------------------

float Enemy::DistanceToTarget() const {
    // No target gives distance 0, which can't exceed a remembered distance of 0 or more, so Walk
    // does not turn.
    if (currentIndex < 0 || currentIndex >= wayPointCount) return 0.0f;
    return engine::Vec2::Distance(GetNode().position, (*wayPoints)[static_cast<size_t>(currentIndex)]);
}

void Enemy::BeginWalk() {
    NextMoveTo();
    // Negative means nothing was measured yet. Left so, the first Walk would take any distance as
    // growth and skip a waypoint.
    if (preDistanceOfEnemyFromWayPoint < 0.0f) preDistanceOfEnemyFromWayPoint = DistanceToTarget();
}

// Each frame, once the enemy has moved: it turns for the next waypoint from wherever it is (never
// snapped) once its distance to the current one starts to grow.
void Enemy::Walk() {
    // Despite its name, onMoveStop is true while the enemy walks; NextMoveTo clears it at the end
    // of the path.
    if (!onMoveStop) return;
    float d = DistanceToTarget();
    // Distances of 0.03, 0.01 and 0.02 mean the waypoint was passed, so the third one turns the
    // enemy. A knockback also makes the distance grow, but must not count as passing.
    if (d > preDistanceOfEnemyFromWayPoint && !(movement2D && movement2D->GetCheckKnockback())) {
        NextMoveTo();
        // Measured again to the new waypoint; keeping the old, short distance would make the next
        // frame look like growth and turn the enemy again.
        d = DistanceToTarget();
    }
    preDistanceOfEnemyFromWayPoint = d;
}

void Enemy::NextMoveTo() {
    ++moveCount;
    if (moveCount > 1 && enemyKinds != EnemyKinds::Golem3 && enemyManager) enemyManager->SwapSequence(listIndex);
    if (IsFlipWaypoint(currentIndex)) Flip();
    // The last waypoint has no next one, so reaching it is the arrival. A path of one point or
    // none comes here on the first call, from within Setup.
    if (currentIndex >= wayPointCount - 1) {
        if (onMoveStop) OnDie(EnemyDestroyType::Arrive);
        onMoveStop = false;
        return;
    }
    ++currentIndex;
    // Aimed from where the enemy stands, so an overshoot at the last waypoint is made up on this
    // leg. A length near zero gives a zero direction, as it can't be normalized.
    engine::Vec2 to = (*wayPoints)[static_cast<size_t>(currentIndex)] - GetNode().position;
    currentDirection = to.Length() < 0.00001f ? engine::Vec2{} : to.Normalized();
    if (movement2D) movement2D->MoveTo(currentDirection);
}

void Enemy::Flip() {
    GetNode().scale.x = -GetNode().scale.x;
    changeDirection = -changeDirection;
}

// ---- every frame -------------------------------------------------------------------------

void Enemy::Update() {
    // OnDie only sets the flag; the death animation is triggered here, once, on the next Update.
    if (checkEnemyState) {
        if (animEnemy) animEnemy->SetTrigger("ondie");
        checkEnemyState = false;
    }
    // Marks are not created as children of the enemy, so their positions have to be copied each
    // frame.
    if (engine::Node* mark = MarkNode(debuffMarkId)) mark->position = GetNode().position + spawnPointDebuff;
    if (engine::Node* mark = MarkNode(perkMarkId)) mark->position = GetNode().position + spawnPointPerk;
    Walk();  // its movement ran before it, in the same frame
}

void Enemy::SetAnimatorSpeed(float speed) {
    if (animEnemy) animEnemy->SetSpeed(speed);
}

void Enemy::SetAlpha(float alpha) {
    // Ten float steps of 0.1 don't add up to exactly 1 or 0, so the ends are clamped.
    GetNode().color.a = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
}

// The fade in takes about 0.3 seconds, ten steps of 0.03. The fade out first holds the body as it
// is for 0.8 seconds, then jumps to full alpha and fades, about 1.1 seconds in all.
engine::Routine Enemy::SpawnAlpha(bool crease) {
    if (crease) {
        float alpha = 0.0f;
        SetAlpha(alpha);
        for (int i = 0; i < kFadeSteps; ++i) {
            alpha += 0.1f;
            SetAlpha(alpha);
            co_await engine::WaitGame(kFadeStepSeconds);
        }
    } else {
        co_await engine::WaitGame(kFadeOutDelay);
        float alpha = 1.0f;
        SetAlpha(alpha);
        for (int i = 0; i < kFadeSteps; ++i) {
            alpha -= 0.1f;
            SetAlpha(alpha);
            co_await engine::WaitGame(kFadeStepSeconds);
        }
    }
}

// ---- status effects ----------------------------------------------------------------------

void Enemy::TakeKnockback() {
    if (enemyHP && enemyHP->CurrentHP() > 0.0f && enemyType != EnemyType::Boss && movement2D) movement2D->Knockback();
}

// Unlike TakeKnockback, this one also moves bosses.
void Enemy::TakeSuperKnockback() {
    if (enemyHP && enemyHP->CurrentHP() > 0.0f && movement2D) movement2D->Knockback();
}

void Enemy::TakeGathering(float dirX, float dirY) {
    if (enemyHP && enemyHP->CurrentHP() > 0.0f && enemyType != EnemyType::Boss && movement2D)
        movement2D->GatheringEnemy(dirX, dirY);
}

void Enemy::PauseEnemy() {
    SetAnimatorSpeed(0.0f);
    // Pause, freeze and slow each have their own scale in Movement2D, so ending one does not lift
    // the others. The animator has a single speed, which is why timeStop keeps a running slow from
    // starting it again during a pause.
    if (movement2D) movement2D->SetEnemyTimeScale(0.0f);
    timeStop = true;
}

void Enemy::ResumeEnemy() {
    if (!timeStop) return;
    SetAnimatorSpeed(1.0f);
    if (movement2D) movement2D->SetEnemyTimeScale(1.0f);
    timeStop = false;
}

void Enemy::FreezeEnemy() {
    if (!HasPerkMark() && enemyManager)
        SpawnPerkEffect(enemyManager->GetEnemyPerkTemplate(enemyType == EnemyType::Boss ? 3 : 2));
    SetAnimatorSpeed(0.0f);
    if (movement2D) movement2D->SetEnemyPerkScale(0.0f);
}

void Enemy::FreezeResumeEnemy() {
    RemovePerkEffect();
    SetAnimatorSpeed(1.0f);
    if (movement2D) movement2D->SetEnemyPerkScale(1.0f);
}

void Enemy::StartSlow(float reduce) {
    StartRoutine("SlowEnemy", SlowEnemy(reduce));
}

engine::Routine Enemy::SlowEnemy(float reduce) {
    reduceSpeed = reduce;
    if (!timeStop) SetAnimatorSpeed(reduceSpeed);
    if (movement2D) movement2D->SetEnemySlowScale(reduceSpeed);
    // Starts the count over. An origin of 10 gives one block, about a second; 15 gives two,
    // because the count is only tested between blocks and ends at -5.
    slowCount = slowCountOrigin;
    while (slowCount > 0) {
        // A block of ticks always runs to its end.
        for (int i = 0; i < kSlowBlockTicks; ++i) {
            // Written again each tick, so the slow comes back within a tick after ResumeEnemy has
            // put the animator at full speed.
            if (!timeStop) SetAnimatorSpeed(reduceSpeed);
            if (movement2D) movement2D->SetEnemySlowScale(reduceSpeed);
            co_await engine::WaitGame(kSlowTickSeconds);
            --slowCount;
        }
    }
    if (movement2D && !movement2D->GetUnstoppableEnemy()) movement2D->enemySlowScale = 1.0f;
    RemovePerkEffect();
    if (!timeStop) SetAnimatorSpeed(1.0f);
}

void Enemy::TakeDotDamageAdapter(int damage, int count) {
    // The lingering damage counts for the unit that applied it last.
    dotSource = DamageSource::Current();
    // While damage is still ticking, a new hit renews the tick count and adds a stack, but the
    // damage per tick stays based on the hit that started it.
    if (dotDamageCount > 0) {
        dotDamageCount = count;
        ++dotOverlabCount;
        return;
    }
    dotOverlabCount = 0;
    if (!HasDebuffMark() && enemyManager) SpawnDebuffEffect(enemyManager->GetEnemyDebuffTemplate(0));
    dotDamageCount = count;
    StartRoutine("DotDamage", DotDamage(damage));
}

engine::Routine Enemy::DotDamage(int damage) {
    while (dotDamageCount > 0) {
        if (enemyHP) {
            // The scope closes before the wait below. Held across it, it would credit this unit
            // with hits that others land in between.
            DamageSource::Scope source(dotSource);
            // Each stack adds half the base damage, rounded down: 10 with two stacks takes 20, and
            // 7 with one stack takes 10.
            enemyHP->TakeDotDamage(static_cast<float>(damage + dotOverlabCount * (damage / 2)));
        }
        --dotDamageCount;
        co_await engine::WaitGame(kDotTickSeconds);
    }
    RemoveDebuffEffect();
}

// ---- marks -------------------------------------------------------------------------------

engine::Node* Enemy::MarkNode(uint32_t id) const {
    // Marks are kept by id because the scene may destroy the node first; an id of 0 means no mark,
    // and a node already being destroyed counts as gone.
    if (id == 0) return nullptr;
    engine::Node* n = GetScene().FindById(id);
    return n && !n->Destroyed() ? n : nullptr;
}

uint32_t Enemy::SpawnMark(const EnemyMark* mark, engine::Vec2 offset) {
    if (!mark) return 0;
    engine::Node& node = GetScene().CreateNode(mark->name);
    node.tag = "EnemyMark";
    node.position = GetNode().position + offset;
    const engine::FrameSequence& frames = GetEngine().resources.Frames(mark->frames);
    node.frame = frames.empty() ? nullptr : frames.front();
    node.size = {mark->size, mark->size};
    node.sortOrder = GetNode().sortOrder + 1;
    // The mark's frames loop for as long as it is shown.
    EnemyAnimator::Sequences loop;
    loop.walk = frames;
    node.AddBehaviour<EnemyAnimator>(std::move(loop));
    return node.Id();
}

void Enemy::DestroyMark(uint32_t& id) {
    if (engine::Node* n = MarkNode(id)) GetScene().Destroy(n);
    id = 0;
}

void Enemy::SpawnDebuffEffect(const EnemyMark* mark) {
    // Returning before DestroyMark leaves the current mark in place when there is no new one to
    // show.
    if (!mark) return;
    DestroyMark(debuffMarkId);
    debuffMarkId = SpawnMark(mark, spawnPointDebuff);
}

void Enemy::RemoveDebuffEffect() {
    DestroyMark(debuffMarkId);
}

void Enemy::SpawnPerkEffect(const EnemyMark* mark) {
    if (!mark) return;
    DestroyMark(perkMarkId);
    perkMarkId = SpawnMark(mark, spawnPointPerk);
    perkMarkName = mark->name;
}

void Enemy::RemovePerkEffect() {
    DestroyMark(perkMarkId);
    perkMarkName.clear();
}

std::string Enemy::PerkMarkName() const {
    // The name counts only while its node exists, so a mark the scene removed is not reported.
    return MarkNode(perkMarkId) ? perkMarkName : std::string();
}

// ---- death -------------------------------------------------------------------------------

void Enemy::OnDie(EnemyDestroyType type) {
    // Declared once: a body that died is never paid for or charged again.
    if (gone) return;
    gone = true;
    RemoveDebuffEffect();
    RemovePerkEffect();
    // Without a direction the body stops, so its distance no longer grows and Walk does not send
    // it on to another waypoint.
    if (movement2D) movement2D->MoveTo({});
    reduceSpeed = 1.0f;
    checkEnemyState = true;
    bool golemHalf = enemyKinds == EnemyKinds::Golem1 || enemyKinds == EnemyKinds::Golem2;
    if (!golemHalf) {
        // A kill during the fade in would otherwise leave two routines writing the same alpha.
        // Golem halves don't fade here; FadeOut starts the same fade for them.
        StopRoutine("SpawnAlpha");
        StartRoutine("SpawnAlpha", SpawnAlpha(false));
    }
    if (enemyType != EnemyType::Normal && enemyManager) {
        if (enemyKinds == EnemyKinds::Slime) {
            StartRoutine("Split", Split());
        } else if (golemHalf) {
            // If the manager's golem flag is already set, it is asked for the merged golem.
            // Otherwise this half leaves its position and moveCount with the manager.
            if (enemyManager->GetCheckGolemDie())
                enemyManager->SumGolem();
            else
                enemyManager->SetCheckGolemDie(GetNode().position, moveCount);
        }
    }
    if (enemyManager) enemyManager->DestroyEnemy(type, this);
}

void Enemy::FadeOut() {
    StopRoutine("SpawnAlpha");
    StartRoutine("SpawnAlpha", SpawnAlpha(false));
}

engine::Routine Enemy::Split() {
    co_await engine::WaitGame(0.5);
    if (enemyManager) enemyManager->SplitEnemy(GetNode().position, split, moveCount);
}

void Enemy::SetEnemySkillAnimTrigger() {
    if (animEnemy) animEnemy->SetTrigger("onskill");
}

// ---- kind skills -------------------------------------------------------------------------

void Enemy::StartSwapAnimation(float seconds) {
    StartRoutine("SwapAnimation", SwapAnimation(seconds));
}
void Enemy::StartRichSkill() {
    StartRoutine("RichSkill", RichSkill());
}
void Enemy::StartOrcAngry() {
    StartRoutine("OrcAngry", OrcAngry());
}
void Enemy::StartReviveSkeleton(int count) {
    StartRoutine("ReviveSkeleton", ReviveSkeleton(count));
}

engine::Routine Enemy::SwapAnimation(float seconds) {
    // Ends a running slow, though only after its current block, which can take up to a second
    // more.
    slowCount = 0;
    if (animEnemyBossSkill) animEnemyBossSkill->SetTrigger("isSkillOn");
    co_await engine::WaitGame(0.1);
    // Restores the speed held just before the swap, not originSpeed, so it must be read before 0.5
    // is set below.
    float remembered = movement2D ? movement2D->GetSpeed() : 0.0f;
    if (animEnemy) animEnemy->SetBool("onskill", true);
    SetAlpha(0.5f);
    if (movement2D) movement2D->SetSpeed(0.5f);
    GetNode().tag = kHiddenTag;
    co_await engine::WaitGame(seconds);
    if (animEnemy) animEnemy->SetBool("onskill", false);
    if (movement2D) movement2D->SetSpeed(remembered);
    SetAlpha(1.0f);
    GetNode().tag = kTag;
}

engine::Routine Enemy::RichSkill() {
    // The hidden tag stays for the whole skill, about 6.8 seconds: one before the summoning, five
    // after it and 0.8 for the closing animation. Code that looks for kTag does not match the
    // enemy meanwhile.
    GetNode().tag = kHiddenTag;
    float remembered = originSpeed;
    if (movement2D) {
        movement2D->SetSpeed(0.0f);
        movement2D->SetUnstoppableEnemy(true);
    }
    if (animEnemy) {
        animEnemy->SetTrigger("onskill");
        animEnemy->SetBool("skill", true);
    }
    co_await engine::WaitGame(1.0);
    if (enemyManager) enemyManager->SummonEnemy(GetNode().Id(), GetNode().position, moveCount);
    co_await engine::WaitGame(5.0);
    if (animEnemy) animEnemy->SetBool("skill", false);
    co_await engine::WaitGame(0.8);
    if (animEnemy) animEnemy->SetTrigger("onrun");
    GetNode().tag = kTag;
    if (movement2D) {
        movement2D->SetUnstoppableEnemy(false);
        movement2D->SetWalkSpeed(remembered);
    }
}

engine::Routine Enemy::OrcAngry() {
    slowCount = 0;
    if (movement2D) movement2D->SetSpeed(0.0f);
    if (animEnemy) animEnemy->SetTrigger("onskill");
    co_await engine::WaitGame(0.5);
    if (animEnemy) animEnemy->SetBool("onrun", true);
    // Nothing in this routine takes the new speed or the unstoppable state back, so both outlast
    // it.
    if (movement2D) {
        movement2D->SetSpeed(1.8f);
        movement2D->SetUnstoppableEnemy(true);
    }
}

engine::Routine Enemy::ReviveSkeleton(int count) {
    // A slow or pause may have left the animator slowed or stopped, and the revival has to play at
    // full speed.
    SetAnimatorSpeed(1.0f);
    slowCount = 0;
    enemySpeed = originSpeed;
    if (movement2D) {
        movement2D->SetSpeed(0.0f);
        movement2D->SetUnstoppableEnemy(true);
    }
    GetNode().tag = kHiddenTag;
    if (animEnemy) animEnemy->SetTrigger("onrevive1");
    co_await engine::WaitGame(0.4);
    if (animEnemy) {
        animEnemy->SetTrigger("onrevive2");
        animEnemy->SetTrigger("onrevive3");
    }
    co_await engine::WaitGame(1.2);
    GetNode().tag = kTag;
    if (movement2D) {
        movement2D->SetUnstoppableEnemy(false);
        // Added to originSpeed, not to the current speed, so repeated revivals don't pile up: from
        // 1.0 a normal one walks at 1.4 each time, a boss at 1.1.
        movement2D->SetWalkSpeed(enemySpeed + (enemyType == EnemyType::Boss ? 0.1f : 0.4f));
    }
    if (count <= 0) BecomeZombie();
}

void Enemy::BecomeZombie() {
    const EnemyKindRules* rules = enemyManager ? enemyManager->GetKindRules(kindName) : nullptr;
    // A non-null rules implies a manager, so the second lookup can use it without a check. Without
    // a zombie kind in the rules, the built-in SkeletonZombie is used.
    const EnemyKindRules* zombie =
        rules && !rules->zombie.empty() ? enemyManager->GetKindRules(rules->zombie) : nullptr;
    enemyKinds = zombie ? zombie->behaviour : EnemyKinds::SkeletonZombie;
    kindName = zombie ? zombie->name : std::string(EnemyKindsName(EnemyKinds::SkeletonZombie));
}

engine::Routine Enemy::SumGolem() {
    // The animator is switched off while the assembly frames are shown, as both set the node's
    // picture. Each frame lasts 0.2 seconds, so five would hold the golem still for about a
    // second.
    if (animEnemy) animEnemy->SetOn(false);
    enemySpeed = originSpeed;
    if (movement2D) {
        movement2D->SetSpeed(0.0f);
        movement2D->SetUnstoppableEnemy(true);
    }
    for (const engine::Frame* f : animSummation) {
        GetNode().frame = f;
        co_await engine::WaitGame(kAssemblyFrameSeconds);
    }
    if (movement2D) {
        movement2D->SetUnstoppableEnemy(false);
        movement2D->SetWalkSpeed(enemySpeed);
    }
    if (animEnemy) animEnemy->SetOn(true);
}

}  // namespace game
