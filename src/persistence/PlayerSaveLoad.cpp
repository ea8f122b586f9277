#include "persistence/PlayerSaveLoad.h"

namespace game {

void PlayerSaveLoad::SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana) {
    last = {gold, hp, currentWave, pokerIsActive, mana};
    ++saveCount;
}

void PlayerSaveLoad::DeleteSaveFile(const std::string&) { ++deleteCount; }

}  // namespace game
