/*
 * Presses keys in a small interface world and compares the whole visible state afterwards, so a
 * key that changes something extra fails as well. The table test builds a new world for each case,
 * reaches the starting state through keys, and then presses the key under test. Further tests
 * follow repeated keys, another scene and the fade to the title. Rebinding through
 * KeyBindings::Current() is shared by the whole run and must be undone, while the tests on local
 * KeyBindings objects leave it alone.
 */
#include <gtest/gtest.h>

#include "InterfaceTestSupport.h"
#include "game/common/KeyBindings.h"

namespace {

using interfacetest::InterfaceWorld;

// What the screen shows after a key.
struct Boards {
    // The tables fill these fields with designated initialisers, which C++ accepts only in the
    // order of declaration, so a new field must be placed with that in mind.
    bool settings = false;
    bool detail = false;
    bool mission = false;
    bool reinforce = false;
    int warning = 0;
    bool paused = false;
    int purchases = 0;  // purchase effects played by the reinforce buttons
    bool reloaded = false;
    bool fading = false;

    // The defaulted comparison picks up a new field by itself, but the printing operator below has
    // to be extended by hand.
    bool operator==(const Boards&) const = default;
};

// Used by the test library to print both sides when a comparison fails; without it the message
// would not name the fields.
std::ostream& operator<<(std::ostream& os, const Boards& b) {
    return os << "{settings " << b.settings << ", detail " << b.detail << ", mission " << b.mission << ", reinforce "
              << b.reinforce << ", warning " << b.warning << ", paused " << b.paused << ", purchases " << b.purchases
              << ", reloaded " << b.reloaded << ", fading " << b.fading << "}";
}

Boards Read(InterfaceWorld& w, int buildsBefore) {
    Boards b;
    b.settings = w.Shown("SettingBoard");
    b.detail = w.Shown("DetailSettingBoard");
    b.mission = w.Shown("MissionBoard");
    b.reinforce = w.Buttons().GetCheckReinforce();
    b.warning = w.Buttons().GetCheckWarningState();
    b.paused = w.engine->TimeScale() == 0;
    b.purchases = w.Effects();
    // A restart is seen only as a change in the number of main game builds, so the caller must
    // take the earlier count just before pressing the key.
    b.reloaded = w.mainGameBuilds != buildsBefore;
    b.fading = w.Shown("FadeOut");
    return b;
}

struct KeyCase {
    const char* state;
    std::vector<std::string> reach;  // keys that bring the screen into the state
    const char* key;
    Boards after;
};

TEST(HotKeys, ActOnlyInTheStatesThatAllowThem) {
    // The settings board and its detail page pause the game, the mission and reinforce boards do
    // not. On the detail page the settings board itself counts as hidden.
    const Boards settings{.settings = true, .paused = true};
    const Boards detail{.detail = true, .paused = true};
    const Boards mission{.mission = true};
    const Boards reinforce{.reinforce = true};
    // An empty last entry means that everything is closed and running. The rows also show that
    // open settings block Q and R but not F4, and that the number keys buy only while the
    // reinforce board is open.
    const std::vector<KeyCase> cases = {
        {"nothing open", {}, "Escape", settings},
        {"settings open", {"Escape"}, "Escape", {}},
        {"detail page open", {"Escape", "F2"}, "Escape", settings},
        {"nothing open", {}, "F1", {}},
        {"settings open", {"Escape"}, "F1", {.reloaded = true}},
        {"settings open", {"Escape"}, "F2", detail},
        {"detail page open", {"Escape", "F2"}, "F2", settings},
        // F2 with nothing open opens the board at its detail page; back on the board it is the
        // open board, which Escape closes and F1 restarts from.
        {"nothing open", {}, "F2", detail},
        {"detail page open by F2", {"F2"}, "Escape", settings},
        {"settings open by F2 twice", {"F2", "F2"}, "Escape", {}},
        {"settings open by F2 twice", {"F2", "F2"}, "F1", {.reloaded = true}},
        {"nothing open", {}, "F3", {.fading = true}},
        {"nothing open", {}, "F4", {.warning = 3}},
        {"settings open", {"Escape"}, "F4", {.settings = true, .warning = 3, .paused = true}},
        {"nothing open", {}, "Q", mission},
        {"mission board open", {"Q"}, "Q", {}},
        {"settings open", {"Escape"}, "Q", settings},
        {"nothing open", {}, "R", reinforce},
        {"reinforce board open", {"R"}, "R", {}},
        {"settings open", {"Escape"}, "R", settings},
        {"nothing open", {}, "Tab", {}},
        {"nothing open", {}, "1", {}},
        {"nothing open", {}, "4", {}},
        {"mission board open", {"Q"}, "1", mission},
        {"reinforce board open", {"R"}, "1", {.reinforce = true, .purchases = 1}},
        {"reinforce board open", {"R"}, "4", {.reinforce = true, .purchases = 1}},
        {"nothing open", {}, "E", {}},
    };
    for (const KeyCase& c : cases) {
        InterfaceWorld w;
        w.Keys(c.reach);
        // Counted after the keys that reach the state, so that only a restart caused by the tested
        // key is reported.
        const int builds = w.mainGameBuilds;
        w.Key(c.key);
        EXPECT_EQ(Read(w, builds), c.after) << c.key << " with " << c.state;
    }
}

TEST(HotKeys, NumberKeysBuyWithTheirOwnPattern) {
    InterfaceWorld w;
    w.Key("R");
    for (int j = 0; j < 4; ++j) {
        w.Key(std::to_string(j + 1));
        // Counts stay from one press to the next. After key 3 they must be 1, 1, 1, 0, which shows
        // that each key raised its own pattern once and no other.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w.Adapter().EffectCount(k), k <= j ? 1 : 0) << "key " << j + 1;
    }
}

TEST(HotKeys, TabStartsAtTheSecondTabAndCycles) {
    InterfaceWorld w;
    w.Key("Q");
    // These are indexes from 0, while the tab nodes are named from 1. The mission board opens on
    // tab 0, so the first press leads to 1, and the third wraps from 2 back to 0.
    for (int expected : {1, 2, 0, 1}) {
        w.Key("Tab");
        for (int k = 0; k < 3; ++k) {
            engine::Node* tab = w.Find(std::to_string(k + 1), "Mission");
            EXPECT_EQ(tab->FindChild("Board")->ActiveSelf(), k == expected) << "tab " << k;
            // The page and the button picture are separate states, so both are checked on all
            // three tabs: exactly one page is open and its button is the one marked.
            EXPECT_EQ(tab->GetBehaviour<game::ButtonImage>()->GetCurrentCheck(), k == expected) << "tab " << k;
        }
    }
}

TEST(HotKeys, OnlyInTheMainGame) {
    // The dispatcher in another scene reads no keys.
    engine::Resources res;
    engine::Engine other(engine::Services{}, res, 1);
    game::ButtonManager* buttons = nullptr;
    other.RegisterScene("tutorial", [&buttons](engine::Scene& s) {
        buttons = &s.CreateNode("ButtonManager").AddBehaviour<game::ButtonManager>();
    });
    other.LoadScene("tutorial");
    // The key is put straight into the engine's input, since this scene is built without the
    // interface world. Q is used because it would open the mission board in the main game.
    other.input.keysDown.push_back("Q");
    other.RunFrame();
    EXPECT_FALSE(buttons->GetCheckMission());
}

TEST(HotKeys, TheFadeEndsOnTheTitleEvenWhilePaused) {
    InterfaceWorld w;
    w.Key("Escape");
    // Ensures that time really stands still before the fade starts; otherwise the test would say
    // nothing about a paused game.
    ASSERT_EQ(w.engine->TimeScale(), 0);
    w.Key("F3");
    w.Frames(30);
    EXPECT_EQ(w.Scene().Name(), "mainGame");
    // Read part of the way through: after 30 frames the fade must have begun but not finished. A
    // fade driven by scaled time would make no progress at a scale of 0 and would never reach the
    // title.
    const float alpha = w.Find("FadeOut")->color.a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 1.0f);
    w.Frames(150);
    EXPECT_EQ(w.Scene().Name(), "title");
}

