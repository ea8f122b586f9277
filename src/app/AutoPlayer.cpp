#include "app/AutoPlayer.h"

#include <chrono>

#include "app/AutomationDriver.h"

namespace app {
namespace {

using nlohmann::json;

// A game of this many simulated seconds without an end is stuck.
constexpr double kGiveUpSeconds = 4 * 60 * 60;
// While a wave runs, the player looks at the game this often.
constexpr int kWaveFramesBetweenLooks = 60;

bool Flag(const json& main, const char* key) { return main.contains(key) && main[key].is_boolean() && main[key].get<bool>(); }
int Number(const json& main, const char* key, int fallback = 0) {
    return main.contains(key) && main[key].is_number() ? main[key].get<int>() : fallback;
}

}  // namespace

json AutoPlayer::Command(const std::string& line) {
    auto reply = driver.Execute(line);
    return reply ? *reply : json{{"ok", false}};
}

json AutoPlayer::Main() {
    json s = driver.State();
    return s.contains("main") ? s["main"] : json::object();
}

bool AutoPlayer::StartHand(const json& main) {
    if (!main.contains("tiles")) return false;
    std::vector<bool> free(tiles.size(), false);
    for (const auto& t : main["tiles"]) {
        int i = t.value("index", -1);
        if (i >= 0 && i < static_cast<int>(free.size())) free[i] = !t.value("blocked", true) && !t.value("built", true);
    }
    for (int i : strategy.TileOrder(tiles)) {
        if (!free[i]) continue;
        Command("tile " + std::to_string(i));
        if (Flag(Main(), "readyToBuild") || Flag(Main(), "buildEnabled")) {
            Command("tap ButtonBuildTower");
            return true;
        }
    }
    return false;
}

bool AutoPlayer::PlayHand() {
    int exchanges = 0;
    for (int step = 0; step < 40; ++step) {
        Command("waitfor main.cardTurning == false 5");
        json main = Main();
        if (!Flag(main, "pokerActive")) return true;
        if (!Flag(main, "autoFlip")) Command("tap AutoFlip");
        HandView view;
        const json& hand = main["hand"];
        if (!hand.is_array() || hand.size() != 5) return false;
        for (int i = 0; i < 5; ++i) {
            view.ranks[i] = hand[i].value("rank", 6);
            view.suits[i] = hand[i].value("suit", 0);
            view.prices[i] = main["rerollPrices"].is_array() ? main["rerollPrices"][i].get<int>() : 0;
        }
        view.handRank = Number(main, "handRank");
        view.gold = Number(main, "gold");
        view.redrawsLeft = Number(main, "redrawsAllowed") - Number(main, "redrawsUsed");
        view.exchangesMade = exchanges;
        HandDecision d = strategy.Decide(view);
        json reply;
        switch (d.kind) {
        case HandDecision::Kind::Play:
            reply = Command("tap Check");
            if (reply.value("ok", false)) {
                ++hands;
                return true;
            }
            return false;
        case HandDecision::Kind::Redraw:
            reply = Command("tap Redraw");
            break;
        case HandDecision::Kind::Exchange:
            reply = Command("tap " + std::to_string(d.slot + 1) + " Poker");
            ++exchanges;
            break;
        }
        // A refused exchange or redraw: play what is there.
        if (!reply.value("ok", false)) {
            ++hands;
            return Command("tap Check").value("ok", false);
        }
    }
    return Command("tap Check").value("ok", false);
}

json AutoPlayer::Play(int mode) {
    auto wallStart = std::chrono::steady_clock::now();
    Command("cheat mode " + std::to_string(mode));
    Command("scene mainGame");
    Command("frames 30");
    double start = driver.State().value("frame", 0) / 60.0;
    std::string result = "stuck";
    json main;
    double lastProgress = 0;
    int lastWave = -1;
    for (;;) {
        main = Main();
        if (Flag(main, "gameClear")) {
            result = "clear";
            break;
        }
        if (Flag(main, "gameOver")) {
            result = "over";
            break;
        }
        double now = driver.State().value("frame", 0) / 60.0 - start;
        int wave = main.contains("wave") ? main["wave"].value("current", 0) : 0;
        if (wave != lastWave) {
            lastWave = wave;
            lastProgress = now;
        }
        if (now - lastProgress > kGiveUpSeconds / 8 || now > kGiveUpSeconds || driver.Finished()) break;
        if (!Flag(main, "gamePlaying") && !Flag(main, "pokerPlaying") && !Flag(main, "pokerActive")) {
            if (StartHand(main)) PlayHand();
            else Command("frames " + std::to_string(kWaveFramesBetweenLooks));
            continue;
        }
        if (Flag(main, "pokerActive")) {
            PlayHand();
            continue;
        }
        Command("frames " + std::to_string(kWaveFramesBetweenLooks));
    }
    json units = json::object();
    if (main.contains("towerInfo"))
        for (const auto& t : main["towerInfo"]) {
            std::string index = std::to_string(t.value("index", -1));
            units[index] = units.value(index, 0) + 1;
        }
    json score = main.contains("score") && main["score"].is_object() ? main["score"].value("total", json()) : json();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    double game = driver.State().value("frame", 0) / 60.0 - start;
    return json{{"result", result},
                {"mode", mode},
                {"wave", main.contains("wave") ? main["wave"].value("current", 0) : 0},
                {"hp", Number(main, "hp")},
                {"gold", Number(main, "gold")},
                {"score", score},
                {"units", units},
                {"hands", hands},
                {"gameSeconds", game},
                {"wallSeconds", wall}};
}

}  // namespace app
