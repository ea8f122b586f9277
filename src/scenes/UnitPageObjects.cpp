/*
 * Builds the unit page of the title: a grid of perk tiles, a grid of spell buttons and the two
 * managers that run them. BuildUnitPage moves the perk board under its page, creates the perk
 * manager and its tiles, then the spell adapter and the spell manager, and finally links the perk
 * manager to the spell manager. The order matters, because each later object is constructed with
 * the address of an earlier one. Both grids take their cell sizes from grid nodes of the layout
 * and stay empty without them. A state section then reports what both boards show.
 */
#include "scenes/UnitPageObjects.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Scene.h"
#include "scenes/CanvasNodes.h"
#include "title/Perk.h"
#include "title/PerkManager.h"
#include "title/SpellAdapter.h"
#include "title/SpellManager.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

// These columns and rows set only the cell size; the number of tiles comes from the perk count and
// the cost list, so twelve tiles fill the grid exactly.
constexpr int kPerkColumns = 4, kPerkRows = 3;
constexpr int kSpellColumns = 5;
constexpr float kTileW = 390, kTileH = 170;
// Positions on a perk tile, from its centre: the icon's disc, the sockets' row, the texts.
constexpr engine::Vec2 kIconAt{-117, -19};
constexpr float kIconSize = 120, kMarkY = 59, kMarkStep = 30, kMarkCentreX = -117, kMarkSize = 24;
// The centre and width of the text column: it runs from 70 - 110 = -40 to 70 + 110 = 180, inside
// the tile's right edge at 195.
constexpr float kTextX = 70, kTextW = 220;

// Names written BOARD.NAME in the layout (unique there) keep their last part.
void ShortenNames(engine::Node& node) {
    // Cuts after the last dot, so A.B.Name becomes Name, and a name without a dot stays unchanged.
    const size_t dot = node.name.rfind('.');
    if (dot != std::string::npos) node.name = node.name.substr(dot + 1);
    // Child returns null past the last child, which ends the loop. The recursion renames the whole
    // tree below the node.
    for (size_t k = 0; engine::Node* child = node.Child(k); ++k) ShortenNames(*child);
}

// Makes one tile per perk and returns the perks by index. An entry stays null when the grid is
// missing or the cost list has no entry for that perk, so readers must test it.
std::array<game::Perk*, game::PerkManager::kPerks> MakePerkButtons(engine::Scene& scene, const SceneContext& context,
                                                                   game::PerkManager& manager) {
    const engine::Resources& res = context.engine->resources;
    std::array<game::Perk*, game::PerkManager::kPerks> perks{};
    engine::Node* grid = scene.Find("PerkGrid");
    if (!grid) return perks;
    std::array<const engine::Frame*, 6> tiles{};
    const engine::FrameSequence& tileFrames = res.Frames("title/perk/tile");
    // Copies at most six frames; slots without a frame stay null.
    for (size_t k = 0; k < tiles.size() && k < tileFrames.size(); ++k) tiles[k] = tileFrames[k];
    const auto& costs = context.content->progress.perkCosts;
    const engine::Vec2 cell{grid->size.x / kPerkColumns, grid->size.y / kPerkRows};
    for (int i = 0; i < game::PerkManager::kPerks && i < static_cast<int>(costs.size()); ++i) {
        const std::string n = std::to_string(i);
        const std::vector<int>& cost = costs[static_cast<size_t>(i)];
        // The number of levels, held between 1 and 3, because it picks the tile picture through
        // marks - 1. A perk with an empty cost list still gets the first picture instead of index
        // -1.
        const int marks = std::clamp(static_cast<int>(cost.size()), 1, 3);
        // Places the tile at the centre of its cell, counted from the grid's centre. In a grid of
        // 1600 by 600 a cell is 400 by 200, and perk 5 falls in column 1, row 1: x is -800 + 400 *
        // 1.5 = -200 and y is -300 + 200 * 1.5 = 0.
        engine::Node& tile =
            MakeCanvasPicture(scene, "perk" + n, grid,
                              {-grid->size.x / 2 + cell.x * (static_cast<float>(i % kPerkColumns) + 0.5f),
                               -grid->size.y / 2 + cell.y * (static_cast<float>(i / kPerkColumns) + 0.5f)},
                              {kTileW, kTileH}, tiles[static_cast<size_t>(marks - 1)]);
        tile.tag = "Perk";
        tile.raycastTarget = true;
        tile.MakeButton().onPicture = tile.frame;
        MakeCanvasPicture(scene, "PerkIcon" + n, &tile, kIconAt, {kIconSize, kIconSize},
                          res.First("title/perk/icon/" + n));
        game::Perk::Links links;
        links.imagePerk = &tile;
        // The perk receives the whole set of tile pictures, not just the one the tile starts with,
        // so it can change the picture itself.
        links.spritePerkOnOff = tiles;
        for (int m = 0; m < static_cast<int>(cost.size()); ++m) {
            // Centres the row of marks under the icon: three marks stand at -147, -117 and -87,
            // two at -132 and -102.
            const float x = kMarkCentreX + kMarkStep * (static_cast<float>(m) - static_cast<float>(marks - 1) / 2);
            // One mark per cost level, pushed in level order, so amounts[m] belongs to level step
            // m.
            links.amounts.push_back(&MakeCanvasPicture(scene, "PerkMark" + n + "_" + std::to_string(m), &tile,
                                                       {x, kMarkY}, {kMarkSize, kMarkSize},
                                                       res.First("title/perk/mark")));
        }
        MakeCanvasLabel(scene, "PerkName" + n, &tile, {kTextX, -50}, {kTextW, 40}, "Perk", "perk" + n, 30,
                        engine::TextAlign::Left, {1.0f, 0.88f, 0.45f, 1});
        MakeCanvasLabel(scene, "PerkInfo" + n, &tile, {kTextX, 2}, {kTextW, 60}, "Perk", "perkinfo" + n, 21,
                        engine::TextAlign::Left);
        MakeCanvasPicture(scene, "PerkCostIcon" + n, &tile, {kTextX - kTextW / 2 + 18, 56}, {34, 34},
                          res.First("title/icon/shard"));
        links.num = &MakeCanvasLabel(scene, "PerkCost" + n, &tile, {kTextX + 24, 56}, {kTextW - 48, 40}, "", "", 30,
                                     engine::TextAlign::Left);
        // The links are moved into the perk, so they must be filled completely above; nothing may
        // read them after this line.
        perks[static_cast<size_t>(i)] = &tile.AddBehaviour<game::Perk>(i, cost, std::move(links), &manager);
    }
    return perks;
}

