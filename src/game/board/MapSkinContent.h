#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

// A picture placed on the board, in world units.
struct MapProp {
    std::string picture;
    engine::Vec2 position;
};

// One map skin as the board shows it: its picture, the background behind it, its music, where
// its trial-level flags stand (frame i of `flagFrames` is the flag of trial level i + 1) and the
// props of its decoration set.
struct MapSkinLook {
    std::string name;
    std::string picture;
    int background = 0;
    std::string music;
    std::string flagFrames;
    engine::Vec2 flag;
    std::vector<MapProp> props;
};

// A day of the year.
struct CalendarDay {
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// A season of the standard map: from one day to another (both included; a season may run over
// the new year), during which its props stand in for the standard map's own.
struct MapSeason {
    std::string name;
    CalendarDay from, to;
    std::vector<MapProp> props;

    bool Holds(CalendarDay d) const;
};

// The authored map skins (content/mapskins.json): the three looks and where the summer and
// Halloween decorations stand. World units.
struct MapSkinContent {
    static constexpr int kSkins = 3;
    static constexpr int kSpots = 4;
    static constexpr int kMaxCandles = 14;

    std::vector<std::string> backgrounds;
    std::array<MapSkinLook, kSkins> skins;

    engine::Vec2 parasol;
    std::array<engine::Vec2, kSpots> unitSpawnSpots{};
    std::array<engine::Vec2, kSpots> fishSpawnSpots{};

    engine::Vec2 pumpkin;
    std::array<std::string, 2> pumpkinFaces;
    engine::Vec2 spider;
    std::string spiderIdle, spiderMove;
    std::vector<engine::Vec2> candles;
    std::string candleBody, candleLit, candleOn, candleOff;
    engine::Rect ghostSpawnRange;
    std::vector<MapSeason> seasons;

    // The first season that holds the day, or -1.
    int SeasonOn(CalendarDay day) const;

    // Reads content/mapskins.json; throws engine::ContentError naming the field of any problem.
    static MapSkinContent Load(const std::string& path, const std::string& fileName = "mapskins.json");
};

}  // namespace game
