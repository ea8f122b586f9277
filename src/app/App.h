#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "engine/Frames.h"
#include "scenes/SceneContext.h"

namespace engine {
class Engine;
class AudioBackend;
class SystemServices;
}  // namespace engine

namespace platform {
class SdlVideo;
class JsonPreferences;
class CsvStringTables;
class PosixFileStore;
class AsyncFileWriter;
class LogFile;
}  // namespace platform

namespace engine {
class CloudStore;
}

namespace game {
class FirebaseManager;
}

namespace app {

// The program: loads content, makes the backends, registers the scenes and runs either the
// window's frame loop or the automation driver.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    int Run();

private:
    // Finds the content and asset folders; says where it looked when there is none.
    bool LocateData();
    int CheckContent();
    // Opens the --script file; false (after saying why) when it is a folder or cannot be read.
    bool OpenScript();
    bool LoadContent(std::vector<std::string>& errors, std::vector<std::string>& warnings);
    bool MakeServices();
    // The cloud backup from DECKBOUND_CLOUD or settings.json; without either it says so.
    void MakeCloud();
    // Every log line also goes to a bounded file in the data folder.
    void OpenLog(const std::filesystem::path& folder);
    void MakeEngine();
    // --continue: the main game continues the saved game, as the title's load control has it.
    void ContinueSavedGame();
    int RunHeadless();
    int RunWindowed();
    std::string Screenshot(const std::string& path);
    nlohmann::json TextFit();
    // The headless run's software renderer, made the first time a frame is drawn.
    bool EnsureHeadlessVideo();
    std::string ContentDir() const;
    std::string AssetDir() const;

    // Declared first so that it closes last, after everything that may still log.
    std::unique_ptr<platform::LogFile> logFile;
    AppOptions options;
    DataLocation data;
    std::ifstream script;
    engine::Resources resources;
    scenes::GameContent content;
    std::unique_ptr<platform::PosixFileStore> files;
    std::unique_ptr<platform::AsyncFileWriter> writer;
    std::unique_ptr<platform::JsonPreferences> prefs;
    std::unique_ptr<engine::CloudStore> cloudStore;
    std::unique_ptr<game::FirebaseManager> firebase;
    std::unique_ptr<platform::CsvStringTables> strings;
    std::unique_ptr<engine::SystemServices> system;
    std::unique_ptr<engine::AudioBackend> audio;
    std::unique_ptr<platform::SdlVideo> video;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace app
