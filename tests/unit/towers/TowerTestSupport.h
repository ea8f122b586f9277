/*
 * Builds a main game without platform services, in which tests place units and enemies by hand and
 * decide how much time passes. The constructor fills the roster with round numbers, loads a scene
 * put together by Build and runs it for a moment before the test gets control. Units and enemies
 * come from the game's own spawners, so they behave as in play, only without the summon wait or
 * the wave timing. After that, time moves only through Frames, which Seconds and EnemyAt also use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/Tile.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/poker/CardChecker.h"
#include "game/towers/AnimatorModule.h"
#include "game/towers/TowerAdapter.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerSpawner.h"
#include "game/towers/TowerWeapon.h"
#include "title/AchievementManager.h"

namespace towertest {

// The authored roster (content/units.json).
inline const game::UnitContent& Authored() {
    // Read once, at the first call, and shared by all tests in the program. It is const, so a test
    // changes the copies in its own world.
    static const game::UnitContent units = game::UnitContent::Load(DECKBOUND_CONTENT_DIR "/units.json");
    return units;
}

// An authored unit (its kinds, pattern, reinforcement steps and routine timings) with round
// numbers: a plain attack of 10, a skill of 40, range 1.9, a bar of 30 MP, no clips.
inline game::UnitTemplate Unit(int index) {
    // An index outside the roster throws here and does not read past the end.
    const game::UnitTemplate& authored = Authored().units.at(static_cast<size_t>(index));
    game::UnitTemplate t;
    t.name = authored.name;
    t.atkProjectile = authored.atkProjectile;
    t.sklProjectile = authored.sklProjectile;
    t.animationType = authored.animationType;
    t.pattern = authored.pattern;
    t.attackReinforceAmount = authored.attackReinforceAmount;
    t.skillReinforceAmount = authored.skillReinforceAmount;
    t.timings = authored.timings;
    // Set after the authored values are copied, so balance changes in the content file do not
    // alter the damage the tests expect.
    t.attackDamage = 10;
    t.skillDamage = 40;
    t.attackRange = 1.9f;
    t.attackRate = 1.0f;
    t.attackDelay = 0.2f;
    t.projectileTemplate = {"", 8.0f, 0.3f};
    t.sklProjectileTemplate = {"", 8.0f, 0.3f};
    t.subProjectileTemplate = {"", 8.0f, 0.3f};
    t.formChangeProjectileTemplates = {{"", 0.0f, 0.3f}, {"", 8.0f, 0.3f}, {"", 0.0f, 0.3f}};
    return t;
}

// An enemy that stands where it is put (speed 0) with this much health.
inline game::EnemyTemplate Dummy(float hp = 1000.0f, float armor = 0.0f) {
    game::EnemyTemplate t;
    t.name = "dummy";
    t.kind = game::EnemyKinds::Goblin;
    t.type = game::EnemyType::Normal;
    t.maxHP = hp;
    t.armor = armor;
    t.speed = 0.0f;
    return t;
}

// A headless main game with the hub, life, gold, the whole enemy side on a straight path and the
// unit side with the test roster; tiles are made on demand.
struct TowerWorld {
    // Declared before the engine, which is built with them, so they are destroyed after it.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    game::UnitContent content;

    explicit TowerWorld(int gold = 0) {
        engine::Log::SetQuiet(true);
        // The roster must be filled before the scene loads, because Build hands its address to the
        // TowerManager.
        for (size_t i = 0; i < Authored().units.size(); ++i) content.units.push_back(Unit(static_cast<int>(i)));
        // Skin entry n is unit n to begin with; a test may append more looks behind them.
        content.skins = content.units;
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 7);
        // The scene builder keeps this, so the world has to stay where it was made; its destructor
        // and the engine pointer rule out moving and copying it.
        engine->RegisterScene("mainGame", [this, gold](engine::Scene& s) { Build(s, gold); });
        engine->LoadScene("mainGame");
        // Twelve frames, so the scene is already running when the test places its first unit or
        // enemy.
        Seconds(0.2);
    }
    // The quiet switch is shared by the whole program, so it is turned back for the tests that
    // follow.
    ~TowerWorld() { engine::Log::SetQuiet(false); }

    void Build(engine::Scene& s, int gold) {
        s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
        // Works only after the GameInfo behaviour has been added, since Instance returns that
        // object.
        game::GameInfo::Instance()->SetGameMode(0);
        game::GameInfo::Instance()->loadState = false;
        // Made early because the unit side, the enemy side and the waves all take its address.
        auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
        engine::Node& stats = s.CreateNode("PlayerStats");
        stats.AddBehaviour<game::PlayerHP>(20);
        stats.AddBehaviour<game::PlayerGold>(gold);
        s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm, &content);
        s.CreateNode("AchieveManager").AddBehaviour<game::AchievementManager>();
        engine::Node& node = s.CreateNode("EnemyManager");
        auto& manager = node.AddBehaviour<game::EnemyManager>(&gm);
        std::vector<engine::Vec2> path;
        // A straight line along y = 0 from x = -10 to x = 33.5 in steps of 0.5, so an enemy put at
        // {0, 0} or {3, 0} stands on the path.
        for (int i = 0; i < 88; ++i) path.push_back({static_cast<float>(i) * 0.5f - 10.0f, 0.0f});
        manager.SetWayPoints(path);
        node.AddBehaviour<game::EnemyAdapter>();
        node.AddBehaviour<game::EnemySpawner>();
        std::vector<game::Wave> waves(42);
        for (game::Wave& w : waves) {
            // Every wave has as many templates as its enemy count, three of each, all of them
            // standing still.
            w.spawnTime = 0.5f;
            w.maxEnemyCount = 3;
            w.enemyTemplates = {Dummy(), Dummy(), Dummy()};
        }
        node.AddBehaviour<game::WaveSystem>(&gm, waves);
    }

    engine::Scene& Scene() { return *engine->CurrentScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    // Sixty frames make a second. The added half rounds to the nearest frame, as a product just
    // below a whole number would otherwise lose one.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    template <class T>
    T& On(const char* node) {
        // Neither the node nor the behaviour is checked, so the name has to be one that Build
        // creates.
        return *Scene().Find(node)->GetBehaviour<T>();
    }
    game::TowerManager& Towers() { return On<game::TowerManager>("TowerManager"); }
    game::EnemyManager& Enemies() { return On<game::EnemyManager>("EnemyManager"); }
    game::GameManager& Hub() { return On<game::GameManager>("GameManager"); }
    game::PlayerGold& Gold() { return On<game::PlayerGold>("PlayerStats"); }

    game::Tile& MakeTile(engine::Vec2 at, int index) {
        // The index is part of the node's name, so tiles with different indexes can be told apart.
        engine::Node& n = Scene().CreateNode("Tile" + std::to_string(index));
        n.tag = "Tile";
        n.position = at;
        auto& tile = n.AddBehaviour<game::Tile>();
        tile.SetIndex(index);
        return tile;
    }
    // A unit made at once (no summon wait) at a point, with a card number.
    game::TowerWeapon& Place(int index, engine::Vec2 at, int cardNum = 6) {
        // The spawner takes a node and not a point, so a bare one is made to carry the position.
        engine::Node& spot = Scene().CreateNode("Spot");
        spot.position = at;
        game::TowerWeapon* t = Towers().GetSpawner()->CreateTower(index, cardNum, &spot);
        return *t;
    }
    // An enemy standing at a point on the path; walks nowhere.
    game::Enemy& EnemyAt(engine::Vec2 at, float hp = 1000.0f, float armor = 0.0f) {
        game::EnemySpawner& spawner = *Enemies().GetSpawner();
        spawner.currentWave.maxEnemyCount = 3;
        // All three entries are alike, so entry 0 taken below has the health and armour asked for.
        // The wave is overwritten on each call; enemies made earlier keep standing.
        spawner.currentWave.enemyTemplates = {Dummy(hp, armor), Dummy(hp, armor), Dummy(hp, armor)};
        // Far above the wave's three, so the wave counts as fully sent and adds no enemies of its
        // own.
        spawner.currentEnemyCount = 1000;
        game::Enemy* e = spawner.MakeEnemy(0, at, 0);
        // The enemy is part of the running scene when it is returned. Units and projectiles
        // already there get this frame as well, so the order in which a test makes things matters.
        Frames(1);
        return *e;
    }
    float HP(game::Enemy& e) { return e.GetHP()->CurrentHP(); }
};

}  // namespace towertest
