#pragma once

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/flow/HubFacades.h"

namespace game {

class GameManager;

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

private:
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
};

}  // namespace game
