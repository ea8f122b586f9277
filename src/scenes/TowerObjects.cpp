/*
 * Creates the unit manager with its info panel, range marker and skill picture, then publishes the
 * units to the player view, the state output and the cheats. BuildTowerObjects makes the manager
 * first and BuildPanel hangs the panel and the marker on it, both hidden at the start. The nodes
 * belong to the scene, while the behaviours and lambdas here hold only plain pointers and
 * references to them. AddTowerStateAndCheats takes the finished manager and registers callbacks
 * that ask it for the current unit list each time they run, so no unit pointer is kept between
 * calls.
 */
#include "scenes/TowerObjects.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Parse.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/interface/SoundManager.h"
#include "game/towers/TowerAdapter.h"
#include "game/towers/TowerAttackRange.h"
#include "game/towers/TowerDataViewer.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerTypes.h"
#include "game/towers/TowerWeapon.h"
#include "scenes/PlayerView.h"

namespace scenes {
namespace {

// The sort orders form one ladder: the range marker at 8, the panel at 30, the panel's parts at 31
// and the skill picture at 60. Moving one means checking it against the others.
constexpr engine::Vec2 kPanelAt{1660.0f, 560.0f};
constexpr int kPanelSort = 30;
constexpr int kRangeSort = 8;
constexpr int kSpacialRendSort = 60;

// Floats as the content wrote them (0.9, not 0.8999999761581421).
double Rounded(float v) {
    // The value is widened to double before scaling, so the rounding happens in double and keeps
    // four decimals: 0.9f widens to 0.89999998, becomes 8999.9998, rounds to 9000 and is written
    // as 0.9. Anything finer than 0.0001 is lost.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// Card suits in the interface pictures: 0 club, 1 heart, 2 diamond, 3 spade; by pattern index.
constexpr const char* kPatternPictures[] = {"ui/suitc/3", "ui/suitc/2", "ui/suitc/1", "ui/suitc/0"};

// Makes one canvas node of the panel. The position counts from the parent's centre, so the
// negative y values used below lie in the panel's upper half.
engine::Node& Part(engine::Scene& scene, const char* name, engine::Node* parent, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& n = scene.CreateNode(name, parent, engine::Space::Canvas);
    n.position = at;
    n.size = size;
    // One above the panel's own order, which keeps the parts apart from the background picture
    // they share the area with.
    n.sortOrder = kPanelSort + 1;
    return n;
}

// A Part with a label on it. The node is returned rather than the label because the viewer's parts
// are nodes; callers reach the label through the node's label pointer, which is set by the time
// this returns.
engine::Node& Text(engine::Scene& scene, const char* name, engine::Node* parent, engine::Vec2 at, engine::Vec2 size,
                   float fontSize, engine::TextAlign align = engine::TextAlign::Left) {
    engine::Node& n = Part(scene, name, parent, at, size);
    engine::Label& l = n.MakeLabel();
    l.fontSize = fontSize;
    l.align = align;
    return n;
}

// Builds the panel from the top down, gives the collected parts to the viewer, loads the viewer's
// pictures, then does the same for the range marker. The manager learns of both only at the end,
// when they are complete. STRINGS may be null.
void BuildPanel(engine::Scene& scene, const engine::Resources& res, const engine::StringTables* strings,
                game::TowerManager& manager) {
    engine::Node& panel = scene.CreateNode("TowerDataViewer", nullptr, engine::Space::Canvas);
    panel.position = kPanelAt;
    panel.size = {440.0f, 640.0f};
    panel.frame = res.First("ui/panel_dark");
    panel.sortOrder = kPanelSort;
    game::TowerDataViewer::Parts parts;
    // The viewer works through these pointers, so a part added to the viewer needs a node made
    // here before AddBehaviour is called.
    parts.textTowerName = &Text(scene, "TextTowerName", &panel, {0, -270}, {400, 50}, 40, engine::TextAlign::Centre);
    parts.textDeckName = &Text(scene, "TextDeckName", &panel, {0, -225}, {400, 40}, 30, engine::TextAlign::Centre);
    parts.imageTower = &Part(scene, "ImageTower", &panel, {-90, -115}, {160, 160});
    parts.imageNum = &Part(scene, "ImageNum", &panel, {80, -140}, {70, 90});
    parts.imagePattern = &Part(scene, "ImagePattern", &panel, {160, -140}, {70, 70});
    // The captions come from the string tables and follow a language change like the layout's labels.
    struct Caption {
        const char* name;
        const char* key;
        float y;
    };
    // Each caption stands at x -110 and its value at x 90 with the same y, so a row is moved by
    // changing both the y here and the one in the matching Text call below.
    for (const Caption& c :
         {Caption{"CaptionDamage", "UnitDamage", 0.0f}, Caption{"CaptionSkill", "UnitSkill", 90.0f},
          Caption{"CaptionRange", "UnitRange", 180.0f}, Caption{"CaptionRate", "UnitRate", 240.0f}}) {
        // Captions are not stored in the parts: the viewer has no pointer to them, and their table
        // and key are what ties them to a language.
        engine::Label& label = *Text(scene, c.name, &panel, {-110, c.y}, {180, 40}, 30).label;
        label.table = "etc";
        label.key = c.key;
        // Without string tables the key itself is shown, so the damage caption would read
        // UnitDamage instead of staying blank.
        label.text = strings ? strings->Get(label.table, label.key) : label.key;
    }
    parts.textDamage = &Text(scene, "TextDamage", &panel, {90, 0}, {200, 84}, 30);
    parts.textSkillDamage = &Text(scene, "TextSkillDamage", &panel, {90, 90}, {200, 84}, 30);
    parts.textRange = &Text(scene, "TextRange", &panel, {90, 180}, {200, 40}, 30);
    parts.textRate = &Text(scene, "TextRate", &panel, {90, 240}, {200, 40}, 30);
    parts.textRecord = &Text(scene, "TextRecord", &panel, {0, 292}, {410, 40}, 26, engine::TextAlign::Centre);
    parts.textRecord->label->color = {1.0f, 0.88f, 0.45f, 1.0f};
    // The viewer sits on the panel node itself, so it shares the panel's active state.
    auto& viewer = panel.AddBehaviour<game::TowerDataViewer>(&manager, parts);
    // Filled by pattern index, not by picture number: pattern 0 gets ui/suitc/3 and pattern 3 gets
    // ui/suitc/0.
    for (int i = 0; i < 4; ++i) viewer.spritesPattern[static_cast<size_t>(i)] = res.First(kPatternPictures[i]);
    // Card numbers 6 to 14 go into slots 0 to 8, so number 6 is slot 0 and number 14 is slot 8. A
    // reader of this array has to subtract 6 as well.
    for (int n = 6; n <= 14; ++n)
        viewer.spritesNum[static_cast<size_t>(n - 6)] = res.First("ui/rank/" + std::to_string(n));
    panel.SetActive(false);

    // The marker is a node of its own with no parent, and it is not made in canvas space as the
    // panel is, so it does not move or hide with the panel.
    engine::Node& marker = scene.CreateNode("TowerAttackRange");
    marker.sortOrder = kRangeSort;
    // White leaves the picture's own colours alone; the alpha of 0.35 lets the board show through.
    marker.color = {1.0f, 1.0f, 1.0f, 0.35f};
    auto& range = marker.AddBehaviour<game::TowerAttackRange>();
    // Seven pictures, range_0 to range_6, each kept in the slot of its own number.
    for (int i = 0; i < 7; ++i)
        range.towerAttackRange[static_cast<size_t>(i)] = res.First("unit/TowerRange/range_" + std::to_string(i));
    marker.SetActive(false);
    manager.SetPanels(&viewer, &range);
}

}  // namespace

// The manager is returned by reference and stays in the scene. When there is a sound manager, its
// volume handler captures that reference, so the handler must not be called after the scene's
// objects are gone.
game::TowerManager& BuildTowerObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm,
                                      game::SoundManager* sound) {
    const engine::Resources& res = context.engine->resources;
    engine::Node& node = scene.CreateNode("TowerManager");
    auto& manager = node.AddBehaviour<game::TowerManager>(&gm, &context.content->units);
    // Has to follow the creation of the manager, because the viewer is constructed with its
    // address and SetPanels is called on it.
    BuildPanel(scene, res, context.engine->services.strings, manager);
    engine::Node& rend = scene.CreateNode("SpacialRend");
    rend.sortOrder = kSpacialRendSort;
    manager.SetSpacialRend(&rend);
    // The effect volume of the settings reaches every unit's own player.
    if (sound) sound->SetUnitVolumeHandler([&manager](float volume) { manager.SetSoundVolume(volume); });
    return manager;
}

// Registers one view reader, two state sections and five cheats. They capture TOWERS by reference,
// so the manager must live as long as the scene can call them.
void AddTowerStateAndCheats(engine::Scene& scene, game::TowerManager& towers) {
    scene.AddReader<PlayerView>([&towers](PlayerView& v) {
        // The counts are cleared first because the reader adds to them; without this a view filled
        // twice would count each unit twice.
        v.unitsByPattern = {};
        for (int i = 0; i < towers.GetTowerListLength(); ++i) {
            const int p = towers.GetTower(i)->GetPatternIndex();
            // A unit whose pattern index lies outside 0 to kPatterns - 1 is left out of the
            // counts, which also keeps the write inside the array.
            if (p >= 0 && p < PlayerView::kPatterns) ++v.unitsByPattern[static_cast<size_t>(p)];
        }
    });
    scene.AddStateSection(
        "main",
        [&towers](nlohmann::json& main) {
            nlohmann::json units = nlohmann::json::array();
            // The index stays below the list length, so GetTower is dereferenced without a null
            // test here, unlike in the cheats, where the index is typed in.
            for (int i = 0; i < towers.GetTowerListLength(); ++i) {
                const game::TowerWeapon& t = *towers.GetTower(i);
                // Most fields are copied as they are. Bound and silenced turn counters into flags,
                // so a unit held by two binds still reads as bound after one ends. Facing comes
                // from the sign of the x scale, where a negative scale means left.
                units.push_back({{"tile", t.tileIndex},
                                 {"name", t.GetNode().name},
                                 {"index", t.unitIndex},
                                 {"kind", game::ProjectileTypeName(t.AtkProjectile())},
                                 {"pattern", t.GetPatternIndex()},
                                 {"num", t.GetCardNum()},
                                 {"attackDamage", t.attackDamage},
                                 {"skillDamage", t.skillDamage},
                                 {"damageOrigin", t.damageOrigin},
                                 {"skillOrigin", t.skillOrigin},
                                 {"mp", t.towerCurrentMP},
                                 {"maxMP", t.towerMaxMP},
                                 {"range", Rounded(t.attackRange)},
                                 {"rate", Rounded(t.attackRate)},
                                 {"reinforce", t.reinforceAmount},
                                 {"state", game::WeaponStateName(t.GetState())},
                                 {"facing", t.GetNode().scale.x < 0.0f ? "left" : "right"},
                                 {"bound", t.bindCount > 0},
                                 {"silenced", t.silenceCount > 0},
                                 {"buffed", t.checkBuff},
                                 {"damageDealt", static_cast<long long>(t.damageDealt)},
                                 {"kills", t.kills}});
            }
            main["units"] = std::move(units);
            main["projectiles"] = towers.GetScene().FindAllWithTag("Projectile").size();
        },
        engine::Scene::StateDetail::Game);
    // The texts are kept as handles by name and looked up in the scene when the state is written,
    // so the list holds no node pointers.
    std::vector<engine::NodeHandle> texts;
    for (const char* name : {"TextTowerName", "TextDeckName", "TextDamage", "TextSkillDamage", "TextRange", "TextRate",
                             "CaptionDamage", "CaptionSkill", "CaptionRange", "CaptionRate"})
        texts.emplace_back(name);
    // A second section under the same name, which adds its keys to the same object as the first.
    // It is registered without the Game detail level the first one asks for, so the two can be
    // written at different levels.
    scene.AddStateSection("main", [&towers, texts = std::move(texts)](nlohmann::json& main) {
        engine::Node* open = towers.OpenPanel();
        nlohmann::json panel = {{"open", open != nullptr}};
        // A text that is not found or has no label is skipped, so its key is missing from the
        // panel object rather than empty.
        for (const engine::NodeHandle& text : texts)
            if (engine::Node* n = text.Get(towers.GetScene()); n && n->label) panel[text.Name()] = n->label->text;
        main["unitPanel"] = std::move(panel);
        main["unitMana"] = towers.GetCurrentMana();
        // The frame set each unit wears in this game (its skin).
        nlohmann::json looks = nlohmann::json::array();
        // One entry per unit template, in template order, whether or not such a unit stands on the
        // board.
        for (int i = 0; i < towers.GetTowerTemplateCount(); ++i)
            looks.push_back(game::FrameSetName(towers.GetTowerTemplate(i).animationType));
        main["unitLooks"] = std::move(looks);
    });

    using Args = std::vector<std::string>;
    // Stores to OUT only when the text parses and reports whether it did. The cheats test the
    // result before using the number, so their starting zeros never act as values.
    auto number = [](const std::string& s, int& out) {
        std::optional<int> value = engine::ParseInt(s);
        if (value) out = *value;
        return value.has_value();
    };
    // As in the other cheats, an empty reply means it was done and any other text is the message
    // to show. The argument count is tested first, which keeps args[0] and args[1] from being read
    // when they are not there.
    scene.AddCheat("reinforce", [&towers, number](const Args& args) -> std::string {
        int p = 0, level = 0;
        if (args.size() != 2 || !number(args[0], p) || !number(args[1], level))
            return "usage: cheat reinforce PATTERN LEVEL";
        towers.ReinforceTower(p, level);
        return {};
    });
    scene.AddCheat("holdfire", [&towers, number](const Args& args) -> std::string {
        int on = 0;
        if (args.size() != 1 || !number(args[0], on)) return "usage: cheat holdfire 1|0";
        // Any number other than 0 switches it on, so 2 works like 1.
        towers.holdFire = on != 0;
        return {};
    });
    scene.AddCheat("bind", [&towers](const Args& args) -> std::string {
        // The size test comes before the comparisons because they read args[0]. An unknown word
        // falls through to the same usage text.
        if (args.size() != 1) return "usage: cheat bind one|all|silence";
        if (args[0] == "one")
            towers.BindRandomTower();
        else if (args[0] == "all")
            towers.BindRandomTowers();
        else if (args[0] == "silence")
            towers.SilenceRandomTowers();
        else
            return "usage: cheat bind one|all|silence";
        return {};
    });
    scene.AddCheat("unitmp", [&towers, number](const Args& args) -> std::string {
        int i = 0, mp = 0;
        if (args.size() != 2 || !number(args[0], i) || !number(args[1], mp)) return "usage: cheat unitmp UNIT MP";
        // The index comes from the user and may match no unit; the null result becomes a message
        // that repeats the argument as it was typed.
        game::TowerWeapon* t = towers.GetTower(i);
        if (!t) return "no unit " + args[0];
        // Written straight into the field as typed, without comparing it with the unit's maximum.
        t->towerCurrentMP = mp;
        return {};
    });
    scene.AddCheat("buff", [&towers, number](const Args& args) -> std::string {
        int i = 0;
        if (args.size() != 1 || !number(args[0], i)) return "usage: cheat buff UNIT";
        game::TowerWeapon* t = towers.GetTower(i);
        if (!t) return "no unit " + args[0];
        t->StartBuff(game::BuffSkill::Bless, 0.0f);
        return {};
    });
}

}  // namespace scenes
