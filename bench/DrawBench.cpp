// Drawing cost of the main game with the software renderer at 1280x720, as a headless run or a
// machine without an accelerated renderer draws it: a hell game continued with a unit on every
// free tile but one, first in the busiest wave (50 enemies with health bars on the road, every
// unit shooting), then, the wave over, with a hand dealt on the free tile (the poker board over
// the full field). Each frame is simulated untimed, then Scene::Draw into the game's SDL renderer is
// timed; the frame is presented untimed. Atlas pages decode on first use, so every scene is drawn
// for a while before it is timed. Budget: under 8 ms a frame.
//
// Prints, per scene, p50 and p99 of the per-frame times of each repetition, then
// "RESULT <name> <value>" lines (medians over the repetitions) for scripts/bench.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameHarness.h"

namespace {

struct Options {
    int repetitions = 5;
    int frames = 300;
    int warmup = 120;
};

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void Frame(bench::GameHarness& game, std::vector<double>* times) {
    engine::Engine& e = game.Engine();
    platform::SdlRenderer& r = game.Video().Renderer();
    e.RunFrame();
    // SDL queues the draw calls and rasterises them when the frame is presented (or the queue
    // fills), so the present belongs to the drawing; with the dummy driver it shows nothing.
    auto t0 = std::chrono::steady_clock::now();
    e.Draw(r);
    r.Present();
    auto t1 = std::chrono::steady_clock::now();
    if (times) times->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
}

void Measure(bench::GameHarness& game, const Options& o, const std::string& title, const std::string& key) {
    for (int i = 0; i < o.warmup; ++i) Frame(game, nullptr);
    std::vector<double> p50s, p99s;
    std::printf("%s (%d units):", title.c_str(), game.Units());
    for (int rep = 0; rep < o.repetitions; ++rep) {
        std::vector<double> times;
        times.reserve(static_cast<size_t>(o.frames));
        for (int i = 0; i < o.frames; ++i) Frame(game, &times);
        p50s.push_back(Percentile(times, 0.50));
        p99s.push_back(Percentile(times, 0.99));
        std::printf(" [p50 %.2f p99 %.2f]", p50s.back(), p99s.back());
    }
    std::printf(" ms\n");
    std::printf("RESULT %s_p50_ms %.3f\nRESULT %s_p99_ms %.3f\n", key.c_str(), Median(p50s), key.c_str(), Median(p99s));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        int v = std::atoi(argv[i + 1]);
        if (a == "--repetitions") o.repetitions = std::max(1, v);
        else if (a == "--frames") o.frames = std::max(10, v);
        else if (a == "--warmup") o.warmup = std::max(0, v);
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        scenes::GameContent content = bench::LoadGameContent(DECKBOUND_CONTENT_DIR);
        bench::MakeWaveSturdy(content, bench::kDrawWave);
        bench::GameHarness game(true, std::move(content), DECKBOUND_ASSET_DIR);
        const int w = game.Video().Renderer().Width(), h = game.Video().Renderer().Height();
        std::printf("software renderer %s, %dx%d, video driver %s\n", game.Video().Software() ? "yes" : "no", w, h,
                    SDL_GetCurrentVideoDriver());
        if (!game.Video().Software() || w != 1280 || h != 720) {
            std::fprintf(stderr, "bench_draw: expected the software renderer at 1280x720\n");
            return 1;
        }
        game.ContinueFullBoard(bench::kDrawWave, bench::kFreeTile, 50);
        Measure(game, o, "busiest wave with a full board", "draw_wave");
        // The wave must still be whole at the end, or the figure was taken over a thinning board.
        game.Do("waitfor main.enemySide.listCount == 50 0");
        game.Do("waitfor main.wave.enemiesLeft == 50 0");
        game.EndWave();
        game.DealHand(bench::kFreeTile);
        Measure(game, o, "dealt hand over a full board", "draw_hand");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_draw: %s\n", e.what());
        return 1;
    }
    return 0;
}
