/*
 * Applies a damaging slow to the living enemies in skillRange on every Update, through the
 * TowerManager that Awake looks up in the scene.
 */
#include "game/towers/PerkProjectile.h"

#include "engine/Engine.h"
#include "game/towers/TowerManager.h"

namespace game {

void PerkProjectile::Awake() {
    if (engine::Node* n = GetScene().Find("TowerManager")) towerManager = n->GetBehaviour<TowerManager>();
}

void PerkProjectile::Update() {
    // Without a TowerManager in the scene the area does nothing.
    if (!towerManager) return;
    engine::Vec2 at = GetNode().WorldPosition();
    int n = towerManager->GetEnemyListCount();
    for (int i = 0; i < n; ++i) {
        engine::Node* enemy = towerManager->getTargetFromEnemyManager(i);
        if (!enemy || enemy->tag != "Enemy" || towerManager->getTargetHP(i) <= 0.0f) continue;
        if (engine::Vec2::Distance(enemy->WorldPosition(), at) > skillRange) continue;
        towerManager->TakeSlowEnemyIndex(i, 50.0f, 0.7f, 0.4f);
    }
}

}  // namespace game
