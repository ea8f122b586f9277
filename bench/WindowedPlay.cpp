// A player's session in the game's own window, for measuring peak memory (scripts/bench runs it
// under bench/peak_rss.py, in Xvfb when there is no display): the title, a new game with a hand
// dealt, played and its wave fought to the end, then a continued hell game with a unit on every
// free tile but one and the busiest wave on the road, and after it a hand dealt on that tile. Every frame is simulated,
// drawn and presented as the game's window loop does, so every picture shown gets its atlas page decoded.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"

namespace {

void Frames(bench::GameHarness& game, long count) {
    for (long i = 0; i < count; ++i) {
        game.Engine().RunFrame();
        game.Engine().Draw(game.Video().Renderer());
        game.Video().Renderer().Present();
        SDL_PumpEvents();
    }
}

// One automation command, with every frame it runs drawn: "wait S" and "waitfor ... TIMEOUT" are
// played here frame by frame, everything else goes to the driver.
void Play(bench::GameHarness& game, const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.size() == 2 && w[0] == "wait") {
        Frames(game, std::lround(std::stod(w[1]) * 60.0));
        return;
    }
    if (w.size() == 5 && w[0] == "waitfor") {
        const std::string now = "waitfor " + w[1] + " " + w[2] + " " + w[3] + " 0";
        long limit = std::lround(std::stod(w[4]) * 60.0);
        for (long i = 0; i <= limit; ++i) {
            std::optional<nlohmann::json> reply = game.Driver().Execute(now);
            if (reply && reply->value("ok", false)) return;
            Frames(game, 1);
        }
        throw std::runtime_error("timed out: " + line);
    }
    game.Do(line);
}

// A screenshot of the frame as it stands, numbered in order, when a folder for them was given.
void Shot(bench::GameHarness& game, const std::string& folder) {
    static int count = 0;
    if (folder.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "/%02d.png", count++);
    game.Engine().Draw(game.Video().Renderer());
    game.Video().Renderer().SaveScreenshot(folder + name);
    game.Video().Renderer().Present();
}

}  // namespace

int main(int argc, char** argv) {
    // --maps FILE: the process's memory map with the resident size of each mapping, written at the
    // end of the session, to see where a peak comes from. --shots FOLDER: a screenshot after each
    // step, to compare what is shown before and after a change to how pictures are held.
    std::string maps, shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--maps") maps = argv[i + 1];
        if (std::string(argv[i]) == "--shots") shots = argv[i + 1];
    }
    try {
        scenes::GameContent content = bench::LoadGameContent(DECKBOUND_CONTENT_DIR);
        bench::MakeWaveSturdy(content, bench::kDrawWave);
        bench::GameHarness game(false, std::move(content), DECKBOUND_ASSET_DIR);
        std::printf("video driver %s, %s renderer\n", SDL_GetCurrentVideoDriver(),
                    game.Video().Software() ? "software" : "accelerated");
        for (const char* line :
             {"scene title", "wait 2", "scene mainGame", "wait 1", "tile 23", "tap ButtonBuildTower", "wait 2",
              "cheat hand AS AH 9D 7C 6S", "tap Check Poker", "waitfor main.gamePlaying == true 5",
              "waitfor main.gamePlaying == false 90", "tile 25", "tap ButtonBuildTower", "wait 2"}) {
            Play(game, line);
            Shot(game, shots);
        }
        game.ContinueFullBoard(bench::kDrawWave, bench::kFreeTile, 50);
        Play(game, "wait 5");
        Shot(game, shots);
        std::printf("played: %d units, a wave of 50 on the road\n", game.Units());
        game.EndWave();
        game.DealHand(bench::kFreeTile);
        Play(game, "wait 1");
        Shot(game, shots);
        if (!maps.empty()) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(maps) << in.rdbuf();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_play_window: %s\n", e.what());
        return 1;
    }
    return 0;
}
