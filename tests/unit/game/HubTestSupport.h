/*
 * Assembles a headless game scene that a test drives frame by frame. Constructing the world resets
 * the shared title data, stores picture sequences and creates an engine, whose scene a static
 * builder then fills with nodes in a fixed order. Tests reach behaviours by node name, advance
 * time in whole frames and feed pointer input straight into the engine. Title data and the unit
 * roster are process-wide, so two worlds alive at once share them, and building a second one
 * resets the title data of the first.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/board/CameraManager.h"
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
#include "game/missions/MissionManager.h"
#include "game/towers/TowerManager.h"
#include "game/towers/UnitContent.h"
#include "persistence/PlayerSaveLoad.h"
#include "title/AchievementManager.h"
#include "title/TitleState.h"

namespace hubtest {

// The authored roster's attack kind, suit pattern index and reinforcement steps by hand rank (the
// missions count units by pattern); every other field keeps its default.
struct RosterEntry {
    game::ProjectileType kind;
    int pattern;
    int attackStep, skillStep;
};
// The row number is the unit index used by UnitPattern and by the list Roster builds, so
// reordering rows renumbers the units. Index 3, for example, is Mage with pattern 3, attack step 5
// and skill step 25.
inline constexpr RosterEntry kRoster[] = {
    {game::ProjectileType::Infantry, 0, 5, 0},       {game::ProjectileType::Priest, 2, 10, 0},
    {game::ProjectileType::Archer, 1, 5, 10},        {game::ProjectileType::Mage, 3, 5, 25},
    {game::ProjectileType::Assassin, 1, 5, 15},      {game::ProjectileType::Knight, 0, 15, 20},
    {game::ProjectileType::Warlock, 3, 15, 25},      {game::ProjectileType::Elementalist, 3, 15, 30},
    {game::ProjectileType::Machinegunner, 1, 5, 10}, {game::ProjectileType::Knightcommander, 0, 20, 30},
    {game::ProjectileType::Monk, 2, 20, 20},         {game::ProjectileType::Mercenaryleader, 1, 30, 80},
    {game::ProjectileType::Swordmaster, 0, 30, 100}, {game::ProjectileType::Emperor, 3, 5, 100},
};

// An index outside the table gives -1, so a caller may pass "no unit" unchecked. With 14 rows, 13
// gives pattern 3 and 14 gives -1.
inline int UnitPattern(int unit) {
    return unit >= 0 && unit < static_cast<int>(std::size(kRoster)) ? kRoster[unit].pattern : -1;
}

// Filled on the first call and kept until the program ends. Build passes its address to every
// TowerManager, so it must outlive all worlds.
inline const game::UnitContent& Roster() {
    static const game::UnitContent roster = [] {
        game::UnitContent c;
        for (const RosterEntry& e : kRoster) {
            game::UnitTemplate t;
            t.name = game::ProjectileTypeName(e.kind);
            // One kind serves as attack projectile, skill projectile and animation, so these three
            // cannot differ within a row.
            t.atkProjectile = t.sklProjectile = t.animationType = e.kind;
            t.pattern = static_cast<game::PatternType>(e.pattern);
            t.attackReinforceAmount = e.attackStep;
            t.skillReinforceAmount = e.skillStep;
            c.units.push_back(t);
        }
        // Copied after the loop, so that skin i carries the same data as unit i for the full
        // roster.
        c.skins = c.units;
        return c;
    }();
    return roster;
}

// A headless main game with the hub, its facades, 59 tiles in a row, the digit displays and the
// guide text, started in the given mode with the given permanent perk levels.
struct HubWorld {
    // Build wraps these at 16 per line: three full lines and 11 tiles in the fourth.
    static constexpr int kTiles = 59;
    static constexpr int kStartGold = 20;

    // Declared before the engine and therefore destroyed after it, because the engine is
    // constructed on these resources.
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;

    // Without string tables every text is its key.
    explicit HubWorld(int mode = 0, std::array<int, 12> perks = {}, engine::StringTables* strings = nullptr) {
        engine::Log::SetQuiet(true);
        // The reset comes before the perk levels are written, and both come before the scene
        // loads, so the new scene starts from exactly these perks.
        game::TitleState::ResetData();
        game::TitleState::Data().perkLevels = perks;
        AddPictures();
        engine::Services services;
        services.strings = strings;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        // The mode is captured by value, since the registered builder outlives this constructor
        // call.
        engine->RegisterScene("mainGame", [mode](engine::Scene& s) { Build(s, mode); });
        engine->LoadScene("mainGame");
    }
    ~HubWorld() { engine::Log::SetQuiet(false); }

    // Distinct one-frame pictures for the paths the tiles, digits and effects use.
    void AddPictures() {
        // The counter runs on across all sequences, so no two frames share an origin: the digits
        // take 0 to 9 and the four select frames 10 to 13.
        int x = 0;
        auto add = [&](const std::string& path, int frames) {
            std::vector<engine::Frame> list;
            for (int i = 0; i < frames; ++i) list.push_back(engine::Frame{0, x++, 0, 10, 10});
            resources.AddSequence(path, std::move(list));
        };
        for (int d = 0; d < 10; ++d) add("num/" + std::to_string(d), 1);
        add("unit/Select", 4);
        add("unit_summon", 3);
        add("mouse_click", 6);
        for (int m = 0; m < 3; ++m) add("tile/ban" + std::to_string(m), 1);
        for (const char* light :
             {"tile/spade_tile_light", "tile/diamond_tile_light", "tile/heart_tile_light", "tile/clover_tile_light"})
            add(light, 2);
        add("ui_animation/ui_hp", 3);
        add("ui_animation/ui_gold", 3);
    }

    // Creation order matters here: GameInfo must exist before its instance is used, and the
    // GameManager before the behaviours that receive its address.
    static void Build(engine::Scene& s, int mode) {
        s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
        game::GameInfo::Instance()->SetGameMode(mode);
        game::GameInfo::Instance()->loadState = false;
        s.CreateNode("Main Camera").AddBehaviour<game::CameraManager>();
        engine::Node& root = s.CreateNode("TileManager");
        for (int i = 0; i < kTiles; ++i) {
            engine::Node& t = s.CreateNode("Tile" + std::to_string(i), &root);
            t.tag = "Tile";
            t.position = {static_cast<float>(i % 16) * 0.3f - 2.4f, static_cast<float>(i / 16) * 0.3f - 0.6f};
            // Smaller than the 0.3 spacing, so neighbouring pick areas do not overlap and a touch
            // hits one tile.
            t.pickArea = engine::Rect{{0, 0}, {0.25f, 0.25f}};
            t.AddBehaviour<game::Tile>();
        }
        // Attached after the loop, when all tiles are already children of this node.
        root.AddBehaviour<game::TileManager>().SetBoardRules({24, 26, 39, 41}, {23, 25, 27, 38, 40, 42},
                                                             {23, 24, 25, 26, 27, 38, 39, 40, 41, 42});
        // The slot count fixes the width of the shown text: three characters for life, four for
        // gold.
        for (auto [name, slots] : {std::pair{"ImagePlayerHP", 3}, std::pair{"ImagePlayerGold", 4}})
            s.CreateNode(name, nullptr, engine::Space::Canvas).AddBehaviour<game::NumManager>(slots);
        engine::Node& guide = s.CreateNode("GuideText", nullptr, engine::Space::Canvas);
        guide.MakeLabel();
        auto& gm = s.CreateNode("GameManager").AddBehaviour<game::GameManager>();
        // Life and gold sit on one node, so both accessors look up the same name and differ only
        // in the type they ask for.
        engine::Node& stats = s.CreateNode("PlayerStats");
        stats.AddBehaviour<game::PlayerHP>();
        stats.AddBehaviour<game::PlayerGold>(kStartGold);
        s.CreateNode("PlayerSaveLoad").AddBehaviour<game::PlayerSaveLoad>();
        engine::Node& enemies = s.CreateNode("EnemyManager");
        enemies.AddBehaviour<game::EnemyManager>();
        enemies.AddBehaviour<game::WaveSystem>(&gm);
        s.CreateNode("TowerManager").AddBehaviour<game::TowerManager>(&gm, &Roster());
        s.CreateNode("MissionManager").AddBehaviour<game::MissionManager>();
        s.CreateNode("AchieveManager").AddBehaviour<game::AchievementManager>();
        s.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>(&gm);
        s.CreateNode("TitleState").AddBehaviour<game::TitleState>();
    }

    engine::Scene& Scene() { return *engine->CurrentScene(); }
    // Seconds rounds to the nearest whole frame at 60 per second, so 0.35 s becomes 21 frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    // Runs frames for this many seconds of game time at speed 1.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // The set-up of a new game (mode rules, perks) is done after a fifth of a second.
    HubWorld& Started() {
        Seconds(0.2);
        return *this;
    }

    template <class T>
    T& On(const char* node) {
        // Both lookups are dereferenced directly, so the name must belong to a node that carries a
        // T.
        return *Scene().Find(node)->GetBehaviour<T>();
    }
    game::GameManager& Hub() { return On<game::GameManager>("GameManager"); }
    game::PlayerHP& Life() { return On<game::PlayerHP>("PlayerStats"); }
    game::PlayerGold& Gold() { return On<game::PlayerGold>("PlayerStats"); }
    game::WaveSystem& Waves() { return On<game::WaveSystem>("EnemyManager"); }
    game::TowerManager& Towers() { return On<game::TowerManager>("TowerManager"); }
    game::TileManager& Board() { return On<game::TileManager>("TileManager"); }
    game::MissionManager& Missions() { return On<game::MissionManager>("MissionManager"); }
    game::AchievementManager& Achievements() { return On<game::AchievementManager>("AchieveManager"); }
    game::Tile& TileAt(int i) { return *Board().GetTileTransform(i); }

    // A pointer press (and optionally its release) on a screen point, one frame each.
    void Press(engine::Vec2 screen) {
        engine->input.pointer = screen;
        engine->input.pointerPressed = true;
        // Held stays set when this returns; Release is the call that clears it, so a test can run
        // frames in between.
        engine->input.pointerHeld = true;
        Frames(1);
    }
    void Release(engine::Vec2 screen) {
        engine->input.pointer = screen;
        engine->input.pointerReleased = true;
        engine->input.pointerHeld = false;
        Frames(1);
    }
    engine::Vec2 ScreenOf(const engine::Node& n) { return Scene().camera.WorldToScreen(n.WorldPosition()); }
    void Touch(int tile) {
        // Computed once, so press and release land on the same point even if the first frame moves
        // the camera or the tile.
        engine::Vec2 p = ScreenOf(TileAt(tile).GetNode());
        Press(p);
        Release(p);
    }
};

}  // namespace hubtest