// Collects the pictures, slots and buttons the spell adapter works with. Lists here are counted in
// two ways: spellImages by spell number starting at 1, spellList by position starting at 0.
game::SpellAdapter::Links MakeSpellButtons(engine::Scene& scene, const SceneContext& context) {
    const engine::Resources& res = context.engine->resources;
    game::SpellAdapter::Links links;
    for (int s = 0; s < game::SpellAdapter::kSlots; ++s)
        links.equipedSpellsImage[static_cast<size_t>(s)] = scene.Find("EquipedSpell" + std::to_string(s), "Spell");
    links.blankImage = res.First("title/spell/slot");
    // Spell numbers 1.. as the running game knows them; the last entry of the list is the empty
    // slot's, not a spell.
    const auto& values = context.content->spells.spells;
    // Entry 0 and the last entry of the list are not spells, so ten entries give eight spells,
    // numbered 1 to 8. The lower bound of 0 covers a list with fewer than two entries.
    const int count = std::max(0, static_cast<int>(values.size()) - 2);
    // Fills index 0 so that a spell's number can be used directly as its index.
    links.spellImages.push_back(nullptr);
    for (int n = 1; n <= count; ++n) links.spellImages.push_back(res.First("ui/spell/" + std::to_string(n)));
    engine::Node* grid = scene.Find("SpellGrid");
    // Without a grid the links still carry the slots and pictures; only the buttons are missing.
    if (!grid) return links;
    // Rounds up to whole rows: 8 spells in 5 columns give (8 + 4) / 5 = 2. At least one row is
    // kept, because the cell height below divides by this number.
    const int rows = std::max(1, (count + kSpellColumns - 1) / kSpellColumns);
    const engine::Vec2 cell{grid->size.x / kSpellColumns, grid->size.y / static_cast<float>(rows)};
    for (int n = 1; n <= count; ++n) {
        const int i = n - 1;
        const std::string name = std::to_string(n);
        // The button's node is named with the bare spell number. The 20 taken from y lifts the
        // picture to make room for the name label, which sits 88 below its centre.
        engine::Node& button =
            MakeCanvasPicture(scene, name, grid,
                              {-grid->size.x / 2 + cell.x * (static_cast<float>(i % kSpellColumns) + 0.5f),
                               -grid->size.y / 2 + cell.y * (static_cast<float>(i / kSpellColumns) + 0.5f) - 20},
                              {130, 130}, links.spellImages[static_cast<size_t>(n)]);
        button.tag = "Spell";
        button.raycastTarget = true;
        button.MakeButton().onPicture = button.frame;
        // The first child is the outline, the second the lock.
        MakeCanvasPicture(scene, "SpellOutline" + name, &button, {0, 0}, {150, 150}, res.First("title/spell/outline"))
            .SetActive(false);
        // Must stay the second child, after the outline, since the two are told apart by their
        // order. New children belong after these two.
        MakeCanvasPicture(scene, "SpellLock" + name, &button, {38, 38}, {54, 64}, res.First("title/spell/lock"));
        MakeCanvasLabel(scene, "SpellButtonName" + name, &button, {0, 88}, {cell.x - 8, 40}, "SpellName",
                        "Spell" + name, 24);
    }
    // Relies on the layout leaving the grid empty: then the children are exactly the buttons in
    // the order made, and entry 0 is spell 1.
    for (engine::Node* n : grid->Children()) links.spellList.push_back(n);
    return links;
}

}  // namespace

