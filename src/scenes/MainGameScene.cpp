#include "scenes/MainGameScene.h"

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "game/board/ObjectDetector.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeControllerScripts.h"
#include "scenes/CommonObjects.h"

namespace scenes {
namespace {

constexpr int kMapSortOrder = -100;

void BuildBoard(engine::Scene& scene, const SceneContext& context) {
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
        tile.pickArea = engine::Rect{{0, 0}, {board.tileSize, board.tileSize}};
    }
}

}  // namespace

void BuildMainGameScene(engine::Scene& scene, const SceneContext& context) {
    CommonObjects common = BuildCommonObjects(scene, context);
    BuildBoard(scene, context);
    BuildLayout(scene, context);

    auto& gm = scene.CreateNode("GameManager").AddBehaviour<game::GameManager>(
        game::GameManager::Links{common.gameInfo, common.soundManager});
    if (engine::Node* speed = scene.Find("ButtonGameSpeed")) {
        const engine::Resources& res = context.engine->resources;
        speed->AddBehaviour<game::TimeControllerScripts>(&gm, res.First("ui/speed2x"), res.First("ui/speed1x"),
                                                         scene.Find("TextSpeed"));
    }
    scene.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>();

    scene.AddStateSection("main", [&scene, info = common.gameInfo](nlohmann::json& main) {
        main["gameMode"] = info ? info->GetGameMode() : 0;
        nlohmann::json tiles = nlohmann::json::array();
        for (engine::Node* t : scene.FindAllWithTag("Tile"))
            tiles.push_back({{"index", std::stoi(t->name.substr(4))}, {"blocked", false}, {"built", false}});
        main["tiles"] = std::move(tiles);
    });
}

}  // namespace scenes
