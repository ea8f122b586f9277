// Many players on one cloud backup server: every code is backed up, then uploads and restores run
// side by side from several clients, each with its own connection, as the game makes them. Prints
// throughput and latency percentiles, then the time of one player's whole restore on an idle
// server (the 66 leaves in four steps, answered as the game's frames would handle them) and the
// main-thread cost of starting an upload.
//
// Usage: cloud_load [--codes N] [--clients N] [--mixed-ops N] [--restores N]   (DECKBOUND_CLOUD names the server)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "persistence/CloudLeaves.h"
#include "persistence/DataFiles.h"
#include "persistence/FirebaseManager.h"
#include "platform/CloudConnection.h"
#include "platform/DataFolder.h"
#include "platform/PgCloudStore.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The data folder in memory.
class MemoryFiles : public engine::FileStore {
public:
    std::map<std::string, std::string> files;
    std::string DataDir() const override { return "/memory"; }
    bool Exists(const std::string& name) const override { return files.count(name) > 0; }
    std::optional<std::string> Read(const std::string& name) const override {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool WriteAtomic(const std::string& name, std::string_view data) override {
        files[name] = std::string(data);
        return true;
    }
    bool Delete(const std::string& name) override { return files.erase(name) > 0; }
    bool MoveAside(const std::string& name) override { return Delete(name); }
};

std::string Code(int i) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 random(static_cast<unsigned>(i) * 2654435761u + 7u);
    std::string code = "L";  // the load's own first letter, so it never meets a player's code
    while (code.size() < 10) code += alphabet[random() % 62];
    return code;
}

// A player's files: a whole user and shop record with values that differ by player.
std::pair<std::string, std::string> Documents(int i) {
    game::UserData user;
    user.shard = i % 5000;
    user.history.summon = i;
    user.perks[3] = i % 7;
    user.highScores[0] = i * 13;
    game::ShopData shop;
    shop.redShard = i % 900;
    return {game::UserDataFile::Write(user), game::ShopDataFile::Write(shop)};
}

std::vector<engine::CloudLeaf> Leaves(int i) {
    auto [user, shop] = Documents(i);
    std::string error;
    return game::CloudLeaves::Upload(user, shop, error).value_or(std::vector<engine::CloudLeaf>{});
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5))];
}

void Report(const char* what, const std::vector<double>& ms, double seconds, std::size_t leaves) {
    std::printf("%-22s %7zu ops %9.1f ops/s %10.0f leaves/s   p50 %7.2f ms   p99 %7.2f ms\n", what, ms.size(),
                ms.size() / seconds, leaves / seconds, Percentile(ms, 0.5), Percentile(ms, 0.99));
}

// Waits for `count` answers of the store (a client thread of its own, so it may block).
std::vector<engine::CloudAnswer> Await(platform::PgCloudStore& store, std::size_t count) {
    std::vector<engine::CloudAnswer> all;
    while (all.size() < count) {
        store.WaitIdle();
        for (auto& a : store.TakeAnswers()) all.push_back(std::move(a));
    }
    return all;
}

bool Upload(platform::PgCloudStore& store, int i) {
    std::string code = Code(i);
    store.Put(game::CloudLeaves::Category("", code), code, Leaves(i));
    return Await(store, 1)[0].kind == engine::CloudAnswer::Kind::Stored;
}

