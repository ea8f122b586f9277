/*
 * Checks the loader of the unit roster by feeding it altered copies of the authored file. One test
 * proves that routines and patterns come from the file and not from a unit's position; the other
 * breaks one field at a time and expects an error naming that field. Both go through a helper that
 * edits the parsed document, writes it to a temporary file and deletes it when the helper goes out
 * of scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ContentReader.h"
#include "game/towers/UnitContent.h"

using nlohmann::json;

namespace {

// The authored units with one change, written to a file of its own.
struct ChangedUnits {
    std::filesystem::path file;
    explicit ChangedUnits(const std::function<void(json&)>& change) {
        std::ifstream in(DECKBOUND_CONTENT_DIR "/units.json");
        json doc = json::parse(in);
        change(doc);
        // The process id keeps test processes running side by side from overwriting each other.
        // Within one process the path is always the same, so two of these objects must not be
        // alive together.
        file = std::filesystem::temp_directory_path() / ("deckbound-units-" + std::to_string(::getpid()) + ".json");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test loads the file.
        std::ofstream(file) << doc.dump();
    }
    ~ChangedUnits() { std::filesystem::remove(file); }
};

}  // namespace

TEST(UnitContentFiles, TheRosterIsWhatTheFileSays) {
    // Any unit may take any routine and any pattern: the file is the only description.
    ChangedUnits swapped([](json& d) {
        d["units"][0]["attack"] = "Emperor";
        d["units"][0]["pattern"] = "Heart";
        // The waits must move along with the routine, because a unit is refused when a wait its
        // routine takes is missing or when it lists one the routine does not have.
        d["units"][0]["timings"] = d["units"][13]["timings"];
    });
    game::UnitContent c = game::UnitContent::Load(swapped.file.string());
    ASSERT_EQ(c.units.size(), 14u);
    EXPECT_EQ(c.units[0].atkProjectile, game::ProjectileType::Emperor);
    EXPECT_EQ(c.units[0].pattern, game::PatternType::Heart);
    // Unit 12 was not touched, so these are the authored steps, 30 for the attack and 100 for the
    // skill.
    EXPECT_EQ(c.units[12].attackReinforceAmount, 30);
    EXPECT_EQ(c.units[12].skillReinforceAmount, 100);
    EXPECT_EQ(c.units[0].timings.size(), 5u);
}

TEST(UnitContentFiles, AProblemNamesTheFileAndTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    };
    // Each row makes a single change to an otherwise valid document, so the first problem the
    // loader meets is the one described. The skin row uses 14, the first number past the last
    // unit.
    const Case cases[] = {
        {"a unit short", [](json& d) { d["units"].erase(13); }, "units.json: units: must list one unit per hand rank"},
        {"an attack kind with no routine", [](json& d) { d["units"][3]["attack"] = "Meteor"; },
         "units.json: units[3].attack: \"Meteor\" has no attack routine"},
        {"no attack kind", [](json& d) { d["units"][2].erase("attack"); }, "units.json: units[2].attack: missing"},
        {"no reinforcement steps", [](json& d) { d["units"][5].erase("reinforce"); },
         "units.json: units[5].reinforce: is missing"},
        {"a negative reinforcement step", [](json& d) { d["units"][6]["reinforce"]["skill"] = -5; },
         "units.json: units[6].reinforce.skill: must not be negative"},
        {"a wait the routine takes is missing", [](json& d) { d["units"][10]["timings"].erase("skillHold"); },
         "units.json: units[10].timings.skillHold: is missing"},
        {"a wait the routine does not take", [](json& d) { d["units"][12]["timings"]["nap"] = 1; },
         "units.json: units[12].timings.nap: the Swordmaster routine has no such wait"},
        {"a negative wait", [](json& d) { d["units"][1]["timings"]["skillCast"] = -0.7; },
         "units.json: units[1].timings.skillCast: must not be negative"},
        {"a skin of a unit that is not there", [](json& d) { d["skins"][0]["unit"] = 14; },
         "units.json: skins[0].unit: must be a unit's position, 0..13"},
    };
    for (const Case& c : cases) {
        ChangedUnits broken(c.change);
        try {
            game::UnitContent::Load(broken.file.string());
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::ContentError& e) {
            // The text expected is units.json although the file loaded has a longer name with the
            // process id in it. The message therefore has to carry the content's fixed name and
            // not the path. Searching for a part of the text allows for words around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
