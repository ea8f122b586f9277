/*
 * Creates the map manager, gives the sound manager the music named by each skin, and reports the
 * map's decorations in the "main" state section. The section reads the manager anew at each write,
 * so it holds no copy of its own.
 */
#include "scenes/MapObjects.h"

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "game/board/MapManager.h"
#include "game/interface/SoundManager.h"

namespace scenes {

namespace {

// Gives null for a node that is missing or hidden, be it by itself or by a parent, else its world
// position and alpha. Callers that need a plain yes or no compare the result with nullptr.
nlohmann::json Shown(const engine::Node* n) {
    if (!n || !n->ActiveInHierarchy()) return nullptr;
    return {{"x", n->WorldPosition().x}, {"y", n->WorldPosition().y}, {"alpha", n->color.a}};
}

void AddMapState(engine::Scene& scene, const game::MapManager& map) {
    scene.AddStateSection("main", [&map](nlohmann::json& main) {
        main["mapSkin"] = map.GetMapSkinCheck();
        main["mapDecoration"] = map.DecorationName();
        main["seasonDecoration"] = map.SeasonName();
        nlohmann::json g;
        g["trialFlag"] = map.ShownFlag();
        // "animating" is the opposite of what GetParasolAnimationCheck returns.
        g["parasol"] = {{"shown", Shown(map.Parasol()) != nullptr},
                        {"open", map.GetParasolCheck()},
                        {"animating", !map.GetParasolAnimationCheck()}};
        g["summerUnit"] = {{"choice", map.GetUnitChoice()},
                           {"spot", map.GetSpotChoice()},
                           {"touchable", map.GetInteractionCheck()},
                           {"archer", Shown(map.SummerUnit(1))},
                           {"assassin", Shown(map.SummerUnit(2))}};
        g["fish"] = Shown(map.Fish());
        g["pumpkin"] = {{"shown", Shown(map.Pumpkin()) != nullptr}, {"secondFace", map.GetPumpkinFaceCheck()}};
        g["ghost"] = {{"at", Shown(map.Ghost())}, {"fullyShown", map.GetGhostOnCheck()}};
        nlohmann::json candles = nlohmann::json::array();
        for (int i = 0; i < map.CandleCount(); ++i) candles.push_back(map.GetCandleCheck(i));
        g["candles"] = std::move(candles);
        main["mapGimmicks"] = std::move(g);
    });
}

}  // namespace

// The music loop stops at the shorter of the two lists, and a skin with no music name keeps the
// entry the sound manager already has. The SoundManager node must exist by now, or the names are
// skipped.
game::MapManager& BuildMapObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    const game::MapSkinContent& skins = context.content->mapSkins;
    auto& map = scene.CreateNode("MapManager").AddBehaviour<game::MapManager>(skins, &gm);
    // Each skin's music is named with its look.
    if (engine::Node* sound = scene.Find("SoundManager"))
        if (auto* manager = sound->GetBehaviour<game::SoundManager>())
            for (size_t s = 0; s < manager->mapSkinSound.size() && s < skins.skins.size(); ++s)
                if (!skins.skins[s].music.empty()) manager->mapSkinSound[s] = skins.skins[s].music;
    AddMapState(scene, map);
    return map;
}

}  // namespace scenes
