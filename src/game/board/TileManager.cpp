/*
 * Keeps the board's tile list and the rules that read it. Awake numbers the tiles in child order,
 * and blocking, placement and the camp fire sets all use that number as their index. SetBoardRules
 * has to run before SetTileBlock, which walks the stored blocked list and then switches the camp
 * fire check to its other set. AddTowerInfo records a placement and checks the camp fire again.
 */
#include "game/board/TileManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "game/board/Tile.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {
constexpr int kCampFireUnit = 3;
constexpr int kHighestUnderRareUnit = 4;
constexpr int kBanPictures = 3;
}  // namespace

void TileManager::Awake() {
    for (engine::Node* child : GetNode().Children())
        if (Tile* tile = child->GetBehaviour<Tile>()) tiles.push_back(tile);
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetIndex(static_cast<int>(i));
        tiles[i]->SetClock(&tileClock);
    }
    for (int m = 0; m < kBanPictures; ++m)
        spriteBanTile.push_back(GetEngine().resources.First("tile/ban" + std::to_string(m)));
}

void TileManager::Start() {
    if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
}

Tile* TileManager::GetTileTransform(int index) const {
    // An index outside the board gives null, which the callers here treat as no tile.
    if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[static_cast<size_t>(index)];
}

TileSlot* TileManager::GetTileSlot(int index) const {
    return GetTileTransform(index);
}

void TileManager::SetBoardRules(std::vector<int> blocked, std::vector<int> campFireBlocked,
                                std::vector<int> campFireOpen) {
    blockedTiles = std::move(blocked);
    campFireTilesBlocked = std::move(campFireBlocked);
    campFireTilesOpen = std::move(campFireOpen);
}

void TileManager::SetTileBlock(int mapValue) {
    // Map skins without a blocked picture of their own use the first one.
    const engine::Frame* ban = spriteBanTile.empty() ? nullptr : spriteBanTile[0];
    // With three pictures, a mapValue of 1 uses picture 1 if it was found; -1 or 5 keeps picture
    // 0.
    if (mapValue >= 0 && mapValue < static_cast<int>(spriteBanTile.size()) &&
        spriteBanTile[static_cast<size_t>(mapValue)])
        ban = spriteBanTile[static_cast<size_t>(mapValue)];
    for (int index : blockedTiles) {
        Tile* tile = GetTileTransform(index);
        if (!tile) continue;
        tile->GetNode().pickEnabled = false;
        tile->SetBanTile(ban);
    }
    // Set even when no tile was blocked, so CheckCampFire reads campFireTilesBlocked from here on.
    checkBanTile = true;
}

void TileManager::AddTowerInfo(int pos, int index, int pattern, int num) {
    if (Tile* tile = GetTileTransform(pos)) tile->SetTowerIndex(index);
    towerInfo.push_back({pos, index, pattern, num});
    CheckCampFire();
}

void TileManager::CheckCampFire() {
    const std::vector<int>& set = checkBanTile ? campFireTilesBlocked : campFireTilesOpen;
    // all_of is true for an empty range, so without this return a board with no camp fire tiles
    // would pass at once.
    if (set.empty()) return;
    bool all = std::all_of(set.begin(), set.end(), [this](int index) {
        Tile* tile = GetTileTransform(index);
        return tile && tile->GetTowerIndex() == kCampFireUnit;
    });
    if (all && GM) GM->SetIsCampFireClear(true);
}

bool TileManager::CheckUnderRare() const {
    return std::all_of(towerInfo.begin(), towerInfo.end(),
                       [](const towerPair& p) { return p.index <= kHighestUnderRareUnit; });
}

}  // namespace game
