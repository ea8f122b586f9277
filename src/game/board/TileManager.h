#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "game/board/TileClock.h"
#include "game/common/TowerPair.h"
#include "game/flow/HubFacades.h"

namespace game {

class GameManager;
class Tile;

// The board's tiles: numbering, the four blocked tiles of the harder modes, the placed units in
// placement order, and the two placement rules (camp fire, under rare).
class TileManager : public engine::Behaviour, public TileFacade {
public:
    // The tiles are the Tile behaviours on this node's children, in child order.
    void Awake() override;
    void Start() override;

    const std::vector<Tile*>& Tiles() const { return tiles; }
    Tile* GetTileTransform(int index) const;
    TileSlot* GetTileSlot(int index) const override;
    // Which tiles the harder modes block and which must all hold a two-pair unit for the camp fire,
    // with and without the blocking (content/board.json); a board without them blocks nothing.
    void SetBoardRules(std::vector<int> blocked, std::vector<int> campFireBlocked, std::vector<int> campFireOpen);
    // Blocks the board's blocked tiles with the blocked picture of the map skin.
    void SetTileBlock(int mapValue) override;
    bool GetCheckBanTile() const { return checkBanTile; }
    void AddTowerInfo(int pos, int index, int pattern, int num) override;
    const std::vector<towerPair>& GetTowerInfo() const override { return towerInfo; }
    // Sets the mission layer's camp-fire flag when two-pair units stand on the whole fixed set.
    void CheckCampFire();
    // Every placed unit has a unit index of 4 or less (true with none).
    bool CheckUnderRare() const override;
    const TileClock& Clock() const { return tileClock; }

private:
    std::vector<Tile*> tiles;
    std::vector<const engine::Frame*> spriteBanTile;
    std::vector<towerPair> towerInfo;
    std::vector<int> blockedTiles;
    std::vector<int> campFireTilesBlocked;
    std::vector<int> campFireTilesOpen;
    GameManager* GM = nullptr;
    TileClock tileClock{*this};  // the tiles' idle and light passes, stepped right after the tiles
    bool checkBanTile = false;
};

}  // namespace game
