/*
 * Checks that loading a spells file reports the broken field by name, and that a valid file and
 * the game's own file load. Each case takes a fresh valid document, breaks one place, writes it to
 * disk and loads it. The second argument of Load is the number of poison area points the file has
 * to hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ContentReader.h"
#include "game/upgrades/SpellContent.h"

namespace {

// A valid spells file with a few waypoints, which each case then breaks in one place.
nlohmann::json ValidDoc(size_t waypoints) {
    nlohmann::json doc;
    const game::SpellContent d = game::SpellContent::Defaults();
    for (const game::SpellValue& s : d.spells)
        doc["spells"].push_back({{"name", s.name}, {"cost", s.cost}, {"lockout", s.lockout}});
    // The first 33 points are the starts, at height 3, and the next 33 the landings, at height 0.
    for (int i = 0; i < 33; ++i) doc["meteorPoints"].push_back({{"x", i * 0.1}, {"y", 3.0}});
    for (int i = 0; i < 33; ++i) doc["meteorPoints"].push_back({{"x", i * 0.1}, {"y", 0.0}});
    for (size_t i = 0; i < waypoints; ++i) doc["poisonAreaPoints"].push_back({{"x", 0.0}, {"y", 0.0}});
    return doc;
}

std::string Write(const nlohmann::json& doc) {
    const std::string path = (std::filesystem::temp_directory_path() / "deckbound_spells_test.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // path is returned. Each call overwrites the same file.
    std::ofstream(path) << doc.dump();
    return path;
}

TEST(SpellContent, ProblemsNameTheFieldAndTheGameFileLoads) {
    struct Case {
        const char* what;
        void (*breakIt)(nlohmann::json&);
        const char* field;
    };
    // ValidDoc sets no slowSpeed and still loads, so that field may be left out; its case adds it
    // with a refused value.
    const Case cases[] = {
        {"renamed spell", [](nlohmann::json& d) { d["spells"][2]["name"] = "Comet"; }, "spells[2].name"},
        {"negative cost", [](nlohmann::json& d) { d["spells"][6]["cost"] = -1; }, "spells[6].cost"},
        {"missing spell", [](nlohmann::json& d) { d["spells"].erase(11); }, "spells"},
        {"short meteor list", [](nlohmann::json& d) { d["meteorPoints"].erase(65); }, "meteorPoints"},
        {"start below landing", [](nlohmann::json& d) { d["meteorPoints"][4]["y"] = -1.0; }, "meteorPoints[4]"},
        {"poison areas off the road", [](nlohmann::json& d) { d["poisonAreaPoints"].erase(0); }, "poisonAreaPoints"},
        {"slow that binds", [](nlohmann::json& d) { d["slowSpeed"] = 0.05; }, "slowSpeed"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = ValidDoc(5);
        c.breakIt(doc);
        try {
            game::SpellContent::Load(Write(doc), 5);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field, c.field) << c.what << ": " << e.what();
            // The file on disk has another name, so the reported name does not come from the path.
            EXPECT_EQ(e.file, "spells.json");
        }
    }
    EXPECT_NO_THROW(game::SpellContent::Load(Write(ValidDoc(5)), 5));
    const game::SpellContent game = game::SpellContent::Load(DECKBOUND_CONTENT_DIR "/spells.json", 88);
    EXPECT_EQ(game.meteorPoints.size(), 66u);
    EXPECT_EQ(game.Spell(4).cost, 300);
}

}  // namespace
