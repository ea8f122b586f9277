#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "core/Generator.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";

// The game decodes a whole page the first time it draws anything on it, so what a screen shows
// at once decides how much memory it takes and how long its first frame waits. The pictures of
// the groups holding `shown` are drawn (trimmed, as on the pages) and their bytes summed.
double GroupMegabytes(const Registry& r, const std::vector<std::string>& shown, std::string& groups) {
    std::set<std::string> wanted;
    for (const std::string& path : shown) {
        EXPECT_NE(r.Find(path), nullptr) << path;
        wanted.insert(Generator::PageGroup(path));
    }
    for (const std::string& g : wanted) groups += "[" + g + "] ";
    std::vector<const SequenceEntry*> members;
    for (const SequenceEntry& s : r.Sequences())
        if (wanted.count(Generator::PageGroup(s.path))) members.push_back(&s);
    double bytes = 0;
    for (const RenderedFrame& f : Generator(r, 2).RenderFrames(members)) bytes += 4.0 * f.image.width * f.image.height;
    return bytes / (1024 * 1024);
}

TEST(PageGroups, WhatEveryScreenShowsAtOnceSitsOnSmallPages) {
    Registry r;
    AddEverything(r, BoardInfo::Load((kContent / "board.json").string()));
    struct Case {
        const char* screen;
        std::vector<std::string> shown;
        double maxMegabytes;
    };
    const Case cases[] = {
        // The first frame of the program waits for these.
        {"title", {"ui/logo", "ui/button", "ui/white"}, 1.5},
        // Every main game shows its interface and the board's markers from the start; big
        // pictures shown only at times (boards, banners, flashes) must not come with them.
        {"main game",
         {"num/0", "ui/topbar", "ui/icon_gold", "ui/poker_board", "ui/panel_dark", "mouse_click", "unit/Select",
          "unit_summon", "unit/face/0", "tile/heart_tile_light"},
         14.0},
    };
    for (const Case& c : cases) {
        std::string groups;
        EXPECT_LE(GroupMegabytes(r, c.shown, groups), c.maxMegabytes) << c.screen << " loads " << groups;
    }
}

}  // namespace
}  // namespace assetgen
