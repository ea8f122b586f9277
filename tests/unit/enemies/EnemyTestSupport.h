#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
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
