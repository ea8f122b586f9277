#pragma once

// The main-game objects the busy-wave benchmarks stand on: the hub, life and gold, the unit facade
// and the whole enemy side, with the busiest wave of the authored table made slow and tough so
// that its enemies stay on the board while they are measured.

#include <vector>

#include "engine/Scene.h"
#include "game/board/BoardContent.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/towers/TowerManager.h"
#include "title/AchievementManager.h"

namespace bench {

inline constexpr int kBusyEnemies = 50;
inline constexpr int kBusyWave = 28;  // a wave of 50 in the authored table

inline void BuildBusyWaveScene(engine::Scene& s, const game::BoardContent& board, const game::EnemyContent& content,
                               const game::UnitContent* units = nullptr) {
    s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
    game::GameInfo::Instance()->SetGameMode(3);
    auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
    engine::Node& stats = s.CreateNode("PlayerStats");
    stats.AddBehaviour<game::PlayerHP>(1000000);
    stats.AddBehaviour<game::PlayerGold>(0);
    s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm, units);
    s.CreateNode("AchieveManager").AddBehaviour<game::AchievementManager>();
    engine::Node& node = s.CreateNode("EnemyManager");
    auto& manager = node.AddBehaviour<game::EnemyManager>(&gm);
    manager.SetWayPoints(board.waypoints);
    manager.enemyDebuffTemplates = content.debuffMarks;
    manager.enemyPerkTemplates = content.perkMarks;
    node.AddBehaviour<game::EnemyAdapter>();
    node.AddBehaviour<game::EnemySpawner>();
    std::vector<game::Wave> waves = content.waves;
    game::Wave& busy = waves[kBusyWave];
    busy.maxEnemyCount = kBusyEnemies;
    busy.spawnTime = 0.02f;
    for (game::EnemyTemplate& t : busy.enemyTemplates) {
        t.speed = 0.08f;
        t.maxHP = 1e9f;
    }
    node.AddBehaviour<game::WaveSystem>(&gm, waves);
}

}  // namespace bench
