/*
 * Builds the main game's scene and opens it to the driver through cheats, readers and state
 * sections. BuildGamePieces makes the board, the layout, the hub and the objects around it in a
 * fixed order, since later steps find nodes by name or take the hub by reference, and returns
 * plain pointers to what it made. BuildMainGameScene adds the cheats on top. AddMainState
 * registers readers that take values from the live objects when asked, and three sections that
 * write into the same "main" object, each with its own keys.
 */
#include "scenes/MainGameScene.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Parse.h"
#include "engine/Scene.h"
#include "game/board/ObjectDetector.h"
#include "game/board/Tile.h"
#include "game/board/TileManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"
#include "game/flow/PlayerGold.h"
#include "game/flow/PlayerHP.h"
#include "game/flow/TimeControllerScripts.h"
#include "game/interface/SoundManager.h"
#include "game/missions/MissionManager.h"
#include "game/towers/TowerManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "scenes/AchievementObjects.h"
#include "scenes/CommonObjects.h"
#include "scenes/EnemyObjects.h"
#include "scenes/HelpObjects.h"
#include "scenes/InterfaceObjects.h"
#include "scenes/MainStatus.h"
#include "scenes/MapObjects.h"
#include "scenes/MissionObjects.h"
#include "scenes/PlayerView.h"
#include "scenes/PokerBoard.h"
#include "scenes/SaveObjects.h"
#include "scenes/TowerObjects.h"
#include "scenes/UpgradeObjects.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

constexpr int kMapSortOrder = -100;
constexpr int kStartGold = 20;

// The digit displays of the screen and how many digits each shows.
constexpr std::pair<const char*, int> kDigitDisplays[] = {
    {"ImagePlayerHP", 3}, {"ImagePlayerGold", 4}, {"ImagePlayerMana", 4}, {"CurrentWave", 2}, {"WholeWave", 2},
};

// The tiles are created as children of the tile root, each with its Tile behaviour, before
// TileManager is added to that root, so the manager starts with its tiles in place. The board
// rules follow once it exists. Keep this order.
game::TileManager& BuildBoard(engine::Scene& scene, const SceneContext& context) {
    const game::BoardContent& board = context.content->board;
    const engine::Resources& res = context.engine->resources;
    engine::Node& map = scene.CreateNode("Map");
    map.frame = res.First("map/map0");
    map.sortOrder = kMapSortOrder;
    engine::Node& tileRoot = scene.CreateNode("TileManager");
    const engine::Frame* idle = res.First("unit/Select");
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        engine::Node& tile = scene.CreateNode("Tile" + std::to_string(i), &tileRoot);
        tile.tag = "Tile";
        tile.position = board.tiles[i];
        tile.size = {board.tileSize, board.tileSize};
        tile.frame = idle;
        // The pick area takes the same side as the tile's size above, so the two change together
        // with board.tileSize.
        tile.pickArea = engine::Rect{{0, 0}, {board.tileSize, board.tileSize}};
        tile.AddBehaviour<game::Tile>();
    }
    auto& tiles = tileRoot.AddBehaviour<game::TileManager>();
    tiles.SetBoardRules(board.blockedTiles, board.campFireTilesBlocked, board.campFireTilesOpen);
    return tiles;
}

// One integer argument for a cheat, or the error text.
std::string OneInt(const std::vector<std::string>& args, const char* usage, int& out) {
    // An empty result means success, and out is written in that case alone. With {"50"} out
    // becomes 50; with no argument, or with two, the usage text comes back and out keeps its old
    // value.
    if (args.size() != 1) return usage;
    auto v = engine::ParseInt(args[0]);
    if (!v) return usage;
    out = *v;
    return {};
}

