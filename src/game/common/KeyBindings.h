#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Input;
}

namespace game {

// The main game's hot keys as the player has bound them. Each action has up to two keys (SDL key
// names); the settings board rebinds them and the user data keeps the ones that differ from the
// defaults. One table for the whole run (`Current()`), filled from the user data when it is read.
enum class HotKey : int {
    Settings,  // opens and closes the settings board; stays on Escape so the board can always be reached
    Restart,
    DetailPage,
    ToTitle,
    Quit,
    Missions,
    Reinforce,
    MissionTab,
    ReinforceSpade,
    ReinforceDiamond,
    ReinforceHeart,
    ReinforceClover,
    Spells,
    Spell1,
    Spell2,
    Spell3,
    Spell4,
    Spell5,
    Pause,
    Count,
};

class KeyBindings {
public:
    static constexpr int kActionCount = static_cast<int>(HotKey::Count);
    static constexpr int kKeysPerAction = 2;
    using Keys = std::array<std::string, kKeysPerAction>;

    KeyBindings();

    static KeyBindings& Current();

    // The action's name as stored and as its string key ("Missions"); "" out of range.
    static const char* ActionName(HotKey action);
    static bool FromName(const std::string& name, HotKey& action);
    // Whether the player may move the action to another key.
    static bool Rebindable(HotKey action);

    bool Pressed(const engine::Input& input, HotKey action) const;
    const Keys& KeysOf(HotKey action) const { return keys[Index(action)]; }
    // "Q" or "Space / P": the action's keys by their names as the keyboard reports them.
    std::string Describe(HotKey action) const;
    // The same with each key named by `name` (the player's language names "Space" its own way).
    std::string Describe(HotKey action, const std::function<std::string(const std::string&)>& name) const;
    // The key becomes the action's only key. An action that held it gives it up (and gets the
    // action's old first key, so no action is left without a key). Refused (false) for an action
    // that cannot be rebound, an empty key, or a key of an action that cannot be rebound.
    bool Bind(HotKey action, const std::string& key);
    void ResetToDefaults() { *this = KeyBindings(); }

    // The bindings that differ from the defaults, as (action name, keys joined by a blank).
    std::vector<std::pair<std::string, std::string>> Changed() const;
    // Applies stored bindings over the defaults; unknown actions and unrebindable ones are skipped.
    // Returns the names it skipped.
    std::vector<std::string> Apply(const std::vector<std::pair<std::string, std::string>>& stored);

    bool operator==(const KeyBindings&) const = default;

private:
    static int Index(HotKey action) { return static_cast<int>(action); }
    std::array<Keys, kActionCount> keys;
};

}  // namespace game
