/*
 * Puts together the enemy side of a game scene and opens it to state dumps and cheats. One node
 * carries the manager, the enemy list, the spawner, the wave schedule and, if the layout has one,
 * the wave preview; the content data supplies the path, marks and rules. The second function works
 * through the manager built by the first, reaching the other parts from it at each call and
 * allowing for their absence. The preview's layout nodes have to exist before building starts,
 * because they are found by name.
 */
#include "scenes/EnemyObjects.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Parse.h"
#include "engine/Scene.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Movement2D.h"
#include "game/enemies/WavePreviewPanel.h"
#include "game/enemies/WaveSystem.h"
#include "scenes/MainStatus.h"

namespace scenes {
namespace {

constexpr int kPortalSortOrder = 5;
constexpr engine::Vec2 kPortalSize{0.7f, 0.7f};
// In canvas units, unlike the portal's size, which goes with its place on the board.
constexpr engine::Vec2 kBannerAt{960.0f, 300.0f};

// Builds the banner as a small tree and hands its nodes to the wave system, which must therefore
// exist already. The wave, boss and last-wave pictures share one centre, so they are alternatives
// rather than parts of one image.
void BuildBanner(engine::Scene& scene, const engine::Resources& res, game::WaveSystem& waves) {
    // A null picture leaves the node without a frame: the root is only a container, and the two
    // digits get no picture here.
    auto image = [&](const char* name, engine::Node* parent, engine::Vec2 at, engine::Vec2 size, const char* picture) {
        engine::Node& n = scene.CreateNode(name, parent, engine::Space::Canvas);
        n.position = at;
        n.size = size;
        if (picture) n.frame = res.First(picture);
        return &n;
    };
    engine::Node* banner = image("ObjectRound", nullptr, kBannerAt, {520.0f, 150.0f}, nullptr);
    // Under every board: the banner is news of the field, not a board of its own.
    banner->sortOrder = 19;
    engine::Node* number = image("RoundNum", banner, {0.0f, 0.0f}, {420.0f, 130.0f}, "ui/wave_banner/wave");
    // The digits are children of the wave picture, so they move and hide with it. Their centres
    // are 70 apart, the width of one digit, so tens and units meet edge to edge.
    engine::Node* tens = image("RoundTens", number, {120.0f, 0.0f}, {70.0f, 100.0f}, nullptr);
    engine::Node* units = image("RoundUnits", number, {190.0f, 0.0f}, {70.0f, 100.0f}, nullptr);
    engine::Node* boss = image("RoundBoss", banner, {0.0f, 0.0f}, {480.0f, 130.0f}, "ui/wave_banner/boss");
    engine::Node* last = image("RoundLast", banner, {0.0f, 0.0f}, {480.0f, 130.0f}, "ui/wave_banner/last");
    waves.SetBanner(banner, number, tens, units, boss, last);
}

// Parses every argument as a number; false when the count or a value is wrong.
bool Numbers(const std::vector<std::string>& args, size_t count, std::vector<float>& out) {
    // The count must match exactly, so a command that takes no values rejects extra words.
    if (args.size() != count) return false;
    out.clear();
    for (const std::string& a : args) {
        auto v = engine::ParseNumber(a);
        // Values parsed before the bad one stay in the output, so callers may use it only after a
        // true result.
        if (!v) return false;
        out.push_back(static_cast<float>(*v));
    }
    return true;
}

}  // namespace

// The behaviours share one node, which lets the state code find the preview panel again from the
// manager alone. The wave system is added before the banner and the preview, since both need it.
game::EnemyManager& BuildEnemyObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    const engine::Resources& res = context.engine->resources;
    const game::EnemyContent& content = context.content->enemies;
    engine::Node& portal = scene.CreateNode("EnemyPortal");
    portal.position = context.content->board.portal;
    portal.size = kPortalSize;
    portal.sortOrder = kPortalSortOrder;

