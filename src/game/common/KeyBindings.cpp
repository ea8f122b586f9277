/*
 * Holds the key table, looks pressed keys up in it and converts it to and from stored name and key
 * pairs. The defaults come from kActions, whose rows are addressed by the HotKey value. Bind keeps
 * a key from serving two actions by taking it from its holder, while Changed and Apply carry the
 * differences from the defaults out and back in.
 */
#include "game/common/KeyBindings.h"

#include <sstream>

#include "engine/Input.h"

namespace game {
namespace {

struct ActionInfo {
    const char* name;
    const char* key1;
    const char* key2;
};

// The rows must stay in the order of HotKey, since the enum value is the row index. The names are
// what Changed writes and FromName matches, so renaming one makes Apply skip bindings stored under
// the old name.
constexpr std::array<ActionInfo, KeyBindings::kActionCount> kActions{{
    {"Settings", "Escape", ""},    {"Restart", "F1", ""},       {"DetailPage", "F2", ""},
    {"ToTitle", "F3", ""},         {"Quit", "F4", ""},          {"Missions", "Q", ""},
    {"Reinforce", "R", ""},        {"MissionTab", "Tab", ""},   {"ReinforceSpade", "1", ""},
    {"ReinforceDiamond", "2", ""}, {"ReinforceHeart", "3", ""}, {"ReinforceClover", "4", ""},
    {"Spells", "E", ""},           {"Spell1", "A", ""},         {"Spell2", "S", ""},
    {"Spell3", "D", ""},           {"Spell4", "F", ""},         {"Spell5", "G", ""},
    {"Pause", "Space", "P"},
}};

}  // namespace

KeyBindings::KeyBindings() {
    for (int i = 0; i < kActionCount; ++i) keys[i] = {kActions[i].key1, kActions[i].key2};
}

KeyBindings& KeyBindings::Current() {
    static KeyBindings current;
    return current;
}

const char* KeyBindings::ActionName(HotKey action) {
    const int i = Index(action);
    return i >= 0 && i < kActionCount ? kActions[i].name : "";
}

bool KeyBindings::FromName(const std::string& name, HotKey& action) {
    // The match is exact, including case, and action is left untouched when nothing matches.
    for (int i = 0; i < kActionCount; ++i)
        if (name == kActions[i].name) {
            action = static_cast<HotKey>(i);
            return true;
        }
    return false;
}

bool KeyBindings::Rebindable(HotKey action) {
    return action != HotKey::Settings && Index(action) >= 0 && Index(action) < kActionCount;
}

bool KeyBindings::Pressed(const engine::Input& input, HotKey action) const {
    // The index is not checked here, so the action must be a real one below Count.
    for (const std::string& key : keys[Index(action)])
        if (!key.empty() && input.KeyDown(key)) return true;
    return false;
}

std::string KeyBindings::Describe(HotKey action) const {
    return Describe(action, [](const std::string& key) { return key; });
}

std::string KeyBindings::Describe(HotKey action, const std::function<std::string(const std::string&)>& name) const {
    std::string text;
    for (const std::string& key : keys[Index(action)]) {
        if (key.empty()) continue;
        if (!text.empty()) text += " / ";
        text += name(key);
    }
    return text;
}

bool KeyBindings::Bind(HotKey action, const std::string& key) {
    // A key name with a blank is refused because Changed joins two keys with a blank and Apply
    // splits them at it.
    if (!Rebindable(action) || key.empty() || key.find(' ') != std::string::npos) return false;
    for (int i = 0; i < kActionCount; ++i) {
        if (i == Index(action)) continue;
        // Checked before anything is changed, so a refused key leaves the whole table as it was.
        for (const std::string& k : keys[i])
            if (k == key && !Rebindable(static_cast<HotKey>(i))) return false;
    }
    // Copied first, because the loop below may hand the old key to the action that loses its own.
    // Binding Missions (Q) to R leaves Reinforce on Q.
    const Keys old = keys[Index(action)];
    for (int i = 0; i < kActionCount; ++i) {
        if (i == Index(action)) continue;
        Keys& other = keys[i];
        for (std::string& k : other)
            if (k == key) k.clear();
        // Keeps a remaining key in the first place: if Space is taken from Pause, P moves up and
        // no key is handed over.
        if (other[0].empty()) std::swap(other[0], other[1]);
        // The action that lost its only key takes the one given up, so every action keeps a key.
        if (other[0].empty()) other[0] = old[0];
    }
    keys[Index(action)] = {key, ""};
    return true;
}

std::vector<std::pair<std::string, std::string>> KeyBindings::Changed() const {
    const KeyBindings defaults;
    std::vector<std::pair<std::string, std::string>> changed;
    for (int i = 0; i < kActionCount; ++i) {
        // Both keys are compared, so Pause with Space alone counts as changed.
        if (keys[i] == defaults.keys[i]) continue;
        std::string joined = keys[i][0];
        if (!keys[i][1].empty()) joined += " " + keys[i][1];
        changed.emplace_back(kActions[i].name, joined);
    }
    return changed;
}

std::vector<std::string> KeyBindings::Apply(const std::vector<std::pair<std::string, std::string>>& stored) {
    std::vector<std::string> skipped;
    for (const auto& [name, joined] : stored) {
        HotKey action{};
        if (!FromName(name, action) || !Rebindable(action)) {
            skipped.push_back(name);
            continue;
        }
        std::istringstream in(joined);
        Keys k;
        in >> k[0] >> k[1];
        // A blank or empty entry would leave the action without a key, so its current binding
        // stays and the name is reported.
        if (k[0].empty()) {
            skipped.push_back(name);
            continue;
        }
        keys[Index(action)] = k;
    }
    return skipped;
}

}  // namespace game
