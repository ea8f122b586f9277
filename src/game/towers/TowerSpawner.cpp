/*
 * Puts a unit on a board tile by way of a timed routine. A played hand, a loaded save and the
 * tutorial each have their own entry, which ends in a routine that lights the tile, waits
 * kSummonWait and calls CreateTower. CreateTower builds the node, its behaviours, suit badge and
 * mana bar, then lists the weapon with the manager. Played and loaded units share one routine,
 * which also reports, saves and checks missions; the tutorial's routine stops once the unit
 * stands.
 */
#include "game/towers/TowerSpawner.h"

#include <string>

#include "engine/Engine.h"
#include "game/board/Tile.h"
#include "game/common/SliderPositionAutoSetter.h"
#include "game/common/SuitBadge.h"
#include "game/poker/CardChecker.h"
#include "game/towers/AnimatorModule.h"
#include "game/towers/MercenaryleaderAnimator.h"
#include "game/towers/TowerMPViewer.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

constexpr int kUnitSortOrder = 10;
constexpr engine::Vec2 kMPBarSize{90.0f, 14.0f};

}  // namespace

void TowerSpawner::SpawnTower(Tile* tileTransform, int resultIndex, int resultNum) {
    if (!isOnTowerButton || !tileTransform) return;
    // Cleared before the routine starts, so a second call during the wait is turned away by the
    // check above until the flag is set again.
    isOnTowerButton = false;
    cardNum = ConvertResultCardNum(resultIndex, resultNum);
    towerManager->RecordRequest({tileTransform->GetIndex(), resultIndex, resultNum, cardNum});
    towerManager->BeginSummoning(
        {tileTransform->GetIndex(), resultIndex, towerManager->PatternOf(resultIndex), cardNum});
    StartRoutine("SpawnTowerOrigin", SpawnTowerOrigin({tileTransform, resultIndex, cardNum}));
}

// Needs no armed flag and leaves it alone. The card number arrives already converted, so it is
// used as it is and the request records 0 as its hand number.
void TowerSpawner::SpawnLoadTower(Tile* tileTransform, int resultIndex, int loadCardNum) {
    if (!tileTransform) return;
    towerManager->RecordRequest({tileTransform->GetIndex(), resultIndex, 0, loadCardNum});
    towerManager->BeginSummoning(
        {tileTransform->GetIndex(), resultIndex, towerManager->PatternOf(resultIndex), loadCardNum});
    StartRoutine("SpawnTowerOrigin", SpawnTowerOrigin({tileTransform, resultIndex, loadCardNum}));
}

// Registers no request and no waiting summon, and gives the unit the fixed card number 14.
void TowerSpawner::TutorialSpawnTower(Tile* tileTransform, int resultIndex) {
    if (!tileTransform) return;
    StartRoutine("TutorialSpawnTowerOrigin", TutorialSpawnTowerOrigin({tileTransform, resultIndex, 14}));
}

int TowerSpawner::ConvertResultCardNum(int resultIndex, int resultNum) {
    return CardChecker::ConvertResultCardNum(resultIndex, resultNum);
}

// The data is taken by value because the coroutine outlives the caller's temporary; a reference
// would dangle after the first wait.
engine::Routine TowerSpawner::SpawnTowerOrigin(TowerSpawnData data) {
    Tile* tile = data.tileTransform;
    if (tile->IsBuildTower()) co_await engine::NextFrame();
    int pattern = towerManager->PatternOf(data.resultIndex);
    // Lights are numbered one above the pattern, so Spade (0) gives 1 and Clover (3) gives 4.
    // Pattern -1 leaves the light unchanged.
    if (pattern >= 0) tile->SetTileLight(pattern + 1);
    co_await engine::WaitGame(kSummonWait);
    // Runs before the index check, so an index without a template still leaves the waiting list.
    // No wait lies between here and SaveData, so that save does not find the unit both waiting and
    // standing.
    towerManager->EndSummoning(tile->GetIndex());
    if (data.resultIndex < 0 || data.resultIndex >= towerManager->GetTowerTemplateCount()) co_return;
    CreateTower(data.resultIndex, data.cardNum, &tile->GetNode());
    towerManager->AddTowerInfo(tile->GetIndex(), data.resultIndex, pattern, data.cardNum);
    towerManager->SaveData();
    towerManager->CheckAllMission();
}

