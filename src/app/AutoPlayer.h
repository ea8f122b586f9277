#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/AutoPlayStrategy.h"
#include "engine/Scene.h"
#include "scenes/MainStatus.h"
#include "scenes/PlayerView.h"

namespace app {

class AutomationDriver;

// Plays a whole main game through the same commands the automation driver gives tests: picks
// tiles, deals, exchanges, redraws and plays hands by the strategy, and lets the waves run.
class AutoPlayer {
public:
    AutoPlayer(AutomationDriver& driver, std::vector<std::array<float, 2>> tileCentres, AutoPlayStrategy strategy = {})
        : driver(driver), tiles(std::move(tileCentres)), strategy(strategy) {}

    // Plays mode `mode` to its end (or until nothing moves for a long time) and returns the result:
    // result ("clear", "over" or "stuck"), wave, hp, gold, score, units (count by unit index),
    // hands, reinforcements, spells, gameSeconds, wallSeconds and a timeline of gold, mana and life
    // at the start of each wave. hp is the life at the end: a clear comes when the last wave has
    // taken all the life left, so a clear reports 0. hpKept is the life the player kept through
    // the regular waves (a clear's life when its closing wave began; otherwise hp).
    // `career`: 0 a new player (no perks, so no spells), 1 one who has bought about half of the
    // perk levels, 2 one who has them all; the perks and the loadout are chosen on the title's
    // Units page through its own controls before the game starts.
    nlohmann::json Play(int mode, int career = 0);

private:
    nlohmann::json Command(const std::string& line);
    // The "main" section of the state in the detail asked for.
    using Detail = engine::Scene::StateDetail;
    nlohmann::json Main(Detail detail = Detail::Summary);
    // The main game's status, read from the game itself (every field zero outside a main game):
    // what the player looks at while a wave runs.
    scenes::MainStatus Status() const;
    // What the player looks at between waves and on the hand board, read from the game itself.
    scenes::PlayerView View() const;
    double Seconds() const;
    bool PlayHand();
    // Lets the end board count the score; returns the full main state then.
    nlohmann::json WaitForScore();
    // Waits for the cards to stop turning; returns the view then.
    scenes::PlayerView WaitForCards();
    bool StartHand(const scenes::PlayerView& view);
    // Buys reinforcement for the pattern most units share while the gold allows.
    void Reinforce(const scenes::PlayerView& view);
    // Buys the career's perks and equips its spells on the title; returns the perk levels and the
    // loadout bought.
    nlohmann::json VisitTitle(int career);
    // Casts one ready spell when the wave is crowded.
    void CastSpell(const scenes::MainStatus& status);

    AutomationDriver& driver;
    std::vector<std::array<float, 2>> tiles;
    AutoPlayStrategy strategy;
    int hands = 0;
    int reinforcements = 0;
    int spellsCast = 0;
    nlohmann::json timeline = nlohmann::json::array();  // gold, mana and life as each wave begins
};

}  // namespace app
