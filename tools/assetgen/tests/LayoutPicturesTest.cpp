#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Catalogue.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";

Registry WholeCatalogue() {
    Registry r;
    AddEverything(r, BoardInfo::Load((kContent / "board.json").string()));
    return r;
}

// A picture a layout names but nobody draws leaves its control blank in the game, with only a
// log line to tell; every "picture" and "off" of every layout must be in the catalogue.
TEST(LayoutPictures, EveryPictureALayoutNamesIsDrawn) {
    const Registry r = WholeCatalogue();
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "layout")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& element : doc.at("elements"))
            for (const char* key : {"picture", "off"})
                if (element.contains(key)) {
                    const std::string path = element.at(key).get<std::string>();
                    ++checked;
                    EXPECT_NE(r.Find(path), nullptr) << entry.path().filename().string() << ": "
                                                     << element.value("name", "?") << " names \"" << path << "\"";
                }
    }
    EXPECT_GT(checked, 0) << "no layout pictures found under " << kContent.string();
}

}  // namespace
}  // namespace assetgen