// The four steps one after the other, as a restore reads them.
bool Restore(platform::PgCloudStore& store, int i) {
    std::string code = Code(i);
    int values = 0;
    for (const auto& step : game::CloudLeaves::RestoreSteps()) {
        store.Get(game::CloudLeaves::Category("", code), code, step);
        for (const auto& a : Await(store, step.size())) values += a.kind == engine::CloudAnswer::Kind::Value;
    }
    return values == game::CloudLeaves::kRestoreLeafCount;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Log::SetQuiet(true);
    int codes = 1000, clients = 16, mixedOps = 4000, restores = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        int value = std::atoi(argv[i + 1]);
        if (flag == "--codes")
            codes = value;
        else if (flag == "--clients")
            clients = value;
        else if (flag == "--mixed-ops")
            mixedOps = value;
        else if (flag == "--restores")
            restores = value;
    }
    std::optional<std::string> conninfo = platform::DataFolder::ProcessEnvironment("DECKBOUND_CLOUD");
    std::string error;
    std::optional<platform::CloudConnection> connection =
        conninfo ? platform::CloudConnection::Parse(*conninfo, error, platform::DataFolder::ProcessEnvironment)
                 : std::nullopt;
    if (!connection) {
        std::fprintf(stderr, "cloud_load: set DECKBOUND_CLOUD to the server (%s)\n", error.c_str());
        return 2;
    }
    const std::size_t uploadLeaves = Leaves(0).size();
    std::printf("%d codes, %d clients, %zu leaves an upload, %d leaves a restore\n", codes, clients, uploadLeaves,
                game::CloudLeaves::kRestoreLeafCount);

    std::vector<std::unique_ptr<platform::PgCloudStore>> stores;
    for (int c = 0; c < clients; ++c) stores.push_back(std::make_unique<platform::PgCloudStore>(*connection));

    std::atomic<int> failures{0};
    std::mutex resultMutex;
    // Every code backed up once, the clients side by side.
    {
        std::vector<double> ms;
        std::atomic<int> next{0};
        auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                std::vector<double> mine;
                for (int i = next++; i < codes; i = next++) {
                    auto t = Clock::now();
                    if (!Upload(*stores[c], i)) ++failures;
                    mine.push_back(Ms(Clock::now() - t));
                }
                std::lock_guard lock(resultMutex);
                ms.insert(ms.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads) t.join();
        Report("upload (all codes)", ms, Ms(Clock::now() - start) / 1000, ms.size() * uploadLeaves);
    }
    // Uploads and restores of random codes mixed, one restore to every three uploads.
    {
        std::vector<double> up, down;
        std::atomic<int> next{0};
        auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                std::mt19937 random(static_cast<unsigned>(c) + 99u);
                std::vector<double> myUp, myDown;
                for (int op = next++; op < mixedOps; op = next++) {
                    int i = static_cast<int>(random() % static_cast<unsigned>(codes));
                    auto t = Clock::now();
                    bool restore = op % 4 == 0;
                    bool ok = restore ? Restore(*stores[c], i) : Upload(*stores[c], i);
                    if (!ok) ++failures;
                    (restore ? myDown : myUp).push_back(Ms(Clock::now() - t));
                }
                std::lock_guard lock(resultMutex);
                up.insert(up.end(), myUp.begin(), myUp.end());
                down.insert(down.end(), myDown.begin(), myDown.end());
            });
        }
        for (auto& t : threads) t.join();
        double seconds = Ms(Clock::now() - start) / 1000;
        std::printf("mixed: %.0f ops/s over %.1f s\n", (up.size() + down.size()) / seconds, seconds);
        Report("  upload (mixed)", up, seconds, up.size() * uploadLeaves);
        Report("  restore (mixed)", down, seconds, down.size() * game::CloudLeaves::kRestoreLeafCount);
    }
    stores.clear();

    // One player's restore on the idle server through the game's own path, answers handled once
    // every 1/60 s as the frame loop does, and the main-thread cost of starting an upload.
    {
        platform::PgCloudStore store(*connection);
        MemoryFiles files;
        auto [user, shop] = Documents(0);  // no play yet: nothing to ask about
        files.files[game::CloudLeaves::kUserFile] = user;
        files.files[game::CloudLeaves::kShopFile] = shop;
        game::FirebaseManager::Files access;
        access.files = &files;
        game::FirebaseManager firebase(&store, access, {});
        std::vector<double> whole, start;
        for (int r = 0; r < restores; ++r) {
            auto t = Clock::now();
            firebase.LoadFirebase(Code(r));
            while (firebase.Restoring() && firebase.Feedback().event != game::CloudEvent::ConfirmRestore) {
                std::this_thread::sleep_for(std::chrono::microseconds(16667));
                firebase.Poll();
            }
            whole.push_back(Ms(Clock::now() - t));
            if (firebase.Feedback().event != game::CloudEvent::Restored) ++failures;
            auto u = Clock::now();
            firebase.SaveFirebase(Code(r));
            start.push_back(Ms(Clock::now() - u));
            while (firebase.Uploading()) {
                store.WaitIdle();
                firebase.Poll();
            }
        }
        std::printf("restore, idle server, answers handled at 60 frames/s: p50 %.1f ms, p99 %.1f ms (%d runs)\n",
                    Percentile(whole, 0.5), Percentile(whole, 0.99), restores);
        std::printf("starting an upload on the main thread: p50 %.3f ms, p99 %.3f ms\n", Percentile(start, 0.5),
                    Percentile(start, 0.99));
        std::vector<double> raw;
        for (int r = 0; r < restores; ++r) {
            auto t = Clock::now();
            if (!Restore(store, r)) ++failures;
            raw.push_back(Ms(Clock::now() - t));
        }
        std::printf("restore, idle server, the store alone (four steps back to back): p50 %.2f ms, p99 %.2f ms\n",
                    Percentile(raw, 0.5), Percentile(raw, 0.99));
    }
    std::printf("failures: %d\n", failures.load());
    return failures.load() == 0 ? 0 : 1;
}
