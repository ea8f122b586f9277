#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

class GameInfo;
class SoundManager;

// The hub of the main game: every subsystem reaches every other through it.
class GameManager : public engine::Behaviour {
public:
    struct Links {
        GameInfo* gameInfo = nullptr;
        SoundManager* soundManager = nullptr;
    };
    explicit GameManager(Links links) : links(links) {}

    std::string GetCurrentScene() const;
    bool GetCheckGameOver() const { return checkGameOver; }
    void PlaySound(const std::string& name);
    // Stores the speed setting in the user file.
    void SaveSpeed(bool isSpeed);

    bool checkGameOver = false;

private:
    Links links;
};

}  // namespace game
