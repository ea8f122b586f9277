/*
 * Carries one run of the program from its options to its exit code. Run finds the data, then
 * either checks the content and stops, or loads it, makes the services and hands over to the
 * headless driver or the window's frame loop. Services are owned here and passed on as raw
 * pointers, so each must be made before whatever is given its pointer, and the destructor takes
 * the main ones down in a fixed order. A signal only sets a flag, which the loops look at to leave
 * in the normal way.
 */
#include "app/App.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/AutomationDriver.h"
#include "app/ContentNames.h"
#include "app/DataLocation.h"
#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Parse.h"
#include "engine/Random.h"
#include "game/board/MapManager.h"
#include "game/flow/GameInfo.h"
#include "persistence/FirebaseManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "platform/AsyncFileWriter.h"
#include "platform/CloudConnection.h"
#include "platform/CsvStringTables.h"
#include "platform/DataFolder.h"
#include "platform/JsonPreferences.h"
#include "platform/LogFile.h"
#include "platform/PgCloudStore.h"
#include "platform/PosixFileStore.h"
#include "platform/SdlAudio.h"
#include "platform/SdlEvents.h"
#include "platform/SdlSystem.h"
#include "platform/SdlVideo.h"
#include "scenes/LayoutRequirements.h"
#include "title/TitleState.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A request to end from outside (SIGTERM, SIGINT, SIGHUP): the frame loop or the driver ends as
// after a quit, so the game in progress is saved on the way out like any other way of leaving.
volatile std::sig_atomic_t terminateRequested = 0;

// Only stores to a sig_atomic_t, because little else is allowed inside a signal handler. Saving,
// logging and freeing happen later in ordinary code, once a loop has seen the flag.
void OnTerminate(int) {
    terminateRequested = 1;
}

// Run calls this after the services are made and just before either run mode starts. sigaction
// replaces whatever handler the three signals had until then.
void CatchTermination() {
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a driver blocked reading its script sees the read fail and ends.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool Terminated() {
    return terminateRequested != 0;
}

// Quitting and web pages in a run without a window.
class HeadlessSystem final : public engine::SystemServices {
public:
    void OpenUrl(const std::string& url) override { engine::Log::Line("Open URL: " + url); }
    void RequestQuit() override { quit = true; }
    // Joins the two ways a headless run can end, so whoever asks the system services sees a signal
    // exactly as a requested quit.
    bool QuitRequested() const override { return quit || Terminated(); }
    void ToggleFullscreen() override {}

private:
    bool quit = false;
};

// Builds the seed with the first byte at the top: the shift binds tighter than the or, so bytes 01
// then 02 give 0x01, then 0x0102, and after eight bytes all 64 bits are filled.
uint64_t FreshSeed() {
    std::array<uint8_t, 8> bytes{};
    engine::SecureRandomBytes(bytes);
    uint64_t seed = 0;
    for (uint8_t b : bytes) seed = seed << 8 | b;
    return seed;
}

}  // namespace

App::App(AppOptions o) : options(std::move(o)) {}

// The order follows who holds whose pointer. The engine goes first because it was given nearly all
// the other services; firebase holds the cloud store and the writer, and prefs holds the writer,
// so both go before what they use. The file store is not reset here: as a member it outlives this
// body, so the writer still has it while flushing.
App::~App() {
    engine.reset();
    firebase.reset();
    cloudStore.reset();  // cancels what the server is still doing for us
    video.reset();
    audio.reset();
    prefs.reset();
    writer.reset();  // flushes what is still being written
    // The log's sink holds a raw pointer to logFile, so it is detached before the members are
    // destroyed. Lines logged after this no longer reach the file.
    engine::Log::SetFile(nullptr);
}

// A log file that cannot be opened is no reason to stop: the run goes on with a warning. On
// success the sink captures the bare pointer, which stays valid only while logFile is neither
// replaced nor freed.
void App::OpenLog(const std::filesystem::path& folder) {
    logFile = platform::LogFile::Open(folder);
    if (!logFile) {
        engine::Log::Warning("Log: cannot write " + (folder / platform::LogFile::kFileName).string() + " (" +
                             std::strerror(errno) + "); the log is not kept");
        return;
    }
    platform::LogFile* log = logFile.get();
    engine::Log::SetFile([log](engine::LogLevel level, std::string_view text) { log->Write(level, text); });
}

