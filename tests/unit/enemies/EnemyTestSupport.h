#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Movement2D.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/towers/TowerManager.h"
#include "title/AchievementManager.h"

namespace enemytest {

inline game::EnemyTemplate Template(game::EnemyKinds kind, game::EnemyType type, float hp, float armor = 0.0f,
                                    float speed = 1.0f) {
    game::EnemyTemplate t;
    t.name = std::string(game::EnemyKindsName(kind)) + "_" + std::string(game::EnemyTypeName(type));
    t.kind = kind;
    t.type = type;
    t.maxHP = hp;
    t.armor = armor;
    t.speed = speed;
    return t;
}

inline game::EnemyTemplate Goblin(float hp = 100.0f, float speed = 1.0f) {
    return Template(game::EnemyKinds::Goblin, game::EnemyType::Normal, hp, 0.0f, speed);
}

inline game::Wave MakeWave(int count, std::vector<game::EnemyTemplate> templates, float spawnTime = 0.5f) {
    game::Wave w;
    w.spawnTime = spawnTime;
    w.maxEnemyCount = count;
    w.enemyTemplates = std::move(templates);
    return w;
}

// A table of 42 waves of `count` goblins each (the closing wave with a second template).
inline std::vector<game::Wave> GoblinTable(int count = 3) {
    std::vector<game::Wave> table(42, MakeWave(count, {Goblin(), Goblin(50.0f)}));
    return table;
}

// Mode rules for the tests, by mode number: easy strips armor and boss skills; hard and hell strip
// armor and enrage an ork boss to 50000 and 70000; hell gives a skeleton boss two lives; trial 3
// keeps armor; trial 4 makes ordinary enemies half as sturdy again; trial 5 weakens bosses to three
// quarters, doubles the boss waves and raises armor by a fifth; trial 6 adds ten enemies to the
// other waves and weakens bosses to 0.8; trial 10's golem bosses stay whole and armor grows by 0.4.
inline std::vector<game::ModeRules> TestModes() {
    std::vector<game::ModeRules> modes(13);
    for (size_t i = 0; i < modes.size(); ++i) {
        game::ModeRules& m = modes[i];
        m.armor = i <= 4 ? 0.0f : i <= 8 ? (i <= 6 ? 1.0f : 1.2f) : 1.4f;
        m.skeletonRevives = i == 2 ? 2 : i <= 4 ? 3 : 5;
        m.bossSkills = i != 0;
        m.orkRageHealth = i == 0 ? 0.0f : i == 1 ? 50000.0f : i <= 4 ? 70000.0f : i <= 6 ? 100000.0f : 120000.0f;
        m.bossWaveCount = i >= 7 ? 2 : 1;
        m.extraEnemies = i >= 8 ? 10 : 0;
        m.bossHealth = m.golemBossHealth = i == 7 ? 0.75f : i >= 8 ? 0.8f : 1.0f;
        m.zombieHealth = i >= 7 ? 200.0f : 150.0f;
    }
    modes[6].health = 1.5f;
    modes[12].golemBossHealth = 1.0f;
    return modes;
}

// The kinds of content/enemies.json: what each is worth.
inline const std::vector<game::EnemyKindRules>& AuthoredKinds() {
    static const std::vector<game::EnemyKindRules> kinds =
        game::EnemyContent::LoadKinds(DECKBOUND_CONTENT_DIR "/enemies.json");
    return kinds;
}

// 88 waypoints along a line, half a unit apart.
inline std::vector<engine::Vec2> StraightPath(int n = 88, float step = 0.5f) {
    std::vector<engine::Vec2> p;
    for (int i = 0; i < n; ++i) p.push_back({static_cast<float>(i) * step, 0.0f});
    return p;
}

// A headless main game with the hub, life, gold, the unit layer's mana, the achievement record
// and the whole enemy side on a given path and wave table.
struct EnemyWorld {
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;

    explicit EnemyWorld(int mode = 0, std::vector<game::Wave> table = GoblinTable(),
                        std::vector<engine::Vec2> path = StraightPath(), int life = 20) {
        engine::Log::SetQuiet(true);
        engine = std::make_unique<engine::Engine>(engine::Services{}, resources, 1);
        engine->RegisterScene("mainGame", [=](engine::Scene& s) { Build(s, mode, table, path, life); });
        engine->LoadScene("mainGame");
    }
    ~EnemyWorld() { engine::Log::SetQuiet(false); }

    static void Build(engine::Scene& s, int mode, const std::vector<game::Wave>& table,
                      const std::vector<engine::Vec2>& path, int life) {
        s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
        game::GameInfo::Instance()->SetGameMode(mode);
        game::GameInfo::Instance()->loadState = false;
        auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
        engine::Node& stats = s.CreateNode("PlayerStats");
        stats.AddBehaviour<game::PlayerHP>(life);
        stats.AddBehaviour<game::PlayerGold>(0);
        s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm);
        s.CreateNode("AchieveManager").AddBehaviour<game::AchievementManager>();
        engine::Node& node = s.CreateNode("EnemyManager");
        auto& manager = node.AddBehaviour<game::EnemyManager>(&gm);
        manager.SetWayPoints(path);
        manager.modeRules = TestModes();
        manager.kindRules = AuthoredKinds();
        manager.bossRules = game::EnemyContent::LoadBossRules(DECKBOUND_CONTENT_DIR "/enemies.json");
        manager.enemyDebuffTemplates = {{"PoisonMark", "mark/poison", 0.2f}};
        for (const char* name : {"BindMark", "BindBossMark", "FreezeMark", "FreezeBossMark", "SlowMark", "SlowBossMark",
                                 "ExecutionMark", "RuneSwordMark"})
            manager.enemyPerkTemplates.push_back({name, std::string("mark/") + name, 0.2f});
        node.AddBehaviour<game::EnemyAdapter>();
        node.AddBehaviour<game::EnemySpawner>();
        node.AddBehaviour<game::WaveSystem>(&gm, table);
    }

    engine::Scene& Scene() { return *engine->CurrentScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    EnemyWorld& Started() {
        Seconds(0.2);
        return *this;
    }
    template <class T>
    T& On(const char* node) {
        return *Scene().Find(node)->GetBehaviour<T>();
    }
    game::EnemyManager& Manager() { return On<game::EnemyManager>("EnemyManager"); }
    game::EnemyAdapter& List() { return On<game::EnemyAdapter>("EnemyManager"); }
    game::EnemySpawner& Spawner() { return On<game::EnemySpawner>("EnemyManager"); }
    game::WaveSystem& Waves() { return On<game::WaveSystem>("EnemyManager"); }
    game::GameManager& Hub() { return On<game::GameManager>("GameManager"); }
    game::PlayerHP& Life() { return On<game::PlayerHP>("PlayerStats"); }
    game::PlayerGold& Gold() { return On<game::PlayerGold>("PlayerStats"); }
    game::TowerManager& Towers() { return On<game::TowerManager>("TowerManager"); }
    game::AchievementManager& Achievements() { return On<game::AchievementManager>("AchieveManager"); }

    // Puts one enemy from this template on the path from the portal, outside any release, and
    // lets it start (mode rules included).
    game::Enemy& Make(const game::EnemyTemplate& t, int count = 1) {
        game::EnemySpawner& spawner = Spawner();
        spawner.currentWave = MakeWave(count, {t, t, t});
        // Far from the count that would end a wave.
        spawner.currentEnemyCount = 1000;
        game::Enemy* e = spawner.MakeEnemy(0);
        Seconds(0.1);
        return *e;
    }
    game::Enemy& At(int i) { return *List().At(i); }
};

}  // namespace enemytest
