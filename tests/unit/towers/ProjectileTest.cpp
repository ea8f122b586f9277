/*
 * Fires single projectiles of the four suit families at standing enemies and checks who is hit,
 * for how much, what else the hit does and when the projectile goes. No unit is involved: Shot
 * makes the node, and Setup then gives it a target, its damage and a kind. Nothing happens until
 * frames are run, so each test steps time before it looks. Enemies start with 1000 health, so the
 * damage dealt is 1000 less what is left.
 */
#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "game/enemies/Movement2D.h"
#include "game/towers/CloverProjectile.h"
#include "game/towers/DiamondProjectile.h"
#include "game/towers/HeartProjectile.h"
#include "game/towers/SpadeProjectile.h"

using towertest::TowerWorld;

namespace {

// A projectile of a family made next to its target (it touches at the next contact step).
template <class P>
P& Shot(TowerWorld& w, engine::Vec2 at, float speed = 0.0f) {
    // The node has no target until the caller runs Setup, which should come before the next frame.
    // The default speed of 0 suits a shot made right on top of its target; tests of flight pass
    // their own.
    engine::Node& n = w.Scene().CreateNode("Projectile");
    n.tag = "Projectile";
    n.position = at;
    n.SetTrigger(engine::Rect{{0, 0}, {0.3f, 0.3f}});
    n.AddBehaviour<game::Movement2D>(speed);
    return n.AddBehaviour<P>();
}

}  // namespace

TEST(DiamondHits, TheDiamondPerkAddsOnePercentPerHundredGold) {
    struct Case {
        int gold;
        bool perk;
        float dealt;
    };
    // Only full hundreds count: 250 gold gives 2 percent and so 102, while 99 gold gives nothing.
    // Without the perk even 1000 gold leaves the damage at 100.
    const Case cases[] = {{250, true, 102}, {99, true, 100}, {1000, true, 110}, {1000, false, 100}};
    for (const Case& c : cases) {
        TowerWorld w(c.gold);
        game::Enemy& e = w.EnemyAt({0, 0});
        Shot<game::DiamondProjectile>(w, {0, 0}).Setup(&e.GetNode(), 0, 100, game::ProjectileType::Archer, c.perk);
        w.Frames(2);
        EXPECT_FLOAT_EQ(1000.0f - w.HP(e), c.dealt) << c.gold << " gold";
    }
}

TEST(ProjectileHits, OnlyTheOwnTargetIsHit) {
    TowerWorld w;
    game::Enemy& other = w.EnemyAt({0, 0});
    game::Enemy& target = w.EnemyAt({3, 0});
    // Starts to the left of the other enemy, so the way to the target at 3 leads straight across
    // it.
    auto& shot = Shot<game::SpadeProjectile>(w, {-0.5f, 0}, 4.0f);
    shot.Setup(&target.GetNode(), 50, game::ProjectileType::Knight, 0);
    w.Seconds(1.5);
    EXPECT_FLOAT_EQ(w.HP(other), 1000.0f);
    EXPECT_FLOAT_EQ(w.HP(target), 950.0f);
    // A Spade hit breaks armour even with the perk at 0 (by nothing).
    EXPECT_TRUE(target.GetHP()->IsArmorBreaking());
}

TEST(ProjectileHits, AProjectileWhoseTargetIsGoneRemovesItself) {
    TowerWorld w;
    game::Enemy& target = w.EnemyAt({3, 0});
    auto& shot = Shot<game::HeartProjectile>(w, {0, 0}, 1.0f);
    shot.Setup(&target.GetNode(), 10, game::ProjectileType::Priest);
    // The id is kept because the node itself may be gone by the time it is looked up.
    uint32_t id = shot.GetNode().Id();
    w.Frames(2);
    // Shows the projectile is still flying, so that its later removal can only be due to the
    // missing target.
    ASSERT_NE(w.Scene().FindById(id), nullptr);
    w.Scene().Destroy(&target.GetNode());
    w.Frames(2);
    EXPECT_EQ(w.Scene().FindById(id), nullptr);
}

