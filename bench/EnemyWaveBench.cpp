// The busiest wave on the main-game thread: 50 enemies on the authored path with their health
// bars, walking, reordering, taking hits, slows, poison and knockbacks, with the hub, life and
// gold behind them. Reports the cost of one frame (budget for the enemy side: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BusyWaveScene.h"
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
#include "title/AchievementManager.h"

namespace {

constexpr int kEnemies = bench::kBusyEnemies;
constexpr int kBusyWave = bench::kBusyWave;
constexpr int kMeasuredFrames = 3600;  // one minute of play

void BM_BusiestWaveFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::string dir = DECKBOUND_CONTENT_DIR;
    game::BoardContent board = game::BoardContent::Load(dir + "/board.json");
    game::EnemyContent content = game::EnemyContent::Load(dir);
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    engine.RegisterScene("mainGame", [&](engine::Scene& s) { bench::BuildBusyWaveScene(s, board, content); });
    engine.LoadScene("mainGame");
    for (int i = 0; i < 12; ++i) engine.RunFrame();
    engine::Node* node = engine.CurrentScene()->Find("EnemyManager");
    auto& waves = *node->GetBehaviour<game::WaveSystem>();
    auto& manager = *node->GetBehaviour<game::EnemyManager>();
    waves.SetCurrentWave(kBusyWave);
    waves.StartWave();
    for (int i = 0; i < 150; ++i) engine.RunFrame();
    if (manager.GetEnemyListCount() != kEnemies) state.SkipWithError("the wave was not released");
    int frame = 0;
    for (auto _ : state) {
        // What the units and spells do in a busy frame: a few hits every frame, and every second
        // a slow, a poison and a knockback on some of the enemies.
        manager.TakeDamageEnemyIndex(frame % kEnemies, 25.0f);
        manager.TakeDamageEnemyIndex((frame * 7) % kEnemies, 25.0f);
        if (frame % 60 == 0)
            for (int i = 0; i < kEnemies; i += 3) {
                manager.TakeSlowEnemyIndex(i, 10.0f, 0.6f, 0.1f);
                manager.TakeDotDamageEnemyIndex(i + 1, 10, 8);
                manager.TakeGatheringEnemyIndex(i + 2, 0.3f, 0.3f);
            }
        engine.RunFrame();
        ++frame;
    }
    state.counters["enemies"] = manager.GetEnemyListCount();
    // A fixed stretch of play: left to choose its own count the library runs for minutes of game
    // time, and the wave walks off the board while it is being measured.
    if (manager.GetEnemyListCount() != kEnemies) state.SkipWithError("the wave left the board while it was measured");
}
BENCHMARK(BM_BusiestWaveFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