// Returns plain pointers to the two managers, which live on nodes of the scene. The two callbacks
// are taken by value and moved on, deleteSavedGame to the perk manager and gameInProgress to the
// spell manager.
UnitPage BuildUnitPage(engine::Scene& scene, const SceneContext& context, game::TitleState& title,
                       std::function<bool()> gameInProgress, std::function<void()> deleteSavedGame) {
    UnitPage page;
    engine::Node* board = scene.Find("UnitPerks");
    // The board moves only if both nodes exist; with no PageUnit it stays where the layout put it.
    if (engine::Node* unitPage = scene.Find("PageUnit"); board && unitPage) board->SetParent(unitPage);
    // Runs before the lookups below, so those that search under the spell board see the shortened
    // names.
    if (engine::Node* spellBoard = scene.Find("SpellBoard")) ShortenNames(*spellBoard);

    game::PerkManager::Links pl;
    pl.perkBoard = board;
    pl.perkResetWarning = scene.Find("PerkResetWarning");
    pl.message = scene.Find("PerkMessage");
    engine::Node& node = scene.CreateNode("PerkManager");
    // Created before the tiles because every perk is given the manager's address.
    page.perks = &node.AddBehaviour<game::PerkManager>(
        &title, pl, context.content->progress.title.limits.spellAccessPerk, std::move(deleteSavedGame));
    // The perks go in before BindControls is called, so the manager already has its buttons at
    // that point.
    page.perks->SetPerks(MakePerkButtons(scene, context, *page.perks));
    page.perks->BindControls();
    title.SetPerkManager(page.perks);

    std::vector<int> costs;
    // Builds a cost list indexed by spell number. Dropping the last entry and zeroing the first
    // turns costs of 7, 20, 30, 5 into 0, 20, 30, which matches spells 1 and 2 as MakeSpellButtons
    // counts them. The empty tests cover lists of no entries or one.
    for (const auto& v : context.content->spells.spells) costs.push_back(v.cost);
    if (!costs.empty()) costs.pop_back();  // the empty slot's entry
    if (!costs.empty()) costs[0] = 0;
    auto& adapter =
        scene.CreateNode("SpellAdapter").AddBehaviour<game::SpellAdapter>(&title, MakeSpellButtons(scene, context));
    game::SpellManager::Links sl;
    sl.warningBoard = scene.Find("SpellWarning");
    sl.spellName = scene.Find("SpellName");
    sl.spellInfo = scene.Find("SpellInfo");
    sl.spellCost = scene.Find("SpellCost");
    page.spells =
        &scene.CreateNode("SpellManager")
             .AddBehaviour<game::SpellManager>(&title, &adapter, sl, std::move(costs), std::move(gameInProgress));
    // Set afterwards because the spell manager did not exist when the perk manager was
    // constructed.
    page.perks->SetSpellManager(page.spells);

    // Copies of the two pointers for the section below. Capturing PAGE by reference would leave
    // the lambda with a dead local once this function returns.
    game::PerkManager* perks = page.perks;
    game::SpellManager* spells = page.spells;
    scene.AddStateSection("title", [&scene, perks, spells](nlohmann::json& t) {
        auto shown = [&scene](const char* name) {
            engine::Node* n = scene.Find(name);
            return n && n->ActiveInHierarchy();
        };
        nlohmann::json costs = nlohmann::json::array(), levels = nlohmann::json::array();
        // A perk without a button is written as 0 in both lists, so position i always stands for
        // perk i.
        for (int i = 0; i < game::PerkManager::kPerks; ++i) {
            const game::Perk* p = perks->GetPerkButton(i);
            costs.push_back(p ? p->ShownCost() : 0);
            levels.push_back(p ? p->Level() : 0);
        }
        t["perkBoard"] = {{"shown", shown("UnitPerks")},
                          {"levelsShown", levels},
                          {"costsShown", costs},
                          {"messageKey", perks->MessageKey()},
                          {"message", perks->MessageText()},
                          {"resetWarning", shown("PerkResetWarning")}};
        // The adapter may be null; the lists of open spells and marks are then empty and the
        // single values read 0.
        const game::SpellAdapter* a = spells->Adapter();
        nlohmann::json open = nlohmann::json::array(), marks = nlohmann::json::array();
        // Spells are numbered from 1 but the lists from 0, so open[0] and marks[0] describe spell
        // 1.
        for (int n = 1; a && n <= a->SpellCount(); ++n) {
            open.push_back(a->IsOpen(n));
            marks.push_back(spells->MarkOf(n));
        }
        t["spellBoard"] = {{"shown", shown("SpellBoard")},
                           {"access", a ? a->BlockLevel() : 0},
                           {"open", open},
                           {"marks", marks},
                           {"equipOrder", spells->EquipOrder()},
                           {"slots", spells->GetEquipedSpells()},
                           {"outlined", a ? a->OutlinedPosition() : 0},
                           {"detail", spells->Shown()},
                           {"cost", spells->ShownCost()},
                           {"warning", shown("SpellWarning")},
                           {"resetWarning", shown("SpellResetWarning")}};
    });
    return page;
}

}  // namespace scenes
