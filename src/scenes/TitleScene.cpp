/*
 * Builds the title scene by creating its nodes from the layout, looking them up by name and
 * handing them to the managers as bundles of links. BuildTitleScene fixes the order: layout first,
 * then the shared TitleState, then the flow, menu and dictionary that depend on it, then the unit
 * page, and then the TitleButton that joins them all. The shop, cloud panel and achievements
 * follow once the buttons are bound. The helpers above it generate what the layout leaves to code,
 * namely dictionary pages and high score lines, and publish the scene's state for tests and bots.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/board/ObjectDetector.h"
#include "game/enemies/EnemyTypes.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameModes.h"
#include "game/poker/DeckResult.h"
#include "game/towers/TowerTypes.h"
#include "persistence/PlayerSaveLoad.h"
#include "platform/AsyncFileWriter.h"
#include "scenes/AchievementObjects.h"
#include "scenes/CanvasNodes.h"
#include "scenes/CloudPanelObjects.h"
#include "scenes/CommonObjects.h"
#include "scenes/FrontScenes.h"
#include "scenes/InterfaceObjects.h"
#include "scenes/SaveObjects.h"
#include "scenes/ShopObjects.h"
#include "scenes/UnitPageObjects.h"
#include "title/DictManager.h"
#include "title/MainmenuManager.h"
#include "title/TitleButton.h"
#include "title/TitleSceneFlow.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

// Index i names the same menu page in both lists, and the order is the page order given to
// MainmenuManager. The dictionary's tabs and boards below are paired in the same way.
constexpr const char* kPages[] = {"PageCombat", "PageShop", "PageUnit", "PageAchievement"};
constexpr const char* kTabTexts[] = {"TextCombat", "TextShop", "TextUnit", "TextAchievement"};
constexpr const char* kDictTabs[] = {"Notice", "InGame", "OutGame", "Question"};
constexpr const char* kDictBoards[] = {"DictNotice", "DictInGame", "DictOutGame", "DictQuestion"};
// The in-game tab's pages the builder fills from the content.
constexpr int kInGameTab = 1;
// Positions among the in-game board's "DictPage" children, counted from 0 in child order. Moving a
// page in the layout changes which one gets filled.
constexpr int kHandsPage = 1, kUnitsPage = 2, kEnemiesPage = 3;
// Only the column counts are fixed; the row counts are worked out from the number of entries, so
// more entries make the cells lower, not narrower.
constexpr int kUnitColumns = 7;
constexpr int kEnemyColumns = 4;
constexpr int kHandColumns = 2;

// The height is given and the width follows the frame's full proportions: a frame of 60 by 120 at
// height 100 becomes 50 wide. A missing frame, or one without height, gives a square and avoids
// dividing by zero. The picture sorts one above its parent so that it is drawn over it.
engine::Node& MakePicture(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                          float height, const engine::Frame* frame) {
    engine::Node& n = scene.CreateNode(name, parent, engine::Space::Canvas);
    n.position = pos;
    n.frame = frame;
    const float aspect = frame && frame->FullH() > 0 ? static_cast<float>(frame->FullW()) / frame->FullH() : 1.0f;
    n.size = {height * aspect, height};
    n.sortOrder = parent ? parent->sortOrder + 1 : 0;
    return n;
}

// A grid cell's centre within a page of `size`, `columns` wide.
engine::Vec2 Cell(int index, int columns, int rows, engine::Vec2 size) {
    // Positions are measured from the page's centre with y growing downwards. On a 700 by 400 page
    // with 7 columns and 2 rows a cell is 100 by 200, so index 8 falls in column 1, row 1, centred
    // at (-200, 100).
    const float w = size.x / columns, h = size.y / rows;
    return {-size.x / 2 + w * (static_cast<float>(index % columns) + 0.5f),
            -size.y / 2 + h * (static_cast<float>(index / columns) + 0.5f)};
}

// The dictionary's pages of every unit, every enemy kind and the hands that summon the units.
void FillDictionary(engine::Scene& scene, const SceneContext& context, game::DictManager::Links& dict) {
    const engine::Resources& res = context.engine->resources;
    // These page pointers come from DictLinks, which must therefore have run first on the same
    // links.
    auto& pages = dict.pages[kInGameTab];
    const auto& units = context.content->units.units;
    // The index i picks both a unit and the hand that summons it, so the count stops at the
    // shorter of the two ranges.
    const int unitCount = std::min<int>(game::kHandRankCount, static_cast<int>(units.size()));
    // A layout with fewer pages, or a null entry, just leaves this page unfilled.
    if (engine::Node* page = pages.size() > kUnitsPage ? pages[kUnitsPage] : nullptr) {
        // Division rounded up: 10 units in 7 columns give (10 + 6) / 7 = 2 rows, the second one
        // partly empty.
        const int rows = (unitCount + kUnitColumns - 1) / kUnitColumns;
        const engine::Vec2 cell{page->size.x / kUnitColumns, page->size.y / rows};
        for (int i = 0; i < unitCount; ++i) {
            const std::string n = std::to_string(i),
                              kind = game::FrameSetName(units[static_cast<size_t>(i)].animationType);
            engine::Node& box = scene.CreateNode("DictUnit" + n, page, engine::Space::Canvas);
            box.position = Cell(i, kUnitColumns, rows, page->size);
            // Taking 12 off the cell leaves a gap of 6 on each side, so neighbouring cards stand
            // 12 apart.
            box.size = {cell.x - 12, cell.y - 12};
            box.frame = res.First("dict/card");
            box.sortOrder = page->sortOrder + 1;
            // Children are placed from the card's centre, so the upper edge lies at minus half the
            // height. Measured from it, the picture covers 6 to 106, the name 101 to 135, the hand
            // 135 to 175 and the description 176 to 248; changing one height means moving the
            // lines under it.
            const float top = -box.size.y / 2;
            // The frame set's name appears twice in the path, as folder and as file prefix: "abc"
            // gives "unit/Tower/abc/abc_idle".
            MakePicture(scene, "DictUnitPicture" + n, &box, {0, top + 56}, 100,
                        res.First("unit/Tower/" + kind + "/" + kind + "_idle"));
            MakeCanvasLabel(scene, "DictUnitName" + n, &box, {0, top + 118}, {box.size.x - 10, 34}, "Poker", "Unit" + n,
                            23);
            MakeCanvasLabel(scene, "DictUnitHand" + n, &box, {0, top + 155}, {box.size.x - 10, 40}, "Poker",
                            game::DeckResultName(i), 17, engine::TextAlign::Centre, {1.0f, 0.85f, 0.4f, 1});
            MakeCanvasLabel(scene, "DictUnitInfo" + n, &box, {0, top + 212}, {box.size.x - 16, 72}, "Dict",
                            "unitinfo" + n, 19);
        }
    }
    if (engine::Node* page = pages.size() > kEnemiesPage ? pages[kEnemiesPage] : nullptr) {
        // Keeps the first Normal template of each kind, in content order, so several templates of
        // one kind yield one card. This also keeps the node names unique, as they are made from
        // the kind. The pointers refer into the content and are used only while the page is built.
        std::vector<const game::EnemyTemplate*> kinds;
        for (const game::EnemyTemplate& t : context.content->enemies.templates)
            if (t.type == game::EnemyType::Normal &&
                std::none_of(kinds.begin(), kinds.end(), [&t](const auto* k) { return k->kind == t.kind; }))
                kinds.push_back(&t);
        const int count = static_cast<int>(kinds.size());
        // Rounded up like the unit rows, so 9 kinds in 4 columns give 3 rows. The minimum of 1
        // keeps the cell height finite when no kind was found.
        const int rows = std::max(1, (count + kEnemyColumns - 1) / kEnemyColumns);
        const engine::Vec2 cell{page->size.x / kEnemyColumns, page->size.y / rows};
        for (int i = 0; i < count; ++i) {
            const std::string kind(game::EnemyKindsName(kinds[static_cast<size_t>(i)]->kind));
            engine::Node& box = scene.CreateNode("DictEnemy" + kind, page, engine::Space::Canvas);
            box.position = Cell(i, kEnemyColumns, rows, page->size);
            box.size = {cell.x - 12, cell.y - 12};
            box.frame = res.First("dict/card");
            box.sortOrder = page->sortOrder + 1;
            // The picture's centre lies 80 from the left edge, so a square one covers 5 to 155.
            // The name runs from 150 and the description from 160, both ending 10 short of the
            // right edge. Vertically the name takes 18 to 62 from the top and the description
            // starts at 75.
            const float left = -box.size.x / 2;
            MakePicture(scene, "DictEnemyPicture" + kind, &box, {left + 80, 0}, 150,
                        res.First(kinds[static_cast<size_t>(i)]->sprites.walk));
            MakeCanvasLabel(scene, "DictEnemyName" + kind, &box,
                            {left + 150 + (box.size.x - 160) / 2, -box.size.y / 2 + 40}, {box.size.x - 160, 44}, "Dict",
                            "enemy_" + kind, 24, engine::TextAlign::Left);
            MakeCanvasLabel(scene, "DictEnemyInfo" + kind, &box, {left + 160 + (box.size.x - 170) / 2, 30},
                            {box.size.x - 170, box.size.y - 90}, "Dict", "enemyinfo_" + kind, 21,
                            engine::TextAlign::Left);
        }
    }
    if (engine::Node* page = pages.size() > kHandsPage ? pages[kHandsPage] : nullptr) {
        // Each hand gets a cell here, even if the content has fewer units than there are hands.
        const int rows = (game::kHandRankCount + kHandColumns - 1) / kHandColumns;
        const engine::Vec2 cell{page->size.x / kHandColumns, page->size.y / rows};
        for (int i = 0; i < game::kHandRankCount; ++i) {
            const std::string n = std::to_string(i);
            // Hand and unit share one cell. In fractions of its width from the centre, the hand's
            // label spans -0.475 to 0.075 and the unit's 0.11 to 0.49, so the two don't touch.
            const engine::Vec2 at = Cell(i, kHandColumns, rows, page->size);
            MakeCanvasLabel(scene, "DictHand" + n, page, {at.x - cell.x * 0.2f, at.y}, {cell.x * 0.55f, cell.y},
                            "Poker", game::DeckResultName(i), 26, engine::TextAlign::Left, {1.0f, 0.85f, 0.4f, 1});
            MakeCanvasLabel(scene, "DictHandUnit" + n, page, {at.x + cell.x * 0.3f, at.y}, {cell.x * 0.38f, cell.y},
                            "Poker", "Unit" + n, 26, engine::TextAlign::Left);
        }
    }
}

// Names in a layout file are unique, so the dictionary's controls are written there as
// "BOARD.1", "BOARD.1.Text", "Notice.Text"...; the dispatcher and the dictionary know them by the
// last part ("1", "Text").
void ShortenDictNames(engine::Node& node) {
    // "BOARD.1.Text" becomes "Text", and a name without a dot stays as it is. Many nodes end up
    // sharing a name, so a lookup by the full layout name no longer works afterwards and a short
    // name alone may be ambiguous.
    const size_t dot = node.name.rfind('.');
    if (dot != std::string::npos) node.name = node.name.substr(dot + 1);
    // Child returns null past the last child, which ends the loop; the whole subtree is renamed,
    // depth first.
    for (size_t k = 0; engine::Node* child = node.Child(k); ++k) ShortenDictNames(*child);
}

game::DictManager::Links DictLinks(engine::Scene& scene, const engine::Resources& res) {
    // Renaming comes before the lookups below, so the layout's dotted names are already gone when
    // tabs and children are collected.
    if (engine::Node* board = scene.Find("DictBoard")) ShortenDictNames(*board);
    game::DictManager::Links d;
    for (int t = 0; t < game::DictManager::kTabs; ++t) {
        d.tabButtons[t] = {scene.Find(kDictTabs[t], "Dict"), res.First("dict/tab"), res.First("dict/tab_off")};
        engine::Node* board = scene.Find(kDictBoards[t]);
        // Stored even when null, so a missing board leaves its slot empty together with its lists
        // of categories and pages, while the other tabs are still filled.
        d.DictBoards[t] = board;
        if (!board) continue;
        // Sorts the board's direct children into category buttons, by tag, and pages, by name
        // prefix. Both lists keep child order, and other children are passed over. The rfind call
        // with position 0 tests only the start of the name.
        for (size_t k = 0; engine::Node* child = board->Child(k); ++k) {
            if (child->tag == "Dict")
                d.contents[t].push_back({child, res.First("dict/category"), res.First("dict/category_off")});
            else if (child->name.rfind("DictPage", 0) == 0)
                d.pages[t].push_back(child);
        }
    }
    return d;
}

// The high score of every mode on the history board's left half, a line each.
void AddHighScoreLines(engine::Scene& scene) {
    engine::Node* board = scene.Find("HistoryBoard");
    if (!board) return;
    for (int m = 0; m < game::kModeCount; ++m) {
        // Lines are 58 apart and 52 high, leaving 6 between them: mode 0 sits at y -330 and mode 3
        // at -156.
        const float y = -330.0f + 58.0f * static_cast<float>(m);
        const std::string n = std::to_string(m);
        MakeCanvasLabel(scene, "TextModeName" + n, board, {-510, y}, {480, 52}, "Title", "modename" + n + "_key", 32,
                        engine::TextAlign::Left);
        // The mode number ends the node's name because both the TitleButton links and the state
        // section find the line again as "TextHighScore" plus that number.
        MakeCanvasLabel(scene, "TextHighScore" + n, board, {-80, y}, {300, 52}, "", "", 34, engine::TextAlign::Right,
                        {1.0f, 0.88f, 0.45f, 1});
    }
}

// What a title control would show and do, for tests and bots.
void AddTitleState(engine::Scene& scene, const game::MainmenuManager& menu, const game::TitleButton& buttons,
                   const game::DictManager& dict, const game::TitleSceneFlow& flow) {
    // The callback keeps references, so the scene and the four managers must live as long as the
    // section is in use.
    scene.AddStateSection("title", [&scene, &menu, &buttons, &dict, &flow](nlohmann::json& s) {
        auto shown = [&scene](const char* name) {
            engine::Node* n = scene.Find(name);
            return n && n->ActiveInHierarchy();
        };
        // Unlike the shop's state, this reads a label even while it is hidden; visibility is
        // reported separately through the shown fields.
        auto text = [&scene](const char* name) {
            engine::Node* n = scene.Find(name);
            return n && n->label ? n->label->text : std::string();
        };
        s["trialMax"] = menu.GetTrialModeMax();
        s["difficulty"] = menu.ShownDifficulty();
        s["trialSelector"] = shown("TrialSelector");
        auto key = [&scene](const char* name) {
            engine::Node* n = scene.Find(name);
            return n && n->label ? n->label->key : std::string();
        };
        s["modeInfo"] = text("TextInfo");
        s["modeInfoKey"] = key("TextInfo");
        s["trialName"] = text("TextTrialMode");
        s["trialNameKey"] = key("TextTrialMode");
        s["trialInfoKey"] = key("TextTrialInfo");
        std::vector<bool> locks;
        // The order is hard, then hell, matching the lock links given to the menu.
        for (const char* lock : {"LockHard", "LockHell"}) locks.push_back(shown(lock));
        s["locks"] = locks;
        s["loadGameMode"] = buttons.GetLoadGameMode();
        s["isLoadFile"] = buttons.GetIsLoadFile();
        s["isFileDelete"] = buttons.GetIsFileDelete();
        s["exitState"] = buttons.GetExitState();
        s["warningText"] = text("TextWarning");
        s["warningKey"] = key("TextWarning");
        s["boards"] = {{"dimmed", shown("OutBackGround")}, {"window", shown("WarningWindow")},
                       {"setting", shown("SettingBoard")}, {"cloud", shown("CloudBoard")},
                       {"dict", shown("DictBoard")},       {"history", shown("HistoryBoard")},
                       {"update", shown("UpdateBoard")}};
        s["dictTab"] = dict.GetCurrentDictButton();
        s["dictCategory"] = dict.GetCurrentCategoryButton();
        s["curtain"] = flow.CurtainAlpha();
        s["leaving"] = flow.NextScene();
        const game::TitleData& d = game::TitleState::Data();
        s["settings"] = {{"speed", d.speed}, {"autoFlip", d.autoFlip}, {"cameraShake", d.cameraShake}};
        const engine::Node* shake = scene.Find("TextCameraShake");
        s["settings"]["cameraShakeText"] = shake && shake->label ? shake->label->text : std::string();
        std::vector<std::string> scores;
        for (int m = 0; m < game::kModeCount; ++m) {
            engine::Node* n = scene.Find("TextHighScore" + std::to_string(m));
            scores.push_back(n && n->label ? n->label->text : std::string());
        }
        s["highScoresShown"] = scores;
        s["shardsShown"] = text("MainMenuShard");
        s["redShardsShown"] = text("RedShard");
        s["languageShown"] = text("TextLanguage");
        s["combatTabShown"] = text("TextCombat");
        s["newGameShown"] = text("TextNewGame");
        s["lastUrl"] = buttons.GetLastUrl();
        // A missing slider reports -1. The comparison goes through std::string because comparing
        // two char pointers would compare addresses, not text.
        for (const char* slider : {"SoundSlider", "MusicSlider"}) {
            engine::Node* n = scene.Find(slider);
            s[slider == std::string("SoundSlider") ? "soundSlider" : "musicSlider"] =
                n && n->slider ? n->slider->value : -1.0f;
        }
    });
}

}  // namespace

void BuildTitleScene(engine::Scene& scene, const SceneContext& context) {
    BuildCommonObjects(scene, context);
    BuildLayout(scene, context);
    const engine::Resources& res = context.engine->resources;
    WireSlider(scene, "SoundSlider");
    WireSlider(scene, "MusicSlider");
    // Needs the layout's history board, and must come before the TitleButton links look up the
    // "TextHighScore" nodes it creates.
    AddHighScoreLines(scene);

    // The state comes before the managers because each of them is constructed with its address or,
    // like the TitleButton, receives it in a bundle.
    game::TitleState& title = BuildTitleState(scene, context);
    engine::Node& titleNode = title.GetNode();
    game::TitleSceneFlow::Links flowLinks;
    flowLinks.SceneSwapBackground = scene.Find("SceneSwapBackground");
    // The flow shares the title state's node, whereas the menu, dictionary and buttons each get a
    // node of their own.
    auto& flow = titleNode.AddBehaviour<game::TitleSceneFlow>(&title, flowLinks);

    game::MainmenuManager::Links m;
    // The two lock arrays hold hard and hell only, so their index is one behind modeButtons, where
    // easy comes first.
    m.imageModeButtonLock = {scene.Find("LockHard"), scene.Find("LockHell")};
    m.modeButtons = {scene.Find("ButtonEasy"), scene.Find("ButtonHard"), scene.Find("ButtonHell")};
    m.spriteModeButtonLock = {res.First("title/mode/hard"), res.First("title/mode/hell")};
    for (int i = 0; i < game::MainmenuManager::kPages; ++i) {
        m.menuButtons[i] = scene.Find(kPages[i]);
        m.TextTransform[i] = scene.Find(kTabTexts[i]);
    }
    m.imageGameMode = scene.Find("ImageGameMode");
    const engine::FrameSequence& emblems = res.Frames("title/emblem");
    // Stops at the shorter of the two lists, so with too few emblem frames the remaining slots
    // keep their initial value and nothing is read past the end. The badge loop does the same with
    // a limit of 2.
    for (size_t i = 0; i < m.spriteGameMode.size() && i < emblems.size(); ++i) m.spriteGameMode[i] = emblems[i];
    m.textInfo = scene.Find("TextInfo");
    m.HistoryBoard = scene.Find("HistoryBoard");
    m.UpdateBoard = scene.Find("UpdateBoard");
    m.imageUpdateBoardIcon = scene.Find("ImageUpdateBoardIcon");
    const engine::FrameSequence& badge = res.Frames("title/icon/badge");
    for (size_t i = 0; i < 2 && i < badge.size(); ++i) m.spriteUpdateIcon[i] = badge[i];
    m.buttonTrialUpDown = scene.Find("TrialSelector");
    m.textTrialMode = scene.Find("TextTrialMode");
    m.textTrialInfo = scene.Find("TextTrialInfo");
    auto& menu = scene.CreateNode("MainmenuManager").AddBehaviour<game::MainmenuManager>(&title, m);

    // Three steps in a fixed order: collect the boards and pages, add the generated entries to
    // those pages, then give the links to the manager.
    game::DictManager::Links d = DictLinks(scene, res);
    FillDictionary(scene, context, d);
    auto& dict = scene.CreateNode("DictManager").AddBehaviour<game::DictManager>(&title, d);

    game::TitleButton::Links b;
    b.OutBackGround = scene.Find("OutBackGround");
    b.window = scene.Find("WarningWindow");
    b.setting = scene.Find("SettingBoard");
    b.cloud = scene.Find("CloudBoard");
    b.dictBoard = scene.Find("DictBoard");
    b.achieve = {scene.Find("Achieve1"), scene.Find("Achieve2")};
    b.textWarning = scene.Find("TextWarning");
    b.textLoadGame = scene.Find("TextLoadGame");
    b.buttonLoadGame = scene.Find("ButtonLoadGame");
    b.speedToggle = scene.Find("ButtonSpeed");
    b.autoFlipToggle = scene.Find("ButtonAutoFlip");
    b.cameraShakeToggle = scene.Find("ButtonCameraShake");
    b.mainMenuShard = scene.Find("MainMenuShard");
    b.redShard = scene.Find("RedShard");
    b.textUserCode = scene.Find("TextUserCode");
    for (int i = 0; i < game::kModeCount; ++i) b.textHighScore[i] = scene.Find("TextHighScore" + std::to_string(i));
    // The spell manager is still absent from this list; it is set once the unit page has been
    // built, before the TitleButton receives the bundle.
    game::TitleButton::Managers managers{&title, &flow, &menu, &dict};
    engine::FileStore* files = context.engine->services.files;
    game::TitleButton::SavedGame saved;
    // A damaged saved game with a good previous save behind it can be continued too: the main game
    // then offers the previous save.
    // Asked every frame: the file is read again only when it comes or goes.
    saved.exists = [files, checked = false, there = false, playable = false]() mutable {
        // Without a file store no game can be continued, and the remove function below does
        // nothing.
        if (!files) return false;
        const bool now = files->Exists(game::PlayerSaveLoad::kFileName);
        // The first call always inspects, as checked is still false. After that only a change in
        // the file's presence leads to a new read; a frame where nothing changed costs one Exists
        // call and returns the remembered answer. The memory lives inside the closure, so a copy
        // of it keeps its own.
        if (!checked || now != there) {
            const game::SavedGameState found = game::PlayerSaveLoad::Inspect(*files);
            playable = found == game::SavedGameState::Good || found == game::SavedGameState::DamagedWithBackup;
            checked = true;
            there = now;
        }
        return playable;
    };
    saved.remove = [files, writer = context.fileWriter] {
        if (!files) return;
        // A write of the saved game still on its way, or waiting to be tried again, would bring it back.
        if (writer) writer->Discard(game::PlayerSaveLoad::kFileName);
        // The save and its ".bak" go together, so that deleting a game leaves no previous save
        // behind. The exists function notices the file's absence on its next call and inspects
        // again.
        files->Delete(game::PlayerSaveLoad::kFileName);
        files->Delete(std::string(game::PlayerSaveLoad::kFileName) + ".bak");
    };
    // Takes the same two save functions as the TitleButton, and must come first because it
    // supplies the spell manager.
    UnitPage unitPage = BuildUnitPage(scene, context, title, saved.exists, saved.remove);
    b.spellBoard = scene.Find("SpellBoard");
    b.spellResetWarning = scene.Find("SpellResetWarning");
    b.spellWarning = scene.Find("SpellWarning");
    managers.spell = unitPage.spells;
    auto& buttons = scene.CreateNode("TitleButton").AddBehaviour<game::TitleButton>(b, managers, saved);
    // Binding comes before BuildShop, which expects the title's own controls to be bound already.
    buttons.BindControls();
    BuildShop(scene, context, title);
    scene.CreateNode("ObjectDetector").AddBehaviour<game::ObjectDetector>();
    BuildCloudPanel(scene, context, title, scene.Find("CloudBoard"));
    BuildAchievementObjects(scene, context, &title);

    // Registered after the four managers exist, since the section refers to each of them.
    AddTitleState(scene, menu, buttons, dict, flow);
    // By the usage text's formula, clearing mode 0 stores 3, mode 1 stores 7 and mode 2 stores 15.
    // An empty reply means success.
    scene.AddCheat("unlock", [&title, &menu](const std::vector<std::string>& args) -> std::string {
        const char* usage = "usage: cheat unlock VALUE (the stored unlock value, 2^(m+2)-1 after clearing mode m)";
        if (args.size() != 1) return usage;
        // std::stoi throws both for text without a leading number and for one too large for an
        // int; either way the reply is the usage text and the stored value stays unchanged.
        try {
            title.SetCheckGameModeTitle(std::stoi(args[0]));
        } catch (const std::exception&) {
            return usage;
        }
        // Called after the value is stored, so that the mode buttons are refreshed from the new
        // unlock state.
        menu.SetModeButtonImage();
        return {};
    });
}

}  // namespace scenes
