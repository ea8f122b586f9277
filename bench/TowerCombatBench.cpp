// A full board against the busiest wave on the main-game thread: a unit on every free tile (every
// kind, a third of them Machinegunners at their fastest stage) shooting 50 tough enemies on the
// authored path, with the projectiles, contacts, mana bars and the whole enemy side, nothing
// drawn. Every frame is timed on its own; each repetition reports the mean and, as counters, the
// p50 and p99 of its frames in milliseconds (budget for the whole simulation: p99 under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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
#include "game/towers/TowerSpawner.h"
#include "game/towers/TowerWeapon.h"
#include "game/towers/UnitContent.h"
#include "title/AchievementManager.h"

namespace {

constexpr int kEnemies = bench::kBusyEnemies;
constexpr int kBusyWave = bench::kBusyWave;
constexpr int kMachinegunner = 8;

void BM_FullBoardFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::string dir = DECKBOUND_CONTENT_DIR;
    game::BoardContent board = game::BoardContent::Load(dir + "/board.json");
    game::EnemyContent content = game::EnemyContent::Load(dir);
    game::UnitContent units = game::UnitContent::Load(dir + "/units.json");
    engine::Resources resources;
    engine::Engine engine(engine::Services{}, resources, 1);
    engine.RegisterScene("mainGame", [&](engine::Scene& s) { bench::BuildBusyWaveScene(s, board, content, &units); });
    engine.LoadScene("mainGame");
    for (int i = 0; i < 12; ++i) engine.RunFrame();
    engine::Scene& scene = *engine.CurrentScene();
    auto& towers = *scene.Find("TowerManager")->GetBehaviour<game::TowerManager>();
    int placed = 0;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        if (std::find(board.blockedTiles.begin(), board.blockedTiles.end(), static_cast<int>(i)) !=
            board.blockedTiles.end())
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
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine.RunFrame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1e3);
    }
    std::sort(frames.begin(), frames.end());
    auto at = [&](double p) { return frames[static_cast<size_t>(p * static_cast<double>(frames.size() - 1) + 0.5)]; };
    if (!frames.empty()) {
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
    }
    if (manager.GetEnemyListCount() != kEnemies) state.SkipWithError("the wave left the board while it was measured");
    state.counters["enemies"] = manager.GetEnemyListCount();
    state.counters["units"] = placed;
    state.counters["projectiles"] = static_cast<double>(scene.FindAllWithTag("Projectile").size());
    state.counters["nodes"] = static_cast<double>(scene.Nodes().size());
}
// 1200 frames (20 s of play) a repetition, so that the p99 stands on a dozen frames.
BENCHMARK(BM_FullBoardFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
