#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/flow/HubFacades.h"

namespace game {

class GameManager;
class TileClock;

// One board tile: free (idle picture, selectable), selected (selection frames), occupied (summon
// effect once, then the unit's suit light for the rest of the game) or blocked (its blocked
// picture, never selectable).
class Tile : public engine::Behaviour, public TileSlot {
public:
    void Awake() override;
    void Start() override;

    // Highlights the tile and enables the build control.
    void OnSelect() override;
    // Removes the highlight and disables the build control.
    void OffSelect() override;
    void StopPicks() override;
    // Shows the blocked picture for good.
    void SetBanTile(const engine::Frame* banTile);
    // Marks the tile as built on and takes the light of the unit's pattern + 1 (1 Spade,
    // 2 Diamond, 3 Heart, 4 Clover); other values give no light.
    void SetTileLight(int towerPattern);

    void SetIndex(int index) { tileIndex = index; }
    int GetIndex() const override { return tileIndex; }
    void SetTowerIndex(int index) { towerIndex = index; }
    int GetTowerIndex() const override { return towerIndex; }
    bool IsBuildTower() const override { return isBuildTower; }
    bool IsSelected() const { return select; }
    bool IsBanned() const override { return banned; }
    bool IsSummon() const { return isSummon; }
    const engine::FrameSequence& TileLight() const { return tileLight; }

    // The board's clock for the endless idle and light passes, set before the tile starts; a tile
    // without one plays them in its own routine.
    void SetClock(TileClock* clock) { tileClock = clock; }
    // An idle pass begun by the clock: a free tile shows its idle picture and stays with the clock
    // (true); a selected or built one plays the pass in its own routine and a blocked one stops
    // (false).
    bool IdlePass();
    // A light pass begun by the clock: shows the light's first frame (the idle picture without a
    // light); false once the tile is blocked.
    bool LightPass();
    // The light pass goes on to frame `step` of the light; false once the tile is blocked.
    bool LightStep(size_t step);
    // The light pass is over.
    void LightEnd();

private:
    // Begins the first pass: idle with the clock, any other in the tile's own routine.
    void BeginPass();
    // Shows the idle picture and leaves the wait to the clock.
    void ParkIdle();
    // Shows the light's first frame and leaves the pass to the clock.
    void ParkLight();
    engine::Routine Animation();
    engine::Routine SelectAnimation();
    engine::Routine UnitAnimation();
    void Show(const engine::Frame* frame);

    int tileIndex = -1;
    int towerIndex = -1;
    bool isBuildTower = false;
    engine::FrameSequence tileLight;
    engine::FrameSequence effectSummon;
    engine::FrameSequence tileSelect;
    const engine::Frame* idleImage = nullptr;
    bool select = false;
    bool isAnimation = false;
    bool isSummon = false;
    bool banned = false;
    GameManager* gameManager = nullptr;
    TileClock* tileClock = nullptr;
};

}  // namespace game
