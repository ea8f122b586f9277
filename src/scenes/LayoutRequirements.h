#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Layout;
class StringTables;
}  // namespace engine

namespace scenes {

// The layout files the main game cannot be played without and, in each, the boards and controls
// its builders wire by name. A missing file or element would leave a board that never opens or a
// control that is never there; the content check refuses both.
struct LayoutNeed {
    const char* file;  // "layout/mainGame.poker.json"
    std::vector<const char*> elements;
};
const std::vector<LayoutNeed>& RequiredLayouts();

// One error per missing file or element. `loaded` holds the layouts read, by file name; `present`
// every layout file found, also those that failed to load (their own error says why).
std::vector<std::string> CheckRequiredLayouts(const std::map<std::string, const engine::Layout*>& loaded,
                                              const std::set<std::string>& present);

struct GameContent;
// The tutorial's content against the layouts and string tables: every highlight points at a
// control of the main game's screen, every page is in the tutorial's layouts, every line is in the
// table "Tutorial Script".
std::vector<std::string> CheckTutorialContent(const GameContent& content, const engine::StringTables& strings);

}  // namespace scenes
