/*
 * Checks that the authored enemy and wave tables load, that a damaged table is refused with a
 * message naming the file and field, and that a new kind can be added through content alone. The
 * damage is done on temporary copies: a callback edits the parsed JSON, both files are written to
 * a scratch folder, and the loader is pointed there. The last test carries its loaded result on
 * into a running enemy world, to see the new kind's rules at work.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "EnemyTestSupport.h"
#include "engine/ContentReader.h"
#include "game/enemies/EnemyContent.h"

using game::EnemyContent;
using nlohmann::json;

namespace {

const std::string kContent = DECKBOUND_CONTENT_DIR;

// A missing or malformed file makes parse throw, which fails the calling test instead of handing
// back an empty document.
json Read(const std::string& name) {
    std::ifstream in(kContent + "/" + name);
    return json::parse(in);
}

// A copy of the authored content with one file changed, in a folder of its own.
struct ChangedContent {
    std::filesystem::path dir;
    ChangedContent(const std::string& file, const std::function<void(json&)>& change) {
        dir = std::filesystem::temp_directory_path() / ("deckbound-enemy-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Both files are written even though only one is edited, because the loader reads the pair
        // from a single folder.
        for (const char* name : {"enemies.json", "waves.json"}) {
            json doc = Read(name);
            if (file == name) change(doc);
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before a loader opens the file.
            std::ofstream(dir / name) << doc.dump();
        }
    }
    ~ChangedContent() { std::filesystem::remove_all(dir); }
};

TEST(EnemyContentFiles, TheAuthoredTablesLoadWithEveryKindInEveryVariant) {
    EnemyContent c = EnemyContent::Load(kContent);
    ASSERT_EQ(c.waves.size(), 42u);
    EXPECT_EQ(c.perkMarks.size(), EnemyContent::kPerkMarks);
    // Eight kinds by three types makes 24 pairs, and each needs at least one template. EXPECT lets
    // the loop go on, so one run lists all the missing pairs.
    for (int kind = 0; kind < 8; ++kind)
        for (int type = 0; type < 3; ++type) {
            bool found = false;
            for (const game::EnemyTemplate& t : c.templates)
                found = found || (static_cast<int>(t.kind) == kind && static_cast<int>(t.type) == type);
            EXPECT_TRUE(found) << game::EnemyKindsName(static_cast<game::EnemyKinds>(kind)) << " "
                               << game::EnemyTypeName(static_cast<game::EnemyType>(type));
        }
    // Fatal on purpose: the checks below index up to modes[12], which would be out of range in a
    // shorter list.
    ASSERT_EQ(c.modes.size(), 13u);
    EXPECT_EQ(c.modes[0].name, "easy");
    EXPECT_EQ(c.modes[12].name, "trial10");
    // Early waves are gentle: the first wave's enemies die to a handful of early hits.
    EXPECT_LT(c.waves[0].enemyTemplates[0].maxHP, 60);
    // Index 38 is the thirty-ninth wave. If the first wave's enemy had 30 health, this one would
    // need more than 1200.
    EXPECT_GT(c.waves[38].enemyTemplates[0].maxHP, 40 * c.waves[0].enemyTemplates[0].maxHP);
}

TEST(EnemyContentFiles, AProblemNamesTheFileAndTheField) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(json&)> change;
        // Only a part of the expected text, matched anywhere in the error, so a case may stop at
        // the field's path and leave the wording open.
        const char* message;
    };
    // Each case makes one edit that the loader must refuse. Positions in the messages count from
    // 0, as in the JSON arrays. The field named is not always the one edited: raising extraEnemies
    // in modes[3] is reported at waves[0].maxEnemyCount, because wave counts are checked together
    // with what each mode does to them. Erasing one element tests a minimum length from just
    // below, such as 41 waves where 42 are needed.
    const Case cases[] = {
        {"a missing health", "enemies.json", [](json& d) { d["templates"][0].erase("health"); },
         "enemies.json: templates[0].health: is missing"},
        {"an unknown kind", "enemies.json", [](json& d) { d["templates"][1]["kind"] = "Dragon"; },
         "enemies.json: templates[1].kind: no kind \"Dragon\" in kinds"},
        {"a kind with an unknown behaviour", "enemies.json", [](json& d) { d["kinds"][2]["behaviour"] = "Fly"; },
         "enemies.json: kinds[2].behaviour: unknown behaviour \"Fly\""},
        {"a kind without its tenth-wave gold", "enemies.json", [](json& d) { d["kinds"][0].erase("tenthWaveGold"); },
         "enemies.json: kinds[0].tenthWaveGold: is missing"},
        {"a kind listed twice", "enemies.json", [](json& d) { d["kinds"][1]["name"] = "Goblin"; },
         "enemies.json: kinds[1].name: \"Goblin\" is listed twice"},
        {"a zombie kind that is not there", "enemies.json", [](json& d) { d["kinds"][2]["zombie"] = "Ghoul"; },
         "enemies.json: kinds[2].zombie: no kind \"Ghoul\""},
        {"a skill threshold above the whole health", "enemies.json",
         [](json& d) { d["bosses"]["skillBelow"][1] = 1.5; }, "enemies.json: bosses.skillBelow[1]: must be a fraction"},
        {"two skill thresholds", "enemies.json", [](json& d) { d["bosses"]["skillBelow"].erase(2); },
         "enemies.json: bosses.skillBelow: must have at least 3"},
        {"a revival with no health", "enemies.json", [](json& d) { d["bosses"]["reviveTenths"][0] = 0; },
         "enemies.json: bosses.reviveTenths[0]: must be a whole number of tenths"},
        {"an unknown type", "enemies.json", [](json& d) { d["templates"][2]["type"] = "Elite"; },
         "enemies.json: templates[2].type"},
        {"a repeated name", "enemies.json", [](json& d) { d["templates"][1]["name"] = d["templates"][0]["name"]; },
         "enemies.json: templates[1].name"},
        {"too few spell marks", "enemies.json", [](json& d) { d["marks"]["perk"].erase(7); },
         "enemies.json: marks.perk: must have at least 8"},
        {"a short wave table", "waves.json", [](json& d) { d["waves"].erase(41); },
         "waves.json: waves: must have at least 42"},
        {"an unknown template", "waves.json", [](json& d) { d["waves"][3]["enemyTemplates"][0] = "nobody"; },
         "waves.json: waves[3].enemyTemplates[0]: no enemy template"},
        {"a golem wave without its merged golem", "waves.json",
         [](json& d) { d["waves"][40]["enemyTemplates"].erase(2); }, "waves.json: waves[40].enemyTemplates"},
        {"a regular wave with a boss count", "waves.json", [](json& d) { d["waves"][5]["maxEnemyCount"] = 7; },
         "waves.json: waves[5].maxEnemyCount"},
        {"a regular wave that becomes a boss count in the hardest modes", "waves.json",
         [](json& d) { d["waves"][6]["maxEnemyCount"] = 4; }, "waves.json: waves[6].maxEnemyCount"},
        {"a boss wave that cannot be doubled", "waves.json",
         [](json& d) {
             d["waves"][9]["maxEnemyCount"] = 3;
             // The template list is replaced along with the count because the expected complaint
             // is about maxEnemyCount, not about the templates. Wave 40 has at least three, as the
             // golem case above removes its third.
             d["waves"][9]["enemyTemplates"] = d["waves"][40]["enemyTemplates"];
         },
         "waves.json: waves[9].maxEnemyCount"},
        {"a wave of 40 with one template", "waves.json", [](json& d) { d["waves"][23]["enemyTemplates"].erase(1); },
         "waves.json: waves[23].enemyTemplates: must have at least 2"},
        {"a closing wave with one template", "waves.json", [](json& d) { d["waves"][41]["enemyTemplates"].erase(1); },
         "waves.json: waves[41].enemyTemplates"},
        {"a missing mode", "waves.json", [](json& d) { d["modes"].erase(12); },
         "waves.json: modes: must have at least 13"},
        {"modes out of order", "waves.json", [](json& d) { std::swap(d["modes"][1], d["modes"][2]); },
         "waves.json: modes[1].name: mode 1 is \"hard\""},
        {"a mode without health", "waves.json", [](json& d) { d["modes"][2]["health"] = 0; },
         "waves.json: modes[2].health: must be positive"},
        {"a skeleton boss with too many lives", "waves.json", [](json& d) { d["modes"][4]["skeletonRevives"] = 6; },
         "waves.json: modes[4].skeletonRevives"},
        {"extra enemies that give a regular wave a boss count", "waves.json",
         [](json& d) { d["modes"][3]["extraEnemies"] = 4; }, "waves.json: waves[0].maxEnemyCount: with trial1's"},
        {"a boss wave multiplied out of its pattern", "waves.json", [](json& d) { d["modes"][5]["bossWaveCount"] = 3; },
         "waves.json: waves[19].maxEnemyCount: multiplied for trial3"},
        {"no time between releases", "waves.json", [](json& d) { d["waves"][0]["spawnTime"] = 0; },
         "waves.json: waves[0].spawnTime: must be positive"},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so each case starts from the authored files and its folder is
        // gone before the next case reuses the name.
        ChangedContent broken(c.file, c.change);
        try {
            EnemyContent::Load(broken.dir.string());
            // Reached only when the broken content loads. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::ContentError& e) {
            // Only ContentError is caught. Any other exception, such as a raw JSON error, leaves
            // the loop and fails the whole test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(EnemyContentFiles, AKindThatOnlyWalksIsAddedByContentAlone) {
    ChangedContent added("enemies.json", [](json& d) {
        // The new row reuses the existing behaviour None and supplies its own rewards, which the
        // last checks look for.
        d["kinds"].push_back({{"name", "Bat"}, {"behaviour", "None"}, {"bossMana", 70}, {"tenthWaveGold", 2}});
        // Starting from an authored template fills in all the fields the loader asks for. The name
        // has to change because a repeated one is refused.
        json bat = d["templates"][0];
        bat["name"] = "bat_t0";
        bat["kind"] = "Bat";
        bat["type"] = "Boss";
        bat["health"] = 400;
        d["templates"].push_back(bat);
    });
    EnemyContent c = EnemyContent::Load(added.dir.string());
    const game::EnemyTemplate* bat = c.FindTemplate("bat_t0");
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->kindName, "Bat");
    // The enum has no value for a kind that exists only in content, so kind is None and kindName
    // is what identifies it.
    EXPECT_EQ(bat->kind, game::EnemyKinds::None);

    // On the tenth wave a Bat boss uses no skill below half health and pays its own rewards.
    enemytest::EnemyWorld w(3);
    // Hands the world the loaded kinds, which include the Bat row, so that its rewards can be
    // looked up when the enemy dies.
    w.Manager().kindRules = c.kinds;
    w.Started();
    // Waves count from 0, so 9 is the tenth wave, the one tenthWaveGold refers to.
    w.Waves().SetCurrentWave(9);
    game::Enemy& e = w.Make(*bat);
    EXPECT_EQ(e.GetKindName(), "Bat");
    // Takes 400 down to 100, a quarter of the full health and well under the half mentioned above.
    e.GetHP()->TakeTrueDamage(300);
    // Gives a skill time to start if there were one. The unchanged tag and the health still at 100
    // show that nothing happened.
    w.Seconds(0.5);
    EXPECT_EQ(e.GetNode().tag, "Enemy");
    EXPECT_FLOAT_EQ(e.GetHP()->CurrentHP(), 100);
    // Removes the last 100 health, so the boss dies here and the rewards are paid.
    e.GetHP()->TakeTrueDamage(100);
    // The gold expected is 4, twice the row's tenthWaveGold of 2, and the mana is its bossMana of
    // 70.
    EXPECT_EQ(w.Gold().CurrentGold(), 2 * 2);
    EXPECT_EQ(w.Towers().GetCurrentMana(), 70);
    EXPECT_EQ(w.Achievements().Count("killBoss"), 1);
}

}  // namespace