TEST(ProjectileHits, ATargetStaysGoneOnceTheRemovedNodesAreFreedAndANewEnemyStandsThere) {
    TowerWorld w;
    game::Enemy& target = w.EnemyAt({3, 0});
    auto& shot = Shot<game::HeartProjectile>(w, {0, 0}, 1.0f);
    shot.Setup(&target.GetNode(), 10, game::ProjectileType::Priest);
    uint32_t id = shot.GetNode().Id();
    w.Frames(2);
    // While the projectile is switched off (and looks for nothing), its target goes with enough
    // other removals that the removed nodes are freed at the end of the frame.
    shot.GetNode().SetActive(false);
    w.Scene().Destroy(&target.GetNode());
    // A single removal may leave the node's memory in place for a while; this many push the scene
    // into freeing it.
    for (int i = 0; i < 300; ++i) w.Scene().Destroy(&w.Scene().CreateNode("Litter"));
    const uint64_t freed = w.Scene().NodesFreed();
    w.Frames(1);
    // Makes sure the freeing really took place, since without it the test would pass without
    // reaching its case.
    ASSERT_NE(w.Scene().NodesFreed(), freed);
    // The new enemy stands on the old spot and may even get the old one's memory, so a target
    // known by its bare address could be mistaken for it.
    game::Enemy& next = w.EnemyAt({3, 0});
    shot.GetNode().SetActive(true);
    w.Frames(2);
    EXPECT_EQ(w.Scene().FindById(id), nullptr);
    EXPECT_FLOAT_EQ(w.HP(next), 1000.0f);
}

TEST(CloverAreas, TheMageSkillHitsDoubleOnALoneEnemyAndPlainOnSeveral) {
    for (int enemies : {1, 2}) {
        TowerWorld w;
        game::Enemy& a = w.EnemyAt({0, 0});
        if (enemies == 2) w.EnemyAt({0.3f, 0});
        // The skill is given 60. Alone, the enemy takes 120; with a second one 0.3 away, both take
        // 60.
        Shot<game::CloverProjectile>(w, {0, 0}).Setup(&a.GetNode(), 60, game::ProjectileType::MageSkill, 0);
        w.Frames(2);
        EXPECT_FLOAT_EQ(1000.0f - w.HP(a), enemies == 1 ? 120.0f : 60.0f) << enemies;
        if (enemies == 2) {
            // The second enemy made is entry 1 of the adapter's list, and 1000 - 60 leaves 940.
            EXPECT_FLOAT_EQ(w.HP(*w.Enemies().GetAdapter()->At(1)), 940.0f);
        }
    }
}

TEST(CloverAreas, TheWarlockCurseTicksOneTwentiethForTwentyOrThirtyTicks) {
    struct Case {
        int perk;
        int ticks;
    };
    for (const Case& c : {Case{0, 20}, Case{1, 20}, Case{2, 30}}) {
        TowerWorld w;
        game::Enemy& a = w.EnemyAt({0, 0});
        auto& shot = Shot<game::CloverProjectile>(w, {0, 0});
        shot.Setup(&a.GetNode(), 39, game::ProjectileType::WarlockSkill, c.perk);
        // The tick count and the range are settled by Setup, before any frame runs. Only perk
        // level 2 lengthens the curse, from 20 ticks to 30.
        EXPECT_EQ(shot.dotHitCount, c.ticks) << c.perk;
        EXPECT_FLOAT_EQ(shot.skillRange, 0.75f);
        w.Frames(2);
        // The curse may be counted in either of the two, so their sum is checked.
        EXPECT_GT(a.GetDotDamageCount() + a.GetDotOverlabCount(), 0) << c.perk;
    }
}

TEST(HeartAreas, TheMonkSlowsAndItsSkillStopsEverythingAround) {
    struct Case {
        game::ProjectileType kind;
        float speedFactor;
    };
    // The factor is the share of speed that is left: 0.7 for the plain hit and 0 for the skill,
    // which stops the enemy.
    for (const Case& c : {Case{game::ProjectileType::Monk, 0.7f}, Case{game::ProjectileType::MonkSkill, 0.0f}}) {
        TowerWorld w;
        game::Enemy& a = w.EnemyAt({0, 0});
        // Neither of these two is the target. One lies inside the area at 0.5, the other outside
        // it at 1.5, where the factor has to stay 1.
        game::Enemy& near = w.EnemyAt({0.5f, 0});
        game::Enemy& far = w.EnemyAt({1.5f, 0});
        Shot<game::HeartProjectile>(w, {0, 0}).Setup(&a.GetNode(), 20, c.kind);
        w.Frames(2);
        EXPECT_FLOAT_EQ(near.GetReduceSpeed(), c.speedFactor);
        EXPECT_FLOAT_EQ(far.GetReduceSpeed(), 1.0f);
    }
}