std::string App::ContentDir() const {
    return data.contentDir;
}

std::string App::AssetDir() const {
    return data.assetDir;
}

// An empty error string in the result is what marks success. The folders given in the options go
// in as overrides of the usual search.
bool App::LocateData() {
    data = LocateGameData(ThisBuild(), OverridesFrom(options.contentDir, options.assetDir));
    if (data.error.empty()) return true;
    std::cerr << "deckbound: " << data.error << "\n";
    return false;
}

// Gathers as many problems as it can in one pass instead of stopping at the first, and returns
// true only when there are no errors; warnings do not count. The order matters, since later files
// are checked against counts taken from earlier ones. In a windowed run this works on a second
// thread, so it must not touch SDL or anything the main thread uses meanwhile.
bool App::LoadContent(std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    const std::string dir = ContentDir();
    // Turns a ContentError into one more line in the list, so the next file is still tried. Other
    // exceptions pass through and end the load; Run catches those and throws them again on the
    // main thread.
    auto attempt = [&](auto&& load) {
        try {
            load();
        } catch (const engine::ContentError& e) {
            errors.push_back(e.what());
        }
    };
    attempt([&] { content.board = game::BoardContent::Load(dir + "/board.json"); });
    attempt([&] { content.mapSkins = game::MapSkinContent::Load(dir + "/mapskins.json"); });
    attempt([&] { content.enemies = game::EnemyContent::Load(dir); });
    // Needs the board loaded first, for its number of waypoints.
    attempt([&] { content.spells = game::SpellContent::Load(dir + "/spells.json", content.board.waypoints.size()); });
    attempt([&] { content.units = game::UnitContent::Load(dir + "/units.json"); });
    attempt([&] { content.progress = game::ProgressContent::Load(dir + "/progress.json"); });
    // Must follow units and progress: the shop is given the units' skin table and the skin limits
    // from the progress file.
    attempt([&] {
        const game::ProgressLimits& limits = content.progress.title.limits;
        content.shop = game::ShopContent::Load(dir + "/shop.json", content.units.skinUnit, limits.cardSkinCount,
                                               limits.mapSkinCount);
    });
    attempt([&] { content.achievements = game::AchievementContent::Load(dir + "/achievements.json"); });
    // Must follow the board and the units, whose tile and unit counts are handed to the loader.
    attempt([&] {
        content.tutorial =
            game::TutorialContent::Load(dir + "/tutorial.json", static_cast<int>(content.board.tiles.size()),
                                        static_cast<int>(content.units.units.size()));
    });
    // With an error code, a folder that cannot be opened yields an empty listing instead of an
    // exception; the code is turned into a content error after the loop.
    std::error_code ec;
    std::vector<fs::path> layoutFiles;
    for (const auto& entry : fs::directory_iterator(dir + "/layout", ec))
        if (entry.path().extension() == ".json") layoutFiles.push_back(entry.path());
    // A directory is listed in no particular order. Sorting makes the load order, and so the order
    // of the errors, the same on every machine.
    std::sort(layoutFiles.begin(), layoutFiles.end());
    std::map<std::string, const engine::Layout*> loaded;
    std::set<std::string> present;
    for (const fs::path& file : layoutFiles) {
        std::string stem = file.filename().string();
        // The scene is the part before the first dot, so a scene may be spread over several files:
        // "a.json" and "a.b.json" both go under "a", while their names stay "layout/a.json" and
        // "layout/a.b.json".
        std::string scene = stem.substr(0, stem.find('.'));
        std::string name = "layout/" + file.filename().string();
        // Noted before the load is tried, so a file that exists but fails to load is in present
        // and not in loaded. The check below can then tell it from a file that is not there.
        present.insert(name);
        attempt([&] {
            auto it = content.layouts.emplace(scene, engine::Layout::Load(file.string(), name));
            loaded[name] = &it->second;
        });
    }
    if (ec) errors.push_back("layout: cannot read " + dir + "/layout (" + ec.message() + ")");
    for (auto& e : scenes::CheckRequiredLayouts(loaded, present)) errors.push_back(e);
    strings = std::make_unique<platform::CsvStringTables>();
    for (auto& e : strings->Load(dir + "/strings")) errors.push_back(e);
    for (auto& w : strings->Validate()) warnings.push_back(w);
    // Compares the tutorial with the rest of the content and the strings, which makes sense only
    // when all of them loaded. After an earlier error it would work on half-filled data.
    if (errors.empty())
        for (auto& e : scenes::CheckTutorialContent(content, *strings)) errors.push_back(e);
    return errors.empty();
}