void AddCheats(engine::Scene& scene, game::GameManager& gm, const MainObjects& objects) {
    using Args = std::vector<std::string>;
    // Wraps a cheat that takes one integer: apply runs just when the number parsed, and its own
    // text becomes the error, empty for success. The usage pointer is kept in the stored cheat, so
    // pass a string literal.
    auto intCheat = [&scene, &gm](const char* name, const char* usage, auto apply) {
        scene.AddCheat(name, [&gm, usage, apply](const Args& args) {
            int n = 0;
            std::string err = OneInt(args, usage, n);
            if (err.empty()) err = apply(gm, n);
            return err;
        });
    };
    // The pointer is copied into the cheat, because the MainObjects it comes from is a local of
    // BuildMainGameScene and is gone when the cheat runs. The hp, wave and perk cheats do the
    // same.
    intCheat("gold", "usage: cheat gold N", [gold = objects.playerGold](game::GameManager&, int n) -> std::string {
        if (!gold) return "no gold here";
        gold->CurrentGold(n);
        return {};
    });
    intCheat("hp", "usage: cheat hp N", [hp = objects.playerHP](game::GameManager&, int n) -> std::string {
        if (!hp) return "no life here";
        hp->CurrentHP(n);
        return {};
    });
    // Goes through the hub, while "gold" above hands its number straight to PlayerGold.
    intCheat("gaingold", "usage: cheat gaingold N", [](game::GameManager& g, int n) -> std::string {
        g.TakeGoldToPlayer(n);
        return {};
    });
    intCheat("damage", "usage: cheat damage N", [](game::GameManager& g, int n) -> std::string {
        g.TakeDamageToPlayer(n);
        return {};
    });
    intCheat("wave", "usage: cheat wave INDEX", [waves = objects.waveSystem](game::GameManager&, int n) -> std::string {
        if (!waves) return "no waves here";
        waves->SetCurrentWave(n);
        return {};
    });
    // Any number but 0 turns playing on, so 2 and -1 act like 1.
    intCheat("playing", "usage: cheat playing 0|1", [](game::GameManager& g, int n) -> std::string {
        g.SetGamePlaying(n != 0);
        return {};
    });
    scene.AddCheat("perk", [title = objects.titleState](const Args& args) -> std::string {
        const char* usage = "usage: cheat perk INDEX LEVEL (INDEX 0..11, LEVEL 0 or more)";
        if (args.size() != 2) return usage;
        auto index = engine::ParseInt(args[0]);
        auto level = engine::ParseInt(args[1]);
        // The order matters: the parsed values and the title pointer are tested before they are
        // used, and SetPerkLevel runs last. The index range is left to SetPerkLevel, whose false
        // also gives the usage text.
        if (!index || !level || *level < 0 || !title || !title->SetPerkLevel(*index, *level)) return usage;
        return {};
    });
}

