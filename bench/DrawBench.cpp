// Drawing cost of the main game with the software renderer at 1280x720, as a headless run or a
// machine without an accelerated renderer draws it: a hell game continued with a unit on every
// free tile but one, first in the busiest wave (50 enemies with health bars on the road, every
// unit shooting), then, the wave over, with a hand dealt on the free tile (the poker board over
// the full field). Each frame is simulated untimed, then Scene::Draw into the game's SDL renderer is
// timed; the frame is presented untimed. Atlas pages decode on first use, so every scene is drawn
// for a while before it is timed. Budget: under 4 ms a frame.
//
// Options: --repetitions N, --frames N (timed a repetition), --warmup N, --scene wave|hand (time one
// of them only), --census.
//
// Prints, per scene, p50 and p99 of the per-frame times of each repetition, then
// "RESULT <name> <value>" lines (medians over the repetitions) for scripts/bench.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "GameHarness.h"

namespace {

struct Options {
    int repetitions = 5;
    int frames = 300;
    int warmup = 120;
    // Instead of the timing: where the drawing time goes, call by call (see Census).
    bool census = false;
    // Only this scene is timed ("wave" or "hand"); both when empty.
    std::string scene;
};

using Clock = std::chrono::steady_clock;

// --census: with SDL's batching turned off every call rasterises at once, so each call can be
// timed on its own. Sums the time of each picture (named from the atlas index), of the filled
// rectangles and of the texts over the frames drawn, and prints the costliest.
class Census final : public engine::Renderer {
public:
    explicit Census(engine::Renderer& inner) : inner(inner) {
        std::ifstream in(std::string(DECKBOUND_ASSET_DIR) + "/atlas.json");
        nlohmann::json index = nlohmann::json::parse(in);
        for (auto& [name, frames] : index["sequences"].items())
            for (size_t i = 0; i < frames.size(); ++i) {
                const auto& f = frames[i];
                names[{f["page"], f["x"], f["y"], f["w"], f["h"]}] =
                    name + (frames.size() > 1 ? "#" + std::to_string(i) : "");
            }
    }
    bool LoadPages(const std::vector<std::string>& p) override { return inner.LoadPages(p); }
    int Width() const override { return inner.Width(); }
    int Height() const override { return inner.Height(); }
    void BeginFrame(engine::Color c) override {
        auto t0 = Clock::now();
        inner.BeginFrame(c);
        Add("(clear)", t0, 1280.0 * 720.0);
        ++frames;
    }
    void DrawFrame(const engine::Frame& f, engine::ScreenRect d, float angle, bool fx, bool fy,
                   engine::Color tint) override {
        auto t0 = Clock::now();
        inner.DrawFrame(f, d, angle, fx, fy, tint);
        auto it = names.find({f.page, f.x, f.y, f.w, f.h});
        std::string key = it != names.end() ? it->second : "page " + std::to_string(f.page);
        bool scaled = std::abs(d.w - static_cast<float>(f.w)) > 0.5f || std::abs(d.h - static_cast<float>(f.h)) > 0.5f;
        key += std::string(" [") + std::to_string(f.w) + "x" + std::to_string(f.h) + (scaled ? " scaled" : "") +
               (angle != 0.0f ? " turned" : "") + (fx || fy ? " flipped" : "") + (tint.a < 1.0f ? " faded" : "") + "]";
        Add(key, t0, static_cast<double>(d.w) * d.h);
    }
    void FillRect(engine::ScreenRect d, engine::Color c) override {
        auto t0 = Clock::now();
        inner.FillRect(d, c);
        Add("(filled rectangle)", t0, static_cast<double>(d.w) * d.h);
    }
    void DrawText(std::string_view text, float size, engine::ScreenRect box, engine::TextAlign align, engine::Color c,
                  bool outline) override {
        auto t0 = Clock::now();
        inner.DrawText(text, size, box, align, c, outline);
        Add(outline ? "(text, outlined)" : "(text)", t0, static_cast<double>(box.w) * box.h);
    }
    void EndFrame() override { inner.EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return inner.SaveScreenshot(path); }

    void Print(const std::string& title) const {
        std::vector<std::pair<std::string, Entry>> rows(entries.begin(), entries.end());
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second.ms > b.second.ms; });
        double total = 0, calls = 0, area = 0;
        for (auto& [k, e] : rows) total += e.ms, calls += e.calls, area += e.area;
        std::printf("== %s: %.2f ms, %.0f calls, %.2f screens of pixels a frame\n", title.c_str(), total / frames,
                    calls / frames, area / frames / (1280.0 * 720.0));
        std::printf("%9s %7s %8s  %s\n", "ms/frame", "calls", "screens", "what");
        for (size_t i = 0; i < rows.size() && i < 30; ++i)
            std::printf("%9.3f %7.1f %8.3f  %s\n", rows[i].second.ms / frames, rows[i].second.calls / frames,
                        rows[i].second.area / frames / (1280.0 * 720.0), rows[i].first.c_str());
        std::fflush(stdout);
    }
    void Reset() {
        entries.clear();
        frames = 0;
    }

private:
    struct Entry {
        double ms = 0, calls = 0, area = 0;
    };
    void Add(const std::string& key, Clock::time_point t0, double area) {
        Entry& e = entries[key];
        e.ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        e.calls += 1;
        e.area += area;
    }
    engine::Renderer& inner;
    std::map<std::tuple<int, int, int, int, int>, std::string> names;
    std::map<std::string, Entry> entries;
    int frames = 0;
};