TEST(DiamondHits, TheMercenaryleadersGunFlashNeverHurts) {
    TowerWorld w;
    game::Enemy& e = w.EnemyAt({0, 0});
    auto& shot = Shot<game::DiamondProjectile>(w, {0, 0});
    // It is handed 500 damage on purpose, so a flash that did hurt would show at once.
    shot.Setup(&e.GetNode(), 0, 500, game::ProjectileType::MercenaryleaderGun, false);
    uint32_t id = shot.GetNode().Id();
    w.Frames(2);
    EXPECT_FLOAT_EQ(w.HP(e), 1000.0f);
    w.Seconds(0.5);
    EXPECT_EQ(w.Scene().FindById(id), nullptr);
}

TEST(DiamondHits, TheSwordStormLeavesAHiddenOrDeadTargetButNotOnceItHasStruck) {
    struct Case {
        const char* what;
        bool hideFirst, killFirst, killAfterHit;
        bool there;  // a second later
    };
    const Case cases[] = {
        {"target hidden before the hit", true, false, false, false},
        {"target dead before the hit", false, true, false, false},
        {"target dies after the hit", false, false, true, true},
    };
    for (const Case& c : cases) {
        TowerWorld w;
        game::Enemy& e = w.EnemyAt({2, 0});
        // Hiding is done by the tag alone; the node stays in the scene and the storm still has a
        // target to look at.
        if (c.hideFirst) e.GetNode().tag = "EnemyInvisuable";
        // Health is set directly, so the enemy is dead before the storm is made and without any
        // projectile having struck it.
        if (c.killFirst) e.GetHP()->currentHP = 0.0f;
        auto& shot = Shot<game::DiamondProjectile>(w, {0, 0});
        shot.Setup(&e.GetNode(), 0, 10, game::ProjectileType::MercenaryleaderSwordSkill, false, 0.3f);
        uint32_t id = shot.GetNode().Id();
        w.Frames(3);
        if (c.killAfterHit) {
            // Without this check a storm that never struck would turn the third case into the
            // second one.
            ASSERT_TRUE(shot.IsHit()) << c.what;
            e.GetHP()->currentHP = 0.0f;
        }
        // Long enough for a storm without a valid target to go, and short enough for one that has
        // struck to be still there.
        w.Seconds(1.0);
        EXPECT_EQ(w.Scene().FindById(id) != nullptr, c.there) << c.what;
    }
}

TEST(DiamondHits, TheSwordStormPullsTheEnemiesAroundTowardsItself) {
    TowerWorld w;
    game::Enemy& target = w.EnemyAt({0, 0});
    game::Enemy& right = w.EnemyAt({0.5f, 0});
    game::Enemy& left = w.EnemyAt({-0.5f, 0});
    // Both walk to the right at first. The one on the right has to turn round, while the one on
    // the left is already heading for the storm and has to keep its direction.
    right.GetMovement()->moveDirection = left.GetMovement()->moveDirection = {1.0f, 0.0f};
    auto& shot = Shot<game::DiamondProjectile>(w, {0, 0});
    shot.Setup(&target.GetNode(), 0, 10, game::ProjectileType::MercenaryleaderSwordSkill, false, 0.3f);
    w.Frames(3);
    ASSERT_TRUE(shot.IsHit());
    EXPECT_LT(right.GetMovement()->moveDirection.x, 0.0f);
    EXPECT_GT(left.GetMovement()->moveDirection.x, 0.0f);
    // The pull comes with damage: an enemy beside the target loses the same 10.
    EXPECT_FLOAT_EQ(1000.0f - w.HP(right), 10.0f);
}
