/*
 * Connects the interface nodes of the layout to the behaviours that run them and reports their
 * state. BuildInterfaceObjects gathers the board nodes into one BoardLinks, hands it to
 * ButtonManager, and then wires the sliders, click marker, interface settings page, unit chart,
 * notices and saved game choice. The Wire functions tolerate missing nodes by skipping the part
 * concerned, while the build as a whole needs ButtonManager and UIManager. The Write functions run
 * later, from state sections that share the "main" object, each filling its own key.
 */
#include "scenes/InterfaceObjects.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/common/SuitBadge.h"
#include "game/flow/GameInfo.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeControllerScripts.h"
#include "game/interface/ButtonImage.h"
#include "game/interface/ButtonManager.h"
#include "game/interface/FollowShown.h"
#include "game/interface/InterfaceSettingsBoard.h"
#include "game/interface/SaveFailNotice.h"
#include "game/interface/SaveWarning.h"
#include "game/interface/SliderView.h"
#include "game/interface/UIManager.h"
#include "game/interface/UIMouseClick.h"
#include "game/interface/UnitRecordChart.h"
#include "game/missions/MissionManager.h"
#include "persistence/PlayerSaveLoad.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

using Board = game::ButtonManager::BoardLinks;

// Entry k belongs to the tab named k + 1, so the order must match the tab pictures in
// WireMissionTabs.
constexpr const char* kMissionTabBoards[game::ButtonManager::MISSION_TABS] = {"NormalBoard", "HardBoard",
                                                                              "HiddenBoard"};
// Entry j becomes ReinforceButtons[j], so the order here decides which pattern a button stands
// for.
constexpr const char* kReinforceButtons[game::ButtonManager::PATTERNS] = {"S_Reinforce", "D_Reinforce", "H_Reinforce",
                                                                          "C_Reinforce"};

// Gives null both when the node is missing and when it lacks the behaviour; callers test one
// pointer for both cases.
template <typename T>
T* On(const engine::Scene& scene, const char* name) {
    engine::Node* node = scene.Find(name);
    return node ? node->GetBehaviour<T>() : nullptr;
}

// Looks at direct children in order and stops at the first with a label; null when there is none.
engine::Node* FirstLabelChild(const engine::Node& node) {
    for (size_t i = 0; engine::Node* child = node.Child(i); ++i)
        if (child->label) return child;
    return nullptr;
}

// The mission tab controls show on or off; the first tab starts on.
void WireMissionTabs(engine::Scene& scene, const engine::Resources& res, Board& b) {
    b.MissionBoard = scene.Find("MissionBoard");
    for (int k = 0; k < game::ButtonManager::MISSION_TABS; ++k) {
        // Tabs are named "1" to "3", names the hand's layout uses as well, so the lookup also
        // passes "Mission" to tell them apart.
        engine::Node* tab = scene.Find(std::to_string(k + 1), "Mission");
        b.MissionButtons[k] = tab;
        b.MissionTabBoards[k] = scene.Find(kMissionTabBoards[k]);
        // The links above are stored even when null; a missing tab merely gets no picture.
        if (!tab) continue;
        static constexpr const char* kTabPictures[] = {"ui/mission_tab/normal", "ui/mission_tab/hard",
                                                       "ui/mission_tab/hidden"};
        // For k = 1 the pair is "ui/mission_tab/hard" and "ui/mission_tab/hard_off". The first
        // picture passed below is the starting one, the next two are on and off.
        const std::string on = kTabPictures[k], off = on + "_off";
        tab->AddBehaviour<game::ButtonImage>(res.First(k == 0 ? on : off), res.First(on), res.First(off),
                                             FirstLabelChild(*tab));
    }
}

}  // namespace

void WireSlider(engine::Scene& scene, const std::string& name) {
    engine::Node* track = scene.Find(name);
    // A name that is missing or is not a slider leaves everything as it was.
    if (!track || !track->slider) return;
    track->slider->fill = scene.Find(name + "Fill");
    track->slider->handle = scene.Find(name + "Handle");
    // The handle and fill lie on the track; taking them out of pointer picking lets a press on
    // them reach the track, which holds the slider.
    if (track->slider->handle) track->slider->handle->raycastTarget = false;
    if (track->slider->fill) track->slider->fill->raycastTarget = false;
    // Names other than "SoundSlider" get the music volume, so a third slider would need a case of
    // its own. Without a GameInfo the slider keeps the value it had.
    if (game::GameInfo* info = game::GameInfo::Instance())
        track->slider->value = name == "SoundSlider" ? info->GetSoundValue() : info->GetMusicValue();
    track->AddBehaviour<game::SliderView>();
}

