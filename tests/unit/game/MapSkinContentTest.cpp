/*
 * Checks the loader of the map look file against the real game file, both broken on purpose and
 * intact, then its lookup of a season by date. Each broken case takes a fresh copy of the
 * document, spoils one field, writes it to a scratch file and expects an error naming that field.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ScratchFiles.h"
#include "engine/ContentReader.h"
#include "game/board/MapSkinContent.h"

namespace {

const std::string kGameFile = std::string(DECKBOUND_CONTENT_DIR) + "/mapskins.json";

// Parsed anew on each call, so a change made by one case cannot reach the next.
nlohmann::json GameDoc() {
    std::ifstream in(kGameFile);
    return nlohmann::json::parse(in);
}

std::string Write(const nlohmann::json& doc) {
    const std::string path = testsupport::ScratchPath("mapskins.json").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << doc.dump();
    return path;
}

TEST(MapSkinContent, ProblemsNameTheFieldAndTheGameFileLoads) {
    struct Case {
        const char* what;
        void (*breakIt)(nlohmann::json&);
        const char* field;
    };
    const Case cases[] = {
        {"two looks", [](nlohmann::json& d) { d["skins"].erase(2); }, "skins"},
        {"a background that does not exist", [](nlohmann::json& d) { d["skins"][1]["background"] = 2; },
         "skins[1].background"},
        {"three unit spots", [](nlohmann::json& d) { d["summer"]["unitSpawnSpots"].erase(0); },
         "summer.unitSpawnSpots"},
        {"one pumpkin face", [](nlohmann::json& d) { d["halloween"]["pumpkinFaces"].erase(1); },
         "halloween.pumpkinFaces"},
        {"fifteen candles",
         [](nlohmann::json& d) {
             // Pads the list to 15 by repeating the first candle, so the count is the only thing
             // made wrong.
             auto& at = d["halloween"]["candles"]["at"];
             while (at.size() < 15) at.push_back(at[0]);
         },
         "halloween.candles.at"},
        {"a month past December", [](nlohmann::json& d) { d["seasons"][0]["from"] = "13-01"; }, "seasons[0].from"},
        {"the 30th of February", [](nlohmann::json& d) { d["seasons"][1]["to"] = "02-30"; }, "seasons[1].to"},
        {"a day without its zero", [](nlohmann::json& d) { d["seasons"][0]["to"] = "1-06"; }, "seasons[0].to"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = GameDoc();
        c.breakIt(doc);
        try {
            // Load has to throw, so reaching the next line is the failure. An exception of another
            // type is not caught and fails the test too.
            game::MapSkinContent::Load(Write(doc));
            ADD_FAILURE() << c.what << " loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field, c.field) << c.what << ": " << e.what();
        }
    }
    // The untouched file must load, which shows that the errors above came from the changes.
    const game::MapSkinContent game = game::MapSkinContent::Load(kGameFile);
    EXPECT_EQ(game.skins[1].background, 1);
    EXPECT_EQ(game.skins[2].background, 0);
}

TEST(MapSkinContent, TheStandardMapsSeasonByDate) {
    const game::MapSkinContent game = game::MapSkinContent::Load(kGameFile);
    // Stops the test here if the count differs, because names are read by index below.
    ASSERT_EQ(game.seasons.size(), 2u);
    struct Case {
        int month, day;
        const char* season;  // "" for none
    };
    // Both ends of a season belong to it. Winter runs from 15 December over the new year to 6
    // January, so its start lies later in the calendar than its end.
    const Case cases[] = {
        {12, 14, ""},       {12, 15, "winter"},  {12, 26, "winter"}, {12, 31, "winter"}, {1, 1, "winter"},
        {1, 6, "winter"},   {1, 7, ""},          {2, 29, ""},        {7, 15, ""},        {9, 19, ""},
        {9, 20, "harvest"}, {10, 31, "harvest"}, {11, 5, "harvest"}, {11, 6, ""},
    };
    for (const Case& c : cases) {
        // A negative index means no season and is compared as an empty name.
        int i = game.SeasonOn({c.month, c.day});
        EXPECT_EQ(i < 0 ? std::string() : game.seasons[static_cast<size_t>(i)].name, c.season)
            << c.month << "-" << c.day;
    }
}

}  // namespace
