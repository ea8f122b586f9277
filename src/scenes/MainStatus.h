#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "game/upgrades/ActivePerkWeapon.h"

namespace scenes {

// The status of a main game (the flags, gold, life, mana, the wave and the spells): what the
// automatic player follows a wave by, read straight from the game's objects, and the "main"
// section of the state at status detail, written from it. Each builder fills its part
// (Scene::AddReader); the values are those of the objects when it is read.
struct MainStatus {
    int gameMode = 0;
    bool paused = false;
    int speed = 1;
    int gold = 0;
    int hp = 0;
    int maxHP = 0;
    int mana = 0;
    bool gamePlaying = false;
    bool gameOver = false;
    bool gameClear = false;
    bool pokerPlaying = false;
    bool pokerActive = false;
    bool cardTurning = false;
    int waveCurrent = 0;
    int waveMax = 0;
    int enemiesLeft = 0;
    int enemiesMax = 0;
    struct Spell {
        int value = 0;
        std::string_view name;  // the button's own text, good while the scene stands
        int cost = 0;
        bool ready = false;
    };
    std::array<Spell, game::ActivePerkWeapon::kSlots> spells{};
    int spellCount = 0;  // spells[0..spellCount) are the slots that have a button
    bool spellBoardShown = false;
    std::array<bool, game::ActivePerkWeapon::kFlags> spellFlags{};
    int meteorsLanded = 0;
    int poisonAreas = 0;
    // The end board (the state's score.board is not empty) and whether it still counts its score
    // up (score.counting); written into the state with the rest of the score, not here.
    bool scoreBoardShown = false;
    bool scoreCounting = false;
};

// Writes the status into the state's "main" section.
void WriteMainStatus(const MainStatus& status, nlohmann::json& main);

}  // namespace scenes