engine::Routine TowerSpawner::TutorialSpawnTowerOrigin(TowerSpawnData data) {
    Tile* tile = data.tileTransform;
    int pattern = towerManager->PatternOf(data.resultIndex);
    if (pattern >= 0) tile->SetTileLight(pattern + 1);
    co_await engine::WaitGame(kSummonWait);
    if (data.resultIndex < 0 || data.resultIndex >= towerManager->GetTowerTemplateCount()) co_return;
    CreateTower(data.resultIndex, data.cardNum, &tile->GetNode());
}

// The unit's suit as a shape beside its feet, so the suit never rests on the ring's colour alone
// (the feet hide the ring's own shape); larger in high contrast.
void TowerSpawner::AddSuitBadge(engine::Node& unit, int pattern, float unitSize) {
    // The pictures run opposite to the pattern index: Spade (0) takes ui/suitc/3 and Clover (3)
    // takes ui/suitc/0.
    static constexpr const char* kBadges[] = {"ui/suitc/3", "ui/suitc/2", "ui/suitc/1", "ui/suitc/0"};
    if (pattern < 0 || pattern > 3) return;
    engine::Node& badge = GetScene().CreateNode(kSuitBadgeName, &unit);
    badge.frame = GetEngine().resources.First(kBadges[pattern]);
    const float side = unitSize * kSuitBadgeShare * (GetScene().highContrastText ? kSuitBadgeContrastGrowth : 1.0f);
    badge.size = {side, side};
    // Offsets scale with the unit: a size of 100 puts the badge at (36, -34) from its parent.
    badge.position = {unitSize * 0.36f, -unitSize * 0.34f};
    badge.sortOrder = kUnitSortOrder + 1;
}

// The index must be in range, since the template lookup uses at() and throws otherwise; both
// routines check it first. With a null tile the unit keeps its default position and tileIndex.
TowerWeapon* TowerSpawner::CreateTower(int resultIndex, int unitCardNum, engine::Node* tile) {
    const UnitTemplate& t = towerManager->GetTowerTemplate(resultIndex);
    engine::Scene& scene = GetScene();
    engine::Node& unit = scene.CreateNode(t.name);
    unit.tag = "Tower";
    if (tile) unit.position = tile->WorldPosition();
    unit.sortOrder = kUnitSortOrder;
    unit.pickArea = engine::Rect{{0.0f, 0.0f}, {t.size, t.size}};
    if (t.atkProjectile == ProjectileType::Mercenaryleader)
        unit.AddBehaviour<MercenaryleaderAnimator>();
    else
        unit.AddBehaviour<AnimatorModule>();
    AddSuitBadge(unit, towerManager->PatternOf(resultIndex), t.size);
    TowerWeapon& weapon = unit.AddBehaviour<TowerWeapon>(t);
    weapon.unitIndex = resultIndex;
    if (tile)
        if (Tile* onTile = tile->GetBehaviour<Tile>()) weapon.tileIndex = onTile->GetIndex();
    weapon.Setup(unitCardNum);
    SpawnTowerMPSlider(weapon);
    towerManager->addTowerInAdapter(&weapon);
    return &weapon;
}

// The bar is a canvas node, not a child of the unit, so it is handed the unit's node to follow and
// the weapon to read.
void TowerSpawner::SpawnTowerMPSlider(TowerWeapon& tower) {
    engine::Scene& scene = GetScene();
    engine::Node& bar = scene.CreateNode("TowerMPSlider", towerManager->getCanvas(), engine::Space::Canvas);
    bar.size = kMPBarSize;
    bar.sortOrder = 5;
    engine::Slider& slider = *(bar.slider = std::make_unique<engine::Slider>());
    slider.minValue = 0.0f;
    slider.maxValue = 10.0f;
    slider.interactable = false;
    const engine::Frame* white = GetEngine().resources.First("ui/white");
    engine::Node& back = scene.CreateNode("Background", &bar, engine::Space::Canvas);
    back.size = kMPBarSize;
    back.frame = white;
    back.color = {0.1f, 0.1f, 0.15f, 0.8f};
    engine::Node& fill = scene.CreateNode("Fill", &bar, engine::Space::Canvas);
    fill.size = kMPBarSize;
    fill.frame = white;
    fill.color = {0.35f, 0.6f, 1.0f, 1.0f};
    slider.fill = &fill;
    bar.AddBehaviour<SliderPositionAutoSetter>().Setup(&tower.GetNode());
    bar.AddBehaviour<TowerMPViewer>().Setup(&tower, tower.GetPatternIndex());
}

}  // namespace game
