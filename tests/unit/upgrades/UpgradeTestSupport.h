/*
 * Builds the scene that the upgrade and spell tests share, on top of the hub's own test world. The
 * constructor creates the nodes, attaches the game's behaviours, joins them by pointers and then
 * starts the scene. Tests drive it through Buy and Key and read it through accessors that look the
 * behaviours up by node name. The spell content and the two button pictures are members, because
 * the scene's objects keep working with their addresses.
 */
#pragma once

#include <array>
#include <string>

#include "HubTestSupport.h"
#include "game/upgrades/ActivePerkButton.h"
#include "game/upgrades/ActivePerkWeapon.h"
#include "game/upgrades/Reinforce.h"
#include "game/upgrades/ReinforceAdapter.h"
#include "game/upgrades/ReinforceManager.h"
#include "game/upgrades/ReinforceUI.h"
#include "game/upgrades/SpellContent.h"

namespace upgradetest {

// A main game with the hub, the four reinforce buttons (all starting at `startCost`) on a panel at
// x = 1000, and the spell object with its five slots on a hidden board.
struct UpgradeWorld : hubtest::HubWorld {
    static constexpr float kPanelX = 1000.0f;

    game::SpellContent spells = game::SpellContent::Defaults();
    const engine::Frame* on = nullptr;
    const engine::Frame* off = nullptr;

    explicit UpgradeWorld(int mode = 0, std::array<int, 12> perks = {}, int startCost = 100) : HubWorld(mode, perks) {
        // 33 starts at height 3, then 33 landings at height 0 with the same x values, from -3 to
        // 2.76 in steps of 0.18.
        for (int i = 0; i < 33; ++i) spells.meteorPoints.push_back({-3.0f + 0.18f * static_cast<float>(i), 3.0f});
        for (int i = 0; i < 33; ++i) spells.meteorPoints.push_back({-3.0f + 0.18f * static_cast<float>(i), 0.0f});
        spells.poisonAreaPoints.assign(88, engine::Vec2{0.5f, 0.5f});
        // The two pictures are already built here although they are declared last, since all
        // members are initialised before the constructor's body runs.
        on = &pictures[0];
        off = &pictures[1];
        engine::Scene& s = Scene();
        engine::Node& node = s.CreateNode("ReinforceManager");
        auto& manager = node.AddBehaviour<game::ReinforceManager>();
        auto& adapter = node.AddBehaviour<game::ReinforceAdapter>();
        engine::Node& panel = s.CreateNode("ReinforceBoard", nullptr, engine::Space::Canvas);
        // The place of the open panel. Closed, it stands 880 units further right.
        panel.position = {kPanelX, 500.0f};
        auto& ui = node.AddBehaviour<game::ReinforceUI>(&manager, &panel);
        // The manager can be given its companions only now, because the ReinforceUI needs the
        // manager's address to be built.
        manager.SetCompanions(&adapter, &ui);
        std::array<game::Reinforce*, 4> buttons{};
        for (size_t i = 0; i < 4; ++i) {
            engine::Node& b = s.CreateNode(game::ReinforceAdapter::kButtonNames[i], &panel, engine::Space::Canvas);
            b.MakeButton();
            b.button->onPicture = on;
            b.button->offPicture = off;
            b.frame = on;
            // Level 0 and the starting price, the same for all four patterns.
            buttons[i] = &b.AddBehaviour<game::Reinforce>(0, startCost);
        }
        adapter.SetButtons(buttons, {});
        game::TowerManager& towers = Towers();
        auto& weapon = s.CreateNode("ActivePerkWeapon").AddBehaviour<game::ActivePerkWeapon>(&towers, &spells);
        towers.SetActivePerkWeapon(&weapon);
        engine::Node& board = s.CreateNode("ActivePerkBoard", nullptr, engine::Space::Canvas);
        std::array<game::ActivePerkButton*, 5> slots{};
        for (size_t i = 0; i < 5; ++i) {
            engine::Node& b = s.CreateNode("ActivePerk" + std::to_string(i), &board, engine::Space::Canvas);
            b.MakeButton();
            slots[i] = &b.AddBehaviour<game::ActivePerkButton>(&towers, &spells);
        }
        weapon.SetBoard(&board, slots, nullptr);
        // Has to stay last, so that the behaviours start with their buttons, slots and companions
        // in place.
        Started();
    }

    // Manager, adapter and panel control sit on one node, so the next three accessors share its
    // name and differ only in the type they ask for.
    game::ReinforceManager& Reinforcement() { return On<game::ReinforceManager>("ReinforceManager"); }
    game::ReinforceAdapter& Adapter() { return On<game::ReinforceAdapter>("ReinforceManager"); }
    game::ReinforceUI& Panel() { return On<game::ReinforceUI>("ReinforceManager"); }
    game::Reinforce& Button(int pattern) { return *Adapter().GetButton(pattern); }
    engine::Node& ButtonNode(int pattern) { return Button(pattern).GetNode(); }
    game::ActivePerkWeapon& Spells() { return On<game::ActivePerkWeapon>("ActivePerkWeapon"); }
    // Compares addresses, not picture contents, so it works only for buttons that were given these
    // two pictures.
    bool ShowsOn(int pattern) { return ButtonNode(pattern).frame == on; }

    // A press on a reinforce button, as its control does it.
    void Buy(int pattern) { Reinforcement().StatReinforce(ButtonNode(pattern)); }
    // One key press, one frame.
    void Key(const std::string& key) {
        engine->input.keysDown.push_back(key);
        Frames(1);
    }

private:
    std::array<engine::Frame, 2> pictures{engine::Frame{0, 500, 0, 10, 10}, engine::Frame{0, 510, 0, 10, 10}};
};

}  // namespace upgradetest
