// A full board against the busiest wave on the main-game thread: a unit on every free tile (every
// kind, a third of them Machinegunners at their fastest stage) shooting 50 tough enemies on the
// authored path, with the projectiles, contacts, mana bars and the whole enemy side. Reports the
// cost of one frame (budget for the whole simulation: under 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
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
#include "game/towers/TowerSpawner.h"
#include "game/towers/TowerWeapon.h"
#include "game/towers/UnitContent.h"
#include "title/AchievementManager.h"

namespace {

constexpr int kEnemies = 50;
constexpr int kBusyWave = 28;  // a wave of 50 in the authored table
constexpr int kMachinegunner = 8;

void Build(engine::Scene& s, const game::BoardContent& board, const game::EnemyContent& content,
           const game::UnitContent& units) {
    s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
    game::GameInfo::Instance()->SetGameMode(3);
    auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
    engine::Node& stats = s.CreateNode("PlayerStats");
    stats.AddBehaviour<game::PlayerHP>(1000000);
    stats.AddBehaviour<game::PlayerGold>(0);
    s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm, &units);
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
    busy.maxEnemyCount = kEnemies;
    busy.spawnTime = 0.02f;
    for (game::EnemyTemplate& t : busy.enemyTemplates) {
        t.speed = 0.08f;
        t.maxHP = 1e9f;
    }
    node.AddBehaviour<game::WaveSystem>(&gm, waves);
}

void BM_FullBoardFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::string dir = DECKBOUND_CONTENT_DIR;
    game::BoardContent board = game::BoardContent::Load(dir + "/board.json");
    game::EnemyContent content = game::EnemyContent::Load(dir);
    game::UnitContent units = game::UnitContent::Load(dir + "/units.json");
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    engine.RegisterScene("mainGame", [&](engine::Scene& s) { Build(s, board, content, units); });
    engine.LoadScene("mainGame");
    for (int i = 0; i < 12; ++i) engine.RunFrame();
    engine::Scene& scene = *engine.CurrentScene();
    auto& towers = *scene.Find("TowerManager")->GetBehaviour<game::TowerManager>();
    int placed = 0;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        if (std::find(board.blockedTiles.begin(), board.blockedTiles.end(), static_cast<int>(i)) != board.blockedTiles.end())
            continue;
        engine::Node& spot = scene.CreateNode("Spot");
        spot.position = board.tiles[i];
        int kind = i % 3 == 0 ? kMachinegunner : static_cast<int>(i % 14);
        game::TowerWeapon* t = towers.GetSpawner()->CreateTower(kind, 14, &spot);
        if (kind == kMachinegunner) {
            // The fastest stage, kept there: its counter never reaches the overheat.
            t->towerMaxMP = 1000000;
            t->towerCurrentMP = 70;
            t->attackRate = 0.1f;
        }
        ++placed;
    }
    engine::Node* node = scene.Find("EnemyManager");
    auto& waves = *node->GetBehaviour<game::WaveSystem>();
    auto& manager = *node->GetBehaviour<game::EnemyManager>();
    waves.SetCurrentWave(kBusyWave);
    waves.StartWave();
    for (int i = 0; i < 240; ++i) engine.RunFrame();
    if (manager.GetEnemyListCount() != kEnemies) state.SkipWithError("the wave was not released");
    for (auto _ : state) engine.RunFrame();
    state.counters["units"] = placed;
    state.counters["projectiles"] = static_cast<double>(scene.FindAllWithTag("Projectile").size());
    state.counters["nodes"] = static_cast<double>(scene.Nodes().size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
