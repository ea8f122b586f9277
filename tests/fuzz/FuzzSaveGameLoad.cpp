// The whole way of a saved game into a running one: any bytes as SaveData.xml, continued by a
// main game (read, checked, applied, the units summoned, the game saved again once whole). It
// must never crash, a game it continues must hold only values a game can reach, and what it saves
// again must be a file it would continue.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "MemoryData.h"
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
#include "game/towers/TowerManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "persistence/SaveFile.h"
#include "title/TitleState.h"

namespace {

using testsupport::MemoryStore;

void Build(engine::Scene& s) {
    s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
    game::GameInfo::Instance()->ChooseLoad(true);
    engine::Node& root = s.CreateNode("TileManager");
    for (int i = 0; i < 59; ++i) {
        engine::Node& t = s.CreateNode("Tile" + std::to_string(i), &root);
        t.tag = "Tile";
        t.AddBehaviour<game::Tile>();
    }
    root.AddBehaviour<game::TileManager>();
    auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
    engine::Node& stats = s.CreateNode("PlayerStats");
    stats.AddBehaviour<game::PlayerHP>();
    stats.AddBehaviour<game::PlayerGold>(20);
    s.CreateNode("PlayerSaveLoad").AddBehaviour<game::PlayerSaveLoad>();
    engine::Node& enemies = s.CreateNode("EnemyManager");
    enemies.AddBehaviour<game::EnemyManager>();
    enemies.AddBehaviour<game::WaveSystem>(&gm);
    s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm);
    s.CreateNode("MissionManager").AddBehaviour<game::MissionManager>();
    s.CreateNode("TitleState").AddBehaviour<game::TitleState>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetQuiet(true);
    game::TitleState::ResetData();
    MemoryStore store;
    store.files[game::PlayerSaveLoad::kFileName] = std::string(reinterpret_cast<const char*>(data), size);
    engine::Resources resources;
    engine::Services services;
    services.files = &store;
    {
        engine::Engine engine(services, resources, 1);
        engine.RegisterScene("mainGame", Build);
        engine.LoadScene("mainGame");
        for (int i = 0; i < 40; ++i) engine.RunFrame();
        engine::Scene& scene = *engine.CurrentScene();
        auto& gm = *scene.Find("GameManager")->GetBehaviour<game::GameManager>();
        auto& save = *scene.Find("PlayerSaveLoad")->GetBehaviour<game::PlayerSaveLoad>();
        if (save.LoadError().empty() && gm.GetLoadState()) {
            if (gm.GetCurrentGold() < 0 || gm.GetCurrentPlayerHP() <= 0 || gm.GetCurrentWave() < 0 ||
                gm.GetCurrentWave() > 41 || !game::IsPlayableMode(gm.GetGameMode()))
                std::abort();
        } else {
            // A file that is not continued is set aside whole before anything else is written.
            const std::string input(reinterpret_cast<const char*>(data), size);
            if (store.Exists(game::PlayerSaveLoad::kFileName) ||
                store.files[std::string(game::PlayerSaveLoad::kFileName) + ".corrupt"] != input)
                std::abort();
        }
    }
    // Whatever the game saved on its way out is a game it would continue.
    if (auto text = store.Read(game::PlayerSaveLoad::kFileName)) {
        game::SaveFile::ReadResult read = game::SaveFile::Read(*text);
        if (!read.game || !game::PlayerSaveLoad::CheckPlayable(*read.game).empty()) std::abort();
    }
    return 0;
}