void AddMainState(engine::Scene& scene, game::GameManager& gm, const MainObjects& objects) {
    std::vector<engine::NodeHandle> displays;
    for (const auto& [name, slots] : kDigitDisplays) displays.emplace_back(name);
    // The pointers are copied as they stand now, and a null one falls back to a fixed value: not
    // paused, speed 1, maxHP 0. The fields this reader leaves alone, such as the spells, are for
    // the readers of other builders.
    scene.AddReader<MainStatus>([&gm, hp = objects.playerHP, speed = objects.gameSpeed](MainStatus& s) {
        s.gameMode = gm.GetGameMode();
        s.paused = speed && speed->IsPaused();
        s.speed = speed ? speed->GetSpeed() : 1;
        s.gold = gm.GetCurrentGold();
        s.hp = gm.GetCurrentPlayerHP();
        s.maxHP = hp ? hp->MaxHP() : 0;
        s.mana = gm.GetCurrentMana();
        s.gamePlaying = gm.GetGamePlaying();
        s.gameOver = gm.GetCheckGameOver();
        s.gameClear = gm.GetCheckGameClear();
        s.pokerPlaying = gm.isPokerPlaying;
        s.waveCurrent = gm.GetCurrentWave();
        s.waveMax = gm.GetMaxWave();
    });
    scene.AddStateSection(
        "main",
        [&scene](nlohmann::json& main) {
            // A fresh status for each write, so a field that no reader fills shows its default and
            // not a value from an earlier read.
            MainStatus status;
            scene.Read(status);
            WriteMainStatus(status, main);
        },
        engine::Scene::StateDetail::Status);
    scene.AddStateSection("main",
                          [&gm, build = engine::NodeHandle("ButtonBuildTower"), guide = engine::NodeHandle("GuideText"),
                           displays = std::move(displays)](nlohmann::json& main) {
                              main["maxHPforAchieve"] = gm.GetMaxHP();
                              main["redShardShown"] = gm.GetRedShardShown();
                              main["selectedTile"] = gm.GetCurrentTileIndex();
                              main["readyToBuild"] = gm.GetReadyToBuildTowerStatus();
                              // The build control itself when the screen has one, else the hub's record of it.
                              engine::Node* buildControl = build.Get(gm.GetScene());
                              main["buildEnabled"] = buildControl ? buildControl->Interactable() : gm.GetBuildEnabled();
                              main["perkSum"] = gm.GetCheckPerkForAchieve();
                              main["activePerks"] = gm.GetActivePerks();
                              // The looks in use the hub handed out (column 0 of each table).
                              nlohmann::json units = nlohmann::json::array();
                              for (const auto& row : gm.GetUnitSkinList()) units.push_back(row[0]);
                              main["skins"] = {{"units", std::move(units)},
                                               {"cardBack", gm.GetCardSkinList()[0][0]},
                                               {"cardFace", gm.GetCardSkinList()[1][0]},
                                               {"map", gm.GetMapSkinList()[0]}};
                              engine::Node* guideText = guide.Get(gm.GetScene());
                              main["guideShown"] = guideText && guideText->ActiveSelf();
                              // A display whose node is missing, or has no NumManager, is left out
                              // of the object and not reported as empty.
                              nlohmann::json shown = nlohmann::json::object();
                              for (const engine::NodeHandle& display : displays)
                                  if (engine::Node* n = display.Get(gm.GetScene()))
                                      if (const game::NumManager* num = n->GetBehaviour<game::NumManager>())
                                          shown[display.Name()] = num->Shown();
                              main["displays"] = std::move(shown);
                              // The hand board adds its own fields in its own state section.
                          });
    scene.AddReader<PlayerView>(
        [&gm, build = engine::NodeHandle("ButtonBuildTower"), tileManager = objects.tileManager](PlayerView& v) {
            v.readyToBuild = gm.GetReadyToBuildTowerStatus();
            engine::Node* buildControl = build.Get(gm.GetScene());
            // The same choice as buildEnabled in the state section above; change both together, or
            // the player and the state will disagree.
            v.buildEnabled = buildControl ? buildControl->Interactable() : gm.GetBuildEnabled();
            // The tiles are appended below, so a view that is read into twice would otherwise hold
            // the board twice.
            v.tiles.clear();
            // The second value tells whether the tile is free: a banned tile or one with a tower
            // gives false.
            if (tileManager)
                for (const game::Tile* t : tileManager->Tiles())
                    v.tiles.push_back({t->GetIndex(), !t->IsBanned() && !t->IsBuildTower()});
        });
    scene.AddStateSection(
        "main",
        [&gm, tileManager = objects.tileManager](nlohmann::json& main) {
            // Starts as an array so that "tiles" is written as [] and not left out when there is
            // no tile manager.
            nlohmann::json tiles = nlohmann::json::array();
            if (tileManager)
                for (const game::Tile* t : tileManager->Tiles())
                    tiles.push_back({{"index", t->GetIndex()},
                                     {"blocked", t->IsBanned()},
                                     {"built", t->IsBuildTower()},
                                     {"selected", t->IsSelected()}});
            main["tiles"] = std::move(tiles);
            nlohmann::json placed = nlohmann::json::array();
            for (const game::towerPair& p : gm.GetTowerInfo())
                placed.push_back({{"pos", p.pos}, {"index", p.index}, {"pattern", p.pattern}, {"num", p.num}});
            main["towerInfo"] = std::move(placed);
        },
        engine::Scene::StateDetail::Game);
}

}  // namespace