    engine::Node& node = scene.CreateNode("EnemyManager");
    auto& manager = node.AddBehaviour<game::EnemyManager>(&gm);
    manager.SetWayPoints(context.content->board.waypoints);
    manager.enemyDebuffTemplates = content.debuffMarks;
    manager.enemyPerkTemplates = content.perkMarks;
    manager.modeRules = content.modes;
    manager.kindRules = content.kinds;
    manager.bossRules = content.bosses;
    node.AddBehaviour<game::EnemyAdapter>();
    node.AddBehaviour<game::EnemySpawner>();
    auto& waves = node.AddBehaviour<game::WaveSystem>(&gm, content.waves);
    BuildBanner(scene, res, waves);
    // The preview is optional: a layout without this node gets no preview panel, and the rest of
    // the enemy side is built as usual.
    if (engine::Node* panel = scene.Find("WavePreview")) {
        // The panel only shows information, so it must not catch the pointer in place of what lies
        // under it.
        panel->raycastTarget = false;
        game::WavePreviewPanel::Nodes nodes;
        nodes.panel = panel;
        nodes.title = scene.Find("WavePreviewTitle");
        nodes.boss = scene.Find("WavePreviewBoss");
        // Row nodes are found by number from 0, so the first pair is WavePreviewFace0 and
        // WavePreviewCount0. Layout names have to follow this pattern.
        for (size_t row = 0; row < game::WavePreviewPanel::kRows; ++row) {
            nodes.faces[row] = scene.Find("WavePreviewFace" + std::to_string(row));
            nodes.counts[row] = scene.Find("WavePreviewCount" + std::to_string(row));
        }
        // On the enemy side's node: the panel's own node is hidden while a wave runs.
        node.AddBehaviour<game::WavePreviewPanel>(&gm, &waves, nodes);
    }
    return manager;
}