// The run's bindings go back to the defaults when a test that changed them ends.
struct DefaultKeys {
    // Resetting at the start as well keeps the test independent of bindings changed earlier in the
    // run.
    DefaultKeys() { game::KeyBindings::Current().ResetToDefaults(); }
    ~DefaultKeys() { game::KeyBindings::Current().ResetToDefaults(); }
};

TEST(HotKeys, ARebindMovesTheActionToItsNewKey) {
    // A local object, so its destructor restores the keys even when the ASSERT below leaves the
    // test early.
    DefaultKeys reset;
    ASSERT_TRUE(game::KeyBindings::Current().Bind(game::HotKey::Missions, "M"));
    InterfaceWorld w;
    w.Key("Q");
    // The old key must stop working too, or the action would answer to both Q and M.
    EXPECT_FALSE(w.Shown("MissionBoard"));
    w.Key("M");
    EXPECT_TRUE(w.Shown("MissionBoard"));
}

TEST(KeyBindings, BindingTakesTheKeyFromItsHolder) {
    using game::HotKey;
    struct BindCase {
        HotKey action;
        const char* key;
        bool accepted;
        const char* actionKeys;  // what the action shows afterwards
        HotKey other;
        const char* otherKeys;  // and another action touched by it
    };
    const std::vector<BindCase> cases = {
        // A free key: only the action changes.
        {HotKey::Missions, "M", true, "M", HotKey::Reinforce, "R"},
        // A held key: its holder gets the old key in exchange, so no action is left without one.
        {HotKey::Missions, "R", true, "R", HotKey::Reinforce, "Q"},
        // One of two keys: the holder keeps its other key.
        {HotKey::Missions, "P", true, "P", HotKey::Pause, "Space"},
        // The settings key stays where the board can always be opened from.
        {HotKey::Missions, "Escape", false, "Q", HotKey::Settings, "Escape"},
        {HotKey::Settings, "M", false, "Escape", HotKey::Missions, "Q"},
        {HotKey::Missions, "", false, "Q", HotKey::Reinforce, "R"},
        {HotKey::Missions, "Q", true, "Q", HotKey::Reinforce, "R"},
    };
    for (const BindCase& c : cases) {
        // Each case starts from fresh default bindings, so the expected keys do not depend on the
        // rows before it.
        game::KeyBindings keys;
        // Binding an action to the key it already has is accepted and changes nothing, whereas an
        // empty key is refused and the old key stays.
        EXPECT_EQ(keys.Bind(c.action, c.key), c.accepted) << c.key;
        EXPECT_EQ(keys.Describe(c.action), c.actionKeys) << c.key;
        EXPECT_EQ(keys.Describe(c.other), c.otherKeys) << c.key;
    }
}

