#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

// The in-progress game file. For now it keeps the last saved values in memory and writes nothing,
// so a new main game never finds a file to continue.
class PlayerSaveLoad : public engine::Behaviour {
public:
    struct Saved {
        int gold = 0;
        int hp = 0;
        int currentWave = 0;
        bool pokerIsActive = false;
        int mana = 0;
    };
    void SaveData(int gold, int hp, int currentWave, bool pokerIsActive, int mana);
    bool HasSaveFile() const { return false; }
    // Reads the mode of the saved game; -1 when it cannot be read.
    int LoadGameModeData() const { return -1; }
    void LoadData() {}
    void DeleteSaveFile(const std::string& path);

    int SaveCount() const { return saveCount; }
    const Saved& Last() const { return last; }
    int DeleteCount() const { return deleteCount; }

private:
    Saved last;
    int saveCount = 0;
    int deleteCount = 0;
};

}  // namespace game