void CensusOf(bench::GameHarness& game, Census& census, const std::string& title) {
    for (int i = 0; i < 120; ++i) {
        game.Engine().RunFrame();
        game.Engine().Draw(game.Video().Renderer());
        game.Video().Renderer().Present();
    }
    census.Reset();
    for (int i = 0; i < 120; ++i) {
        game.Engine().RunFrame();
        game.Engine().Draw(census);
        game.Video().Renderer().Present();
    }
    census.Print(title);
}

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

// SDL queues the draw calls and rasterises them when the frame is presented (or the queue fills),
// so the present belongs to the drawing; with the dummy driver it shows nothing.
void DrawFrame(engine::Engine& e, platform::SdlRenderer& r) {
    e.Draw(r);
    r.Present();
}

// The frames timed, by a name of their own: under callgrind, --toggle-collect='*DrawTimedFrame*'
// counts the instructions of these alone.
[[gnu::noinline]] void DrawTimedFrame(engine::Engine& e, platform::SdlRenderer& r) {
    DrawFrame(e, r);
}

// Copies the scaled-copy cache made in the frames timed, and the frames in which it made any.
struct CacheWork {
    std::size_t copies = 0;
    int frames = 0;
};

void Frame(bench::GameHarness& game, std::vector<double>* times, CacheWork* work = nullptr) {
    engine::Engine& e = game.Engine();
    platform::SdlRenderer& r = game.Video().Renderer();
    const std::size_t madeBefore = r.Transforms() ? r.Transforms()->Made() : 0;
    e.RunFrame();
    auto t0 = std::chrono::steady_clock::now();
    if (times)
        DrawTimedFrame(e, r);
    else
        DrawFrame(e, r);
    auto t1 = std::chrono::steady_clock::now();
    if (times) times->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (work && r.Transforms() && r.Transforms()->Made() != madeBefore) {
        work->copies += r.Transforms()->Made() - madeBefore;
        ++work->frames;
    }
}

// The hand's first opening over a board that has been drawn for a while: the free tile chosen, its
// cards dealt and turned, every frame timed. Atlas pages and scaled copies the board does not need
// are made here unless they were made beforehand.
void FirstOpening(bench::GameHarness& game, int freeTile) {
    platform::SdlRenderer& r = game.Video().Renderer();
    for (int i = 0; i < platform::SdlRenderer::kSceneSettleFrames + 30; ++i) Frame(game, nullptr);
    const int pagesBefore = r.PagesHeld();
    game.Do("tile " + std::to_string(freeTile));
    game.Do("tap ButtonBuildTower");
    std::vector<double> times;
    CacheWork work;
    for (int i = 0; i < 120; ++i) Frame(game, &times, &work);
    game.Do("waitfor main.pokerActive == true 0");
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf(
        "first opening of the hand: worst frame %.2f ms (p50 %.2f) over %zu frames; %d atlas pages decoded; "
        "%zu scaled copies made in %d frames\n",
        worst, Percentile(times, 0.5), times.size(), r.PagesHeld() - pagesBefore, work.copies, work.frames);
    std::printf("RESULT draw_hand_open_worst_ms %.3f\n", worst);
    std::fflush(stdout);
}

void Measure(bench::GameHarness& game, const Options& o, const std::string& title, const std::string& key) {
    for (int i = 0; i < o.warmup; ++i) Frame(game, nullptr);
    std::vector<double> p50s, p99s;
    CacheWork work;
    std::printf("%s (%d units):", title.c_str(), game.Units());
    for (int rep = 0; rep < o.repetitions; ++rep) {
        std::vector<double> times;
        times.reserve(static_cast<size_t>(o.frames));
        for (int i = 0; i < o.frames; ++i) Frame(game, &times, &work);
        p50s.push_back(Percentile(times, 0.50));
        p99s.push_back(Percentile(times, 0.99));
        std::printf(" [p50 %.2f p99 %.2f]", p50s.back(), p99s.back());
    }
    std::printf(" ms\n");
    if (const platform::SdlTransformCache* cache = game.Video().Renderer().Transforms())
        std::printf("scaled copies: %zu kept, %.1f MB; %zu made in %d of the %d frames timed\n", cache->Size(),
                    static_cast<double>(cache->Pixels()) * 4.0 / (1 << 20), work.copies, work.frames,
                    o.repetitions * o.frames);
    std::printf("RESULT %s_p50_ms %.3f\nRESULT %s_p99_ms %.3f\n", key.c_str(), Median(p50s), key.c_str(), Median(p99s));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--census") {
            o.census = true;
            continue;
        }
        if (i + 1 >= argc) break;
        int v = std::atoi(argv[++i]);
        if (a == "--repetitions")
            o.repetitions = std::max(1, v);
        else if (a == "--frames")
            o.frames = std::max(10, v);
        else if (a == "--warmup")
            o.warmup = std::max(0, v);
        else if (a == "--scene")
            o.scene = argv[i];
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (o.census) SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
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
        if (o.census) {
            Census census(game.Video().Renderer());
            if (o.scene.empty() || o.scene == "wave") CensusOf(game, census, "busiest wave with a full board");
            if (o.scene == "wave") return 0;
            game.EndWave();
            game.DealHand(bench::kFreeTile);
            CensusOf(game, census, "dealt hand over a full board");
            return 0;
        }
        if (o.scene.empty() || o.scene == "wave") {
            Measure(game, o, "busiest wave with a full board", "draw_wave");
            // The wave must still be whole at the end, or the figure was taken over a thinning board.
            game.Do("waitfor main.enemySide.listCount == 50 0");
            game.Do("waitfor main.wave.enemiesLeft == 50 0");
        }
        if (o.scene.empty() || o.scene == "hand") {
            game.EndWave();
            FirstOpening(game, bench::kFreeTile);
            Measure(game, o, "dealt hand over a full board", "draw_hand");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_draw: %s\n", e.what());
        return 1;
    }
    return 0;
}
