// How a unit makes its projectiles: one helper per suit family.
#include "engine/Engine.h"
#include "game/common/ContactLayers.h"
#include "game/enemies/Movement2D.h"
#include "game/towers/CloverProjectile.h"
#include "game/towers/DiamondProjectile.h"
#include "game/towers/HeartProjectile.h"
#include "game/towers/SpadeProjectile.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

constexpr int kProjectileSortOrder = 20;
// Indexed by GetPatternIndex(), so the order of the entries must follow the suits' index values.
constexpr engine::Color kSuitColours[] = {
    {0.9f, 0.95f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.25f, 1.0f}, {1.0f, 0.3f, 0.35f, 1.0f}, {0.6f, 0.45f, 1.0f, 1.0f}};

}  // namespace

// Builds what the four suit helpers share: a tagged node with its trigger, picture and mover. The
// caller then adds the suit's own projectile behaviour to the returned node, which stays in the
// scene.
engine::Node& TowerWeapon::MakeProjectile(const ProjectileTemplate& t, engine::Vec2 point) {
    engine::Node& p = GetScene().CreateNode("Projectile");
    p.tag = Projectile::kTag;
    p.position = At(point);
    p.sortOrder = kProjectileSortOrder;
    p.SetTrigger(engine::Rect{{0.0f, 0.0f}, {t.size, t.size}});
    p.triggerLayer = kProjectileContactLayer;
    // The node sits on the projectile layer and its mask names the enemy layer alone.
    p.triggerMask = kEnemyContactLayer;
    const engine::Resources& res = GetEngine().resources;
    if (!t.picture.empty()) p.frame = res.First(t.picture);
    // Reached both when the template names no picture and when the lookup finds none. A negative
    // pattern index takes the first colour, so the table is not read out of bounds.
    if (!p.frame) {
        // Until the projectile has its picture it shows as a small spark in its suit's colour.
        p.frame = res.First("ui/white");
        p.size = {0.09f, 0.09f};
        p.color = kSuitColours[static_cast<size_t>(GetPatternIndex() < 0 ? 0 : GetPatternIndex())];
    }
    p.AddBehaviour<Movement2D>(t.speed);
    return p;
}

// Targets come in as ids and are looked up when the shot is made, because the routines wait
// between choosing a target and firing. Holding a node pointer across those waits could leave it
// dangling.
void TowerWeapon::Spade(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage, int perkLevel,
                        uint32_t target) {
    engine::Node& p = MakeProjectile(t, point);
    auto& s = p.AddBehaviour<SpadeProjectile>(towerManager);
    s.source = tileIndex;
    s.Setup(GetScene().FindById(target), damage, kind, perkLevel);
}

// The sign of volume selects the Setup overload: zero or more passes the volume, a negative one
// passes checkKnockback instead. So a single call cannot use both.
void TowerWeapon::Diamond(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage,
                          uint32_t target, bool checkKnockback, float volume) {
    engine::Node& p = MakeProjectile(t, point);
    auto& d = p.AddBehaviour<DiamondProjectile>(towerManager);
    d.source = tileIndex;
    engine::Node* aim = GetScene().FindById(target);
    if (volume >= 0.0f)
        d.Setup(aim, targetIndex, damage, kind, perk[1], volume);
    else
        d.Setup(aim, targetIndex, damage, kind, perk[1], checkKnockback);
}

void TowerWeapon::Heart(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage,
                        uint32_t target) {
    engine::Node& p = MakeProjectile(t, point);
    auto& h = p.AddBehaviour<HeartProjectile>(towerManager);
    h.source = tileIndex;
    h.Setup(GetScene().FindById(target), damage, kind);
}

// A perkLevel of zero or more goes on to the projectile, so level 0 still counts as given. A
// negative one means no level and takes the shorter Setup.
void TowerWeapon::Clover(const ProjectileTemplate& t, engine::Vec2 point, ProjectileType kind, int damage,
                         uint32_t target, int perkLevel) {
    engine::Node& p = MakeProjectile(t, point);
    auto& c = p.AddBehaviour<CloverProjectile>(towerManager);
    c.source = tileIndex;
    engine::Node* aim = GetScene().FindById(target);
    if (perkLevel >= 0)
        c.Setup(aim, damage, kind, perkLevel);
    else
        c.Setup(aim, damage, kind);
}

}  // namespace game
