/*
 * Loads the board from JSON and checks each part as it is read, so loading stops at the first
 * problem with the field's name. The tiles come first, because the index lists that follow are
 * checked against their count. The waypoints, portal and goal are read last and do not refer to
 * tiles.
 */
#include "game/board/BoardContent.h"

#include <algorithm>

#include "engine/ContentReader.h"

namespace game {
namespace {
// Tile indices the game's rules refer to, and the path length its enemies' facing assumes.
constexpr int kRequiredTiles[] = {23, 24, 25, 26, 27, 38, 39, 40, 41, 42};
// One more than the highest required index, 42, since indices start at 0.
constexpr size_t kMinTiles = 43;
constexpr size_t kMinWaypoints = 87;

// Returns the indices in file order, duplicates included. With 43 tiles, 0 to 42 pass, while 43 or
// -1 fails with its place in the list.
std::vector<int> ReadIndices(const engine::ContentReader& r, const nlohmann::json& doc, const std::string& key,
                             size_t tileCount) {
    std::vector<int> out;
    const auto& list = r.NeedArray(doc, key, "");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number_integer()) r.Fail(engine::ContentReader::Index(key, i), "must be a tile index");
        int v = list[i].get<int>();
        if (v < 0 || static_cast<size_t>(v) >= tileCount)
            r.Fail(engine::ContentReader::Index(key, i), "tile " + std::to_string(v) + " does not exist");
        out.push_back(v);
    }
    return out;
}
}  // namespace

BoardContent BoardContent::Load(const std::string& path, const std::string& fileName) {
    engine::ContentReader r(fileName);
    nlohmann::json doc = engine::ContentReader::ParseFile(path, fileName);
    BoardContent b;
    b.tileSize = static_cast<float>(r.Number(doc, "tileSize", ""));
    if (b.tileSize <= 0.0f) r.Fail("tileSize", "must be positive");
    b.pathWidth = static_cast<float>(r.Number(doc, "pathWidth", ""));
    const auto& tiles = r.NeedArray(doc, "tiles", "", kMinTiles);
    for (size_t i = 0; i < tiles.size(); ++i)
        b.tiles.push_back(r.Point(tiles[i], engine::ContentReader::Index("tiles", i)));
    // Has to run before the row check, which reads tiles up to 42 without testing bounds. That
    // check compares each tile's y with the first of its row, allowing a difference of 0.001.
    for (int t : kRequiredTiles)
        if (static_cast<size_t>(t) >= b.tiles.size()) r.Fail("tiles", "tile " + std::to_string(t) + " must exist");
    // Tiles 23-27 and 38-42 form two rows.
    for (int row : {23, 38})
        for (int t = row + 1; t < row + 5; ++t)
            if (std::abs(b.tiles[t].y - b.tiles[row].y) > 1e-3f)
                r.Fail(engine::ContentReader::Index("tiles", t), "must share a row with tile " + std::to_string(row));
    b.blockedTiles = ReadIndices(r, doc, "blockedTiles", b.tiles.size());
    b.campFireTilesBlocked = ReadIndices(r, doc, "campFireTilesBlocked", b.tiles.size());
    b.campFireTilesOpen = ReadIndices(r, doc, "campFireTilesOpen", b.tiles.size());
    const auto& wps = r.NeedArray(doc, "waypoints", "", kMinWaypoints);
    for (size_t i = 0; i < wps.size(); ++i)
        b.waypoints.push_back(r.Point(wps[i], engine::ContentReader::Index("waypoints", i)));
    // Starts at 1 because each waypoint is compared with the one before it. Points closer than
    // 0.001 count as repeats; only neighbours are compared, so the path may return to an earlier
    // point.
    for (size_t i = 1; i < b.waypoints.size(); ++i)
        if (engine::Vec2::Distance(b.waypoints[i], b.waypoints[i - 1]) < 1e-3f)
            r.Fail(engine::ContentReader::Index("waypoints", i), "repeats the waypoint before it");
    b.portal = r.Point(doc, "portal", "");
    b.goal = r.Point(doc, "goal", "");
    return b;
}

}  // namespace game