// The result of LoadContent is not needed, because asset name errors are added to the same list
// and the list decides at the end. Warnings alone still give exit code 0, and so does a missing
// asset index, which only skips the name checks.
int App::CheckContent() {
    std::vector<std::string> errors, warnings;
    LoadContent(errors, warnings);
    // The names of pictures and sounds against what the asset generator made.
    if (resources.LoadIndex(AssetDir())) {
        for (auto& e : CheckAssetNames(ContentDir(), resources)) errors.push_back(e);
        for (const std::string& path : game::MapManager::FixedFrames())
            if (!resources.Has(path))
                errors.push_back("map decorations: no picture \"" + path + "\" among the generated pictures");
    } else
        warnings.push_back("the names of pictures and sounds are not checked: no asset index in " + AssetDir());
    for (auto& w : warnings) std::cerr << "warning: " << w << "\n";
    for (auto& e : errors) std::cerr << "error: " << e << "\n";
    if (!errors.empty()) {
        std::cerr << "content check failed: " << errors.size() << " error(s) in " << ContentDir() << "\n";
        return 1;
    }
    std::cout << "content ok: " << content.board.tiles.size() << " tiles, " << content.board.waypoints.size()
              << " waypoints, " << content.enemies.templates.size() << " enemies, " << content.enemies.waves.size()
              << " waves, " << content.layouts.size() << " layouts\n";
    return 0;
}

// Each step uses the one before: the folder, the log in it, the file store, the writer on top of
// the store, and the preferences on top of both. Run calls it after the content is loaded, so the
// string tables exist and can take the stored language. An exception over the data folder is
// printed and becomes false, which ends the run with code 1.
bool App::MakeServices() {
    std::filesystem::path folder;
    try {
        std::vector<std::string> args;
        if (!options.dataDir.empty()) args = {"--data-dir", options.dataDir};
        folder = platform::DataFolder::Ensure(platform::DataFolder::Choose(args));
    } catch (const std::exception& e) {
        std::cerr << "deckbound: " << e.what() << "\n";
        return false;
    }
    OpenLog(folder);
    files = std::make_unique<platform::PosixFileStore>(folder);
    writer = std::make_unique<platform::AsyncFileWriter>(*files);
    prefs = std::make_unique<platform::JsonPreferences>(*files, writer.get());
    if (strings) strings->SetLocale(prefs->GetInt("Language", 0));
    MakeCloud();
    return true;
}

// Backup is optional, and a bad connection string only switches it off with a warning. The
// FirebaseManager is made in every case and gets a null store when there is no connection.
void App::MakeCloud() {
    if (std::optional<std::string> conninfo =
            platform::CloudConnection::Find(*files, platform::DataFolder::ProcessEnvironment)) {
        std::string error;
        if (auto connection =
                platform::CloudConnection::Parse(*conninfo, error, platform::DataFolder::ProcessEnvironment)) {
            engine::Log::Line("Cloud: backup to " + connection->Description());
            cloudStore = std::make_unique<platform::PgCloudStore>(std::move(*connection));
        } else {
            engine::Log::Warning("Cloud: " + error + "; backup is off");
        }
    } else {
        engine::Log::Line("Cloud: backup is not configured");
    }
    game::FirebaseManager::Files access;
    access.files = files.get();
    // The two callbacks below capture this raw pointer, not the App, so the writer has to outlive
    // firebase. The destructor resets them in that order.
    platform::AsyncFileWriter* async = writer.get();
    access.writer.submit = [async](const std::string& name, std::string document) {
        async->Submit(name, std::move(document));
    };
    access.writer.flush = [async] { return async->Flush(); };
    firebase =
        std::make_unique<game::FirebaseManager>(cloudStore.get(), std::move(access), game::FirebaseManager::Options{});
}

