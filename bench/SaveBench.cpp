// The main-thread cost of one save of the game in progress: building the whole document of a full
// board (a unit on each of the 55 free tiles, every reinforcement bought, an open hand) and handing
// it to the writer thread, which puts it on disk atomically meanwhile. Budget: under 1 ms a save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "persistence/SaveFile.h"
#include "platform/AsyncFileWriter.h"
#include "platform/PosixFileStore.h"

namespace {

constexpr int kFreeTiles = 55;

game::SaveGame FullBoard() {
    game::SaveGame g;
    g.gameMode = 12;
    g.gold = 123456;
    g.hp = 13;
    g.mana = 1999;
    g.currentWave = 38;
    g.pokerIsActive = true;
    g.reinforceAmount = {20, 19, 18, 17};
    for (int i = 0; i < kFreeTiles; ++i)
        g.towerInfo.push_back(game::towerPair{i, i % 14, i % 7 == 0 ? -1 : i % 4, i % 13 + 1});
    g.tilePosition = 58;
    g.cardRank = 9;
    g.cardTop = 13;
    g.missionChecker = {65535, 255, 127};
    g.lucky = 316;
    return g;
}

void SaveOnTheMainThread(benchmark::State& state) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("deckbound_save_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        platform::PosixFileStore store(folder);
        platform::AsyncFileWriter writer(store);
        game::SaveGame game = FullBoard();
        for (auto _ : state) {
            ++game.gold;
            writer.Submit("SaveData.xml", game::SaveFile::Write(game));
        }
        state.counters["bytes"] = static_cast<double>(game::SaveFile::Write(game).size());
        writer.Flush();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveOnTheMainThread)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
