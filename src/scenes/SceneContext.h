#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "game/board/BoardContent.h"
#include "game/board/MapSkinContent.h"
#include "game/enemies/EnemyContent.h"
#include "game/towers/UnitContent.h"
#include "game/upgrades/SpellContent.h"
#include "title/AchievementContent.h"
#include "title/ProgressContent.h"
#include "title/ShopContent.h"
#include "tutorial/TutorialContent.h"

namespace platform {
class AsyncFileWriter;
}

namespace game {
class FirebaseManager;
}

namespace scenes {

// The authored content every scene builder reads, loaded once when the program starts.
struct GameContent {
    game::BoardContent board;
    game::MapSkinContent mapSkins;
    game::EnemyContent enemies;
    game::SpellContent spells;
    game::UnitContent units;
    game::ProgressContent progress;
    game::ShopContent shop;
    game::AchievementContent achievements;
    game::TutorialContent tutorial;
    // By scene name: "mainGame.json" and "mainGame.poker.json" both belong to "mainGame", built
    // in file-name order.
    std::multimap<std::string, engine::Layout> layouts;

    std::vector<const engine::Layout*> LayoutsFor(const std::string& scene) const {
        std::vector<const engine::Layout*> out;
        auto [from, to] = layouts.equal_range(scene);
        for (auto it = from; it != to; ++it) out.push_back(&it->second);
        return out;
    }
};

// What a scene builder is handed: the runtime's services and the content.
struct SceneContext {
    engine::Engine* engine = nullptr;
    const GameContent* content = nullptr;
    // The program's writer thread for documents saved during a game (none in some tests).
    platform::AsyncFileWriter* fileWriter = nullptr;
    // The cloud backup, for the whole run (it says when backup is not configured).
    game::FirebaseManager* firebase = nullptr;
};

// Registers the builders of every scene in list order: "opening", "title", "mainGame",
// "loading", "tutorial" — the title at list position 1 and the main game at 2.
void RegisterScenes(engine::Engine& engine, const SceneContext& context);

}  // namespace scenes
