/*
 * Tests saving and continuing a game in a running engine scene. MemoryStore takes the place of the
 * disk, SaveWorld builds a small main game over it and runs thirty frames, and the tests compare
 * the hub's gold, life, wave and mode with Saved or with the start values. A file to be continued
 * must be in the store before the world is built, because loading happens during construction.
 * Damaged files, clamped values and repeated saves follow the same path. The last test uses a real
 * folder and a writer thread to check queued writes against deletion.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/Tile.h"
#include "game/board/TileManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/missions/MissionManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "persistence/SaveFile.h"
#include "platform/AsyncFileWriter.h"
#include "platform/PosixFileStore.h"
#include "title/TitleState.h"

namespace {

using game::PlayerSaveLoad;
using game::SaveFile;
using game::SaveGame;
using game::towerPair;

// A file store held in a map. Writing makes no backup, so a .bak entry exists only where a test
// puts one. The map is public so that tests can plant and inspect files directly.
class MemoryStore : public engine::FileStore {
public:
    std::string DataDir() const override { return "memory"; }
    // Takes no lock of its own because Read does; a std::mutex must not be locked twice by one
    // thread.
    bool Exists(const std::string& name) const override { return Read(name).has_value(); }
    std::optional<std::string> Read(const std::string& name) const override {
        std::lock_guard lock(mutex);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool WriteAtomic(const std::string& name, std::string_view data) override {
        std::lock_guard lock(mutex);
        files[name] = data;
        return true;
    }
    bool Delete(const std::string& name) override {
        std::lock_guard lock(mutex);
        return files.erase(name) > 0;
    }
    bool MoveAside(const std::string& name) override {
        std::lock_guard lock(mutex);
        auto it = files.find(name);
        if (it == files.end()) return false;
        // The copy comes first, since erasing the entry destroys the string that the iterator
        // refers to. An earlier .corrupt entry is replaced.
        files[name + ".corrupt"] = it->second;
        files.erase(name);
        return true;
    }
    std::map<std::string, std::string> files;
    mutable std::mutex mutex;
};

// A main game without units: tiles, the hub, life and gold, the wave system and the missions,
// over the given file store, continuing a saved game when `load` is set.
struct SaveWorld {
    // Tile numbers run from 0 to 58, so 99 and -1 in the damaged files name no tile.
    static constexpr int kTiles = 59;
    static constexpr int kStartGold = 20;
    // Declared before the engine that is built on it: members are destroyed in reverse order, so
    // the engine goes first.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;

    // The store must outlive the world, which keeps a pointer to it through Services. mode is the
    // choice for a new game; when a save is continued, the mode in the file replaces it.
    SaveWorld(engine::FileStore& files, bool load, int mode = 0) {
        engine::Log::SetQuiet(true);
        // The title data is static and shared by the tests of a run; without the reset, an unlock
        // from an earlier world could decide this one.
        game::TitleState::ResetData();
        // Easy has been cleared: the saved hard game may be continued.
        game::TitleState::Data().checkGameModeTitle = game::UnlockValueForClear(0);
        engine::Services services;
        services.files = &files;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        engine->RegisterScene("mainGame", [load, mode](engine::Scene& s) { Build(s, load, mode); });
        engine->LoadScene("mainGame");
        // Gives the scene time to start and load, so a test can check the hub as soon as the
        // constructor returns.
        for (int i = 0; i < 30; ++i) engine->RunFrame();
    }
    // Quiet logging is a static setting that would outlast the world, so it is undone here.
    ~SaveWorld() { engine::Log::SetQuiet(false); }

    static void Build(engine::Scene& s, bool load, int mode) {
        s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
        // The mode and the choice to load are set before the other nodes are created, so they are
        // in place for whatever starts later.
        game::GameInfo::Instance()->SetGameMode(mode);
        game::GameInfo::Instance()->ChooseLoad(load);
        engine::Node& root = s.CreateNode("TileManager");
        for (int i = 0; i < kTiles; ++i) {
            engine::Node& t = s.CreateNode("Tile" + std::to_string(i), &root);
            t.tag = "Tile";
            t.AddBehaviour<game::Tile>();
        }
        root.AddBehaviour<game::TileManager>();
        s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
        engine::Node& stats = s.CreateNode("PlayerStats");
        stats.AddBehaviour<game::PlayerHP>();
        stats.AddBehaviour<game::PlayerGold>(kStartGold);
        s.CreateNode("PlayerSaveLoad").AddBehaviour<PlayerSaveLoad>();
        engine::Node& enemies = s.CreateNode("EnemyManager");
        enemies.AddBehaviour<game::EnemyManager>();
        // The wave system takes the hub, found by name, so the GameManager node must be created
        // before this line.
        enemies.AddBehaviour<game::WaveSystem>(s.Find("GameManager")->GetBehaviour<game::GameManager>());
        s.CreateNode("MissionManager").AddBehaviour<game::MissionManager>();
        s.CreateNode("TitleState").AddBehaviour<game::TitleState>();
    }
    // Looks the node up by name in the current scene on each call. Neither result is checked, so
    // the node must exist and carry a T.
    template <class T>
    T& On(const char* node) {
        return *engine->CurrentScene()->Find(node)->GetBehaviour<T>();
    }
    game::GameManager& Hub() { return On<game::GameManager>("GameManager"); }
    PlayerSaveLoad& Save() { return On<PlayerSaveLoad>("PlayerSaveLoad"); }
};

// Hard mode, wave 6, no units and no pending hand (this world summons none), two missions.
SaveGame Saved() {
    SaveGame g;
    g.gameMode = 1;
    g.gold = 777;
    g.hp = 9;
    g.mana = 0;
    g.currentWave = 6;
    // Bits 0 and 1 of the first entry are the two missions; the hub must return the same 0b11.
    g.missionChecker = {0b11, 0, 0};
    g.lucky = 215;
    return g;
}

// The world's own mode is 0, so mode 1 in the hub can only come from the file. The file is still
// there at the end: continuing a game does not use it up.
TEST(PlayerSaveLoad, ContinuesTheSavedGame) {
    MemoryStore store;
    store.files[PlayerSaveLoad::kFileName] = SaveFile::Write(Saved());
    SaveWorld w(store, true);
    EXPECT_EQ(w.Save().LoadError(), "");
    EXPECT_EQ(w.Hub().GetGameMode(), 1);
    EXPECT_EQ(w.Hub().GetCurrentGold(), 777);
    EXPECT_EQ(w.Hub().GetCurrentPlayerHP(), 9);
    EXPECT_EQ(w.Hub().GetCurrentWave(), 6);
    EXPECT_EQ(w.Hub().GetLucky(), 215);
    EXPECT_EQ(w.Hub().GetMissionChecker()[0], 0b11);
    EXPECT_TRUE(store.Exists(PlayerSaveLoad::kFileName));
}

// The player chose a new game in the chosen mode: nothing of the file reaches it, and the file
// stays until the new game saves over it.
TEST(PlayerSaveLoad, ANewGameOverAFileTakesTheChosenModeAndLeavesTheFile) {
    MemoryStore store;
    const std::string saved = SaveFile::Write(Saved());
    store.files[PlayerSaveLoad::kFileName] = saved;
    // The file holds mode 1 and the player chose 2, so the hub's mode shows which of the two was
    // taken.
    SaveWorld w(store, false, 2);
    EXPECT_EQ(w.Hub().GetGameMode(), 2);
    EXPECT_EQ(w.Hub().GetCurrentGold(), SaveWorld::kStartGold);
    EXPECT_EQ(store.files[PlayerSaveLoad::kFileName], saved);
}

// A file that cannot be continued is set aside whole before anything of it is applied: the game
// starts anew in the chosen mode and no other file changes.
TEST(PlayerSaveLoad, AFileThatCannotBeContinuedIsSetAsideAndANewGameStarts) {
    struct Case {
        const char* what;
        std::string document;
        // Part of the expected error text, enough to show that the file was refused on this ground
        // and not on another.
        const char* reason;
    };
    // Builds a document from the good save with one change, so nothing else in it gives a reason
    // to refuse. The lambdas passed in capture nothing and so convert to the plain function
    // pointer.
    auto with = [](void (*change)(SaveGame&)) {
        SaveGame g = Saved();
        change(g);
        return SaveFile::Write(g);
    };
    std::string good = SaveFile::Write(Saved());
    // Some values sit just past a limit: 1 << 16 is 65536, one bit beyond the sixteen of the first
    // mission entry, and 1000 is one more than three digits hold. Gold 2147483000 still fits a
    // 32-bit int but leaves room for only 647 more.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "does not parse"},
        {"no number",
         [&] {
             // Text in place of a number cannot be expressed in a SaveGame, so the written
             // document is edited directly.
             std::string t = good;
             t.replace(t.find("<HP>9<"), 6, "<HP>x<");
             return t;
         }(),
         "root/GameInfo/HP"},
        {"missing child",
         [&] {
             std::string t = good;
             // The 16 characters are the whole element: 6 for the opening tag, 3 for 777 and 7 for
             // the closing tag.
             t.erase(t.find("<Gold>"), 16);
             return t;
         }(),
         "root/GameInfo/Gold is missing"},
        {"negative mode", with([](SaveGame& g) { g.gameMode = -2; }), "GameMode -2"},
        {"unknown mode", with([](SaveGame& g) { g.gameMode = 13; }), "GameMode 13"},
        {"locked mode", with([](SaveGame& g) { g.gameMode = 2; }), "GameMode 2 is locked"},
        {"no life", with([](SaveGame& g) { g.hp = 0; }), "HP 0"},
        {"negative gold", with([](SaveGame& g) { g.gold = -5; }), "Gold -5"},
        {"unit on no tile", with([](SaveGame& g) {
             // The pair begins with the tile and the unit and ends with the card number; only tile
             // 99 is out of range here.
             g.towerInfo = {towerPair{99, 1, 0, 7}};
         }),
         "no tile 99"},
        {"no such unit", with([](SaveGame& g) {
             g.towerInfo = {towerPair{3, 14, 0, 7}};
         }),
         "no unit 14"},
        {"two on a tile", with([](SaveGame& g) {
             g.towerInfo = {towerPair{3, 1, 0, 7}, towerPair{3, 2, 1, 8}};
         }),
         "shares tile 3"},
        {"pending on a unit", with([](SaveGame& g) {
             // A pending hand takes up its tile as a unit does, so it is refused on the tile of a
             // placed unit, like two units on one tile.
             g.towerInfo = {towerPair{3, 1, 0, 7}};
             g.pokerIsActive = true;
             g.tilePosition = 3;
         }),
         "shares tile 3"},
        {"pending on no tile", with([](SaveGame& g) {
             g.pokerIsActive = true;
             g.tilePosition = -1;
         }),
         "no tile -1"},
        {"reinforcement", with([](SaveGame& g) { g.reinforceAmount[2] = 21; }), "reinforcement 21"},
        // Values no game reaches: each would overflow, stick or lie in play.
        {"gold near the limit", with([](SaveGame& g) { g.gold = 2147483000; }), "Gold 2147483000 is more"},
        {"card number 99", with([](SaveGame& g) {
             g.towerInfo = {towerPair{3, 1, 0, 99}};
         }),
         "no card number 99"},
        {"pending card number 5", with([](SaveGame& g) {
             g.pokerIsActive = true;
             g.tilePosition = 4;
             g.cardTop = 5;
         }),
         "no card number 5"},
        {"wave past the last", with([](SaveGame& g) { g.currentWave = 42; }), "CurrentWave 42 is past"},
        {"mission flags -1", with([](SaveGame& g) { g.missionChecker[1] = -1; }), "mission flags -1"},
        {"normal flags beyond 16", with([](SaveGame& g) { g.missionChecker[0] = 1 << 16; }), "mission flags 65536"},
        {"lucky beyond three digits", with([](SaveGame& g) { g.lucky = 1000; }), "luckyChecker 1000"},
        {"TowerCount -1",
         [&] {
             std::string t = good;
             t.replace(t.find("<TowerCount>0<"), 14, "<TowerCount>-1<");
             return t;
         }(),
         "TowerCount: -1 is no number of units"},
        {"two GameInfo",
         [&] {
             std::string t = good;
             // The extra group stands before the real one and names mode 0. A repeated group is
             // refused outright, so neither copy is chosen.
             t.insert(t.find("<GameInfo>"), "<GameInfo><GameMode>0</GameMode></GameInfo>");
             return t;
         }(),
         "root/GameInfo appears more than once"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.files[PlayerSaveLoad::kFileName] = c.document;
        // A bystander: setting the saved game aside must leave the other file in the store as it
        // was.
        store.files["UserData.xml"] = "<root/>";
        SaveWorld w(store, true, 2);
        EXPECT_NE(w.Save().LoadError().find(c.reason), std::string::npos) << c.what << ": " << w.Save().LoadError();
        // These are the values of a new game. A loader that applied fields before it had checked
        // the whole file would leave 777 gold or wave 6 here.
        EXPECT_EQ(w.Hub().GetCurrentGold(), SaveWorld::kStartGold) << c.what;
        EXPECT_EQ(w.Hub().GetCurrentPlayerHP(), 20) << c.what;
        EXPECT_EQ(w.Hub().GetCurrentWave(), 0) << c.what;
        EXPECT_EQ(w.Hub().GetMissionChecker()[0], 0) << c.what;
        EXPECT_FALSE(game::GameInfo::Instance()->loadState) << c.what;
        // The new game is in the chosen mode, never in one read from the damaged file.
        EXPECT_EQ(w.Hub().GetGameMode(), 2) << c.what;
        // The map is read directly below, so the mutex is taken by hand; a store method called
        // here would lock it a second time.
        std::lock_guard lock(store.mutex);
        // count is used for the absent file because the index operator would create an empty
        // entry.
        EXPECT_EQ(store.files.count(PlayerSaveLoad::kFileName), 0u) << c.what;
        EXPECT_EQ(store.files[std::string(PlayerSaveLoad::kFileName) + ".corrupt"], c.document) << c.what;
        EXPECT_EQ(store.files["UserData.xml"], "<root/>") << c.what;
    }
}

// Where a clamp keeps a truthful game the game goes on: a life above the most this player can
// have is a full life, mana above the pool's cap a full pool, a wave before the first the first.
TEST(PlayerSaveLoad, InspectTellsAGoodFileADamagedOneAndAGoodBackupBehindIt) {
    const std::string good = SaveFile::Write(Saved());
    struct Case {
        std::optional<std::string> file, backup;
        game::SavedGameState found;
    };
    // Without a main file the answer is None even if a good backup is there. Behind a damaged
    // file, a backup changes the answer only when it can be read itself.
    const Case cases[] = {
        {std::nullopt, good, game::SavedGameState::None},
        {good, std::nullopt, game::SavedGameState::Good},
        {"<broken", std::nullopt, game::SavedGameState::Damaged},
        {"<broken", "<broken too", game::SavedGameState::Damaged},
        {"<broken", good, game::SavedGameState::DamagedWithBackup},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.file) store.files[PlayerSaveLoad::kFileName] = *c.file;
        if (c.backup) store.files[std::string(PlayerSaveLoad::kFileName) + ".bak"] = *c.backup;
        EXPECT_EQ(PlayerSaveLoad::Inspect(store), c.found) << c.file.value_or("none");
    }
}

// A damaged file with a good previous save: the game stops on the offer and writes nothing; the
// player's choice decides, and the damaged bytes are kept aside either way.
TEST(PlayerSaveLoad, ADamagedFileOffersThePreviousSaveAndKeepsItUntilThePlayerChooses) {
    const std::string good = SaveFile::Write(Saved());
    const std::string bak = std::string(PlayerSaveLoad::kFileName) + ".bak";
    const std::string corrupt = std::string(PlayerSaveLoad::kFileName) + ".corrupt";
    // A new store and world for each answer keep the first choice from affecting the second.
    for (bool continueIt : {true, false}) {
        MemoryStore store;
        store.files[PlayerSaveLoad::kFileName] = "<broken";
        store.files[bak] = good;
        SaveWorld w(store, true);
        EXPECT_TRUE(w.Hub().GetAwaitingChoice());
        EXPECT_TRUE(w.Hub().GetChoiceForDamaged());
        // Game time stands still while the offer is open, so nothing plays on behind it.
        EXPECT_EQ(w.engine->TimeScale(), 0.0);
        // Thirty frames have passed by now, and the damaged bytes are still in place with no save
        // made.
        EXPECT_EQ(store.files[PlayerSaveLoad::kFileName], "<broken");
        EXPECT_EQ(w.Save().SaveCount(), 0);
        w.Hub().ChooseSavedGame(continueIt);
        for (int i = 0; i < 60; ++i) w.engine->RunFrame();
        EXPECT_EQ(store.files[corrupt], "<broken") << continueIt;
        // The backup survives both answers, even the one that makes it the running game.
        EXPECT_EQ(store.files[bak], good) << continueIt;
        if (continueIt) {
            EXPECT_EQ(w.Hub().GetCurrentGold(), 777);
            EXPECT_EQ(w.Hub().GetGameMode(), 1);
        } else {
            EXPECT_EQ(w.Hub().GetCurrentGold(), SaveWorld::kStartGold);
            // The damaged file has been moved away and the new game has not saved yet, so there is
            // no main file.
            EXPECT_EQ(store.files.count(PlayerSaveLoad::kFileName), 0u);
        }
    }
}

TEST(PlayerSaveLoad, ValuesAClampKeepsTruthfulAreClamped) {
    SaveGame g = Saved();
    g.hp = 99;
    g.mana = 5000;
    g.currentWave = -3;
    // 25 is the most life allowed here: life 99 drops to 25, mana 5000 to the cap of 2000, and
    // wave -3 rises to 0. CheckPlayable then has nothing to refuse, which it reports as an empty
    // text.
    PlayerSaveLoad::Clamp(g, 25);
    EXPECT_EQ(g.hp, 25);
    EXPECT_EQ(g.mana, 2000);
    EXPECT_EQ(g.currentWave, 0);
    EXPECT_EQ(PlayerSaveLoad::CheckPlayable(g), "");

    MemoryStore store;
    // The same clamp through a real load. The most life in this world is 20, so 99 becomes 20,
    // while the gold is left alone.
    store.files[PlayerSaveLoad::kFileName] = SaveFile::Write([] {
        SaveGame full = Saved();
        full.hp = 99;
        return full;
    }());
    SaveWorld w(store, true);
    EXPECT_EQ(w.Save().LoadError(), "");
    EXPECT_EQ(w.Hub().GetCurrentPlayerHP(), 20);
    EXPECT_EQ(w.Hub().GetCurrentGold(), 777);
}

// The call passes gold, life, wave, a flag and mana. Mode and lucky are not among them, yet the
// file must agree with the hub on both.
TEST(PlayerSaveLoad, ASaveWritesWhatTheHubHas) {
    MemoryStore store;
    SaveWorld w(store, false, 1);
    w.Hub().SaveData(345, 12, 4, false, 80);
    // The scene's own saver was given no writer, and its document can be read from the store as
    // soon as the save returns.
    SaveFile::ReadResult read = SaveFile::Read(*store.Read(PlayerSaveLoad::kFileName));
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_EQ(read.game->gameMode, 1);
    EXPECT_EQ(read.game->gold, 345);
    EXPECT_EQ(read.game->hp, 12);
    EXPECT_EQ(read.game->currentWave, 4);
    EXPECT_EQ(read.game->mana, 80);
    EXPECT_EQ(read.game->lucky, w.Hub().GetLucky());
    // This world has no pending hand, which the file records as tile -1.
    EXPECT_EQ(read.game->tilePosition, -1);
}

// Leaving the game saves it twice over: the unchanged game is handed over once, a changed one
// again, and so is the unchanged one once its file has gone.
TEST(PlayerSaveLoad, TheSameGameSavedAgainIsNotWrittenAgain) {
    MemoryStore store;
    int documents = 0;
    // In order, the callbacks hand over a document, flush, ask whether writing fails, discard and
    // settle. Only the first does work here, counting each document and storing it at once. It
    // refers to documents and store, so both are declared before the world and outlive it.
    game::SaveWriter writer{[&](const std::string& name, std::string doc) {
                                ++documents;
                                store.WriteAtomic(name, doc);
                            },
                            [] { return true; }, [](const std::string&) { return false; }, [](const std::string&) {},
                            [](const std::string&) {}};
    SaveWorld w(store, false);
    // A second saver beside the scene's own, so the counter sees only the documents this one hands
    // over.
    auto& save = w.engine->CurrentScene()->CreateNode("CountedSave").AddBehaviour<PlayerSaveLoad>(writer, &w.Hub());
    save.SaveData(50, 20, 2, false, 10);
    const int first = documents;
    const int saves = save.SaveCount();
    save.SaveData(50, 20, 2, false, 10);
    EXPECT_EQ(documents, first);
    // The call is still counted although no document was handed over, so SaveCount is no measure
    // of writes.
    EXPECT_EQ(save.SaveCount(), saves + 1);
    save.SaveData(51, 20, 2, false, 10);
    EXPECT_EQ(documents, first + 1);
    // The file goes without the saver being told. Being equal to the last save is thus not enough
    // to skip a write; the file must also still be there.
    store.Delete(PlayerSaveLoad::kFileName);
    save.SaveData(51, 20, 2, false, 10);
    EXPECT_EQ(documents, first + 2);
    ASSERT_TRUE(store.Exists(PlayerSaveLoad::kFileName));
    // Deleting through the saver must have the same effect: the next save of the unchanged game is
    // written again.
    save.DeleteSaveFile(PlayerSaveLoad::kFileName);
    save.SaveData(51, 20, 2, false, 10);
    EXPECT_EQ(documents, first + 3);
}

// Through the writer thread and the real folder: the last save wins, and a game that ends right
// after a burst of saves leaves no file behind (a document still queued must not bring it back).
TEST(PlayerSaveLoad, TheWriterThreadKeepsTheNewestAndDeletionWins) {
    // The process id keeps test runs that overlap in time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("deckbound_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The order of declaration matters: the async writer uses the store, and the callbacks use
        // the async writer. Destruction runs backwards, with the world first and the store last,
        // and ends before the folder is removed.
        platform::PosixFileStore store(folder);
        platform::AsyncFileWriter async(store);
        game::SaveWriter writer{[&](const std::string& name, std::string doc) { async.Submit(name, std::move(doc)); },
                                [&] { return async.Flush(); },
                                [&](const std::string& name) { return async.Failing(name); },
                                [&](const std::string& name) { async.Discard(name); },
                                [&](const std::string& name) { async.Settle(name); }};
        SaveWorld w(store, false);
        engine::Scene& scene = *w.engine->CurrentScene();
        auto& save = scene.CreateNode("ThreadedSave").AddBehaviour<PlayerSaveLoad>(writer, &w.Hub());
        // 200 different gold values make 200 different games, so none is skipped as unchanged.
        // Writing may lag behind; only the last value, 199, has to end up in the file.
        for (int gold = 0; gold < 200; ++gold) save.SaveData(gold, 20, 1, false, 0);
        // Waits for the writer thread; a read before this could find an older document or none.
        ASSERT_TRUE(save.Flush());
        SaveFile::ReadResult read = SaveFile::Read(*store.Read(PlayerSaveLoad::kFileName));
        ASSERT_TRUE(read.game);
        EXPECT_EQ(read.game->gold, 199);
        // This burst is not flushed, so documents may still be queued when the deletion comes.
        for (int gold = 0; gold < 200; ++gold) save.SaveData(gold, 20, 1, false, 0);
        save.DeleteSaveFile(PlayerSaveLoad::kFileName);
        // Lets a document that outlived the deletion reach the folder now, where the checks below
        // would find it.
        async.Flush();
        EXPECT_FALSE(store.Exists(PlayerSaveLoad::kFileName));
        // The backup has to go with the file, so that a finished game leaves no earlier state
        // behind.
        EXPECT_FALSE(store.Exists(std::string(PlayerSaveLoad::kFileName) + ".bak"));
        EXPECT_FALSE(save.HasSaveFile());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
