#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "game/towers/TowerTypes.h"

namespace game {

class EnemyHP;
class Movement2D;
class TowerManager;

// What the four projectile families share: the target (by id, so a vanished enemy reads as none),
// the damage and kind, the hit flags, homing flight, placement on the target and timed removal
// (the earliest scheduled removal wins).
class Projectile : public engine::Behaviour {
public:
    // The unit side that fired it; found in the scene when not given.
    explicit Projectile(TowerManager* manager = nullptr) : towerManager(manager) {}
    static constexpr const char* kTag = "Projectile";

    void Awake() override;

    engine::Node* Target() const;
    uint32_t TargetId() const { return targetId; }
    int GetDamage() const { return damage; }
    ProjectileType GetProjectileType() const { return projectileType; }
    bool IsHit() const { return onHit; }
    bool IsStopped() const { return stop; }
    // The animation trigger fired last ("atkTrigger", "sklTrigger"), empty before a hit.
    const std::string& LastTrigger() const { return lastTrigger; }
    // Game seconds from now until the projectile goes; infinity while none is scheduled.
    double RemovalIn() const { return removeAt - age; }

    int damage = 0;
    // The tile of the unit that fired it, whose record its hits go to.
    int source = -1;
    bool stop = false;
    bool onHit = false;
    ProjectileType projectileType = ProjectileType::Infantry;

protected:
    // The projectile has struck: it hits nothing more, so its area stops listening for contacts.
    void MarkHit() {
        onHit = true;
        GetNode().triggerMask = 0;
    }
    void SetTarget(engine::Node* target) { targetId = target ? target->Id() : 0; }
    void DropTarget() { targetId = 0; }
    bool IsOwnTarget(const engine::Node& other) const;
    // Advances the projectile's clock; true when it has just been removed.
    bool Tick();
    void RemoveAfter(double seconds);
    void RemoveNow();
    void HomeOn(const engine::Node& target);
    void PlaceOn(const engine::Node& target);
    void Halt();
    void RotateTowards(const engine::Node& target);
    void FaceTowards(const engine::Node& target);
    void FireTrigger(const char* trigger) { lastTrigger = trigger; }
    float HealthOf(const engine::Node& enemy) const;
    static bool Hidden(const engine::Node& enemy) { return enemy.tag == "EnemyInvisuable"; }

    TowerManager* towerManager = nullptr;
    Movement2D* movement2D = nullptr;

private:
    uint32_t targetId = 0;
    // The target's node as last found, for which id and at which count of the scene's freed nodes.
    mutable engine::Node* targetFound = nullptr;
    mutable uint32_t targetFoundId = 0;
    mutable uint64_t targetFoundAt = 0;
    // The health of the node last asked about (node ids are never reused).
    mutable const EnemyHP* healthOf = nullptr;
    mutable uint32_t healthOfId = 0;
    double age = 0.0;
    double removeAt = std::numeric_limits<double>::infinity();
    std::string lastTrigger;
};

}  // namespace game
