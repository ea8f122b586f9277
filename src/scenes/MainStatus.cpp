/*
 * Copies a filled MainStatus into the state's "main" object field by field, reading no game object
 * itself.
 */
#include "scenes/MainStatus.h"

#include <nlohmann/json.hpp>

namespace scenes {

// Sets its own keys and leaves the others in main alone, as further sections write into the same
// object.
void WriteMainStatus(const MainStatus& s, nlohmann::json& main) {
    main["gameMode"] = s.gameMode;
    main["paused"] = s.paused;
    main["speed"] = s.speed;
    main["gold"] = s.gold;
    main["hp"] = s.hp;
    main["maxHP"] = s.maxHP;
    main["mana"] = s.mana;
    main["gamePlaying"] = s.gamePlaying;
    main["gameOver"] = s.gameOver;
    main["gameClear"] = s.gameClear;
    main["pokerPlaying"] = s.pokerPlaying;
    main["pokerActive"] = s.pokerActive;
    main["cardTurning"] = s.cardTurning;
    main["wave"] = {
        {"current", s.waveCurrent}, {"max", s.waveMax}, {"enemiesLeft", s.enemiesLeft}, {"enemiesMax", s.enemiesMax}};
    nlohmann::json spells = nlohmann::json::array();
    // Writes the slots in use: a spellCount of 2 gives spells[0] and spells[1], and 0 gives an
    // empty array. The count must not exceed the size of spells.
    for (int i = 0; i < s.spellCount; ++i) {
        const MainStatus::Spell& spell = s.spells[static_cast<size_t>(i)];
        spells.push_back({{"value", spell.value}, {"name", spell.name}, {"cost", spell.cost}, {"ready", spell.ready}});
    }
    main["spells"] = std::move(spells);
    main["spellBoard"] = {{"shown", s.spellBoardShown},
                          {"flags", s.spellFlags},
                          {"meteorsLanded", s.meteorsLanded},
                          {"poisonAreas", s.poisonAreas}};
}

}  // namespace scenes
