#pragma once

#include "scenes/SceneContext.h"

namespace game {
class GameManager;
class PlayerGold;
class PlayerHP;
class TileManager;
class TimeControllerScripts;
class TitleState;
class WaveSystem;
}  // namespace game

namespace scenes {

// The objects of the main game that the driver's cheats and state sections read past the hub.
struct MainObjects {
    game::PlayerHP* playerHP = nullptr;
    game::PlayerGold* playerGold = nullptr;
    game::WaveSystem* waveSystem = nullptr;
    game::TitleState* titleState = nullptr;
    game::TileManager* tileManager = nullptr;
    game::TimeControllerScripts* gameSpeed = nullptr;
};

struct GamePieces {
    game::GameManager* gameManager = nullptr;
    MainObjects objects;
};

// The main game's board, hub, hand, units, enemies, boards and controls with the driver's "main"
// state, built from the main game's layouts: the main game is these and its cheats, and the
// tutorial plays its script on them.
GamePieces BuildGamePieces(engine::Scene& scene, const SceneContext& context);

// The main game: the board, its tiles and the interface around it.
void BuildMainGameScene(engine::Scene& scene, const SceneContext& context);

}  // namespace scenes