// The caller must have set system and audio by now, because the engine receives the pointers as
// they are at this moment. In a headless run video is normally still null, so the engine starts
// with no renderer.
void App::MakeEngine() {
    // Tests whether a seed was given, not its value, so a given 0 is used as it is. The line
    // logged next lets a run with a fresh seed be repeated.
    uint64_t seed = options.seed ? *options.seed : FreshSeed();
    engine::Log::Line("Seed: " + std::to_string(seed));
    engine::Services services;
    services.renderer = video ? &video->Renderer() : nullptr;
    services.audio = audio.get();
    services.prefs = prefs.get();
    services.strings = strings.get();
    services.files = files.get();
    services.system = system.get();
    engine = std::make_unique<engine::Engine>(services, resources, seed);
    // The context points at the content member rather than holding its own, so the content must
    // stay in place for as long as the scenes live.
    scenes::SceneContext context{engine.get(), &content};
    context.fileWriter = writer.get();
    context.firebase = firebase.get();
    scenes::RegisterScenes(*engine, context);
}

// Called once the start scene is loaded and before the first frame runs. A missing save is only
// warned about. The main game is loaded here only if it is not the start scene already, which
// avoids loading it twice.
void App::ContinueSavedGame() {
    if (!options.continueGame) return;
    if (!files || !files->Exists(game::PlayerSaveLoad::kFileName))
        engine::Log::Warning("--continue: no saved game in the data folder; a new game starts");
    if (game::GameInfo* info = game::GameInfo::Instance()) info->ChooseLoad(true);
    if (options.startScene != "mainGame") engine->LoadScene("mainGame");
}

// Cheap to call before each drawing, since a renderer made earlier is kept and its pages are
// loaded once. After a failure video stays null, so the next call tries again.
bool App::EnsureHeadlessVideo() {
    if (video) return true;
    // Headless runs draw only when asked: the dummy driver with the software renderer.
    platform::VideoOptions vo;
    vo.headless = true;
    vo.width = options.width;
    vo.height = options.height;
    video = platform::SdlVideo::Create(vo);
    if (!video) return false;
    // The engine was not given this renderer when it was made; TextFit and Screenshot pass it to
    // Draw themselves.
    video->Renderer().LoadPages(resources.PagePaths());
    return true;
}

// Draws the current frame and lists each text the renderer found too big for its box. Without
// video the list holds one entry with the reason, so that an empty list still means nothing
// overflowed.
nlohmann::json App::TextFit() {
    nlohmann::json list = nlohmann::json::array();
    if (!EnsureHeadlessVideo()) {
        list.push_back({{"name", ""}, {"text", "no video available to lay out text"}});
        return list;
    }
    // Throws away overflows recorded by earlier drawings, such as a screenshot, so the list
    // describes this frame only.
    video->Renderer().TakeTextOverflows();
    // Brings the shown values up to date before drawing, which automatic play does not do on each
    // frame.
    engine->Present();
    engine->Draw(video->Renderer());
    const engine::Scene* scene = engine->CurrentScene();
    for (const engine::TextOverflow& o : video->Renderer().TakeTextOverflows()) {
        // An overflow carries only its text, so the node is found by comparing labels. The first
        // active node with the same text wins; the name stays empty when none matches.
        std::string name;
        if (scene)
            for (const auto& n : scene->Nodes())
                if (n->label && n->label->text == o.text && n->ActiveInHierarchy()) {
                    name = n->name;
                    break;
                }
        list.push_back({{"name", name},
                        {"text", o.text},
                        {"box", {o.box.x, o.box.y, o.box.w, o.box.h}},
                        {"width", o.width},
                        {"height", o.height}});
    }
    return list;
}

// Returns an empty string on success and otherwise the message to report.
std::string App::Screenshot(const std::string& path) {
    if (!EnsureHeadlessVideo()) return "no video available for a screenshot";
    engine->Present();
    engine->Draw(video->Renderer());
    if (!video->Renderer().SaveScreenshot(path)) return "could not write " + path;
    return "";
}

