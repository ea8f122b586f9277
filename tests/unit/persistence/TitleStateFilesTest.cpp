/*
 * Checks the title's stored data through whole runs of the program: each run loads a scene with
 * GameInfo and TitleState over a folder of real files, and a later run over the same folder shows
 * what was kept. TitleState's static record is reset as each run starts, so a run knows only what
 * the files and the shared prefs tell it. Tests plant files with Put and inspect what was written
 * with Get and Has. One run has to end before the next starts, since both use the same static
 * record and GameInfo instance.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "DataFolders.h"
#include "engine/Engine.h"
#include "engine/Frames.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "game/flow/GameInfo.h"
#include "persistence/DataFiles.h"
#include "platform/PosixFileStore.h"
#include "title/TitleState.h"

namespace {

using game::TitleState;

using testsupport::MemoryPrefs;

// The amounts are what the tests count with: 500 red shards on a first start, or 40 + 500 = 540 on
// top of an existing shop file, and the value 15 in unitSkins[0][2].
game::TitleContent Gifts() {
    game::TitleContent c;
    c.eventRedShards = 500;
    c.eventSkinRow = 0;
    c.eventSkinSlot = 2;
    c.eventSkinValue = 15;
    // Perk 3 has a maximum of 3 and perk 11 a maximum of 2, so the level 2 that the restart test
    // gives both is within range.
    c.limits.perkMaxLevel = {3, 3, 2, 3, 3, 2, 3, 2, 3, 3, 3, 2};
    return c;
}

// One run of the program over a data folder: a fresh record, a scene with GameInfo and TitleState.
class ProgramRun {
public:
    ProgramRun(const std::filesystem::path& dir, MemoryPrefs& prefs, const std::string& scene) : store(dir) {
        // The record is static and outlives a run. Without this reset the second run of a test
        // would find the first one's values in memory, and the files would prove nothing.
        TitleState::ResetData();
        engine::Services services;
        services.files = &store;
        services.prefs = &prefs;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        engine->RegisterScene(scene, [&prefs](engine::Scene& s) {
            s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>(&prefs);
            s.CreateNode("TitleState").AddBehaviour<TitleState>(game::SaveWriter{}, Gifts());
        });
        engine->LoadScene(scene);
        // Tests read their results straight after construction, so loading, repairs and gifts have
        // to be finished by the end of this frame.
        engine->RunFrame();
    }
    // The reference belongs to this run's scene and must not be used once the run is destroyed.
    TitleState& Title() { return *engine->CurrentScene()->Find("TitleState")->GetBehaviour<TitleState>(); }
    game::GameInfo& Info() { return *game::GameInfo::Instance(); }
    void Frame() { engine->RunFrame(); }

private:
    // Members are destroyed in reverse order, so the engine goes first, while the store and
    // resources it was given still exist.
    platform::PosixFileStore store;
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
};

class TitleFiles : public testsupport::DataFolderTest {
protected:
    TitleFiles() : DataFolderTest("titlefiles") {}
    // Leaves no record behind for the next test in the same process.
    void TearDown() override { TitleState::ResetData(); }
    std::unique_ptr<ProgramRun> Start(const std::string& scene) {
        return std::make_unique<ProgramRun>(dir, prefs, scene);
    }

    // Held by the fixture and not by a run, so preferences carry over from one run to the next as
    // the folder does.
    MemoryPrefs prefs;
};

TEST_F(TitleFiles, TheFirstTitleStartGivesTheGiftsOnceAndMakesTheUserCode) {
    std::string code;
    {
        auto run = Start("title");
        EXPECT_EQ(run->Title().GetRedShard(), 500);
        EXPECT_EQ(TitleState::Data().unitSkins[0][2], 15);
        code = run->Title().GetUserCode();
        EXPECT_EQ(code.size(), 10u);
        EXPECT_TRUE(Has(game::UserDataFile::kFileName));
        EXPECT_TRUE(Has(game::ShopDataFile::kFileName));
        EXPECT_TRUE(Has(game::OtherDataFile::kFileName));
        // 120 differs from the gift, so the second start can tell a kept value from a gift given
        // again, which would show 620 or 500.
        run->Title().SetRedShard(120);
    }
    auto again = Start("title");
    EXPECT_EQ(again->Title().GetRedShard(), 120);
    EXPECT_EQ(again->Title().GetUserCode(), code);
}

TEST_F(TitleFiles, AnOlderOtherFileGivesTheEventShardsOnce) {
    Put(game::OtherDataFile::kFileName,
        "<?xml version=\"1.0\"?><root><updateInfo><updateversion2point84>True</updateversion2point84>"
        "</updateInfo></root>");
    game::ShopData shop;
    // 40 shards plus the gift make 540. A second gift would make 1040, and the EventRedShard4 mark
    // written to the other file prevents it.
    shop.redShard = 40;
    Put(game::ShopDataFile::kFileName, game::ShopDataFile::Write(shop));
    EXPECT_EQ(Start("title")->Title().GetRedShard(), 540);
    EXPECT_NE(Get(game::OtherDataFile::kFileName).find("EventRedShard4"), std::string::npos);
    auto again = Start("title");
    EXPECT_EQ(again->Title().GetRedShard(), 540);
    // A shop file already there is not given the event skin again.
    EXPECT_EQ(game::TitleState::Data().unitSkins[0][2], 0);
}

TEST_F(TitleFiles, AUserCodeMissingFromAGameBeforeTheTitleIsMadeThere) {
    // The temporary run ends with this statement, before the file is read. The game scene saves
    // the score but makes no user code, so the file holds NULL until a title scene runs.
    Start("mainGame")->Title().SetHighScore(0, 900);
    EXPECT_NE(Get(game::UserDataFile::kFileName).find("<userCode>NULL</userCode>"), std::string::npos);
    auto title = Start("title");
    EXPECT_EQ(title->Title().GetUserCode().size(), 10u);
    EXPECT_EQ(title->Title().GetHighScore()[0], 900);
    EXPECT_NE(Get(game::UserDataFile::kFileName).find("<userCode>" + title->Title().GetUserCode() + "<"),
              std::string::npos);
}

TEST_F(TitleFiles, EveryKindOfProgressIsWhereThePlayerLeftItAfterARestart) {
    {
        auto run = Start("title");
        TitleState& t = run->Title();
        t.SetShard(2500);
        t.SetRedShard(75);
        t.SetPerkLevel(3, 2);
        t.SetPerkLevel(11, 2);
        t.SetEquipedSpells({7, 2, 0, 0, 10});
        // The value for clearing mode 2 shows after the restart as entry 3 open and entry 4 still
        // closed.
        t.SetCheckGameModeTitle(game::UnlockValueForClear(2));
        t.SetHighScore(1, 43200);
        t.SaveSpeed(true);
        t.SaveCameraShake(false);
        t.SaveAutoFlip(true);
        t.SetClearHidden(5);
        // Writing to the record directly saves nothing, unlike the setters above, so SaveShopData
        // has to follow.
        TitleState::Data().mapSkins[1] = 2;
        TitleState::Data().mapSkins[0] = 2;
        t.SaveShopData();
        // The sliders write GameInfo directly; the next frame writes the file.
        run->Info().SetSoundMusicValue(0.75f, 0.0f);
        run->Frame();
    }
    // The second run uses the game scene, which shows that the stored progress is loaded there as
    // well as in the title.
    auto run = Start("mainGame");
    TitleState& t = run->Title();
    EXPECT_EQ(t.GetShard(), 2500);
    EXPECT_EQ(run->Info().GetShard(), 2500);
    EXPECT_EQ(t.GetRedShard(), 75);
    EXPECT_EQ(t.GetPerk(3), 2);
    EXPECT_EQ(t.GetEquipedSpells(), (std::array<int, 5>{7, 2, 0, 0, 10}));
    EXPECT_TRUE(run->Info().GetCheckGameMode()[3]);
    EXPECT_FALSE(run->Info().GetCheckGameMode()[4]);
    EXPECT_EQ(t.GetHighScore()[1], 43200);
    EXPECT_TRUE(t.GetGameSpeed());
    EXPECT_FALSE(t.GetCameraShake());
    EXPECT_TRUE(t.GetAutoFlip());
    EXPECT_TRUE(t.GetClearHidden()[5]);
    EXPECT_EQ(TitleState::Data().mapSkins[0], 2);
    EXPECT_FLOAT_EQ(run->Info().GetSoundValue(), 0.75f);
    EXPECT_FLOAT_EQ(run->Info().GetMusicValue(), 0.0f);
    EXPECT_TRUE(t.ShownNotices().empty());
}

TEST_F(TitleFiles, ADamagedFileIsNotedKeptAsideAndTheOthersAreKept) {
    {
        auto run = Start("title");
        run->Title().SetShard(300);
        run->Title().SetRedShard(60);
    }
    // The document parses, so the damage is a single value out of range and not a broken file.
    const std::string damaged = "<?xml version=\"1.0\"?><root><shopInfo><redShard>-9</redShard></shopInfo></root>";
    Put(game::ShopDataFile::kFileName, damaged);
    auto run = Start("title");
    // The bad value is refused (the red shards stay as a new player's), the original is aside,
    // the repaired file is written, the user file is untouched, and the player is told.
    EXPECT_EQ(run->Title().GetRedShard(), 0);
    EXPECT_EQ(Get(std::string(game::ShopDataFile::kFileName) + ".corrupt"), damaged);
    EXPECT_NE(Get(game::ShopDataFile::kFileName).find("<redShard>0</redShard>"), std::string::npos);
    EXPECT_EQ(run->Title().GetShard(), 300);
    EXPECT_EQ(run->Title().ShownNotices(), (std::vector<std::string>{"DataRepaired"}));
}

TEST_F(TitleFiles, ANewerFilesElementsSurviveALoadAndASave) {
    game::UserData user;
    user.shard = 10;
    // Write puts this element into the file although UserData has no field of its own for it, so
    // the file looks like one from a newer program.
    user.kept = {{"gameMode", "<SeasonSnow>True</SeasonSnow>"}};
    Put(game::UserDataFile::kFileName, game::UserDataFile::Write(user));
    auto run = Start("title");
    // The changed shard count makes the user file be written again, and this is where an element
    // that was not carried along would be lost.
    run->Title().SetShard(11);
    EXPECT_NE(Get(game::UserDataFile::kFileName).find("<SeasonSnow>True</SeasonSnow>"), std::string::npos);
    // An unknown element does not count as damage, so the player is told nothing.
    EXPECT_TRUE(run->Title().ShownNotices().empty());
}

}  // namespace
