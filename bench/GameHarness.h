#pragma once

// The whole game as the program puts it together (content, generated pictures, data folder,
// preferences, strings, the SDL window and renderer, every scene), driven in-process by the
// automation driver, for the benchmarks that need the real screens: drawing and memory.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "engine/Audio.h"
#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "game/board/BoardContent.h"
#include "game/enemies/EnemyContent.h"
#include "game/flow/GameInfo.h"
#include "game/poker/DeckResult.h"
#include "game/towers/TowerManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "persistence/SaveFile.h"
#include "platform/AsyncFileWriter.h"
#include "platform/CsvStringTables.h"
#include "platform/JsonPreferences.h"
#include "platform/PosixFileStore.h"
#include "platform/SdlAudio.h"
#include "platform/SdlVideo.h"
#include "scenes/SceneContext.h"

namespace bench {

// The wave the drawing and memory runs play: 50 enemies in the authored table.
inline constexpr int kDrawWave = 28;
// The one tile left free on the saved full board, for the hand that is dealt and played.
inline constexpr int kFreeTile = 23;

class QuietSystem final : public engine::SystemServices {
public:
    void OpenUrl(const std::string&) override {}
    void RequestQuit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    void ToggleFullscreen() override {}

private:
    bool quit = false;
};

inline scenes::GameContent LoadGameContent(const std::string& dir) {
    scenes::GameContent content;
    content.board = game::BoardContent::Load(dir + "/board.json");
    content.mapSkins = game::MapSkinContent::Load(dir + "/mapskins.json");
    content.enemies = game::EnemyContent::Load(dir);
    content.spells = game::SpellContent::Load(dir + "/spells.json", content.board.waypoints.size());
    content.units = game::UnitContent::Load(dir + "/units.json");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/layout"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = file.filename().string();
        content.layouts.emplace(stem.substr(0, stem.find('.')),
                                engine::Layout::Load(file.string(), "layout/" + file.filename().string()));
    }
    return content;
}

// The busy wave comes out at once and stays on the road while it is measured: slow, and too tough
// to fall.
inline void MakeWaveSturdy(scenes::GameContent& content, int wave) {
    game::Wave& w = content.enemies.waves.at(wave);
    w.spawnTime = 0.02f;
    for (game::EnemyTemplate& t : w.enemyTemplates) {
        t.speed = 0.08f;
        t.maxHP = 1e9f;
    }
}

// A hell game saved just before the busy wave with a unit of every kind on every free tile but one.
inline game::SaveGame FullBoardSave(const scenes::GameContent& content, int wave, int freeTile) {
    const game::BoardContent& board = content.board;
    game::SaveGame g;
    g.gameMode = 2;
    g.gold = 5000;
    g.hp = 20;
    g.mana = 500;
    g.currentWave = wave;
    int n = 0;
    for (int i = 0; i < static_cast<int>(board.tiles.size()); ++i) {
        if (i == freeTile ||
            std::find(board.blockedTiles.begin(), board.blockedTiles.end(), i) != board.blockedTiles.end())
            continue;
        int kind = n % static_cast<int>(content.units.units.size());
        int pattern = game::PatternIndex(content.units.units[static_cast<size_t>(kind)].pattern);
        // Card numbers run from 6 to the ace's 14.
        g.towerInfo.push_back(game::towerPair{i, kind, pattern, 6 + n % 9});
        ++n;
    }
    return g;
}

