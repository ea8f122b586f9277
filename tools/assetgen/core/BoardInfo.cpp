/*
 * Reads a board description from JSON and throws at the first problem, so a BoardInfo that Load
 * returns has positive sizes and at least two waypoints.
 */
#include "core/BoardInfo.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

namespace {

Point ReadPoint(const nlohmann::json& j) {
    return {j.at("x").get<double>(), j.at("y").get<double>()};
}

}  // namespace

BoardInfo BoardInfo::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot open");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": not valid JSON (" + e.what() + ")");
    }
    BoardInfo b;
    // Set before each read and declared outside the try, so the handler can say which value
    // failed. A tile without a y is reported under "tiles".
    std::string field;
    try {
        field = "tileSize";
        b.tileSize = doc.at(field).get<double>();
        field = "pathWidth";
        b.pathWidth = doc.at(field).get<double>();
        field = "tiles";
        for (const auto& t : doc.at(field)) b.tiles.push_back(ReadPoint(t));
        field = "waypoints";
        for (const auto& w : doc.at(field)) b.waypoints.push_back(ReadPoint(w));
        field = "portal";
        b.portal = ReadPoint(doc.at(field));
        field = "goal";
        b.goal = ReadPoint(doc.at(field));
        field = "blockedTiles";
        // The one optional field: when it is absent the list stays empty, while a missing key
        // elsewhere throws from at().
        if (doc.contains(field))
            for (const auto& i : doc.at(field)) b.blockedTiles.push_back(i.get<int>());
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": field \"" + field + "\": " + e.what());
    }
    if (b.tileSize <= 0 || b.pathWidth <= 0)
        throw std::runtime_error(file + ": tileSize and pathWidth must be positive");
    // Checked after the reads because an empty or one-point list is valid JSON and raises no error
    // there.
    if (b.waypoints.size() < 2) throw std::runtime_error(file + ": field \"waypoints\" needs at least two points");
    return b;
}

}  // namespace assetgen
