/*
 * Builds a small main-game scene by hand, lets a test press keys or activate controls in it, and
 * reads back what is shown. The constructor registers the scenes and loads "mainGame", whose
 * builder runs Build; a restart goes through the same builder again. Key and Tap each run one
 * frame after the input, so a test can check the outcome straight away. The accessors look nodes
 * up in the current scene at each call and so follow a scene change.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "MemoryData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameInfo.h"
#include "game/interface/ButtonImage.h"
#include "game/interface/ButtonManager.h"
#include "game/interface/SliderView.h"
#include "game/interface/SoundManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/UIMouseClick.h"
#include "game/upgrades/Reinforce.h"
#include "game/upgrades/ReinforceAdapter.h"
#include "game/upgrades/ReinforceManager.h"
#include "title/TitleState.h"

namespace interfacetest {

// Counts quit requests instead of ending the process, so a test can read how many were made.
struct FakeSystem : engine::SystemServices {
    int quits = 0;
    void OpenUrl(const std::string&) override {}
    void RequestQuit() override { ++quits; }
    bool QuitRequested() const override { return quits > 0; }
    void ToggleFullscreen() override {}
};

using FakeStrings = enginetest::TaggedStrings;

using FakePrefs = testsupport::MemoryPrefs;

// A main-game screen with the interface alone: the settings board and its detail page, the
// confirmation window, the mission board with three tabs, the reinforce board with its four
// pattern buttons, the two end windows, two volume sliders and the click marker. The title sits at
// scene position 1 and the main game at 2, as the direct loads expect.
struct InterfaceWorld {
    // The resources and the three fakes are declared before the engine, so they are destroyed
    // after it; the engine is handed pointers to the fakes.
    engine::Resources resources;
    FakeSystem system;
    FakeStrings strings;
    FakePrefs prefs;
    std::unique_ptr<engine::Engine> engine;
    // Stands at 1 once the constructor is done; a higher value means the main game was loaded
    // again.
    int mainGameBuilds = 0;

    InterfaceWorld() {
        engine::Log::SetQuiet(true);
        game::TitleState::ResetData();
        // Gives each picture its own number, 0 to 3 for the four interface pictures and 4 to 7 for
        // the click frames, so comparing two frames tells the pictures apart.
        int x = 0;
        for (const char* path : {"ui/button", "ui/button_off", "ui/fold", "ui/unfold"})
            resources.AddSequence(path, {engine::Frame{0, x++, 0, 10, 10}});
        std::vector<engine::Frame> clicks;
        for (int i = 0; i < 4; ++i) clicks.push_back(engine::Frame{0, x++, 0, 10, 10});
        resources.AddSequence("mouse_click", std::move(clicks));
        engine::Services services;
        services.system = &system;
        services.strings = &strings;
        services.prefs = &prefs;
        engine = std::make_unique<engine::Engine>(services, resources, 1);
        // An empty scene that takes position 0, which puts the next two at 1 and 2.
        engine->RegisterScene("opening", [](engine::Scene&) {});
        engine->RegisterScene("title",
                              [](engine::Scene& s) { s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>(); });
        // The builder captures this, so the world has to stay at one address. The unique_ptr
        // member rules out copying, and the declared destructor keeps an implicit move from being
        // generated.
        engine->RegisterScene("mainGame", [this](engine::Scene& s) {
            ++mainGameBuilds;
            Build(s);
        });
        engine->LoadScene("mainGame");
        // Behaviours have been through one frame before a test makes its first check.
        Frames(1);
    }
    ~InterfaceWorld() { engine::Log::SetQuiet(false); }

    engine::Scene& Scene() { return *engine->CurrentScene(); }
    engine::Node* Find(const std::string& name) { return Scene().Find(name); }
    // The tag is needed where a name occurs twice: "Fold" is on both the mission board and the
    // reinforce board.
    engine::Node* Find(const std::string& name, const std::string& tag) { return Scene().Find(name, tag); }
    // Works only while the main game is the current scene, since the title scene has no such node
    // and the result is dereferenced unchecked.
    game::ButtonManager& Buttons() { return *Find("ButtonManager")->GetBehaviour<game::ButtonManager>(); }
    game::ReinforceAdapter& Adapter() { return *Find("ReinforceManager")->GetBehaviour<game::ReinforceAdapter>(); }
    game::GameInfo& Info() { return *game::GameInfo::Instance(); }
    // A control inside a hidden board counts as hidden too. A name that is not in the scene also
    // gives false.
    bool Shown(const std::string& name) {
        engine::Node* n = Find(name);
        return n && n->ActiveInHierarchy();
    }
    int Effects() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Adapter().EffectCount(i);
        return n;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    void Key(const std::string& key) {
        engine->input.keysDown.push_back(key);
        Frames(1);
    }
    // Runs one frame for each key, so "F2" then "Escape" arrive as two presses in order and not
    // together.
    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) Key(k);
    }
    // Activates a control as a click would.
    bool Tap(const std::string& name, const std::string& tag) {
        // A missing or hidden control is refused here, so a test cannot press something on a
        // closed board.
        engine::Node* n = Find(name, tag);
        if (!n || !n->ActiveInHierarchy()) return false;
        // The result is taken before the frame runs, because that frame may load another scene;
        // the node is not touched afterwards.
        bool ok = Scene().Activate(*n);
        Frames(1);
        return ok;
    }

    // Nodes keep the default position unless the caller moves them, so many overlap. Tap is not
    // affected, as it finds its control by name and tag.
    static engine::Node& Canvas(engine::Scene& s, const std::string& name, engine::Node* parent = nullptr,
                                const std::string& tag = {}) {
        engine::Node& n = s.CreateNode(name, parent, engine::Space::Canvas);
        n.tag = tag;
        n.size = {100, 100};
        return n;
    }
    static engine::Node& Control(engine::Scene& s, const std::string& name, const std::string& tag,
                                 engine::Node* parent = nullptr) {
        engine::Node& n = Canvas(s, name, parent, tag);
        n.MakeButton();
        return n;
    }

    void Build(engine::Scene& s) {
        // As the hub does when a main game begins.
        engine->SetTimeScale(1.0);
        // GameInfo has to exist before the next line, which reads its Instance().
        s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>(&prefs);
        s.CreateNode("SoundManager").AddBehaviour<game::SoundManager>(nullptr, game::GameInfo::Instance());
        auto& title = s.CreateNode("TitleState").AddBehaviour<game::TitleState>();

        // Filled step by step while the nodes are made and handed over whole at the end of Build.
        game::ButtonManager::BoardLinks b;
        b.Title = &title;
        b.BackGround2 = &Canvas(s, "BackGround2");
        b.SettingBoard = &Canvas(s, "SettingBoard");
        for (const char* name : {"Setting", "Continue", "DetailSetting", "Restart", "Main", "Exit"})
            Control(s, name, "Setting", b.SettingBoard);
        b.DetailSettingBoard = &Canvas(s, "DetailSettingBoard");
        for (const char* name : {"Check", "LanguageLeft", "LanguageRight", "CameraShake"})
            Control(s, name, "Setting", b.DetailSettingBoard);
        engine::Label& language = Canvas(s, "TextLanguage", b.DetailSettingBoard).MakeLabel();
        language.table = "Setting";
        language.key = "language_name";
        for (const char* name : {"SoundSlider", "MusicSlider"}) {
            engine::Node& track = Canvas(s, name, b.DetailSettingBoard);
            // Centred at 960 and 600 wide, each track runs from 660 to 1260. The handle is a
            // child, so its own position is measured from the track's centre.
            track.position = {960, name[0] == 'S' ? 300.0f : 500.0f};
            track.size = {600, 40};
            track.slider = std::make_unique<engine::Slider>();
            track.slider->handle = &Canvas(s, std::string(name) + "Handle", &track);
            track.AddBehaviour<game::SliderView>();
        }
        // The boards start closed, so the first Escape in a test opens the settings.
        b.SettingBoard->SetActive(false);
        b.DetailSettingBoard->SetActive(false);
        b.BackGround2->SetActive(false);

        b.window = &Canvas(s, "WarningWindow");
        b.textWarning = &Canvas(s, "TextWarning", b.window);
        b.textWarning->MakeLabel();
        Control(s, "ButtonConfirm", "Warning", b.window);
        Control(s, "ButtonCancel", "Warning", b.window);
        b.window->SetActive(false);
        b.FadeOut = &Canvas(s, "FadeOut");
        b.FadeOut->SetActive(false);

        Control(s, "Mission", "Mission");
        b.MissionBoard = &Canvas(s, "MissionBoard");
        Control(s, "Fold", "Mission", b.MissionBoard);
        Control(s, "ButtonSkip", "Mission", b.MissionBoard);
        for (int k = 0; k < 3; ++k) {
            // Tabs are named from 1 while the links count from 0: tab "3" is MissionButtons[2].
            // Each tab has its own child called "Board".
            engine::Node& tab = Control(s, std::to_string(k + 1), "Mission", b.MissionBoard);
            Canvas(s, "Board", &tab);
            tab.AddBehaviour<game::ButtonImage>(resources.First("ui/button_off"), resources.First("ui/button"),
                                                resources.First("ui/button_off"));
            b.MissionButtons[k] = &tab;
        }
        b.MissionBoard->SetActive(false);

        // The opening control stands outside the board, so it can be used while the board is
        // hidden; the fold control is inside and goes away with it.
        b.ReinforceOpenButton = &Control(s, "Reinforce", "ReinforceButton");
        b.ReinforceBoard = &Canvas(s, "ReinforceBoard");
        b.ReinforceFoldButton = &Control(s, "Fold", "ReinforceButton", b.ReinforceBoard);
        engine::Node& reinforceNode = s.CreateNode("ReinforceManager");
        auto& manager = reinforceNode.AddBehaviour<game::ReinforceManager>();
        auto& adapter = reinforceNode.AddBehaviour<game::ReinforceAdapter>();
        manager.SetCompanions(&adapter, nullptr);
        std::array<game::Reinforce*, 4> reinforce{};
        // One index picks the name, the behaviour and the link slot, which keeps the three arrays
        // in the same order.
        for (int j = 0; j < 4; ++j) {
            engine::Node& button =
                Control(s, game::ReinforceAdapter::kButtonNames[j], "ReinforceButton", b.ReinforceBoard);
            reinforce[j] = &button.AddBehaviour<game::Reinforce>(0, 100);
            b.ReinforceButtons[j] = &button;
        }
        adapter.SetButtons(reinforce, {});

        for (const char* end : {"GameClear", "GameOver"}) {
            engine::Node& window = Canvas(s, std::string("window") + end);
            // The fold control is not a child of its window, otherwise hiding the window would
            // hide the only control that brings it back.
            engine::Node& fold =
                Control(s, end == std::string("GameClear") ? "ButtonClearFold" : "ButtonOverFold", "GameEnd");
            (end == std::string("GameClear") ? b.windowGameClear : b.windowGameOver) = &window;
            (end == std::string("GameClear") ? b.ImageGameClearFold : b.ImageGameOverFold) = &fold;
        }
        b.spriteFold = {resources.First("ui/fold"), resources.First("ui/unfold")};

        engine::Node& marker = Canvas(s, "UIMouseClick");
        // The two managers refer to each other, so both are created before either gets its links.
        auto& ui = s.CreateNode("UIManager").AddBehaviour<game::UIManager>();
        s.Find("UIManager")->AddBehaviour<game::UIMouseClick>(&marker, resources.Frames("mouse_click"));
        auto& buttons = s.CreateNode("ButtonManager").AddBehaviour<game::ButtonManager>();
        game::ButtonManager::Links links;
        links.uiManager = &ui;
        buttons.SetLinks(links);
        ui.SetLinks({nullptr, &buttons, nullptr, nullptr});
        buttons.SetBoardLinks(b);
    }
};

}  // namespace interfacetest
