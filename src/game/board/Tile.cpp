#include "game/board/Tile.h"

#include <string>

#include "engine/Engine.h"
#include "game/board/TileClock.h"
#include "game/flow/GameManager.h"

namespace game {

void Tile::Awake() {
    const engine::Resources& res = GetEngine().resources;
    effectSummon = res.Frames("unit_summon");
    tileSelect = res.Frames("unit/Select");
    idleImage = tileSelect.empty() ? GetNode().frame : tileSelect[0];
}

void Tile::Start() {
    if (engine::Node* hub = GetScene().Find("GameManager")) gameManager = hub->GetBehaviour<GameManager>();
    if (isAnimation) return;  // blocked before it began
    isAnimation = true;
    BeginPass();
}

void Tile::BeginPass() {
    if (tileClock && !isBuildTower && !select)
        ParkIdle();
    else
        StartRoutine("Animation", Animation());
}

bool Tile::IdlePass() {
    if (banned) return false;
    if (isBuildTower || select) {
        StartRoutine("Animation", Animation());
        return false;
    }
    Show(idleImage);
    return true;
}

bool Tile::LightPass() {
    if (banned) return false;
    Show(tileLight.empty() ? idleImage : tileLight[0]);
    return true;
}

bool Tile::LightStep(size_t step) {
    if (banned) return false;
    if (step < tileLight.size()) Show(tileLight[step]);
    return true;
}

void Tile::LightEnd() {
    if (!banned && tileLight.empty()) Show(idleImage);
}

// The waits a routine of the tile's own would have: from the routine clock, which is this frame's
// during the routine step and the last frame's before it.
void Tile::ParkIdle() {
    Show(idleImage);
    tileClock->ParkIdle(this, GetScene().RoutineGameClock() + kTileFrameStep);
}

void Tile::ParkLight() {
    LightPass();
    tileClock->ParkLight(this, tileLight.size(), GetScene().RoutineGameClock() + kTileFrameStep);
}

// Each pass plays the idle, selection or unit frames, and the next pass begins a frame later,
// until the tile is blocked. With the board's clock the routine ends at the first idle pass, or the
// first light pass after the summon, and the clock carries on; without it the routine lasts the
// tile's whole life.
engine::Routine Tile::Animation() {
    for (;;) {
        if (tileClock && isBuildTower && isSummon) {
            ParkLight();
            co_return;
        }
        if (!isBuildTower && !select) {
            if (tileClock) {
                ParkIdle();
                co_return;
            }
            Show(idleImage);
            co_await engine::WaitGame(kTileFrameStep);
        } else {
            engine::Routine pass = isBuildTower ? UnitAnimation() : SelectAnimation();
            co_await std::move(pass);
        }
        if (banned) co_return;
        isAnimation = true;  // this routine goes on; Update must not start another
        co_await engine::NextFrame();
    }
}

void Tile::Show(const engine::Frame* frame) {
    GetNode().frame = frame;
}

engine::Routine Tile::SelectAnimation() {
    if (!select) {
        Show(idleImage);
        co_await engine::WaitGame(kTileFrameStep);
    } else {
        for (size_t i = 1; i < tileSelect.size(); ++i) {
            if (!select || isBuildTower) break;
            Show(tileSelect[i]);
            co_await engine::WaitGame(kTileFrameStep);
        }
    }
    if (!banned) isAnimation = false;
}

engine::Routine Tile::UnitAnimation() {
    if (!isSummon) {
        co_await engine::WaitGame(0.2);
        for (const engine::Frame* f : effectSummon) {
            Show(f);
            co_await engine::WaitGame(kTileFrameStep);
        }
        isSummon = true;
    }
    for (const engine::Frame* f : tileLight) {
        Show(f);
        co_await engine::WaitGame(kTileFrameStep);
    }
    if (tileLight.empty()) Show(idleImage);
    if (!banned) isAnimation = false;
}

void Tile::OnSelect() {
    select = true;
    if (gameManager) gameManager->ActiveBuildTowerButton(true);
}

void Tile::StopPicks() {
    GetNode().pickEnabled = false;
}

void Tile::OffSelect() {
    select = false;
    if (gameManager) gameManager->ActiveBuildTowerButton(false);
}

void Tile::SetBanTile(const engine::Frame* banTile) {
    banned = true;
    isAnimation = true;
    StopRoutine("Animation");
    idleImage = banTile;
    Show(banTile);
}

void Tile::SetTileLight(int towerPattern) {
    static constexpr const char* kLights[] = {"tile/spade_tile_light", "tile/diamond_tile_light",
                                              "tile/heart_tile_light", "tile/clover_tile_light"};
    isBuildTower = true;
    if (towerPattern >= 1 && towerPattern <= 4)
        tileLight = GetEngine().resources.Frames(kLights[towerPattern - 1]);
    else
        tileLight.clear();
}

}  // namespace game
