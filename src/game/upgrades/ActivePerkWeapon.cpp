/*
 * Keeps the mana pool, opens the spell board and runs the spells as routines over game time. A
 * slot key goes to the slot's button, which passes its spell name to the tower manager;
 * StartActivePerk turns such a name into a routine. A typical routine claims its ready flags, acts
 * through the tower manager, waits out the lockout and then gives the flags back. The flags in
 * activePerkCheck are therefore what keeps a spell from overlapping itself, and Bless and Berserk
 * hold each other's flag as well.
 */
#include "game/upgrades/ActivePerkWeapon.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/flow/NumManager.h"
#include "game/towers/PerkProjectile.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerTypes.h"
#include "game/towers/TowerWeapon.h"
#include "game/upgrades/ActivePerkButton.h"
#include "game/upgrades/SpellContent.h"

namespace game {
namespace {
// Spell values and the ready flags they use.
enum Spell {
    kBless = 1,
    kMeteor = 2,
    kExecution = 3,
    kFreeze = 4,
    kPoisonarea = 5,
    kBind = 6,
    kManarecovery = 7,
    kRunesword = 8,
    kSlow = 9,
    kBerserk = 10
};
constexpr float kMeteorSize = 0.45f;
constexpr float kMeteorHitSize = 0.6f;
// Fall steps per picture of the flickering flames.
constexpr size_t kMeteorStepsPerFrame = 4;
constexpr float kPoisonAreaSize = 0.6f;
constexpr int kEffectSortOrder = 50;
// The borrowed bolt flies to the right; turned head down it falls.
constexpr float kBorrowedBoltTurn = -90.0f;
}  // namespace

void ActivePerkWeapon::SetBoard(engine::Node* board, const std::array<ActivePerkButton*, kSlots>& buttons,
                                NumManager* display) {
    activePerkBoard = board;
    activePerkButton = buttons;
    manaDisplay = display;
    // The node takes over the current BoardCheck, so a board attached later still agrees with the
    // state that the keys test.
    if (activePerkBoard) activePerkBoard->SetActive(BoardCheck);
}

// At most one key acts per frame. The board key is tested first and returns, so a slot key pressed
// in the same frame is ignored; after that the lowest pressed slot wins. Slot pictures are
// refreshed only while the board is open.
void ActivePerkWeapon::Update() {
    if (manaDisplay) manaDisplay->setPrintingNum(activePerkMana);
    if (BoardCheck)
        for (ActivePerkButton* b : activePerkButton)
            if (b) b->ShowReady(CanCast(b->perkValue));
    const engine::Input& input = GetEngine().input;
    const KeyBindings& keys = KeyBindings::Current();
    if (keys.Pressed(input, HotKey::Spells)) {
        ViewActivePerkBoard();
        return;
    }
    if (!BoardCheck) return;
    for (int i = 0; i < kSlots; ++i)
        if (keys.Pressed(input, kSlotKeys[static_cast<size_t>(i)])) {
            if (ActivePerkButton* b = activePerkButton[static_cast<size_t>(i)]) b->StartAcitvePerk();
            return;
        }
}

// Gains above the cap are lost: 1990 plus 50 gives 2000.
void ActivePerkWeapon::GainMana(int mana) {
    activePerkMana = std::min(activePerkMana + mana, kMaxMana);
}

// Spending the exact balance is allowed: 100 mana pays a cost of 100 and leaves 0.
bool ActivePerkWeapon::SpendMana(int mana) {
    if (activePerkMana - mana < 0) return false;
    activePerkMana -= mana;
    return true;
}

void ActivePerkWeapon::SetCurrentMana(int mana) {
    activePerkMana = std::clamp(mana, 0, kMaxMana);
}

void ActivePerkWeapon::SetActivePerkButton(int index, int value) {
    if (ActivePerkButton* b = GetActivePerkButton(index)) b->SetActivePerkValue(value);
}

ActivePerkButton* ActivePerkWeapon::GetActivePerkButton(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    return activePerkButton[static_cast<size_t>(index)];
}

void ActivePerkWeapon::ViewActivePerkBoard() {
    BoardCheck = !BoardCheck;
    if (activePerkBoard) activePerkBoard->SetActive(BoardCheck);
}

// The names compared here must match the spell names in the content, because the buttons send
// those. "Blank" matches nothing, so an empty slot starts no routine. Manarecovery is a plain call
// because it has nothing to wait for.
void ActivePerkWeapon::StartActivePerk(const std::string& perkName) {
    if (perkName == "Bless")
        StartRoutine(perkName, Bless());
    else if (perkName == "Berserk")
        StartRoutine(perkName, Berserk());
    else if (perkName == "Meteor")
        StartRoutine(perkName, Meteor());
    else if (perkName == "Execution")
        StartRoutine(perkName, Execution());
    else if (perkName == "Freeze")
        StartRoutine(perkName, Freeze());
    else if (perkName == "Poisonarea")
        StartRoutine(perkName, Poisonarea());
    else if (perkName == "Bind")
        StartRoutine(perkName, Bind());
    else if (perkName == "Slow")
        StartRoutine(perkName, Slow());
    else if (perkName == "Runesword")
        StartRoutine(perkName, Runesword());
    else if (perkName == "Manarecovery")
        Manarecovery();
}

// Answers without changing anything, so it can run each frame for the board. Values 0 and 11 fall
// outside the castable range 1 to 10 and give false. Bless and Berserk need both of their flags,
// while Manarecovery has no flag test and depends on mana alone.
bool ActivePerkWeapon::CanCast(int value) const {
    if (!content || value < kBless || value > kBerserk) return false;
    switch (value) {
        case kBless:
        case kBerserk:
            if (!Ready(kBless) || !Ready(kBerserk)) return false;
            if (value == kBerserk && (!towerManager || towerManager->GetCurrentPlayerHP() > kBerserkLife)) return false;
            break;
        case kManarecovery:
            break;
        default:
            if (!Ready(value)) return false;
    }
    return content->Spell(value).cost <= activePerkMana;
}

// An index outside the flag array counts as not ready, so a cast that names one is refused.
bool ActivePerkWeapon::Ready(int flag) const {
    return flag >= 0 && flag < kFlags && activePerkCheck[static_cast<size_t>(flag)];
}

void ActivePerkWeapon::SetFlags(std::initializer_list<int> flags, bool ready) {
    for (int f : flags)
        if (f >= 0 && f < kFlags) activePerkCheck[static_cast<size_t>(f)] = ready;
}

float ActivePerkWeapon::Lockout(int value) const {
    return content ? content->Spell(value).lockout : 0.0f;
}

// The flags are tested before the mana is taken, and cleared only after payment succeeds, so a
// refused cast leaves both as they were. An empty flag list skips the first test and leaves only
// the cost. Without content the cost is 0.
bool ActivePerkWeapon::BeginCast(int value, std::initializer_list<int> flags) {
    for (int f : flags)
        if (!Ready(f)) return false;
    const int cost = content ? content->Spell(value).cost : 0;
    if (!SpendMana(cost)) return false;
    SetFlags(flags, false);
    return true;
}

void ActivePerkWeapon::BuffAllTowers(int buff, float amount) {
    if (!towerManager) return;
    for (int i = 0; i < towerManager->GetTowerListLength(); ++i)
        if (TowerWeapon* t = towerManager->GetTower(i)) t->StartBuff(static_cast<BuffSkill>(buff), amount);
}

// A refused cast returns before the SetFlags at the end; otherwise it would release the lockout of
// the cast still running. The other spell routines follow the same order.
engine::Routine ActivePerkWeapon::Bless() {
    if (!BeginCast(kBless, {kBless, kBerserk})) co_return;
    BuffAllTowers(static_cast<int>(BuffSkill::Bless), 0.0f);
    co_await engine::WaitGame(Lockout(kBless));
    SetFlags({kBless, kBerserk}, true);
}

engine::Routine ActivePerkWeapon::Berserk() {
    if (!towerManager) co_return;
    const int life = towerManager->GetCurrentPlayerHP();
    if (life > kBerserkLife) co_return;
    if (!BeginCast(kBerserk, {kBerserk, kBless})) co_return;
    // The buff grows as life falls: life 10 gives 0.1, life 5 gives 0.6 and life 1 gives 1.0. Life
    // was read once above, so the limit test and this amount use the same number.
    BuffAllTowers(static_cast<int>(BuffSkill::Berserk), static_cast<float>(11 - life) / 10.0f);
    co_await engine::WaitGame(Lockout(kBerserk));
    SetFlags({kBerserk, kBless}, true);
}

// The point list is checked before paying, because FallMeteor indexes it without a check of its
// own. Each meteor falls in its own routine, so several can be in the air together.
engine::Routine ActivePerkWeapon::Meteor() {
    if (!content || content->meteorPoints.size() < SpellContent::kMeteorPoints) co_return;
    if (!BeginCast(kMeteor, {kMeteor})) co_return;
    for (int k = 0; k < content->meteorCount; ++k) {
        const int start = GetEngine().gameRandom.Range(0, static_cast<int>(SpellContent::kMeteorStarts));
        StartRoutine("FallMeteor", FallMeteor(start));
        // The interval lies only between meteors: a count of 3 waits twice. The lockout then
        // starts from the last launch, not from the last landing.
        if (k + 1 < content->meteorCount) co_await engine::WaitGame(content->meteorInterval);
    }
    co_await engine::WaitGame(Lockout(kMeteor));
    SetFlags({kMeteor}, true);
}

// The landing point of start i is stored kMeteorStarts places after it, so both halves of the list
// must keep the same order.
engine::Routine ActivePerkWeapon::FallMeteor(int i) {
    const engine::Vec2 from = content->meteorPoints[static_cast<size_t>(i)];
    const engine::Vec2 landing = content->meteorPoints[static_cast<size_t>(i) + SpellContent::kMeteorStarts];
    const engine::Resources& res = GetEngine().resources;
    engine::Node& meteor = GetScene().CreateNode("PerkMeteor");
    meteor.position = from;
    meteor.size = {kMeteorSize, kMeteorSize};
    meteor.sortOrder = kEffectSortOrder;
    // Without art of its own the meteor borrows the mage's fire bolt, tinted.
    const engine::FrameSequence* flames = res.Has("unit/Perk/meteor") ? &res.Frames("unit/Perk/meteor") : nullptr;
    if (flames && !flames->empty()) {
        meteor.frame = flames->front();
    } else {
        // An empty picture list is treated like a missing one. Clearing the pointer also keeps the
        // fall loop from taking a remainder by a size of zero.
        flames = nullptr;
        meteor.frame = res.First("unit/Projectile/mage/mage");
        meteor.color = {1.0f, 0.55f, 0.2f, 1.0f};
        meteor.rotation = kBorrowedBoltTurn;
    }
    size_t step = 0;
    // Stops once the remaining height is no more than one step, so the meteor does not pass its
    // landing point. With 1.0 to fall and steps of 0.3 it moves three times and ends 0.1 above.
    // Only the height changes.
    while (meteor.position.y - landing.y > content->meteorFallDistance) {
        co_await engine::WaitGame(content->meteorFallStep);
        meteor.position.y -= content->meteorFallDistance;
        ++step;
        // Steps 1 to 3 keep the first picture, steps 4 to 7 show the second, and the list starts
        // over after its last.
        if (flames) meteor.frame = (*flames)[(step / kMeteorStepsPerFrame) % flames->size()];
    }
    ++meteorsLanded;
    // The damage goes to all enemies once per meteor, wherever it lands.
    if (towerManager) towerManager->TakeDamageAllEnemy(content->meteorDamage);
    meteor.rotation = 0.0f;
    // The impact burst plays its pictures evenly over the removal delay.
    if (res.Has("unit/Perk/meteor_hit") && !res.Frames("unit/Perk/meteor_hit").empty()) {
        const engine::FrameSequence& burst = res.Frames("unit/Perk/meteor_hit");
        meteor.size = {kMeteorHitSize, kMeteorHitSize};
        for (const engine::Frame* picture : burst) {
            meteor.frame = picture;
            co_await engine::WaitGame(content->meteorRemoveDelay / static_cast<float>(burst.size()));
        }
    } else {
        meteor.frame = res.First("unit/Projectile/mage/mage_hit");
        co_await engine::WaitGame(content->meteorRemoveDelay);
    }
    GetScene().Destroy(&meteor);
}

engine::Routine ActivePerkWeapon::Execution() {
    if (!Ready(kExecution)) co_return;
    // Cleared before the wait, so a second press during the delay is refused.
    SetFlags({kExecution}, false);
    const float wait = content ? content->executionWait : 0.5f;
    co_await engine::WaitGame(wait);
    // Life is read after the delay, so damage taken meanwhile counts. At 1 life the kill is not
    // attempted, and the life point is taken only when an enemy was executed, so this spell cannot
    // take the last life.
    if (towerManager && towerManager->GetCurrentPlayerHP() > 1 && towerManager->ExcecuteFrontEnemy())
        towerManager->TakeDamageToPlayer(1);
    co_await engine::WaitGame(Lockout(kExecution));
    SetFlags({kExecution}, true);
}

// The lockout is also the length of the freeze: enemies are released just before the flag returns,
// so a new freeze cannot start while the old one holds.
engine::Routine ActivePerkWeapon::Freeze() {
    if (!BeginCast(kFreeze, {kFreeze})) co_return;
    if (towerManager) towerManager->FreezeAllEnemy();
    co_await engine::WaitGame(Lockout(kFreeze));
    if (towerManager) towerManager->FreezeResumeAllEnemy();
    SetFlags({kFreeze}, true);
}

// With no enemy on the field the cast ends before any mana is spent.
engine::Routine ActivePerkWeapon::Poisonarea() {
    if (!towerManager || !content || content->poisonAreaPoints.empty() || towerManager->GetEnemyListCount() == 0)
        co_return;
    if (!BeginCast(kPoisonarea, {kPoisonarea})) co_return;
    const int last = static_cast<int>(content->poisonAreaPoints.size()) - 1;
    // The front enemy's waypoint picks the spot and is held to the list: with 5 points, waypoint 7
    // uses point 4.
    const int waypoint = std::clamp(towerManager->GetFrontEnemyWayPointCount(), 0, last);
    engine::Node& area = GetScene().CreateNode("PoisonArea");
    area.position = content->poisonAreaPoints[static_cast<size_t>(waypoint)];
    area.size = {kPoisonAreaSize, kPoisonAreaSize};
    area.sortOrder = kEffectSortOrder - 1;
    area.frame = GetEngine().resources.First("unit/Projectile/perkarea/perkarea");
    area.AddBehaviour<PerkProjectile>();
    ++poisonAreas;
    // The area stands for the whole lockout and is destroyed before the flag returns, so one area
    // exists at a time.
    co_await engine::WaitGame(Lockout(kPoisonarea));
    --poisonAreas;
    GetScene().Destroy(&area);
    SetFlags({kPoisonarea}, true);
}

engine::Routine ActivePerkWeapon::Bind() {
    if (!BeginCast(kBind, {kBind})) co_return;
    // Bind and Slow use the same call and differ in the value, 0 here and the slow speed there.
    // Their flags are separate, so one can be cast during the other's lockout.
    if (towerManager) towerManager->TakeCCEnemy(0.0f);
    co_await engine::WaitGame(Lockout(kBind));
    SetFlags({kBind}, true);
}

engine::Routine ActivePerkWeapon::Slow() {
    if (!BeginCast(kSlow, {kSlow})) co_return;
    if (towerManager) towerManager->TakeCCEnemy(content ? content->slowSpeed : 0.3f);
    co_await engine::WaitGame(Lockout(kSlow));
    SetFlags({kSlow}, true);
}

engine::Routine ActivePerkWeapon::Runesword() {
    if (!BeginCast(kRunesword, {kRunesword})) co_return;
    if (towerManager) towerManager->TakeDamageFrontEnemy(content ? content->runeSwordDamage : 80000.0f);
    co_await engine::WaitGame(Lockout(kRunesword));
    SetFlags({kRunesword}, true);
}

// No flag is held and nothing is waited for, so it can be repeated as long as the pool covers the
// cost.
void ActivePerkWeapon::Manarecovery() {
    if (!BeginCast(kManarecovery, {})) return;
    if (towerManager) towerManager->ManaRecovery();
}

}  // namespace game