GamePieces BuildGamePieces(engine::Scene& scene, const SceneContext& context) {
    CommonObjects common = BuildCommonObjects(scene, context);
    GamePieces pieces;
    MainObjects& objects = pieces.objects;
    objects.tileManager = &BuildBoard(scene, context);
    BuildLayout(scene, context, "mainGame");
    // Needs the layout's nodes, so it follows BuildLayout. The names in kDigitDisplays serve
    // twice: here each node found gets a NumManager with its digit count, such as 3 for
    // ImagePlayerHP, and AddMainState reads the shown value back by the same name.
    for (const auto& [name, slots] : kDigitDisplays)
        if (engine::Node* display = scene.Find(name)) display->AddBehaviour<game::NumManager>(slots);

    // Both links come from the common objects, which is why those are built first.
    game::GameManager::Links links;
    links.gameInfo = common.gameInfo;
    links.soundManager = common.soundManager;
    auto& gm = scene.CreateNode("GameManager").AddBehaviour<game::GameManager>(links);
    pieces.gameManager = &gm;

    engine::Node& stats = scene.CreateNode("PlayerStats");
    objects.playerHP = &stats.AddBehaviour<game::PlayerHP>();
    objects.playerGold = &stats.AddBehaviour<game::PlayerGold>(kStartGold);
    BuildSaveObjects(scene, context, gm);
    game::EnemyManager& enemies = BuildEnemyObjects(scene, context, gm);
    // The wave system is looked up on the enemy manager's own node. It may be null, and the "wave"
    // cheat then answers "no waves here".
    objects.waveSystem = enemies.GetNode().GetBehaviour<game::WaveSystem>();
    game::TowerManager& towers = BuildTowerObjects(scene, context, gm, common.soundManager);
    // BuildMissionObjects finds this node by its name further down. Created later or renamed, it
    // would leave the mission boards unwired and the "missions" state unwritten.
    scene.CreateNode("MissionManager").AddBehaviour<game::MissionManager>();

    // Without this control gameSpeed stays null and the status reports speed 1, not paused.
    if (engine::Node* speed = scene.Find("ButtonGameSpeed")) {
        const engine::Resources& res = context.engine->resources;
        game::TimeControllerScripts::Pictures pictures{res.First("ui/speed1x"), res.First("ui/speed2x"),
                                                       res.First("ui/speed3x"), res.First("ui/pause"),
                                                       res.First("ui/resume")};
        game::TimeControllerScripts::Controls controls{scene.Find("TextSpeed"), scene.Find("ButtonPause"),
                                                       scene.Find("PausedMark")};
        objects.gameSpeed = &speed->AddBehaviour<game::TimeControllerScripts>(&gm, pictures, controls);
    }
    scene.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>(&gm);
    BuildMapObjects(scene, context, gm);
    // Applies the stored settings when the scene begins, after the hub has set the game speed.
    objects.titleState = &BuildTitleState(scene, context);
    BuildAchievementObjects(scene, context, objects.titleState);

    BuildPokerBoard(scene, context, gm);
    BuildMissionObjects(scene, context, gm);
    BuildUpgradeObjects(scene, context, gm);
    BuildInterfaceObjects(scene, context, gm);
    BuildHelpObjects(scene, context, gm);
    // Must come after the tile manager, the life and the speed control are stored in objects: the
    // readers copy those pointers now, and one set later would stay null for them.
    AddMainState(scene, gm, objects);
    AddEnemyStateAndCheats(scene, enemies);
    AddTowerStateAndCheats(scene, towers);
    return pieces;
}

void BuildMainGameScene(engine::Scene& scene, const SceneContext& context) {
    GamePieces pieces = BuildGamePieces(scene, context);
    // Kept out of BuildGamePieces, so another caller of it gets the enemy and tower cheats but not
    // these.
    AddCheats(scene, *pieces.gameManager, pieces.objects);
}

}  // namespace scenes
