/*
 * Plays one game from start to end by sending text commands to the automation driver and reading
 * the scene's status and view between them. Play visits the title first when a career is asked
 * for, loads the main game, then loops: each pass reads the status and plays a hand, starts one on
 * a free tile, or casts a spell and lets frames run. The strategy makes the choices; the code here
 * turns them into taps and keys. The counters and the timeline gather in members that start empty
 * only at construction, and Play hands them over in its result.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/AutomationDriver.h"

namespace app {
namespace {

using nlohmann::json;

// A game of this many simulated seconds without an end is stuck.
constexpr double kGiveUpSeconds = 4 * 60 * 60;
// While a wave runs, the player looks at the game this often.
constexpr int kWaveFramesBetweenLooks = 60;
// The end board has counted its score within this many looks.
constexpr int kScoreLooks = 60;

// A missing key or a value that is not a number gives the fallback, so Play can read its result
// fields even from an empty main section.
int Number(const json& main, const char* key, int fallback = 0) {
    return main.contains(key) && main[key].is_number() ? main[key].get<int>() : fallback;
}

}  // namespace

// Execute gives no reply for a blank or comment line; that becomes a plain ok false, so callers
// can read "ok" without checking for a reply first.
json AutoPlayer::Command(const std::string& line) {
    auto reply = driver.Execute(line);
    return reply ? std::move(*reply) : json{{"ok", false}};
}

// A scene that writes no "main" section gives an empty object, not null, so callers can go
// straight to contains.
json AutoPlayer::Main(Detail detail) {
    json s = driver.State(detail);
    return s.contains("main") ? std::move(s["main"]) : json::object();
}

scenes::MainStatus AutoPlayer::Status() const {
    scenes::MainStatus status;
    if (engine::Scene* scene = driver.CurrentScene()) scene->Read(status);
    return status;
}

scenes::PlayerView AutoPlayer::View() const {
    scenes::PlayerView view;
    if (engine::Scene* scene = driver.CurrentScene()) scene->Read(view);
    return view;
}

// Seconds of play at 60 frames a second.
double AutoPlayer::Seconds() const {
    // The driver's frame counter measures simulated time, however fast the run goes: 600 frames
    // are 10 seconds.
    return static_cast<double>(driver.Frame()) / 60.0;
}

// Taps free tiles in the strategy's order until one makes the tower buildable, then taps the build
// button. False means that no tile was accepted; Play then lets some frames pass and looks again.
bool AutoPlayer::StartHand(const scenes::PlayerView& view) {
    if (view.tiles.empty()) return false;
    // Tiles the view does not list count as taken, and view indexes outside the known tiles are
    // dropped before they can index the vector.
    std::vector<bool> free(tiles.size(), false);
    for (const scenes::PlayerView::Tile& t : view.tiles)
        if (t.index >= 0 && t.index < static_cast<int>(free.size())) free[static_cast<size_t>(t.index)] = t.free;
    // TileOrder's indexes are used unchecked below, so they must lie within tiles.
    for (int i : strategy.TileOrder(tiles)) {
        if (!free[static_cast<size_t>(i)]) continue;
        Command("tile " + std::to_string(i));
        // The tile command runs frames of its own, so the view passed in is out of date by now and
        // a new one is needed.
        const scenes::PlayerView now = View();
        if (now.readyToBuild || now.buildEnabled) {
            Command("tap ButtonBuildTower");
            return true;
        }
    }
    return false;
}

// Gives up after 100 looks of 10 frames, 1000 frames or about 17 simulated seconds, and then
// returns the view even if cards are still turning.
scenes::PlayerView AutoPlayer::WaitForCards() {
    // Looking every few frames is plenty for a player and far cheaper than every frame.
    for (int i = 0; i < 100 && Status().cardTurning; ++i) Command("frames 10");
    return View();
}

// Each step waits for the cards, shows the hand to the strategy and carries out one decision, so
// the strategy judges the new cards after each exchange or redraw. A board that is no longer
// active counts as played.
bool AutoPlayer::PlayHand() {
    int exchanges = 0;
    for (int step = 0; step < 40; ++step) {
        const scenes::PlayerView seen = WaitForCards();
        const scenes::MainStatus status = Status();
        if (!status.pokerActive) return true;
        if (!seen.autoFlip) Command("tap AutoFlip");
        if (seen.handCards != scenes::PlayerView::kHandful) return false;
        HandView view;
        // The strategy's hand is the view's handful (the arrays must be of one size to copy).
        view.ranks = seen.ranks;
        view.suits = seen.suits;
        view.prices = seen.rerollPrices;
        view.handRank = seen.handRank;
        view.gold = status.gold;
        view.redrawsLeft = seen.redrawsAllowed - seen.redrawsUsed;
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
                // Slots count from 0 but the card controls are named from 1: slot 0 taps the
                // control "1" with the tag Poker.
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
    // The step limit keeps a strategy that goes on exchanging from holding the loop forever; the
    // hand is then checked as it stands.
    return Command("tap Check").value("ok", false);
}

// Buys up to five levels for one pattern, opening the board before and folding it after. Nothing
// is tapped when the view lacks the full set of buttons or the strategy returns a negative
// pattern.
void AutoPlayer::Reinforce(const scenes::PlayerView& seen) {
    if (seen.reinforceButtons != scenes::PlayerView::kPatterns) return;
    const std::array<int, 4> byPattern = seen.unitsByPattern;
    const std::array<int, 4> prices = seen.reinforcePrices;
    int pattern = strategy.ReinforcePattern(byPattern, prices, Status().gold);
    if (pattern < 0) return;
    // The pattern is an index into this list, so its order must match unitsByPattern and
    // reinforcePrices.
    static constexpr const char* kButtons[4] = {"S_Reinforce", "D_Reinforce", "H_Reinforce", "C_Reinforce"};
    Command("tap Reinforce ReinforceButton");
    Command("frames 45");  // the board slides in
    for (int i = 0; i < 5; ++i) {
        // Price and gold are read again for each purchase, since the last one may have changed
        // both.
        const scenes::PlayerView now = View();
        int price = now.reinforcePrices[static_cast<size_t>(pattern)];
        // The reserve must remain after paying: with 300 gold, a price of 120 and a reserve of
        // 200, the 180 left would be too little and the buying stops.
        if (Status().gold - price < strategy.reinforceReserve) break;
        if (!Command(std::string("tap ") + kButtons[pattern] + " ReinforceButton").value("ok", false)) break;
        ++reinforcements;
    }
    Command("tap Fold ReinforceButton");
    Command("frames 45");
}

void AutoPlayer::CastSpell(const scenes::MainStatus& status) {
    if (status.spellCount != 5) return;
    std::array<SpellView, 5> spells;
    for (size_t i = 0; i < 5; ++i) spells[i] = {status.spells[i].value, status.spells[i].cost, status.spells[i].ready};
    int slot = strategy.SpellToCast(spells, status.mana, status.enemiesLeft);
    if (slot < 0) return;
    static constexpr const char* kKeys[5] = {"A", "S", "D", "F", "G"};
    bool open = status.spellBoardShown;
    if (!open) Command("key E");
    Command(std::string("key ") + kKeys[slot]);
    ++spellsCast;
    Command("key E");
}

// Waits at most 60 looks of 60 frames, one simulated minute, and returns the state even if the
// count has not ended by then.
json AutoPlayer::WaitForScore() {
    // The end board counts its score up; a player waits for the total, then reads the board.
    for (int look = 0; look < kScoreLooks; ++look) {
        const scenes::MainStatus status = Status();
        if (status.scoreBoardShown && !status.scoreCounting) break;
        Command("frames " + std::to_string(kWaveFramesBetweenLooks));
    }
    return Main(Detail::Game);
}

json AutoPlayer::VisitTitle(int career) {
    // A fresh data folder would open on the tutorial; this player has been through it.
    Command("cheat tutorial 1");
    Command("scene title");
    Command("frames 30");
    // A career beyond the table takes its last stage: with three stages, career 5 uses index 2.
    const int stage = std::clamp(career, 0, static_cast<int>(strategy.careerShards.size()) - 1);
    Command("cheat shards " + std::to_string(strategy.careerShards[static_cast<size_t>(stage)]));
    Command("tap ButtonUnit");
    // A purchase the shards no longer cover is refused and changes nothing.
    for (int perk : strategy.PerkOrder()) Command("tap perk" + std::to_string(perk));
    // Read after the perks are bought, because spells depend on perks. A missing title or
    // spellBoard section counts as access 0.
    json title = driver.State(Detail::Summary).value("title", json::object());
    const int access = title.contains("spellBoard") ? title["spellBoard"].value("access", 0) : 0;
    Command("tap SpellSetting");
    // The first tap shows a spell, the second equips it.
    for (int spell : strategy.Loadout(access))
        if (spell > 0)
            for (int tap = 0; tap < 2; ++tap) Command("tap " + std::to_string(spell) + " Spell");
    Command("tap Fold Spell");
    // The state is read again so that the result reports what the title holds now, not what was
    // asked for; a refused purchase does not appear as bought.
    title = driver.State(Detail::Summary).value("title", json::object());
    return json{{"perks", title.value("perks", json::array())}, {"loadout", title.value("spells", json::array())}};
}

json AutoPlayer::Play(int mode, int career) {
    auto wallStart = std::chrono::steady_clock::now();
    json bought = career > 0 ? VisitTitle(career) : json{{"perks", json::array()}, {"loadout", json::array()}};
    Command("cheat mode " + std::to_string(mode));
    Command("scene mainGame");
    Command("frames 30");
    // Taken after the title visit and the opening frames, so gameSeconds covers neither.
    double start = Seconds();
    std::string result = "stuck";
    json main;
    double lastProgress = 0;
    // No wave has this number, so the first pass records its wave in the timeline and sets
    // hpAtWaveStart.
    int lastWave = -1;
    int hpAtWaveStart = 0;
    for (;;) {
        // The status tells what to do next; a wave is followed through it alone, and between waves
        // the player looks at the whole game once (reinforcing, choosing a tile) or at the hand.
        const scenes::MainStatus status = Status();
        if (status.gameClear) {
            result = "clear";
            break;
        }
        if (status.gameOver) {
            result = "over";
            break;
        }
        double now = Seconds() - start;
        int wave = status.waveCurrent;
        if (wave != lastWave) {
            lastWave = wave;
            lastProgress = now;
            hpAtWaveStart = status.hp;
            timeline.push_back({{"wave", wave},
                                {"seconds", std::round(now * 10) / 10},
                                {"gold", status.gold},
                                {"mana", status.mana},
                                {"hp", status.hp}});
        }
        // Only a new wave counts as progress. The player gives up after 1800 seconds without one
        // (14400 / 8), after 14400 seconds in total, or when the driver has finished; the result
        // then stays "stuck".
        if (now - lastProgress > kGiveUpSeconds / 8 || now > kGiveUpSeconds || driver.Finished()) break;
        if (!status.gamePlaying && !status.pokerPlaying && !status.pokerActive) {
            // Reinforcing changes neither the tiles nor the units, so one look serves both.
            const scenes::PlayerView view = View();
            Reinforce(view);
            if (StartHand(view))
                PlayHand();
            else
                Command("frames " + std::to_string(kWaveFramesBetweenLooks));
            continue;
        }
        if (status.pokerActive) {
            PlayHand();
            continue;
        }
        // Reached when the game is neither idle nor on the hand board. The frames after the spell
        // bring the game one second on to the next look.
        CastSpell(status);
        Command("frames " + std::to_string(kWaveFramesBetweenLooks));
    }
    // Only a game that ended has a score to wait for; a stuck one would use up the whole wait for
    // nothing.
    if (result != "stuck")
        main = WaitForScore();
    else
        main = Main(Detail::Game);
    // Counts towers by unit index: three entries with index 4 give "4": 3. An entry without an
    // index is counted under "-1".
    json units = json::object();
    if (main.contains("towerInfo"))
        for (const auto& t : main["towerInfo"]) {
            std::string index = std::to_string(t.value("index", -1));
            units[index] = units.value(index, 0) + 1;
        }
    // Stays null when there is no score, so a missing score can be told from a score of 0.
    json score = main.contains("score") && main["score"].is_object() ? main["score"].value("total", json()) : json();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    double game = Seconds() - start;
    return json{{"result", result},
                {"mode", mode},
                {"career", career},
                {"perks", bought["perks"]},
                {"loadout", bought["loadout"]},
                {"wave", main.contains("wave") ? main["wave"].value("current", 0) : 0},
                {"hp", Number(main, "hp")},
                {"hpKept", result == "clear" ? hpAtWaveStart : Number(main, "hp")},
                {"gold", Number(main, "gold")},
                {"score", score},
                {"units", units},
                {"hands", hands},
                {"reinforcements", reinforcements},
                {"spells", spellsCast},
                {"gameSeconds", game},
                {"timeline", std::move(timeline)},
                {"wallSeconds", wall}};
}

}  // namespace app