// Runs one frame before any command, so the driver starts from a scene that has already been
// stepped. Automatic play takes precedence over a script, and with neither the run ends with 0
// after that frame.
int App::RunHeadless() {
    // Set before SDL video can be made, which here happens only on the first drawing. A driver
    // chosen in the environment is left alone.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    system = std::make_unique<HeadlessSystem>();
    audio = std::make_unique<engine::NullAudio>();
    MakeEngine();
    engine->SetScreenSize(options.width, options.height);
    engine->LoadScene(options.startScene);
    ContinueSavedGame();
    engine->RunFrame();

    DriverHost host;
    host.engine = engine.get();
    host.screenshot = [this](const std::string& path) { return Screenshot(path); };
    host.textFit = [this] { return TextFit(); };
    // Without a game record the state is left as it came, with no "gameInfo" entry, instead of
    // being filled with made-up values.
    host.writeState = [](nlohmann::json& state) {
        game::GameInfo* info = game::GameInfo::Instance();
        if (!info) return;
        auto& g = state["gameInfo"];
        g["gameMode"] = info->GetGameMode();
        g["loadState"] = info->loadState;
        g["unlocked"] = info->GetCheckGameMode();
        g["shards"] = info->GetShard();
        g["sound"] = info->GetSoundValue();
        g["music"] = info->GetMusicValue();
        g["tutorialDone"] = info->GetTutorialCheck();
    };
    // The result has three meanings: no value for a cheat name not known here, an empty string for
    // success, and any other text as the message for the user.
    host.cheat = [this](const std::string& name, const std::vector<std::string>& args) -> std::optional<std::string> {
        game::GameInfo* info = game::GameInfo::Instance();
        if (name == "tutorial") {
            // Marks the tutorial as played (1) or not (0), as finishing it does.
            if (args.size() != 1 || (args[0] != "0" && args[0] != "1")) return std::string("usage: cheat tutorial 0|1");
            if (!info) return std::string("no game record in this scene");
            info->SetTutorialCheck(args[0] == "1");
            return std::string();
        }
        if (name != "mode") return std::nullopt;
        if (args.size() != 1) return std::string("usage: cheat mode M");
        // Text that is not a number becomes -1 and goes through the same check as a number out of
        // range.
        const int mode = engine::ParseInt(args[0]).value_or(-1);
        if (!game::IsPlayableMode(mode)) return "no game mode " + args[0];
        if (!info) return std::string("no game record in this scene");
        info->SetGameMode(mode);
        // The title's buttons choose only modes that are open: a mode chosen here is opened (and
        // kept so), as if the one before it had been cleared.
        if (mode > 0) {
            engine::Scene* scene = engine->CurrentScene();
            // On the title the unlock goes through its TitleState; in other scenes it is written
            // straight to the game record. Choosing mode 3, for example, applies the unlock value
            // for clearing mode 2. Mode 0 has none before it and skips this.
            engine::Node* node = scene ? scene->Find("TitleState") : nullptr;
            if (game::TitleState* title = node ? node->GetBehaviour<game::TitleState>() : nullptr)
                title->SetCheckGameModeTitle(game::UnlockValueForClear(mode - 1));
            else
                info->SetCheckGameMode(mode, true);
        }
        // Choosing a mode starts a new game, as on the title: a saved game goes.
        info->ChooseLoad(false);
        // Only a write of the saved game could bring it back; other files are not waited for.
        if (writer) writer->Discard(game::PlayerSaveLoad::kFileName);
        if (files) {
            files->Delete(game::PlayerSaveLoad::kFileName);
            files->Delete(std::string(game::PlayerSaveLoad::kFileName) + ".bak");
        }
        return std::string();
    };
    AutomationDriver driver(host);
    if (options.autoplay) {
        std::vector<std::array<float, 2>> centres;
        for (const engine::Vec2& t : content.board.tiles) centres.push_back({t.x, t.y});
        // Nobody watches: the bars and digits are brought up to date only when the player looks.
        engine->presentEveryFrame = false;
        AutoPlayer player(driver, std::move(centres));
        std::cout << Dump(player.Play(options.mode, options.career)) << std::endl;
        return 0;
    }
    if (options.script.empty()) return 0;
    // "-" reads commands from standard input; otherwise the stream is the one OpenScript opened
    // before loading. The driver's result becomes the exit code.
    if (options.script == "-") return driver.Run(std::cin, std::cout);
    return driver.Run(script, std::cout);
}

