/*
 * Gathers the functions that fill the registry with every generated picture and sound. A new theme
 * file needs its function declared here and also called in AddEverything, because a function that
 * is only declared compiles but leaves its assets out of the registry. The board's measurements go
 * only to the board and tile art.
 */
#pragma once

#include "core/BoardInfo.h"
#include "core/Registry.h"

namespace assetgen {

// The whole catalogue of generated assets. Each theme file adds its own sequences or sounds;
// a new theme file gets one line here.
void AddBoardArt(Registry& r, const BoardInfo& board);
void AddTileArt(Registry& r, const BoardInfo& board);
void AddMapDecorArt(Registry& r);
void AddEffectArt(Registry& r);
void AddCardArt(Registry& r);
void AddCardEffectArt(Registry& r);
void AddInterfaceArt(Registry& r);
void AddIconArt(Registry& r);
void AddEnemyArt(Registry& r);
void AddEnemyWorldArt(Registry& r);
void AddEnemyInterfaceArt(Registry& r);
void AddUnitArt(Registry& r);
void AddProjectileArt(Registry& r);
void AddMainBoardArt(Registry& r);
void AddSpellArt(Registry& r);
void AddTitleArt(Registry& r);
void AddPerkArt(Registry& r);
void AddShopArt(Registry& r);
void AddAchievementArt(Registry& r);
void AddTutorialArt(Registry& r);
void AddSounds(Registry& r);
void AddMoreSounds(Registry& r);
void AddMusic(Registry& r);

// Defined in the header, so it has to be inline for several source files to include it without a
// duplicate definition.
inline void AddEverything(Registry& r, const BoardInfo& board) {
    AddBoardArt(r, board);
    AddTileArt(r, board);
    AddMapDecorArt(r);
    AddEffectArt(r);
    AddCardArt(r);
    AddCardEffectArt(r);
    AddInterfaceArt(r);
    AddIconArt(r);
    AddEnemyArt(r);
    AddEnemyWorldArt(r);
    AddEnemyInterfaceArt(r);
    AddUnitArt(r);
    AddProjectileArt(r);
    AddMainBoardArt(r);
    AddSpellArt(r);
    AddTitleArt(r);
    AddPerkArt(r);
    AddShopArt(r);
    AddAchievementArt(r);
    AddTutorialArt(r);
    AddSounds(r);
    AddMoreSounds(r);
    AddMusic(r);
}

}  // namespace assetgen
