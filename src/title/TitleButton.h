#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class DictManager;
class MainmenuManager;
class SpellManager;
class TitleSceneFlow;
class TitleState;

// The title's one dispatcher of control activations (new and load game, the confirmation window,
// settings and language, the menus, the dictionary, spells, links) and of the quit request.
class TitleButton : public engine::Behaviour {
public:
    // The saved game in progress: whether there is one, and forgetting it.
    struct SavedGame {
        std::function<bool()> exists;
        std::function<void()> remove;
    };
    struct Links {
        engine::Node* OutBackGround = nullptr;
        engine::Node* window = nullptr;
        engine::Node* setting = nullptr;
        engine::Node* cloud = nullptr;
        engine::Node* dictBoard = nullptr;
        engine::Node* spellBoard = nullptr;
        // The spell board's confirmation of taking every spell off, and its in-game warning.
        engine::Node* spellResetWarning = nullptr;
        engine::Node* spellWarning = nullptr;
        std::array<engine::Node*, 2> achieve{};
        engine::Node* textWarning = nullptr;
        engine::Node* textLoadGame = nullptr;
        engine::Node* buttonLoadGame = nullptr;
        // The settings controls that show their state.
        engine::Node* speedToggle = nullptr;
        engine::Node* autoFlipToggle = nullptr;
        engine::Node* cameraShakeToggle = nullptr;
        // What the title shows of the player's progress.
        engine::Node* mainMenuShard = nullptr;
        engine::Node* redShard = nullptr;
        engine::Node* textUserCode = nullptr;
        std::array<engine::Node*, 13> textHighScore{};
    };
    struct Managers {
        TitleState* Title = nullptr;
        TitleSceneFlow* flow = nullptr;
        MainmenuManager* mainmenu = nullptr;
        DictManager* dict = nullptr;
        SpellManager* spell = nullptr;
    };
    TitleButton(Links links, Managers managers, SavedGame savedGame);

    // The scene to start after the confirmation: the main game once the tutorial is done.
    void Start() override;
    // Whether there is a game to load, and the load control's look; Escape or Home asks to quit.
    void Update() override;
    // The shards, red shards, high scores and user code as they stand.
    void Present() override;

    void ButtonEvent();
    void KeyDownEsc();

    bool GetIsLoadFile() const { return isLoadFile; }
    bool GetIsFileDelete() const { return isFileDelete; }
    bool GetExitState() const { return exitState; }
    const std::string& GetLoadGameMode() const { return loadGameMode; }
    const Links& GetLinks() const { return links; }
    // The page the last link control opened.
    const std::string& GetLastUrl() const { return lastUrl; }
    // Binds every control of the title to ButtonEvent.
    void BindControls();
    // The settings toggles show the stored settings.
    void ShowSettings();

private:
    void ShowWindow(const std::string& key);
    void Show(engine::Node* node, bool on);
    void WarningEvent(const std::string& name);
    void SettingEvent(const std::string& name);
    void MainMenuEvent(const std::string& name);
    void DictEvent(const std::string& name);
    void SpellEvent(const std::string& name);
    // Opens the page whose address is the entry `key` of table "Title" (the maker's chat server and
    // social-media pages) in the system's browser.
    void OpenUrl(const std::string& key);

    Links links;
    Managers m;
    SavedGame savedGame;
    std::string lastUrl;
    bool isLoadFile = false;
    bool isFileDelete = false;
    bool exitState = false;
    std::string loadGameMode = "mainGame";
};

}  // namespace game