int App::RunWindowed() {
    if (!video) {
        // The video layer has said why.
        return 1;
    }
    // Safe to read the picture index now, because Run has joined the thread that filled it.
    video->Renderer().LoadPages(resources.PagePaths());
    system = std::make_unique<platform::SdlSystem>(video.get());
    audio = std::make_unique<platform::SdlAudio>([this](const std::string& clip) { return resources.SoundFile(clip); },
                                                 [this](const std::string& clip) { return resources.MusicFile(clip); });
    MakeEngine();
    engine->SetScreenSize(video->Renderer().Width(), video->Renderer().Height());
    engine->LoadScene(options.startScene);
    ContinueSavedGame();
    platform::SdlEvents events(video.get(), system.get());
    events.Pump(engine->input);
    engine->RunFrame();

    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration<double>(engine::Time::kFrameSeconds);
    // A steady clock never jumps when the system time is set, so a clock change cannot cause a
    // burst of frames.
    auto last = Clock::now();
    std::chrono::duration<double> owed{0};
    while (!system->QuitRequested() && !Terminated()) {
        auto now = Clock::now();
        owed += now - last;
        last = now;
        // Catch up at most a few frames after a stall rather than spiral.
        if (owed > step * 5) owed = step * 5;
        // The game advances in fixed steps however long drawing takes. With 2.5 steps owed, two
        // frames run and half a step is carried over. After a stall of 20 steps the debt was cut
        // to five, so the other 15 are dropped and never made up.
        while (owed >= step) {
            // Events are read for each step and not for each drawing, so every game frame in a
            // catch-up gets fresh input. A quit seen here takes effect once the steps already owed
            // have run.
            platform::PumpResult pumped = events.Pump(engine->input);
            if (pumped.quit) system->RequestQuit();
            if (pumped.resized) engine->SetScreenSize(pumped.width, pumped.height);
            engine->RunFrame();
            owed -= step;
        }
        // Drawn once per pass, whether several steps ran or none was due.
        engine->Draw(video->Renderer());
        video->Renderer().Present();
        if (options.exitAfterFirstFrame) {
            // For start-up measurements: when the first frame was shown, in wall-clock microseconds.
            auto since = std::chrono::system_clock::now().time_since_epoch();
            std::cout << "first-frame-us " << std::chrono::duration_cast<std::chrono::microseconds>(since).count()
                      << std::endl;
            break;
        }
        // Gives the processor up for a moment on each pass when drawing in software.
        if (video->Software()) SDL_Delay(1);
    }
    return 0;
}

// No script and "-" need no file and count as success.
bool App::OpenScript() {
    if (options.script.empty() || options.script == "-") return true;
    std::error_code ec;
    // Checked first because on POSIX systems opening a folder for reading can succeed and fail
    // only at the first read. A path that does not exist is simply not a folder here and is
    // reported by the open below.
    if (fs::is_directory(options.script, ec)) {
        std::cerr << "deckbound: the script " << options.script << " is a folder, not a file of commands\n";
        return false;
    }
    script.open(options.script);
    if (!script) {
        std::cerr << "deckbound: cannot read the script " << options.script << " (" << std::strerror(errno) << ")\n";
        return false;
    }
    return true;
}

// Returns 1 when data, content, services or the window fail, 2 when the script cannot be opened,
// and otherwise what the chosen mode returns. A content check comes before the script is opened
// and needs neither window nor services.
int App::Run() {
    engine::Log::SetVerbose(options.verbose);
    if (!LocateData()) return 1;
    if (options.checkContent) return CheckContent();
    // A script that cannot be read ends the run before anything is loaded.
    if (!OpenScript()) return 2;
    std::vector<std::string> errors, warnings;
    bool loaded = false;
    std::exception_ptr failure;
    // Catches everything because an exception leaving a std::thread ends the whole process. It is
    // kept in failure and thrown again on the main thread.
    auto read = [&] {
        try {
            loaded = LoadContent(errors, warnings);
            if (loaded) resources.LoadIndex(AssetDir());
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if (options.headless) {
        read();
    } else {
        // Opening the window takes a while (the graphics driver loads), so the content and the
        // picture index are read meanwhile; neither touches SDL.
        std::thread reader(read);
        platform::VideoOptions vo;
        vo.width = options.width;
        vo.height = options.height;
        video = platform::SdlVideo::Create(vo);
        // Until this join the reader may still be writing the content, the resources, both lists,
        // loaded and failure, so none of them may be read earlier.
        reader.join();
    }
    if (failure) std::rethrow_exception(failure);
    if (!loaded) {
        // Closes the window before the errors are printed, as there is nothing to show in it.
        video.reset();
        for (auto& e : errors) std::cerr << "deckbound: content error: " << e << "\n";
        std::cerr << "deckbound: fix the content files (deckbound --check-content lists every problem)\n";
        return 1;
    }
    if (!MakeServices()) return 1;
    CatchTermination();
    return options.headless ? RunHeadless() : RunWindowed();
}

}  // namespace app
