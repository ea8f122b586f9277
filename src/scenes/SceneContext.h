#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "game/board/BoardContent.h"

namespace scenes {

// The authored content every scene builder reads, loaded once when the program starts.
struct GameContent {
    game::BoardContent board;
    std::map<std::string, engine::Layout> layouts;  // by scene name

    const engine::Layout* LayoutFor(const std::string& scene) const {
        auto it = layouts.find(scene);
        return it == layouts.end() ? nullptr : &it->second;
    }
};

// What a scene builder is handed: the runtime's services and the content.
struct SceneContext {
    engine::Engine* engine = nullptr;
    const GameContent* content = nullptr;
};

// Registers the builders of every scene in list order: "opening", "title", "mainGame",
// "loading", "tutorial" — the title at list position 1 and the main game at 2.
void RegisterScenes(engine::Engine& engine, const SceneContext& context);

}  // namespace scenes
