// Title to a playable main game through the loading scene, as a window shows it (software
// renderer at 1280x720 on the dummy driver): from the frame the title hands over to the loading
// scene to the first drawn frame of the main game after its start, frames run and drawn at full
// speed, wall time. The title's own curtain (2 s after the confirmation) is authored time and
// comes before the clock starts. Each repetition is a fresh program (pictures not yet decoded,
// data folder new; the game's records of the player and of the cross-scene values are made once
// a program), which is what a player meets: each runs in a process of its own. Budget: under 1 s.
//
// Prints each repetition, then "RESULT title_to_game_ms <median>" and the median frame count the
// loading scene was shown for.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "game/flow/GameInfo.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string SceneName(engine::Engine& e) {
    return e.CurrentScene() ? e.CurrentScene()->Name() : std::string();
}

void DrawFrame(bench::GameHarness& h) {
    h.Engine().Draw(h.Video().Renderer());
    h.Video().Renderer().Present();
}

// One repetition in this process: the milliseconds and the loading scene's frames.
std::pair<double, int> Repetition() {
    bench::GameHarness h(true, bench::LoadGameContent(DECKBOUND_CONTENT_DIR), DECKBOUND_ASSET_DIR);
    engine::Engine& e = h.Engine();
    // To the title, its curtain lifted, drawn. A first start opens the tutorial: this player has
    // been through it.
    h.Do("scene title");
    h.Do("waitfor scene == tutorial 5");
    game::GameInfo::Instance()->SetTutorialCheck(true);
    h.Do("scene title");
    h.Do("wait 1.5");
    h.Do("waitfor scene == title 0");
    h.Do("waitfor title.curtain == 0 2");
    DrawFrame(h);
    h.Do("tap ButtonNewGame");
    h.Do("tap ButtonConfirm");
    for (int f = 0; f < 600 && SceneName(e) == "title"; ++f) {
        e.RunFrame();
        if (SceneName(e) == "title") DrawFrame(h);
    }
    // The title has just handed over: the loading scene is built and about to be shown.
    const auto start = Clock::now();
    int shown = 0;
    DrawFrame(h);
    while (SceneName(e) != "mainGame" && shown < 600) {
        e.RunFrame();
        DrawFrame(h);
        ++shown;
    }
    // The main game's first frame (its start) and that frame drawn: playable.
    e.RunFrame();
    DrawFrame(h);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    h.Do("waitfor scene == mainGame 0");
    return {ms, shown};
}

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--repetitions") repetitions = std::max(1, std::atoi(argv[i + 1]));
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::vector<double> times, loadingFrames;
    for (int r = 0; r < repetitions; ++r) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            auto [ms, shown] = Repetition();
            dprintf(fds[1], "%f %d\n", ms, shown);
            _exit(0);
        }
        close(fds[1]);
        char buf[128] = {};
        const ssize_t got = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        double ms = 0;
        int shown = 0;
        if (got <= 0 || std::sscanf(buf, "%lf %d", &ms, &shown) != 2) {
            std::fprintf(stderr, "repetition %d failed\n", r);
            return 1;
        }
        std::printf("repetition %d: %.1f ms, %d frames of the loading scene\n", r, ms, shown);
        times.push_back(ms);
        loadingFrames.push_back(shown);
    }
    std::printf("RESULT title_to_game_ms %.1f\n", Median(times));
    std::printf("RESULT loading_frames %.0f\n", Median(loadingFrames));
    return 0;
}