TEST(KeyBindings, OnlyChangesAreStoredAndTheyComeBack) {
    game::KeyBindings keys;
    EXPECT_TRUE(keys.Changed().empty());
    // Missions takes R and Reinforce receives Q in exchange, so this one call accounts for two of
    // the three stored entries.
    keys.Bind(game::HotKey::Missions, "R");
    // Pause has two keys by default, and binding K replaces both, so only K is stored for it.
    keys.Bind(game::HotKey::Pause, "K");
    const auto stored = keys.Changed();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Missions", "R"}, {"Reinforce", "Q"}, {"Pause", "K"}};
    EXPECT_EQ(stored, expected);
    game::KeyBindings again;
    // An empty result means that no entry was skipped. The restored bindings must equal the
    // originals as a whole, including the actions that were not stored.
    EXPECT_TRUE(again.Apply(stored).empty());
    EXPECT_EQ(again, keys);
    // Unknown actions, the settings key and an empty entry are skipped and named.
    const std::vector<std::string> skipped = again.Apply({{"Dance", "X"}, {"Settings", "M"}, {"Quit", ""}});
    EXPECT_EQ(skipped, (std::vector<std::string>{"Dance", "Settings", "Quit"}));
    // Skipped entries leave the earlier changes standing; applying a list does not first return
    // the bindings to their defaults.
    EXPECT_EQ(again, keys);
}

}  // namespace