namespace {

// A missing node counts as hidden, and so does an active one under an inactive parent.
bool Shown(const engine::Scene& scene, const char* name) {
    engine::Node* node = scene.Find(name);
    return node && node->ActiveInHierarchy();
}

// The guide text's plate is shown with the text; the save notice appears when a saved game could
// not be continued and closes when touched.
// The choice board offered when a saved game is found: continue it (or its previous save, after a
// damaged file) or start a new game.
void WireSaveChoice(engine::Scene& scene, game::GameManager& gm) {
    // Both buttons share one handler that differs in the flag. The flag is copied into the lambda
    // by name because C++17 does not let a lambda capture a structured binding directly.
    for (auto [name, continueIt] : {std::pair{"SaveChoiceContinue", true}, std::pair{"SaveChoiceNew", false}})
        if (engine::Node* control = scene.Find(name, "SaveChoice"); control && control->button)
            control->button->onClick = [&gm, continueIt = continueIt](engine::Node&) {
                gm.ChooseSavedGame(continueIt);
            };
    // Makes the board itself a pointer target, so a press beside its buttons lands on the board
    // rather than on what lies behind.
    if (engine::Node* board = scene.Find("SaveChoiceBoard")) board->raycastTarget = true;
}

// The behaviours go on the host and not on the boards they control, so the host node must stay for
// as long as the notices are wanted.
void WireNotices(engine::Scene& scene, engine::Node& host) {
    if (engine::Node* plate = scene.Find("GuideBack")) {
        plate->raycastTarget = false;
        host.AddBehaviour<game::FollowShown>(plate, scene.Find("GuideText"));
    }
    // May be null; the two lambdas below then report no failure and an empty load error.
    auto* save = On<game::PlayerSaveLoad>(scene, "PlayerSaveLoad");
    if (engine::Node* failBoard = scene.Find("SaveFailBoard"))
        host.AddBehaviour<game::SaveFailNotice>(failBoard, [save] { return save && save->SaveFailing(); });
    engine::Node* board = scene.Find("SaveWarningBoard", "SaveWarning");
    // Leaves the function, so wiring that does not concern this board belongs above.
    if (!board) return;
    auto& warning =
        host.AddBehaviour<game::SaveWarning>(board, [save]() { return save ? save->LoadError() : std::string(); });
    // The handler holds a reference to the behaviour on the host, which must therefore live as
    // long as the board's button.
    if (board->button) board->button->onClick = [&warning](engine::Node&) { warning.Close(); };
}

// Reads everything afresh at each call: board visibility from the links given to ButtonManager,
// the rest from its getters or by node name.
void WriteBoards(nlohmann::json& main, const engine::Scene& scene, const game::ButtonManager& buttons,
                 const game::UIManager& ui) {
    const Board& b = buttons.GetBoardLinks();
    auto shown = [](const engine::Node* n) { return n && n->ActiveInHierarchy(); };
    // -1 reports a slider that is missing, as opposed to one standing at 0.
    auto sliderValue = [&scene](const char* name) -> float {
        engine::Node* n = scene.Find(name);
        return n && n->slider ? n->slider->value : -1.0f;
    };
    std::string warning;
    if (b.textWarning && b.textWarning->label) warning = b.textWarning->label->text;
    main["boards"] = {
        {"settings", shown(b.SettingBoard)},
        {"detail", shown(b.DetailSettingBoard)},
        {"mission", shown(b.MissionBoard)},
        {"reinforce", buttons.GetCheckReinforce()},
        {"confirm", shown(b.window)},
        {"poker", Shown(scene, "PokerBoard")},
        {"spell", Shown(scene, "ActivePerkBoard")},
        {"dimmed", shown(b.BackGround2)},
        {"fading", shown(b.FadeOut)},
        {"fadeAlpha", b.FadeOut ? b.FadeOut->color.a : 0.0f},
        {"warningState", buttons.GetCheckWarningState()},
        {"warningText", warning},
        {"missionTab", buttons.GetCheckMissionTab()},
        // An end board's window on screen; the fold control's state is kept while no board is up.
        {"endWindowShown", shown(b.windowGameOver) || shown(b.windowGameClear)},
        {"endWindowUnfolded", buttons.GetCheckFold()},
        {"savedSpeed", buttons.GetTScale()},
        {"soundSlider", sliderValue("SoundSlider")},
        {"musicSlider", sliderValue("MusicSlider")},
        {"clickMarker", Shown(scene, "UIMouseClick")},
        {"waveBanner", Shown(scene, "ObjectRound")},
        {"redrawCount",
         [&scene] {
             // The text is given while the count is visible on screen; a hidden count reports an
             // empty string, not its last number.
             engine::Node* count = scene.Find("RedrawCount");
             return count && count->label && count->ActiveInHierarchy() ? count->label->text : std::string();
         }()},
        {"cameraShake", ui.GetCameraShake()},
        {"saveWarning", Shown(scene, "SaveWarningBoard")},
        {"saveChoice", Shown(scene, "SaveChoiceBoard")},
        {"saveChoiceText",
         [&scene] {
             // Reports the string key and not the translated text, so the value does not change
             // with the language. Unlike the redraw count, it is given even while the board is
             // hidden.
             engine::Node* text = scene.Find("SaveChoiceText");
             return text && text->label ? text->label->key : std::string();
         }()},
        {"saveFailing", Shown(scene, "SaveFailBoard")},
        {"cameraShakePicture",
         b.imageCameraShakeCheck && b.imageCameraShakeCheck->frame == b.spriteShakeCheckOnOFf[0] ? "on" : "off"},
    };
}

// The interface page of the settings and the boards that follow the interface size.
game::InterfaceSettingsBoard* WireInterfaceSettings(engine::Scene& scene, game::ButtonManager& buttons,
                                                    game::TitleState* title) {
    // Without the board there is no page, and the caller then adds no "interface" state either.
    engine::Node* board = scene.Find("InterfaceBoard");
    if (!board) return nullptr;
    game::InterfaceSettingsBoard::Links l;
    l.title = title;
    l.buttons = &buttons;
    l.board = board;
    l.settingBoard = scene.Find("SettingBoard");
    l.handOddsLabel = scene.Find("TextHandOdds");
    l.scaleLabel = scene.Find("TextScale");
    l.contrastLabel = scene.Find("TextHighContrast");
    l.captureLabel = scene.Find("TextKeys");
    // Each action that may be rebound looks for a button named "Key" plus the action's name. Fixed
    // actions are passed over, and so is an action whose button the layout lacks.
    for (int i = 0; i < game::KeyBindings::kActionCount; ++i) {
        const auto action = static_cast<game::HotKey>(i);
        if (!game::KeyBindings::Rebindable(action)) continue;
        if (engine::Node* key = scene.Find(std::string("Key") + game::KeyBindings::ActionName(action), "Access"))
            l.keyButtons.push_back(key);
    }
    // Boards the layout lacks are left out, so scaledBoards holds no null entries and its
    // positions do not match this list.
    for (const char* name :
         {"PokerBoard", "SettingBoard", "DetailSettingBoard", "InterfaceBoard", "MissionBoard", "WarningWindow",
          "windowGameClear", "windowGameOver", "ActivePerkBoard", "TowerDataViewer"})
        if (engine::Node* n = scene.Find(name)) l.scaledBoards.push_back(n);
    l.topBar = scene.Find("TopBar");
    // Each inner list is one group of the top bar, in the order given; the wave group, for
    // instance, is an icon, a number, a slash and a number.
    for (const std::vector<const char*>& run :
         std::vector<std::vector<const char*>>{{"IconHP", "ImagePlayerHP"},
                                               {"IconGold", "ImagePlayerGold"},
                                               {"IconMana", "ImagePlayerMana"},
                                               {"IconWave", "CurrentWave", "WaveSlash", "WholeWave"},
                                               {"Mission", "ButtonPause", "ButtonGameSpeed", "ButtonSetting"}}) {
        // The run is added before its nodes are looked up, so a group keeps its position among the
        // runs even if some or all of its nodes are missing.
        l.topBarRuns.emplace_back();
        for (const char* name : run)
            if (engine::Node* n = scene.Find(name)) l.topBarRuns.back().push_back(n);
    }
    // The alarm's slide target is worked out from its origin at each call, so repeated calls do
    // not add up. With lower = 12 the target is 12 beyond the normal slide; a negative value
    // counts as 0.
    if (auto* missions = On<game::MissionManager>(scene, "MissionManager"))
        l.topBarGrew = [missions](float lower) {
            game::MissionAlarm& alarm = missions->Alarm();
            alarm.UITargetPoint.y = alarm.UIOriginPoint.y + game::MissionAlarm::kSlideDistance + std::max(0.0f, lower);
        };
    l.rangeMarker = scene.Find("TowerAttackRange");
    // The page lives on a node of its own, and the two callbacks given to ButtonManager below
    // refer to it, so it must not be destroyed before they stop being called.
    auto& page = scene.CreateNode("InterfaceSettingsBoard").AddBehaviour<game::InterfaceSettingsBoard>(l);
    buttons.SetAccessEvents([&page](const std::string& name) { page.Event(name); });
    buttons.SetKeyCapture([&page] { return page.Capturing(); });
    return &page;
}

// The units' chart beside the end boards.
game::UnitRecordChart* WireUnitChart(engine::Scene& scene, const game::GameManager& gm, const Board& b) {
    engine::Node* chart = scene.Find("UnitChart");
    if (!chart) return nullptr;
    game::UnitRecordChart::Links l;
    l.hub = &gm;
    l.chart = chart;
    l.windowGameOver = b.windowGameOver;
    l.windowGameClear = b.windowGameClear;
    // Rows count from UnitChartRow1 up to the first missing name, so a gap ends the chart: with
    // rows 1, 2 and 4 in the layout, two are used.
    for (int i = 1;; ++i) {
        const std::string r = "UnitChartRow" + std::to_string(i);
        engine::Node* root = scene.Find(r);
        if (!root) break;
        // The parts of a row are stored as found, null included; the root alone decides whether
        // the row exists.
        l.rows.push_back({root, scene.Find(r + "Face"), scene.Find(r + "Suit"), scene.Find(r + "Name"),
                          scene.Find(r + "Numbers"), scene.Find(r + "Bar")});
        // One width serves the whole chart. Each row with a track overwrites it, so the last such
        // row decides, and the tracks should be equally wide.
        if (engine::Node* track = scene.Find(r + "Track")) l.barWidth = track->size.x;
    }
    return &scene.CreateNode("UnitRecordChart").AddBehaviour<game::UnitRecordChart>(l);
}

void WriteInterfaceSettings(nlohmann::json& main, const game::InterfaceSettingsBoard& page,
                            const game::TitleState* title) {
    // Without a title state the default settings are reported.
    const game::InterfaceSettings s = title ? title->GetInterfaceSettings() : game::InterfaceSettings{};
    nlohmann::json keys = nlohmann::json::object(), keyLists = nlohmann::json::object();
    const game::KeyBindings& bound = game::KeyBindings::Current();
    for (int i = 0; i < game::KeyBindings::kActionCount; ++i) {
        const auto action = static_cast<game::HotKey>(i);
        // The same binding in two forms: Describe for the readable text, KeysOf for the keys
        // themselves.
        keys[game::KeyBindings::ActionName(action)] = bound.Describe(action);
        keyLists[game::KeyBindings::ActionName(action)] = bound.KeysOf(action);
    }
    main["interface"] = {{"open", page.IsOpen()},
                         {"handOdds", s.handOdds},
                         {"scale", s.interfaceScale},
                         {"highContrast", s.highContrast},
                         {"capturing", page.CapturingAction()},
                         {"keys", std::move(keys)},
                         {"keyLists", std::move(keyLists)},
                         {"textsSolid", page.GetScene().highContrastText}};
    // Nodes already marked destroyed can still be in the scene's list, so they are left out of the
    // count.
    int badges = 0;
    for (const auto& node : page.GetScene().Nodes())
        if (node->name == game::kSuitBadgeName && !node->Destroyed()) ++badges;
    main["interface"]["suitBadges"] = badges;
    // What each key button says, in the player's language ("Pause: Space / P").
    nlohmann::json shown = nlohmann::json::object();
    // Goes through all actions, but an action without a labelled button gets no entry, so this
    // object can be shorter than keys above.
    for (int i = 0; i < game::KeyBindings::kActionCount; ++i) {
        const char* action = game::KeyBindings::ActionName(static_cast<game::HotKey>(i));
        const engine::Node* button = page.GetScene().Find(std::string("Key") + action, "Access");
        if (button && button->label) shown[action] = button->label->text;
    }
    main["interface"]["keysShown"] = std::move(shown);
    const engine::Node* shake = page.GetScene().Find("TextCameraShake");
    main["interface"]["cameraShakeText"] = shake && shake->label ? shake->label->text : std::string();
}

}  // namespace

void BuildInterfaceObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    const engine::Resources& res = context.engine->resources;
    auto* buttons = On<game::ButtonManager>(scene, "ButtonManager");
    auto* ui = On<game::UIManager>(scene, "UIManager");
    // Both are used without further checks below. If either is missing, nothing is wired, the
    // sliders and the saved game choice included.
    if (!buttons || !ui) return;

    Board b;
    b.Title = On<game::TitleState>(scene, "TitleState");
    b.SettingBoard = scene.Find("SettingBoard");
    b.DetailSettingBoard = scene.Find("DetailSettingBoard");
    b.BackGround2 = scene.Find("BackGround2");
    b.window = scene.Find("WarningWindow");
    b.textWarning = scene.Find("TextWarning");
    b.FadeOut = scene.Find("FadeOut");
    b.imageCameraShakeCheck = scene.Find("CameraShake", "Setting");
    // The on picture must come first: WriteBoards compares the control's frame with entry 0 to
    // report "on" or "off".
    b.spriteShakeCheckOnOFf = {res.First("ui/button"), res.First("ui/button_off")};
    WireMissionTabs(scene, res, b);
    b.ReinforceBoard = scene.Find("ReinforceBoard");
    // "Fold" is also a name in the poker and mission layouts, so the lookups here pass
    // "ReinforceButton" as well.
    b.ReinforceOpenButton = scene.Find("Reinforce", "ReinforceButton");
    b.ReinforceFoldButton = scene.Find("Fold", "ReinforceButton");
    for (int j = 0; j < game::ButtonManager::PATTERNS; ++j) b.ReinforceButtons[j] = scene.Find(kReinforceButtons[j]);
    b.windowGameClear = scene.Find("windowGameClear");
    b.windowGameOver = scene.Find("windowGameOver");
    b.ImageGameClearFold = scene.Find("ButtonClearFold");
    b.ImageGameOverFold = scene.Find("ButtonOverFold");
    b.spriteFold = {res.First("ui/endboard_fold"), res.First("ui/endboard_unfold")};
    b.gameSpeed = On<game::TimeControllerScripts>(scene, "ButtonGameSpeed");
    // The links must be complete by this line. The local b is still read afterwards for the title
    // state and the two end windows.
    buttons->SetBoardLinks(b);

    WireSlider(scene, "SoundSlider");
    WireSlider(scene, "MusicSlider");

    if (engine::Node* marker = scene.Find("UIMouseClick")) {
        // The marker appears where the player clicks, so as a pointer target it could take the
        // next click from the control beneath it.
        marker->raycastTarget = false;
        scene.Find("UIManager")->AddBehaviour<game::UIMouseClick>(marker, res.Frames("mouse_click"));
    }

    if (game::InterfaceSettingsBoard* page = WireInterfaceSettings(scene, *buttons, b.Title))
        scene.AddStateSection(
            "main", [page, title = b.Title](nlohmann::json& main) { WriteInterfaceSettings(main, *page, title); });

    // With no rows on show the state holds an empty array; with no chart in the layout the key is
    // not written at all.
    if (game::UnitRecordChart* chart = WireUnitChart(scene, gm, b))
        scene.AddStateSection("main", [chart](nlohmann::json& main) {
            nlohmann::json rows = nlohmann::json::array();
            for (const game::UnitRecordChart::Entry& e : chart->Shown())
                rows.push_back({{"tile", e.record.tile},
                                {"index", e.unitIndex},
                                {"damageDealt", e.record.damageDealt},
                                {"kills", e.record.kills}});
            main["unitChart"] = std::move(rows);
        });

    // The node is certain to exist, since the UIManager behaviour was found on it above.
    WireNotices(scene, *scene.Find("UIManager"));
    WireSaveChoice(scene, gm);

    scene.AddStateSection("main",
                          [&scene, buttons, ui](nlohmann::json& main) { WriteBoards(main, scene, *buttons, *ui); });
}

}  // namespace scenes
