/*
 * Supplies the flight, targeting and removal steps that the projectile kinds build their Update
 * and contact handling from. Tick belongs first in each frame: it advances `age` and removes the
 * shot once that reaches removeAt, and the caller must stop when it returns true. The target is
 * kept as an id and looked up through Target, which may return null.
 */
#include "game/towers/Projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/Movement2D.h"
#include "game/towers/TowerManager.h"

namespace game {

void Projectile::Awake() {
    if (!towerManager)
        if (engine::Node* n = GetScene().Find("TowerManager")) towerManager = n->GetBehaviour<TowerManager>();
    // May be null; HomeOn and Halt then do nothing.
    movement2D = GetNode().GetBehaviour<Movement2D>();
}

engine::Node* Projectile::Target() const {
    if (!targetId) return nullptr;
    // Asked every frame: the node found last stands while no node has left the scene's memory.
    const engine::Scene& scene = GetScene();
    // The cached pointer holds only for the same id and an unchanged count of freed nodes;
    // otherwise it could dangle.
    if (targetFoundId != targetId || targetFoundAt != scene.NodesFreed()) {
        targetFound = scene.FindById(targetId);
        targetFoundId = targetId;
        targetFoundAt = scene.NodesFreed();
    }
    return targetFound && !targetFound->Destroyed() ? targetFound : nullptr;
}

bool Projectile::IsOwnTarget(const engine::Node& other) const {
    return other.tag == "Enemy" && other.Id() == targetId;
}

bool Projectile::Tick() {
    age += GetTime().deltaTime;
    if (age < removeAt) return false;
    RemoveNow();
    return true;
}

void Projectile::RemoveAfter(double seconds) {
    // At age 1 with removal due at 1.5, RemoveAfter(2.7) gives 3.7 and leaves 1.5 standing.
    removeAt = std::min(removeAt, age + seconds);
}

void Projectile::RemoveNow() {
    Halt();
    GetScene().Destroy(&GetNode());
}

void Projectile::HomeOn(const engine::Node& target) {
    if (!movement2D) return;
    engine::Vec2 d = target.WorldPosition() - GetNode().WorldPosition();
    // A shot already on the target has no direction to normalize, so it gets zero.
    movement2D->MoveTo(d.Length() < 0.00001f ? engine::Vec2{} : d.Normalized());
}

void Projectile::PlaceOn(const engine::Node& target) {
    Halt();
    GetNode().SetWorldPosition(target.WorldPosition());
}

void Projectile::Halt() {
    if (movement2D) movement2D->MoveTo({});
}

void Projectile::RotateTowards(const engine::Node& target) {
    engine::Vec2 d = target.WorldPosition() - GetNode().WorldPosition();
    GetNode().rotation = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

void Projectile::FaceTowards(const engine::Node& target) {
    engine::Vec2 d = target.WorldPosition() - GetNode().WorldPosition();
    float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    float& sx = GetNode().scale.x;
    // Sets the sign on the absolute value, so repeated calls don't flip it back.
    sx = (angle <= -90.0f || angle >= 90.0f) ? -std::fabs(sx) : std::fabs(sx);
}

float Projectile::HealthOf(const engine::Node& enemy) const {
    // A missing EnemyHP is cached as well and reads as 0 health.
    if (enemy.Id() != healthOfId) {
        healthOfId = enemy.Id();
        healthOf = enemy.GetBehaviour<EnemyHP>();
    }
    return healthOf ? healthOf->CurrentHP() : 0.0f;
}

}  // namespace game