void AddEnemyStateAndCheats(engine::Scene& scene, game::EnemyManager& enemies) {
    // The next wave as its preview shows it; empty while a wave runs or once the game has ended.
    scene.AddStateSection("main", [panel = engine::NodeHandle("WavePreview"), &scene, &enemies](nlohmann::json& main) {
        engine::Node* n = panel.Get(scene);
        // Looked up on the manager's node, where building put it; null when the layout had no
        // preview.
        const game::WavePreviewPanel* p = enemies.GetNode().GetBehaviour<game::WavePreviewPanel>();
        // True only if there is a preview to show and the node and its parents are active, so a
        // filled but hidden panel still reports false.
        nlohmann::json out = {{"shown", p && p->HasPreview() && n && n->ActiveInHierarchy()}};
        if (p && p->HasPreview()) {
            const game::WavePreview& w = p->Preview();
            nlohmann::json kinds = nlohmann::json::array();
            for (const game::WavePreview::Entry& e : w.entries)
                kinds.push_back(
                    {{"kind", e.kindName}, {"template", e.templateName}, {"count", e.count}, {"boss", e.boss}});
            out["wave"] = w.wave;
            out["total"] = w.total;
            out["boss"] = w.boss;
            out["kinds"] = std::move(kinds);
        }
        main["wavePreview"] = std::move(out);
    });
    scene.AddReader<MainStatus>([&enemies](MainStatus& s) {
        game::EnemySpawner* spawner = enemies.GetSpawner();
        // Without a wave system the wave fields keep the values they had, while the enemy counts
        // below fall back to 0.
        if (game::WaveSystem* w = enemies.GetWaveSystem()) {
            s.waveCurrent = w->GetCurrentWave();
            s.waveMax = w->GetMaxWave();
        }
        s.enemiesLeft = spawner ? spawner->GetCurrentEnemyCount() : 0;
        s.enemiesMax = spawner ? spawner->MaxEnemyCount() : 0;
    });
    scene.AddStateSection(
        "main",
        [&enemies](nlohmann::json& main) {
            game::EnemySpawner* spawner = enemies.GetSpawner();
            game::EnemyAdapter* list = enemies.GetAdapter();
            // Starts as an array so that no enemies gives an empty list rather than null.
            nlohmann::json listed = nlohmann::json::array();
            if (list)
                for (const game::Enemy* e : list->EnemyList()) {
                    // An enemy without health data is still listed, with zeros and as not alive.
                    const game::EnemyHP* hp = e->GetHP();
                    listed.push_back({{"kind", e->GetKindName()},
                                      {"type", game::EnemyTypeName(e->GetEnemyType())},
                                      {"hp", hp ? hp->CurrentHP() : 0.0f},
                                      {"maxHP", hp ? hp->MaxHP() : 0.0f},
                                      {"armor", hp ? hp->Armor() : 0.0f},
                                      {"alive", hp && hp->CurrentHP() >= 1.0f && !e->IsGone()},
                                      {"tag", e->GetEnemyTag()},
                                      {"moveCount", e->GetMoveCount()},
                                      {"x", e->Position().x},
                                      {"y", e->Position().y}});
                }
            main["enemies"] = std::move(listed);
            main["enemySide"] = {{"listCount", list ? list->GetEnemyListCount() : 0},
                                 {"released", spawner ? spawner->Released() : 0},
                                 {"killCount", enemies.EnemyKillCount},
                                 {"bonusScore", enemies.bonusScore},
                                 {"portalOpen", spawner && spawner->PortalCheck()},
                                 {"releasing", spawner && spawner->IsReleasing()},
                                 {"cleaningUp", list && list->IsRemoving()},
                                 {"slowCountOrigin", enemies.GetSlowCountOrigin()},
                                 {"bindRequests", enemies.bindRequests},
                                 {"bindAllRequests", enemies.bindAllRequests},
                                 {"silenceRequests", enemies.silenceRequests}};
        },
        engine::Scene::StateDetail::Game);

    // Stand-ins for the units and spells: the same registry operations they will call.
    using Args = std::vector<std::string>;
    // Registers a cheat whose arguments are all numbers. The scene is needed only while
    // registering, but the stored handler keeps a reference to the manager, which must outlive it.
    // The usage text is kept as a pointer, so it has to be a string literal or live as long.
    auto numeric = [&scene, &enemies](const char* name, size_t count, const char* usage, auto apply) {
        scene.AddCheat(name, [&enemies, count, usage, apply](const Args& args) -> std::string {
            std::vector<float> v;
            // Wrong input returns the usage line before anything is applied, so a bad command
            // changes nothing; an empty reply means the command was accepted.
            if (!Numbers(args, count, v)) return usage;
            apply(enemies, v);
            return {};
        });
    };
    // Cuts the fraction off towards zero, so 2.9 becomes 2. The range is not checked here.
    auto index = [](float v) { return static_cast<int>(v); };
    numeric("hit", 2, "usage: cheat hit INDEX DAMAGE",
            [index](game::EnemyManager& m, const std::vector<float>& v) { m.TakeDamageEnemyIndex(index(v[0]), v[1]); });
    numeric(
        "truehit", 2, "usage: cheat truehit INDEX DAMAGE",
        [index](game::EnemyManager& m, const std::vector<float>& v) { m.TakeTrueDamageEnemyIndex(index(v[0]), v[1]); });
    numeric("hitall", 1, "usage: cheat hitall DAMAGE",
            [](game::EnemyManager& m, const std::vector<float>& v) { m.TakeDamageAllEnemy(v[0]); });
    numeric("slow", 4, "usage: cheat slow INDEX DAMAGE REDUCE DELAY",
            [index](game::EnemyManager& m, const std::vector<float>& v) {
                m.TakeSlowEnemyIndex(index(v[0]), v[1], v[2], v[3]);
            });
    // Damage and count are whole numbers as well as the index: "poison 0 2.7 3" passes a damage of
    // 2 and a count of 3.
    numeric("poison", 3, "usage: cheat poison INDEX DAMAGE COUNT",
            [index](game::EnemyManager& m, const std::vector<float>& v) {
                m.TakeDotDamageEnemyIndex(index(v[0]), index(v[1]), index(v[2]));
            });
    numeric("cc", 1, "usage: cheat cc REDUCE",
            [](game::EnemyManager& m, const std::vector<float>& v) { m.TakeCCEnemy(v[0]); });
    // Any value but 0 freezes, so 2 works like 1; only 0 resumes.
    numeric("freeze", 1, "usage: cheat freeze 0|1", [](game::EnemyManager& m, const std::vector<float>& v) {
        if (v[0] != 0.0f)
            m.FreezeAllEnemy();
        else
            m.FreezeResumeAllEnemy();
    });
    // Uses its own pair of manager calls, separate from freezing, so a pause is ended with "pause
    // 0" and not with "freeze 0".
    numeric("pause", 1, "usage: cheat pause 0|1", [](game::EnemyManager& m, const std::vector<float>& v) {
        if (v[0] != 0.0f)
            m.PauseAllEnemy();
        else
            m.ResumeAllEnemy();
    });
    numeric("knockback", 1, "usage: cheat knockback INDEX",
            [index](game::EnemyManager& m, const std::vector<float>& v) {
                // With no list, or no enemy returned for the index, nothing happens and the
                // command still counts as accepted.
                if (game::EnemyAdapter* list = m.GetAdapter())
                    if (game::Enemy* e = list->At(index(v[0]))) e->TakeKnockback();
            });
    numeric("execute", 0, "usage: cheat execute",
            [](game::EnemyManager& m, const std::vector<float>&) { m.ExcecuteFrontEnemy(); });
    // Asks the wave system directly for the next wave; without one the command does nothing and
    // reports no error.
    numeric("startwave", 0, "usage: cheat startwave", [](game::EnemyManager& m, const std::vector<float>&) {
        if (game::WaveSystem* w = m.GetWaveSystem()) w->StartWave();
    });
}

}  // namespace scenes
