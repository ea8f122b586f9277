// Cost of the explanation panel in a new game's first wave (its enemies on the road, the unit the
// first hand summoned): a frame with the pointer at rest (what every frame pays), and the one lookup a rest
// of the pointer makes, over an enemy on the road (the field's sources walk the units and the
// enemies), over a unit and over a control. Budget: the lookup under 0.1 ms, a frame at rest
// unmeasurably small.
//
// Prints "RESULT <name> <microseconds>" lines, medians of the repetitions, for scripts/bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GameHarness.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/interface/HelpPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename Work>
double MicrosecondsPer(int repetitions, int calls, Work work) {
    std::vector<double> runs;
    for (int r = 0; r < repetitions; ++r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < calls; ++i) work();
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / calls);
    }
    return Median(runs);
}

}  // namespace

int main() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        scenes::GameContent content = bench::LoadGameContent(DECKBOUND_CONTENT_DIR);
        bench::MakeWaveSturdy(content, 0);
        bench::GameHarness game(true, std::move(content), DECKBOUND_ASSET_DIR);
        // A new game's first wave on the road, with the unit its hand summoned.
        game.Do("scene mainGame");
        game.Do("wait 0.3");
        game.DealHand(bench::kFreeTile);
        game.Do("tap Check Poker");
        game.Do("waitfor main.enemySide.released >= 8 30");
        engine::Scene& scene = *game.Engine().CurrentScene();
        game::HelpPanel* panel = scene.Find("GameManager")->GetBehaviour<game::HelpPanel>();
        if (!panel) throw std::runtime_error("no help panel");
        // A point on an enemy: the front one of the wave.
        engine::Node* enemies = scene.Find("EnemyManager");
        const auto* list = enemies->GetBehaviour<game::EnemyAdapter>();
        if (!list || list->EnemyList().empty()) throw std::runtime_error("no enemies");
        const engine::Vec2 onEnemy = scene.camera.WorldToScreen(list->EnemyList().front()->Position());
        engine::Node* tile = scene.Find("Tile" + std::to_string(bench::kFreeTile), "Tile");
        const engine::Vec2 onUnit = scene.camera.WorldToScreen(tile->WorldPosition());
        const engine::Vec2 onControl{1048.0f, 20.0f};
        struct Case {
            const char* name;
            engine::Vec2 at;
        };
        for (const Case& c : {Case{"help_lookup_enemy", onEnemy}, Case{"help_lookup_unit", onUnit},
                              Case{"help_lookup_control", onControl}}) {
            bool found = false;
            const double us = MicrosecondsPer(7, 2000, [&] { found = panel->LookUp(c.at); });
            std::printf("RESULT %s %.3f%s\n", c.name, us, found ? "" : " (nothing there)");
        }
        // Every frame: the pointer at rest after its lookup.
        game.Engine().input.pointer = onControl;
        game.Do("frames 40");
        const double rest = MicrosecondsPer(7, 200000, [&] { panel->Update(); });
        std::printf("RESULT help_frame_at_rest %.4f\n", rest);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_help: %s\n", e.what());
        return 1;
    }
    return 0;
}