class GameHarness {
public:
    // headless: the software renderer on whatever driver SDL_VIDEODRIVER names (dummy for timing);
    // otherwise the window the game opens (accelerated with vsync when it can be had), with its sound.
    explicit GameHarness(bool headless, scenes::GameContent gameContent, const std::string& assetDir)
        : content(std::move(gameContent)),
          folder(std::filesystem::temp_directory_path() / ("deckbound_bench_" + std::to_string(::getpid()))) {
        engine::Log::SetQuiet(true);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!resources.LoadIndex(assetDir)) throw std::runtime_error("no generated pictures in " + assetDir);
        files = std::make_unique<platform::PosixFileStore>(folder);
        writer = std::make_unique<platform::AsyncFileWriter>(*files);
        prefs = std::make_unique<platform::JsonPreferences>(*files, writer.get());
        strings.Load(std::string(DECKBOUND_CONTENT_DIR) + "/strings");
        strings.SetLocale(0);
        platform::VideoOptions vo;
        vo.headless = headless;
        video = platform::SdlVideo::Create(vo);
        if (!video) throw std::runtime_error("no video");
        video->Renderer().LoadPages(resources.PagePaths());
        engine::Services services;
        services.renderer = &video->Renderer();
        // The window plays sound as the game does (effects loaded for the device, music streamed);
        // the headless timing runs stay silent.
        if (!headless)
            sound = std::make_unique<platform::SdlAudio>(
                [this](const std::string& clip) { return resources.SoundFile(clip); },
                [this](const std::string& clip) { return resources.MusicFile(clip); });
        services.audio = sound ? static_cast<engine::AudioBackend*>(sound.get()) : &audio;
        services.prefs = prefs.get();
        services.strings = &strings;
        services.files = files.get();
        services.system = &system;
        eng = std::make_unique<engine::Engine>(services, resources, 7);
        eng->SetScreenSize(video->Renderer().Width(), video->Renderer().Height());
        scenes::SceneContext context{eng.get(), &content};
        context.fileWriter = writer.get();
        scenes::RegisterScenes(*eng, context);
        app::DriverHost host;
        host.engine = eng.get();
        driver = std::make_unique<app::AutomationDriver>(host);
    }

    ~GameHarness() {
        driver.reset();
        eng.reset();
        sound.reset();
        video.reset();
        prefs.reset();
        writer.reset();
        files.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Runs one automation command; throws with the reply when it fails.
    void Do(const std::string& line) {
        std::optional<nlohmann::json> reply = driver->Execute(line);
        if (reply && !reply->value("ok", false))
            throw std::runtime_error(line + ": " + reply->dump() +
                                     "\nstate: " + driver->State(engine::Scene::StateDetail::Summary).dump());
    }

    // Puts the saved full board in the data folder and continues it, as the title's load does: the
    // units are summoned and the saved wave starts at once. Returns when all its enemies are out.
    void ContinueFullBoard(int wave, int freeTile, int enemies) {
        // From the title: a main game being left keeps itself in the saved game, which would
        // replace the board written here.
        Do("scene title");
        writer->Flush();
        game::SaveGame saved = FullBoardSave(content, wave, freeTile);
        game::GameInfo* info = game::GameInfo::Instance();
        if (!info) throw std::runtime_error("no game record");
        // A fresh data folder has only the first mode open, and a game saved in a locked mode is
        // not continued: hell is opened as a cleared hard game would open it.
        info->SetCheckGameMode(saved.gameMode, true);
        if (std::string why = game::PlayerSaveLoad::CheckPlayable(saved); !why.empty())
            throw std::runtime_error("the full board would not be continued: " + why);
        if (!files->WriteAtomic(game::PlayerSaveLoad::kFileName, game::SaveFile::Write(saved)))
            throw std::runtime_error("cannot write the saved game");
        info->ChooseLoad(true);
        Do("scene mainGame");
        Do("wait 0.5");
        Do("waitfor save.corrupt == false 0");
        Do("waitfor main.units." + std::to_string(saved.towerInfo.size() - 1) + ".tile >= 0 30");
        Do("waitfor main.gamePlaying == true 5");
        Do("waitfor main.enemySide.released == " + std::to_string(enemies) + " 60");
    }

    // Every enemy of the running wave falls; returns when the wave is over and cleaned up. A blow
    // to all does not fell every enemy at once (some shrug a hit off), so it is repeated.
    void EndWave() {
        for (int i = 0; i < 60; ++i) {
            std::optional<nlohmann::json> over = driver->Execute("waitfor main.wave.enemiesLeft == 0 0");
            if (over && over->value("ok", false)) break;
            Do("cheat hitall 1e15");
            Do("wait 0.25");
        }
        Do("waitfor main.wave.enemiesLeft == 0 0");
        Do("waitfor main.gamePlaying == false 10");
    }

    // The free tile chosen and its hand dealt, the cards turned.
    void DealHand(int freeTile) {
        Do("tile " + std::to_string(freeTile));
        Do("tap ButtonBuildTower");
        Do("wait 2");
        Do("waitfor main.pokerActive == true 0");
    }

    int Units() const {
        engine::Node* n = eng->CurrentScene()->Find("TowerManager");
        return n ? n->GetBehaviour<game::TowerManager>()->GetTowerListLength() : 0;
    }

    engine::Engine& Engine() { return *eng; }
    platform::SdlVideo& Video() { return *video; }
    app::AutomationDriver& Driver() { return *driver; }

private:
    scenes::GameContent content;
    std::filesystem::path folder;
    engine::Resources resources;
    std::unique_ptr<platform::PosixFileStore> files;
    std::unique_ptr<platform::AsyncFileWriter> writer;
    std::unique_ptr<platform::JsonPreferences> prefs;
    platform::CsvStringTables strings;
    engine::NullAudio audio;
    std::unique_ptr<platform::SdlAudio> sound;
    QuietSystem system;
    std::unique_ptr<platform::SdlVideo> video;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<app::AutomationDriver> driver;
};

}  // namespace bench
