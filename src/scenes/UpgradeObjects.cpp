/*
 * Attaches the reinforcement and spell behaviours to nodes the scene already holds, and connects
 * clicks, digit displays, state output and cheats to them. Reinforcement is built first, then the
 * spells, and the state readers last, because those hold references to the manager and the weapon
 * built before them. Nodes of the layout are looked up by name and skipped when absent, which
 * leaves null entries in the button arrays that the readers step over. The click handlers, readers
 * and cheats keep references to the scene, the game manager and the behaviours, so these must live
 * as long as the callbacks can run.
 */
#include "scenes/UpgradeObjects.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Parse.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"
#include "game/interface/UIManager.h"
#include "game/towers/TowerManager.h"
#include "game/upgrades/ActivePerkButton.h"
#include "game/upgrades/ActivePerkWeapon.h"
#include "game/upgrades/Reinforce.h"
#include "game/upgrades/ReinforceAdapter.h"
#include "game/upgrades/ReinforceManager.h"
#include "game/upgrades/ReinforceUI.h"
#include "scenes/MainStatus.h"
#include "scenes/PlayerView.h"

namespace scenes {
namespace {

// The starting level and price of each pattern's reinforcement, Spade, Diamond, Heart, Clover.
constexpr int kStartCount = 0;
constexpr std::array<int, 4> kStartCost{100, 100, 100, 100};
constexpr int kLevelDigits = 2;
constexpr int kCostDigits = 5;
constexpr int kSpellCostDigits = 3;
constexpr int kManaDigits = 4;
// Pictures the spell slots fall back to when an atlas lacks the spell icons ("ui/spell/<value>").
constexpr std::array<const char*, game::ActivePerkButton::kSpellValues> kSpellIconStandIns{
    "",
    "unit/Tower/buff/bless",
    "unit/Projectile/mage/mage",
    "unit/Enemy/mark/execution",
    "unit/Enemy/mark/freeze",
    "unit/Projectile/perkarea/perkarea",
    "unit/Enemy/mark/bind",
    "unit/Tower/buff/manarecovery",
    "unit/Enemy/mark/rune_sword",
    "unit/Enemy/mark/slow",
    "unit/Tower/buff/berserk",
    ""};

// Puts a digit display on the named node and returns it, or returns null when the scene has no
// such node. Callers pass the result on untested, so whatever receives it gets that null. Each
// call adds another behaviour, so ask for a given node only once.
game::NumManager* Digits(engine::Scene& scene, const std::string& name, int slots) {
    engine::Node* node = scene.Find(name);
    return node ? &node->AddBehaviour<game::NumManager>(slots) : nullptr;
}

// Shared by the open and the fold button, so that the sound, the manager's flag, the panel's
// movement and the open button change together. The open button is inactive while the board is
// open and comes back when it folds.
void SetBoardOpen(engine::Scene& scene, game::GameManager& gm, game::ReinforceManager& manager, bool open) {
    gm.PlaySound("ReinforceBoard");
    manager.SetReinforceCheck(open);
    manager.ReinforceMove(open);
    if (engine::Node* openControl = scene.Find("Reinforce", "ReinforceButton")) openControl->SetActive(!open);
}

void BuildReinforce(engine::Scene& scene, game::GameManager& gm) {
    // BuildUpgradeObjects looks this node up by the same name and uses the result without a null
    // test, so a rename has to be made in both places.
    engine::Node& node = scene.CreateNode("ReinforceManager");
    auto& manager = node.AddBehaviour<game::ReinforceManager>(&gm);
    auto& adapter = node.AddBehaviour<game::ReinforceAdapter>();
    auto& ui = node.AddBehaviour<game::ReinforceUI>(&manager, scene.Find("ReinforceBoard"));
    // The three refer to one another: the UI takes the manager in its constructor, so the manager
    // has to exist first and is told of its companions afterwards. AddState later asks the manager
    // for the adapter.
    manager.SetCompanions(&adapter, &ui);
    // The interface facade reaches the manager directly rather than finding it by name at every
    // save.
    if (engine::Node* facadeNode = scene.Find("UIManager"))
        if (auto* facade = facadeNode->GetBehaviour<game::UIManager>()) {
            // The links are copied, changed in one member and set again as a whole, which keeps
            // the other links the facade already had.
            game::UIManager::Links links = facade->GetLinks();
            links.reinforceManager = &manager;
            facade->SetLinks(links);
        }
    // The index is the pattern number and is shared by the names, prices, buttons and effects, so
    // an absent button leaves a null at its own place and doesn't move the others.
    std::array<game::Reinforce*, 4> buttons{};
    std::array<engine::Node*, 4> effects{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The other node names derive from the button's: a button named X has its digits on XLevel
        // and XCost and its effect on XEffect.
        const std::string name = game::ReinforceAdapter::kButtonNames[i];
        engine::Node* button = scene.Find(name, "ReinforceButton");
        // Skipping here also leaves the effect entry null, even if the scene has an effect node of
        // that name.
        if (!button) continue;
        auto& reinforce = button->AddBehaviour<game::Reinforce>(kStartCount, kStartCost[i]);
        reinforce.SetDisplays(Digits(scene, name + "Level", kLevelDigits), Digits(scene, name + "Cost", kCostDigits));
        buttons[i] = &reinforce;
        effects[i] = scene.Find(name + "Effect");
        if (button->button)
            button->button->onClick = [&gm, &manager, &adapter](engine::Node& control) {
                // The manager handles the press first, and only then does the adapter check the
                // costs, so that the buttons are judged by the state the press left behind.
                gm.PlaySound("Reinforce");
                manager.StatReinforce(control);
                adapter.ButtonsCheckCost();
            };
    }
    // Handed over once the loop is done, since the entries are filled in there one by one.
    adapter.SetButtons(buttons, effects);
    if (engine::Node* open = scene.Find("Reinforce", "ReinforceButton"); open && open->button)
        open->button->onClick = [&scene, &gm, &manager](engine::Node&) { SetBoardOpen(scene, gm, manager, true); };
    if (engine::Node* fold = scene.Find("Fold", "ReinforceButton"); fold && fold->button)
        fold->button->onClick = [&scene, &gm, &manager](engine::Node&) { SetBoardOpen(scene, gm, manager, false); };
}

// Creates the weapon, gives the spell slots their pictures, displays and clicks, and returns the
// weapon for the state readers and the mana cheat. A scene without a tower manager passes null to
// the weapon and to the slot buttons, and the link back from the towers is left out.
game::ActivePerkWeapon& BuildSpells(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    game::TowerManager* towers = nullptr;
    if (engine::Node* n = scene.Find("TowerManager")) towers = n->GetBehaviour<game::TowerManager>();
    const game::SpellContent* content = &context.content->spells;
    auto& weapon = scene.CreateNode("ActivePerkWeapon").AddBehaviour<game::ActivePerkWeapon>(towers, content);
    if (towers) towers->SetActivePerkWeapon(&weapon);
    const engine::Resources& res = context.engine->resources;
    // Indexed by spell value, so a slot can pick its picture directly from its value.
    std::array<const engine::Frame*, game::ActivePerkButton::kSpellValues> icons{};
    // Skips the first and the last spell value, whose entries stay null. With twelve values the
    // loop covers 1 to 10.
    for (size_t v = 1; v + 1 < icons.size(); ++v) {
        const std::string path = "ui/spell/" + std::to_string(v);
        icons[v] = res.First(res.Has(path) ? path : kSpellIconStandIns[v]);
    }
    std::array<game::ActivePerkButton*, game::ActivePerkWeapon::kSlots> slots{};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Every node of a slot is named from its index: slot 2 uses ActivePerk2 with
        // ActivePerk2Icon, ActivePerk2Cost, ActivePerk2Name and ActivePerk2Locked.
        const std::string name = "ActivePerk" + std::to_string(i);
        engine::Node* slot = scene.Find(name, "ActivePerk");
        if (!slot) continue;
        auto& button = slot->AddBehaviour<game::ActivePerkButton>(towers, content);
        button.SetPictures(icons, scene.Find(name + "Icon"), Digits(scene, name + "Cost", kSpellCostDigits));
        button.SetNameLabel(scene.Find(name + "Name"), scene.Find(name + "Locked"), &gm);
        slots[i] = &button;
        // The captured name is itself a reference, so the handler refers to this slot's behaviour
        // and stays valid after the loop has moved on to the next slot.
        if (slot->button) slot->button->onClick = [&button](engine::Node&) { button.StartAcitvePerk(); };
    }
    weapon.SetBoard(scene.Find("ActivePerkBoard"), slots, Digits(scene, "ActivePerkMana", kManaDigits));
    if (engine::Node* open = scene.Find("ActivePerkOpen", "ActivePerk"); open && open->button)
        open->button->onClick = [&weapon, &gm](engine::Node&) {
            gm.PlaySound("BoardChange");
            weapon.ViewActivePerkBoard();
        };
    return weapon;
}

// Registers callbacks that read the manager and the weapon when they are called, so they report
// the values of that moment and not those at building time.
void AddState(engine::Scene& scene, game::ReinforceManager& manager, game::ActivePerkWeapon& weapon) {
    // The panel is held by a named handle and resolved on each call. If it can't be found, the
    // board is reported as not shown, with x at 0.
    scene.AddStateSection("main",
                          [&scene, &manager, board = engine::NodeHandle("ReinforceBoard")](nlohmann::json& main) {
                              nlohmann::json reinforce = nlohmann::json::array();
                              const game::ReinforceAdapter* adapter = manager.GetAdapter();
                              for (int i = 0; i < game::ReinforceAdapter::kPatterns; ++i) {
                                  const game::Reinforce* r = adapter ? adapter->GetButton(i) : nullptr;
                                  // An absent button adds no entry, so a position in the list is
                                  // not always the pattern number: without button 1, the second
                                  // entry describes pattern 2.
                                  if (!r) continue;
                                  const engine::Node& n = r->GetNode();
                                  // A button counts as on while its node shows the "on" picture,
                                  // and a node without a button part counts as on too. The state
                                  // thus follows what is drawn and does not work out the price
                                  // again.
                                  const bool on = !n.button || n.frame == n.button->onPicture;
                                  reinforce.push_back({{"level", r->reinforceCount},
                                                       {"price", r->reinforceCost},
                                                       {"saved", manager.GetReinforceAmount(i)},
                                                       {"on", on},
                                                       {"effects", adapter->EffectCount(i)}});
                              }
                              main["reinforce"] = std::move(reinforce);
                              engine::Node* panel = board.Get(scene);
                              main["reinforceBoard"] = {{"open", manager.GetReinforceCheck()},
                                                        {"shown", panel && panel->ActiveSelf()},
                                                        {"x", panel ? panel->position.x : 0.0f},
                                                        {"discount", manager.GetPerkDiscount()}};
                          });
    scene.AddReader<PlayerView>([&manager](PlayerView& v) {
        // The count is reset on each read and then serves as the write index, so the prices of the
        // present buttons are packed without gaps. The loop also stops when the view has no place
        // left.
        v.reinforceButtons = 0;
        const game::ReinforceAdapter* adapter = manager.GetAdapter();
        for (int i = 0; i < game::ReinforceAdapter::kPatterns && v.reinforceButtons < PlayerView::kPatterns; ++i)
            if (const game::Reinforce* r = adapter ? adapter->GetButton(i) : nullptr)
                v.reinforcePrices[static_cast<size_t>(v.reinforceButtons++)] = r->reinforceCost;
    });
    scene.AddReader<MainStatus>([&weapon](MainStatus& s) {
        // Packed in the same way: empty slots are passed over, and spellCount tells how many
        // entries hold values from this read. CanCast is asked on each read.
        s.spellCount = 0;
        for (int i = 0; i < game::ActivePerkWeapon::kSlots; ++i)
            if (const game::ActivePerkButton* b = weapon.GetActivePerkButton(i))
                s.spells[static_cast<size_t>(s.spellCount++)] = {b->perkValue, b->perkName, b->perkCost,
                                                                 weapon.CanCast(b->perkValue)};
        s.spellBoardShown = weapon.GetBoardCheck();
        s.spellFlags = weapon.GetActivePerkCheck();
        s.meteorsLanded = weapon.GetMeteorsLanded();
        s.poisonAreas = weapon.GetPoisonAreas();
    });
}

}  // namespace

void BuildUpgradeObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    BuildReinforce(scene, gm);
    game::ActivePerkWeapon& weapon = BuildSpells(scene, context, gm);
    // BuildReinforce returns nothing, so its manager is fetched by name. It has just been created
    // there, which is why the lookup needs no null test.
    auto* manager = scene.Find("ReinforceManager")->GetBehaviour<game::ReinforceManager>();
    AddState(scene, *manager, weapon);
    scene.AddCheat("mana", [&weapon](const std::vector<std::string>& args) -> std::string {
        // A wrong number of arguments and text that is no integer both leave the optional empty,
        // so one test covers them and negative numbers. Only the lower bound is checked here; a
        // large number goes to the weapon as it is.
        std::optional<int> n = args.size() == 1 ? engine::ParseInt(args[0]) : std::nullopt;
        if (!n || *n < 0) return "usage: cheat mana N (0 or more; the pool keeps at most 2000)";
        weapon.SetCurrentMana(*n);
        return {};
    });
    // Equips a spell in a slot as the loadout would at the start of a game.
    scene.AddCheat("spell", [&gm](const std::vector<std::string>& args) -> std::string {
        std::optional<int> slot = args.size() == 2 ? engine::ParseInt(args[0]) : std::nullopt;
        std::optional<int> value = args.size() == 2 ? engine::ParseInt(args[1]) : std::nullopt;
        // Both optionals are filled only when exactly two arguments came, so a missing or extra
        // one ends in the usage text as well. Value 11 is accepted and 12 refused.
        if (!slot || !value || *slot < 0 || *slot >= game::ActivePerkWeapon::kSlots || *value < 0 || *value > 11)
            return "usage: cheat spell SLOT VALUE (SLOT 0..4, VALUE 0..11)";
        gm.SetActivePerkButton(*slot, *value);
        return {};
    });
}

}  // namespace scenes
